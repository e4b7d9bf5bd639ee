/*
 * Checks the conversion between columns in a script line, counted in code page bytes, and offsets
 * in the control's UTF-8 text. Each row is tried in both directions.
 */
#include "scripting/ControlTextColumns.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

TEST(ControlTextColumnsTest, ATabIsOneColumnAndALatin1LetterOneByteOfTheScript)
{
    const CString strLine = "\tCaf\xE9 = 1";  // the code page's bytes
    const std::string utf8 = CCodePage::ToUtf8(strLine.Str());
    ASSERT_EQ(utf8.size(), strLine.Str().size() + 1);  // the letter takes two bytes in the control
    // The accented letter is column 4 and begins at offset 4, but takes two bytes there, so each
    // later offset is one higher: column 5 is offset 6, and the line's end at column 9 is offset
    // 10.
    struct {
        int nColumn;
        int nOffset;
    } const rows[] = {
        {0, 0}, {1, 1}, {4, 4}, {5, 6}, {6, 7}, {9, 10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nColumn);
        EXPECT_EQ(CControlTextColumns::ToControl(strLine, row.nColumn), row.nOffset);
        EXPECT_EQ(CControlTextColumns::FromControl(utf8, row.nOffset), row.nColumn);
    }
}

TEST(ControlTextColumnsTest, OffsetsOutsideTheLineOrInsideACharacterAreHeldToIt)
{
    const CString strLine = "a\xE9z";
    const std::string utf8 = CCodePage::ToUtf8(strLine.Str());
    EXPECT_EQ(CControlTextColumns::FromControl(utf8, 2), 1);  // inside the two bytes of the letter
    // Each direction stops at the end of its own result: three columns here, four UTF-8 bytes in
    // the other.
    EXPECT_EQ(CControlTextColumns::FromControl(utf8, 99), 3);
    EXPECT_EQ(CControlTextColumns::FromControl(utf8, -1), 0);
    EXPECT_EQ(CControlTextColumns::ToControl(strLine, 99), 4);
    EXPECT_EQ(CControlTextColumns::ToControl(strLine, -3), 0);
}
