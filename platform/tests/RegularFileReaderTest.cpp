/*
 * Reads files through CRegularFileReader and checks the result, the errno and the buffer it leaves
 * behind. The tests use both ways in: the static ReadFile for a whole read in one call, and an
 * opened reader where something has to happen between opening and reading. In the failing reads
 * tested here, the output must end up empty and errno must name the reason.
 */
#include "platform/mfc/RegularFileReader.h"

#include "platform/tests/HangGuard.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

TEST(RegularFileReaderTest, OnlyARegularFileIsReadAndNothingWaits)
{
    CTempTree tree;
    const CString strFifo = tree.MakeFifo("pipe");
    ASSERT_FALSE(strFifo.IsEmpty());
    struct {
        const char* pszWhat;
        CString strPath;
        bool bRead;
        int nErrno;
        std::string strContent;
    } const rows[] = {
        {"a file", tree.Write("a.txt", "abc"), true, 0, "abc"},
        {"an empty file", tree.Write("empty.txt", ""), true, 0, ""},
        {"a missing file", tree.Path("none.txt"), false, ENOENT, ""},
        {"no path", CString(), false, ENOENT, ""},
        {"a folder", tree.MakeFolder("dir"), false, EISDIR, ""},
        {"a FIFO without a writer", strFifo, false, EINVAL, ""},
        {"a device that never ends", "/dev/zero", false, EINVAL, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        CHangGuard guard(row.pszWhat);
        // Starts with old content, so a failed read or an empty file passes only if the buffer is
        // really cleared.
        std::string bytes = "stale";
        // Cleared so that a code left by the previous row cannot pass for this one's.
        errno = 0;
        EXPECT_EQ(CRegularFileReader::ReadFile(row.strPath.GetString(), bytes, 100), row.bRead);
        if (!row.bRead) {
            EXPECT_EQ(errno, row.nErrno);
        }
        EXPECT_EQ(bytes, row.strContent);
    }
}

TEST(RegularFileReaderTest, AFileLargerThanTheBoundIsRefusedAndOneOfExactlyTheBoundIsRead)
{
    CTempTree tree;
    const CString strPath = tree.Write("big.bin", std::string(4096, 'x'));
    struct {
        size_t nBound;
        // The bound is inclusive: 4096 bytes pass a bound of 4096 and fail one of 4095. A bound of
        // 0 means no bytes at all, not "no limit".
        bool bRead;
    } const rows[] = {{4096, true}, {4095, false}, {100000, true}, {0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nBound);
        std::vector<BYTE> bytes;
        errno = 0;
        EXPECT_EQ(CRegularFileReader::ReadFile(strPath.GetString(), bytes, row.nBound), row.bRead);
        EXPECT_EQ(bytes.size(), row.bRead ? 4096u : 0u);
        if (!row.bRead) {
            EXPECT_EQ(errno, EFBIG);
        }
    }
}

// A project file is read whole into memory: the buffer is the file's size, not twice it.
TEST(RegularFileReaderTest, AFileIsReadIntoABufferOfItsOwnSize)
{
    CTempTree tree;
    for (const size_t nSize : {size_t{1}, size_t{4096}, size_t{65537}, size_t{3} << 20}) {
        SCOPED_TRACE(nSize);
        const std::string strContent(nSize, 'z');
        const CString strPath = tree.Write("whole.bin", strContent);
        std::string text;
        ASSERT_TRUE(CRegularFileReader::ReadFile(strPath.GetString(), text, size_t{1} << 30));
        EXPECT_EQ(text, strContent);
        // The 64 bytes leave room for the container's own rounding, such as the built-in buffer of
        // a short string. Growth by doubling would not fit: 65537 bytes would take a buffer of
        // 131072.
        EXPECT_LE(text.capacity(), nSize + 64);
        std::vector<BYTE> bytes;
        ASSERT_TRUE(CRegularFileReader::ReadFile(strPath.GetString(), bytes, size_t{1} << 30));
        EXPECT_EQ(bytes.size(), nSize);
        EXPECT_LE(bytes.capacity(), nSize + 64);
    }
}

TEST(RegularFileReaderTest, AFileThatGrewAfterTheOpenIsReadOnlyUpToTheBound)
{
    CTempTree tree;
    const CString strPath = tree.Write("growing.txt", "12345");
    CRegularFileReader reader;
    ASSERT_TRUE(reader.Open(strPath.GetString()));
    EXPECT_EQ(reader.GetSize(), 5u);
    tree.Write("growing.txt", std::string(300000, 'y'));  // the same file, rewritten larger
    std::string bytes;
    // The size seen at the open, 5, is within the bound, so a check against that size alone would
    // let the 300000 bytes through. The bound has to hold for what is actually read.
    EXPECT_FALSE(reader.ReadAll(bytes, 200000));
    EXPECT_EQ(errno, EFBIG);
    EXPECT_TRUE(bytes.empty());
}

TEST(RegularFileReaderTest, ADetachedDescriptorStaysOpenForTheCaller)
{
    CTempTree tree;
    const CString strPath = tree.Write("a.txt", "abc");
    int fd = -1;
    {
        CRegularFileReader reader;
        ASSERT_TRUE(reader.Open(strPath.GetString()));
        // From here the descriptor belongs to the test, which must close it. The reader's
        // destructor at the end of this block must leave it open.
        fd = reader.Detach();
        EXPECT_FALSE(reader.IsOpen());
    }
    // One byte more than the file holds, and zeroed, so the three bytes read form a terminated
    // string.
    char buffer[4] = {};
    EXPECT_EQ(::read(fd, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "abc");
    ::close(fd);
}
