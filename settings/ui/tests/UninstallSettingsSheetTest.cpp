// The "Uninstall Settings" sheet over a new project: the create switch that every page follows, the icon
// controls, the Control Panel grid, OK and Cancel, and a picture of every page.

#include "settings/ui/UninstallSettingsSheet.h"

#include "settings/UninstallData.h"
#include "settings/ui/AppearanceBGWindowPage.h"
#include "settings/ui/UninstallBasicSettingsPage.h"
#include "settings/ui/UninstallControlPanelPage.h"
#include "settings/ui/UninstallEntryPage.h"
#include "settings/ui/UninstallLogsPage.h"
#include "settings/ui/UninstallShortcutPage.h"
#include "settings/ui/tests/SettingsSheetFixture.h"
#include "settings/ui/tests/SheetCopyChecks.h"

#include <wx/listbox.h>
#include <wx/propgrid/propgrid.h>

namespace {

// Checks that the sheet edits its own copy of the uninstall data and that the project changes only
// through OK. The enumerators are indexes handed to the sheet, so their order has to match the
// order of its pages. Sheet() makes and prepares the sheet on first use and Page() goes through
// it, so project changes a test wants the copy to hold come first. Run() blocks until a button
// closes the sheet, so the press is posted beforehand with CallAfter. Results are then read from
// the document or its saved text.
enum EPage : size_t { BASIC, BACKGROUND, CONTROL_PANEL, SHORTCUT, LOG };

class UninstallSettingsSheetTest : public CSettingsSheetFixture {
protected:
    CUninstallSettingsSheet& Sheet()
    {
        // Made late, so a test can still change the project first, and made again after a reset,
        // which takes a new copy of the project's data.
        if (!m_pSheet) {
            m_pSheet = std::make_unique<CUninstallSettingsSheet>(nullptr, Doc());
            m_pSheet->GetSheet().Prepare();
        }
        return *m_pSheet;
    }
    CSettingsPage& Page(EPage nPage) { return *Sheet().GetSheet().GetSettingsPage(nPage); }
    void Show(EPage nPage) { ASSERT_TRUE(Sheet().GetSheet().SelectPage(nPage)); }

    std::unique_ptr<CUninstallSettingsSheet> m_pSheet;
};

}  // namespace

TEST_F(UninstallSettingsSheetTest, ClearingCreateUninstallerDisablesEveryOtherPageAndCancelPutsItBack)
{
    ASSERT_TRUE(Doc().m_Parts.m_UninstallData.m_CreateUninstall);
    EXPECT_EQ(Sheet().GetSheet().GetTitle(), "Uninstall Settings");
    Click(Page(BASIC), CUninstallBasicSettingsPage::ID_CREATE_CHECK, false);
    // The switch itself has to stay enabled, or the user could not turn the uninstaller on again.
    EXPECT_TRUE(Enabled(Page(BASIC), CUninstallBasicSettingsPage::ID_CREATE_CHECK));
    EXPECT_FALSE(Enabled(Page(BASIC), CUninstallBasicSettingsPage::ID_FILES_FOLDER_EDIT));
    Show(SHORTCUT);
    for (int nId : {int(CUninstallShortcutPage::ID_CREATE_CHECK), int(CUninstallShortcutPage::ID_DESCRIPTION_EDIT),
                    int(CUninstallEntryPage::ID_CUSTOM_ICON_RADIO), int(CUninstallShortcutPage::ID_ICON_FILE_EDIT)})
        EXPECT_FALSE(Enabled(Page(SHORTCUT), nId)) << nId;
    Show(BACKGROUND);
    EXPECT_FALSE(Enabled(Page(BACKGROUND), CAppearanceBGWindowPage::ID_SHOW_CHECK));
    Show(LOG);
    EXPECT_FALSE(Enabled(Page(LOG), CLogFilePage::ID_CREATE_CHECK));
    EXPECT_FALSE(Enabled(Page(LOG), CLogFilePage::ID_FILE_EDIT));
    Show(CONTROL_PANEL);
    // The grid is reached through its page, and the whole of it is disabled rather than its single
    // properties.
    EXPECT_FALSE(static_cast<CUninstallControlPanelPage&>(Page(CONTROL_PANEL)).GetGrid()->IsEnabled());

    // Taken while the box is already cleared in the sheet, so equal texts after Cancel cover the
    // whole saved project and not just the one flag.
    const std::string strBefore = SavedText("before.ty8");
    CSettingsSheet& sheet = Sheet().GetSheet();
    // Has to be posted before Run, which does not return until the sheet is closed; the press is
    // then handled inside its loop.
    sheet.CallAfter([&] {
        wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
        sheet.ProcessWindowEvent(press);
    });
    EXPECT_EQ(Sheet().Run(), IDCANCEL);
    EXPECT_TRUE(Doc().m_Parts.m_UninstallData.m_CreateUninstall);
    EXPECT_EQ(SavedText("after.ty8"), strBefore);
}

TEST_F(UninstallSettingsSheetTest, TheStartSilentBoxNeedsAllowSilent)
{
    Click(Page(BASIC), CUninstallBasicSettingsPage::ID_ALLOW_SILENT_CHECK, false);
    // Cleared first and then set, so both directions of the dependency are seen whatever the new
    // project starts with.
    EXPECT_FALSE(Enabled(Page(BASIC), CUninstallBasicSettingsPage::ID_START_SILENT_CHECK));
    Click(Page(BASIC), CUninstallBasicSettingsPage::ID_ALLOW_SILENT_CHECK, true);
    EXPECT_TRUE(Enabled(Page(BASIC), CUninstallBasicSettingsPage::ID_START_SILENT_CHECK));
}

TEST_F(UninstallSettingsSheetTest, TheIconControlsNeedACustomIconAndBrowseTheProjectsFiles)
{
    AddFile("rocket.ico", "%AppFolder%\\Icons");
    AddFile("readme.txt");
    m_pSheet.reset();
    for (EPage nPage : {CONTROL_PANEL, SHORTCUT}) {
        SCOPED_TRACE(nPage);
        Show(nPage);
        CSettingsPage& page = Page(nPage);
        // The two ids belong to enums of different classes, so each is cast to int to give the
        // conditional one plain type.
        const int nFile = nPage == CONTROL_PANEL ? static_cast<int>(CUninstallControlPanelPage::ID_ICON_FILE_EDIT)
                                                 : static_cast<int>(CUninstallShortcutPage::ID_ICON_FILE_EDIT);
        const int nBrowse = nPage == CONTROL_PANEL ? static_cast<int>(CUninstallControlPanelPage::ID_BROWSE_BUTTON)
                                                   : static_cast<int>(CUninstallShortcutPage::ID_BROWSE_BUTTON);
        Click(page, CUninstallEntryPage::ID_DEFAULT_ICON_RADIO);
        EXPECT_FALSE(Enabled(page, nFile));
        EXPECT_FALSE(Enabled(page, nBrowse));
        Click(page, CUninstallEntryPage::ID_CUSTOM_ICON_RADIO);
        EXPECT_TRUE(Enabled(page, nFile));
        size_t nOffered = 0;
        // The picker is modal and opens inside the click on Browse below, so its answer must be
        // waiting in the queue before that click.
        page.CallAfter([&] {
            // The picker is found as the dialog that is modal. The settings sheet is a top-level
            // window too, but it is not being run here, so IsModal tells them apart.
            for (wxWindow* pWindow : wxTopLevelWindows)
                if (auto* pPicker = dynamic_cast<wxDialog*>(pWindow); pPicker && pPicker->IsModal()) {
                    auto* pList = dynamic_cast<wxListBox*>(pPicker->FindWindow(wxID_HIGHEST + 1));
                    ASSERT_NE(pList, nullptr);
                    // Counted while the picker is open, as its list is gone once OK closes it. The
                    // outer variable carries the number to the check after the click.
                    nOffered = pList->GetCount();
                    pList->SetSelection(0);
                    wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
                    pPicker->ProcessWindowEvent(press);
                }
        });
        Click(page, nBrowse);
        // The Control Panel page offers icon files only; the shortcut page every file.
        EXPECT_EQ(nOffered, nPage == CONTROL_PANEL ? 1u : 2u);
        // The first 14 characters are the 11 of %AppFolder%, the backslash and "Ic". They also
        // show that row 0 was rocket.ico on both pages, as readme.txt was added without that
        // folder.
        EXPECT_EQ(Control<wxTextCtrl>(page, nFile).GetValue().Left(14), "%AppFolder%\\Ic");
    }
}

TEST_F(UninstallSettingsSheetTest, OKCopiesTheControlPanelEntryItsSupportTextsAndTheLogBack)
{
    Show(CONTROL_PANEL);
    auto& panel = static_cast<CUninstallControlPanelPage&>(Page(CONTROL_PANEL));
    Type(panel, CUninstallControlPanelPage::ID_DESCRIPTION_EDIT, "Rocket 2");
    wxPropertyGrid* pGrid = panel.GetGrid();
    // Grid properties are looked up by their label, so a changed label makes this null.
    wxPGProperty* pPublisher = pGrid->GetPropertyByLabel("Publisher");
    ASSERT_NE(pPublisher, nullptr);
    // Changes the value the way a user's edit does, with validation and the change event, which
    // simply setting the value would leave out.
    pGrid->ChangePropertyValue(pPublisher, wxString("Acme"));
    EXPECT_EQ(pGrid->GetPropertyByLabel("VersionMinor") != nullptr, true);
    Click(panel, CUninstallControlPanelPage::ID_CREATE_CHECK, false);  // the texts stay and go back
    Show(LOG);
    Type(Page(LOG), CLogFilePage::ID_FILE_EDIT, "uninstall.log");  // no path is needed here
    // Runs the checks and the transfer of OK without closing anything, so a page that refuses its
    // input shows up here and not as a sheet that never returns from Run.
    ASSERT_TRUE(PressOK(Sheet().GetSheet()));
    CSettingsSheet& sheet = Sheet().GetSheet();
    sheet.CallAfter([&] {
        wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
        sheet.ProcessWindowEvent(press);
    });
    EXPECT_EQ(Sheet().Run(), IDOK);
    const CUninstallData& uninstall = Doc().m_Parts.m_UninstallData;
    EXPECT_EQ(uninstall.m_CPDesc, CString("Rocket 2"));
    // The publisher is typed in the grid and not in an edit box, so this covers the grid's own way
    // back to the project.
    EXPECT_EQ(uninstall.m_CPSIPublisher, CString("Acme"));
    // The entry is switched off and its texts are stored all the same, so switching it on again
    // would find them.
    EXPECT_FALSE(uninstall.m_CreateCPEntry);
    EXPECT_EQ(uninstall.m_LFFilename, CString("uninstall.log"));
    // OK has to mark the document as modified, or the changes could be lost on closing.
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(UninstallSettingsSheetTest, SavesAPictureOfEveryPage)
{
    // Picture numbers start at 1, so the page at index BASIC is saved as uninstall_settings_1.png.
    SavePictures(Sheet().GetSheet(), "uninstall_settings");
}

TEST_F(UninstallSettingsSheetTest, WithoutACopyTheSheetStaysClosedAndAFailedCopyBackKeepsItOpen)
{
    // The sheet is passed as a function and not as a reference, because the check drops the first
    // sheet halfway and a kept reference would then point at a deleted one.
    CheckSheetCopyFailures({"uninstall settings", [&]() -> CSettingsSheet& { return Sheet().GetSheet(); },
                            [&] { return Sheet().Run(); },
                            [&]() -> CObList& { return Doc().m_Parts.m_UninstallData.m_Events; },
                            [&]() -> CObList& { return Sheet().GetUninstallCopy().m_Events; },
                            [&] { m_pSheet.reset(); }, [&] { return SavedText("project.ty8"); }},
                           m_UI, Doc());
}
