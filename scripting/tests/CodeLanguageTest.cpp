/*
 * Pins the Lua description that CCodeLanguage::Lua() hands out: its word and operator lists,
 * comment marks, string delimiters and keyword lookup. Texts turns the CString lists into
 * std::string vectors, so that one comparison checks content, order and duplicates together.
 * Reordering a list therefore fails a test just as dropping an entry does.
 */
#include "scripting/CodeLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Texts(const std::vector<CString>& list)
{
    std::vector<std::string> texts;
    for (const CString& str : list)
        texts.push_back(str.Str());
    return texts;
}

}  // namespace

TEST(CodeLanguageTest, TheLuaKeywordsNameInTwiceAndThis)
{
    const CCodeLanguage& lua = CCodeLanguage::Lua();
    const std::vector<std::string> expected = {"and", "end",   "in",     "local",    "return", "break", "false", "for",
                                               "nil", "then",  "do",     "function", "not",    "until", "else",  "if",
                                               "or",  "while", "elseif", "in",       "repeat", "true",  "this"};
    EXPECT_EQ(Texts(lua.m_Keywords), expected);
    // Counts in the expected list, where "in" stands at indexes 2 and 19; the comparison above
    // carries the result over to the real list. Removing the second one as a duplicate would break
    // that comparison.
    EXPECT_EQ(std::count(expected.begin(), expected.end(), "in"), 2);
    EXPECT_TRUE(lua.m_bCaseSensitive);
}

TEST(CodeLanguageTest, TheLuaOperatorsHaveNoParenthesisColonHashOrCaret)
{
    const std::vector<std::string> operators = Texts(CCodeLanguage::Lua().m_Operators);
    const std::vector<std::string> expected = {"~=", "<=", ">=", "<", ">", "==", "=", "+", "-",  "*",
                                               "/",  "%",  "{",  "}", "[", "]",  ",", ".", "..", "..."};
    EXPECT_EQ(operators, expected);
    for (const char* pszMissing : {"(", ")", ":", "#", "^", ";"}) {
        SCOPED_TRACE(pszMissing);
        EXPECT_EQ(std::count(operators.begin(), operators.end(), pszMissing), 0);
    }
}

TEST(CodeLanguageTest, CommentsStringsEscapeAndTerminatorAreLuas)
{
    const CCodeLanguage& lua = CCodeLanguage::Lua();
    EXPECT_EQ(lua.m_strSingleLineComment, "--");
    EXPECT_EQ(lua.m_strMultiLineCommentStart, "--[[");
    EXPECT_EQ(lua.m_strMultiLineCommentEnd, "]]");
    EXPECT_TRUE(lua.m_ScopeKeywordsBegin.empty());
    EXPECT_TRUE(lua.m_ScopeKeywordsEnd.empty());
    EXPECT_EQ(lua.m_StringDelimiters, (std::vector<char>{'"', '\''}));
    EXPECT_EQ(lua.m_chEscape, '\\');
    EXPECT_EQ(lua.m_chStatementTerminator, ';');
}

TEST(CodeLanguageTest, KeywordsCompareWithRegardToCase)
{
    const CCodeLanguage& lua = CCodeLanguage::Lua();
    EXPECT_TRUE(lua.IsKeyword("function", 8));
    EXPECT_TRUE(lua.IsKeyword("this", 4));
    EXPECT_FALSE(lua.IsKeyword("Function", 8));
    // The length is part of the query and the whole word must match: neither a keyword with a
    // letter added nor the beginning of one counts.
    EXPECT_FALSE(lua.IsKeyword("functions", 9));
    EXPECT_FALSE(lua.IsKeyword("fun", 3));
}
