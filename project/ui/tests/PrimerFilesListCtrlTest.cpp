/*
 * Checks the cells, the row searches and the notices of the primer file list. The fixture builds
 * three entries that differ in path style, configurations and flags, then sets the columns and has
 * the control build its rows from the object list. Notices are caught at the parent frame, which
 * counts selections and keeps the row of the last edit request.
 */
#include "project/ui/PrimerFilesListCtrl.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObList.h"
#include "platform/tests/StringListTools.h"
#include "project/PrimerFile.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

namespace {

class PrimerFilesListCtrlTest : public testing::Test {
protected:
    PrimerFilesListCtrlTest()
    {
        m_pFrame->Bind(EVT_MANAGERLIST_SELCHANGED, [this](wxCommandEvent&) { ++m_nSelChanges; });
        m_pFrame->Bind(EVT_MANAGERLIST_EDITITEM, [this](wxCommandEvent& event) { m_nEditedRow = event.GetInt(); });
        Add("/src/setup.ini", {"All"}, 1, 0);
        Add("%SourceFolder%\\pre.dll", {"Release", "Debug"}, 0, 1);
        // Shares its file name with the first entry except for case and folder, so a search by
        // name has two matches. Its empty configuration list gives an empty cell.
        Add("/other/SETUP.INI", {}, 1, 1);
        for (const char* pszColumn :
             {"Filename", "Build Configurations", "Delete On Exit", "Used By Uninstall", "Notes"})
            m_pList->AddColumn(pszColumn);
        m_pList->SetObjectList(&m_Files);
        EXPECT_TRUE(m_pList->InitList());
    }
    ~PrimerFilesListCtrlTest() override
    {
        // The list control goes with the frame as its child; the entries belong to the fixture and
        // are deleted on their own.
        m_pFrame->Destroy();
        DeleteAllObjects(m_Files);
    }
    void Add(const char* pszPath, std::initializer_list<const char*> configs, DWORD nDelete, DWORD nUninstall)
    {
        auto* pFile = new CPrimerFile;
        pFile->m_SourcePath = pszPath;
        SetListItems(pFile->m_BuildConfigs, configs);
        pFile->m_DeleteOnExit = nDelete;
        pFile->m_NeededByUninstall = nUninstall;
        m_Files.AddTail(pFile);
    }

    wxFrame* m_pFrame = new wxFrame(nullptr, wxID_ANY, "primer files");
    CPrimerFilesListCtrl* m_pList = new CPrimerFilesListCtrl(m_pFrame);
    CObList m_Files;
    int m_nSelChanges = 0;
    // No row has the index -1, so this value means that no edit request has arrived.
    int m_nEditedRow = -1;
};

}  // namespace

TEST_F(PrimerFilesListCtrlTest, CellsShowThePathTheConfigurationsAndTheFlags)
{
    struct {
        int nRow, nColumn;
        const char* pszText;
    } const rows[] = {
        {0, 0, "/src/setup.ini"},
        {1, 0, "%SourceFolder%\\pre.dll"},
        {0, 1, "All"},
        {1, 1, "Release,Debug"},
        {2, 1, ""},
        {0, 2, "True"},
        {0, 3, "False"},
        {1, 2, "False"},
        {1, 3, "True"},
        {1, 4, ""},
    };
    for (const auto& row : rows) {
        // Row and column share one number in the failure message: row 1, column 3 shows as 13.
        SCOPED_TRACE(row.nRow * 10 + row.nColumn);
        EXPECT_EQ(m_pList->GetCellText(row.nRow, row.nColumn), row.pszText);
    }
}

TEST_F(PrimerFilesListCtrlTest, RowsAreFoundByTheirFileAndByFileNameWithoutRegardToCase)
{
    const auto* pSecond = static_cast<const CPrimerFile*>(m_Files.GetAt(m_Files.FindIndex(1)));
    EXPECT_EQ(m_pList->FindObjectRow(pSecond, 0), 1);
    // The second argument is the first row to look at. The entry is in row 1, so a search from row
    // 2 finds nothing.
    EXPECT_EQ(m_pList->FindObjectRow(pSecond, 2), -1);
    EXPECT_EQ(m_pList->FindRowByFileName("Setup.Ini", 0), 0);
    EXPECT_EQ(m_pList->FindRowByFileName("Setup.Ini", 1), 2);
    EXPECT_EQ(m_pList->FindRowByFileName("PRE.DLL", 0), 1);
    // Only the part after the last separator is compared, so a folder name from the path does not
    // match.
    EXPECT_EQ(m_pList->FindRowByFileName("src", 0), -1);
}

TEST_F(PrimerFilesListCtrlTest, ClicksAndDoubleClicksReachThePage)
{
    m_pList->OnSelectionChanged();
    // The handler is called directly with row 1 but the entry of row 0, so the expected 1 shows
    // that the notice carries the row argument.
    m_pList->OnItemDoubleClicked(1, m_Files.GetHead());
    EXPECT_EQ(m_nSelChanges, 1);
    EXPECT_EQ(m_nEditedRow, 1);
}
