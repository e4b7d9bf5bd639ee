// The main window's screen sheets: the installer's and the uninstaller's screens, and the project's
// languages that every screen and package carries texts for.

#include "designer/ui/MainFrame.h"

#include "common/ui/VLResizePropSheet.h"
#include "designer/ui/DesignScriptHost.h"
#include "designer/ui/MainFrameCommands.h"
#include "platform/ui/UserInterface.h"
#include "screendesign/MemoryBackup.h"
#include "screendesign/ui/ScreensSheet.h"
#include "screens/ui/LanguageManager.h"

namespace {

// The size handed to the Languages sheet when it is created.
constexpr int kLanguagesWidth = 560;
constexpr int kLanguagesHeight = 400;

}  // namespace

// One function serves both screen commands; false opens the installer's screens and true the
// uninstaller's.
void CMainFrame::BindScreenCommands()
{
    const auto notBuilding = [this] { return !IsBuildRunning(); };
    SetCommandHandler(
        ID_SCREENS, [this] { (void)ShowScreens(false); }, notBuilding);
    SetCommandHandler(
        ID_UNINSTALL_SCREENS, [this] { (void)ShowScreens(true); }, notBuilding);
    SetCommandHandler(
        ID_PROJECT_LANGUAGES, [this] { (void)ShowLanguages(); }, notBuilding);
}

bool CMainFrame::ShowScreens(bool bUninstall)
{
    CScreensSheet sheet(this, m_Doc, GetScriptHost(), bUninstall);
    if (!sheet.RunModal())
        return false;
    UpdateTitle();
    return true;
}

bool CMainFrame::ShowLanguages()
{
    // The page edits the document's own language list, so Cancel needs a copy to go back to. If
    // that copy fails, the sheet is not opened at all.
    CMemoryBackup backup;
    if (!backup.Store(m_Doc.m_Parts.m_Languages)) {
        GetUserInterface().MessageBox("The languages could not be copied.", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    // Editing may mark the project as changed; Cancel puts back this value, so a project that was
    // already unsaved stays unsaved.
    const BOOL bWasModified = m_Doc.IsModified();
    CVLResizePropSheet sheet;
    sheet.Create(this, "Languages", 0, kLanguagesWidth, kLanguagesHeight);
    sheet.SetPlacementKey("LanguagesDialog");
    sheet.CreateButtons(wxOK | wxCANCEL | wxHELP);
    // A child window of the sheet's book, so wx deletes it together with the sheet.
    auto* pPage = new CLanguageManager(sheet.GetBookCtrl(), m_Doc.m_Parts.m_Languages, m_Doc.m_LanguageMapManager);
    pPage->SetHelpTopic(&m_Doc.m_HelpTopics, "LANGUAGES");
    sheet.AddPage(pPage);
    sheet.LayoutDialog();
    if (sheet.ShowModal() != wxID_OK) {
        // The list holds plain pointers to languages it owns. They are deleted and the list
        // emptied before the restore, or the old entries would leak or stand beside the restored
        // ones.
        while (!m_Doc.m_Parts.m_Languages.IsEmpty())
            delete m_Doc.m_Parts.m_Languages.RemoveHead();
        (void)backup.Restore(m_Doc.m_Parts.m_Languages);
        m_Doc.SetModifiedFlag(bWasModified);
        return false;
    }
    // The screens follow the new languages before the checkpoint, so that one undo step takes back
    // both.
    m_Doc.SyncScreenLanguages();
    m_Doc.CheckPoint();
    m_Doc.SetModifiedFlag();
    UpdateTitle();
    return true;
}
