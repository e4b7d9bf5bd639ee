/*
 * Fixes the results of CString with literal values: extraction, searching, editing, trimming,
 * tokens, casing, formatting and raw buffers. The tests share no state. Within a test, the editing
 * calls build on one another, so a changed step alters the lengths and texts expected after it.
 */
#include "platform/mfc/String.h"

#include <gtest/gtest.h>

TEST(StringTest, ExtractionClampsLikeTheFramework)
{
    const CString s("Hello World");
    EXPECT_EQ(s.Left(5), "Hello");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(99), "Hello World");
    EXPECT_EQ(s.Right(5), "World");
    EXPECT_EQ(s.Right(99), "Hello World");
    EXPECT_EQ(s.Mid(6), "World");
    EXPECT_EQ(s.Mid(6, 2), "Wo");
    // The start is raised to 0 but the count stays 2, so the result is "He" and not an empty
    // string.
    EXPECT_EQ(s.Mid(-3, 2), "He");
    EXPECT_EQ(s.Mid(40), "");
}

TEST(StringTest, FindAndReverseFind)
{
    const CString s("a\\b\\c.txt");
    EXPECT_EQ(s.Find('\\'), 1);
    // The search starts at index 2, past the backslash at 1, yet the result still counts from the
    // start of the string.
    EXPECT_EQ(s.Find('\\', 2), 3);
    EXPECT_EQ(s.Find("c.t"), 4);
    EXPECT_EQ(s.Find("zz"), -1);
    EXPECT_EQ(s.Find(""), 0);
    EXPECT_EQ(s.ReverseFind('\\'), 3);
    EXPECT_EQ(s.ReverseFind('#'), -1);
    // The earliest position in the string wins, not the first character of the set: the backslash
    // is at 1, the dot at 5.
    EXPECT_EQ(s.FindOneOf(".\\"), 1);
}

TEST(StringTest, EditingOperationsReturnCountsAndLengths)
{
    CString s("one two one");
    EXPECT_EQ(s.Replace("one", "three"), 2);
    EXPECT_EQ(s, "three two three");
    // An empty search text matches nothing, although Find reports it at 0.
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Remove('e'), 4);
    EXPECT_EQ(s, "thr two thr");
    // Insert and Delete return the new length: 11 + 1 = 12, then 13 because position 99 is clamped
    // to the end, then 13 - 4 = 9.
    EXPECT_EQ(s.Insert(0, "<"), 12);
    EXPECT_EQ(s.Insert(99, '>'), 13);
    EXPECT_EQ(s.Delete(1, 4), 9);
    EXPECT_EQ(s, "<two thr>");
    EXPECT_EQ(s.Replace('t', 'T'), 2);
}

TEST(StringTest, TrimAndSpan)
{
    CString s("  \t x y \r\n");
    // Trim changes the string it is called on, so each check works on a copy of s.
    EXPECT_EQ(CString(s).Trim(), "x y");
    EXPECT_EQ(CString(s).TrimLeft(), "x y \r\n");
    EXPECT_EQ(CString("xxaxx").Trim('x'), "a");
    EXPECT_EQ(CString("\"q\"").Trim("\""), "q");
    EXPECT_EQ(CString("123abc").SpanIncluding("0123456789"), "123");
    EXPECT_EQ(CString("abc;def").SpanExcluding(";"), "abc");
}

TEST(StringTest, TokenizeSkipsEmptyTokensAndEndsWithMinusOne)
{
    CString s(";a;;b;");
    // Tokenize keeps its place in pos between calls. The semicolon after "b" yields no further
    // token, only the empty string with pos at -1.
    int pos = 0;
    EXPECT_EQ(s.Tokenize(";", pos), "a");
    EXPECT_EQ(s.Tokenize(";", pos), "b");
    EXPECT_EQ(s.Tokenize(";", pos), "");
    EXPECT_EQ(pos, -1);
}

TEST(StringTest, CasingFollowsWindows1252)
{
    CString s("abc\xE9\xFF\x9A");  // é ÿ š
    s.MakeUpper();
    // Subtracting 0x20 is right only for 0xE9. It would turn 0xFF into 0xDF and 0x9A into 0x7A, a
    // plain "z".
    EXPECT_EQ(s, "ABC\xC9\x9F\x8A");
    s.MakeLower();
    EXPECT_EQ(s, "abc\xE9\xFF\x9A");
    EXPECT_EQ(CString("\xC4pfel").CompareNoCase("\xE4PFEL"), 0);
    // Raw byte order would give the opposite sign, since "a" is 0x61 and "B" is 0x42.
    EXPECT_LT(CString("a").CompareNoCase("B"), 0);
    EXPECT_GT(CString("b").Compare("a"), 0);
}

TEST(StringTest, FormatAndBuffers)
{
    CString s;
    s.Format("%s=%d", "n", 42);
    EXPECT_EQ(s, "n=42");
    s.AppendFormat(" %05.1f", 3.14159);
    EXPECT_EQ(s, "n=42 003.1");
    CString big;
    big.Format("%0300d", 7);
    EXPECT_EQ(big.GetLength(), 300);

    CString b;
    char* p = b.GetBuffer(16);
    std::snprintf(p, 16, "abc");
    // Without an argument the length is taken up to the first NUL, hence 3 and not the 16
    // requested.
    b.ReleaseBuffer();
    EXPECT_EQ(b, "abc");
    EXPECT_EQ(b.GetLength(), 3);
}

TEST(StringTest, KeepsEmbeddedNulBytes)
{
    // The explicit length is needed, as a plain C string would end at the NUL after "a".
    CString s("a\0b", 3);
    EXPECT_EQ(s.GetLength(), 3);
    CString t = s + CString("\0c", 2);
    EXPECT_EQ(t.GetLength(), 5);
}
