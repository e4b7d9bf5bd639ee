// Every page of the Screen Properties sheet that has a topic finds it in the shipped help: each kind's
// attributes, style and actions topics lead to the page of a section of the contents page.

#include "screendesign/ScreenKindTopics.h"

#include "platform/ui/RecordingUserInterface.h"
#include "screens/ScreenKinds.h"
#include "shell/TSYHelpTopicDisplayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

TEST(ScreenKindTopicsTest, EveryKindsTopicsOpenASectionOfTheShippedHelp)
{
    CRecordingUserInterface ui;
    CTSYHelpTopicDisplayer help;
    const CString strData = TESSALY_SOURCE_DATA_DIR;
    ASSERT_TRUE(help.LoadTopicMap(strData + "/Data/_help_map.xml", "tsy80.chm", strData + "/Help/index.html"));
    std::ifstream in((strData + "/Help/index.html").GetString(), std::ios::binary);
    const std::string strPage((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int nKind = SCREEN_KIND_STATIC_TEXT; nKind <= SCREEN_KIND_CUSTOM; nKind += 5) {
        SCOPED_TRACE(nKind);
        const SScreenKindTopics* pTopics = FindScreenKindTopics(nKind);
        ASSERT_NE(pTopics, nullptr);
        for (const char* pszTopic : {pTopics->pszAttributes, pTopics->pszStyle, pTopics->pszActions}) {
            const CString strTarget = help.GetTopicPage(pszTopic);
            ASSERT_FALSE(strTarget.IsEmpty()) << pszTopic;
            const std::filesystem::path page = (strData + "/Help/" + strTarget).GetString();
            EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
            EXPECT_NE(strPage.find("id=\"" + page.stem().string() + "\""), std::string::npos) << pszTopic;
        }
    }
    EXPECT_EQ(FindScreenKindTopics(999), nullptr);
}
