/*
 * Checks the scanner that reads one line of Lua by character position: the bounds of a name around
 * a column, the kind of each character, and the end of a call. Ends are exclusive, and a search
 * that finds nothing gives the line's length.
 */
#include "scripting/LuaLineScanner.h"

#include <gtest/gtest.h>

#include <string>

TEST(LuaLineScannerTest, IdentifiersHoldAtMostOneDot)
{
    // In the first row column 6 is the "j" of "Obj.Act", which covers columns 4 to 10.
    struct {
        const char* pszLine;
        int c;
        int nStart;
        int nEnd;
    } const rows[] = {
        {"x = Obj.Act(1)", 6, 4, 11},
        {"a.b.c", 4, 2, 5},  // a second dot stops the backward scan
        {"s..Obj.Act", 6, 3, 10},  // a concatenation is not part of the name
        {"  9x_y", 4, 3, 6},  // a leading digit is skipped
        {"", 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLine);
        EXPECT_EQ(CLuaLineScanner::FindIdentifierStart(row.pszLine, row.c), row.nStart);
        EXPECT_EQ(CLuaLineScanner::FindIdentifierEnd(row.pszLine, row.c), row.nEnd);
    }
    // A column past the end gives -1 for the start, but the end search hands the column back
    // unchanged.
    EXPECT_EQ(CLuaLineScanner::FindIdentifierStart("abc", 4), -1);
    EXPECT_EQ(CLuaLineScanner::FindIdentifierEnd("abc", 5), 5);
    EXPECT_EQ(CLuaLineScanner::SkipToIdentifierStart("1.2", 0), 3);
    EXPECT_EQ(CLuaLineScanner::SkipToIdentifierStart("ab", 7), 7);
}

TEST(LuaLineScannerTest, CharKindsMarkStringsAndComments)
{
    // The "]]" inside does not close the string, because "[==[" needs "]==]".
    const CString strLine = "f('a\\'b', \"c\", [==[d]]e]==]) --[[x]] g -- h";
    std::string kinds;
    for (const LuaCharKind kind : CLuaLineScanner::GetCharKinds(strLine))
        kinds += kind == LUA_CHAR_CODE ? 'c' : kind == LUA_CHAR_STRING ? 's' : '-';
    EXPECT_EQ(kinds,
              "cc"
              "ssssss"
              "cc"
              "sss"
              "cc"
              "ssssssssssss"
              "cc"
              "-------"
              "ccc"
              "----");
}

TEST(LuaLineScannerTest, CallEndIsTheParenthesisThatClosesTheFirstOne)
{
    // The parentheses at 5 and 9 do not count: one closes the inner call, the other is text.
    EXPECT_EQ(CLuaLineScanner::FindCallEnd("F(a(b), \")\") x(y) ", 0), 11);
    EXPECT_EQ(CLuaLineScanner::FindCallEnd("F(a -- )", 0), 8);
    EXPECT_EQ(CLuaLineScanner::FindCallEnd("F(\"a\\\\\") ", 0), 7);
}
