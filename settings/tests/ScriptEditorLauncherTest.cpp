/*
 * Checks how script files are turned into arguments and handed to an external editor.
 * BuildArguments expands each file name through the constants, Start launches the program with the
 * result, and WaitForEnd returns its exit code. A small shell script plays the editor and records
 * what it received, so the tests see the arguments as a real process does.
 */
#include "settings/ScriptEditorLauncher.h"

#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/SessionVariableManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ScriptEditorLauncherTest : public testing::Test {
protected:
    /// A stand-in editor that writes its arguments, one a line, beside itself.
    CString FakeEditor()
    {
        const CString strProgram =
            m_Tree.Write("bin/scribwell", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
        // A newly written file lacks execute permission, and without it Start fails, as the last
        // test shows by leaving this step out.
        std::filesystem::permissions(m_Tree.Native("bin/scribwell"), std::filesystem::perms::owner_all);
        return strProgram;
    }

    CTempTree m_Tree;
    CRecordingUserInterface m_UI;
};

}  // namespace

TEST_F(ScriptEditorLauncherTest, EachNameIsExpandedThroughTheConstantsIntoAnArgumentOfItsOwn)
{
    CSessionVariableManager constants;
    constants.SetValue("#TSYDIR#", "/opt/tessaly", 10);
    CGlobalIncludeLuaFile first, second;
    first.m_Filename = "#TSYDIR#\\Includes\\Scripts\\_TSY70_Global_Functions.lua";
    // Spaces, quotes and a dollar sign would be split or expanded by a shell. They must arrive
    // unchanged and in one piece.
    second.m_Filename = "/home/u/my scripts/\"quoted\" $HOME.lua";
    const std::vector<CString> arguments = CScriptEditorLauncher::BuildArguments({&first, &second}, constants);
    // Besides the expanded constant, the backslashes of the first name have become forward
    // slashes.
    EXPECT_EQ(arguments,
              (std::vector<CString>{"/opt/tessaly/Includes/Scripts/_TSY70_Global_Functions.lua",
                                    "/home/u/my scripts/\"quoted\" $HOME.lua"}));

    CScriptEditorLauncher launcher(FakeEditor());
    ASSERT_TRUE(launcher.Start(arguments));
    // The editor is a separate process, so its output file can be read only after it has ended.
    EXPECT_EQ(launcher.WaitForEnd(), 0u);
    EXPECT_EQ(m_Tree.Read("bin/args.txt"),
              "/opt/tessaly/Includes/Scripts/_TSY70_Global_Functions.lua\n"
              "/home/u/my scripts/\"quoted\" $HOME.lua\n");
    EXPECT_TRUE(m_UI.Boxes().empty());
}

TEST_F(ScriptEditorLauncherTest, AMissingEditorIsSaidAndNothingStartsWithoutAFile)
{
    // Only the path is formed here; no file is created.
    const CString strMissing = m_Tree.Path("bin/scribwell");
    CScriptEditorLauncher launcher(strMissing);
    EXPECT_FALSE(launcher.Start({"/src/a.lua"}));
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "The script editor was not found:\r\n" + strMissing);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, CScriptEditorLauncher::kCaption);

    CScriptEditorLauncher present(FakeEditor());
    // With no files Start returns false silently: the single box is still the one from the missing
    // editor.
    EXPECT_FALSE(present.Start({}));
    EXPECT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_FALSE(m_Tree.Exists("bin/args.txt"));
}

TEST_F(ScriptEditorLauncherTest, AnEditorThatCannotStartIsSaid)
{
    const CString strProgram = m_Tree.Write("bin/scribwell", "not a program");  // no execute permission
    CScriptEditorLauncher launcher(strProgram);
    EXPECT_FALSE(launcher.Start({"/src/a.lua"}));
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    // Position 0 means the text begins this way; whatever follows the program path is left open.
    EXPECT_EQ(m_UI.Boxes()[0].strText.Find("The script editor could not be started:\r\n" + strProgram), 0);
}
