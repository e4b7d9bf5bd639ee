#include "common/MD5Checksum.h"

#include "common/MD5.h"
#include "platform/mfc/File.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The test suite of RFC 1321.
struct {
    const char* pszText;
    const char* pszDigest;
} const kReferenceDigests[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

}  // namespace

TEST(MD5ChecksumTest, HashStringMatchesTheReferenceDigests)
{
    for (const auto& row : kReferenceDigests) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(CMD5Checksum::HashString(row.pszText), row.pszDigest);
        CMD5 md5(row.pszText);
        ASSERT_NE(md5.GetHexDigest(), nullptr);
        EXPECT_STREQ(md5.GetHexDigest(), row.pszDigest);
    }
}

TEST(MD5ChecksumTest, UpdatesInPiecesGiveTheSameDigestAndFinalResets)
{
    // Pieces that straddle the 64-byte block and the 56-byte padding boundary.
    const std::string strText(200, 'q');
    const CString strWhole = CMD5Checksum::HashBuffer(strText.data(), strText.size());
    for (size_t nCut : {1u, 55u, 56u, 63u, 64u, 65u, 128u}) {
        SCOPED_TRACE(nCut);
        CMD5Checksum md5;
        md5.Update(strText.data(), nCut);
        md5.Update(nullptr, 5);
        md5.Update(strText.data() + nCut, strText.size() - nCut);
        EXPECT_EQ(md5.FinalHex(), strWhole);
        EXPECT_EQ(md5.FinalHex(), "d41d8cd98f00b204e9800998ecf8427e");
    }
}

TEST(MD5ChecksumTest, NullDataAndANewDigestObject)
{
    EXPECT_EQ(CMD5Checksum::HashBuffer(nullptr, 3), "");
    CMD5 md5;
    EXPECT_EQ(md5.GetHexDigest(), nullptr);
    EXPECT_FALSE(md5.SetString(nullptr));
    EXPECT_EQ(md5.GetHexDigest(), nullptr);
}

TEST(MD5ChecksumTest, HashFilePathDigestsTheWholeFile)
{
    const auto path = std::filesystem::temp_directory_path() / ("md5test_" + std::to_string(::getpid()));
    std::string strContent;
    for (int i = 0; i < 10000; ++i)
        strContent += static_cast<char>(i * 7);
    {
        std::ofstream out(path, std::ios::binary);
        out << strContent;
    }
    EXPECT_EQ(CMD5Checksum::HashFilePath(path.c_str()), CMD5Checksum::HashBuffer(strContent.data(), strContent.size()));

    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    file.Seek(5000, CFile::begin);
    EXPECT_EQ(CMD5Checksum::HashFile(file), CMD5Checksum::HashBuffer(strContent.data() + 5000, 5000));
    file.Close();
    std::filesystem::remove(path);

    EXPECT_EQ(CMD5Checksum::HashFilePath(path.c_str()), "");
    EXPECT_EQ(CMD5Checksum::HashFilePath(std::filesystem::temp_directory_path().c_str()), "");
    EXPECT_EQ(CMD5Checksum::HashFilePath(nullptr), "");
}
