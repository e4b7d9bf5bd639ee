/*
 * Opens, reads, writes and resizes real files through CFile and checks how failures are reported.
 * Open returns false and fills the exception object passed to it, while operations on a file that
 * is closed or opened in the wrong mode throw CFileException. Both ways carry a portable cause
 * next to the errno value. The fixture gives each test a folder of its own, removed afterwards.
 */
#include "platform/mfc/File.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's folder.
        m_dir = std::filesystem::temp_directory_path() / ("tessaly-file-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        m_path = (m_dir / "data.bin").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
    std::string m_path;
};

TEST_F(FileTest, OpenFailuresReturnFalseWithCauseErrnoAndPath)
{
    struct Row {
        const char* pszName;
        std::string path;
        UINT nFlags;
        CFileException::Cause cause;
        int nErrno;
    };
    // The folder row needs a check beyond open(), which accepts a folder for reading on Linux; the
    // refusal is reported as EISDIR.
    const Row rows[] = {
        {"missing file", (m_dir / "missing").string(), CFile::modeRead, CFileException::fileNotFound, ENOENT},
        {"missing folder", (m_dir / "no" / "file").string(), CFile::modeCreate | CFile::modeWrite,
         CFileException::fileNotFound, ENOENT},
        {"a folder", m_dir.string(), CFile::modeRead, CFileException::accessDenied, EISDIR},
        {"empty path", "", CFile::modeRead, CFileException::fileNotFound, ENOENT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(row.path.c_str(), row.nFlags, &error));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(error.m_cause, row.cause);
        EXPECT_EQ(error.m_lOsError, row.nErrno);
        EXPECT_EQ(error.m_strFileName, row.path.c_str());
    }
}

TEST_F(FileTest, WritesReadsSeeksAndResizes)
{
    CFile file;
    ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyNone));
    file.Write("hello world", 11);
    EXPECT_EQ(file.GetLength(), 11u);
    EXPECT_EQ(file.GetPosition(), 11u);
    // The file holds 11 bytes, so 5 back from the end is position 6, the "w" of "world".
    EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
    char buf[16] = {};
    EXPECT_EQ(file.Read(buf, sizeof(buf)), 5u) << "a short read at the end";
    // Only 5 bytes were read; the string ends because buf was zeroed at its declaration.
    EXPECT_STREQ(buf, "world");
    file.SetLength(5);
    // After the cut to 5 bytes the position still lies behind the end, where a read would return
    // nothing.
    file.SeekToBegin();
    EXPECT_EQ(file.Read(buf, sizeof(buf)), 5u);
    EXPECT_EQ(file.GetFilePath(), m_path.c_str());
    EXPECT_EQ(file.GetFileName(), "data.bin");
    file.Close();
    EXPECT_THROW(file.Read(buf, 1), CFileException);
}

TEST_F(FileTest, CreateTruncatesUnlessNoTruncateIsGiven)
{
    CFile file;
    ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Write("abc", 3);
    file.Close();
    ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeRead));
    EXPECT_EQ(file.GetLength(), 3u);
    // The object is still open for reading here: Open on an open file has to succeed, and without
    // modeNoTruncate it empties the file.
    ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST_F(FileTest, WritingAReadOnlyFileThrows)
{
    CFile file;
    ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Close();
    ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeRead));
    try {
        // The descriptor was opened for reading only, so write() fails with EBADF, which maps to
        // invalidFile rather than accessDenied.
        file.Write("x", 1);
        FAIL() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::invalidFile);
        EXPECT_EQ(e.m_lOsError, EBADF);
        EXPECT_NE(e.GetErrorMessage().Find("data.bin"), -1);
    }
}

}  // namespace

TEST_F(FileTest, AFifoOrADeviceIsNoFileToReadButADeviceTakesWrites)
{
    const std::string strFifo = (m_dir / "fifo").string();
    ASSERT_EQ(::mkfifo(strFifo.c_str(), 0600), 0);
    for (const std::string& path : {strFifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        CFile file;
        CFileException error;
        // A plain blocking open of a FIFO for reading waits for a writer, and there is none, so
        // Open has to refuse without waiting. /dev/zero would open but never reach an end. Both
        // report EINVAL.
        EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, &error));
        EXPECT_EQ(error.m_lOsError, EINVAL);
    }
    CFile sink;
    ASSERT_TRUE(sink.Open("/dev/null", CFile::modeWrite));
    sink.Write("x", 1);
}
