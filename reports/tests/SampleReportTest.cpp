// The full report of the sample project: read back by an HTML parser, every section present, no project
// text turned into markup, and one look at it in a headless browser when there is one.

#include "reports/SetupReporter.h"

#include "platform/win32/ChildProcess.h"
#include "reports/tests/ReportTestSupport.h"

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/xmlerror.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// SetUp replaces the placeholders @SAMPLE_DIR@ and @OUTPUT_DIR@ in this template before it opens
// the project. The path is joined from neighbouring string literals, so TESSALY_SOURCE_DATA_DIR
// must itself expand to a literal.
constexpr const char* kSampleTemplate = TESSALY_SOURCE_DATA_DIR "/../examples/sample/Sample.ty8.in";
constexpr const char* kChromium = "/usr/bin/chromium";

// Looks at each input character once, so the ampersand of a replacement is never escaped again:
// "a&b" becomes "a&amp;b". Quotes pass through unchanged.
std::string XmlText(std::string strText)
{
    std::string strEscaped;
    for (char ch : strText) {
        switch (ch) {
        case '&':
            strEscaped += "&amp;";
            break;
        case '<':
            strEscaped += "&lt;";
            break;
        case '>':
            strEscaped += "&gt;";
            break;
        default:
            strEscaped += ch;
        }
    }
    return strEscaped;
}

/// The parsed page with every complaint the parser made.
struct SParsedPage {
    // Owned by this struct. The implicit copy would share the pointer and free it twice, so the
    // helpers take the struct by reference.
    htmlDocPtr pDoc = nullptr;
    std::vector<std::string> errors;
    // xmlFreeDoc accepts null, which covers a page that was never parsed.
    ~SParsedPage() { xmlFreeDoc(pDoc); }
};

// Callback for libxml; pContext is the address of the errors vector that Parse registers. A
// missing message is replaced by "?" because building a string from null is undefined.
void CollectError(void* pContext, xmlErrorPtr pError)
{
    auto& errors = *static_cast<std::vector<std::string>*>(pContext);
    errors.push_back("line " + std::to_string(pError->line) + ": " + (pError->message ? pError->message : "?"));
}

// The HTML parser repairs bad markup and usually still returns a tree, so a non-null pDoc proves
// little; the collected errors tell whether the page was well formed. The encoding is passed in,
// so it does not depend on what the page declares.
void Parse(const std::string& strPage, SParsedPage& page)
{
    xmlSetStructuredErrorFunc(&page.errors, CollectError);
    page.pDoc = htmlReadMemory(strPage.data(), static_cast<int>(strPage.size()), "report.htm", "windows-1252",
                               HTML_PARSE_NONET);
    // The handler is libxml state that outlives this call. Left in place, it would keep a pointer
    // to page.errors after the page is gone.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
}

// Walks siblings in the loop and children by recursion, so the texts arrive in document order.
// Names match without regard to case, and a null node ends the walk at once.
void CollectElements(xmlNodePtr pNode, const char* pszName, std::vector<std::string>& texts)
{
    for (; pNode; pNode = pNode->next) {
        if (pNode->type == XML_ELEMENT_NODE && xmlStrcasecmp(pNode->name, BAD_CAST pszName) == 0) {
            // Gives the joined text of the node and its descendants with entities decoded. The
            // buffer belongs to the caller, so it is copied and then released with xmlFree.
            xmlChar* pText = xmlNodeGetContent(pNode);
            texts.emplace_back(reinterpret_cast<const char*>(pText));
            xmlFree(pText);
        }
        CollectElements(pNode->children, pszName, texts);
    }
}

std::vector<std::string> Elements(const SParsedPage& page, const char* pszName)
{
    std::vector<std::string> texts;
    CollectElements(xmlDocGetRootElement(page.pDoc), pszName, texts);
    return texts;
}

// Loads the sample project afresh for each test: SetUp fills in the template, writes it below
// m_Tree and opens it from there. FullReport then runs the reporter on that document, so a test
// can change Doc() between the two steps.
class SampleReportTest : public CReporterFixture {
protected:
    void SetUp() override
    {
        std::ifstream in(kSampleTemplate, std::ios::binary);
        ASSERT_TRUE(in) << kSampleTemplate;
        std::string strProject((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // canonical removes the ".." parts and throws when the folder does not exist, which fails
        // the test before any report is made.
        const std::string strFiles = std::filesystem::canonical(TESSALY_SOURCE_DATA_DIR "/../examples/sample/files");
        // Both paths go in escaped, so an ampersand in a folder name stays text in the project
        // file.
        strProject = std::regex_replace(strProject, std::regex("@SAMPLE_DIR@"), XmlText(strFiles));
        strProject =
            std::regex_replace(strProject, std::regex("@OUTPUT_DIR@"), XmlText(m_Tree.MakeFolder("out").GetString()));
        m_Tree.Write("Sample.ty8", strProject);
        ASSERT_TRUE(Doc().OnOpenDocument(m_Tree.Path("Sample.ty8")));
    }

    /// The report with every section and the verbose file properties.
    std::string FullReport()
    {
        return Page({REPORT_FULL, REPORT_FILES, REPORT_FILE_PROPERTIES, REPORT_VERBOSE_FILE_PROPERTIES,
                     REPORT_SESSION_VARIABLES, REPORT_SCREENS, REPORT_ACTIONS, REPORT_PACKAGES, REPORT_LANGUAGES,
                     REPORT_RESOURCES, REPORT_UNINSTALL_SETTINGS, REPORT_BUILD_CONFIGURATIONS});
    }
};

TEST_F(SampleReportTest, FullReportParsesCleanlyWithEverySection)
{
    const std::string strPage = FullReport();
    SParsedPage page;
    Parse(strPage, page);
    ASSERT_NE(page.pDoc, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(page.errors.empty()) << page.errors.front();
    EXPECT_EQ(Elements(page, "title"), std::vector<std::string>{"Tessaly 8.0 Project Report"});
    EXPECT_EQ(Elements(page, "h1"), std::vector<std::string>{"Tessaly 8.0 Project Report"});
    // Comparing whole vectors catches a missing, extra or misplaced section at once. The order is
    // that of the page, not of the switches: Uninstall Settings comes before Resources.
    const std::vector<std::string> sections = {
        "Report Details", "Files",     "Session Variables",  "Screens",   "Actions",
        "Packages",       "Languages", "Uninstall Settings", "Resources", "Build Configurations"};
    EXPECT_EQ(Elements(page, "h2"), sections);
    EXPECT_EQ(Elements(page, "style").size(), 1u);
    EXPECT_EQ(Elements(page, "script").size(), 0u);

    const std::vector<std::string> h3 = Elements(page, "h3");
    for (const char* pszPart :
         {"Archive Files", "External Files", "Before Installing Screens", "Project Event Actions", "Dependencies",
          "Primer Files", "Global Functions", "Script Files", "Plugins", "Configuration"}) {
        SCOPED_TRACE(pszPart);
        EXPECT_NE(std::find(h3.begin(), h3.end(), pszPart), h3.end());
    }
    const std::vector<std::string> bold = Elements(page, "b");
    EXPECT_NE(std::find(bold.begin(), bold.end(), "Screen ID:"), bold.end());
    EXPECT_NE(std::find(bold.begin(), bold.end(), "Package ID:"), bold.end());
    EXPECT_NE(std::find(bold.begin(), bold.end(), "Configuration name:"), bold.end());
    EXPECT_FALSE(Elements(page, "code").empty()) << "the sample's event scripts";
}

TEST_F(SampleReportTest, ProjectTextsStayTextInTheParsedPage)
{
    // The closing code and pre tags would end a script block early if they reached the page
    // unescaped; the script element would be counted below.
    const std::string strMarkup = "<b>bold</b> & <script>alert('x')</script></code></pre>";
    Doc().m_Parts.m_ProjectData.m_ProjFileDesc = strMarkup.c_str();
    // GetHead needs a filled list, so the sample must keep at least one archive file.
    auto* pEntry = static_cast<CSetupFileData*>(Doc().m_Parts.m_ArchiveFiles.GetHead());
    pEntry->m_Desc = strMarkup.c_str();
    Doc().m_Parts.m_ProjectData.m_ActionPlugins.AddTail("/plugins/<img src=x>.lmd");
    const std::string strPage = FullReport();
    SParsedPage page;
    Parse(strPage, page);
    ASSERT_NE(page.pDoc, nullptr);
    EXPECT_TRUE(page.errors.empty()) << page.errors.front();
    EXPECT_EQ(Elements(page, "script").size(), 0u);
    EXPECT_EQ(Elements(page, "img").size(), 0u);
    const std::vector<std::string> paragraphs = Elements(page, "p");
    // The parser has decoded the entities again, so correctly escaped text reads exactly like the
    // original markup. A paragraph holds several lines, hence the substring search.
    const auto holds = [&](const std::string& strText) {
        return std::any_of(paragraphs.begin(), paragraphs.end(), [&](const std::string& strParagraph) {
            return strParagraph.find(strText) != std::string::npos;
        });
    };
    EXPECT_TRUE(holds("Project title:  " + strMarkup));
    EXPECT_TRUE(holds("Description:  " + strMarkup));
    EXPECT_TRUE(holds("Plugin path:  /plugins/<img src=x>.lmd"));
}

TEST_F(SampleReportTest, HeadlessBrowserRendersTheReport)
{
    if (!std::filesystem::exists(kChromium))
        GTEST_SKIP() << kChromium << " is not installed: no screenshot of the report";
    // Called for the file it leaves at report/Report.htm; the returned text is not needed here.
    FullReport();
    const std::filesystem::path shots = TESSALY_BINARY_DIR "/screenshots";
    std::filesystem::create_directories(shots);
    const std::filesystem::path shot = shots / "SampleReport.png";
    // An old picture would satisfy the existence check below even if the browser wrote nothing.
    std::filesystem::remove(shot);
    const std::string strUrl = "file://" + std::string(m_Tree.Path("report/Report.htm").GetString());
    CChildProcess browser;
    // The browser gets a profile folder inside the test tree, so the run does not share the user's
    // own profile.
    const std::vector<CString> args = {
        "--headless",
        "--no-sandbox",
        "--disable-gpu",
        "--hide-scrollbars",
        ("--user-data-dir=" + std::string(m_Tree.MakeFolder("browser").GetString())).c_str(),
        ("--screenshot=" + shot.string()).c_str(),
        "--window-size=1280,2000",
        strUrl.c_str()};
    ASSERT_EQ(browser.Start(kChromium, args, "", CChildProcess::kNullDevice, CChildProcess::kNullDevice), 0u);
    // The limit is in milliseconds. Terminate has to come before FAIL, which returns from the test
    // at once and would leave the browser running.
    if (browser.Wait(120000) != CChildProcess::EWait::Ended) {
        browser.Terminate();
        FAIL() << "the browser did not finish within two minutes";
    }
    ASSERT_TRUE(std::filesystem::exists(shot));
    std::ifstream png(shot, std::ios::binary);
    // Zeroed, so a file shorter than eight bytes gives a mismatch instead of a comparison with
    // stray memory. The array has no terminator, hence the explicit length below.
    char signature[8] = {};
    png.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_GT(std::filesystem::file_size(shot), 20000u) << "a blank page";
}

}  // namespace
