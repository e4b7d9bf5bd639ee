#include "common/VLUnzipFiles.h"

#include "RecordingControls.h"
#include "ZipTestTools.h"
#include "platform/tests/StringListTools.h"
#include "platform/tests/TempTree.h"
#include "platform/win32/ZipArchive.h"

#include <gtest/gtest.h>

using ziptest::MakeZip;

namespace {

class UnzipFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeZip(m_tree.Native("three.zip"), {{"a.txt", "one"}, {"b.txt", "two"}, {"c.txt", "three"}}));
    }

    // Every member of the archive into "dest".
    void Prepare(CVLUnzipFiles& unzip, const char* pszArchive) const
    {
        unzip.SetZipFile(m_tree.Path(pszArchive));
        unzip.SetDestination(m_tree.Path("dest"));
        unzip.AddFile("*.*");
    }

    CTempTree m_tree;
    CRecordingProgressBar m_bar;
    CRecordingLabel m_label;
};

}  // namespace

TEST_F(UnzipFilesTest, WindowsShowEachMemberAndThePercentDone)
{
    CVLUnzipFiles unzip;
    Prepare(unzip, "three.zip");
    unzip.SetWindows(&m_bar, &m_label);
    ASSERT_EQ(unzip.Run(), 0);
    EXPECT_EQ(m_label.m_texts, (std::vector<CString>{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(m_bar.m_positions, (std::vector<int>{33, 66, 100}));

    unzip.SetWindows(nullptr, &m_label);
    ASSERT_EQ(unzip.Run(), 0);
    EXPECT_EQ(m_label.m_texts.size(), 6u);
    EXPECT_EQ(m_bar.m_positions.size(), 3u);
}

TEST_F(UnzipFilesTest, ResetForgetsTheWindows)
{
    CVLUnzipFiles unzip;
    unzip.SetWindows(&m_bar, &m_label);
    unzip.Reset();
    Prepare(unzip, "three.zip");
    ASSERT_EQ(unzip.Run(), 0);
    EXPECT_EQ(m_tree.Read("dest/c.txt"), "three");
    EXPECT_TRUE(m_label.m_texts.empty());
    EXPECT_TRUE(m_bar.m_positions.empty());
}

TEST_F(UnzipFilesTest, ACancelDuringProgressStopsBeforeTheNextMember)
{
    std::atomic<bool> bCancel = false;
    m_bar.m_onPos = [&bCancel](int) { bCancel = true; };
    CVLUnzipFiles unzip;
    Prepare(unzip, "three.zip");
    unzip.SetWindows(&m_bar, &m_label);
    unzip.SetCancelFlag(&bCancel);
    EXPECT_EQ(unzip.Run(), UNZIP_CANCELLED);
    EXPECT_EQ(m_tree.Read("dest/a.txt"), "one");
    EXPECT_FALSE(m_tree.Exists("dest/b.txt"));
    EXPECT_EQ(m_label.m_texts, std::vector<CString>{"a.txt"});
}

TEST_F(UnzipFilesTest, OptionBitGoesOnPastFailingMembersAndKeepsTheFirstCode)
{
    ASSERT_TRUE(
        MakeZip(m_tree.Native("mixed.zip"),
                {{"a.txt", "one"}, {"secret.txt", "hidden", "pw"}, {"../evil.txt", "bad"}, {"c.txt", "three"}}));
    struct {
        const char* pszWhy;
        bool bOptionBit;
        bool bReset;
        std::vector<std::string> recorded;
    } const rows[] = {
        {"without the bit the first failure ends the run", false, false, {"a.txt"}},
        {"with the bit the rest is extracted", true, false, {"a.txt", "c.txt"}},
        {"reset clears the bit", true, true, {"a.txt"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhy);
        CTempTree tree;
        CVLUnzipFiles unzip;
        if (row.bOptionBit)
            unzip.SetOptionBit();
        if (row.bReset)
            unzip.Reset();
        Prepare(unzip, "mixed.zip");
        unzip.SetDestination(tree.Path("dest/inner"));
        EXPECT_EQ(unzip.Run(), UNZIP_BAD_PASSWORD);
        EXPECT_EQ(ListStrings(unzip.GetRecordedNames()), row.recorded);
        EXPECT_EQ(tree.Exists("dest/inner/c.txt"), row.recorded.size() == 2);
        EXPECT_FALSE(tree.Exists("dest/inner/secret.txt"));
        EXPECT_FALSE(tree.Exists("dest/evil.txt"));  // refused even when the run goes on
    }
}

TEST_F(UnzipFilesTest, OptionBitStillStopsAtACancel)
{
    std::atomic<bool> bCancel = true;
    CVLUnzipFiles unzip;
    Prepare(unzip, "three.zip");
    unzip.SetOptionBit();
    unzip.SetCancelFlag(&bCancel);
    EXPECT_EQ(unzip.Run(), UNZIP_CANCELLED);
    EXPECT_FALSE(m_tree.Exists("dest/a.txt"));
}
