/*
 * Checks ComputeFileCrc32 against the known check value and a slow reference calculation.
 */
#include "common/FileCrc32.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Bit by bit, independent of the table-driven routine.
DWORD ReferenceCrc(const std::string& content)
{
    DWORD dwRunning = 0xFFFFFFFFu;
    for (char ch : content) {
        dwRunning ^= static_cast<BYTE>(ch);
        // Subtracting the low bit from 0 gives all ones or all zeros, so the polynomial is applied
        // just when a 1 is shifted out.
        for (int bit = 0; bit < 8; ++bit)
            dwRunning = (dwRunning >> 1) ^ (0xEDB88320u & (0u - (dwRunning & 1u)));
    }
    return ~dwRunning;
}

}  // namespace

TEST(FileCrc32Test, CheckValueOfTheStandardCrc)
{
    CTempTree tree;
    DWORD dwCrc = 0;
    ASSERT_TRUE(ComputeFileCrc32(tree.Write("check.txt", "123456789"), dwCrc));
    EXPECT_EQ(dwCrc, 0xCBF43926u);
}

TEST(FileCrc32Test, WholeFileIsCoveredAcrossBlocks)
{
    CTempTree tree;
    std::string large(kFileCrcBlockSize * 2 + 5, 'a');
    // The first byte of the second block differs, so mixing up blocks changes the result.
    large[kFileCrcBlockSize] = 'b';
    for (const std::string& content : {std::string(), std::string(kFileCrcBlockSize, 'z'), large}) {
        SCOPED_TRACE(content.size());
        // Preset to show that the value is overwritten, even by the 0 of an empty file.
        DWORD dwCrc = 0x12345678u;
        ASSERT_TRUE(ComputeFileCrc32(tree.Write("file.bin", content), dwCrc));
        EXPECT_EQ(dwCrc, ReferenceCrc(content));
    }
}

TEST(FileCrc32Test, UnreadableFileLeavesTheValue)
{
    CTempTree tree;
    DWORD dwCrc = 7;
    EXPECT_FALSE(ComputeFileCrc32(tree.Path("missing.bin"), dwCrc));
    EXPECT_FALSE(ComputeFileCrc32(tree.MakeFolder("folder"), dwCrc));
    EXPECT_EQ(dwCrc, 7u);
}
