/*
 * Checks the runtime module list with a single entry: the cell texts of its columns, and the
 * notices a selection and a double click send to the parent frame. The frame's handlers write to
 * local variables, which the test reads after calling the control's handlers directly.
 */
#include "project/ui/RTModulesListCtrl.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObList.h"
#include "project/TSY7RTMData.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

TEST(RTModulesListCtrlTest, CellsShowNameSizeAndDescriptionAndTheListTellsThePage)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "runtime modules");
    int nSelChanges = 0;
    int nEditedRow = -1;
    pFrame->Bind(EVT_MANAGERLIST_SELCHANGED, [&nSelChanges](wxCommandEvent&) { ++nSelChanges; });
    pFrame->Bind(EVT_MANAGERLIST_EDITITEM, [&nEditedRow](wxCommandEvent& event) { nEditedRow = event.GetInt(); });
    CObList modules;
    auto* pModule = new CTSY7RTMData;
    pModule->m_Name = "Data Access";
    pModule->m_Size = "4.2 MB";
    pModule->m_Description = "The data access components";
    modules.AddTail(pModule);
    auto* pList = new CRTModulesListCtrl(pFrame);
    // The control has no text for "Other", so that cell must come out empty.
    for (const char* pszColumn : {"Name", "Size", "Description", "Other"})
        pList->AddColumn(pszColumn);
    pList->SetObjectList(&modules);
    ASSERT_TRUE(pList->InitList());
    EXPECT_EQ(pList->GetCellText(0, 0), "Data Access");
    EXPECT_EQ(pList->GetCellText(0, 1), "4.2 MB");
    EXPECT_EQ(pList->GetCellText(0, 2), "The data access components");
    EXPECT_EQ(pList->GetCellText(0, 3), "");
    // Without an entry the text is empty even for a column the control knows.
    EXPECT_EQ(pList->GetItemText(nullptr, 0, "Name"), "");
    pList->OnSelectionChanged();
    pList->OnItemDoubleClicked(0, pModule);
    EXPECT_EQ(nSelChanges, 1);
    EXPECT_EQ(nEditedRow, 0);
    // The list control is a child of the frame and goes with it; the module came from new and is
    // deleted separately.
    pFrame->Destroy();
    DeleteAllObjects(modules);
}
