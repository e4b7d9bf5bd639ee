/*
 * Tests how a help topic or an action name becomes a page that is opened, or a message box when
 * that fails. The displayer first loads a topic map; an opener set by the test then records each
 * target instead of starting a program. The recording user interface collects the boxes, so a test
 * can tell a silent refusal from one the user is told about. Some tests use a small map in a
 * temporary tree, the others the map and help pages that ship with the program.
 */
#include "shell/TSYHelpTopicDisplayer.h"

#include "common/ShellFunctions.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/win32/ShellExecute.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Covers three cases: a plain page, a page with an anchor, and a page that the fixture does not
// create.
constexpr const char* kMap = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<TSYHelpMap>\r\n"
                             "<Topic><ID>LANGUAGES</ID><Page>languages.html</Page></Topic>\r\n"
                             "<Topic><ID>THEME</ID><Page>screens.html#theme</Page></Topic>\r\n"
                             "<Topic><ID>MISSING_PAGE</ID><Page>nowhere.html</Page></Topic>\r\n"
                             "</TSYHelpMap>\r\n";

// The opener captures this, so a fixture must stay where it was built: a copy's opener would still
// record into the first one.
struct SHelpFixture {
    CTempTree tree;
    CRecordingUserInterface ui;
    CTSYHelpTopicDisplayer help;
    std::vector<CString> opened;
    // As with ShellExecute, a result above 32 means that the target was opened; an SE_ERR_ code
    // set here makes the next open fail.
    INT_PTR nOpenResult = 42;

    SHelpFixture()
    {
        tree.Write("Help/index.html", "<html></html>");
        tree.Write("Help/languages.html", "<html></html>");
        tree.Write("Help/my screens.html", "<html></html>");
        tree.Write("Help/screens.html", "<html></html>");
        // The result is read at each call, not when the opener is set, so a test can change it
        // after loading the map.
        help.SetOpener([this](const CString& strTarget) {
            opened.push_back(strTarget);
            return nOpenResult;
        });
    }
};

}  // namespace

TEST(TSYHelpTopicDisplayerTest, AKnownTopicOpensItsPageAndAnAnchorBecomesAnAddress)
{
    SHelpFixture f;
    // The map lies at the tree's root but its pages in Help: page names are resolved against the
    // folder of the contents page, not that of the map.
    ASSERT_TRUE(f.help.LoadTopicMap(f.tree.Write("_help_map.xml", kMap), "tsy80.chm", f.tree.Path("Help/index.html")));
    // The count includes MISSING_PAGE; loading does not drop a topic whose page does not exist.
    EXPECT_EQ(f.help.GetTopicCount(), 3);
    EXPECT_TRUE(f.help.DisplayTopic("LANGUAGES"));
    EXPECT_TRUE(f.help.DisplayTopic("THEME"));
    ASSERT_EQ(f.opened.size(), 2u);
    EXPECT_EQ(f.opened[0], f.tree.Path("Help/languages.html"));
    // A plain path cannot carry an anchor, so this target is a file address with the anchor at its
    // end.
    EXPECT_EQ(f.opened[1], "file://" + f.tree.Path("Help/screens.html") + "#theme");
    EXPECT_TRUE(f.ui.Boxes().empty());
}

TEST(TSYHelpTopicDisplayerTest, UnknownIdsShowNothingAndIdsMatchExactly)
{
    SHelpFixture f;
    ASSERT_TRUE(f.help.LoadTopicMap(f.tree.Write("_help_map.xml", kMap), "tsy80.chm", f.tree.Path("Help/index.html")));
    // Differs from the map's LANGUAGES only in case, which is enough to miss it.
    EXPECT_FALSE(f.help.DisplayTopic("languages"));
    EXPECT_FALSE(f.help.DisplayTopic("NO_SUCH_TOPIC"));
    EXPECT_TRUE(f.opened.empty());
    // An unknown id is reported by the return value alone, so the caller decides whether to tell
    // the user.
    EXPECT_TRUE(f.ui.Boxes().empty());
}

TEST(TSYHelpTopicDisplayerTest, AMissingPageOrAFailedOpenIsSaid)
{
    SHelpFixture f;
    ASSERT_TRUE(f.help.LoadTopicMap(f.tree.Write("_help_map.xml", kMap), "tsy80.chm", f.tree.Path("Help/index.html")));
    EXPECT_FALSE(f.help.DisplayTopic("MISSING_PAGE"));
    // The page is looked for before the opener is called, so a missing one yields a box and no
    // open.
    EXPECT_TRUE(f.opened.empty());
    f.nOpenResult = SE_ERR_NOASSOC;
    EXPECT_FALSE(f.help.DisplayTopic("LANGUAGES"));
    // The boxes come in call order: first the missing page, then the failed open. ASSERT is needed
    // because both are indexed below.
    ASSERT_EQ(f.ui.Boxes().size(), 2u);
    EXPECT_NE(f.ui.Boxes()[0].strText.Find("nowhere.html"), -1);
    EXPECT_EQ(f.ui.Boxes()[1].strCaption, "Help");
    // Without a program for the page the box names the page the user asked for.
    EXPECT_NE(f.ui.Boxes()[1].strText.Find(DescribeOpenFailure(f.tree.Path("Help/languages.html"), SE_ERR_NOASSOC)),
              -1);
}

TEST(TSYHelpTopicDisplayerTest, AMissingMapIsSaidOnceAndLeavesNoTopics)
{
    SHelpFixture f;
    EXPECT_FALSE(f.help.LoadTopicMap(f.tree.Path("none.xml"), "tsy80.chm", f.tree.Path("Help/index.html")));
    EXPECT_EQ(f.help.GetTopicCount(), 0);
    ASSERT_EQ(f.ui.Boxes().size(), 1u);
    EXPECT_NE(f.ui.Boxes()[0].strText.Find("none.xml"), -1);
    // A failed load still keeps the path of the contents page, so help can be opened without any
    // topics.
    EXPECT_TRUE(f.help.DisplayContents());
    EXPECT_EQ(f.opened.back(), f.tree.Path("Help/index.html"));
}

TEST(TSYHelpTopicDisplayerTest, AddressesEscapeBlanksAndHighBytes)
{
    SHelpFixture f;
    ASSERT_TRUE(f.help.LoadTopicMap(
        f.tree.Write("_help_map.xml",
                     "<TSYHelpMap><Topic><ID>T</ID><Page>my screens.html#a</Page></Topic></TSYHelpMap>"),
        "tsy80.chm", f.tree.Path("Help/index.html")));
    EXPECT_TRUE(f.help.DisplayTopic("T"));
    ASSERT_EQ(f.opened.size(), 1u);
    // The blank becomes %20 while the # before the anchor stays, or it would no longer separate
    // page and anchor. Only the tail is compared, since the temporary folder's path varies.
    EXPECT_NE(f.opened[0].Find("/my%20screens.html#a"), -1);
}

// The opener reports success for whatever it gets, so what is tested here is that each sampled id
// is in the shipped map and that its page exists on disk.
TEST(TSYHelpTopicDisplayerTest, TheShippedMapOpensEveryTopicOfTheShippedHelp)
{
    CRecordingUserInterface ui;
    CTSYHelpTopicDisplayer help;
    std::vector<CString> opened;
    help.SetOpener([&](const CString& strTarget) {
        opened.push_back(strTarget);
        return INT_PTR{42};
    });
    const CString strData = TESSALY_SOURCE_DATA_DIR;
    ASSERT_TRUE(help.LoadTopicMap(strData + "/Data/_help_map.xml", "tsy80.chm", strData + "/Help/index.html"));
    // A lower bound and not an exact count, so topics can be added without touching this test.
    EXPECT_GT(help.GetTopicCount(), 50);
    for (const char* pszTopic : {"CALCULATE_FILE_CRC", "LANGUAGES", "THEME", "SESSION_VARIABLES", "WINDOWS_VISTA"}) {
        SCOPED_TRACE(pszTopic);
        EXPECT_TRUE(help.DisplayTopic(pszTopic));
    }
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_EQ(opened.size(), 5u);
}

TEST(TSYHelpTopicDisplayerTest, AnActionShowsItsPluginsHelpOrItsPageOrSaysThatThereIsNone)
{
    // The plug-in side has three answers. No value means that the action is not a plug-in's, and
    // the help pages are tried; true means that help was shown and nothing more is done; false
    // means that there is none, and the user gets the box without a page being tried.
    struct {
        const char* pszAction;
        std::optional<bool> bPluginShown;  // what the plug-in side answers
        BOOL bResult;
        bool bPageOpened;
        bool bBox;
    } const rows[] = {
        {"File.Copy", std::nullopt, TRUE, true, false},
        {"No.SuchAction", std::nullopt, FALSE, false, true},
        {"Plugin.Shown", true, TRUE, false, false},
        {"Plugin.Silent", false, FALSE, false, true},
    };
    const CString strData = TESSALY_SOURCE_DATA_DIR;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszAction);
        CRecordingUserInterface ui;
        CTSYHelpTopicDisplayer help;
        std::vector<CString> opened;
        help.SetOpener([&](const CString& strTarget) {
            opened.push_back(strTarget);
            return INT_PTR{42};
        });
        ASSERT_TRUE(help.LoadTopicMap(strData + "/Data/_help_map.xml", "tsy80.chm", strData + "/Help/index.html"));
        std::vector<CString> asked;
        const auto pluginHelp = [&](const CString& strAction) {
            asked.push_back(strAction);
            return row.bPluginShown;
        };
        EXPECT_EQ(help.ShowActionHelp(row.pszAction, pluginHelp), row.bResult);
        // The plug-in side is asked exactly once with the unchanged action name, even for
        // File.Copy, which has a page of its own.
        EXPECT_EQ(asked, std::vector<CString>{row.pszAction});
        ASSERT_EQ(opened.size(), row.bPageOpened ? 1u : 0u);
        if (row.bPageOpened) {
            // The page is found by the action's name in the actions folder, with no topic id
            // involved. The path is fixed because File.Copy is the only row that opens a page.
            EXPECT_EQ(opened[0], strData + "/Help/Program_Reference/Actions/File.Copy.htm");
        }
        ASSERT_EQ(ui.Boxes().size(), row.bBox ? 1u : 0u);
        if (row.bBox) {
            // The box goes with a FALSE result here, unlike DisplayTopic, which says nothing about
            // an unknown id.
            EXPECT_EQ(ui.Boxes()[0].strText, "Help could not be displayed for that topic.");
        }
    }
}

TEST(TSYHelpTopicDisplayerTest, WithoutAPluginSideAnActionIsAPage)
{
    CRecordingUserInterface ui;
    CTSYHelpTopicDisplayer help;
    std::vector<CString> opened;
    help.SetOpener([&](const CString& strTarget) {
        opened.push_back(strTarget);
        return INT_PTR{42};
    });
    const CString strData = TESSALY_SOURCE_DATA_DIR;
    ASSERT_TRUE(help.LoadTopicMap(strData + "/Data/_help_map.xml", "tsy80.chm", strData + "/Help/index.html"));
    // With an empty callback there is nobody to ask, and the action goes straight to its page as
    // if the answer had been no value.
    EXPECT_TRUE(help.ShowActionHelp("File.Copy", {}));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(ui.Boxes().empty());
}
