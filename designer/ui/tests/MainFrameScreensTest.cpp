// The main window's Screens and Uninstall Screens commands over a real session: a gallery screen added
// before installing and moved up is saved, opened again and counted in the built setup; Cancel after
// changes leaves the project byte for byte; the uninstaller's stages take their own gallery screens; a
// screen added to the gallery is offered by it; a screen's texts go out to a translator and come back.

#include "designer/ui/MainFrame.h"

#include "designer/ui/tests/DesignSessionFixture.h"

#include "designer/ui/MainFrameCommands.h"
#include "files/ui/TSYEdit.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/TopLevelSearch.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "screendesign/ScreenListRules.h"
#include "screendesign/ui/AddScreenGallery.h"
#include "screendesign/ui/AppearanceThemePage.h"
#include "screendesign/ui/CustCtrlEditFieldPropDlg.h"
#include "screendesign/ui/ExportScreenDlg.h"
#include "screendesign/ui/ScreenEditorWnd.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screendesign/ui/ScreenPropsCustom.h"
#include "screendesign/ui/ScreenPropsPropertySheet.h"
#include "screendesign/ui/ScreensListCtrl.h"
#include "screendesign/ui/ScreensManagerPage.h"
#include "screendesign/ui/ScreensSheet.h"
#include "screendesign/ui/ScreensWhileInstallingPage.h"
#include "screens/CtrlTypes.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYScreenCustom.h"
#include "shell/AppProfile.h"
#include "shell/DirectoryManager.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

namespace {

namespace fs = std::filesystem;

// Most tests here queue a lambda with CallAfter before calling Command. The command opens the
// sheet modally, so the queued lambda runs inside that modal loop and must end by pressing OK or
// Cancel, or Command would not return. The lambdas capture locals by reference, which holds
// because those locals outlive the Command call.
class MainFrameScreensTest : public CDesignSessionFixture {
protected:
    // The result is null when no such sheet is modal at the moment, so callers assert on it before
    // they use it.
    static CScreensSheet* OpenSheet() { return FindModal<CScreensSheet>(); }
    static std::vector<std::string> Names(const CObList& screens)
    {
        // The names are copied in list order, so the result stays usable after the document or its
        // screens are replaced.
        std::vector<std::string> names;
        for (const auto* pScreen : ObjectsOf<const CTSYScreenBase>(screens))
            names.emplace_back(pScreen->m_Name.GetString());
        return names;
    }
    /// The gallery screen of that name added through the page's Add command.
    static void AddFromGallery(CScreensManagerPage& page, const char* pszName)
    {
        // The answer is set up before the Add command runs, because that command opens the gallery
        // modally and comes back once the gallery is closed.
        AnswerModal<CAddScreenGallery>([pszName](CAddScreenGallery& gallery) {
            wxListBox& list = *gallery.GetScreenList();
            // In a wxListBox with multiple selection SetSelection adds to what is already
            // selected. Clearing with wxNOT_FOUND first leaves just the wanted row chosen,
            // whichever kind of list this is.
            list.SetSelection(wxNOT_FOUND);
            const int nItem = list.FindString(pszName);
            ASSERT_NE(nItem, wxNOT_FOUND) << pszName;
            list.SetSelection(nItem);
            PressButton(gallery, wxID_OK);
        });
        page.RunCommand(ID_LIST_ADD);
    }
    /// The selected screen's Custom page gets an edit field that fills the variable; OK on both dialogs.
    static void LayOutSelectedCustomScreen(CScreensManagerPage& page, const char* pszVariable)
    {
        // Three levels are nested here: the properties sheet is answered by this lambda, which in
        // turn sets up the answer for the field's own dialog. Both have to be closed with OK for
        // the variable to reach the screen.
        AnswerModal<CScreenPropsPropertySheet>([pszVariable](CScreenPropsPropertySheet& sheet) {
            wxBookCtrlBase& book = *sheet.GetBookCtrl();
            CScreenPropsCustom* pPage = nullptr;
            // The loop stops at the first page of the wanted type. The cast result is assigned
            // inside the condition, so pPage stays null when no page matches and the assertion
            // below reports it.
            for (size_t n = 0; n < book.GetPageCount() && !pPage; ++n)
                if ((pPage = dynamic_cast<CScreenPropsCustom*>(book.GetPage(n))) != nullptr)
                    book.SetSelection(n);
            ASSERT_NE(pPage, nullptr);
            CScreenEditorWnd& editor = *pPage->GetEditor();
            // The rectangle is given by its edges: 220 - 20 makes a width of 200 and 60 - 40 a
            // height of 20. The test of the built setup expects this control as "at 20,40 size
            // 200x20".
            editor.InsertControl(CRect(20, 40, 220, 60), CTRL_TYPE_EDIT_FIELD);
            // The new control is picked up from the tail of the list, so this relies on
            // InsertControl appending. The dynamic_cast yields null if the last control is of
            // another kind.
            auto* pEdit = dynamic_cast<CTSYCtrlEditField*>(
                static_cast<CObject*>(editor.GetCustomScreen().GetControlList().GetTail()));
            ASSERT_NE(pEdit, nullptr);
            AnswerModal<CCustCtrlEditFieldPropDlg>([pszVariable](CCustCtrlEditFieldPropDlg& dialog) {
                // ChangeValue sets the text without sending wxEVT_TEXT, so the dialog has to read
                // the field itself when OK is pressed.
                dialog.GetTextField(CCustCtrlEditFieldPropDlg::ID_VARIABLE)->ChangeValue(pszVariable);
                PressButton(dialog, wxID_OK);
            });
            // This call opens the field's dialog and returns after the answer above has closed it.
            // The sheet's OK comes after that, with the variable already set.
            editor.ShowControlProperties(pEdit);
            PressButton(sheet, wxID_OK);
        });
        page.RunCommand(ID_LIST_PROPERTIES);
    }
    /// Exports the current screen's German texts into the file, puts the prefix in front of its header text
    /// there and imports the file again, each step answered with its success box.
    template <typename TPage>
    void PrefixGermanHeader(TPage& page, const std::string& strFileName, const std::string& strPrefix)
    {
        // The function is a template because the list page and the progress screen's page are
        // separate types that both take these commands through RunCommand.
        const CString strFile = Tree().Path(Folder() + "/" + strFileName);
        // The file dialog is answered from this queue, so the path goes in before the command. The
        // same path is queued again further down, since export and import each ask for a file.
        m_Ui.QueueFiles({strFile});
        // The export commands are numbered by language position from ID_SCREEN_EXPORT_FIRST.
        // German is the second language of the sample, hence + 1.
        page.RunCommand(ID_SCREEN_EXPORT_FIRST + 1);
        EXPECT_EQ(m_Ui.Boxes().back().strText, CString("Messages exported successfully."));
        std::string text = ReadWholeFile(strFile.GetString());
        const std::string strHeader = "<IDS_HEADER_TEXT>";
        const size_t nAt = text.find(strHeader);
        ASSERT_NE(nAt, std::string::npos) << text;
        // The opening tag is replaced by itself plus the prefix, so the old text follows directly.
        // With "Hallo und " the element then begins "<IDS_HEADER_TEXT>Hallo und " and goes on with
        // the exported header. The first occurrence alone is changed.
        text.replace(nAt, strHeader.size(), strHeader + strPrefix);
        Tree().Write(Folder() + "/" + strFileName, text);
        m_Ui.QueueFiles({strFile});
        page.RunCommand(ID_SCREEN_IMPORT_TEXTS);
        EXPECT_EQ(m_Ui.Boxes().back().strText, CString("Messages imported successfully."));
    }
};

}  // namespace

TEST_F(MainFrameScreensTest, TheScreenCommandsOpenWhileNoBuildRuns)
{
    ExpectOnMenuAndEnabledWhileNoBuildRuns({ID_SCREENS, ID_UNINSTALL_SCREENS});
}

TEST_F(MainFrameScreensTest, AGalleryScreenAddedAndMovedUpIsSavedAndCountedInTheSetup)
{
    const CString strProject = OpenSample();
    ASSERT_EQ(Names(Doc().m_Parts.m_BeforeScreens),
              (std::vector<std::string>{"Welcome", "License Agreement", "Select Install Folder", "Ready to Install"}));
    // The count is taken before the sheet opens, so that adding and moving a screen can be shown
    // to cost one undo step together.
    const int nUndo = Doc().GetUndoCount();
    // An ASSERT inside the lambda leaves just the lambda, not the test. The flag lets the test
    // body stop when the sheet was not found.
    bool bSheetSeen = false;
    Frame().CallAfter([&] {
        CScreensSheet* pSheet = OpenSheet();
        ASSERT_NE(pSheet, nullptr);
        bSheetSeen = true;
        EXPECT_EQ(pSheet->GetTitle(), "Screens");
        ASSERT_NE(pSheet->GetThemePage(), nullptr);
        EXPECT_EQ(pSheet->GetBookCtrl()->GetPage(0), static_cast<wxWindow*>(pSheet->GetThemePage()));
        // The theme page sits at index 0 in the installer's sheet, so Before Installing is chosen
        // with 1 and While Installing with 2.
        pSheet->GetBookCtrl()->SetSelection(1);
        CScreensManagerPage& page = *pSheet->GetBeforePage();
        EXPECT_EQ(page.GetTitle(), "Before Installing");
        AddFromGallery(page, "Select Shortcut Folder");
        // The sample's four screens take rows 0 to 3. The added one is appended as row 4 and
        // becomes the selection, which is what the move command then acts on.
        EXPECT_EQ(page.GetScreenList()->GetSelectedRows(), (std::vector<int>{4}));
        page.RunCommand(ID_LIST_MOVE_UP);
        // The selection travels with the screen: from row 4 to row 3, which pushes "Ready to
        // Install" down to row 4.
        EXPECT_EQ(page.GetScreenList()->GetSelectedRows(), (std::vector<int>{3}));
        EXPECT_TRUE(SaveWindowSnapshot(*pSheet, TESSALY_BINARY_DIR "/screenshots/screens_before_installing.png"));
        pSheet->GetBookCtrl()->SetSelection(2);
        EXPECT_TRUE(SaveWindowSnapshot(*pSheet, TESSALY_BINARY_DIR "/screenshots/screens_while_installing.png"));
        pSheet->GetBookCtrl()->SetSelection(0);
        EXPECT_TRUE(SaveWindowSnapshot(*pSheet, TESSALY_BINARY_DIR "/screenshots/screens_theme.png"));
        PressButton(*pSheet, wxID_OK);
    });
    Command(ID_SCREENS);
    ASSERT_TRUE(bSheetSeen);
    EXPECT_TRUE(Doc().IsModified());
    // Everything done in the sheet becomes a single undo step when OK is pressed.
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);
    // 3 is the row on which the moved screen was left selected.
    EXPECT_EQ(Doc().m_ScreenDlgState[0], 3);
    ASSERT_TRUE(Frame().SaveProject());

    // A new session reads the project from disk, so the names compared next come from the saved
    // file and not from the document that was edited.
    StartSession(CCommandLine());
    ASSERT_TRUE(Frame().OpenProject(strProject));
    EXPECT_EQ(Names(Doc().m_Parts.m_BeforeScreens),
              (std::vector<std::string>{"Welcome", "License Agreement", "Select Install Folder",
                                        "Select Shortcut Folder", "Ready to Install"}));

    // The skip comes after the checks on saving and opening, so these still count on a machine
    // without the runtime.
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    // RunBuildCommand asks for confirmation first, so the Yes has to be waiting before it is
    // called.
    m_Ui.QueueAnswer(IDYES);
    ASSERT_EQ(Frame().RunBuildCommand(), 0) << Output().GetLastLine();
    const SInspection inspection = InspectSetup(SetupPath());
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    // Five are the sample's four screens plus the one added from the gallery.
    EXPECT_NE(inspection.strReport.find("screens before installing: 5"), std::string::npos) << inspection.strReport;
}

TEST_F(MainFrameScreensTest, CancelAfterChangesLeavesTheProjectByteForByte)
{
    const CString strProject = OpenSample();
    // The reference is taken before either sheet opens and serves both rounds of the loop, so a
    // change that leaked out of the first round would also show in the second.
    const std::string before = ProjectBytes(strProject);
    for (int nCommand : {ID_SCREENS, ID_UNINSTALL_SCREENS}) {
        SCOPED_TRACE(nCommand);
        Frame().CallAfter([&] {
            CScreensSheet* pSheet = OpenSheet();
            ASSERT_NE(pSheet, nullptr);
            CScreensManagerPage& page = *pSheet->GetBeforePage();
            // Remove works on the selected row, so a row is selected first instead of relying on
            // what the list selects when it opens.
            page.GetScreenList()->SelectAndFocusRow(0);
            page.RunCommand(ID_LIST_REMOVE);
            page.RunCommand(ID_LIST_MOVE_DOWN);
            // The check box belongs to another page than the list, so Cancel has to drop changes
            // from more than one page.
            pSheet->GetWhilePage()->GetShowCheck()->SetValue(false);
            PressButton(*pSheet, wxID_CANCEL);
        });
        Command(nCommand);
        EXPECT_FALSE(Doc().IsModified());
        // The comparison is made inside EXPECT_TRUE so that a failure prints the short message.
        // EXPECT_EQ would print both projects in full.
        EXPECT_TRUE(ProjectBytes(strProject) == before) << "the project changed";
    }
}

TEST_F(MainFrameScreensTest, TheUninstallStagesOfferTheirOwnGalleryScreens)
{
    OpenSample();
    // The stage's earlier screens are recorded instead of being spelled out, so the expectation
    // below is built from whatever the sample contains.
    const std::vector<std::string> oldAfter = Names(Doc().m_Parts.m_UninstallData.m_AfterScreens);
    Frame().CallAfter([&] {
        CScreensSheet* pSheet = OpenSheet();
        ASSERT_NE(pSheet, nullptr);
        EXPECT_EQ(pSheet->GetTitle(), "Uninstall Screens");
        EXPECT_EQ(pSheet->GetWhilePage()->GetShowCheck()->GetLabel(), "&Show progress screen during uninstall");
        pSheet->GetBookCtrl()->SetSelection(2);
        CScreensManagerPage& page = *pSheet->GetAfterPage();
        EXPECT_EQ(page.GetTitle(), "After Uninstalling");
        AnswerModal<CAddScreenGallery>([](CAddScreenGallery& gallery) {
            wxListBox& list = *gallery.GetScreenList();
            // The Custom screen suits every stage but the while stages.
            std::vector<std::string> offered;
            for (unsigned n = 0; n < list.GetCount(); ++n)
                offered.push_back(list.GetString(n).utf8_string());
            EXPECT_EQ(offered, (std::vector<std::string>{"Custom", "Uninstall Finished"}));
            EXPECT_TRUE(SaveWindowSnapshot(gallery, TESSALY_BINARY_DIR "/screenshots/screens_gallery.png"));
            list.SetSelection(wxNOT_FOUND);
            // The row is looked up by name, so its place in the offered list does not matter here;
            // the order has been checked above.
            list.SetSelection(list.FindString("Uninstall Finished"));
            PressButton(gallery, wxID_OK);
        });
        page.RunCommand(ID_LIST_ADD);
        PressButton(*pSheet, wxID_OK);
    });
    Command(ID_UNINSTALL_SCREENS);
    std::vector<std::string> expected = oldAfter;
    // A second screen of the same name gets a number. With an old list ending in "Uninstall
    // Finished" the new entry is "Uninstall Finished 01", otherwise it keeps the plain name. The
    // empty() test comes first so that back() is not called on an empty vector.
    expected.push_back(oldAfter.empty() || oldAfter.back() != "Uninstall Finished" ? "Uninstall Finished"
                                                                                   : "Uninstall Finished 01");
    EXPECT_EQ(Names(Doc().m_Parts.m_UninstallData.m_AfterScreens), expected);
}

TEST_F(MainFrameScreensTest, AScreenAddedToTheGalleryIsOfferedByTheGalleryWhichKeepsItsPlacement)
{
    OpenSample();
    // The folder for the user's own screens is asked from the document's directories, so the test
    // looks where the export dialog writes.
    const fs::path added =
        fs::path(Doc().GetDirectories().GetAppFolder(APP_FOLDER_USER_SCREENS).GetString()) / "My Welcome";
    // A folder left by an interrupted run would make the later checks pass without an export.
    // remove_all does not mind when nothing is there.
    fs::remove_all(added);
    // The flag starts false and is checked after the command, so the test also fails if the
    // gallery was not opened at all.
    bool bOffered = false;
    Frame().CallAfter([&] {
        CScreensSheet* pSheet = OpenSheet();
        ASSERT_NE(pSheet, nullptr);
        pSheet->GetBookCtrl()->SetSelection(1);
        CScreensManagerPage& page = *pSheet->GetBeforePage();
        // With no row selected there is no screen whose languages could be offered, and the menu
        // shows a disabled entry in place of the submenu.
        page.GetScreenList()->DeselectAll();
        EXPECT_FALSE(page.BuildAdvancedMenu()->FindItemByPosition(1)->IsEnabled());  // the placeholder
        page.GetScreenList()->SelectAndFocusRow(0);
        // The menu reflects the selection at the time it is built, so it is built again after a
        // row was selected. The unique_ptr has to stay alive while the submenu reference below
        // points into it.
        const std::unique_ptr<wxMenu> pAdvanced = page.BuildAdvancedMenu();
        ASSERT_TRUE(pAdvanced->FindItemByPosition(1)->IsSubMenu());
        const wxMenu& languages = *pAdvanced->FindItemByPosition(1)->GetSubMenu();
        ASSERT_EQ(languages.GetMenuItemCount(), 2u);
        EXPECT_EQ(languages.FindItemByPosition(1)->GetItemLabelText(), "German");
        // The id is the first export id plus the language's position. PrefixGermanHeader counts on
        // the same numbering.
        EXPECT_EQ(languages.FindItemByPosition(1)->GetId(), ID_SCREEN_EXPORT_FIRST + 1);
        const std::unique_ptr<wxMenu> pContext = page.BuildContextMenu();
        const size_t nItems = pContext->GetMenuItemCount();
        // The position is counted from the end of the menu, so commands added at its front do not
        // disturb the check. At least three entries are needed for the subtraction.
        EXPECT_EQ(pContext->FindItemByPosition(nItems - 3)->GetItemLabelText(), "Advanced");
        EXPECT_TRUE(pContext->FindItemByPosition(nItems - 3)->IsSubMenu());

        AnswerModal<CExportScreenDlg>([](CExportScreenDlg& dialog) {
            EXPECT_EQ(dialog.GetNameEdit()->GetValue(), "Welcome");
            EXPECT_EQ(dialog.GetDescriptionEdit()->GetValue(), "Welcome screen.");
            // the picture first: showing the dialog again fills its controls from the members
            EXPECT_TRUE(SaveWindowSnapshot(dialog, TESSALY_BINARY_DIR "/screenshots/screens_add_to_gallery.png"));
            dialog.GetNameEdit()->ChangeValue("My Welcome");
            // The gallery is opened next from the Before Installing page, so this stage is ticked
            // for the screen to be offered there.
            dialog.GetStageCheck(CExportScreenDlg::ID_BEFORE_INSTALLING)->SetValue(true);
            PressButton(dialog, wxID_OK);
        });
        page.RunCommand(ID_SCREEN_ADD_TO_GALLERY);
        AnswerModal<CAddScreenGallery>([&](CAddScreenGallery& gallery) {
            const int nItem = gallery.GetScreenList()->FindString("My Welcome");
            bOffered = nItem != wxNOT_FOUND;
            // The first opening leaves this size behind and the second one reads it, so the two
            // openings must stay in this order. Cancel keeps the placement as well.
            gallery.SetSize(wxSize(720, 520));
            PressButton(gallery, wxID_CANCEL);
        });
        page.RunCommand(ID_LIST_ADD);
        AnswerModal<CAddScreenGallery>([](CAddScreenGallery& gallery) {
            EXPECT_EQ(gallery.GetSize(), wxSize(720, 520));  // the placement it was left in
            PressButton(gallery, wxID_CANCEL);
        });
        page.RunCommand(ID_LIST_ADD);
        // The sheet is cancelled, yet the files are expected below: adding to the gallery writes
        // them at once and does not wait for the sheet's OK.
        PressButton(*pSheet, wxID_CANCEL);
    });
    Command(ID_SCREENS);
    EXPECT_TRUE(bOffered);
    // The data file bears the screen's new name, and beside it lies one text file for each of the
    // sample's languages.
    for (const char* pszFile : {"My Welcome.dat", "English.xml", "German.xml"})
        EXPECT_TRUE(fs::is_regular_file(added / pszFile)) << pszFile;
    fs::remove_all(added);  // other tests read the gallery too
}

TEST_F(MainFrameScreensTest, AScreensGermanTextsExportedChangedAndImportedAreSaved)
{
    const CString strProject = OpenSample();
    Frame().CallAfter([&] {
        CScreensSheet* pSheet = OpenSheet();
        ASSERT_NE(pSheet, nullptr);
        pSheet->GetBookCtrl()->SetSelection(1);
        CScreensManagerPage& page = *pSheet->GetBeforePage();
        page.GetScreenList()->SelectAndFocusRow(0);
        PrefixGermanHeader(page, "Welcome_German.xml", "Hallo und ");
        PressButton(*pSheet, wxID_OK);
    });
    Command(ID_SCREENS);
    ASSERT_TRUE(Frame().SaveProject());

    // The session is started anew so that the German text is read from the saved project.
    StartSession(CCommandLine());
    ASSERT_TRUE(Frame().OpenProject(strProject));
    // Row 0 was the one exported and imported, so its screen is the head of the list.
    auto& welcome = *static_cast<CTSYScreenBase*>(Doc().m_Parts.m_BeforeScreens.GetHead());
    CObList& tables = welcome.GetLanguageFiles();
    // The language tables are in the order of the project's languages, English at 0 and German at
    // 1.
    const auto& german = *static_cast<CTSYLanguageFile*>(tables.GetAt(tables.FindIndex(1)));
    EXPECT_EQ(german.m_Language.m_Name, CString("German"));
    // "Hallo und " has ten characters with its final space, which is why ten are taken from the
    // left.
    EXPECT_EQ(german.FindMessage("IDS_HEADER_TEXT")->m_Text.Left(10), CString("Hallo und "));
    const auto& english = *static_cast<CTSYLanguageFile*>(tables.GetHead());
    // The import must touch the German table alone, so the English header is checked not to have
    // gained the prefix.
    EXPECT_NE(english.FindMessage("IDS_HEADER_TEXT")->m_Text.Left(10), CString("Hallo und "));
}

TEST_F(MainFrameScreensTest, TheProgressScreenGoesToTheGalleryUnderItsNewNameAndTakesBackItsTexts)
{
    const CString strProject = OpenSample();
    const fs::path added =
        fs::path(Doc().GetDirectories().GetAppFolder(APP_FOLDER_USER_SCREENS).GetString()) / "My Progress";
    fs::remove_all(added);
    Frame().CallAfter([&] {
        CScreensSheet* pSheet = OpenSheet();
        ASSERT_NE(pSheet, nullptr);
        pSheet->GetBookCtrl()->SetSelection(2);
        CScreensWhileInstallingPage& page = *pSheet->GetWhilePage();
        const std::unique_ptr<wxMenu> pAdvanced = page.BuildAdvancedMenu();
        ASSERT_NE(pAdvanced, nullptr);
        // The count is asserted before the loop, since the positions 0 to 2 are used without a
        // further check.
        ASSERT_EQ(pAdvanced->GetMenuItemCount(), 3u);
        for (size_t nItem = 0; nItem < 3; ++nItem)
            EXPECT_TRUE(pAdvanced->FindItemByPosition(nItem)->IsEnabled()) << nItem;
        ASSERT_TRUE(pAdvanced->FindItemByPosition(1)->IsSubMenu());
        EXPECT_EQ(pAdvanced->FindItemByPosition(1)->GetSubMenu()->FindItemByPosition(1)->GetItemLabelText(), "German");

        AnswerModal<CExportScreenDlg>([](CExportScreenDlg& dialog) {
            // A progress screen belongs to the while stages, so the stage before installing cannot
            // be ticked for it, while the uninstaller's while stage can.
            EXPECT_FALSE(dialog.GetStageCheck(CExportScreenDlg::ID_BEFORE_INSTALLING)->IsEnabled());
            EXPECT_TRUE(dialog.GetStageCheck(CExportScreenDlg::ID_WHILE_UNINSTALLING)->IsEnabled());
            dialog.GetNameEdit()->ChangeValue("My Progress");
            dialog.GetStageCheck(CExportScreenDlg::ID_WHILE_INSTALLING)->SetValue(true);
            PressButton(dialog, wxID_OK);
        });
        page.RunCommand(ID_SCREEN_ADD_TO_GALLERY);
        // Adding to the gallery under a new name renames the screen in the project too, both the
        // name shown on the page and the template name it refers to.
        EXPECT_EQ(page.GetNameEdit()->GetValue(), "My Progress");
        EXPECT_EQ(page.GetCurrentScreen()->m_TemplateName, CString("My Progress"));

        // The texts are exported after the renaming, so this also shows that the renamed screen
        // still takes its texts back.
        PrefixGermanHeader(page, "Progress_German.xml", "Bitte warten: ");
        EXPECT_TRUE(SaveWindowSnapshot(*pSheet, TESSALY_BINARY_DIR "/screenshots/screens_while_advanced.png"));
        PressButton(*pSheet, wxID_OK);
    });
    Command(ID_SCREENS);
    // The file is read before the gallery folder is removed below.
    const std::string dat = ReadWholeFile((added / "My Progress.dat").string());
    // The element is spelled "GalleryVisiblity" in the file, and the search depends on that
    // spelling.
    EXPECT_NE(dat.find("<GalleryVisiblity>16</GalleryVisiblity>"), std::string::npos) << dat;
    fs::remove_all(added);  // other tests read the gallery too
    ASSERT_TRUE(Frame().SaveProject());

    StartSession(CCommandLine());
    ASSERT_TRUE(Frame().OpenProject(strProject));
    // GetHead needs a list that is not empty, so the test stops here if no progress screen was
    // saved.
    ASSERT_FALSE(Doc().m_Parts.m_DuringScreens.m_Screens.IsEmpty());
    auto& progress = *static_cast<CTSYScreenBase*>(Doc().m_Parts.m_DuringScreens.m_Screens.GetHead());
    EXPECT_EQ(progress.m_Name, CString("My Progress"));
    CObList& tables = progress.GetLanguageFiles();
    const auto& german = *static_cast<CTSYLanguageFile*>(tables.GetAt(tables.FindIndex(1)));
    // "Bitte warten: " has fourteen characters, counting the colon and the final space.
    EXPECT_EQ(german.FindMessage("IDS_HEADER_TEXT")->m_Text.Left(14), CString("Bitte warten: "));
}

TEST_F(MainFrameScreensTest, WithoutAProgressScreenTheAdvancedButtonOpensNothing)
{
    OpenSample();
    CObList& screens = Doc().m_Parts.m_DuringScreens.m_Screens;
    // A CObList holds plain pointers and RemoveHead just unlinks one, so the screen has to be
    // deleted by hand.
    while (!screens.IsEmpty())
        delete screens.RemoveHead();
    Frame().CallAfter([&] {
        CScreensSheet* pSheet = OpenSheet();
        ASSERT_NE(pSheet, nullptr);
        CScreensWhileInstallingPage& page = *pSheet->GetWhilePage();
        // Without a screen the result is a null pointer and not an empty menu, so whoever shows
        // the menu has to check for it.
        EXPECT_EQ(page.BuildAdvancedMenu(), nullptr);
        page.RunCommand(ID_SCREEN_ADD_TO_GALLERY);  // no dialog opens: none is answered
        PressButton(*pSheet, wxID_CANCEL);
    });
    Command(ID_SCREENS);
}

TEST_F(MainFrameScreensTest, TheGallerysCustomScreenIsLaidOutWiredSavedAndBuilt)
{
    const CString strProject = OpenSample();
    bool bLaidOut = false;
    Frame().CallAfter([&] {
        CScreensSheet* pSheet = OpenSheet();
        ASSERT_NE(pSheet, nullptr);
        pSheet->GetBookCtrl()->SetSelection(1);
        AddFromGallery(*pSheet->GetBeforePage(), "Custom");
        // The gallery leaves the added screen selected, and the properties command works on the
        // selection. The two helpers must therefore run in this order, with no other row selected
        // between them.
        LayOutSelectedCustomScreen(*pSheet->GetBeforePage(), "%UserName%");
        bLaidOut = true;
        PressButton(*pSheet, wxID_OK);
    });
    Command(ID_SCREENS);
    ASSERT_TRUE(bLaidOut);
    // The screen was added at the end and not moved, so it is the tail of the list. The cast also
    // proves that the gallery created the custom kind.
    const auto* pCustom =
        dynamic_cast<const CTSYScreenCustom*>(static_cast<CObject*>(Doc().m_Parts.m_BeforeScreens.GetTail()));
    ASSERT_NE(pCustom, nullptr);
    EXPECT_EQ(pCustom->m_Name, "Custom");
    // This list holds just the field that was laid out by hand, while the report on the built
    // setup counts 5 controls for the same screen.
    EXPECT_EQ(pCustom->GetCtrlInfoList().GetCount(), 1);
    ASSERT_TRUE(Frame().SaveProject());
    const std::string strSaved = ReadWholeFile(strProject.GetString());
    // The project stores the screen's type as 170, the same number the setup report names as its
    // kind.
    EXPECT_NE(strSaved.find("<Type>170</Type>"), std::string::npos);
    EXPECT_NE(strSaved.find("<Variable>%UserName%</Variable>"), std::string::npos);

    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    m_Ui.QueueAnswer(IDYES);
    ASSERT_EQ(Frame().RunBuildCommand(), 0) << Output().GetLastLine();
    // The longer report is asked for with "--contents", because the checks below need the controls
    // and texts of single screens.
    const SInspection inspection = InspectSetup(SetupPath(), "--contents");
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    // The rectangle 20,40,220,60 from the layout step must arrive as position 20,40 and size
    // 200x20, with the variable typed into the field's dialog.
    EXPECT_NE(inspection.strReport.find("screen \"Custom\" (kind 170, screens before installing): 5 controls\n"
                                        "    placed control 821 (type 6) at 20,40 size 200x20, variable %UserName%\n"),
              std::string::npos)
        << inspection.strReport;
    // The gallery's texts of each project language reached the setup.
    for (const char* pszText : {"screen \"Custom\" text (English) IDS_HEADER_TEXT: Options\n",
                                "screen \"Custom\" text (German) IDS_HEADER_TEXT: Optionen\n"}) {
        SCOPED_TRACE(pszText);
        EXPECT_NE(inspection.strReport.find(pszText), std::string::npos) << inspection.strReport;
    }
}

namespace {

/// The user's own selection or double click on a row, as the view reports it.
void UserEvent(CScreensListCtrl& list, wxEventType nType, int nRow)
{
    // Earlier row states are cleared first, so the given row is the single one selected when the
    // handlers run.
    list.ClearRowStates();
    list.SelectAndFocusRow(nRow);
    // The event is made by hand and carries the model's item for the row. The cast is unchecked
    // and needs a list whose model is a virtual list model.
    wxDataViewEvent event(nType, &list, static_cast<wxDataViewVirtualListModel*>(list.GetModel())->GetItem(nRow));
    event.SetEventObject(&list);
    // ProcessWindowEvent runs the handlers before it returns. What they post for later still needs
    // ProcessPendingEvents in the test.
    list.ProcessWindowEvent(event);
}

/// Whether one of the window's edit fields, at any depth, holds the text.
bool HoldsText(const wxWindow& window, const wxString& strText)
{
    // The window itself is tried before its children, and the whole value has to match, not a part
    // of it.
    if (const auto* pEdit = dynamic_cast<const wxTextCtrl*>(&window); pEdit && pEdit->GetValue() == strText)
        return true;
    for (const wxWindow* pChild : window.GetChildren())
        if (HoldsText(*pChild, strText))
            return true;
    return false;
}

}  // namespace

TEST_F(MainFrameScreensTest, ClickingARowPreviewsItsScreenAndADoubleClickOpensItsProperties)
{
    OpenSample();
    bool bPropertiesSeen = false;
    Frame().CallAfter([&] {
        CScreensSheet* pSheet = OpenSheet();
        ASSERT_NE(pSheet, nullptr);
        pSheet->GetBookCtrl()->SetSelection(1);
        CScreensManagerPage& page = *pSheet->GetBeforePage();
        CScreensListCtrl& list = *page.GetScreenList();
        page.RunCommand(ID_LIST_SELECT_NONE);
        // The selection's effects are run now, so that the Edit button is read in its settled
        // state.
        wxTheApp->ProcessPendingEvents();
        ASSERT_FALSE(page.FindWindow(CScreensManagerPage::ID_EDIT_BUTTON)->IsEnabled());

        UserEvent(list, wxEVT_DATAVIEW_SELECTION_CHANGED, 1);
        wxTheApp->ProcessPendingEvents();
        ASSERT_NE(page.GetPreview()->GetCurrent(), nullptr);
        // The preview must show the very object the list holds for row 1, so pointers are compared
        // and not names.
        EXPECT_EQ(page.GetPreview()->GetCurrent()->m_pScreen, list.GetObjectAt(1));
        EXPECT_TRUE(page.FindWindow(CScreensManagerPage::ID_EDIT_BUTTON)->IsEnabled());
        EXPECT_TRUE(page.FindWindow(CScreensManagerPage::ID_REMOVE_BUTTON)->IsEnabled());

        // The double click opens the properties modally, so their answer is set up before the
        // event is sent.
        AnswerModal<CScreenPropsPropertySheet>([&](CScreenPropsPropertySheet& properties) {
            bPropertiesSeen = true;
            EXPECT_TRUE(HoldsText(properties, "Select Install Folder"));
            PressButton(properties, wxID_CANCEL);
        });
        // Row 2 is the sample's third screen, "Select Install Folder", the name looked for in the
        // properties. The row differs from the one previewed, so the dialog has to follow the
        // double click.
        UserEvent(list, wxEVT_DATAVIEW_ITEM_ACTIVATED, 2);
        PressButton(*pSheet, wxID_CANCEL);
    });
    Command(ID_SCREENS);
    EXPECT_TRUE(bPropertiesSeen);
}

TEST_F(MainFrameScreensTest, TheScreenListKeepsItsColumnWidthsUnderCol0AndCol1)
{
    OpenSample();
    // The width is written before the sheet opens, because the list is expected to take it over on
    // opening.
    ASSERT_TRUE(GetAppProfile().WriteProfileInt("ScreenManager", "Col1", 171));
    Frame().CallAfter([&] {
        CScreensSheet* pSheet = OpenSheet();
        ASSERT_NE(pSheet, nullptr);
        CScreensListCtrl& list = *pSheet->GetBeforePage()->GetScreenList();
        EXPECT_EQ(list.GetColumnWidth(1), 171);
        // Changing just column 0 shows both directions: a changed width is written, and the width
        // read for column 1 is kept.
        list.SetColumnWidth(0, 133);
        // The sheet is left with Cancel, and the widths are still kept: they belong to the profile
        // and not to the project.
        PressButton(*pSheet, wxID_CANCEL);
    });
    Command(ID_SCREENS);
    EXPECT_EQ(GetAppProfile().GetProfileInt("ScreenManager", "Col0", -1), 133);
    EXPECT_EQ(GetAppProfile().GetProfileInt("ScreenManager", "Col1", -1), 171);
    // -1 is the default passed in, so getting it back means that no entry exists under this name.
    EXPECT_EQ(GetAppProfile().GetProfileInt("ScreenManager", "Screen ID", -1), -1);
}
