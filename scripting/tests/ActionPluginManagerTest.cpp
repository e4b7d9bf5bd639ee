/*
 * Exercises the plug-in manager and its plug-in entries on files in a temporary folder tree, with
 * a scripted loader in place of real libraries. A test writes empty library files, lets the
 * manager scan them, then queries an entry; the query goes through the installed loader to a
 * scripted library, which logs what it was asked. The logs live in the loader, so they outlast the
 * library objects that fill them. The loader must be installed before the first query and removed
 * before it is destroyed, which the fixture's constructor and destructor do. The last two tests
 * skip manager and loader and hand lambdas straight to the text export call.
 */
#include "scripting/ActionPluginManager.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/TempTree.h"
#include "scripting/ActionPluginInfo.h"
#include "scripting/ActionPluginLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One export call as the plug-in saw it.
struct SExportCall {
    std::string strExport;
    // The size on entry, copied before the export overwrites it with the size it wants.
    std::int32_t nSize;
};

// A library whose exports answer -1 the first nRefusals times, asking for nNeeded bytes.
class CScriptedLibrary : public IActionPluginLibrary {
public:
    // Both vectors are held by reference and belong to the loader, so the loader has to outlive
    // the library. The text and the counts are this library's own copies, so each load starts with
    // a full number of refusals.
    CScriptedLibrary(std::vector<SExportCall>& calls, std::string strText, int nRefusals, std::int32_t nNeeded,
                     std::vector<std::string>& helpCalls)
        : m_calls(calls),
          m_strText(std::move(strText)),
          m_nRefusals(nRefusals),
          m_nNeeded(nNeeded),
          m_helpCalls(helpCalls)
    {}

    PluginTextExportFn FindTextExport(const char* pszExportName) override
    {
        const std::string strExport = pszExportName;
        // An empty function stands for an export the library does not have; nothing is logged for
        // it, because logging happens only when an export is called.
        if (strExport == "vlPlg_GetPluginVersion")
            return {};  // this library lacks it
        // The function keeps a pointer to this library for its text and its refusal count, so it
        // may be called only while the library exists.
        return [this, strExport](char* pBuffer, std::int32_t* pnSize) {
            m_calls.push_back({strExport, *pnSize});
            // The count drops with each call: with 1 refusal the first call sees 1 and refuses,
            // the second sees 0 and answers.
            if (m_nRefusals-- > 0) {
                *pnSize = m_nNeeded;
                return -1;
            }
            // Writes at most the given size including the terminator, so a buffer of 100 would cut
            // a text of 150 characters to 99.
            std::snprintf(pBuffer, static_cast<size_t>(*pnSize), "%s", m_strText.c_str());
            return 1;
        };
    }
    PluginHelpForPluginFn FindHelpForPlugin() override
    {
        return [this](char* pszFolder) {
            m_helpCalls.push_back(pszFolder);
            return TRUE;
        };
    }
    PluginHelpForActionFn FindHelpForAction() override
    {
        return [this](char* pszAction, char* pszFolder) {
            // Both arguments go into one string, so a single comparison checks their values and
            // their order.
            m_helpCalls.push_back(std::string(pszAction) + "|" + pszFolder);
            return TRUE;
        };
    }

private:
    std::vector<SExportCall>& m_calls;
    std::string m_strText;
    int m_nRefusals;
    std::int32_t m_nNeeded;
    std::vector<std::string>& m_helpCalls;
};

class CScriptedLoader : public IActionPluginLoader {
public:
    std::unique_ptr<IActionPluginLibrary> Load(const CString& strPath) override
    {
        // Logged before the outcome is decided, so failed loads count as well.
        m_loads.push_back(strPath.Str());
        if (!m_bLoads)
            return nullptr;
        // The settings are read at load time. As scanning loads nothing, a test can still change
        // them after the scan and before its first query.
        return std::make_unique<CScriptedLibrary>(m_calls, m_strText, m_nRefusals, m_nNeeded, m_helpCalls);
    }

    bool m_bLoads = true;
    std::string m_strText = "Text";
    int m_nRefusals = 0;
    std::int32_t m_nNeeded = 0;
    std::vector<std::string> m_loads;
    std::vector<SExportCall> m_calls;
    std::vector<std::string> m_helpCalls;
};

class ActionPluginManagerTest : public testing::Test {
protected:
    // The loader is installed for the whole process, not for one manager. The members already
    // exist when this body runs.
    ActionPluginManagerTest() { SetActionPluginLoader(&m_loader); }
    // The body runs before the members are destroyed, so the installed pointer is gone before
    // m_loader is.
    ~ActionPluginManagerTest() override { SetActionPluginLoader(nullptr); }

    std::vector<std::string> RelativePaths() const
    {
        std::vector<std::string> paths;
        for (const auto* pPlugin : ObjectsOf<const CActionPluginInfo>(m_manager.GetPlugins()))
            paths.push_back(pPlugin->GetRelativePath().Str());
        return paths;
    }
    // Creates the library file, scans the folder and returns the entry found under the same
    // relative path. No library is loaded here, so a test's logs start empty.
    const CActionPluginInfo& Loaded(const char* pszRelative)
    {
        m_tree.Write(std::string("Includes/Plugins/") + pszRelative);
        m_manager.LoadPlugins(m_tree.Path("Includes/Plugins"));
        const CActionPluginInfo* pPlugin = m_manager.FindPlugin(pszRelative);
        EXPECT_NE(pPlugin, nullptr);
        return *pPlugin;
    }

    CTempTree m_tree;
    CScriptedLoader m_loader;
    CActionPluginManager m_manager;
};

}  // namespace

TEST_F(ActionPluginManagerTest, FindsLibrariesInTheFolderAndEverySubfolder)
{
    m_tree.Write("Includes/Plugins/b.lmd");
    m_tree.Write("Includes/Plugins/Tools/x.lmd");
    m_tree.Write("Includes/Plugins/Tools/Deep/Y.LMD");
    m_tree.Write("Includes/Plugins/readme.txt");
    m_tree.Write("Includes/Plugins/Tools/x.deps");
    m_manager.LoadPlugins(m_tree.Path("Includes/Plugins/"));
    // The folder's own files come first, then those of the subfolders, deeper ones last. The
    // extension matches in either case, Y.LMD keeps its spelling, and .txt and .deps files are
    // left out.
    EXPECT_EQ(RelativePaths(), (std::vector<std::string>{"b.lmd", "Tools\\x.lmd", "Tools\\Deep\\Y.LMD"}));
    EXPECT_TRUE(m_loader.m_loads.empty());  // finding loads nothing
}

TEST_F(ActionPluginManagerTest, LoadingAgainRebuildsTheList)
{
    m_tree.Write("Includes/Plugins/a.lmd");
    m_manager.LoadPlugins(m_tree.Path("Includes/Plugins"));
    // A folder that does not exist must still clear the earlier entries, otherwise a.lmd would
    // stay listed.
    m_manager.LoadPlugins(m_tree.Path("Missing"));
    EXPECT_TRUE(RelativePaths().empty());
}

TEST_F(ActionPluginManagerTest, FindPluginIgnoresCaseAndSeparatorKind)
{
    m_tree.Write("Includes/Plugins/Tools/x.lmd");
    m_manager.LoadPlugins(m_tree.Path("Includes/Plugins"));
    for (const char* pszName : {"Tools\\x.lmd", "TOOLS\\X.LMD", "tools/x.lmd"}) {
        SCOPED_TRACE(pszName);
        const CActionPluginInfo* pPlugin = m_manager.FindPlugin(pszName);
        ASSERT_NE(pPlugin, nullptr);
        EXPECT_STREQ(pPlugin->GetFullPath(), m_tree.Path("Includes/Plugins/Tools/x.lmd"));
    }
    // The whole relative path has to match; a bare file name does not find a library in a
    // subfolder.
    EXPECT_EQ(m_manager.FindPlugin("x.lmd"), nullptr);
    EXPECT_EQ(m_manager.FindPlugin(""), nullptr);
}

TEST_F(ActionPluginManagerTest, InitRefusesAMissingFileAndAPathNoLongerThanTheFolder)
{
    // The folder is passed with its separator, so the root itself is one character shorter and
    // leaves no relative path to cut out.
    const CString strFolder = m_tree.Root() + "/";
    CActionPluginInfo plugin;
    EXPECT_FALSE(plugin.Init(m_tree.Path("none.lmd"), strFolder));
    EXPECT_FALSE(plugin.Init(m_tree.Root(), strFolder));
    EXPECT_TRUE(plugin.Init(m_tree.Write("p.lmd"), strFolder));
    EXPECT_STREQ(plugin.GetRelativePath(), "p.lmd");
}

TEST_F(ActionPluginManagerTest, EachQueryLoadsTheLibraryAndCallsItsExportOnce)
{
    const CActionPluginInfo& plugin = Loaded("Tools/x.lmd");
    m_loader.m_strText = "My Plugin";
    EXPECT_STREQ(plugin.GetPluginName(), "My Plugin");
    EXPECT_STREQ(plugin.GetAuthorInfo(), "My Plugin");
    EXPECT_STREQ(plugin.GetActionXML(), "My Plugin");
    EXPECT_STREQ(plugin.GetDependencies(), "My Plugin");
    EXPECT_STREQ(plugin.GetPluginVersion(), "");  // the library lacks the export
    // Five queries make five loads, since nothing is kept between them. The version query loads
    // too but finds no export, hence only four calls below.
    EXPECT_EQ(m_loader.m_loads.size(), 5u);
    ASSERT_EQ(m_loader.m_calls.size(), 4u);
    // The sizes are the first buffers offered: 100 for name and dependencies, 10000 for author and
    // XML.
    const SExportCall expected[] = {{"vlPlg_GetPluginName", 100},
                                    {"vlPlg_GetAuthorInfo", 10000},
                                    {"vlPlg_GetPluginActionXML", 10000},
                                    {"vlPlg_GetDependencies", 100}};
    for (size_t n = 0; n < std::size(expected); ++n) {
        EXPECT_EQ(m_loader.m_calls[n].strExport, expected[n].strExport);
        EXPECT_EQ(m_loader.m_calls[n].nSize, expected[n].nSize);
    }
}

TEST_F(ActionPluginManagerTest, ATooSmallBufferIsRetriedOnceWithTheSizeAskedForPlusOne)
{
    const CActionPluginInfo& plugin = Loaded("x.lmd");
    m_loader.m_strText = std::string(150, 'n');
    m_loader.m_nRefusals = 1;
    m_loader.m_nNeeded = 150;
    EXPECT_STREQ(plugin.GetPluginName(), m_loader.m_strText.c_str());
    ASSERT_EQ(m_loader.m_calls.size(), 2u);
    EXPECT_EQ(m_loader.m_calls[0].nSize, 100);
    // The library asks for 150 without counting the terminator; the extra byte makes room for it,
    // so all 150 characters arrive.
    EXPECT_EQ(m_loader.m_calls[1].nSize, 151);
}

TEST_F(ActionPluginManagerTest, ASecondRefusalGivesAnEmptyText)
{
    const CActionPluginInfo& plugin = Loaded("x.lmd");
    // One more refusal than there are retries: the second call is refused as well, and no third
    // one follows.
    m_loader.m_nRefusals = 2;
    m_loader.m_nNeeded = 250;
    EXPECT_STREQ(plugin.GetDependencies(), "");
    EXPECT_EQ(m_loader.m_calls.size(), 2u);
}

TEST_F(ActionPluginManagerTest, ALibraryThatDoesNotLoadGivesEmptyTextsAndNoHelp)
{
    const CActionPluginInfo& plugin = Loaded("x.lmd");
    m_loader.m_bLoads = false;
    EXPECT_STREQ(plugin.GetPluginName(), "");
    EXPECT_FALSE(plugin.ShowHelpForPlugin());
    EXPECT_FALSE(plugin.ShowHelpForAction("X.Run"));
    // With no library there is nothing to ask, so no export is reached and the queries fall back
    // to empty text or FALSE.
    EXPECT_TRUE(m_loader.m_calls.empty());
}

TEST_F(ActionPluginManagerTest, HelpExportsGetTheLibrarysFolderWithoutTrailingSeparator)
{
    const CActionPluginInfo& plugin = Loaded("Tools/x.lmd");
    EXPECT_TRUE(plugin.ShowHelpForPlugin());
    EXPECT_TRUE(plugin.ShowHelpForAction("X.Run"));
    // The folder is the one holding the library, Tools, and not the plug-in folder that was
    // scanned.
    const std::string strFolder = m_tree.Path("Includes/Plugins/Tools").Str();
    EXPECT_EQ(m_loader.m_helpCalls, (std::vector<std::string>{strFolder, "X.Run|" + strFolder}));
}

TEST(ActionPluginLoaderTest, AnUnterminatedTextEndsWithTheBuffer)
{
    const CString strText = CallPluginTextExport(
        [](char* pBuffer, std::int32_t* pnSize) {
            // Fills all 100 bytes and leaves no terminator, so the reader must stop at the
            // buffer's end by itself. The return value 0 does not count as a refusal.
            std::fill(pBuffer, pBuffer + *pnSize, 'z');
            return 0;
        },
        100);
    EXPECT_EQ(strText.GetLength(), 100);
}

TEST(ActionPluginLoaderTest, ANegativeSizeAskedForGivesAnEmptyText)
{
    int nCalls = 0;
    const CString strText = CallPluginTextExport(
        [&nCalls](char*, std::int32_t* pnSize) {
            // A retry would need a buffer of -20 + 1 = -19 bytes, so the refusal has to be final;
            // the counter shows that no second call is made.
            ++nCalls;
            *pnSize = -20;
            return -1;
        },
        100);
    EXPECT_STREQ(strText, "");
    EXPECT_EQ(nCalls, 1);
}
