/*
 * Checks CTSY60ProjectReport, which fills an HTML template with facts about the project and its
 * file. Report makes a new document and loads the fixture template into m_strText, where
 * FillProjectFileInfo replaces the markers with values. Project data and the path must therefore
 * be set before that call. Repeat blocks are filled row by row, and Save writes the result to
 * m_strOutputPath.
 */
#include "reports/TSY60ProjectReport.h"

#include "common/VLTextFile.h"
#include "document/tests/DesignDocFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const CString kFixtures = TESSALY_TEST_SOURCE_DIR "/tests/data/";

class TSY60ProjectReportTest : public CDesignDocFixture {
protected:
    /// The fixture template loaded into a report of a new project.
    CTSY60ProjectReport& Report()
    {
        // EXPECT is used because an ASSERT needs a function that returns void. The document comes
        // first, as the report is built on it.
        EXPECT_TRUE(Doc().OnNewDocument());
        m_pReport = std::make_unique<CTSY60ProjectReport>(Doc());
        m_pReport->m_strTemplatePath = kFixtures + "ProjectReportTemplate.htm";
        EXPECT_TRUE(m_pReport->LoadTemplate());
        return *m_pReport;
    }

    // Owns the report that Report hands out by reference. Another call to Report replaces it and
    // leaves the earlier reference dangling.
    std::unique_ptr<CTSY60ProjectReport> m_pReport;
};

TEST_F(TSY60ProjectReportTest, UnsavedProjectFillsTheTemplate)
{
    CTSY60ProjectReport& report = Report();
    Doc().m_Parts.m_ProjectData.m_ProjFileDesc = "Tools & <More>";
    Doc().m_Parts.m_ProjectData.m_ProjFileAuthor = "Ann";
    Doc().m_Parts.m_ProjectData.m_ProjFileCompany = "Acme";
    Doc().m_Parts.m_ProjectData.m_ProjFileNotes = "Line one";
    report.FillProjectFileInfo();
    // The block's pattern is fetched once, before the rows are added, and serves for both of them.
    const CString strPattern = report.GetRepeatBlock("FILES");
    report.ExpandRepeatBlock(strPattern, {{"NAME", "a.txt"}, {"SIZE", "10"}}, "FILES");
    report.ExpandRepeatBlock(strPattern, {{"NAME", "b.txt"}, {"SIZE", "20"}}, "FILES");
    report.m_strOutputPath = m_Tree.Path("report.htm");
    ASSERT_TRUE(report.Save());
    CString strExpected;
    ASSERT_EQ(CVLTextFile::ReadTextFile(kFixtures + "ProjectReportUnsaved.htm", strExpected), 0);
    EXPECT_EQ(m_Tree.Read("report.htm"), strExpected.Str());
}

TEST_F(TSY60ProjectReportTest, SavedProjectShowsItsFileFacts)
{
    CTSY60ProjectReport& report = Report();
    const CString strPath = m_Tree.Path("App & Co.ty8");
    ASSERT_TRUE(Doc().SaveProject(strPath, true));
    Doc().SetPathName(strPath);
    // A short text takes the template's place, with bars between the markers so that each value
    // can be told apart.
    report.m_strText = "<!--*PROJ_FILE_NAME*-->|<!--*PROJ_FILE_SIZE*-->|<!--*PROJ_FILE_CREATED*-->|"
                       "<!--*PROJ_FILE_MODIFIED*-->";
    report.FillProjectFileInfo();
    const std::string strSize = std::to_string(std::filesystem::file_size(m_Tree.Native("App & Co.ty8")));
    // The expected name has its ampersand already escaped, while the size is read from the real
    // file name.
    const std::string strName = m_Tree.Path("App &amp; Co.ty8").GetString();
    const std::string strText = report.m_strText.GetString();
    EXPECT_EQ(strText.rfind(strName + "|" + strSize + "|", 0), 0u) << strText;
    const CString strYear = CTime::GetCurrentTime().Format("%Y");
    EXPECT_NE(strText.find(std::string(", ") + strYear.GetString() + " - "), std::string::npos) << strText;
}

TEST_F(TSY60ProjectReportTest, SavedPathWithoutItsFileShowsUnknown)
{
    CTSY60ProjectReport& report = Report();
    // The document has a path but nothing was written there, so each of the three facts falls back
    // to Unknown.
    Doc().SetPathName(m_Tree.Path("gone.ty8"));
    report.m_strText = "<!--*PROJ_FILE_SIZE*-->|<!--*PROJ_FILE_CREATED*-->|<!--*PROJ_FILE_MODIFIED*-->";
    report.FillProjectFileInfo();
    EXPECT_EQ(report.m_strText, "Unknown|Unknown|Unknown");
}

TEST_F(TSY60ProjectReportTest, ImagePathPrefersTheNameThenTheProgramImages)
{
    CTSY60ProjectReport& report = Report();
    Doc().m_strProgramFolder = m_Tree.MakeFolder("program");
    const CString strOwn = m_Tree.Write("own.png");
    const CString strShipped = m_Tree.Write("program/images/logo.png");
    // A path that exists is returned as it is, a bare name is then looked up in the program's
    // images folder, and a name found nowhere comes back unchanged.
    EXPECT_EQ(report.GetImagePath(strOwn), strOwn);
    EXPECT_EQ(report.GetImagePath("logo.png"), strShipped);
    EXPECT_EQ(report.GetImagePath("none.png"), "none.png");
}

TEST(TSY60ProjectReportBoolTest, BoolTextIsUpperCase)
{
    EXPECT_STREQ(CTSY60ProjectReport::BoolText(TRUE), "TRUE");
    EXPECT_STREQ(CTSY60ProjectReport::BoolText(FALSE), "FALSE");
}

}  // namespace
