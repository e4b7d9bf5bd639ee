// The primer files page of the Resources sheet over the sample project: adding and editing through the
// properties dialog with its offer to replace a file of the same name, the refusal to leave the page
// while two rows share a file name, the configurations and flags, the clipboard with undo and redo.

#include "settings/ui/PrimerFilesPage.h"

#include "files/ui/TSYEdit.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/StringListTools.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/BuildConfig.h"
#include "project/ui/BuildConfigCheckTreeCtrl.h"
#include "project/ui/PrimerFilesListCtrl.h"
#include "settings/ui/PrimerFilePropertiesDlg.h"
#include "settings/ui/tests/ResourcesFixture.h"

#include <wx/checkbox.h>
#include <wx/menu.h>

namespace {

// Drives the primer files page by its list commands and compares the document's own list with the
// rows shown. A command that opens the properties dialog blocks until the dialog closes, so the
// dialog's answer, and that of a replace question, are set up before the command runs.
class PrimerFilesPageTest : public CResourcesFixture {
protected:
    void SetUp() override
    {
        OpenSample();
        // Added before the page is shown, so that the configuration tree has a second entry that
        // remains when a test unticks the first.
        Doc().m_Parts.m_BuildConfigs.AddConfig("Debug", Doc().m_Parts.m_BuildConfigs.GetFirst());
        ShowPage(PAGE_PRIMER_FILES);
    }

    CPrimerFilesPage& Page() { return *Sheet().GetPrimerFilesPage(); }
    CPrimerFilesListCtrl& List() { return *Page().GetPrimerList(); }
    CObList& Files() { return Doc().m_Parts.m_ProjectData.m_PrimerFiles; }
    // nIndex must be an existing position, as the result of FindIndex is used unchecked.
    CPrimerFile& File(int nIndex) { return *static_cast<CPrimerFile*>(Files().GetAt(Files().FindIndex(nIndex))); }
    std::vector<CString> Paths()
    {
        std::vector<CString> paths;
        for (auto* pPrimer : ObjectsOf<CPrimerFile>(Files()))
            paths.push_back(pPrimer->m_SourcePath);
        return paths;
    }
    /// The properties dialog is answered with the path (and, when one is given, the answer to the replace
    /// question it is to ask).
    void Answer(const char* pszPath, int nReplaceAnswer = 0)
    {
        // Zero means that no question is expected; IDYES and IDNO are both nonzero. The answer is
        // queued first because the question comes up while the dialog's OK is being handled.
        if (nReplaceAnswer != 0)
            m_UI.QueueAnswer(nReplaceAnswer);
        // The lambda runs later, inside the command, when Answer() has already returned. It holds
        // the pointer and not the text, so the text must live until then, as string literals do.
        AnswerModal<CPrimerFilePropertiesDlg>([pszPath](CPrimerFilePropertiesDlg& dlg) {
            dlg.GetPathEdit()->ChangeValue(pszPath);
            PressButton(dlg, wxID_OK);
            // An accepted OK has ended the modal state. If the dialog is still modal it must be
            // cancelled here, or the command that opened it would never return.
            if (dlg.IsModal())
                PressButton(dlg, wxID_CANCEL);  // the replacement was refused
        });
    }
    void Add(const char* pszPath, int nReplaceAnswer = 0)
    {
        Answer(pszPath, nReplaceAnswer);
        Page().RunCommand(ID_LIST_ADD);
    }
};

}  // namespace

TEST_F(PrimerFilesPageTest, ANewPrimerFileIsDeletedOnExitNotUsedByUninstallAndInEveryConfiguration)
{
    AnswerModal<CPrimerFilePropertiesDlg>([](CPrimerFilePropertiesDlg& dlg) {
        EXPECT_TRUE(dlg.GetDeleteOnExitCheck()->GetValue());
        EXPECT_FALSE(dlg.GetNeededByUninstallCheck()->GetValue());
        // Showing the dialog again loads its controls again: the picture comes before the typing.
        EXPECT_TRUE(SaveWindowSnapshot(dlg, TESSALY_BINARY_DIR "/screenshots/settings_ui_primer_file_properties.png"));
        dlg.GetPathEdit()->ChangeValue("/src/setup.ini");
        PressButton(dlg, wxID_OK);
    });
    Page().RunCommand(ID_LIST_ADD);
    ASSERT_EQ(Files().GetCount(), 1);
    EXPECT_EQ(File(0).m_SourcePath, "/src/setup.ini");
    EXPECT_EQ(File(0).m_DeleteOnExit, 1u);
    EXPECT_EQ(File(0).m_NeededByUninstall, 0u);
    // With no box unticked the file stores the single word "All" and not the names of the
    // configurations.
    EXPECT_EQ(ListStrings(File(0).m_BuildConfigs), (std::vector<std::string>{"All"}));
    EXPECT_EQ(List().GetSelectedRows(), (std::vector<int>{0}));
    // Of the two flags only delete on exit is set here, so column 2 is the one that shows it.
    EXPECT_EQ(List().GetCellText(0, 2), "True");
}

TEST_F(PrimerFilesPageTest, TwoConfigurationsReadJoinedByACommaAndOneIsKeptAlone)
{
    Add("/src/a.dll");
    SelectRows(List(), {0});
    AnswerModal<CPrimerFilePropertiesDlg>([](CPrimerFilePropertiesDlg& dlg) {
        CBuildConfigCheckTreeCtrl& tree = *dlg.GetConfigTree();
        wxTreeItemIdValue cookie;
        const wxTreeItemId first = tree.GetFirstChild(tree.GetRootItem(), cookie);
        // The state is set from code, so the tree's change handler is called by hand afterwards,
        // in place of the user's click.
        tree.SetCheckState(first, TREE_CHECK_UNCHECKED);
        tree.OnCheckChanged(first);
        dlg.GetNeededByUninstallCheck()->SetValue(true);
        PressButton(dlg, wxID_OK);
    });
    Page().RunCommand(ID_LIST_PROPERTIES);
    // Unticking one of the two turns "All" into the name of the one that is left.
    EXPECT_EQ(ListStrings(File(0).m_BuildConfigs), (std::vector<std::string>{"Debug"}));
    EXPECT_EQ(File(0).m_NeededByUninstall, 1u);
    // This goes round the page straight into the document's data, so the list has to be refreshed
    // before its cell can show the second name.
    File(0).m_BuildConfigs.AddTail("Default");
    List().RefreshList();
    EXPECT_EQ(List().GetCellText(0, 1), "Debug,Default");
}

TEST_F(PrimerFilesPageTest, AddingASameNamedFileAsksAndYesChangesTheListedFileWithoutANewRow)
{
    Add("/one/SETUP.INI");
    // The clash is found by file name alone, without regard to folder or case: "/one/SETUP.INI"
    // and "/two/setup.ini" count as the same. One box in total also shows that the first Add asked
    // nothing.
    Add("/two/setup.ini", IDNO);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "File Already Exists");
    EXPECT_EQ(m_UI.Boxes()[0].strText,
              "A file with the name 'setup.ini' already exists in the list of primer files.\r\n"
              "Would you like to replace the existing file?");
    EXPECT_EQ(Paths(), (std::vector<CString>{"/one/SETUP.INI"}));
    // On Yes the listed entry takes over the new path with its spelling, so the count of rows
    // stays at one.
    Add("/two/setup.ini", IDYES);
    EXPECT_EQ(Paths(), (std::vector<CString>{"/two/setup.ini"}));
    EXPECT_EQ(List().GetRowCount(), 1);
}

TEST_F(PrimerFilesPageTest, EditingAFileToAnotherFilesNameAndYesRemovesTheOther)
{
    Add("/src/a.dll");
    Add("/src/b.dll");
    SelectRows(List(), {0});
    // Row 0 is edited to the name of row 1. After Yes the edited row stays and the other is
    // deleted, leaving one row, which is selected.
    Answer("/other/B.DLL", IDYES);
    Page().RunCommand(ID_LIST_PROPERTIES);
    EXPECT_EQ(Paths(), (std::vector<CString>{"/other/B.DLL"}));
    EXPECT_EQ(List().GetRowCount(), 1);
    EXPECT_EQ(List().GetSelectedRows(), (std::vector<int>{0}));
}

TEST_F(PrimerFilesPageTest, APastedCopyKeepsThePageUntilTheDuplicateIsGone)
{
    Add("/src/a.dll");
    Add("/src/setup.ini");
    SelectRows(List(), {1});
    Page().RunCommand(ID_LIST_COPY);
    List().DeselectAll();
    // Unlike adding, pasting asks no replace question: the one box counted below is the refusal to
    // leave the page. Two rows named setup.ini may therefore exist for a while.
    Page().RunCommand(ID_LIST_PASTE);
    ASSERT_EQ(List().GetRowCount(), 3);
    EXPECT_FALSE(Page().OnKillActive());
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Duplicate Filenames Are Not Allowed");
    EXPECT_EQ(m_UI.Boxes()[0].strText,
              "There is more than one file named 'setup.ini' in this list.\r\n\r\nPlease correct the selected items.");
    EXPECT_EQ(List().GetSelectedRows(), (std::vector<int>{1, 2}));
    // The refusal left both duplicates selected, so the selection is narrowed to one row first;
    // otherwise Remove would take the pair.
    SelectRows(List(), {2});
    Page().RunCommand(ID_LIST_REMOVE);
    EXPECT_TRUE(Page().OnKillActive());
}

TEST_F(PrimerFilesPageTest, CutIsUndoneAndRedoneAndTheMenuHasNoMoves)
{
    Add("/src/a.dll");
    Add("/src/b.dll");
    SelectRows(List(), {0, 1});
    Page().RunCommand(ID_LIST_CUT);
    EXPECT_TRUE(Paths().empty());
    // Both rows went in one cut, so a single undo brings them back, in their old order.
    Page().RunCommand(ID_LIST_UNDO);
    EXPECT_EQ(Paths(), (std::vector<CString>{"/src/a.dll", "/src/b.dll"}));
    Page().RunCommand(ID_LIST_REDO);
    EXPECT_TRUE(Paths().empty());
    const std::unique_ptr<wxMenu> pMenu = Page().BuildMenu(Page().GetContextMenuItems());
    EXPECT_EQ(pMenu->FindItem(ToWxMenuId(ID_LIST_MOVE_UP)), nullptr);
    EXPECT_EQ(pMenu->FindItem(ToWxMenuId(ID_LIST_MOVE_DOWN)), nullptr);
    // The page's menu is three entries shorter than the shared list; the two moves account for two
    // of them.
    EXPECT_EQ(pMenu->GetMenuItemCount(), CResourceListPage::GetListMenuItems().size() - 3);
}
