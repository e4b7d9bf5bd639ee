/*
 * Tests a list control whose rows show the objects of a bound CObList: columns and their saved
 * widths, selection, moving, deleting, the clipboard, keys and undo. The object list and the rows
 * are two separate things that must stay in step, so many tests compare ListNames, read from the
 * list, with RowNames, read from the control. The fixture's frame plays the page that holds the
 * list and records the notices and commands that reach it. ShowFiles has to run before rows are
 * used, as it fills the list, adds the columns, binds the list and calls InitList.
 */
#include "common/ui/ManagerListCtrl.h"

#include "common/ClipboardFunctions.h"
#include "common/ClipboardObjectKind.h"
#include "common/ObjectListFunctions.h"
#include "common/ui/ListControlFunctions.h"
#include "common/ui/tests/PrimerFileListCtrl.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WholeFile.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/PrimerFile.h"
#include "shell/AppProfile.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// A list page's list as the pages derive it, with its notices sent to the parent.
class CPrimerList : public CPrimerFileListCtrl {
public:
    explicit CPrimerList(wxWindow* pParent) : CPrimerFileListCtrl(pParent) {}

    // These two overrides turn the control's own callbacks into events for the parent, which the
    // fixture counts.
    void OnSelectionChanged() override { SendSelectionChangedToParent(); }
    void OnItemDoubleClicked(int nRow, CObject* pObject) override { SendEditItemToParent(nRow, pObject); }
};

// Names the clipboard format that copy and paste share in these tests; the text on the clipboard
// is wrapped in its tag.
const CClipboardRecordKind<CPrimerFile> kPrimerKind(CLIPFMT_PRIMER_FILES);

// Holds the list in a frame together with the objects it shows. The control only points to the
// objects, while m_Objects keeps them alive, so the fixture deletes whatever a test leaves there.
class ManagerListCtrlTest : public testing::Test {
protected:
    ManagerListCtrlTest() : m_Profile(m_Tree.Path("AppData.ini"))
    {
        // Installed before the list exists, because column widths are read from and saved to the
        // current profile.
        SetAppProfile(&m_Profile);
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Primer files", wxPoint(20, 20), wxSize(420, 220));
        m_pFrame->Bind(EVT_MANAGERLIST_SELCHANGED, [this](wxCommandEvent&) { ++m_nSelChanges; });
        m_pFrame->Bind(EVT_MANAGERLIST_EDITITEM, [this](wxCommandEvent& event) {
            // The edit notice carries the row number in the event's int and the object in its
            // client data.
            m_EditRequests.emplace_back(event.GetInt(), static_cast<CObject*>(event.GetClientData()));
        });
        // Commands that the list does not carry out itself travel up to the frame and are noted
        // here in the order they arrive.
        m_pFrame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_PageCommands.push_back(event.GetId()); });
        m_pList = new CPrimerList(m_pFrame);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pList, wxSizerFlags(1).Expand());
        m_pFrame->SetSizer(pSizer);
    }

    // The order matters. The list goes first, while its objects and the profile still exist, then
    // the frame, then the objects; the profile is taken out last.
    ~ManagerListCtrlTest() override
    {
        DestroyList();
        m_pFrame->Destroy();
        DeleteAllObjects(m_Objects);
        SetAppProfile(nullptr);
    }

    // The widths are saved while the test's profile is still installed.
    void DestroyList()
    {
        // The test makes this a no-op the second time, since some tests destroy the list
        // themselves and the destructor calls it again.
        if (m_pList)
            m_pList->Destroy();
        m_pList = nullptr;
    }

    // Adds one new object per name and shows them under two columns. The columns must be there
    // before InitList, which returns false without them. An empty list of names still sets up the
    // columns and the binding.
    void ShowFiles(std::initializer_list<const char*> names)
    {
        for (const char* pszName : names) {
            auto* pFile = new CPrimerFile;
            pFile->m_SourcePath = pszName;
            m_Objects.AddTail(pFile);
        }
        m_pList->AddColumn("Source", 180);
        m_pList->AddColumn("Delete", 0);
        m_pList->SetObjectList(&m_Objects);
        ASSERT_TRUE(m_pList->InitList());
    }

    // The names as the bound object list has them, whatever the control shows.
    std::vector<CString> ListNames() const
    {
        std::vector<CString> names;
        for (auto* pPrimer : ObjectsOf<CPrimerFile>(m_Objects))
            names.push_back(pPrimer->m_SourcePath);
        return names;
    }

    // The names as the control's rows have them, read through the object behind each row.
    std::vector<CString> RowNames() const
    {
        std::vector<CString> names;
        for (int nRow = 0; nRow < m_pList->GetRowCount(); ++nRow)
            names.push_back(static_cast<CPrimerFile*>(m_pList->GetObjectAt(nRow))->m_SourcePath);
        return names;
    }

    // Makes exactly these rows the selection by clearing the former one first.
    void Select(std::initializer_list<int> rows)
    {
        m_pList->DeselectAll();
        for (int nRow : rows)
            m_pList->SetRowSelected(nRow, true);
    }

    wxString CellText(int nRow, int nColumn) const { return m_pList->GetCellText(nRow, nColumn); }

    int FocusedRow() const { return m_pList->GetFocusedRow(); }

    // Sends the key to the list as an event of its own, so the key handling runs without keyboard
    // focus or a visible window.
    void PressKey(int nKeyCode, bool bControl = false, bool bAlt = false)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = nKeyCode;
        event.m_controlDown = bControl;
        event.m_altDown = bAlt;
        event.SetEventObject(m_pList);
        m_pList->GetEventHandler()->ProcessEvent(event);
    }

    void DoubleClick()
    {
        // The event names no item, so the list has to go by its current selection.
        wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_ACTIVATED, m_pList, wxDataViewItem());
        event.SetEventObject(m_pList);
        m_pList->GetEventHandler()->ProcessEvent(event);
    }

    // The raw text of the profile file, for checks that nothing at all was written to it.
    CString ReadProfileFile() const { return CString(ReadWholeFile(m_Profile.GetPath().GetString()).c_str()); }

    // The profile's path is taken from the folder, so the folder must be declared first.
    CTempTree m_Tree;
    CAppProfile m_Profile;
    CRecordingUserInterface m_Ui;
    wxFrame* m_pFrame = nullptr;
    CPrimerList* m_pList = nullptr;
    CObList m_Objects;
    int m_nSelChanges = 0;
    std::vector<std::pair<int, CObject*>> m_EditRequests;
    std::vector<int> m_PageCommands;
};

using Names = std::vector<CString>;

}  // namespace

TEST_F(ManagerListCtrlTest, WithoutColumnsInitListCreatesNothingAndAnswersTrueOnceTried)
{
    m_pList->SetObjectList(&m_Objects);
    EXPECT_FALSE(m_pList->InitList());
    EXPECT_EQ(m_pList->GetColumnCount(), 0u);
    // The second call answers true although there are still no columns: the result says that the
    // setup was already tried, not that it made anything.
    EXPECT_TRUE(m_pList->InitList());
    EXPECT_EQ(m_pList->GetColumnCount(), 0u);
}

TEST_F(ManagerListCtrlTest, RowsShowTheBoundObjectsTextsByColumnName)
{
    ShowFiles({"setup.ini", "readme.txt"});
    // A new object shows Yes in this column; clearing the flag must turn it to No. The cells
    // follow after RefreshList.
    static_cast<CPrimerFile*>(m_Objects.GetTail())->m_DeleteOnExit = 0;
    m_pList->RefreshList();
    ASSERT_EQ(m_pList->GetRowCount(), 2);
    EXPECT_EQ(m_pList->GetColumnCount(), 2u);
    EXPECT_EQ(CellText(0, 0), "setup.ini");
    EXPECT_EQ(CellText(0, 1), "Yes");
    EXPECT_EQ(CellText(1, 1), "No");
}

TEST_F(ManagerListCtrlTest, CellTextsJoinLinesAndAreCutAt255Characters)
{
    struct SRow {
        const char* pszWhy;
        CString strText;
        CString strShown;
    };
    // CR LF becomes one space, while a lone CR or LF is kept. The limit counts the dots: 256
    // characters are cut to 252 plus three dots, which makes 255 again.
    const SRow rows[] = {
        {"CR LF between words", "two\r\nwords", "two words"},
        {"lone CR and LF stay", "a\rb\nc", "a\rb\nc"},
        {"255 characters stay", CString('x', 255), CString('x', 255)},
        {"256 characters are cut", CString('x', 256), CString('x', 252) + "..."},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszWhy);
        EXPECT_EQ(CManagerListCtrl::PrepareCellText(row.strText), row.strShown);
    }
    // The same joining has to show up in a real cell, not just in the static function.
    ShowFiles({"first line\r\nsecond line"});
    EXPECT_EQ(FromWx(CellText(0, 0)), CString("first line second line"));
}

TEST_F(ManagerListCtrlTest, ColumnWidthsComeFromTheDesignOrTheProfileAndAreSavedOnDestroy)
{
    // The width is stored under the section and the column's name, so it has to be in the profile
    // before InitList creates the column.
    ASSERT_TRUE(m_Profile.WriteProfileInt("PrimerMgr", "Source", 240));
    m_pList->SetProfileSection("PrimerMgr");
    ShowFiles({"a"});
    EXPECT_EQ(m_pList->GetColumnWidth(0), 240);  // the profile over the designed 180
    // A designed width of 0 does not hide the column; it gets 100 instead.
    EXPECT_EQ(m_pList->GetColumnWidth(1), 100);  // designed 0
    m_pList->SetColumnWidth(1, 77);
    // Destroying the list is what writes the widths, so the profile is read only afterwards.
    DestroyList();
    EXPECT_EQ(m_Profile.GetProfileInt("PrimerMgr", "Source", -1), 240);
    EXPECT_EQ(m_Profile.GetProfileInt("PrimerMgr", "Delete", -1), 77);
}

TEST_F(ManagerListCtrlTest, WithoutAProfileSectionWidthsAreNeitherReadNorWritten)
{
    // A stored width is put there on purpose: without a section the list must not pick it up and
    // must keep the designed 180.
    ASSERT_TRUE(m_Profile.WriteProfileInt("PrimerMgr", "Source", 240));
    const CString strBefore = ReadProfileFile();
    ShowFiles({"a"});
    EXPECT_EQ(m_pList->GetColumnWidth(0), 180);
    m_pList->SetColumnWidth(0, 90);
    DestroyList();
    EXPECT_EQ(ReadProfileFile(), strBefore);
}

// After a delete, the row now at the lowest deleted position is selected, or the last row if that
// position is past the end. Deleting rows 2 and 3 of four leaves two rows, so row 1 is selected.
// With nothing selected nothing is deleted, yet row 0 ends up selected.
TEST_F(ManagerListCtrlTest, DeleteSelectedDeletesObjectsAndSelectsTheRowAtTheGap)
{
    struct SRow {
        const char* pszWhy;
        std::vector<int> selected;
        int nDeleted;
        Names left;
        int nSelectedAfter;  // -1: none
    };
    const SRow rows[] = {
        {"nothing selected", {}, 0, {"a", "b", "c", "d"}, 0},
        {"one in the middle", {1}, 1, {"a", "c", "d"}, 1},
        {"the last two", {2, 3}, 2, {"a", "b"}, 1},
        {"scattered", {0, 2}, 2, {"b", "d"}, 0},
        {"every row", {0, 1, 2, 3}, 4, {}, -1},
    };
    // Only sets up the columns and the binding; the loop fills the list anew for each case.
    ShowFiles({});
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszWhy);
        // From here until RefreshList the rows still stand for the deleted objects, so nothing may
        // use them in between.
        DeleteAllObjects(m_Objects);
        for (const char* pszName : {"a", "b", "c", "d"}) {
            auto* pFile = new CPrimerFile;
            pFile->m_SourcePath = pszName;
            m_Objects.AddTail(pFile);
        }
        m_pList->RefreshList();
        // The previous case leaves a row selected, which must not count towards this one.
        m_pList->DeselectAll();
        for (int nRow : row.selected)
            m_pList->SetRowSelected(nRow, true);
        EXPECT_EQ(m_pList->DeleteSelected(), row.nDeleted);
        EXPECT_EQ(ListNames(), row.left);
        EXPECT_EQ(RowNames(), row.left);
        const std::vector<int> expected =
            row.nSelectedAfter < 0 ? std::vector<int>{} : std::vector<int>{row.nSelectedAfter};
        EXPECT_EQ(m_pList->GetSelectedRows(), expected);
        // The focus has to follow the selection, because pasting later goes by the focused row.
        EXPECT_EQ(FocusedRow(), row.nSelectedAfter);
    }
}

// The selection moves along with the object: b goes from row 1 to 0, then down twice to row 2,
// without being selected again. A move past either end, or with two rows selected, returns false
// and changes nothing.
TEST_F(ManagerListCtrlTest, MovesSwapTheOneSelectedObjectWithItsNeighbour)
{
    ShowFiles({"a", "b", "c"});
    Select({1});
    EXPECT_TRUE(m_pList->MoveSelectedUp());
    EXPECT_EQ(ListNames(), (Names{"b", "a", "c"}));
    EXPECT_EQ(RowNames(), (Names{"b", "a", "c"}));
    EXPECT_EQ(m_pList->GetSelectedRows(), std::vector<int>{0});
    EXPECT_EQ(FocusedRow(), 0);
    EXPECT_FALSE(m_pList->MoveSelectedUp());  // already first
    EXPECT_TRUE(m_pList->MoveSelectedDown());
    EXPECT_TRUE(m_pList->MoveSelectedDown());
    EXPECT_EQ(ListNames(), (Names{"a", "c", "b"}));
    EXPECT_FALSE(m_pList->MoveSelectedDown());  // already last
    Select({0, 1});
    EXPECT_FALSE(m_pList->MoveSelectedUp());
    EXPECT_FALSE(m_pList->MoveSelectedDown());
    EXPECT_EQ(ListNames(), (Names{"a", "c", "b"}));
}

TEST_F(ManagerListCtrlTest, AMoveRefusesRowsThatNoLongerMirrorTheList)
{
    ShowFiles({"a", "b"});
    CObject* pGone = m_Objects.RemoveTail();  // the owner changed the list without a refresh
    // Row 1 still exists in the control, but its object is no longer in the list, so there is no
    // neighbour to swap it with.
    Select({1});
    EXPECT_FALSE(m_pList->MoveSelectedUp());
    EXPECT_EQ(ListNames(), Names{"a"});
    // The row still points to the removed object, so the rows are rebuilt before that object is
    // deleted.
    m_pList->RefreshList();
    delete pGone;
}

TEST_F(ManagerListCtrlTest, SelectionQueriesAndTheInsertIndex)
{
    ShowFiles({"a", "b", "c"});
    // Only a single selected row gives an object; none or several give null.
    EXPECT_EQ(m_pList->GetSelectedObject(), nullptr);
    // With no focused row the insert index is the number of rows, which means the end.
    EXPECT_EQ(m_pList->GetInsertIndex(), 3);
    m_pList->SelectAndFocusRow(1);
    EXPECT_EQ(m_pList->GetSelectedObject(), m_Objects.GetAt(m_Objects.FindIndex(1)));
    EXPECT_EQ(m_pList->GetInsertIndex(), 1);
    m_pList->SetRowSelected(2, true);
    EXPECT_EQ(m_pList->GetSelectedObject(), nullptr);  // two rows
    m_pList->SetRowSelected(1, false);
    // Only a row that is both focused and selected sets the insert index; otherwise it is the end,
    // here 3.
    EXPECT_EQ(m_pList->GetInsertIndex(), 3);  // row 2 is selected but row 1 has the focus
    m_pList->SelectAll();
    EXPECT_EQ(m_pList->GetSelectedRows(), (std::vector<int>{0, 1, 2}));
    m_pList->DeselectAll();
    EXPECT_TRUE(m_pList->GetSelectedRows().empty());
    // Clearing the selection takes the focus away too, and the paste tests use that to reach the
    // end of the list.
    EXPECT_EQ(FocusedRow(), -1);
}

TEST_F(ManagerListCtrlTest, InsertedRowsPushTheRowsBelowDownWithTheirSelection)
{
    ShowFiles({"a", "b", "c"});
    Select({0, 2});
    auto* pNew = new CPrimerFile;
    pNew->m_SourcePath = "new";
    // The object goes into the list first and then into the control, at the same index, so that
    // both agree again.
    m_Objects.InsertBefore(m_Objects.FindIndex(1), pNew);
    InsertListObject(*m_pList, pNew, 1);
    EXPECT_EQ(RowNames(), (Names{"a", "new", "b", "c"}));
    // Old row 2 is now row 3 and is still selected; the new row 1 is not.
    EXPECT_EQ(m_pList->GetSelectedRows(), (std::vector<int>{0, 3}));
}

TEST_F(ManagerListCtrlTest, DoubleClickAsksTheParentToEditOnlyOneSelectedRow)
{
    ShowFiles({"a", "b"});
    Select({1});
    // Set back so that only the notice of the double click is counted, not one from the setup.
    m_nSelChanges = 0;
    DoubleClick();
    ASSERT_EQ(m_EditRequests.size(), 1u);
    EXPECT_EQ(m_EditRequests[0].first, 1);
    EXPECT_EQ(m_EditRequests[0].second, m_Objects.GetTail());
    EXPECT_EQ(m_nSelChanges, 1);
    Select({0, 1});
    m_nSelChanges = 0;
    DoubleClick();
    EXPECT_EQ(m_EditRequests.size(), 1u);  // no edit request with two rows
    EXPECT_EQ(m_nSelChanges, 1);  // but the selection notice
}

TEST_F(ManagerListCtrlTest, ClicksAndListKeysTellTheParentTheSelectionChanged)
{
    ShowFiles({"a", "b"});
    // Needed for the Ctrl+A below: the list's keys run commands once this has been called.
    m_pList->UseListCommands(*m_pList, &kPrimerKind);
    // A changed selection and a right click on the list must each give exactly one notice.
    const wxEventType types[] = {wxEVT_DATAVIEW_SELECTION_CHANGED, wxEVT_DATAVIEW_ITEM_CONTEXT_MENU};
    for (wxEventType nType : types) {
        m_nSelChanges = 0;
        wxDataViewEvent event(nType, m_pList, wxDataViewItem());
        event.SetEventObject(m_pList);
        m_pList->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(m_nSelChanges, 1);
    }
    m_nSelChanges = 0;
    PressKey('A', true);
    EXPECT_EQ(m_nSelChanges, 1);
    // Selecting by click or key must not be taken for a request to edit.
    EXPECT_TRUE(m_EditRequests.empty());
    m_nSelChanges = 0;  // what the page does itself is no click or key
    m_pList->DeselectAll();
    m_pList->SelectAndFocusRow(1);
    EXPECT_EQ(m_pList->DeleteSelected(), 1);
    EXPECT_EQ(m_nSelChanges, 0);
}

TEST_F(ManagerListCtrlTest, CopyPutsTheSelectedObjectsAsXmlTextOnTheClipboard)
{
    ShowFiles({"a.dll", "b.dll", "c.dll"});
    // A marker text: a copy with nothing selected must fail and leave the clipboard as it was.
    ASSERT_TRUE(m_Ui.SetClipboardText("kept"));
    m_pList->DeselectAll();
    EXPECT_FALSE(m_pList->CopySelected(kPrimerKind));
    EXPECT_EQ(GetClipboardText(), CString("kept"));
    // Selected in reverse on purpose; the text has to come out in row order all the same.
    Select({2, 0});
    ASSERT_TRUE(m_pList->CopySelected(kPrimerKind));
    const CString strText = GetClipboardText();
    // The opening tag has 22 characters and the line break two, which makes 24.
    EXPECT_EQ(strText.Left(24), CString("<TSY7_CB_PRIMER_FILES>\r\n"));
    EXPECT_LT(strText.Find("a.dll"), strText.Find("c.dll"));  // row order
    EXPECT_LT(strText.Find("c.dll"), strText.Find("</TSY7_CB_PRIMER_FILES>"));
    EXPECT_EQ(strText.Find("b.dll"), -1);
}

TEST_F(ManagerListCtrlTest, PasteInsertsNewObjectsAtTheFocusedRowInClipboardOrder)
{
    ShowFiles({"a", "b", "c", "d"});
    // These live on the stack and never enter the list, so what is pasted has to be new objects
    // made from the clipboard text.
    CPrimerFile copied[3];
    copied[0].m_SourcePath = "x";
    copied[1].m_SourcePath = "y";
    copied[2].m_SourcePath = "z";
    ASSERT_TRUE(CopyObjectsToClipboard(kPrimerKind, {&copied[0], &copied[1], &copied[2]}));
    // Remembered to show that the row is pushed down and not replaced: three pasted rows move it
    // from row 2 to row 5.
    CObject* pFormerRow2 = m_pList->GetObjectAt(2);
    m_pList->SelectAndFocusRow(2);
    EXPECT_TRUE(CManagerListCtrl::CanPaste(kPrimerKind));
    EXPECT_EQ(m_pList->PasteFromClipboard(kPrimerKind), 3);
    EXPECT_EQ(ListNames(), (Names{"a", "b", "x", "y", "z", "c", "d"}));
    EXPECT_EQ(RowNames(), ListNames());
    // The pasted rows become the selection, so a following command acts on them.
    EXPECT_EQ(m_pList->GetSelectedRows(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(m_pList->GetObjectAt(5), pFormerRow2);
    // The wait cursor must be off again when the paste returns.
    EXPECT_FALSE(m_Ui.WaitCursor());

    m_pList->DeselectAll();  // no focused row: the pasted objects go to the end
    EXPECT_EQ(m_pList->PasteFromClipboard(kPrimerKind), 3);
    EXPECT_EQ(RowNames(), (Names{"a", "b", "x", "y", "z", "c", "d", "x", "y", "z"}));
    // Seven rows were there before, so the new ones are 7, 8 and 9.
    EXPECT_EQ(m_pList->GetSelectedRows(), (std::vector<int>{7, 8, 9}));
}

TEST_F(ManagerListCtrlTest, PasteCallsBackOnceEachObjectIsIn)
{
    ShowFiles({"a"});
    CPrimerFile copied[2];
    copied[0].m_SourcePath = "x";
    copied[1].m_SourcePath = "y";
    ASSERT_TRUE(CopyObjectsToClipboard(kPrimerKind, {&copied[0], &copied[1]}));
    std::vector<Names> seen;
    // The callback notes the rows at each call, which shows that it runs once per object and only
    // after that object has its row, not once at the end.
    EXPECT_EQ(m_pList->PasteFromClipboard(kPrimerKind, [&] { seen.push_back(RowNames()); }), 2);
    EXPECT_EQ(seen, (std::vector<Names>{{"a", "x"}, {"a", "x", "y"}}));
}

TEST_F(ManagerListCtrlTest, PasteTakesNothingButTextOfItsOwnFormat)
{
    ShowFiles({"a"});
    struct SRow {
        const char* pszText;
        bool bOffered;
    };
    // CanPaste goes by the tag, so it also offers the broken text of the last case. The paste
    // itself reads the content, takes nothing from it and leaves the list alone.
    const SRow rows[] = {
        {"just words", false},
        {"<TSY7_CB_PACKAGES><Package><Name>p</Name></Package></TSY7_CB_PACKAGES>", false},
        {"<TSY7_CB_PRIMER_FILES><PrimerFile>", true},  // the tag, but not well formed
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszText);
        ASSERT_TRUE(m_Ui.SetClipboardText(row.pszText));
        EXPECT_EQ(CManagerListCtrl::CanPaste(kPrimerKind), row.bOffered);
        EXPECT_EQ(m_pList->PasteFromClipboard(kPrimerKind), 0);
        EXPECT_EQ(ListNames(), Names{"a"});
    }
}

TEST_F(ManagerListCtrlTest, KeysRunTheListCommandsWithUndoAndRedo)
{
    ShowFiles({"a", "b", "c"});
    m_pList->UseListCommands(*m_pList, &kPrimerKind);
    // Undo goes back to an earlier snapshot, so the starting state has to be recorded before the
    // first change.
    m_pList->CheckPoint();  // the owner's first snapshot

    m_pList->SelectAndFocusRow(0);
    PressKey('C', true);  // copy
    m_pList->DeselectAll();
    m_pList->SelectAndFocusRow(2);
    PressKey('V', true);  // paste before "c"
    EXPECT_EQ(ListNames(), (Names{"a", "b", "a", "c"}));
    PressKey(WXK_DELETE);  // the pasted copy is selected
    EXPECT_EQ(ListNames(), (Names{"a", "b", "c"}));
    m_pList->SelectAndFocusRow(2);
    PressKey(WXK_UP, false, true);  // Alt+Up
    EXPECT_EQ(ListNames(), (Names{"a", "c", "b"}));
    m_pList->DeselectAll();
    m_pList->SelectAndFocusRow(0);
    PressKey('X', true);  // cut
    EXPECT_EQ(ListNames(), (Names{"c", "b"}));
    EXPECT_NE(GetClipboardText().Find("<SourcePath>a</SourcePath>"), -1);
    // Five snapshots: the first one, then one each for paste, delete, move and cut. The copy
    // changed nothing in the list and adds none.
    EXPECT_EQ(m_pList->GetUndoCount(), 5);

    // Takes back the cut. The next two undo the move and the delete, which brings the pasted copy
    // back; the redo then deletes it again.
    PressKey('Z', true);
    EXPECT_EQ(ListNames(), (Names{"a", "c", "b"}));
    EXPECT_EQ(RowNames(), ListNames());
    PressKey('Z', true);
    PressKey('Z', true);
    EXPECT_EQ(ListNames(), (Names{"a", "b", "a", "c"}));
    PressKey('Y', true);
    EXPECT_EQ(ListNames(), (Names{"a", "b", "c"}));
    EXPECT_EQ(RowNames(), ListNames());

    PressKey('A', true);
    EXPECT_EQ(m_pList->GetSelectedRows().size(), 3u);
    // Ctrl+U clears the selection, the counterpart of Ctrl+A.
    PressKey('U', true);
    EXPECT_TRUE(m_pList->GetSelectedRows().empty());
}

TEST_F(ManagerListCtrlTest, CommandsTheListCannotCarryOutGoOnToThePage)
{
    ShowFiles({"a"});
    // With a null kind the list has no clipboard format of its own, so the copy command is left to
    // the page.
    m_pList->UseListCommands(*m_pList, nullptr);
    m_pList->SelectAndFocusRow(0);
    PressKey(WXK_INSERT);
    PressKey('P', true);
    PressKey('C', true);  // no clipboard kind: the page's copy
    // Insert, Ctrl+P and Ctrl+C in the order they were pressed.
    EXPECT_EQ(m_PageCommands, (std::vector<int>{ID_LIST_ADD, ID_LIST_PROPERTIES, ID_LIST_COPY}));
    PressKey(WXK_DELETE);  // the list's own remove
    // The count is unchanged, so a command the list carries out itself does not reach the page as
    // well.
    EXPECT_EQ(m_PageCommands.size(), 3u);
    EXPECT_TRUE(m_Objects.IsEmpty());
    // A key combination without a list command gives 0.
    EXPECT_EQ(CManagerListCtrl::GetListCommandForKey('Q', wxMOD_CONTROL), 0);
}

TEST_F(ManagerListCtrlTest, OwnUndoRestoresTheBoundListAsNewObjects)
{
    ShowFiles({"a", "b"});
    // Called directly, not through the keys, so the test takes the snapshots itself: one before
    // the delete and one after it.
    m_pList->CheckPoint();
    Select({0});
    ASSERT_EQ(m_pList->DeleteSelected(), 1);
    m_pList->CheckPoint();
    ASSERT_TRUE(m_pList->Undo());
    // Undo puts new objects into the bound list, so the rows must be rebuilt before they are read.
    m_pList->RefreshList();
    EXPECT_EQ(ListNames(), (Names{"a", "b"}));
    EXPECT_EQ(RowNames(), ListNames());
    ASSERT_TRUE(m_pList->Redo());
    m_pList->RefreshList();
    EXPECT_EQ(ListNames(), Names{"b"});
}

TEST_F(ManagerListCtrlTest, ListFunctionsActOnlyOnTheBoundList)
{
    // Not bound to the control. Passing it must do nothing, although a row that could be moved or
    // deleted is selected.
    CObList other;
    ShowFiles({"a", "b", "c"});
    Select({1});
    EXPECT_FALSE(MoveListItemUp(*m_pList, other));
    EXPECT_EQ(DeleteSelectedListObjects(*m_pList, other), 0);
    EXPECT_EQ(ListNames(), (Names{"a", "b", "c"}));
    EXPECT_TRUE(MoveListItemDown(*m_pList, m_Objects));
    EXPECT_EQ(ListNames(), (Names{"a", "c", "b"}));
    DeselectAllListItems(*m_pList);
    // Selects by object instead of by row number; the head of the list is row 0.
    SelectListObject(*m_pList, m_Objects.GetHead());
    EXPECT_EQ(m_pList->GetSelectedRows(), std::vector<int>{0});
    EXPECT_EQ(DeleteSelectedListObjects(*m_pList, m_Objects), 1);
    // Returns the number of rows: three objects less the one just deleted.
    EXPECT_EQ(FillListWithObjects(*m_pList, m_Objects), 2);
}

TEST_F(ManagerListCtrlTest, SnapshotOfAListWithRows)
{
    // The last name holds a line break, so the picture also shows a joined cell, next to a No in
    // the second column.
    ShowFiles({"%AppFolder%\\setup.ini", "%TempFolder%\\license.rtf", "two\r\nlines.txt"});
    static_cast<CPrimerFile*>(m_Objects.GetTail())->m_DeleteOnExit = 0;
    m_pList->SelectAndFocusRow(1);
    m_pFrame->Show();
    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/manager_list.png";
    ASSERT_TRUE(SaveWindowSnapshot(*m_pFrame, strPath));
    // Checks only that a picture was written; how it looks is left to a person.
    EXPECT_GT(wxFileName::GetSize(strPath), 0);
}
