/*
 * Builds version resource blocks in memory and checks them from two sides. One test reads a block
 * back through CFileVersionInfo, so builder and reader have to agree; the other looks at the raw
 * bytes, which would catch a layout error that both share.
 */
#include "platform/win32/VersionInfoBuilder.h"

#include <gtest/gtest.h>

namespace {

VS_FIXEDFILEINFO Fixed()
{
    VS_FIXEDFILEINFO info;
    info.dwFileVersionMS = 0x00020005;
    info.dwFileVersionLS = 0x00000007;
    info.dwProductVersionMS = 0x00080000;
    info.dwProductVersionLS = 0x00000001;
    info.dwFileFlagsMask = 0x3F;
    info.dwFileOS = 0x40004;
    info.dwFileType = 1;
    return info;
}

}  // namespace

TEST(VersionInfoBuilderTest, TheBlockReadsBackWithItsFixedPartTranslationAndStrings)
{
    CVersionInfoBuilder builder;
    builder.SetFixedInfo(Fixed());
    builder.SetTranslation(0x0407, 1252);
    builder.AddString("CompanyName", "M\xFCller GmbH");  // a code-page character stored as UTF-16
    builder.AddString("ProductVersion", "8.0");
    builder.AddString("Empty", "");
    const std::vector<BYTE> block = builder.Build();
    CFileVersionInfo info;
    ASSERT_EQ(info.LoadBlock(block), ERROR_SUCCESS);
    VS_FIXEDFILEINFO fixed;
    ASSERT_TRUE(info.GetFixedFileInfo(fixed));
    EXPECT_EQ(fixed.dwSignature, CVersionInfoBuilder::kFixedSignature);
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00020005u);
    EXPECT_EQ(fixed.dwProductVersionLS, 1u);
    EXPECT_EQ(fixed.dwFileType, 1u);
    std::vector<BYTE> translation;
    ASSERT_TRUE(info.QueryValue("\\VarFileInfo\\Translation", translation));
    // Language 0x0407 and code page 1252 (0x04E4) are two little-endian words, hence 07 04 E4 04.
    // The same pair in hex, 040704e4, names the string table queried below.
    EXPECT_EQ(translation, (std::vector<BYTE>{0x07, 0x04, 0xE4, 0x04}));
    CString str;
    ASSERT_TRUE(info.QueryString("\\StringFileInfo\\040704e4\\CompanyName", str));
    EXPECT_EQ(str, "M\xFCller GmbH");
    ASSERT_TRUE(info.QueryString("\\StringFileInfo\\040704e4\\ProductVersion", str));
    EXPECT_EQ(str, "8.0");
}

TEST(VersionInfoBuilderTest, LengthsCountEachBlockAndChildrenStartOnFourByteBoundaries)
{
    CVersionInfoBuilder builder;
    builder.SetFixedInfo(Fixed());
    builder.AddString("A", "x");
    const std::vector<BYTE> block = builder.Build();
    ASSERT_GE(block.size(), 6u);
    EXPECT_EQ(block[0] | (block[1] << 8), static_cast<int>(block.size())) << "the root's length is the block's";
    // The second word of the head is the value's length: 13 fields of 4 bytes make 52. The head
    // and key end at 6 + 32 = 38, which is padded to 40.
    EXPECT_EQ(block[2] | (block[3] << 8), 52) << "the fixed part's size";
    // "VS_VERSION_INFO" and its NUL take 32 bytes after the 6-byte head: the fixed part starts at 40.
    EXPECT_EQ(block[40] | (block[41] << 8) | (block[42] << 16) | (block[43] << 24), 0xFEEF04BD);
    EXPECT_EQ(block.size() % 4, 0u);
}
