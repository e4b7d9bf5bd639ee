#include "common/VLZipDir.h"
#include "common/VLUnzipFiles.h"
#include "common/VLUnzipMemToMem.h"
#include "common/VLUnzipToMemory.h"

#include "ZipTestTools.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using ziptest::MakeZip;

namespace {

class ZipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeZip(m_tree.Native("skin.zip"),
                            {
                                {"Images/INTRO.PNG", "picture bytes"},
                                {"readme", "plain text"},
                                {"Images/", ""},
                                {"secret.txt", "hidden", "pw"},
                            }));
    }
    CString Archive() const { return m_tree.Path("skin.zip"); }

    CTempTree m_tree;
};

std::vector<std::string> Names(const CVLZipDir& dir)
{
    std::vector<std::string> names;
    for (const auto* pEntry : ObjectsOf<const CVLZipEntryInfo>(dir.GetEntries()))
        names.push_back(pEntry->GetName().Str());
    return names;
}

}  // namespace

TEST_F(ZipTest, DirectoryListsWhatTheMemberListNames)
{
    CVLZipDir dir;
    ASSERT_EQ(dir.ReadDirectory(Archive(), "\"*.*\"", 0), 0);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"Images/INTRO.PNG", "readme", "Images/", "secret.txt"}));
    const CVLZipEntryInfo* pEntry = dir.FindEntry("images/intro.png");
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->GetSize(), 13u);
    EXPECT_EQ(dir.FindEntryMatching("*.txt")->GetName(), "secret.txt");
    EXPECT_EQ(dir.FindEntry("missing"), nullptr);
    EXPECT_TRUE(dir.FindEntry("secret.txt")->IsEncrypted());

    struct {
        const char* pszSpec;
        int nOption;
        size_t nCount;
    } const rows[] = {
        {"*.*", 0, 4},
        {"\"*.png\"", 0, 0},
        {"\"*.png\"", 1, 1},
        {"\"Images/*.png\"", 0, 1},
        {"\"readme\" \"secret.txt\"", 0, 2},
        {"", 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszSpec);
        ASSERT_EQ(dir.ReadDirectory(Archive(), row.pszSpec, row.nOption), 0);
        EXPECT_EQ(Names(dir).size(), row.nCount);
    }
    EXPECT_EQ(dir.ReadDirectory(m_tree.Path("missing.zip"), "*.*", 0), UNZIP_OPEN_FAILED);
    EXPECT_TRUE(Names(dir).empty());

    std::unique_ptr<CVLZipEntryInfo> pInfo(CVLZipDir::GetEntryInfo(Archive(), "\"readme\"", 0));
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->GetName(), "readme");
    EXPECT_EQ(CVLZipDir::GetEntryInfo(Archive(), "\"none\"", 0), nullptr);
}

TEST_F(ZipTest, ExtractsOneMemberIntoABufferThatHoldsIt)
{
    CVLUnzipToMemory unzip;
    char szBuffer[32] = {};
    EXPECT_EQ(unzip.Extract(Archive(), "\"images/intro.png\"", szBuffer, sizeof szBuffer), 0);
    EXPECT_STREQ(szBuffer, "picture bytes");
    EXPECT_EQ(unzip.Extract(Archive(), "readme", szBuffer, 5), UNZIP_BUFFER_TOO_SMALL);
    EXPECT_EQ(unzip.Extract(Archive(), "readme", nullptr, 100), UNZIP_INVALID_ARGUMENT);
    EXPECT_EQ(unzip.Extract(Archive(), "nothing", szBuffer, sizeof szBuffer), UNZIP_NO_MEMBER);

    char szSecret[8] = {};
    EXPECT_EQ(unzip.Extract(Archive(), "secret.txt", szSecret, sizeof szSecret), UNZIP_BAD_PASSWORD);
    EXPECT_EQ(unzip.Extract(Archive(), "secret.txt", szSecret, sizeof szSecret, "wrong"), UNZIP_BAD_PASSWORD);
    EXPECT_EQ(unzip.Extract(Archive(), "secret.txt", szSecret, sizeof szSecret, "pw"), 0);
    EXPECT_STREQ(szSecret, "hidden");

    CString strText = "kept";
    EXPECT_EQ(unzip.ExtractText(Archive(), "readme", 10, strText), 0);
    EXPECT_EQ(strText, "plain text");
    strText = "kept";
    EXPECT_EQ(unzip.ExtractText(Archive(), "readme", 3, strText), 0);
    EXPECT_EQ(strText, "kept");
}

TEST_F(ZipTest, DamagedArchivesGetACleanError)
{
    std::ifstream in(m_tree.Native("skin.zip"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t nCut : {size_t(0), size_t(10), bytes.size() / 2, bytes.size() - 10}) {
        SCOPED_TRACE(nCut);
        m_tree.Write("cut.zip", bytes.substr(0, nCut));
        CVLZipDir dir;
        EXPECT_NE(dir.ReadDirectory(m_tree.Path("cut.zip"), "*.*", 0), 0);
    }
    std::string flipped = bytes;
    flipped[40] ^= 0x5A;  // inside the first member's data
    m_tree.Write("flipped.zip", flipped);
    char szBuffer[32];
    int nCode = 0;
    const int nResult =
        CVLUnzipToMemory().Extract(m_tree.Path("flipped.zip"), "Images/INTRO.PNG", szBuffer, sizeof szBuffer);
    EXPECT_NE(nResult, 0);
    EXPECT_FALSE(CVLUnzipFiles::RunAll(m_tree.Path("flipped.zip"), &nCode));
    EXPECT_NE(nCode, 0);
    EXPECT_TRUE(CVLUnzipFiles::RunAll(Archive(), &nCode) || nCode == UNZIP_BAD_PASSWORD);
    EXPECT_FALSE(CVLUnzipFiles::RunAll(m_tree.Path("missing.zip"), &nCode));
}

TEST_F(ZipTest, MemoryArchiveUnzipsIntoTheOutput)
{
    std::ifstream in(m_tree.Native("skin.zip"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    char szOutput[32] = {};
    CVLUnzipMemToMem unzip;
    EXPECT_EQ(unzip.Run(bytes.data(), static_cast<DWORD>(bytes.size()), szOutput, sizeof szOutput), 0);
    EXPECT_STREQ(szOutput, "picture bytes");
    EXPECT_EQ(unzip.Run(bytes.data(), static_cast<DWORD>(bytes.size()), szOutput, 4), UNZIP_BUFFER_TOO_SMALL);
    EXPECT_EQ(unzip.Run("garbage", 7, szOutput, sizeof szOutput), UNZIP_NOT_AN_ARCHIVE);
}

TEST_F(ZipTest, ExtractsIntoTheDestinationWithItsFolders)
{
    CVLUnzipFiles unzip;
    unzip.SetZipFile(Archive());
    unzip.SetDestination(m_tree.Path("out//"));
    EXPECT_EQ(unzip.GetDestination(), m_tree.Path("out/"));
    unzip.AddFiles("Images/INTRO.PNG;;readme", ";");
    ASSERT_EQ(unzip.Run(), 0);
    EXPECT_EQ(m_tree.Read("out/Images/INTRO.PNG"), "picture bytes");
    EXPECT_EQ(m_tree.Read("out/readme"), "plain text");
    EXPECT_EQ(unzip.GetRecordedNames().GetCount(), 2);

    unzip.ClearFiles();
    EXPECT_EQ(unzip.Run(), 0);  // no names: nothing to extract
    EXPECT_EQ(unzip.GetRecordedNames().GetCount(), 0);

    unzip.AddFile("secret.txt");
    EXPECT_EQ(unzip.Run(), UNZIP_BAD_PASSWORD);
    EXPECT_FALSE(m_tree.Exists("out/secret.txt"));
    unzip.SetPassword(TRUE, "pw");
    EXPECT_EQ(unzip.Run(), 0);
    EXPECT_EQ(m_tree.Read("out/secret.txt"), "hidden");

    CVLUnzipFiles flat;
    flat.SetZipFile(Archive());
    flat.SetDestination(m_tree.Path("flat"));
    flat.SetFlag(FALSE);
    flat.AddFile("*.*");
    flat.SetPassword(TRUE, "pw");
    ASSERT_EQ(flat.Run(), 0);
    EXPECT_EQ(m_tree.Read("flat/INTRO.PNG"), "picture bytes");
}

TEST_F(ZipTest, ExistingFilesFollowTheMode)
{
    const time_t tOld = 1000000000;
    ASSERT_TRUE(
        MakeZip(m_tree.Native("a.zip"), {{"report.txt", "new", nullptr, tOld}, {"keep.txt", "new", nullptr, tOld}}));
    auto run = [&](int nMode) {
        CVLUnzipFiles unzip;
        unzip.SetZipFile(m_tree.Path("a.zip"));
        unzip.SetDestination(m_tree.Path("dest"));
        unzip.SetMode(nMode);
        unzip.AddNameToKeep("KEEP.TXT");
        unzip.AddFile("*.*");
        EXPECT_EQ(unzip.Run(), 0);
    };
    m_tree.Write("dest/report.txt", "mine");
    m_tree.Write("dest/keep.txt", "mine");
    run(CVLUnzipFiles::MODE_NEWER);  // the files on the disk are newer
    EXPECT_EQ(m_tree.Read("dest/report.txt"), "mine");
    run(CVLUnzipFiles::MODE_RENAME);
    EXPECT_EQ(m_tree.Read("dest/report.txt"), "mine");
    EXPECT_EQ(m_tree.Read("dest/report_1.txt"), "new");
    EXPECT_EQ(m_tree.Read("dest/keep.txt"), "new");
    EXPECT_EQ(CVLUnzipFiles::MakeFreeName(m_tree.Path("dest/report_1.txt")), m_tree.Path("dest/report_2.txt"));
    run(CVLUnzipFiles::MODE_ALWAYS);
    EXPECT_EQ(m_tree.Read("dest/report.txt"), "new");
}

TEST_F(ZipTest, MemberNamesThatLeaveTheDestinationAreRefused)
{
    for (const char* pszName : {"../evil.txt", "a/../../evil.txt", "/tmp/evil.txt", "..\\evil.txt", "C:evil.txt"}) {
        SCOPED_TRACE(pszName);
        ASSERT_TRUE(MakeZip(m_tree.Native("evil.zip"), {{"fine.txt", "ok"}, {pszName, "bad"}}));
        CVLUnzipFiles unzip;
        unzip.SetZipFile(m_tree.Path("evil.zip"));
        unzip.SetDestination(m_tree.Path("dest/inner"));
        unzip.AddFile("*.*");
        EXPECT_EQ(unzip.Run(), UNZIP_UNSAFE_NAME);
        EXPECT_FALSE(m_tree.Exists("dest/evil.txt"));
        EXPECT_FALSE(m_tree.Exists("evil.txt"));
    }
    EXPECT_TRUE(CZipArchive::IsSafeMemberName("a/..b/c.txt"));
}

TEST_F(ZipTest, ACancelStopsBeforeTheNextMember)
{
    std::atomic<bool> bCancel = true;
    CVLUnzipFiles unzip;
    unzip.SetZipFile(Archive());
    unzip.SetDestination(m_tree.Path("dest"));
    unzip.AddFile("readme");
    unzip.SetCancelFlag(&bCancel);
    EXPECT_EQ(unzip.Run(), UNZIP_CANCELLED);
    EXPECT_FALSE(m_tree.Exists("dest/readme"));
    unzip.Reset();
    EXPECT_EQ(unzip.GetZipFile(), "");
}
