#include "screendesign/ui/ScreensSheet.h"

#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "screendesign/ui/AppearanceThemePage.h"
#include "screendesign/ui/ScreensManagerPage.h"
#include "screendesign/ui/ScreensWhileInstallingPage.h"

namespace {

constexpr int kInitialWidth = 800;
constexpr int kInitialHeight = 520;

// The remembered rows of the four list stages, in the document's order.
enum EStageRow { ROW_BEFORE = 0, ROW_AFTER = 1, ROW_BEFORE_UNINSTALL = 2, ROW_AFTER_UNINSTALL = 3 };

void EmptyList(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

}  // namespace

CScreensSheet::CScreensSheet(wxWindow* pParent, CDesignDoc& doc, IScriptEditorHost& host, bool bUninstall)
    : m_Doc(doc),
      m_Host(host),
      m_bUninstall(bUninstall),
      m_BeforeScreens(bUninstall ? doc.m_Parts.m_UninstallData.m_BeforeScreens : doc.m_Parts.m_BeforeScreens),
      m_DuringScreens(bUninstall ? doc.m_Parts.m_UninstallData.m_DuringScreens : doc.m_Parts.m_DuringScreens),
      m_AfterScreens(bUninstall ? doc.m_Parts.m_UninstallData.m_AfterScreens : doc.m_Parts.m_AfterScreens)
{
    m_bKept = StoreBackup();
    Create(pParent, bUninstall ? kUninstallCaption : kInstallCaption, 0, kInitialWidth, kInitialHeight);
    SetPlacementKey(bUninstall ? "UninstallScreensDialog" : "ScreensDialog");
    CreateButtons(wxOK | wxCANCEL | wxHELP);
    CreatePages();
    LayoutDialog();
}

bool CScreensSheet::StoreBackup()
{
    m_strOldTheme = m_Doc.m_Parts.m_ProjectData.m_ProjectTheme;
    m_bWasModified = m_Doc.IsModified();
    return m_Backups[0].Store(m_BeforeScreens) && m_Backups[1].Store(m_DuringScreens) &&
        m_Backups[2].Store(m_AfterScreens);
}

void CScreensSheet::CreatePages()
{
    wxWindow* pBook = GetBookCtrl();
    const int nRowBase = m_bUninstall ? ROW_BEFORE_UNINSTALL : ROW_BEFORE;
    m_pBefore = new CScreensManagerPage(pBook, m_bUninstall ? "Before Uninstalling" : "Before Installing", m_Doc,
                                        m_Host, m_bUninstall ? "BEFORE_UNINSTALLING" : "BEFORE_INSTALLING");
    m_pBefore->SetStage(&m_BeforeScreens, m_bUninstall ? 4 : 1, m_Doc.m_ScreenDlgState[nRowBase]);
    m_pWhile = new CScreensWhileInstallingPage(
        pBook, m_bUninstall ? "While Uninstalling" : CScreensWhileInstallingPage::kInstallTitle, m_Doc, m_Host,
        m_DuringScreens, m_bUninstall ? 32 : 16, m_bUninstall ? "WHILE_UNINSTALLING" : "WHILE_INSTALLING",
        m_bUninstall);
    m_pAfter = new CScreensManagerPage(pBook, m_bUninstall ? "After Uninstalling" : "After Installing", m_Doc, m_Host,
                                       m_bUninstall ? "AFTER_UNINSTALLING" : "AFTER_INSTALLING");
    m_pAfter->SetStage(&m_AfterScreens, m_bUninstall ? 8 : 2, m_Doc.m_ScreenDlgState[nRowBase + 1]);
    if (!m_bUninstall) {
        m_pTheme = new CAppearanceThemePage(pBook, m_Doc);
        AddPage(m_pTheme);
    }
    AddPage(m_pBefore);
    AddPage(m_pWhile);
    AddPage(m_pAfter);
}

bool CScreensSheet::RunModal()
{
    if (!m_bKept) {
        GetUserInterface().MessageBox(kCopyFailed, "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    // The page shown first hears no change of pages: it is told here, so that it shows its screen.
    if (CVLResizePropPage* pFirst = GetActivePage())
        pFirst->OnSetActive();
    if (ShowModal() != wxID_OK) {
        Restore();
        return false;
    }
    Commit();
    return true;
}

void CScreensSheet::Commit()
{
    const int nRowBase = m_bUninstall ? ROW_BEFORE_UNINSTALL : ROW_BEFORE;
    m_DuringScreens.m_ShowProgress = m_pWhile->GetShowProgress() ? 1 : 0;
    (void)m_pBefore->OnKillActive();
    (void)m_pAfter->OnKillActive();
    m_Doc.m_ScreenDlgState[nRowBase] = m_pBefore->GetSelectedRow();
    m_Doc.m_ScreenDlgState[nRowBase + 1] = m_pAfter->GetSelectedRow();
    if (m_pTheme) {
        (void)m_pTheme->TransferDataFromWindow();
        m_Doc.m_Parts.m_ProjectData.m_ProjectTheme = m_pTheme->m_strThemeName;
        m_Doc.ApplyProjectTheme();
    }
    m_Doc.CheckPoint();
    m_Doc.SetModifiedFlag();
}

void CScreensSheet::Restore()
{
    EmptyList(m_BeforeScreens);
    EmptyList(m_DuringScreens.m_Screens);
    EmptyList(m_AfterScreens);
    (void)m_Backups[0].Restore(m_BeforeScreens);
    (void)m_Backups[1].Restore(m_DuringScreens);
    (void)m_Backups[2].Restore(m_AfterScreens);
    m_Doc.m_Parts.m_ProjectData.m_ProjectTheme = m_strOldTheme;
    m_Doc.SetModifiedFlag(m_bWasModified);
}
