// The program's help as it is shipped: every topic id that the sources name and every action of the
// templates opens a page that is there, in both programs.

#include "common/PathHelpers.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/win32/FileSystem.h"
#include "scribwell/HelpHandler.h"
#include "scripting/ActionTemplate.h"
#include "scripting/ActionTemplateManager.h"
#include "shell/TSYHelpTopicDisplayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// The data folder of the source tree, set by the build; its parent is later taken as the root of
// the sources.
const CString kData = TESSALY_SOURCE_DATA_DIR;

std::string ReadAll(const fs::path& path)
{
    // A file that cannot be opened reads as "", so the searches for an id or a heading in it fail
    // instead of throwing.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A page of the help folder, "#anchor" allowed: the file is there and holds the anchor's id.
bool IsPage(const CString& strPage)
{
    // For "a.htm#top" the file is "a.htm" and its text must contain id="top"; without a "#" the
    // file's presence is enough.
    const int nHash = strPage.Find('#');
    const CString strFile = JoinPath(kData + "/Help", nHash < 0 ? strPage : strPage.Left(nHash));
    if (strPage.IsEmpty() || GetFileAttributesA(strFile) == INVALID_FILE_ATTRIBUTES)
        return false;
    return nHash < 0 ||
        ReadAll(strFile.GetString()).find("id=\"" + std::string(strPage.Mid(nHash + 1)) + "\"") != std::string::npos;
}

class HelpPagesTest : public testing::Test {
protected:
    HelpPagesTest()
    {
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // load is recorded and the test body still runs.
        EXPECT_TRUE(m_Topics.LoadTopicMap(kData + "/Data/_help_map.xml", "", kData + "/Help/index.html"));
        EXPECT_TRUE(m_Actions.LoadFromFolder(kData + "/Data/Actions"));
    }

    // Declared first, so it is in place before the two loaders are built and outlives them.
    CRecordingUserInterface m_UI;
    CTSYHelpTopicDisplayer m_Topics;
    CActionTemplateManager m_Actions;
};

// Upper-case names with an underscore that name something other than a help topic.
bool IsOtherName(const std::string& strName)
{
    // Whoever adds an upper-case literal with an underscore to the sources must make it a topic or
    // have it matched here; otherwise the scan of the sources fails.
    static const char* const kPrefixes[] = {
        "IDS_",  // texts of the screens' message tables
        "HKEY_",      "REG_",  // registry roots and value types
        "CMP_",  // the codec's results
        "TSY",  // clipboard formats and constants of the setup's files
        "PROJ_FILE_",  // the report template's fields
        "TESSALY_",   "XDG_", "GDK_",  // environment settings
        "LZMA_",  // compression types
    };
    static const std::set<std::string> kNames = {"CODE_LANGUAGE", "CTRL_BUTTON_01",    "LIST_BOX",
                                                 "NOT_FOUND",     "SOURCE_DATE_EPOCH", "WAYLAND_DISPLAY"};
    for (const char* pszPrefix : kPrefixes)
        if (strName.rfind(pszPrefix, 0) == 0)
            return true;
    return kNames.count(strName) > 0;
}

bool IsSourceOfTheProgram(const fs::path& path)
{
    static const std::set<std::string> kLeftOut = {"tests", "fuzz", "platform", "tools", "bench", "data", ".git"};
    // Every part of the path is tested, so a folder on the list leaves out all that lies below it
    // at any depth.
    for (const fs::path& part : path)
        if (kLeftOut.count(part.string()) || part.string() == "build" || part.string().rfind("_build", 0) == 0 ||
            part.string().rfind("build-", 0) == 0)
            return false;
    return path.extension() == ".cpp" || path.extension() == ".h";
}

}  // namespace

TEST_F(HelpPagesTest, EveryTopicOfTheMapOpensAPageThatIsThere)
{
    const std::string strMap = ReadAll((kData + "/Data/_help_map.xml").GetString());
    // The ids are taken from the raw text of the map, independently of the loader. Comparing the
    // two counts at the end reveals an entry that the loader dropped or merged.
    const std::regex id("<ID>([^<]+)</ID>");
    int nTopics = 0;
    for (std::sregex_iterator it(strMap.begin(), strMap.end(), id), end; it != end; ++it, ++nTopics) {
        const CString strId = (*it)[1].str().c_str();
        SCOPED_TRACE(strId.GetString());
        EXPECT_TRUE(IsPage(m_Topics.GetTopicPage(strId))) << m_Topics.GetTopicPage(strId).GetString();
    }
    EXPECT_EQ(nTopics, m_Topics.GetTopicCount());
}

TEST_F(HelpPagesTest, EveryTopicIdTheSourcesNameIsATopicOfTheMap)
{
    const fs::path root = fs::path(kData.GetString()).parent_path();
    // Matches a whole quoted literal of capitals and digits with at least one underscore, such as
    // "ACTION_EDITOR_GENERAL"; "HELP" or "Help_Index" does not match.
    const std::regex literal("\"([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)\"");
    int nNamed = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // The path is cut to the part below the root, so a source tree that itself lies in a
        // folder called "build" is not left out as a whole.
        const fs::path relative = fs::relative(entry.path(), root);
        if (!entry.is_regular_file() || !IsSourceOfTheProgram(relative))
            continue;
        const std::string strText = ReadAll(entry.path());
        for (std::sregex_iterator it(strText.begin(), strText.end(), literal), end; it != end; ++it) {
            const std::string strName = (*it)[1].str();
            if (IsOtherName(strName))
                continue;
            ++nNamed;
            // Only a page's name is asked for here; that the page exists is checked by the test
            // that walks the map.
            EXPECT_FALSE(m_Topics.GetTopicPage(strName.c_str()).IsEmpty()) << strName << " in " << relative;
        }
    }
    EXPECT_GT(nNamed, 100);  // the scan reached the sources
}

TEST_F(HelpPagesTest, EveryActionOpensItsOwnPageInBothPrograms)
{
    // Without any templates the loop would pass without checking a thing.
    ASSERT_FALSE(m_Actions.GetTemplates().IsEmpty());
    for (const auto* pAction : ObjectsOf<const CActionTemplate>(m_Actions.GetTemplates())) {
        SCOPED_TRACE(pAction->m_strName.GetString());
        const CString strDesignerPage = m_Topics.GetTopicPage(pAction->m_strName);
        EXPECT_TRUE(IsPage(strDesignerPage));
        // The script editor's topic begins with "/" and the designer's page does not:
        // "/Program_Reference/Actions/File.Copy.htm" loses its first character before the two are
        // compared.
        const CString strScribwellPage = CHelpHandler::GetActionTopic("", pAction->m_strName).Mid(1);
        EXPECT_EQ(strScribwellPage, strDesignerPage);
        const std::string strText = ReadAll((kData + "/Help/" + strScribwellPage).GetString());
        // The heading must be the action's exact name, so a page copied from another action and
        // left unchanged does not pass.
        EXPECT_NE(strText.find("<h1>" + std::string(pAction->m_strName.GetString()) + "</h1>"), std::string::npos);
    }
}

TEST_F(HelpPagesTest, EveryLinkOfTheHelpLeadsToAPageThatIsThere)
{
    const fs::path help = fs::path(kData.GetString()) / "Help";
    // The first group is the path and the second the anchor with its "#". A colon cannot be part
    // of the path, so links with a scheme are not matched and not counted.
    const std::regex link("href=\"([^\"#:]*)(#[^\"]*)?\"");
    int nLinks = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(help)) {
        if (!entry.is_regular_file() || (entry.path().extension() != ".htm" && entry.path().extension() != ".html"))
            continue;
        const std::string strText = ReadAll(entry.path());
        for (std::sregex_iterator it(strText.begin(), strText.end(), link), end; it != end; ++it, ++nLinks) {
            // A link counts from the folder of the page that holds it: "../index.html" in
            // "Program_Reference/Actions" becomes "Program_Reference/index.html". It is then
            // expressed relative to the help folder, the form that IsPage expects.
            const fs::path target = (entry.path().parent_path() / (*it)[1].str()).lexically_normal();
            const std::string strPage = fs::relative(target, help).string() + (*it)[2].str();
            SCOPED_TRACE(fs::relative(entry.path(), help).string() + " -> " + strPage);
            EXPECT_TRUE(IsPage(strPage.c_str()));
        }
    }
    EXPECT_GT(nLinks, 100);  // the action and topic pages link back
}
