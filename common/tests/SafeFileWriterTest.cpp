#include "common/SafeFileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class SafeFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string strTemplate = (fs::temp_directory_path() / "safewrite-XXXXXX").string();
        ASSERT_NE(mkdtemp(strTemplate.data()), nullptr);
        m_Folder = strTemplate;
        m_strTarget = (m_Folder / "target.txt").string();
        std::ofstream(m_strTarget) << "old";
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    std::string Target() const
    {
        std::ifstream in(m_strTarget, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t Files() const { return static_cast<size_t>(std::distance(fs::directory_iterator(m_Folder), {})); }

    fs::path m_Folder;
    std::string m_strTarget;
};

TEST_F(SafeFileWriterTest, TargetChangesOnlyWhenCommitted)
{
    {
        CSafeFileWriter writer;
        ASSERT_TRUE(writer.Open(m_strTarget.c_str()));
        ASSERT_TRUE(writer.Write("new", 3));
        EXPECT_EQ(Target(), "old");
        EXPECT_EQ(Files(), 2u);
    }
    EXPECT_EQ(Target(), "old") << "not committed";
    EXPECT_EQ(Files(), 1u);
    CSafeFileWriter writer;
    ASSERT_TRUE(writer.Open(m_strTarget.c_str()));
    ASSERT_TRUE(writer.Write("new", 3));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(Target(), "new");
    EXPECT_EQ(Files(), 1u);
    EXPECT_FALSE(writer.Write("x", 1)) << "closed after the commit";
    EXPECT_EQ(writer.GetError(), EBADF);
}

TEST_F(SafeFileWriterTest, ErrorsKeepTheirNumber)
{
    CSafeFileWriter writer;
    EXPECT_FALSE(writer.Open((m_Folder / "missing" / "x").c_str()));
    EXPECT_EQ(writer.GetError(), ENOENT);
    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(writer.Open(""));
    EXPECT_FALSE(writer.Open(nullptr));
    CSafeFileWriter onFolder;
    ASSERT_TRUE(onFolder.Open(m_Folder.c_str()));
    EXPECT_FALSE(onFolder.Commit()) << "a folder is not replaced by a file";
    EXPECT_TRUE(fs::is_directory(m_Folder));
}

}  // namespace
