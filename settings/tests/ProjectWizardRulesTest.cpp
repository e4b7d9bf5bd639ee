/*
 * Checks the project wizard's rules through static calls: whether a source folder is usable, which
 * background controls are enabled, and which text answers a Visual Basic project file. Each test
 * walks a table of inputs and expected results, and a scoped trace names the row that fails. The
 * folder and project-file tables use paths in a temporary tree, while the window states need only
 * two numbers.
 */
#include "settings/ProjectWizardRules.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

TEST(ProjectWizardRulesTest, ASourceFolderMustBeNamedAndExist)
{
    CTempTree tree;
    // A trailing slash on an existing folder makes no difference, while an empty name and a folder
    // that was never made are refused.
    struct {
        CString strFolder;
        bool bUsable;
    } const rows[] = {
        {"", false},
        {tree.Path("absent"), false},
        {tree.MakeFolder("src"), true},
        {tree.MakeFolder("src") + "/", true},
        {"C:\\My Project", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strFolder.Str());
        EXPECT_EQ(CProjectWizardRules::IsUsableSourceFolder(row.strFolder), row.bUsable);
    }
}

TEST(ProjectWizardRulesTest, TheBackgroundControlsFollowTheWindowModeAndTheStyle)
{
    // Mode 0 turns everything off whatever the style. Mode 1 enables the group and one fill: style
    // 0 the solid color, 1 the gradient, 2 the image.
    struct {
        int nMode;
        int nStyle;
        SWizardWindowStates states;
    } const rows[] = {
        {0, 0, {false, false, false, false}}, {0, 1, {false, false, false, false}},
        {0, 2, {false, false, false, false}}, {1, 0, {true, true, false, false}},
        {1, 1, {true, false, true, false}},   {1, 2, {true, false, false, true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << row.nMode << " style " << row.nStyle);
        const SWizardWindowStates states = CProjectWizardRules::GetWindowStates(row.nMode, row.nStyle);
        EXPECT_EQ(states.bBackgroundGroup, row.states.bBackgroundGroup);
        EXPECT_EQ(states.bSolidColor, row.states.bSolidColor);
        EXPECT_EQ(states.bGradientColors, row.states.bGradientColors);
        EXPECT_EQ(states.bImage, row.states.bImage);
    }
}

TEST(ProjectWizardRulesTest, TheVisualBasicProjectIsCheckedOnlyWhenTheScanIsOn)
{
    CTempTree tree;
    const CString strProject = tree.Write("app.vbp", "Type=Exe\r\n");
    // The tree's root exists but is a folder, and it gets the same text as a missing file, so
    // existence alone is not enough.
    struct {
        bool bScan;
        CString strFile;
        const char* pszText;
    } const rows[] = {
        {false, "", ""},
        {false, tree.Path("none.vbp"), ""},
        {true, "", "Specify a Visual Basic project file."},
        {true, tree.Path("none.vbp"), "The specified Visual Basic project file does not exist."},
        {true, tree.Root(), "The specified Visual Basic project file does not exist."},
        {true, strProject, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strFile.Str());
        EXPECT_EQ(CProjectWizardRules::CheckVBProject(row.bScan, row.strFile), CString(row.pszText));
    }
}
