#include "platform/mfc/NativePath.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

TEST(NativePathTest, CodePagePathsBecomeUtf8WithSlashes)
{
    struct {
        const char* pszPath;
        const char* pszNative;
    } const rows[] = {
        {"/tmp/caf\xE9 x.txt", "/tmp/caf\xC3\xA9 x.txt"},
        {"C:\\Apps\\a.exe", "C:/Apps/a.exe"},
        {"-lead \"q\"", "-lead \"q\""},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_EQ(ToNativePath(row.pszPath), row.pszNative);
    }
    EXPECT_STREQ(FromNativePath("/tmp/caf\xC3\xA9"), "/tmp/caf\xE9");
    EXPECT_STREQ(FromNativePath("\xE4\xB8\xAD.txt"), "?.txt");  // not in Windows-1252
}

TEST(NativePathTest, ADoubleByteTrailBackslashStaysInItsCharacter)
{
    ASSERT_TRUE(CCodePage::SetACP(932));
    // Shift-JIS 0x83 0x5C is U+30BD; only the real separator becomes "/".
    EXPECT_EQ(ToNativePath("a\\\x83\x5C"), "a/\xE3\x82\xBD");
    ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
}

TEST(NativePathTest, APathIsTakenOnlyWhenTheCodePageHoldsItExactly)
{
    struct {
        const char* pszNative;
        bool bExact;
        const char* pszPath;
    } const rows[] = {
        {"/tmp/caf\xC3\xA9", true, "/tmp/caf\xE9"}, {"/tmp/plain", true, "/tmp/plain"},
        {"/tmp/tmp-\xD0\xB6", false, "/tmp/tmp-?"},  // not in Windows-1252
        {"/tmp/t\\x", false, "/tmp/t\\x"},  // would be read back as /tmp/t/x
        {"/tmp/bad-\xFF", false, nullptr},  // no UTF-8
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszNative);
        CString strPath;
        EXPECT_EQ(TryFromNativePath(row.pszNative, strPath), row.bExact);
        if (row.pszPath) {
            EXPECT_STREQ(strPath, row.pszPath);
        }
    }
}
