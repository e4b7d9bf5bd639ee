/*
 * Checks the HTML page that CSetupReporter writes, first through its static text functions and
 * then through whole runs. A run needs a project from NewProject and takes a list of section
 * switches, where an empty list gives a page with the header alone. Page returns the text of the
 * finished page, while Run returns zero when the run fails or is cancelled. The fixture's runs
 * write to report/Report.htm in the temporary tree and send their progress lines to m_Output, so
 * tests can compare both the file and the messages. Project data and the program folder have to be
 * set before the run that reads them.
 */
#include "reports/SetupReporter.h"

#include "reports/tests/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(SetupReporterTest, FormatItemBuildsEachBlock)
{
    // A paragraph can be spread over several items: the first-line kind opens it, the plain line
    // kind adds to it and the last-line kind closes it, while the one-line kind does both.
    // Paragraphs and headings ignore the label. The numbers 9 and -1 match no kind and give an
    // empty text.
    struct {
        int nKind;
        const char* pszItem;
    } const rows[] = {
        {ITEM_FIRST_LINE, "<p><b>L:</b>  v<br>\r\n"},
        {ITEM_LINE, "<b>L:</b>  v<br>\r\n"},
        {ITEM_LAST_LINE, "<b>L:</b>  v</p>\r\n"},
        {ITEM_ONE_LINE, "<p><b>L:</b>  v</p>\r\n"},
        {ITEM_PARAGRAPH, "<p>v</p>\r\n"},
        {ITEM_HEADING, "<h2>v</h2>\r\n\r\n"},
        {ITEM_SUBHEADING, "<h3>v</h3>\r\n\r\n"},
        {ITEM_MINOR_HEADING, "<h4>v</h4>\r\n\r\n"},
        {ITEM_SCRIPT, "<b>L:</b>\r\n<pre><code>v</code></pre>\r\n"},
        {9, ""},
        {-1, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nKind);
        EXPECT_EQ(CSetupReporter::FormatItem("L:", "v", row.nKind), row.pszItem);
    }
}

TEST(SetupReporterTest, FormatItemEscapesProjectText)
{
    // The ampersand of an escape must not be escaped again. Replacing the angle brackets first and
    // the ampersands afterwards would spoil the result, as each new escape begins with an
    // ampersand itself.
    EXPECT_EQ(CSetupReporter::FormatItem("Description:", "<b>Tools & more</b>", ITEM_LINE),
              "<b>Description:</b>  &lt;b&gt;Tools &amp; more&lt;/b&gt;<br>\r\n");
    // A script holding closing code and pre tags would otherwise end its own block early, and the
    // rest would be read as markup.
    EXPECT_EQ(CSetupReporter::FormatItem("Script:", "if a < b then</code></pre><script>x()</script>", ITEM_SCRIPT),
              "<b>Script:</b>\r\n<pre><code>if a &lt; b then&lt;/code&gt;&lt;/pre&gt;&lt;script&gt;x()&lt;/script&gt;"
              "</code></pre>\r\n");
}

TEST(SetupReporterTest, LineBreaksToHtmlReplacesTheSlashForm)
{
    // The form replaced is four plain characters, a slash and r followed by a slash and n, not the
    // control characters. A real carriage return and line feed pass through unchanged, as the next
    // line checks.
    EXPECT_EQ(CSetupReporter::LineBreaksToHtml("a/r/nb/r/n"), "a<br>b<br>");
    EXPECT_EQ(CSetupReporter::LineBreaksToHtml("a\r\nb"), "a\r\nb");
}

class SetupReporterRunTest : public CReporterFixture {};

TEST_F(SetupReporterRunTest, WithEverySwitchOffThePageHoldsOnlyTheHeader)
{
    NewProject();
    const std::string strPage = Page({});
    // Calling rfind with position 0 can match at the very start only, so a result of 0 means that
    // the page begins with this text. Later tests use the same form.
    EXPECT_EQ(strPage.rfind("<html><head>\r\n<title>Tessaly 8.0 Project Report</title>\r\n<style", 0), 0u);
    EXPECT_NE(
        strPage.find("</style>\r\n</head>\r\n<h1>Tessaly 8.0 Project Report</h1>\r\n\r\n<h2>Report Details</h2>\r\n"
                     "\r\n<p><b>Report Date:</b>  "),
        std::string::npos);
    // The search starts behind the header's own heading, so any h2 found there would belong to a
    // section.
    EXPECT_EQ(strPage.find("<h2>", strPage.find("Report Details") + 20), std::string::npos) << "a section was written";
    const std::string strEnd = "<b>Total archive files:</b>  0<br>\r\n<b>Total external files:</b>  0<br>\r\n"
                               "<b>Total primer files:</b>  0<br>\r\n</html>";
    // The size is checked first because the subtraction below is unsigned and would wrap round for
    // a page shorter than the expected ending.
    ASSERT_GE(strPage.size(), strEnd.size());
    EXPECT_EQ(strPage.substr(strPage.size() - strEnd.size()), strEnd);
}

TEST_F(SetupReporterRunTest, HeaderLinesComeFromTheProjectSettings)
{
    CDesignDoc& doc = NewProject();
    doc.m_Parts.m_ProjectData.m_ProjFileDesc = "Tool <Suite>";
    doc.m_Parts.m_ProjectData.m_ProjFileCompany = "A & B";
    doc.m_Parts.m_ProjectData.m_ProjFileAuthor = "Ann";
    // With no saved version the build line falls back to the version that created the project,
    // here 8.0.0.7. The next test sets both, and there the saved version wins.
    doc.m_Parts.m_ProjectData.m_ProjFileSavedVer = "";
    doc.m_Parts.m_ProjectData.m_ProjFileCreatedVer = "8.0.0.7";
    AddFile("a.txt");
    AddFile("b.txt");
    const std::string strPage = Page({});
    EXPECT_NE(strPage.find("<b>Tessaly build:</b>  8.0.0.7<br>\r\n"
                           "<b>Project filename:</b>  Unsaved project<br>\r\n"
                           "<b>Project title:</b>  Tool &lt;Suite&gt;<br>\r\n"
                           "<b>Company:</b>  A &amp; B<br>\r\n"
                           "<b>Author:</b>  Ann<br>\r\n"
                           "<b>Created:</b>  Unknown<br>\r\n"
                           "<b>Modified:</b>  Unknown<br>\r\n"
                           "<b>Accessed:</b>  Unknown<br>\r\n"
                           "<b>Total archive files:</b>  2<br>\r\n"),
              std::string::npos)
        << strPage;
}

TEST_F(SetupReporterRunTest, SavedProjectShowsItsPathAndFileTimes)
{
    CDesignDoc& doc = NewProject();
    doc.m_Parts.m_ProjectData.m_ProjFileSavedVer = "8.0.0.1";
    doc.m_Parts.m_ProjectData.m_ProjFileCreatedVer = "7.0.0.0";
    const CString strProject = m_Tree.Path("App.ty8");
    // The file has to exist on disk and the document has to know its path before the run, as
    // otherwise the header gives Unknown for the three times.
    ASSERT_TRUE(doc.SaveProject(strProject, true));
    doc.SetPathName(strProject);
    const std::string strPage = Page({});
    EXPECT_NE(strPage.find("<b>Tessaly build:</b>  8.0.0.1<br>"), std::string::npos);
    EXPECT_NE(strPage.find(std::string("<b>Project filename:</b>  ") + strProject.GetString() + "<br>"),
              std::string::npos);
    EXPECT_EQ(strPage.find("Unknown"), std::string::npos);
    // The exact times can't be foreseen, so each line is checked just for the year between a comma
    // and a dash.
    const CString strYear = CTime::GetCurrentTime().Format("%Y");
    for (const char* pszLabel : {"Created:", "Modified:", "Accessed:"}) {
        SCOPED_TRACE(pszLabel);
        const std::string strLine = Between(strPage, std::string("<b>") + pszLabel, "<br>");
        EXPECT_NE(strLine.find(std::string(", ") + strYear.GetString() + " - "), std::string::npos) << strLine;
    }
}

TEST_F(SetupReporterRunTest, WithoutTheStyleSheetTheHeadHoldsOnlyTheTitle)
{
    CDesignDoc& doc = NewProject();
    // The new program folder is empty, so no style sheet is found. The run still succeeds, and the
    // head closes straight after the title.
    doc.m_strProgramFolder = m_Tree.MakeFolder("program");
    const std::string strPage = Page({});
    EXPECT_EQ(strPage.rfind("<html><head>\r\n<title>Tessaly 8.0 Project Report</title>\r\n</head>\r\n<h1>", 0), 0u);
}

TEST_F(SetupReporterRunTest, StyleSheetIsInsertedUnchanged)
{
    CDesignDoc& doc = NewProject();
    doc.m_strProgramFolder = m_Tree.MakeFolder("program");
    // The sheet is looked up under data in the program folder. It brings its own style tags and
    // must go in without escaping, unlike text from the project.
    m_Tree.Write("program/data/REPORT_STYLE.CSS", "<style>h2 { color: red; }</style>\r\n");
    const std::string strPage = Page({});
    EXPECT_EQ(strPage.rfind("<html><head>\r\n<title>Tessaly 8.0 Project Report</title>\r\n"
                            "<style>h2 { color: red; }</style>\r\n</head>\r\n",
                            0),
              0u);
}

TEST_F(SetupReporterRunTest, MissingReportFoldersAreMade)
{
    NewProject();
    CSetupReporter reporter(Doc());
    // Two levels of folders are missing here, so making just the last one would not be enough.
    reporter.m_strReportPath = m_Tree.Path("deep/er/Report.htm");
    ASSERT_NE(reporter.GenerateReport(), 0);
    EXPECT_TRUE(m_Tree.Exists("deep/er/Report.htm"));
}

TEST_F(SetupReporterRunTest, ProgressLinesGoToTheOutputPaneWithoutPumping)
{
    NewProject();
    ASSERT_NE(Run({}), 0);
    // Comparing the whole list also rules out additional lines. No section is switched on, so
    // nothing stands between the header and the writing.
    const std::vector<std::string> expected = {
        "Initializing project report...",
        "Generating report header...",
        std::string("Writing project report file:   ") + m_Tree.Path("report/Report.htm").GetString(),
        "Project report generated successfully.",
    };
    EXPECT_EQ(m_Output.m_Lines, expected);
    EXPECT_FALSE(m_Output.m_bPumped);
}

TEST_F(SetupReporterRunTest, ReportPathThatIsAFolderFailsWithBothLines)
{
    NewProject();
    // A folder already has the report's name, so the file can't be put in place although its
    // parent folder is there.
    m_Tree.MakeFolder("report/Report.htm");
    EXPECT_EQ(Run({}), 0);
    const std::string strPath = m_Tree.Path("report/Report.htm").GetString();
    ASSERT_GE(m_Output.m_Lines.size(), 2u);
    EXPECT_EQ(m_Output.m_Lines[m_Output.m_Lines.size() - 2], "Writing project report file:   " + strPath);
    EXPECT_EQ(m_Output.m_Lines.back(), "Error writing project report file: " + strPath);
    EXPECT_TRUE(std::filesystem::is_directory(m_Tree.Native("report/Report.htm")));
    // The one entry counted is the blocking folder itself. A leftover temporary file beside it
    // would make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_Tree.Native("report")),
                            std::filesystem::directory_iterator()),
              1)
        << "a temporary file was left behind";
}

TEST_F(SetupReporterRunTest, AnExistingReportIsReplacedWhole)
{
    NewProject();
    // The old content is one long run of the letter x. If the new page were written over it
    // without cutting the file, a tail of x would remain, and the search below for eleven in a row
    // would find it.
    m_Tree.Write("report/Report.htm", std::string(100000, 'x'));
    const std::string strPage = Page({});
    EXPECT_EQ(strPage.rfind("<html>", 0), 0u);
    EXPECT_EQ(strPage.find('x' + std::string(10, 'x')), std::string::npos);
}

TEST_F(SetupReporterRunTest, BusyWindowShowsOneStatusTextAndIsClosed)
{
    NewProject();
    CScriptedBusyWindow busy;
    ASSERT_NE(Run({REPORT_FULL, REPORT_LANGUAGES}, &busy), 0);
    EXPECT_EQ(busy.m_nOpens, 1);
    EXPECT_EQ(busy.m_nCloses, 1);
    ASSERT_EQ(busy.m_StatusTexts.size(), 1u);
    EXPECT_EQ(busy.m_StatusTexts[0], "Creating report...");
    // The count is 1 after the start, 9 for the sections and 1 before writing, which makes 11.
    EXPECT_EQ(busy.m_nPumps, 11) << "once after the start, before each of the nine sections and before writing";
}

TEST_F(SetupReporterRunTest, CancelAtAnyCheckWritesNothing)
{
    NewProject();
    // Number 1 is the check after the start, 2 and 6 come before the first and the fifth section,
    // and 11 is the latest one tried.
    for (int nPump : {1, 2, 6, 11}) {
        SCOPED_TRACE(nPump);
        // The output pane keeps its lines between rounds, so it is emptied, and the old report is
        // written again to give each round the same start.
        m_Output.m_Lines.clear();
        m_Tree.Write("report/Report.htm", "old report");
        CScriptedBusyWindow busy(nPump);
        EXPECT_EQ(Run({REPORT_FULL, REPORT_PACKAGES, REPORT_LANGUAGES}, &busy), 0);
        EXPECT_EQ(busy.m_nCloses, 1);
        // Equal numbers show that the run asks no further once the window has reported the cancel.
        EXPECT_EQ(busy.m_nPumps, nPump) << "the run goes on after the cancel";
        EXPECT_EQ(m_Tree.Read("report/Report.htm"), "old report");
        ASSERT_FALSE(m_Output.m_Lines.empty());
        EXPECT_EQ(m_Output.m_Lines.back(), "Report generation cancelled.");
        EXPECT_FALSE(m_Output.HasLine("Project report generated successfully."));
    }
}

TEST_F(SetupReporterRunTest, ProjectMarkupShowsAsTextNotMarkup)
{
    CDesignDoc& doc = NewProject();
    doc.m_Parts.m_ProjectData.m_ProjFileAuthor = "<b>bold</b><script>alert(1)</script>";
    const std::string strPage = Page({});
    // Labels on the page are bold too, so the search is for the author's complete bold text and
    // not for the tag alone.
    EXPECT_EQ(strPage.find("<b>bold</b>"), std::string::npos);
    EXPECT_EQ(strPage.find("<script>"), std::string::npos);
    EXPECT_NE(strPage.find("&lt;b&gt;bold&lt;/b&gt;&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
}

}  // namespace
