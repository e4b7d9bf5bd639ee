/*
 * Checks the record that a publishing wizard fills in. It loads its first values from a build
 * configuration and keeps a pointer to it, takes the answers through its Store methods, and puts
 * them back only when WriteIntoConfig is called. After a build the same record turns its result,
 * counts and collected texts into the closing message, and writes the log to a file. The log tests
 * cover the file's name, line ends, encoding and the replacing of an older file.
 */
#include "builder/PubWizardData.h"

#include "platform/base/LocaleCodePage.h"
#include "platform/mfc/Time.h"
#include "platform/tests/TempTree.h"
#include "project/BuildConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

// Opened as binary so that CR and LF reach the comparisons byte for byte.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The tables below repeat these values (mode 2, KB, 640, folder and file name) as the unchanged
// case, so a change here must be made there too.
void FillConfig(CBuildConfig& config)
{
    config.m_OutputFolder = "#OUTDIR#/setups";
    config.m_Filename = "MySetup.exe";
    config.m_SegmentSizeMode = 2;
    config.m_CustomSegSizeMode = CUSTOM_SEG_SIZE_KB;
    config.m_CustomSegSize = 640;
}

class PubWizardDataTest : public testing::Test {
protected:
    PubWizardDataTest()
    {
        FillConfig(m_Config);
        m_Data.LoadFromConfig(m_Config);
    }

    // Declared before the record, which keeps a pointer to it, and therefore destroyed after it.
    CBuildConfig m_Config;
    CPubWizardData m_Data;
};

}  // namespace

TEST_F(PubWizardDataTest, StartsWithTheConfigurationsValues)
{
    EXPECT_EQ(m_Data.m_pConfig, &m_Config);
    EXPECT_EQ(m_Data.m_nSegmentSizeMode, 2);
    EXPECT_EQ(m_Data.m_nCustomSizeUnit, CUSTOM_SEG_SIZE_KB);
    EXPECT_EQ(m_Data.m_nCustomSize, 640);
    EXPECT_EQ(m_Data.m_strOutputFolder, "#OUTDIR#/setups");
    EXPECT_EQ(m_Data.m_strFileName, "MySetup.exe");
    EXPECT_FALSE(m_Data.m_bChanged);
}

TEST_F(PubWizardDataTest, OnlyADifferentAnswerMarksTheRecordChanged)
{
    // The first row repeats the configuration; each of the others differs from it in exactly one
    // field, so every field is shown to count by itself.
    struct {
        int nMode;
        int nUnit;
        LONGLONG nSize;
        const char* pszFolder;
        const char* pszFile;
        bool bChanged;
    } const rows[] = {
        {2, CUSTOM_SEG_SIZE_KB, 640, "#OUTDIR#/setups", "MySetup.exe", false},
        {5, CUSTOM_SEG_SIZE_KB, 640, "#OUTDIR#/setups", "MySetup.exe", true},
        {2, CUSTOM_SEG_SIZE_MB, 640, "#OUTDIR#/setups", "MySetup.exe", true},
        {2, CUSTOM_SEG_SIZE_KB, 641, "#OUTDIR#/setups", "MySetup.exe", true},
        {2, CUSTOM_SEG_SIZE_KB, 640, "#OUTDIR#/Setups", "MySetup.exe", true},  // compared exactly
        {2, CUSTOM_SEG_SIZE_KB, 640, "#OUTDIR#/setups", "setup.exe", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nMode << "|" << row.nUnit << "|" << row.nSize << "|" << row.pszFolder
                                        << "|" << row.pszFile);
        // A fresh record for each row, so a change noted in one cannot carry over into the next.
        CPubWizardData data;
        data.LoadFromConfig(m_Config);
        data.StoreMediaType(row.nMode, row.nUnit, row.nSize);
        data.StoreLocation(row.pszFolder, row.pszFile);
        EXPECT_EQ(data.m_bChanged != FALSE, row.bChanged);
        EXPECT_EQ(data.m_nCustomSize, row.nSize);
        EXPECT_EQ(data.m_strFileName, row.pszFile);
    }
}

TEST_F(PubWizardDataTest, TheAnswersGoIntoTheConfigurationAsTyped)
{
    m_Data.StoreMediaType(5, CUSTOM_SEG_SIZE_MB, 100);
    m_Data.StoreLocation("/srv/out", "web.exe");
    // True here means that the configuration was altered, not merely that there was one to write
    // to.
    EXPECT_TRUE(m_Data.WriteIntoConfig());
    EXPECT_EQ(m_Config.m_SegmentSizeMode, 5);
    EXPECT_EQ(m_Config.m_CustomSegSizeMode, CUSTOM_SEG_SIZE_MB);
    EXPECT_EQ(m_Config.m_CustomSegSize, 100u);  // not multiplied by its unit
    EXPECT_EQ(m_Config.m_OutputFolder, "/srv/out");
    EXPECT_EQ(m_Config.m_Filename, "web.exe");
    CPubWizardData unbound;
    EXPECT_FALSE(unbound.WriteIntoConfig());  // no configuration: nothing to write
    EXPECT_EQ(unbound.m_pConfig, nullptr);
}

TEST(PubWizardDataWriteTest, WritingSaysWhetherTheConfigurationChangedNotWhetherAPageDid)
{
    struct {
        const char* pszCase;
        std::function<void(CPubWizardData&)> answer;
        bool bChanged;
    } const rows[] = {
        {"nothing answered", [](CPubWizardData&) {}, false},
        {"the same answers", [](CPubWizardData& data) { data.StoreLocation("#OUTDIR#/setups", "MySetup.exe"); }, false},
        {"another folder", [](CPubWizardData& data) { data.StoreLocation("#OUTDIR#/web", "MySetup.exe"); }, true},
        {"another size", [](CPubWizardData& data) { data.StoreMediaType(2, CUSTOM_SEG_SIZE_KB, 641); }, true},
        {"another unit", [](CPubWizardData& data) { data.StoreMediaType(2, CUSTOM_SEG_SIZE_MB, 640); }, true},
        {"a mode changed back",
         [](CPubWizardData& data) {
             // The mode goes from 2 to 5 and back to 2. An answer differed on the way, but what is
             // finally written equals what the configuration holds, so WriteIntoConfig returns
             // false.
             data.StoreMediaType(5, CUSTOM_SEG_SIZE_KB, 640);
             data.StoreMediaType(2, CUSTOM_SEG_SIZE_KB, 640);
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CBuildConfig config;
        FillConfig(config);
        CPubWizardData data;
        data.LoadFromConfig(config);
        row.answer(data);
        EXPECT_EQ(data.WriteIntoConfig(), row.bChanged);
        // Holds in the unchanged rows as well: whatever the return value, the configuration and
        // the record agree afterwards.
        EXPECT_EQ(config.m_OutputFolder, data.m_strOutputFolder);
        // The record keeps the size signed and the configuration unsigned, hence the cast.
        EXPECT_EQ(config.m_CustomSegSize, static_cast<ULONGLONG>(data.m_nCustomSize));
    }
}

TEST_F(PubWizardDataTest, TheResultTextNamesTheOutcomeThenTheErrorsAndWarnings)
{
    struct {
        int nResult;
        // An abort takes precedence over the result: 1000 with this set reads "Build aborted.",
        // whereas 2051 without it reads "Build failed."
        BOOL bAborted;
        // The counts decide which sections appear: with 0 errors and 1 warning only the warnings
        // are printed, and with both the errors come first.
        int nErrors;
        int nWarnings;
        const char* pszText;
    } const rows[] = {
        {0, FALSE, 0, 0, "Build completed successfully.:\r\nSUMMARY\r\n"},
        {0, FALSE, 0, 1,
         "Build completed successfully.:\r\nSUMMARY\r\n\r\n--------- Warnings ---------\r\nWARNINGS\r\n"
         "----------------------------\r\n"},
        {2051, FALSE, 1, 0,
         "Build failed.\r\n\r\n--------- Errors ---------\r\nERRORS\r\n--------------------------\r\n"},
        {1000, TRUE, 1, 2,
         "Build aborted.\r\n\r\n--------- Errors ---------\r\nERRORS\r\n--------------------------\r\n"
         "\r\n--------- Warnings ---------\r\nWARNINGS\r\n----------------------------\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nResult);
        m_Data.m_nResult = row.nResult;
        m_Data.m_bAborted = row.bAborted;
        m_Data.m_nErrors = row.nErrors;
        m_Data.m_nWarnings = row.nWarnings;
        // All three texts are filled in for every row, so a part missing from the output was left
        // out because of the result or the counts. The summary shows only after a successful
        // build.
        m_Data.m_strSummary = "SUMMARY\r\n";
        m_Data.m_strErrors = "ERRORS\r\n";
        m_Data.m_strWarnings = "WARNINGS\r\n";
        EXPECT_EQ(m_Data.GetResultText(), row.pszText);
    }
}

TEST(PubWizardDataLogTest, TheLogIsNamedAfterTheProjectAndTheTimeInTheOutputFolder)
{
    // Day, month, hour, minute and second are single digits and nearly all different, so the name
    // shows both the day-first order and the leading zeros: 07-03-2024_09-05-02.
    const CTime time(2024, 3, 7, 9, 5, 2);
    struct {
        const char* pszFolder;
        // Only the last extension is removed, so "My.App.ty8" leaves "My.App", and the project's
        // own folder plays no part. An empty path, for a project not yet saved, gets a fixed name.
        const char* pszProject;
        const char* pszPath;
    } const rows[] = {
        {"/home/u/out", "/home/u/MyApp.ty8", "/home/u/out/MyApp_07-03-2024_09-05-02.txt"},
        {"/home/u/out/", "/p/My.App.ty8", "/home/u/out/My.App_07-03-2024_09-05-02.txt"},
        {"/home/u/out", "", "/home/u/out/Unsaved Project_07-03-2024_09-05-02.txt"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszProject);
        EXPECT_EQ(CPubWizardData::GetLogFilePath(row.pszFolder, row.pszProject, time), row.pszPath);
    }
}

TEST(PubWizardDataLogTest, TheLogFileHoldsTheWholeLogWithCrLfAndReplacesAReadOnlyOne)
{
    CTempTree tree;
    const CString strPath = tree.Write("out/MyApp_log.txt", "an older log");
    // Leaves the older log readable only, so writing has to lift that protection before it can
    // replace the contents.
    fs::permissions(strPath.GetString(), fs::perms::owner_read);
    CPubWizardData data;
    // Mixes both line ends on purpose: a lone LF gains a CR, while the CR LF after the warning
    // must not become CR CR LF.
    data.m_strLog = "Building...\nWarning 7001: x\r\nBuild completed\n";
    ASSERT_TRUE(data.WriteLogFile(strPath));
    EXPECT_EQ(ReadAll(strPath.GetString()), "Building...\r\nWarning 7001: x\r\nBuild completed\r\n");
    // Checked on its own because a test run as root could write to the file even if the permission
    // had not been changed.
    EXPECT_NE(fs::status(strPath.GetString()).permissions() & fs::perms::owner_write, fs::perms::none);

    // Missing folders are not created; the write fails and says so.
    EXPECT_FALSE(data.WriteLogFile(tree.Path("missing/folder/log.txt")));
}

TEST(PubWizardDataLogTest, TheLogFileIsWrittenInTheLocalesEncoding)
{
    CTempTree tree;
    // The code page set here outlives the record and would still apply in later tests, so it has
    // to be put back.
    ASSERT_TRUE(CLocaleCodePage::Apply({1251, "LANG=ru_RU.UTF-8", "UTF-8"}));
    CPubWizardData data;
    data.m_strLog = "> Adding file: \xD3\xF1\xF2.txt\n";
    const CString strPath = tree.Path("log.txt");
    // The result is kept and checked only after the code page is restored, since a failing ASSERT
    // leaves the test at once and would skip that step.
    const bool bWritten = data.WriteLogFile(strPath);
    ASSERT_TRUE(CLocaleCodePage::Apply(SCodePageChoice()));
    ASSERT_TRUE(bWritten);
    // Each Cyrillic letter is one byte in code page 1251 and two in UTF-8: \xD3 becomes \xD0\xA3.
    // The line end is widened to CR LF as well.
    EXPECT_EQ(ReadAll(strPath.GetString()), "> Adding file: \xD0\xA3\xD1\x81\xD1\x82.txt\r\n");
}
