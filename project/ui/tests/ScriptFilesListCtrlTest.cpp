/*
 * Checks the cells, searches and notices of the script file list. The fixture creates three
 * entries, two of them with names that differ only in case, and has the control build its rows
 * from them. The searches take a start row, so the tests ask for the same name from different
 * rows. Selections and edit requests are recorded at the parent frame.
 */
#include "project/ui/ScriptFilesListCtrl.h"

#include "platform/mfc/ObList.h"
#include "project/GlobalIncludeLuaFile.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

namespace {

class ScriptFilesListCtrlTest : public testing::Test {
protected:
    ScriptFilesListCtrlTest()
    {
        m_pFrame->Bind(EVT_MANAGERLIST_SELCHANGED, [this](wxCommandEvent&) { ++m_nSelChanges; });
        m_pFrame->Bind(EVT_MANAGERLIST_EDITITEM, [this](wxCommandEvent& event) { m_nEditedRow = event.GetInt(); });
        Add("_TSY70_Global_Functions.lua", {"All"});
        Add("Tools.lua", {"Release", "Debug"});
        Add("tools.LUA", {});
        m_pList->AddColumn("Filename", 200);
        m_pList->AddColumn("Build Configurations", 160);
        m_pList->AddColumn("Notes", 60);
        m_pList->SetObjectList(&m_Files);
        EXPECT_TRUE(m_pList->InitList());
    }
    ~ScriptFilesListCtrlTest() override
    {
        m_pFrame->Destroy();
        // The list holds plain pointers and does not free what they point to, so each entry is
        // deleted as it is taken out.
        while (!m_Files.IsEmpty())
            delete m_Files.RemoveHead();
    }
    CGlobalIncludeLuaFile* Add(const char* pszName, std::initializer_list<const char*> configs)
    {
        auto* pFile = new CGlobalIncludeLuaFile;
        pFile->m_Filename = pszName;
        // Drops whatever the entry starts with, so that its configurations are exactly those
        // passed in. The third entry relies on this for its empty cell.
        pFile->m_BuildConfigs.RemoveAll();
        for (const char* pszConfig : configs)
            pFile->m_BuildConfigs.AddTail(pszConfig);
        m_Files.AddTail(pFile);
        return pFile;
    }

    wxFrame* m_pFrame = new wxFrame(nullptr, wxID_ANY, "scripts");
    CScriptFilesListCtrl* m_pList = new CScriptFilesListCtrl(m_pFrame);
    CObList m_Files;
    int m_nSelChanges = 0;
    int m_nEditedRow = -1;
};

}  // namespace

TEST_F(ScriptFilesListCtrlTest, CellsShowTheNameAndTheConfigurationsJoinedByCommas)
{
    struct {
        int nRow;
        int nColumn;
        const char* pszText;
    } const rows[] = {
        {0, 0, "_TSY70_Global_Functions.lua"},
        {1, 1, "Release,Debug"},
        {2, 1, ""},
        {1, 2, ""},
    };
    for (const auto& row : rows) {
        // Puts row and column into one number for the failure message: row 2, column 1 shows as
        // 21.
        SCOPED_TRACE(row.nRow * 10 + row.nColumn);
        EXPECT_EQ(m_pList->GetCellText(row.nRow, row.nColumn), row.pszText);
    }
}

TEST_F(ScriptFilesListCtrlTest, RowsAreFoundByTheirEntryAndByNameWithoutRegardToCase)
{
    auto* pSecond = static_cast<CGlobalIncludeLuaFile*>(m_Files.GetAt(m_Files.FindIndex(1)));
    EXPECT_EQ(m_pList->FindItemByData(pSecond, 0), 1);
    // The entry sits in row 1, before the start row 2, and the search does not wrap round to it.
    EXPECT_EQ(m_pList->FindItemByData(pSecond, 2), -1);
    EXPECT_EQ(m_pList->FindItemByFilename("TOOLS.lua", 0), 1);
    // Rows 1 and 2 both match without regard to case; starting at row 2 passes over the first
    // match.
    EXPECT_EQ(m_pList->FindItemByFilename("TOOLS.lua", 2), 2);
    EXPECT_EQ(m_pList->FindItemByFilename("none.lua", 0), -1);
    EXPECT_EQ(m_pList->CountItemsWithFilename("tools.lua", 0), 2);
    // The start row itself is counted: from row 2 only the last entry is left, while from row 0
    // both matches count.
    EXPECT_EQ(m_pList->CountItemsWithFilename("tools.lua", 2), 1);
}

TEST_F(ScriptFilesListCtrlTest, ClicksAndDoubleClicksReachThePage)
{
    m_pList->OnSelectionChanged();
    // The notice must carry the row passed in, here 2 for the last entry.
    m_pList->OnItemDoubleClicked(2, m_Files.GetTail());
    EXPECT_EQ(m_nSelChanges, 1);
    EXPECT_EQ(m_nEditedRow, 2);
}
