#include "shell/HelpTopicPages.h"

#include <gtest/gtest.h>

TEST(HelpTopicPagesTest, EachSectionOfTheContentsIsATopicWithItsHeading)
{
    const CString strContents = "<h2>Files</h2>\n"
                                "<section id=\"logs\"><h3>Log file</h3><p>Where the log goes.</p></section>\n"
                                "<section id=\"\"><h3>No id</h3></section>\n"
                                "<section id=\"theme\" class=\"x\"><p>No heading &amp; more.</p></section>\n"
                                "<section id=\"open\"><h3>Never closed</h3>";
    const std::vector<SHelpTopicSection> sections = CHelpTopicPages::ReadSections(strContents);
    struct {
        const char* pszId;
        const char* pszTitle;
        const char* pszBody;
    } const rows[] = {
        {"logs", "Log file", "<h3>Log file</h3><p>Where the log goes.</p>"},
        {"theme", "", "<p>No heading &amp; more.</p>"},
    };
    ASSERT_EQ(sections.size(), std::size(rows));
    for (size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(rows[i].pszId);
        EXPECT_EQ(sections[i].strId, rows[i].pszId);
        EXPECT_EQ(sections[i].strTitle, rows[i].pszTitle);
        EXPECT_EQ(sections[i].strBody, rows[i].pszBody);
    }
}

TEST(HelpTopicPagesTest, ATopicsPageHoldsItsSectionAndLinksBackToTheContents)
{
    const SHelpTopicSection section{"logs", "Log file", "<h3>Log file</h3><p>Where the log goes.</p>"};
    EXPECT_EQ(CHelpTopicPages::GetPagePath("logs"), "Topics/logs.htm");
    const CString strPage = CHelpTopicPages::WritePage(section);
    EXPECT_NE(strPage.Find("<title>Log file</title>"), -1);
    EXPECT_NE(strPage.Find("<a href=\"../index.html\">"), -1);
    EXPECT_NE(strPage.Find(section.strBody), -1);
}
