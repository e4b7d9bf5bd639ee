// The Files section of the project report.

#include "reports/SetupReporter.h"

#include "project/OSConditionManager.h"
#include "reports/tests/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks the Files section by building small projects in memory and comparing the HTML that comes
// out. AddEntry puts a record into the archive or external list, the test then changes single
// fields, and Page runs the report with the chosen switches. Entry cuts one record out of the
// page, so labels, line order, double spaces and CR LF ends can be compared exactly. The last two
// tests pass a scripted busy window to Run instead and look at cancelling and at the number of
// pumps.
class SetupReporterFilesTest : public CReporterFixture {
protected:
    // The list stores the pointer, so the returned reference is the listed object itself and later
    // changes to it reach the report. The full name is built as "/src/" plus the name, which is
    // the text the progress output shows.
    CSetupFileData& AddEntry(CObList& list, const char* pszName)
    {
        auto* pEntry = new CSetupFileData;
        pEntry->m_FileName = pszName;
        pEntry->m_FullName = CString("/src/") + pszName;
        pEntry->m_Source = "/src";
        pEntry->m_Dest = "%AppFolder%";
        list.AddTail(pEntry);
        return *pEntry;
    }

    /// The lines of the nth entry of the page (from 0): from its "Type:" line to the next entry, heading or
    /// the end of the page.
    static std::string Entry(const std::string& strPage, int nIndex)
    {
        const std::string strType = "<p><b>Type:</b>";
        size_t nStart = strPage.find(strType);
        // The search restarts one character after the last match, or it would find the same one
        // again. The npos test is needed because npos + 1 wraps to 0 and would start over at the
        // top of the page. For nIndex 1 the loop runs once and stops at the second entry.
        for (int i = 0; i < nIndex && nStart != std::string::npos; ++i)
            nStart = strPage.find(strType, nStart + 1);
        if (nStart == std::string::npos)
            return std::string();
        // npos is the largest size_t, so a mark that is not found loses against any that is. "<h"
        // catches the next heading of any level but not the closing html tag, which is searched
        // for separately. With no mark at all, substr simply stops at the end of the page.
        const size_t nEnd =
            std::min({strPage.find(strType, nStart + 1), strPage.find("<h", nStart), strPage.find("</html>", nStart)});
        return strPage.substr(nStart, nEnd - nStart);
    }
};

TEST_F(SetupReporterFilesTest, EmptyListsGiveTheirEmptyTexts)
{
    NewProject();
    const std::string strPage = Page({REPORT_FILES});
    // The closing html tag right after the last text shows that nothing else follows the two
    // lists.
    EXPECT_NE(strPage.find("<h2>Files</h2>\r\n\r\n<h3>Archive Files</h3>\r\n\r\n<p>No Archive Files.</p>\r\n"
                           "<h3>External Files</h3>\r\n\r\n<p>No External Files.</p>\r\n</html>"),
              std::string::npos);
}

TEST_F(SetupReporterFilesTest, ArchiveFileShowsItsBasicProperties)
{
    CDesignDoc& doc = NewProject();
    CSetupFileData& entry = AddEntry(doc.m_Parts.m_ArchiveFiles, "tool.exe");
    entry.m_Desc = "The tool";
    // Above the 32-bit limit of 4294967296: a size cut to 32 bits would be reported as 705032704.
    entry.m_Size = 5000000000ULL;
    // 0x20 is archive and 0x01 is read-only, giving "R__A"; the underscores hold the places of the
    // attributes that are not set.
    entry.m_Attrib = 0x21;
    // The three times cover the 12-hour clock: 13:04 becomes 01:04 PM, 09:08 stays in the morning,
    // and hour 0 is written as 12 AM.
    entry.m_TmCreate = CTime(2024, 1, 2, 13, 4, 5);
    entry.m_TmModify = CTime(2024, 3, 4, 9, 8, 7);
    entry.m_TmAccess = CTime(2025, 12, 31, 0, 0, 1);
    entry.m_UseTrueVer = 1;
    // Each value packs two version numbers, high word first: 0x00020003 gives 2.3 and 0x00040005
    // gives 4.5. The 0xFFFF further down must come out as 65535, so the words are read as
    // unsigned.
    entry.m_ProdVerMS = 0x00020003;
    entry.m_ProdVerLS = 0x00040005;
    entry.m_FileVerMS = 0x00010000;
    entry.m_FileVerLS = 0x0000FFFF;
    // The whole entry is compared, so this also proves that REPORT_FILES alone brings the basic
    // properties and no verbose line.
    EXPECT_EQ(Entry(Page({REPORT_FILES}), 0),
              "<p><b>Type:</b>  File<br>\r\n"
              "<b>Filename:</b>  tool.exe<br>\r\n"
              "<b>Local folder:</b>  /src<br>\r\n"
              "<b>Install to:</b>  %AppFolder%<br>\r\n"
              "<b>Description:</b>  The tool<br>\r\n"
              "<b>File size:</b>  5000000000 bytes<br>\r\n"
              "<b>File attributes:</b>  R__A<br>\r\n"
              "<b>Created:</b>  02-Jan-24  01:04:05 PM<br>\r\n"
              "<b>Modified:</b>  04-Mar-24  09:08:07 AM<br>\r\n"
              "<b>Accessed:</b>  31-Dec-25  12:00:01 AM<br>\r\n"
              "<b>Product version:</b>  2.3.4.5<br>\r\n"
              "<b>File version:</b>  1.0.0.65535<br>\r\n");
    EXPECT_TRUE(m_Output.HasLine("> /src/tool.exe"));
}

TEST_F(SetupReporterFilesTest, FileWithoutTrueVersionShowsNotAvailable)
{
    CDesignDoc& doc = NewProject();
    // The product version is filled in but m_UseTrueVer keeps its default, so the flag and not the
    // number decides what is shown.
    AddEntry(doc.m_Parts.m_ArchiveFiles, "a.txt").m_ProdVerMS = 0x00010002;
    const std::string strEntry = Entry(Page({REPORT_FILES}), 0);
    EXPECT_NE(strEntry.find("<b>Product version:</b>  Not Available<br>\r\n<b>File version:</b>  Not Available<br>"),
              std::string::npos);
}

TEST_F(SetupReporterFilesTest, RunTimeFolderOnlyForExternalAndCompressOnlyForArchive)
{
    CDesignDoc& doc = NewProject();
    // Both entries get a run-time folder, so its absence from the archive entry comes from the
    // list the entry is in and not from an empty value.
    AddEntry(doc.m_Parts.m_ArchiveFiles, "in.txt").m_RTSource = "never shown";
    AddEntry(doc.m_Parts.m_ExternalFiles, "out.txt").m_RTSource = "%SrcFolder%\\out.txt";
    const std::string strPage = Page({REPORT_FILES, REPORT_VERBOSE_FILE_PROPERTIES});
    // Archive files are written before external ones, so entry 0 is in.txt and entry 1 is out.txt.
    const std::string strArchive = Entry(strPage, 0);
    const std::string strExternal = Entry(strPage, 1);
    EXPECT_EQ(strArchive.find("Run-time folder:"), std::string::npos);
    EXPECT_NE(strArchive.find("<b>Compress file:</b>  Yes<br>"), std::string::npos);
    EXPECT_NE(strExternal.find("<b>Run-time folder:</b>  %SrcFolder%\\out.txt<br>"), std::string::npos);
    EXPECT_EQ(strExternal.find("Compress file:"), std::string::npos);
}

TEST_F(SetupReporterFilesTest, FolderReferenceShowsOnlyItsLines)
{
    CDesignDoc& doc = NewProject();
    // For a folder reference the file name is the mask: "*.dll" appears under "File mask:" and
    // there is no "Filename:" line.
    CSetupFileData& entry = AddEntry(doc.m_Parts.m_ArchiveFiles, "*.dll");
    entry.m_FldRef = 1;
    entry.m_MatchMode = 1;
    entry.m_RegTTF = 1;
    // Set on purpose although it must stay hidden: a folder reference keeps the line about
    // registering the font but drops the font name.
    entry.m_TTFName = "never shown";
    const std::string strEntry = Entry(Page({REPORT_FILES, REPORT_VERBOSE_FILE_PROPERTIES}), 0);
    // rfind with start position 0 can match only at the very beginning, which makes this a prefix
    // test: the nine lines must open the entry, with none before or between them.
    EXPECT_EQ(strEntry.rfind("<p><b>Type:</b>  Folder Reference<br>\r\n"
                             "<b>Local folder:</b>  /src<br>\r\n"
                             "<b>Recurse subfolders:</b>  Yes<br>\r\n"
                             "<b>File mask:</b>  *.dll<br>\r\n"
                             "<b>Match mode:</b>  Files that do not match<br>\r\n"
                             "<b>Install to:</b>  %AppFolder%<br>\r\n"
                             "<b>Overwrite:</b>  Overwrite if existing file is older<br>\r\n"
                             "<b>Compress file:</b>  Yes<br>\r\n"
                             "<b>Suppress \"In Use\" notice:</b>  No<br>\r\n",
                             0),
              0u)
        << strEntry;
    // Some of these are only parts of labels, so "version:" covers both the product and the file
    // version, and "shortcut" covers each label with that word in lower case.
    for (const char* pszHidden : {"Filename:", "File size:", "Created:", "version:", "shortcut", "Icon", "Fontname"}) {
        SCOPED_TRACE(pszHidden);
        EXPECT_EQ(strEntry.find(pszHidden), std::string::npos);
    }
    EXPECT_NE(strEntry.find("<b>Register as TrueType font:</b>  Yes<br>"), std::string::npos);
}

TEST_F(SetupReporterFilesTest, VerboseFileLinesInOrder)
{
    CDesignDoc& doc = NewProject();
    CSetupFileData& entry = AddEntry(doc.m_Parts.m_ArchiveFiles, "font.ttf");
    entry.m_Overwrite = OVERWRITE_ASK;
    entry.m_SCDesk = 1;
    entry.m_SCCust = 1;
    entry.m_CustSCPath = "%Desktop%\\Tools";
    entry.m_SCDesc = "Font";
    entry.m_SCWork = "%AppFolder%";
    // The run mode is reported as its plain number, 2 in the expected text.
    entry.m_IcoShowMd = SHORTCUT_RUN_MAXIMIZED;
    entry.m_SCArgs = "/x";
    // The shortcut key is also written as a raw decimal number: 0x0241 is 2 * 256 + 65 = 577.
    entry.m_IcoHK = 0x0241;
    entry.m_UseExtIco = 1;
    entry.m_IcoFN = "app.ico";
    entry.m_IcoIdx = 3;
    entry.m_Compress = 0;
    // With this flag off the four attribute lines appear and are taken from m_Attr. 0x21 sets
    // read-only and archive, so hidden and system read "No".
    entry.m_UseOrigAttr = 0;
    entry.m_Attr = 0x21;
    entry.m_InstallOrder = 7;
    entry.m_RegTTF = 1;
    entry.m_TTFName = "Sans & Serif";
    // The entry's lists are emptied before filling, here and for the packages, so that any
    // defaults of a new entry cannot add names to the expected lines.
    entry.m_BuildConfigs.RemoveAll();
    entry.m_BuildConfigs.AddTail("Release");
    entry.m_BuildConfigs.AddTail("Debug");
    COSConditionManager systems;
    entry.m_OSCond.RemoveAll();
    // RemoveAll leaves an array of length zero, so it is brought back to its full word count
    // before systems are added to it.
    entry.m_OSCond.SetSize(kOSConditionWords);
    systems.Add(entry.m_OSCond, OSID_WIN95, 0xFFFF);
    systems.Add(entry.m_OSCond, OSID_WIN98, 0xFFFF);
    entry.m_RTCond = "a < b";
    entry.m_Packages.RemoveAll();
    entry.m_Packages.AddTail("Core");
    entry.m_Packages.AddTail("Fonts");
    entry.m_Notes = "n";
    const std::string strEntry = Entry(Page({REPORT_FILES, REPORT_VERBOSE_FILE_PROPERTIES}), 0);
    // If the "Overwrite:" label were missing, find would return npos and substr would throw, which
    // also fails the test.
    const std::string strVerbose = strEntry.substr(strEntry.find("<b>Overwrite:"));
    // The custom location label appears twice, first with the flag and then with the path.
    // "Fontname" carries no colon. Configurations and packages are joined with a comma and a
    // space, operating systems with a comma alone; the system names come from GetText, so the test
    // does not fix their wording.
    EXPECT_EQ(strVerbose,
              std::string("<b>Overwrite:</b>  Ask the user<br>\r\n"
                          "<b>Desktop shortcut:</b>  Yes<br>\r\n"
                          "<b>Startup shortcut:</b>  No<br>\r\n"
                          "<b>Quick launch shortcut:</b>  No<br>\r\n"
                          "<b>Start menu shortcut:</b>  No<br>\r\n"
                          "<b>Start menu programs shortcut:</b>  No<br>\r\n"
                          "<b>Start menu AppFolder shortcut:</b>  No<br>\r\n"
                          "<b>Custom shortcut location:</b>  Yes<br>\r\n"
                          "<b>Custom shortcut location:</b>  %Desktop%\\Tools<br>\r\n"
                          "<b>Shortcut description:</b>  Font<br>\r\n"
                          "<b>Start in folder:</b>  %AppFolder%<br>\r\n"
                          "<b>Run mode:</b>  2<br>\r\n"
                          "<b>Command line arguments:</b>  /x<br>\r\n"
                          "<b>Shortcut key:</b>  577<br>\r\n"
                          "<b>Icon mode:</b>  Custom<br>\r\n"
                          "<b>Icon path:</b>  app.ico<br>\r\n"
                          "<b>Icon index:</b>  3<br>\r\n"
                          "<b>Compress file:</b>  No<br>\r\n"
                          "<b>Suppress \"In Use\" notice:</b>  No<br>\r\n"
                          "<b>Use failsafe copy method:</b>  No<br>\r\n"
                          "<b>Create backup:</b>  No<br>\r\n"
                          "<b>Disable CRC check:</b>  No<br>\r\n"
                          "<b>Use original attributes:</b>  No<br>\r\n"
                          "<b>Read-only attribute:</b>  Yes<br>\r\n"
                          "<b>Archive attribute:</b>  Yes<br>\r\n"
                          "<b>Hidden attribute:</b>  No<br>\r\n"
                          "<b>System attribute:</b>  No<br>\r\n"
                          "<b>Install order:</b>  7<br>\r\n"
                          "<b>Uninstall - Never remove:</b>  No<br>\r\n"
                          "<b>Shared/System file:</b>  No<br>\r\n"
                          "<b>Register COM interface:</b>  No<br>\r\n"
                          "<b>Register TypeLib:</b>  No<br>\r\n"
                          "<b>Register as TrueType font:</b>  Yes<br>\r\n"
                          "<b>Fontname</b>  Sans &amp; Serif<br>\r\n"
                          "<b>Build configurations:</b>  Release, Debug<br>\r\n"
                          "<b>Operating systems:</b>  ") +
                  systems.GetText(OSID_WIN95).GetString() + "," + systems.GetText(OSID_WIN98).GetString() +
                  "<br>\r\n"
                  "<b>Script condition:</b>  a &lt; b<br>\r\n"
                  "<b>Packages:</b>  Core, Fonts<br>\r\n"
                  "<b>Notes:</b>  n<br>\r\n");
}

TEST_F(SetupReporterFilesTest, OriginalAttributesHideTheFourAttributeLines)
{
    CDesignDoc& doc = NewProject();
    AddEntry(doc.m_Parts.m_ArchiveFiles, "a.txt").m_UseOrigAttr = 1;
    const std::string strEntry = Entry(Page({REPORT_FILES, REPORT_VERBOSE_FILE_PROPERTIES}), 0);
    // In this state the label is written without the colon it has when the answer is "No", and the
    // install order follows directly after it.
    EXPECT_NE(strEntry.find("<b>Use original attributes</b>  Yes<br>\r\n<b>Install order:</b>"), std::string::npos);
    // The singular matters: "File attributes:" among the basic lines does not contain
    // "attribute:", so only the four hidden lines could match.
    EXPECT_EQ(strEntry.find("attribute:"), std::string::npos);
}

TEST_F(SetupReporterFilesTest, WithoutTheVerboseSwitchNoVerboseLine)
{
    CDesignDoc& doc = NewProject();
    AddEntry(doc.m_Parts.m_ArchiveFiles, "a.txt");
    const std::string strEntry = Entry(Page({REPORT_FILES, REPORT_FILE_PROPERTIES}), 0);
    // The file version is the last basic line, so finding it shows that the entry was written to
    // its end and the verbose lines are not missing just because the text was cut short.
    EXPECT_NE(strEntry.find("<b>File version:</b>"), std::string::npos);
    EXPECT_EQ(strEntry.find("Overwrite:"), std::string::npos);
    EXPECT_EQ(strEntry.find("Notes:"), std::string::npos);
}

TEST_F(SetupReporterFilesTest, CancelInTheArchiveListStopsBeforeTheExternalEntries)
{
    CDesignDoc& doc = NewProject();
    AddEntry(doc.m_Parts.m_ArchiveFiles, "one.txt");
    AddEntry(doc.m_Parts.m_ArchiveFiles, "two.txt");
    AddEntry(doc.m_Parts.m_ExternalFiles, "ext.txt");
    CScriptedBusyWindow busy(3);  // after the start, before the section, then after the first entry
    // A cancelled run returns 0. The pump after one.txt reports the cancel, so two.txt is never
    // reached.
    EXPECT_EQ(Run({REPORT_FULL, REPORT_FILES, REPORT_LANGUAGES}, &busy), 0);
    EXPECT_TRUE(m_Output.HasLine("> /src/one.txt"));
    EXPECT_FALSE(m_Output.HasLine("> /src/two.txt"));
    // The external list is still announced after the cancel, but none of its entries is processed.
    // That is why the project needs ext.txt: without it the next check would prove nothing.
    EXPECT_TRUE(m_Output.HasLine("Generating external file listing..."));
    EXPECT_FALSE(m_Output.HasLine("> /src/ext.txt"));
    EXPECT_FALSE(m_Output.HasLine("Generating languages...")) << "the run goes on after the cancel";
    EXPECT_EQ(m_Output.m_Lines.back(), "Report generation cancelled.");
    // A cancelled run must not leave a report file behind, not even a partial one.
    EXPECT_FALSE(m_Tree.Exists("report/Report.htm"));
}

TEST_F(SetupReporterFilesTest, EveryEntryIsPumpedSoCancelStaysResponsive)
{
    CDesignDoc& doc = NewProject();
    for (const char* pszName : {"a", "b", "c"})
        AddEntry(doc.m_Parts.m_ArchiveFiles, pszName);
    AddEntry(doc.m_Parts.m_ExternalFiles, "d");
    CScriptedBusyWindow busy;
    ASSERT_NE(Run({REPORT_FULL, REPORT_FILES}, &busy), 0);
    // The 4 is one pump for each entry, three archive files and one external file; the 11 are the
    // pumps of the rest of the run. A pump added or removed elsewhere in the run changes the first
    // number.
    EXPECT_EQ(busy.m_nPumps, 11 + 4);
}

}  // namespace
