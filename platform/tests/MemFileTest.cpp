#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

TEST(MemFileTest, GrowsInStepsOfTheGrowthSize)
{
    struct Row {
        UINT nGrowBytes;
        UINT nWrite;
        size_t nMinBuffer;
    };
    const Row rows[] = {{1024, 1, 1024}, {32768, 1, 32768}, {32768, 32769, 65536}, {1024, 1024, 1024}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nGrowBytes);
        CMemFile file(row.nGrowBytes);
        std::string data(row.nWrite, 'x');
        file.Write(data.data(), row.nWrite);
        EXPECT_EQ(file.GetLength(), row.nWrite);
        BYTE* p = file.Detach();
        EXPECT_GE(malloc_usable_size(p), row.nMinBuffer);
        EXPECT_LT(malloc_usable_size(p), row.nMinBuffer + 64) << "one step, not more";
        std::free(p);
        EXPECT_EQ(file.GetLength(), 0u) << "detached";
    }
}

TEST(MemFileTest, AReserveMakesRoomOnceAndKeepsTheData)
{
    struct Row {
        UINT nReserve;
        UINT nWrite;
        size_t nMinBuffer;  // whole growth steps
    };
    const Row rows[] = {{100000, 100000, 131072}, {100000, 10, 131072}, {10, 70000, 98304}, {0, 1, 32768}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nReserve);
        CMemFile file(32768);
        file.Write("ab", 2);
        file.Reserve(row.nReserve);
        EXPECT_EQ(file.GetLength(), 2u) << "a reserve is no data";
        const BYTE* pReserved = file.GetBuffer();
        std::string data(row.nWrite, 'x');
        file.Write(data.data(), row.nWrite);
        if (row.nWrite + 2 <= row.nReserve) {
            EXPECT_EQ(file.GetBuffer(), pReserved) << "no growth within the room";
        }
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.GetBuffer()), 3), "abx");
        BYTE* p = file.Detach();
        EXPECT_GE(malloc_usable_size(p), row.nMinBuffer);
        std::free(p);
    }
    BYTE fixed[4] = {1, 2, 3, 4};
    CMemFile file(fixed, sizeof fixed);
    file.Reserve(100);
    EXPECT_EQ(file.GetBuffer(), fixed) << "a fixed buffer stays";
    EXPECT_EQ(file.GetLength(), 4u);
}

TEST(MemFileTest, ReadsSeeksAndFillsGapsWithZeros)
{
    CMemFile file;
    file.Write("abc", 3);
    EXPECT_EQ(file.Seek(2, CFile::current), 5u);
    file.Write("z", 1);
    EXPECT_EQ(file.GetLength(), 6u);
    file.SeekToBegin();
    char buf[8] = {};
    EXPECT_EQ(file.Read(buf, sizeof(buf)), 6u);
    EXPECT_EQ(std::memcmp(buf, "abc\0\0z", 6), 0);
    EXPECT_EQ(file.Read(buf, 1), 0u);
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
    file.SetLength(2);
    EXPECT_EQ(file.GetPosition(), 2u);
    EXPECT_EQ(file.GetLength(), 2u);
}

TEST(MemFileTest, AFixedAttachedBufferIsReadableAndCannotGrow)
{
    BYTE buffer[4] = {1, 2, 3, 4};
    CMemFile file(buffer, sizeof(buffer));
    EXPECT_EQ(file.GetLength(), 4u);
    BYTE b[4] = {};
    EXPECT_EQ(file.Read(b, 4), 4u);
    EXPECT_EQ(b[3], 4);
    file.SeekToBegin();
    file.Write("\x09", 1);
    EXPECT_EQ(buffer[0], 9) << "writes go into the caller's buffer";
    file.SeekToEnd();
    EXPECT_THROW(file.Write("x", 1), CFileException);
    EXPECT_EQ(file.Detach(), buffer);
}

TEST(MemFileTest, AGrowingAttachedBufferMovesToOwnMemoryAndLeavesTheCallersAlone)
{
    BYTE buffer[4] = {7, 7, 7, 7};
    CMemFile file;
    file.Attach(buffer, sizeof(buffer), 16);
    EXPECT_EQ(file.GetLength(), 0u);
    file.Write("abc", 3);
    EXPECT_EQ(file.GetBuffer(), buffer);
    EXPECT_EQ(buffer[0], 'a');
    file.Write("def", 3);
    EXPECT_NE(file.GetBuffer(), buffer);
    EXPECT_EQ(buffer[3], 7) << "the caller's buffer is not written past the move";
    EXPECT_EQ(std::memcmp(file.GetBuffer(), "abcdef", 6), 0);
}

}  // namespace
