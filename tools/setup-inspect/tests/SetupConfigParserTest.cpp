#include "tools/setup-inspect/SetupConfigParser.h"

#include "tools/setup-inspect/tests/FakeConfigItems.h"

#include <gtest/gtest.h>

using namespace setuptest;

namespace {

bool Parse(const CSetupConfigParser& parser, const Bytes& bytes, SSetupConfig& config, CString& strError)
{
    return parser.Parse(bytes, config, strError);
}

}  // namespace

// Golden bytes: three empty lists, 3 bytes of the screens, then the framework's time form (marker 8000000A,
// 64-bit seconds).
TEST(SetupConfigParserTest, ItemsWithoutAReaderStayOpaqueAndTheTimeEndsTheFile)
{
    const Bytes bytes = {0, 0, 0, 0, 0, 0, 0x01, 0x02, 0x03, 0x0A, 0x00, 0x00, 0x80,
                         0x00, 0xF1, 0x53, 0x65, 0x00, 0x00, 0x00, 0x00};
    CSetupConfigParser parser;
    SSetupConfig config;
    CString strError;
    ASSERT_TRUE(Parse(parser, bytes, config, strError)) << strError.GetString();
    EXPECT_EQ(config.nItemsRead, CONFIG_BEFORE_SCREENS);
    EXPECT_EQ(config.nOpaqueBytes, 3u);
    EXPECT_EQ(config.nBuildTime, 1700000000);
    ASSERT_TRUE(config.archiveFiles);
    EXPECT_TRUE(config.archiveFiles->empty());
    EXPECT_FALSE(config.dependencyFileSizes);
    EXPECT_EQ(MakeConfig([](CArchive& ar) { ar << WORD{0} << WORD{0} << WORD{0} << BYTE{1} << BYTE{2} << BYTE{3}; }),
              bytes);
}

TEST(SetupConfigParserTest, WithAReaderForEveryItemTheWholeFileIsRead)
{
    SFakeProject project = SampleProject();
    project.imagePaths = {"/tmp/b/VLIMG1.png", "C:\\t\\VLIMG2.png"};
    const Bytes bytes = MakeConfig([&](CArchive& ar) { WriteFakeItems(ar, project, 0); }, 1234567890);
    CSetupConfigParser parser;
    InstallFakeReaders(parser);
    SSetupConfig config;
    CString strError;
    ASSERT_TRUE(Parse(parser, bytes, config, strError)) << strError.GetString();
    EXPECT_EQ(config.nItemsRead, CONFIG_ITEM_COUNT);
    EXPECT_EQ(config.nOpaqueBytes, 0u);
    EXPECT_EQ(config.nBuildTime, 1234567890);
    ASSERT_TRUE(config.imageNames);
    EXPECT_EQ(*config.imageNames, (std::vector<CString>{"VLIMG1.png", "VLIMG2.png"}));
    EXPECT_EQ(config.itemCounts[CONFIG_FONTS], 0u);
    EXPECT_EQ(config.itemCounts[CONFIG_GLOBAL_INCLUDES], 1u);
    EXPECT_EQ(config.itemCounts[CONFIG_SESSION_VARIABLES], 1u);
    EXPECT_EQ(config.itemCounts[CONFIG_PACKAGES], 1u);
    EXPECT_EQ(config.itemCounts[CONFIG_LANGUAGE_FILES], 1u);
    ASSERT_TRUE(config.archiveFiles);
    ASSERT_EQ(config.archiveFiles->size(), 3u);
    EXPECT_EQ((*config.archiveFiles)[1].strName, "/src/already.zip");
    EXPECT_TRUE((*config.archiveFiles)[1].bStoreOnly);
    EXPECT_EQ((*config.archiveFiles)[0].nSize, project.archiveFiles[0].data.size());
    EXPECT_EQ(config.dependencyFileSizes, (std::vector<ULONGLONG>{project.dependencyFiles[0].size()}));
    EXPECT_EQ(config.primerNames, (std::vector<CString>{"pre.dll"}));
}

TEST(SetupConfigParserTest, AFaultInTheItemsIsNamed)
{
    SFakeProject project = SampleProject();
    const Bytes whole = MakeConfig([&](CArchive& ar) { WriteFakeItems(ar, project, 0); });
    CSetupConfigParser parser;
    InstallFakeReaders(parser);
    struct {
        const char* pszName;
        Bytes bytes;
        const char* pszError;
    } rows[] = {
        {"bytes after the time", whole, "1 bytes follow the build time"},
        {"no time marker", whole, "does not end with a build time"},
        {"items cut", Bytes(whole.begin(), whole.begin() + 60), "item 2 (archive files) does not read"},
        {"wrong list", whole, "item 1 (global include scripts) does not read"},
    };
    rows[0].bytes.push_back(0);
    rows[1].bytes[rows[1].bytes.size() - 12] = 0x0B;
    rows[3].bytes[0] = 0xFE;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        SSetupConfig config;
        CString strError;
        EXPECT_FALSE(Parse(parser, row.bytes, config, strError));
        EXPECT_NE(strError.Find(row.pszError), -1) << strError.GetString();
    }
}

TEST(SetupConfigParserTest, ItemsThatRunIntoTheTimeAreAFault)
{
    CSetupConfigParser parser;
    parser.SetReader(CONFIG_GLOBAL_INCLUDES, [](CArchive& ar, SSetupConfig&) {
        DWORD n;
        ar >> n >> n;  // four bytes more than the opaque item holds
    });
    parser.SetReader(CONFIG_ARCHIVE_FILES, nullptr);
    SSetupConfig config;
    CString strError;
    EXPECT_FALSE(Parse(parser, MakeConfig([](CArchive& ar) { ar << DWORD{0}; }), config, strError));
    EXPECT_NE(strError.Find("run into the build time"), -1) << strError.GetString();
}

// The framework's archive lets a list refer back to an object of another list; each record is deleted
// once and the reading fails.
TEST(SetupConfigParserTest, AListReferringToARecordReadBeforeIsAFault)
{
    SFakeProject project = SampleProject();
    project.bImagesReferToAFile = true;
    const Bytes bytes = MakeConfig([&](CArchive& ar) { WriteFakeItems(ar, project, 0); });
    CSetupConfigParser parser;
    InstallFakeReaders(parser);
    SSetupConfig config;
    CString strError;
    EXPECT_FALSE(Parse(parser, bytes, config, strError));
    EXPECT_NE(strError.Find("item 11 (images) does not read: the list of images refers to a record read before"), -1)
        << strError.GetString();
}
