/*
 * Checks the dependency module list on a frame that stands in for its page: the cell texts of one
 * module, then the two events the list sends to its parent.
 */
#include "project/ui/DependencyModulesListCtrl.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObList.h"
#include "project/SetupDependency.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

TEST(DependencyModulesListCtrlTest, CellsShowNameAndDescriptionAndTheListTellsThePage)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "modules");
    int nSelChanges = 0;
    int nEditedRow = -1;
    pFrame->Bind(EVT_MANAGERLIST_SELCHANGED, [&nSelChanges](wxCommandEvent&) { ++nSelChanges; });
    // The edit event carries the row number in its integer value; -1 beforehand tells a missing
    // event from row 0.
    pFrame->Bind(EVT_MANAGERLIST_EDITITEM, [&nEditedRow](wxCommandEvent& event) { nEditedRow = event.GetInt(); });
    CObList modules;
    auto* pModule = new CSetupDependency;
    pModule->m_Name = "Visual Basic 6.0 Runtime";
    pModule->m_Description = "Detects the run time\r\nand installs it";
    modules.AddTail(pModule);
    auto* pList = new CDependencyModulesListCtrl(pFrame);
    // "Revision" is a column the control has no text for, so its cell must stay empty.
    for (const char* pszColumn : {"Name", "Description", "Revision"})
        pList->AddColumn(pszColumn);
    pList->SetObjectList(&modules);
    ASSERT_TRUE(pList->InitList());
    EXPECT_EQ(pList->GetCellText(0, 0), "Visual Basic 6.0 Runtime");
    // The line break in the description shows as a single space.
    EXPECT_EQ(pList->GetCellText(0, 1), "Detects the run time and installs it");
    EXPECT_EQ(pList->GetCellText(0, 2), "");
    pList->OnSelectionChanged();
    pList->OnItemDoubleClicked(0, pModule);
    EXPECT_EQ(nSelChanges, 1);
    EXPECT_EQ(nEditedRow, 0);
    pFrame->Destroy();
    // The module belongs to the test, not to the list control, and is deleted after the frame's
    // Destroy call.
    DeleteAllObjects(modules);
}
