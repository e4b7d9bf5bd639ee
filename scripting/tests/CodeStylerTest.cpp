/*
 * Checks how lines of Lua are split into styles, byte by byte. Styled runs the styler over one
 * line and turns the style bytes into a string of letters that lines up with the source text.
 * Whether a line begins inside a multi-line comment is passed in as a start state, and the end
 * state returned for one line is fed to the next.
 */
#include "scripting/CodeStyler.h"

#include "scripting/CodeLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One letter per byte: p plain, n number, k keyword, o operator, c comment, s string.
std::string Styled(const std::string& line, int nStartState = CODE_LINE_NORMAL, int* pnEndState = nullptr)
{
    std::vector<BYTE> styles(line.size());
    // A new styler is built for each line, so a comment can carry over only through the start
    // state and the return value.
    const int nEnd = CCodeStyler(CCodeLanguage::Lua()).StyleLine(line.data(), line.size(), nStartState, styles.data());
    if (pnEndState)
        *pnEndState = nEnd;
    std::string letters;
    // The style's numeric value is the index into the letters, so renumbering the styles breaks
    // this table. Value 4 maps to x, which no expected string uses.
    for (BYTE nStyle : styles)
        letters += "pnkoxcs"[nStyle];
    return letters;
}

}  // namespace

TEST(CodeStylerTest, EachTokenGetsTheStyleOfItsKind)
{
    // Blanks are plain, and each string has one letter per byte of its line. In 1.5e-3 the minus
    // belongs to the number, giving six n, and the "end" behind "--" stays comment instead of
    // becoming a keyword.
    struct {
        const char* pszLine;
        const char* pszStyles;
    } const rows[] = {
        {"local x = 10", "kkkkkpppopnn"},
        {"if a ~= b then", "kkpppoopppkkkk"},
        {"f(x, y):g()", "pppoppppppp"},  // parentheses and the colon are no operators
        {"s = \"a\\\"b\" .. 'c'", "ppopsssssspoopsss"},
        {"x = 0x1F + 1.5e-3", "ppopnnnnpopnnnnnn"},
        {"this.done -- end", "kkkkopppppcccccc"},
        {"Caf\xE9 = nil", "pppppopkkk"},
        {"t[#t] = ...", "poppopopooo"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLine);
        EXPECT_EQ(Styled(row.pszLine), row.pszStyles);
    }
}

TEST(CodeStylerTest, AMultiLineCommentCarriesOverLines)
{
    int nState = CODE_LINE_NORMAL;
    EXPECT_EQ(Styled("a = 1 --[[ open", CODE_LINE_NORMAL, &nState), "ppopnpccccccccc");
    EXPECT_EQ(nState, CODE_LINE_IN_COMMENT);
    // The old state is passed by value before the call stores the new one, so the same variable
    // can serve as both.
    EXPECT_EQ(Styled("still end", nState, &nState), "ccccccccc");
    EXPECT_EQ(nState, CODE_LINE_IN_COMMENT);
    EXPECT_EQ(Styled("done ]] x", nState, &nState), "cccccccpp");
    EXPECT_EQ(nState, CODE_LINE_NORMAL);
    EXPECT_EQ(Styled("--[[ one line ]] y", CODE_LINE_NORMAL, &nState), "ccccccccccccccccpp");
    EXPECT_EQ(nState, CODE_LINE_NORMAL);
}

TEST(CodeStylerTest, AnUnclosedStringEndsAtTheLinesEnd)
{
    int nState = CODE_LINE_NORMAL;
    EXPECT_EQ(Styled("x = \"open", CODE_LINE_NORMAL, &nState), "ppopsssss");
    EXPECT_EQ(nState, CODE_LINE_NORMAL);
    EXPECT_EQ(Styled("\"\\\\\" end"), "sssspkkk");  // an escaped backslash does not hide the quote
}

TEST(CodeStylerTest, StylesNameTheirColoursAndFontStyles)
{
    // Colours and font styles are numbered separately: plain text has colour 4 but font style 1,
    // so one index must not be used for the other.
    EXPECT_EQ(CCodeStyler::GetColorIndex(CODE_STYLE_PLAIN), 4);
    EXPECT_EQ(CCodeStyler::GetColorIndex(CODE_STYLE_KEYWORD), 8);
    EXPECT_EQ(CCodeStyler::GetColorIndex(CODE_STYLE_STRING), 16);
    EXPECT_EQ(CCodeStyler::GetFontStyleIndex(CODE_STYLE_NUMBER), 0);
    EXPECT_EQ(CCodeStyler::GetFontStyleIndex(CODE_STYLE_PLAIN), 1);
    EXPECT_EQ(CCodeStyler::GetFontStyleIndex(CODE_STYLE_COMMENT), 5);
}
