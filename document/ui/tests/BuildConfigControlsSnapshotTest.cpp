// Renders the build configuration controls for a person to look at.

#include "document/ui/BuildConfigSelectorCombo.h"
#include "project/ui/BuildConfigCheckTreeCtrl.h"

#include "document/DesignDoc.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/BuildConfigManager.h"
#include "shell/DirectoryManager.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

// Builds both controls over one document's configuration list and saves them as one picture.
// Nothing about their look is asserted.
TEST(BuildConfigControlsSnapshotTest, SelectorAndTreeRender)
{
    CTempTree tree;
    CDirectoryManager dirs(TESSALY_SOURCE_DATA_DIR, tree.MakeFolder("user"));
    CDesignDoc doc(dirs);
    // The configurations go in before the controls are made, because the selector fills its list
    // when it is constructed.
    for (const char* pszName : {"Release", "Debug", "Trial", "Web"})
        doc.m_Parts.m_BuildConfigs.AddConfig(pszName);

    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Build configurations", wxPoint(0, 0), wxSize(320, 260));
    auto* pPanel = new wxPanel(pFrame);
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pSelector = new CBuildConfigSelectorCombo(pPanel);
    pSelector->SelectConfigByName("Release");
    pTop->Add(pSelector, wxSizerFlags().Expand().Border());
    auto* pTree = new CBuildConfigCheckTreeCtrl(pPanel, &doc.m_Parts.m_BuildConfigs);
    // With three states on, Release is shown checked and Debug in the third state, while Trial and
    // Web are in neither list.
    pTree->m_bTriState = TRUE;
    SBuildConfigCheckLists lists;
    lists.m_Checked.AddTail("Release");
    lists.m_ThirdState.AddTail("Debug");
    pTree->SetCheckedConfigs3(lists);
    pTop->Add(pTree, wxSizerFlags(1).Expand().Border());
    pPanel->SetSizer(pTop);
    // The panel is the frame's only child, so the frame's layout stretches it over the client area
    // and the sizer can place the controls before the picture is taken.
    pFrame->Layout();

    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/build_ui_config_controls.png";
    ASSERT_TRUE(SaveWindowSnapshot(*pFrame, strPath));
    EXPECT_GT(wxFileName::GetSize(strPath), 0);
    pFrame->Destroy();
}
