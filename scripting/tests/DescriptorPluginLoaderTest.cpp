/*
 * Checks a plug-in loader that answers a library's exports from text files lying beside it. The
 * fixture builds a temporary plug-in tree, installs the loader and a note sink globally, and
 * queries CActionPluginInfo objects, which reach the loader through that global setting. Notes are
 * collected in a vector, so tests can also check that nothing was reported.
 */
#include "scripting/DescriptorPluginLoader.h"

#include "platform/tests/TempTree.h"
#include "scripting/ActionPluginInfo.h"
#include "scripting/ScriptingNotes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DescriptorPluginLoaderTest : public testing::Test {
protected:
    DescriptorPluginLoaderTest()
    {
        // The sink captures this fixture and the loader is held by address, so both registrations
        // must be undone in the destructor before the members go away.
        SetScriptingNoteSink([this](const CString& strNote) { m_notes.push_back(strNote.Str()); });
        SetActionPluginLoader(&m_loader);
    }
    ~DescriptorPluginLoaderTest() override
    {
        SetActionPluginLoader(nullptr);
        SetScriptingNoteSink({});
    }

    CActionPluginInfo Plugin(const std::string& strRelative)
    {
        CActionPluginInfo plugin;
        // The library file has to exist before Init. Tests write its descriptors afterwards, so
        // these are looked up when a text is asked for, not during Init.
        EXPECT_TRUE(plugin.Init(m_tree.Write("Plugins/" + strRelative, "MZ"), m_tree.Path("Plugins/")));
        return plugin;
    }

    CTempTree m_tree;
    CDescriptorPluginLoader m_loader;
    std::vector<std::string> m_notes;
};

}  // namespace

TEST_F(DescriptorPluginLoaderTest, DescriptorFilesAnswerForTheExports)
{
    const CActionPluginInfo plugin = Plugin("Tools/x.lmd");
    m_tree.Write("Plugins/Tools/x.name", "Tools Plug-in\n");
    m_tree.Write("Plugins/Tools/x.version", "1.2\r\n");
    // The line end at the end of the file is dropped, while the one between the two lines stays.
    m_tree.Write("Plugins/Tools/x.author", "Someone\r\nhttps://example.org\r\n");
    m_tree.Write("Plugins/Tools/x.xml", "<ActionTemplates/>");
    m_tree.Write("Plugins/Tools/x.deps", "x.dll|data\\x.dat\n");
    EXPECT_STREQ(plugin.GetPluginName(), "Tools Plug-in");
    EXPECT_STREQ(plugin.GetPluginVersion(), "1.2");
    EXPECT_STREQ(plugin.GetAuthorInfo(), "Someone\r\nhttps://example.org");
    EXPECT_STREQ(plugin.GetActionXML(), "<ActionTemplates/>");
    EXPECT_STREQ(plugin.GetDependencies(), "x.dll|data\\x.dat");
    EXPECT_TRUE(m_notes.empty());
}

TEST_F(DescriptorPluginLoaderTest, TextsLongerThanTheFirstBufferComeWhole)
{
    const CActionPluginInfo plugin = Plugin("x.lmd");
    // Makes 304 characters, which must come back without being cut.
    const std::string strDeps = std::string(300, 'd') + ".dll";
    m_tree.Write("Plugins/x.deps", strDeps);
    EXPECT_STREQ(plugin.GetDependencies(), strDeps.c_str());
}

TEST_F(DescriptorPluginLoaderTest, AMissingDescriptorFileIsAMissingExport)
{
    const CActionPluginInfo plugin = Plugin("x.lmd");
    m_tree.Write("Plugins/x.name", "X");
    EXPECT_STREQ(plugin.GetPluginName(), "X");
    EXPECT_STREQ(plugin.GetDependencies(), "");
    // Help has no descriptor file here and simply reports false. One descriptor, x.name, is enough
    // for the library to count as loadable, so the absent ones cause no note.
    EXPECT_FALSE(plugin.ShowHelpForPlugin());
    EXPECT_FALSE(plugin.ShowHelpForAction("X.Run"));
    EXPECT_TRUE(m_notes.empty());
}

TEST_F(DescriptorPluginLoaderTest, ALibraryWithoutDescriptorIsNotedOnce)
{
    const CActionPluginInfo plugin = Plugin("win.lmd");
    EXPECT_STREQ(plugin.GetPluginName(), "");
    EXPECT_STREQ(plugin.GetActionXML(), "");
    EXPECT_FALSE(plugin.ShowHelpForPlugin());
    // Three queries against the same library leave a single note, so the failure is remembered
    // instead of being reported on each call.
    ASSERT_EQ(m_notes.size(), 1u);
    EXPECT_NE(m_notes[0].find(plugin.GetFullPath().Str()), std::string::npos);
    EXPECT_NE(m_notes[0].find("cannot be loaded on this system"), std::string::npos);
}

TEST_F(DescriptorPluginLoaderTest, AMissingLibraryDoesNotLoadEvenWithADescriptor)
{
    // Only the descriptor is written, not the library: the load gives null, and without a note.
    m_tree.Write("Plugins/gone.name", "Gone");
    EXPECT_EQ(m_loader.Load(m_tree.Path("Plugins/gone.lmd")), nullptr);
    EXPECT_TRUE(m_notes.empty());
}

TEST_F(DescriptorPluginLoaderTest, DescriptorPathsReplaceTheLibrarysExtension)
{
    EXPECT_STREQ(CDescriptorPluginLoader::GetDescriptorPath("/p/Tools/x.lmd", "vlPlg_GetDependencies"),
                 "/p/Tools/x.deps");
    // Only a dot in the file name starts an extension: the one in the folder a.b is left alone,
    // and .name is added to x. An export without a descriptor file gives an empty path.
    EXPECT_STREQ(CDescriptorPluginLoader::GetDescriptorPath("/p/a.b/x", "vlPlg_GetPluginName"), "/p/a.b/x.name");
    EXPECT_STREQ(CDescriptorPluginLoader::GetDescriptorPath("/p/x.lmd", "vlPlg_ShowHelpForPlugin"), "");
}
