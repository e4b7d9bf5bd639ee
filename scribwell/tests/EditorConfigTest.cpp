/*
 * Checks how the editor's configuration is found, read and resolved to real paths. Each
 * CEditorConfig gets a configuration path and the program's path: the first names the file to try,
 * the second supplies both the base folder for relative values and the default file to fall back
 * on. The last test covers the path handler on its own, with the creation of folders.
 */
#include "scribwell/EditorConfig.h"

#include "platform/tests/TempTree.h"
#include "scribwell/RelativePathHandler.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class EditorConfigTest : public testing::Test {
protected:
    CString Program() const { return m_Tree.Path("prog/scribwell"); }
    // The default name is the very file that GetDefaultFile gives for Program(), so a
    // configuration written without a name is also the fallback for every other path.
    CString WriteConfig(const std::string& strBody, const std::string& strName = "prog/scribwell.config.xml")
    {
        return m_Tree.Write(strName, "<?xml version=\"1.0\"?>\r\n" + strBody);
    }

    CTempTree m_Tree;
};

}  // namespace

TEST_F(EditorConfigTest, ReadsEveryChildInAnyOrderAndResolvesBelowTheProgramFolder)
{
    m_Tree.MakeFolder("prog/MyActions");
    m_Tree.Write("prog/Data/consts.xml");
    m_Tree.Write("prog/help/scribwell.html");
    const CString strGlobals = m_Tree.Write("elsewhere/globals.xml");
    // The file lies in "cfg" while its relative values are found below "prog", which shows that
    // the configuration's own folder is not the base. Backslashes are read as separators, a file
    // that is missing gives "", and the second ActionsFolder does not change what the first one
    // gave.
    const CString strPath =
        WriteConfig("<Scribwell><HelpFile Path=\"help\\scribwell.html\" ActionsPath=\"/Ref/Acts/\" HelpTitle=\"Main\"/>"
                    "<ActionsFolder Path=\"MyActions\"/><ConstantsFile Path=\"Data\\consts.xml\"/>"
                    "<GlobalVarsFile Path=\"" +
                        std::string(strGlobals.GetString()) +
                        "\"/>"
                        "<CodeTemplatesFile Path=\"missing.xml\"/><ActionsFolder Path=\"ignored\"/></Scribwell>",
                    "cfg/custom.xml");
    CEditorConfig config(strPath, Program());
    EXPECT_EQ(config.GetConfigPath(), strPath);
    EXPECT_EQ(config.GetBaseFolder(), m_Tree.Path("prog") + "/");
    EXPECT_EQ(config.GetActionsFolder(), m_Tree.Path("prog/MyActions"));
    EXPECT_EQ(config.GetConstantsFile(), m_Tree.Path("prog/Data/consts.xml"));
    EXPECT_EQ(config.GetGlobalVarsFile(), strGlobals);
    EXPECT_EQ(config.GetCodeTemplatesFile(), "");
    EXPECT_EQ(config.GetHelpFile(), m_Tree.Path("prog/help/scribwell.html"));
    EXPECT_EQ(config.GetActionsPath(), "/Ref/Acts/");
    EXPECT_EQ(config.GetHelpTitle(), "Main");
}

TEST_F(EditorConfigTest, ARelativePathCountsFromTheProgramFolderNotTheCurrentFolder)
{
    m_Tree.MakeFolder("prog/Actions");
    m_Tree.MakeFolder("cwd/Actions");
    const std::filesystem::path previous = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back straight after the
    // construction. The first check still sees "cwd/Actions" as a full path, because the value was
    // resolved in the constructor and not in the getter.
    std::filesystem::current_path(m_Tree.Native("cwd"));
    CEditorConfig config(WriteConfig("<Scribwell><ActionsFolder Path=\"Actions\"/></Scribwell>"), Program());
    std::filesystem::current_path(previous);
    // As written the current folder's comes first, as the file system finds a relative path.
    EXPECT_EQ(config.GetActionsFolder(), m_Tree.Path("cwd/Actions"));
    std::filesystem::remove(m_Tree.Native("cwd/Actions"));
    CEditorConfig below(WriteConfig("<Scribwell><ActionsFolder Path=\"Actions\"/></Scribwell>"), Program());
    // With the earlier current folder back in force, the relative name is found below the program
    // folder; this needs a starting folder without an "Actions" of its own.
    EXPECT_EQ(below.GetActionsFolder(), m_Tree.Path("prog/Actions"));
}

TEST_F(EditorConfigTest, AnUnreadableFileOrAnotherRootFallsBackToTheDefaultFile)
{
    WriteConfig("<Scribwell><HelpFile Path=\"\" HelpTitle=\"Default\"/></Scribwell>");
    const CString strOtherRoot = WriteConfig("<Other><HelpFile HelpTitle=\"Other\"/></Other>", "other.xml");
    const CString strBroken = WriteConfig("<Scribwell><HelpFile", "broken.xml");
    // Four ways to fail: another root element, broken XML, no such file, and no path at all. In
    // each case GetConfigPath must name the default file, the one really read, and not the path
    // asked for.
    for (const CString& strPath : {strOtherRoot, strBroken, m_Tree.Path("none.xml"), CString()}) {
        SCOPED_TRACE(strPath.GetString());
        CEditorConfig config(strPath, Program());
        EXPECT_EQ(config.GetHelpTitle(), "Default");
        EXPECT_EQ(config.GetConfigPath(), m_Tree.Path("prog/scribwell.config.xml"));
    }
    // Without the default file nothing is left to read, and both the values and the configuration
    // path are empty.
    std::filesystem::remove(m_Tree.Native("prog/scribwell.config.xml"));
    CEditorConfig empty(strOtherRoot, Program());
    EXPECT_EQ(empty.GetHelpTitle(), "");
    EXPECT_EQ(empty.GetConfigPath(), "");
}

TEST_F(EditorConfigTest, TheDefaultFileIsTheProgramsNameBesideIt)
{
    // The name is worked out from the text alone, so these paths need not exist. An extension is
    // replaced, not kept: "scribwell.bin" gives "scribwell.config.xml".
    EXPECT_EQ(CEditorConfig::GetDefaultFile("/opt/t/bin/scribwell"), "/opt/t/bin/scribwell.config.xml");
    EXPECT_EQ(CEditorConfig::GetDefaultFile("/opt/t/bin/scribwell.bin"), "/opt/t/bin/scribwell.config.xml");
}

TEST_F(EditorConfigTest, GetResolvedPathTriesTheValueThenBelowTheBase)
{
    m_Tree.Write("prog/Data/x.xml");
    CEditorConfig config(CString(), Program());
    EXPECT_EQ(config.GetResolvedPath(""), "");
    EXPECT_EQ(config.GetResolvedPath(m_Tree.Path("prog/Data/x.xml")), m_Tree.Path("prog/Data/x.xml"));
    // The separators at both ends are cut off before the value is joined to the base. A value
    // found in neither place comes back unchanged, whereas GetCodeTemplatesFile gives "" for a
    // missing file.
    EXPECT_EQ(config.GetResolvedPath("\\Data\\x.xml\\"), m_Tree.Path("prog/Data/x.xml"));
    EXPECT_EQ(config.GetResolvedPath("nothing.xml"), "nothing.xml");
}

TEST_F(EditorConfigTest, ResolvePathCreatesFoldersOnlyWhenAsked)
{
    const CString strBase = m_Tree.MakeFolder("base");
    EXPECT_EQ(CRelativePathHandler::ResolvePath(strBase, "a\\b", false), "");
    EXPECT_FALSE(m_Tree.Exists("base/a"));
    // Blanks around the path and the closing backslash are dropped, and both levels are created. A
    // full path, as in the next check, ignores the base folder.
    EXPECT_EQ(CRelativePathHandler::ResolvePath(strBase, " a\\b\\ ", true), m_Tree.Path("base/a/b"));
    EXPECT_EQ(CRelativePathHandler::ResolvePath(strBase, m_Tree.Path("abs/c/"), true), m_Tree.Path("abs/c"));
    m_Tree.Write("base/file");
    EXPECT_EQ(CRelativePathHandler::CreateRelativeFolders(strBase, "file/sub"), "");  // a file stands in the way
}
