#include "common/Base64.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Base64Test, EncodeStringPadsTheLastGroup)
{
    struct {
        const char* pszText;
        const char* pszCode;
    } const rows[] = {
        {"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {"abcd", "YWJjZA=="}, {"\xff\xfe\xfd", "//79"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        char szOut[32] = {};
        ASSERT_TRUE(CBase64::EncodeString(row.pszText, szOut, sizeof szOut));
        EXPECT_STREQ(szOut, row.pszCode);
        char szBack[32] = {};
        ASSERT_TRUE(CBase64::DecodeString(szOut, szBack, sizeof szBack));
        EXPECT_STREQ(szBack, row.pszText);
    }
}

TEST(Base64Test, EncodingFailsWithoutRoomForTheTerminator)
{
    char szOut[5] = {};
    EXPECT_FALSE(CBase64::EncodeString("abc", szOut, 4));
    EXPECT_TRUE(CBase64::EncodeString("abc", szOut, 5));
    EXPECT_FALSE(CBase64::EncodeString("abcd", szOut, 5));
    EXPECT_FALSE(CBase64::EncodeString("", szOut, 5));
    EXPECT_FALSE(CBase64::EncodeString("abc", nullptr, 5));
    EXPECT_FALSE(CBase64::EncodeString("abc", szOut, 0));
}

TEST(Base64Test, EncodeBufferTakesBinaryBytes)
{
    const BYTE data[] = {0x03, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00};
    char szOut[16] = {};
    ASSERT_TRUE(CBase64::EncodeBuffer(data, sizeof data, szOut, sizeof szOut));
    EXPECT_STREQ(szOut, "AwAAAAoAAAA=");
    EXPECT_FALSE(CBase64::EncodeBuffer(data, sizeof data, szOut, 12));
    ASSERT_TRUE(CBase64::EncodeBuffer(data, 0, szOut, 1));
    EXPECT_STREQ(szOut, "");
}

TEST(Base64Test, DecodeStringWritesTheBytesAndATerminator)
{
    char szOut[4];
    std::memset(szOut, 'x', sizeof szOut);
    ASSERT_TRUE(CBase64::DecodeString("YWI=", szOut, sizeof szOut));
    EXPECT_STREQ(szOut, "ab");
    EXPECT_FALSE(CBase64::DecodeString("YWJj", szOut, 3));
    EXPECT_TRUE(CBase64::DecodeString("YWJj", szOut, 4));
    EXPECT_FALSE(CBase64::DecodeString("", szOut, 4));
    EXPECT_FALSE(CBase64::DecodeString("YWJj", nullptr, 4));
}

TEST(Base64Test, DecodeBufferReportsTheLengthAndNeedsNoTerminator)
{
    BYTE out[8] = {};
    int nSize = sizeof out;
    ASSERT_TRUE(CBase64::DecodeBuffer("AwAAAAoAAAA=", out, nSize));
    EXPECT_EQ(nSize, 8);
    EXPECT_EQ(out[0], 0x03);
    EXPECT_EQ(out[4], 0x0A);
    nSize = 7;
    EXPECT_FALSE(CBase64::DecodeBuffer("AwAAAAoAAAA=", out, nSize));
    nSize = 3;
    ASSERT_TRUE(CBase64::DecodeBuffer("YWJj", out, nSize));
    EXPECT_EQ(nSize, 3);
}

TEST(Base64Test, AnIncompleteLastGroupIsNeverReadPastTheText)
{
    struct {
        const char* pszCode;
        int nLength;
        const char* pszBytes;
    } const rows[] = {
        {"YWJjZA", 4, "abcd"},
        {"YWJjZGU", 5, "abcde"},
        {"YWJjZ", 3, "abc"},
        {"Y", 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCode);
        BYTE out[8] = {};
        int nSize = sizeof out;
        ASSERT_TRUE(CBase64::DecodeBuffer(row.pszCode, out, nSize));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), static_cast<size_t>(nSize)), row.pszBytes);
    }
}
