/*
 * Builds configuration bytes from a sample project and checks what the parser makes of them. Sound
 * bytes go from ConfigOf through the local Parse into an SSetupConfig, whose counts, names,
 * screens and build time are compared with the project they came from. Damaged bytes have to make
 * the parse return false with a message that names the failing item. The tests count on the build
 * time filling the last 12 bytes.
 */
#include "tools/setup-inspect/SetupConfigParser.h"

#include "tools/setup-inspect/tests/ConfigItems.h"

#include <gtest/gtest.h>

using namespace setuptest;

namespace {

bool Parse(const Bytes& bytes, SSetupConfig& config, CString& strError)
{
    return CSetupConfigParser::Parse(bytes, config, strError);
}

}  // namespace

TEST(SetupConfigParserTest, EveryItemIsReadToTheBuildTimeAtTheEnd)
{
    STestProject project = SampleProject();
    // One path uses slashes, the other a drive letter and backslashes; both have to shrink to the
    // bare file name, so C:\t\VLIMG2.png gives VLIMG2.png.
    project.imagePaths = {"/tmp/b/VLIMG1.png", "C:\\t\\VLIMG2.png"};
    SSetupConfig config;
    CString strError;
    ASSERT_TRUE(Parse(ConfigOf(project, 0, 1234567890), config, strError)) << strError.GetString();
    EXPECT_EQ(config.nItemsRead, CONFIG_ITEM_COUNT);
    EXPECT_EQ(config.nBuildTime, 1234567890);
    EXPECT_EQ(config.imageNames, (std::vector<CString>{"VLIMG1.png", "VLIMG2.png"}));
    // The two zero rows are lists without entries. An empty list is still an item of the stream
    // and has to be read for the items behind it to line up.
    struct {
        ESetupConfigItem nItem;
        size_t nCount;
    } const counts[] = {
        {CONFIG_GLOBAL_INCLUDES, 1},
        {CONFIG_ARCHIVE_FILES, 3},
        {CONFIG_EXTERNAL_FILES, 0},
        {CONFIG_BEFORE_SCREENS, 2},
        {CONFIG_DURING_SCREENS, 1},
        {CONFIG_AFTER_SCREENS, 1},
        {CONFIG_SESSION_VARIABLES, 1},
        {CONFIG_PACKAGES, 1},
        {CONFIG_IMAGES, 2},
        {CONFIG_FONTS, 0},
        {CONFIG_LANGUAGE_FILES, 1},
    };
    for (const auto& row : counts) {
        SCOPED_TRACE(CSetupConfigParser::GetItemName(row.nItem));
        EXPECT_EQ(config.itemCounts[row.nItem], row.nCount);
    }
    ASSERT_EQ(config.archiveFiles.size(), 3u);
    EXPECT_EQ(config.archiveFiles[1].strName, "/src/already.zip");
    EXPECT_TRUE(config.archiveFiles[1].bStoreOnly);
    // Size and CRC are compared with the project's source bytes, not with the form in which the
    // setup stores them.
    EXPECT_EQ(config.archiveFiles[0].nSize, project.archiveFiles[0].data.size());
    EXPECT_EQ(config.archiveFiles[0].dwCrc, Crc(project.archiveFiles[0].data));
    EXPECT_EQ(config.dependencyFileSizes, (std::vector<ULONGLONG>{project.dependencyFiles[0].size()}));
    EXPECT_EQ(config.primerNames, (std::vector<CString>{"pre.dll"}));
}

TEST(SetupConfigParserTest, EveryScreenIsSummedUpAndACustomScreenWithItsPlacedControls)
{
    STestProject project = SampleProject();
    project.bCustomScreen = true;
    SSetupConfig config;
    CString strError;
    ASSERT_TRUE(Parse(ConfigOf(project), config, strError)) << strError.GetString();
    // Two screens before installing, one during, one after and the custom one make five. The
    // indexes below rely on that order, which puts the custom screen last.
    ASSERT_EQ(config.screens.size(), 5u);
    const std::vector<int> kinds = {config.screens[0].nKind, config.screens[1].nKind, config.screens[2].nKind,
                                    config.screens[3].nKind, config.screens[4].nKind};
    EXPECT_EQ(kinds, (std::vector<int>{100, 110, 130, 105, 170}));
    EXPECT_EQ(config.screens[2].nItem, CONFIG_DURING_SCREENS);
    const SScreenSummary& custom = config.screens[4];
    EXPECT_EQ(custom.strName, "Layout");
    EXPECT_EQ(custom.nItem, CONFIG_AFTER_SCREENS);
    EXPECT_EQ(custom.nControls, 5u);  // the four navigation buttons and the placed one
    ASSERT_EQ(custom.placed.size(), 1u);
    EXPECT_EQ(custom.placed[0].nID, 121);
    EXPECT_EQ(custom.placed[0].nType, 1);
    // The rectangle holds edges, not a size: 110 - 20 and 55 - 30 make the control 90 wide and 25
    // high.
    EXPECT_EQ(custom.placed[0].rect, CRect(20, 30, 110, 55));
    EXPECT_TRUE(config.screens[0].placed.empty());
}

// Golden bytes: the time form the file ends with, marker 8000000A and 64-bit seconds.
TEST(SetupConfigParserTest, TheFileEndsWithTheFrameworksTimeForm)
{
    const Bytes bytes = ConfigOf(STestProject{}, 0, 1700000000);
    // Four marker bytes and eight bytes of seconds, low byte first: 1700000000 is 0x6553F100,
    // hence 00 F1 53 65 and four zeros.
    const Bytes tail(bytes.end() - 12, bytes.end());
    EXPECT_EQ(tail, (Bytes{0x0A, 0x00, 0x00, 0x80, 0x00, 0xF1, 0x53, 0x65, 0x00, 0x00, 0x00, 0x00}));
}

TEST(SetupConfigParserTest, AFaultInTheItemsIsNamed)
{
    STestProject project = SampleProject();
    const Bytes whole = ConfigOf(project);
    struct {
        const char* pszName;
        Bytes bytes;
        const char* pszError;
    } rows[] = {
        {"bytes after the time", whole, "1 bytes follow the build time"},
        {"no time marker", whole, "does not end with a build time"},
        {"cut", Bytes(whole.begin(), whole.end() - 1), "item 14 (build time) does not read"},
        {"wrong list", whole, "item 1 (global include scripts) does not read"},
        {"empty", {}, "item 1 (global include scripts) does not read"},
    };
    // The patches address rows by position, so a row inserted above them would move the damage to
    // another case.
    rows[0].bytes.push_back(0);
    // Twelve bytes from the end lies the low byte of the marker; 0A becomes 0B while the length
    // stays right.
    rows[1].bytes[rows[1].bytes.size() - 12] = 0x0B;
    rows[3].bytes[0] = 0xFE;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        SSetupConfig config;
        CString strError;
        EXPECT_FALSE(Parse(row.bytes, config, strError));
        EXPECT_NE(strError.Find(row.pszError), -1) << strError.GetString();
    }
}

// The framework's archive lets a list refer back to an object of another list; each record is deleted
// once and the reading fails.
TEST(SetupConfigParserTest, AListReferringToARecordReadBeforeIsAFault)
{
    STestProject project = SampleProject();
    project.bImagesReferToAFile = true;
    SSetupConfig config;
    CString strError;
    EXPECT_FALSE(Parse(ConfigOf(project), config, strError));
    // MFC's CArchive returns the earlier pointer for such a reference, so two lists would hold one
    // object and both would delete it.
    EXPECT_NE(strError.Find("item 11 (images) does not read: the list of images refers to a record read before"), -1)
        << strError.GetString();
}
