/*
 * Checks how a call to a known action is found around the caret in Lua text, split into its parts
 * and written back. The fixture keeps a list of templates, and its helpers put one line into an
 * editor buffer, set the caret and run the parser. The first tests cover recognition, argument
 * splitting and the bounds of the statement. The later ones drive the whole edit and insert paths,
 * where a fake dialog either changes the action or cancels, and then compare the buffer's text and
 * caret.
 */
#include "scripting/ActionCallParser.h"

#include "platform/mfc/ObList.h"
#include "platform/tests/StringListTools.h"
#include "scripting/ActionArgument.h"
#include "scripting/ActionTemplate.h"
#include "scripting/TSYAction.h"
#include "scripting/TextEditorBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Edits an action by replacing its arguments, or cancels.
class CFakeDialogs : public IActionDialogs {
public:
    bool EditAction(const CActionTemplate& actionTemplate, CTSYAction& action, const SActionDialogContext&) override
    {
        // Template name and arguments are recorded before the cancel check, so a test can see what
        // the dialog was given even when it refuses the edit.
        m_strEditedTemplate = actionTemplate.m_strName;
        m_Received = ListStrings(action.m_Arguments);
        if (!m_bAccept)
            return false;
        action.m_Arguments.RemoveAll();
        for (const std::string& arg : m_NewArguments)
            action.m_Arguments.AddTail(CString(arg));
        return true;
    }
    bool NewAction(CTSYAction& action, const SActionDialogContext&) override
    {
        if (!m_bAccept)
            return false;
        // A single argument is enough here: the inserted text is expected as Obj.Act(1); although
        // the template of that name has two arguments.
        action.m_Name = "Obj.Act";
        action.m_Arguments.AddTail("1");
        return true;
    }

    bool m_bAccept = true;
    std::vector<std::string> m_NewArguments;
    std::vector<std::string> m_Received;
    CString m_strEditedTemplate;
};

class ActionCallParserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddTemplate("Obj.Act", {"string", "string"});
        AddTemplate("Str.Up", {"string"});
        // This has to stay the third template added, since the round-trip test reaches it as
        // m_Templates[2]. Its types matter too: positions 0 and 3 are strings, positions 1 and 2
        // are not.
        AddTemplate("Typed.All", {"string", "number", "boolean", "string"});
        AddTemplate("Hidden.Act", {})->m_bListedInEditor = false;
    }
    // The list only borrows the templates, which belong to m_Templates; emptying it drops the
    // pointers and deletes nothing.
    void TearDown() override { m_List.RemoveAll(); }
    CActionTemplate* AddTemplate(const char* pszName, const std::vector<const char*>& types)
    {
        // The vector may move its unique_ptr elements when it grows, but the templates stay at
        // their heap addresses, so the raw pointers in m_List remain valid. The reference itself
        // is used only until the next insertion.
        auto& pTemplate = m_Templates.emplace_back(std::make_unique<CActionTemplate>());
        pTemplate->m_strName = pszName;
        for (const char* pszType : types) {
            auto* pArgument = new CActionArgument;
            pArgument->m_strType = pszType;
            pTemplate->m_Arguments.AddTail(pArgument);
        }
        m_List.AddTail(pTemplate.get());
        return pTemplate.get();
    }
    SActionStatement Parse(const char* pszLine, int nCaret, CTSYAction& action) const
    {
        CTextEditorBuffer buffer(pszLine);
        buffer.SetCaret(0, nCaret);
        return CActionCallParser(&m_List).ParseActionAtCaret(buffer, &action);
    }
    CString NameAt(const char* pszLine, int nCaret) const
    {
        CTextEditorBuffer buffer(pszLine);
        buffer.SetCaret(0, nCaret);
        return CActionCallParser(&m_List).GetActionAtCaret(buffer).m_strName;
    }

    std::vector<std::unique_ptr<CActionTemplate>> m_Templates;
    CObList m_List;
};

}  // namespace

TEST_F(ActionCallParserTest, AnAssignedCallIsFoundFromAnywhereInItsNameWithItsResultAndQuotedArguments)
{
    const char* pszLine = "x = Obj.Act(\"a\", \"b\")";
    // The name covers columns 4 to 10, and the opening parenthesis is at 11.
    for (int nCaret = 4; nCaret <= 10; ++nCaret) {
        SCOPED_TRACE(nCaret);
        CTSYAction action;
        const SActionStatement statement = Parse(pszLine, nCaret, action);
        EXPECT_EQ(statement.m_strName, "Obj.Act");
        // The statement begins at the result variable, not at the action's name, and its end is
        // exclusive: the closing parenthesis is at column 20, so the end is 21.
        EXPECT_EQ(statement.m_nStart, 0);
        EXPECT_EQ(statement.m_nEnd, 21);
        EXPECT_EQ(statement.m_strText, pszLine);
        EXPECT_EQ(ListStrings(action.m_ReturnVariables), std::vector<std::string>{"x"});
        EXPECT_EQ(ListStrings(action.m_Arguments), (std::vector<std::string>{"\"a\"", "\"b\""}));
    }
}

TEST_F(ActionCallParserTest, TheInnermostCallAroundTheCaretWins)
{
    const char* pszLine = "Obj.Act(\"a\", Str.Up(\"b\"))";
    // Column 22 lies within the inner parentheses and 9 within the outer ones only. At 24 the
    // inner call is already closed but the outer one is not, so the outer one is found; at 25 both
    // are closed. Column 15 is on the inner name, which wins although it is itself an argument of
    // the outer call.
    EXPECT_EQ(NameAt(pszLine, 22), "Str.Up");
    EXPECT_EQ(NameAt(pszLine, 9), "Obj.Act");
    EXPECT_EQ(NameAt(pszLine, 24), "Obj.Act");
    EXPECT_EQ(NameAt(pszLine, 25), "");
    EXPECT_EQ(NameAt(pszLine, 15), "Str.Up");
}

TEST_F(ActionCallParserTest, RecognitionFollowsNamesParenthesesStringsAndComments)
{
    // Parentheses inside strings and comments must not count. In the row with the caret at 14,
    // neither the quoted "(" nor the "x)" changes the nesting, and the Str.Up( in the comment
    // opens nothing, so the caret is still inside Obj.Act.
    struct {
        const char* pszLine;
        int nCaret;
        const char* pszName;
    } const rows[] = {
        {"Obj.Act (\"a\")", 10, ""},  // a space before "(" hides it from inside the parentheses
        {"Obj.Act (\"a\")", 2, "Obj.Act"},  // but not on the name
        {"Hidden.Act(1)", 2, ""},  // not listed in the editor
        {"obj.act(1)", 2, ""},  // names compare with case
        {"print(\"Obj.Act(1)\")", 10, ""},  // inside a string
        {"print('Obj.Act(1)')", 10, ""},
        {"print([[Obj.Act(1)]])", 11, ""},
        {"-- Obj.Act(1)", 5, ""},
        {"Obj.Act(\"(\", 'x)') -- Str.Up(", 14, "Obj.Act"},
        {"s = a..Obj.Act(1)", 9, "Obj.Act"},  // a concatenation before the name is not part of it
        {"Obj.Act(1) Str.Up(2)", 10, ""},  // between the calls
        {"", 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLine);
        EXPECT_EQ(NameAt(row.pszLine, row.nCaret), row.pszName);
    }
}

TEST_F(ActionCallParserTest, ArgumentsSplitOnlyAtTheirOwnCommas)
{
    // A comma separates arguments only outside strings, braces, brackets and inner parentheses.
    // Empty parentheses give one empty argument, not none. An escaped quote does not end a string,
    // so its comma stays inside, whereas in the next row the backslash is itself escaped and the
    // quote does end it. A call that is never closed runs to the end of the line.
    struct {
        const char* pszLine;
        std::vector<std::string> args;
    } const rows[] = {
        {"Obj.Act()", {""}},
        {"Obj.Act(1, )", {"1", ""}},
        {"Obj.Act(\"a,b\", {1, 2})", {"\"a,b\"", "{1, 2}"}},
        {"Obj.Act(Str.Up(\"x\", 2), t[f(1, 2)])", {"Str.Up(\"x\", 2)", "t[f(1, 2)]"}},
        {"Obj.Act(\"q\\\",\", 2)", {"\"q\\\",\"", "2"}},
        {"Obj.Act(\"q\\\\\", 2)", {"\"q\\\\\"", "2"}},
        {"Obj.Act('a,)', [[b,)]], 3)", {"'a,)'", "[[b,)]]", "3"}},
        {"Obj.Act({a = {1, 2}, b = 3}, x)", {"{a = {1, 2}, b = 3}", "x"}},
        {"Obj.Act(1, 2) Str.Up(3, 4)", {"1", "2"}},
        {"Obj.Act(1, \"open", {"1", "\"open"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLine);
        CTSYAction action;
        EXPECT_EQ(Parse(row.pszLine, 2, action).m_strName, "Obj.Act");
        EXPECT_EQ(ListStrings(action.m_Arguments), row.args);
    }
}

TEST_F(ActionCallParserTest, ACallAndItsLuaLineTurnIntoEachOtherUnchanged)
{
    // The rows mix literals with expressions, such as a number in hexadecimal or a concatenation,
    // that must come through without being requoted or reformatted. Each has four texts, one for
    // each argument of the template.
    struct {
        std::vector<std::string> args;
        const char* pszResult;
    } const rows[] = {
        {{"\"text\"", "42", "true", "\"C:\\\\bin\\\\\""}, "ok"},
        {{"\"\"", "-1.5", "false", "SessionVar.Expand(\"%AppFolder%\\\\Docs\")"}, ""},
        {{"\"a, b\"", "x.y", "t[1]", ""}, "r"},
        {{"\"it's \\\"quoted\\\"\"", "", "", ""}, ""},
        {{"{1, {2, 3}}", "Str.Up(Obj.Act(\"a\", \"b\"))", "nil", "'single'"}, "t.field"},
        {{"[[long, string]]", "0x10", "not true", "a .. b"}, ""},
    };
    for (const auto& row : rows) {
        CTSYAction action;
        action.m_Name = "Typed.All";
        for (const std::string& arg : row.args)
            action.m_Arguments.AddTail(CString(arg));
        if (*row.pszResult)
            action.m_ReturnVariables.AddTail(row.pszResult);
        // The indent and the semicolon surround the call so that the parser has to find its bounds
        // by itself.
        const CString strLine = "    " + action.GetTypedLuaCallText(m_Templates[2].get()) + ";";
        SCOPED_TRACE(strLine.Str());

        CTSYAction parsed;
        // The caret must land in the name with or without a result. With "ok" the name starts at 4
        // + 2 + 3 = 9 and the caret is at 11; with no result the name starts at 4 and the caret is
        // at 9, still inside its nine characters.
        const SActionStatement statement = Parse(strLine, 6 + static_cast<int>(strlen(row.pszResult)) + 3, parsed);
        ASSERT_EQ(statement.m_strName, "Typed.All");
        // Taking 5 from the length removes the four blanks and the semicolon, which leaves the
        // bare call for comparison.
        EXPECT_EQ(parsed.GetTypedLuaCallText(m_Templates[2].get()), strLine.Mid(4, strLine.GetLength() - 5));
        std::vector<std::string> expected = row.args;
        // These are the string positions of the template. An empty number or boolean between them
        // is expected to stay empty.
        for (size_t i : {size_t{0}, size_t{3}}) {
            if (expected[i].empty())
                expected[i] = "\"\"";  // an empty string argument is written as ""
        }
        while (expected.size() > 1 && expected.back().empty())
            expected.pop_back();  // empty last arguments are not written
        EXPECT_EQ(ListStrings(parsed.m_Arguments), expected);
        EXPECT_EQ(ListStrings(parsed.m_ReturnVariables), ListStrings(action.m_ReturnVariables));
    }
}

TEST_F(ActionCallParserTest, StatementStartsAtTheLastResultVariable)
{
    // With "a, b =" only b belongs to the statement, so it starts at column 3 and the "a, " before
    // it is left alone. The "==" of a condition is no assignment: there is no result variable, and
    // the statement starts at the name in column 8.
    struct {
        const char* pszLine;
        int nCaret;
        const char* pszVar;
        int nStart;
    } const rows[] = {
        {"a, b = Obj.Act(1)", 8, "b", 3},
        {"  Obj.Act(1)", 4, "", 2},
        {"t.x[2] = Obj.Act(1)", 10, "t.x[2]", 0},
        {"if x == Obj.Act(1) then", 9, "", 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLine);
        CTSYAction action;
        const SActionStatement statement = Parse(row.pszLine, row.nCaret, action);
        EXPECT_EQ(action.GetReturnVariable(0), row.pszVar);
        EXPECT_EQ(statement.m_nStart, row.nStart);
    }
}

TEST_F(ActionCallParserTest, EditingReplacesOnlyTheStatementAndPutsTheCaretBack)
{
    // What stands outside the statement must survive: the indent, the comment, the first of two
    // result variables and the next line. The new second argument is empty and appears as a pair
    // of quotes because its type is string.
    struct {
        const char* pszText;
        int nCaret;
        const char* pszEdited;
    } const rows[] = {
        {"    Obj.Act(\"a\", \"b\") -- keep", 6, "    Obj.Act(\"x\", \"\") -- keep"},
        {"a, b = Obj.Act(1)\r\nnext", 9, "a, b = Obj.Act(\"x\", \"\")\r\nnext"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CTextEditorBuffer buffer(row.pszText);
        buffer.SetCaret(0, row.nCaret);
        CFakeDialogs dialogs;
        dialogs.m_NewArguments = {"\"x\"", ""};
        EXPECT_TRUE(CActionCallParser(&m_List).EditAction(buffer, dialogs, {}));
        EXPECT_EQ(dialogs.m_strEditedTemplate, "Obj.Act");
        EXPECT_EQ(buffer.GetText(), row.pszEdited);
        EXPECT_EQ(buffer.GetCaret(), (SEditorPosition{0, row.nCaret}));
    }
}

TEST_F(ActionCallParserTest, CancelledOrUnrecognisedEditsLeaveTheText)
{
    CTextEditorBuffer buffer("x = Obj.Act(1, 2)");
    buffer.SetCaret(0, 6);
    CFakeDialogs dialogs;
    // The received arguments prove that the call was recognised and the dialog opened, so it is
    // the cancel alone that keeps the text.
    dialogs.m_bAccept = false;
    EXPECT_FALSE(CActionCallParser(&m_List).EditAction(buffer, dialogs, {}));
    EXPECT_EQ(dialogs.m_Received, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(buffer.GetText(), "x = Obj.Act(1, 2)");
    EXPECT_EQ(buffer.GetCaret(), (SEditorPosition{0, 6}));

    // Column 1 is just behind the result variable, outside name and parentheses. No call is found
    // there, so the edit fails even though the dialog would accept.
    buffer.SetCaret(0, 1);
    dialogs.m_bAccept = true;
    EXPECT_FALSE(CActionCallParser(&m_List).EditAction(buffer, dialogs, {}));
    EXPECT_EQ(buffer.GetText(), "x = Obj.Act(1, 2)");
}

TEST_F(ActionCallParserTest, ANewActionAtALineEndGetsALineBreakButNotInTheMiddle)
{
    CFakeDialogs dialogs;
    CTextEditorBuffer buffer("x = 1\r\ny = 2");
    // Column 5 is the end of the first line. The inserted call then brings its own line break, and
    // the caret moves to the start of the new empty line.
    buffer.SetCaret(0, 5);
    EXPECT_TRUE(CActionCallParser(&m_List).NewActionWizard(buffer, dialogs, {}));
    EXPECT_EQ(buffer.GetText(), "x = 1Obj.Act(1);\r\n\r\ny = 2");
    EXPECT_EQ(buffer.GetCaret(), (SEditorPosition{1, 0}));

    CTextEditorBuffer middle("ab");
    // With text behind the caret no break is added. The inserted call has 11 characters, so the
    // caret goes from column 1 to 12, just behind the semicolon.
    middle.SetCaret(0, 1);
    EXPECT_TRUE(CActionCallParser(&m_List).NewActionWizard(middle, dialogs, {}));
    EXPECT_EQ(middle.GetText(), "aObj.Act(1);b");
    EXPECT_EQ(middle.GetCaret(), (SEditorPosition{0, 12}));

    dialogs.m_bAccept = false;
    EXPECT_FALSE(CActionCallParser(&m_List).NewActionWizard(middle, dialogs, {}));
    EXPECT_EQ(middle.GetText(), "aObj.Act(1);b");
}
