// The "Packages" sheet over the sample project: adding through the properties dialog, the ids of new,
// duplicated and pasted packages, the files below each package, undo keeping the files with their
// package, the commands' states, OK and Cancel, and pictures of the page and the dialog.

#include "settings/ui/PackagesSheet.h"

#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/SetupFileData.h"
#include "project/TSYPackage.h"
#include "settings/PackageListEditor.h"
#include "settings/ui/PackagePropertiesDlg.h"
#include "settings/ui/PackageTreeCtrl.h"
#include "settings/ui/PackagesPage.h"
#include "settings/ui/SettingsSheet.h"
#include "settings/ui/tests/SheetCopyChecks.h"

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Drives the packages page through its commands and compares the tree, the properties dialog and
// finally the document. Sheet() creates the sheet on first use, and Page() and Tree() reach into
// it. Changes made on the page stay with the sheet until Run() ends with OK, so checks on Doc()
// before that see the old packages. Modal steps are queued before the call that blocks, either by
// WithPropertiesDialog() or by a CallAfter() ahead of Run(). Many tests read the tree as text
// lines through TreeTexts(), in which files are indented below their package.
class PackagesSheetTest : public CSampleProjectFixture {
protected:
    void SetUp() override { OpenSample(); }
    // In idle processing wxWidgets deletes windows whose destruction was put off. The sheet itself
    // is still alive here, as m_pSheet goes later with the fixture.
    void TearDown() override { wxTheApp->ProcessIdle(); }

    // Built on first use, after SetUp() has opened the project, and built anew if m_pSheet was
    // reset. A test that wants the project's state from before the sheet therefore has to take it
    // before the first call. Prepare() runs before anyone can reach the page.
    CPackagesSheet& Sheet()
    {
        if (!m_pSheet) {
            m_pSheet = std::make_unique<CPackagesSheet>(nullptr, Doc());
            m_pSheet->GetSheet().Prepare();
        }
        return *m_pSheet;
    }
    CPackagesPage& Page() { return Sheet().GetPage(); }
    CPackageTreeCtrl& Tree() { return *Page().GetTree(); }

    // Walks two levels, packages and their files, in tree order. The two leading spaces mark a
    // file line, and the duplicate and paste test relies on them to pick out the package ids.
    std::vector<std::string> TreeTexts()
    {
        std::vector<std::string> texts;
        wxTreeItemIdValue cookie;
        const wxTreeItemId root = Tree().GetRootItem();
        for (wxTreeItemId item = Tree().GetFirstChild(root, cookie); item.IsOk();
             item = Tree().GetNextChild(root, cookie)) {
            texts.push_back(Tree().GetItemText(item).ToStdString());
            // The inner walk needs a cookie of its own; sharing the outer one would lose the place
            // among the packages.
            wxTreeItemIdValue fileCookie;
            for (wxTreeItemId file = Tree().GetFirstChild(item, fileCookie); file.IsOk();
                 file = Tree().GetNextChild(item, fileCookie))
                texts.push_back("  " + Tree().GetItemText(file).ToStdString());
        }
        return texts;
    }
    // Takes the first package whose text matches exactly, including case. If there is none, the
    // failure is recorded but the test runs on with the old selection.
    void Select(const char* pszId)
    {
        wxTreeItemIdValue cookie;
        const wxTreeItemId root = Tree().GetRootItem();
        for (wxTreeItemId item = Tree().GetFirstChild(root, cookie); item.IsOk();
             item = Tree().GetNextChild(root, cookie))
            if (Tree().GetItemText(item) == pszId) {
                Tree().SelectItem(item);
                return;
            }
        ADD_FAILURE() << pszId;
    }
    /// The properties dialog the command opens, driven by fnDrive (which presses OK or Cancel).
    void WithPropertiesDialog(int nCommand, const std::function<void(CPackagePropertiesDlg&)>& fnDrive)
    {
        bool bDriven = false;
        // Queued before the command, which blocks in the dialog's modal loop; that loop then runs
        // this code. The dialog is looked up among the top-level windows because the command does
        // not hand it out.
        Page().CallAfter([&] {
            for (wxWindow* pWindow : wxTopLevelWindows)
                if (auto* pDialog = dynamic_cast<CPackagePropertiesDlg*>(pWindow); pDialog && pDialog->IsModal()) {
                    bDriven = true;
                    fnDrive(*pDialog);
                }
        });
        Page().RunCommand(nCommand);
        // If the command opened no dialog, the queued call is still waiting and refers to bDriven
        // and fnDrive. It has to run before this method returns and those references become
        // invalid.
        wxTheApp->ProcessPendingEvents();
        // Fails when no modal properties dialog was found, as otherwise the checks inside fnDrive
        // would be skipped without notice.
        EXPECT_TRUE(bDriven);
    }
    CSetupFileData& ArchiveFile(int n)
    {
        return *static_cast<CSetupFileData*>(
            Doc().m_Parts.m_ArchiveFiles.GetAt(Doc().m_Parts.m_ArchiveFiles.FindIndex(n)));
    }

    std::unique_ptr<CPackagesSheet> m_pSheet;
};

}  // namespace

TEST_F(PackagesSheetTest, TheTreeShowsEachPackageWithItsFilesAndTips)
{
    EXPECT_EQ(Sheet().GetSheet().GetTitle(), "Packages");
    EXPECT_EQ(TreeTexts(), (std::vector<std::string>{"Documentation", "  (Archive) %AppFolder%\\Docs\\guide.html"}));
    Select("Documentation");
    EXPECT_TRUE(Page().FindWindow(CPackagesPage::ID_REMOVE_BUTTON)->IsEnabled());
    // The tip has to begin with the package id and the label; the display name itself is not
    // checked.
    EXPECT_EQ(Tree().GetItemTip(Tree().GetSelection()).Find("Documentation\nDisplay Name: "), 0);
    auto& tips = *static_cast<wxCheckBox*>(Page().FindWindow(CPackagesPage::ID_INFO_TIPS_CHECK));
    tips.SetValue(false);
    // SetValue() changes the box without an event, so the click is sent separately for the page to
    // react to.
    wxCommandEvent click(wxEVT_CHECKBOX, CPackagesPage::ID_INFO_TIPS_CHECK);
    Page().ProcessWindowEvent(click);
    EXPECT_TRUE(Tree().GetItemTip(Tree().GetSelection()).IsEmpty());
    auto& files = *static_cast<wxCheckBox*>(Page().FindWindow(CPackagesPage::ID_SHOW_FILES_CHECK));
    files.SetValue(false);
    wxCommandEvent filesClick(wxEVT_CHECKBOX, CPackagesPage::ID_SHOW_FILES_CHECK);
    Page().ProcessWindowEvent(filesClick);
    // With the files hidden, the package line remains.
    EXPECT_EQ(TreeTexts(), (std::vector<std::string>{"Documentation"}));

    // A click below the last item clears the selection, and the buttons that need a package follow.
    Select("Documentation");
    wxMouseEvent below(wxEVT_LEFT_DOWN);
    // Five pixels above the bottom edge of the tree. Only one row is left after the files were
    // hidden, so this point is below the last item.
    below.SetPosition(wxPoint(10, Tree().GetClientSize().y - 5));
    Tree().ProcessWindowEvent(below);
    EXPECT_FALSE(Tree().IsPackageSelected());
    EXPECT_FALSE(Page().FindWindow(CPackagesPage::ID_REMOVE_BUTTON)->IsEnabled());
}

TEST_F(PackagesSheetTest, AddOffersTheNextIdAndTheDialogRefusesAnIdInUse)
{
    Tree().Unselect();
    // Adding needs no selected package, while removing does.
    EXPECT_TRUE(Page().IsCommandEnabled(CPackagesPage::ID_ADD_PACKAGE));
    EXPECT_FALSE(Page().IsCommandEnabled(CPackagesPage::ID_REMOVE_PACKAGE));
    WithPropertiesDialog(CPackagesPage::ID_ADD_PACKAGE, [&](CPackagePropertiesDlg& dialog) {
        EXPECT_EQ(static_cast<wxTextCtrl*>(dialog.FindWindow(CPackagePropertiesDlg::ID_ID_EDIT))->GetValue(),
                  "Package01");
        // Differs from the existing "Documentation" in case alone, so ids have to be compared
        // without regard to case. The refusal leaves the dialog open, which is why the next
        // attempts use the same one.
        TypeIn(dialog, CPackagePropertiesDlg::ID_ID_EDIT, "documentation");
        SendButtonCommand(dialog, wxID_OK);
        EXPECT_EQ(m_UI.Boxes().back().strText, CString("That package ID already exists. Choose a different ID name."));
        EXPECT_EQ(m_UI.Boxes().back().strCaption, CString("Package ID Already Used"));
        // An empty id gets a message of its own, separate from the one for an id in use.
        TypeIn(dialog, CPackagePropertiesDlg::ID_ID_EDIT, "");
        SendButtonCommand(dialog, wxID_OK);
        EXPECT_EQ(m_UI.Boxes().back().strText, CString("You must specify a package ID."));
        TypeIn(dialog, CPackagePropertiesDlg::ID_ID_EDIT, "Tools");
        TypeIn(dialog, CPackagePropertiesDlg::ID_NAME_EDIT, "Command-line tools");
        SendButtonCommand(dialog, wxID_OK);
    });
    EXPECT_EQ(TreeTexts(),
              (std::vector<std::string>{"Documentation", "  (Archive) %AppFolder%\\Docs\\guide.html", "Tools"}));
    // The new package is the selected one after OK, although nothing was selected before.
    const auto* pTools = static_cast<const CTSYPackage*>(Page().GetTree()->GetSelectedPackage());
    ASSERT_NE(pTools, nullptr);
    EXPECT_EQ(pTools->m_LanguageAccess.GetMessageText(CTSYPackage::kNameMessageId), CString("Command-line tools"));
    EXPECT_EQ(Doc().m_Parts.m_Packages.GetCount(), 1);  // the project waits for OK

    Tree().Unselect();
    WithPropertiesDialog(CPackagesPage::ID_ADD_PACKAGE, [&](CPackagePropertiesDlg& dialog) {
        // Package01 is offered again: the package just added was renamed to Tools, so that id is
        // still free.
        EXPECT_EQ(static_cast<wxTextCtrl*>(dialog.FindWindow(CPackagePropertiesDlg::ID_ID_EDIT))->GetValue(),
                  "Package01");
        SendButtonCommand(dialog, wxID_CANCEL);
    });
    // The three lines are two packages and one file, as before the cancelled dialog.
    EXPECT_EQ(TreeTexts().size(), 3u);
}

TEST_F(PackagesSheetTest, EditingChangesTheIdAndItsFilesAndCancelRestoresEveryText)
{
    Select("Documentation");
    WithPropertiesDialog(CPackagesPage::ID_EDIT_PACKAGE, [&](CPackagePropertiesDlg& dialog) {
        TypeIn(dialog, CPackagePropertiesDlg::ID_NAME_EDIT, "changed");
        SendButtonCommand(dialog, wxID_CANCEL);
    });
    const auto* pPackage = Tree().GetSelectedPackage();
    ASSERT_NE(pPackage, nullptr);
    // The name was typed into the dialog, but Cancel must not leave it in the package's texts.
    EXPECT_NE(pPackage->m_LanguageAccess.GetMessageText(CTSYPackage::kNameMessageId), CString("changed"));
    WithPropertiesDialog(CPackagesPage::ID_EDIT_PACKAGE, [&](CPackagePropertiesDlg& dialog) {
        TypeIn(dialog, CPackagePropertiesDlg::ID_ID_EDIT, "Manuals");
        SendButtonCommand(dialog, wxID_OK);
    });
    // The tree shows the new id at once, in the same place.
    EXPECT_EQ(TreeTexts()[0], "Manuals");
    ASSERT_TRUE(Sheet().GetSheet().Validate());
    // Run() blocks until the sheet closes, so the press on OK is queued first and handled inside
    // it.
    Sheet().GetSheet().CallAfter([&] {
        wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
        Sheet().GetSheet().ProcessWindowEvent(press);
    });
    ASSERT_EQ(Sheet().Run(), IDOK);
    // The file of the old id is in the renamed package now.
    bool bFound = false;
    // A file names its packages by id, so renaming the package also has to change the id stored
    // with guide.html, or the file would fall out of the package.
    for (const auto* pFile : ObjectsOf<const CSetupFileData>(Doc().m_Parts.m_ArchiveFiles)) {
        bFound = bFound || (pFile->m_FileName == "guide.html" && pFile->m_Packages.Find("Manuals"));
    }
    EXPECT_TRUE(bFound);
    EXPECT_EQ(static_cast<const CTSYPackage*>(Doc().m_Parts.m_Packages.GetHead())->m_ID, CString("Manuals"));
}

TEST_F(PackagesSheetTest, DuplicatePasteAndUndoKeepTheFilesWithTheirPackages)
{
    Select("Documentation");
    Page().RunCommand(CPackagesPage::ID_DUPLICATE_PACKAGE);
    // The duplicate takes the next free numbered id and shows the same file as the original.
    EXPECT_EQ(TreeTexts(),
              (std::vector<std::string>{"Documentation", "  (Archive) %AppFolder%\\Docs\\guide.html", "Package01",
                                        "  (Archive) %AppFolder%\\Docs\\guide.html"}));
    Select("Documentation");
    Page().RunCommand(CPackagesPage::ID_COPY);
    EXPECT_TRUE(Page().IsCommandEnabled(CPackagesPage::ID_PASTE));
    Tree().Unselect();
    Page().RunCommand(CPackagesPage::ID_PASTE);
    Tree().Unselect();
    // A pasted package is named after its source with a number in brackets. [1] was taken by the
    // first paste, so this one becomes [2].
    Page().RunCommand(CPackagesPage::ID_PASTE);
    std::vector<std::string> ids;
    // Keeps the package lines and drops the indented file lines.
    for (const std::string& strText : TreeTexts())
        if (strText[0] != ' ')
            ids.push_back(strText);
    EXPECT_EQ(ids, (std::vector<std::string>{"Documentation", "Package01", "Documentation [1]", "Documentation [2]"}));
    // With a file selected, paste does nothing.
    wxTreeItemIdValue cookie;
    // Goes from the first package item to its package, back to the item, and selects that item's
    // first child, which is a file.
    Tree().SelectItem(Tree().GetFirstChild(
        Tree().FindPackageItem(Tree().GetItemPackage(Tree().GetFirstChild(Tree().GetRootItem(), cookie))), cookie));
    Page().RunCommand(CPackagesPage::ID_PASTE);
    EXPECT_EQ(Sheet().GetPage().GetTree()->GetCount(), TreeTexts().size());

    // Removing the original and undoing it brings it back with its file; OK keeps the file in it.
    Select("Documentation");
    Page().RunCommand(CPackagesPage::ID_REMOVE_PACKAGE);
    // Package01 moves up to the first line once the original is gone.
    EXPECT_EQ(TreeTexts()[0], "Package01");
    ASSERT_TRUE(Page().IsCommandEnabled(CPackagesPage::ID_UNDO));
    Page().RunCommand(CPackagesPage::ID_UNDO);
    // Undo puts the package back in its old first place, not at the end.
    EXPECT_EQ(TreeTexts()[0], "Documentation");
    Sheet().GetSheet().CallAfter([&] {
        wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
        Sheet().GetSheet().ProcessWindowEvent(press);
    });
    ASSERT_EQ(Sheet().Run(), IDOK);
    // The original, one duplicate and two pasted packages. The paste attempted with a file
    // selected added none.
    EXPECT_EQ(Doc().m_Parts.m_Packages.GetCount(), 4);
    const CSetupFileData* pGuide = nullptr;
    for (const auto* pFile : ObjectsOf<const CSetupFileData>(Doc().m_Parts.m_ArchiveFiles)) {
        if (pFile->m_FileName == "guide.html")
            pGuide = pFile;
    }
    ASSERT_NE(pGuide, nullptr);
    // The packages share one file entry: guide.html lists all four ids instead of being stored
    // once per package. The original's id is among them, so undo restored the membership along
    // with the package.
    for (const char* pszId : {"Documentation", "Package01", "Documentation [1]", "Documentation [2]"})
        EXPECT_NE(pGuide->m_Packages.Find(pszId), nullptr) << pszId;
}

TEST_F(PackagesSheetTest, CancelAfterChangesLeavesTheProjectByteForByte)
{
    // Written before Select() creates the sheet, so it records the project as no sheet has touched
    // it.
    EXPECT_TRUE(Doc().WriteProjectFile(m_Tree.Path("before.ty8")));
    Select("Documentation");
    // Duplicating and then removing the original changes both the package list and the files'
    // memberships, so a leak of either into the project would show in the saved file.
    Page().RunCommand(CPackagesPage::ID_DUPLICATE_PACKAGE);
    Select("Documentation");
    Page().RunCommand(CPackagesPage::ID_REMOVE_PACKAGE);
    Sheet().GetSheet().CallAfter([&] {
        wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
        Sheet().GetSheet().ProcessWindowEvent(press);
    });
    ASSERT_EQ(Sheet().Run(), IDCANCEL);
    EXPECT_TRUE(Doc().WriteProjectFile(m_Tree.Path("after.ty8")));
    // Comparing whole saved files also catches changes in places that the test does not name.
    EXPECT_EQ(m_Tree.Read("after.ty8"), m_Tree.Read("before.ty8"));
}

TEST_F(PackagesSheetTest, TheAdvancedMenuExportsALanguagesTextsAndImportsThemBack)
{
    Select("Documentation");
    std::unique_ptr<wxMenu> pMenu = Page().BuildAdvancedMenu();
    // The item belongs to pMenu, which therefore has to stay alive while the item is used.
    wxMenuItem* pExport = pMenu->FindItemByPosition(0);
    ASSERT_TRUE(pExport->IsSubMenu());
    // The export submenu has one entry for each language of the project.
    EXPECT_EQ(pExport->GetSubMenu()->GetMenuItemCount(), static_cast<size_t>(Doc().m_Parts.m_Languages.GetCount()));
    const CString strPath = m_Tree.Path("Documentation_English.xml");
    // Answers the file dialog of the export. The same path is queued again below, so the import
    // reads what was just written.
    m_UI.QueueFiles({strPath});
    Page().RunCommand(CPackagesPage::ID_EXPORT_FIRST);
    EXPECT_EQ(m_UI.Boxes().back().strText, CString("Messages exported successfully."));
    m_UI.QueueFiles({strPath});
    Page().RunCommand(CPackagesPage::ID_IMPORT_TEXTS);
    EXPECT_EQ(m_UI.Boxes().back().strText, CString("Messages imported successfully."));
    Tree().Unselect();
    EXPECT_FALSE(Page().IsCommandEnabled(CPackagesPage::ID_EXPORT_FIRST));
    // The menu is built anew, so its export item reflects that nothing is selected. The temporary
    // menu lives until the end of this statement, long enough for the item to be asked.
    EXPECT_FALSE(Page().BuildAdvancedMenu()->FindItemByPosition(0)->IsEnabled());
}

TEST_F(PackagesSheetTest, SavesPicturesOfThePageAndThePropertiesDialog)
{
    std::filesystem::create_directories(TESSALY_BINARY_DIR "/screenshots");
    CSettingsSheet& sheet = Sheet().GetSheet();
    sheet.SetPosition(wxPoint(40, 40));
    sheet.Show();
    // Has to come before Select(): filling the tree again would discard the selection made for the
    // picture.
    wxTheApp->Yield(true);  // the first showing activates the page, which fills the tree again
    Select("Documentation");
    Tree().Expand(Tree().GetSelection());
    Tree().SetFocus();
    EXPECT_TRUE(Page().FindWindow(CPackagesPage::ID_REMOVE_BUTTON)->IsEnabled());
    EXPECT_TRUE(SaveWindowSnapshot(sheet, TESSALY_BINARY_DIR "/screenshots/packages_1.png"));
    sheet.Hide();
    // Made directly on the project's first package and shown without a modal loop, so no queued
    // step is needed to close it.
    CPackagePropertiesDlg dialog(nullptr, Doc(), *static_cast<CTSYPackage*>(Doc().m_Parts.m_Packages.GetHead()));
    dialog.Prepare();
    dialog.SetPosition(wxPoint(60, 60));
    dialog.Show();
    EXPECT_TRUE(SaveWindowSnapshot(dialog, TESSALY_BINARY_DIR "/screenshots/package_properties.png"));
    dialog.Hide();
}

TEST_F(PackagesSheetTest, WithoutACopyTheSheetStaysClosedAndAFailedCopyBackKeepsItOpen)
{
    // Passes functions instead of references, because one of them destroys the sheet. A reference
    // taken earlier would then dangle, while calling Sheet() again builds a new one.
    CheckSheetCopyFailures({"packages", [&]() -> CSettingsSheet& { return Sheet().GetSheet(); },
                            [&] { return Sheet().Run(); }, [&]() -> CObList& { return Doc().m_Parts.m_Packages; },
                            [&]() -> CObList& { return Sheet().GetPackagesCopy(); }, [&] { m_pSheet.reset(); },
                            [&] { return SavedText("project.ty8"); }},
                           m_UI, Doc());
}
