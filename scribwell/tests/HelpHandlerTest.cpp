/*
 * Checks how a help request becomes a page, a window name or a warning box. The handler works
 * through the process-wide action library and directory manager, so the fixture fills them for
 * each test and deletes them afterwards. Most tests put a recording viewer in place of the
 * desktop's opener; the last one uses a fake opener to follow a failure through to its message.
 */
#include "scribwell/HelpHandler.h"

#include "common/ShellFunctions.h"
#include "platform/tests/FakeOpener.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/win32/ShellExecute.h"
#include "scribwell/ActionTemplateManager.h"
#include "scribwell/DirectoryManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(HelpHandlerTest, AnActionsTopicLiesInTheConfiguredFolder)
{
    // An empty setting means the built-in folder. Otherwise missing slashes are added at either
    // end, so "Ref/Acts" and "/Ref/Acts/" lead to the same topic.
    struct {
        const char* pszActionsPath;
        const char* pszTopic;
    } const rows[] = {
        {"", "/Program_Reference/Actions/File.Copy.htm"},
        {"Ref/Acts", "/Ref/Acts/File.Copy.htm"},
        {"/Ref/Acts/", "/Ref/Acts/File.Copy.htm"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszActionsPath);
        EXPECT_EQ(CHelpHandler::GetActionTopic(row.pszActionsPath, "File.Copy"), row.pszTopic);
    }
}

namespace {

// The program's single services over a private home, with a configuration that the test writes.
class HelpHandlerServicesTest : public testing::Test {
protected:
    HelpHandlerServicesTest()
    {
        // This must come before the first use of the directory manager, whose user folder lies
        // below the configuration home.
        setenv("XDG_CONFIG_HOME", m_Tree.MakeFolder("config"), 1);
        m_Tree.Write("acts/a.xml", "<ActionTemplates><Action><Name>File.Copy</Name></Action></ActionTemplates>");
        (void)scribwell::CActionTemplateManager::GetInstance().LoadActionFolder(m_Tree.Path("acts"));
        m_Handler.SetViewer([this](const SHelpRequest& request) { m_Requests.push_back(request); });
        (void)m_Handler.SetHelpFile(m_Tree.Path("help/scribwell.html"));
    }
    ~HelpHandlerServicesTest() override
    {
        // Both instances outlive a test unless deleted, and the next one would then start with
        // this test's actions and paths.
        scribwell::CActionTemplateManager::DeleteInstance();
        scribwell::CDirectoryManager::DeleteInstance();
    }
    void Configure(const std::string& strHelpFile)
    {
        // A second call writes over the same file and loads it again, so its settings replace
        // those of the first.
        const CString strConfig = m_Tree.Write("my.config.xml", "<Scribwell>" + strHelpFile + "</Scribwell>");
        scribwell::CDirectoryManager::GetInstance().LoadConfiguration(strConfig);
    }

    CTempTree m_Tree;
    CRecordingUserInterface m_UserInterface;
    CHelpHandler m_Handler;
    std::vector<SHelpRequest> m_Requests;
};

}  // namespace

TEST_F(HelpHandlerServicesTest, AnActionsPageOpensInTheConfiguredWindow)
{
    Configure("<HelpFile ActionsPath=\"/Ref/\" HelpTitle=\"Main\"/>");
    m_Handler.ShowActionHelp("File.Copy");
    ASSERT_EQ(m_Requests.size(), 1u);
    // The topic "/Ref/File.Copy.htm" counts from the folder of the help file, "help", not from the
    // root of the file system.
    EXPECT_EQ(m_Requests[0].strPage, m_Tree.Path("help/Ref/File.Copy.htm"));
    EXPECT_EQ(m_Requests[0].strWindowName, "Main");
    Configure("<HelpFile/>");  // read afresh at each request
    m_Handler.ShowActionHelp("File.Copy");
    ASSERT_EQ(m_Requests.size(), 2u);
    EXPECT_EQ(m_Requests[1].strPage, m_Tree.Path("help/Program_Reference/Actions/File.Copy.htm"));
    EXPECT_EQ(m_Requests[1].strWindowName, CHelpHandler::kDefaultWindowName);
    EXPECT_TRUE(m_UserInterface.Boxes().empty());
}

TEST_F(HelpHandlerServicesTest, AnUnknownActionIsSaidAndOpensNoHelp)
{
    Configure("");
    // Action names are matched with their letter case: the library holds "File.Copy", so this
    // spelling is unknown and leads to a box instead of a page.
    m_Handler.ShowActionHelp("file.copy");
    EXPECT_TRUE(m_Requests.empty());
    ASSERT_EQ(m_UserInterface.Boxes().size(), 1u);
    EXPECT_EQ(m_UserInterface.Boxes()[0].strText, "The action \"file.copy\" does not have a help topic");
    EXPECT_EQ(m_UserInterface.Boxes()[0].nType, static_cast<UINT>(MB_OK | MB_ICONWARNING));
}

TEST_F(HelpHandlerServicesTest, ARequestByNameNeverOpensTheHelp)
{
    EXPECT_FALSE(m_Handler.ShowTopicByName("ACTION_EDITOR_GENERAL"));
    EXPECT_TRUE(m_Requests.empty());
    // The handler gives the file's name without its folder.
    EXPECT_EQ(m_Handler.GetHelpFileName(), "scribwell.html");
}

TEST_F(HelpHandlerServicesTest, APageTheDesktopCannotOpenIsNamedInABox)
{
    Configure("");
    CFakeOpener opener;
    // The fake's exit code decides the outcome, and code 3 has to arrive in the box as the text
    // for SE_ERR_NOASSOC.
    opener.ExitWith(3);  // the opener's "no method to open it"
    CHelpHandler handler;  // with the desktop's opener
    (void)handler.SetHelpFile(m_Tree.Path("help/index.html"));
    const CString strPage = handler.GetTopicPage("/Program_Reference/Actions/File.Copy.htm");
    // True does not mean that the page was shown: the opener has failed here, and only the box
    // tells of it.
    EXPECT_TRUE(handler.ShowTopic("/Program_Reference/Actions/File.Copy.htm"));
    EXPECT_EQ(opener.Arguments(), std::string(strPage.GetString()) + "\n");
    ASSERT_EQ(m_UserInterface.Boxes().size(), 1u);
    EXPECT_EQ(m_UserInterface.Boxes()[0].strCaption, CHelpHandler::kErrorCaption);
    EXPECT_EQ(m_UserInterface.Boxes()[0].strText,
              CHelpHandler::kNotShownText + DescribeOpenFailure(strPage, SE_ERR_NOASSOC));
    opener.ExitWith(0);
    EXPECT_TRUE(handler.ShowTopic("/index.html"));
    // The count covers the whole test, so a successful opening must leave it at the one box from
    // before.
    EXPECT_EQ(m_UserInterface.Boxes().size(), 1u);
}
