/*
 * Checks the name lists, list items, tips, prefix completion and call parsing behind code
 * completion, with no editor around them. The shared fixture fills one CCodeCompletion from five
 * action templates, two constants and one global variable, then builds the name lists; templates
 * added later need another build. The parsing tests put text and a caret into a CTextEditorBuffer
 * and ask for the name, word or argument index found there. Table-driven tests trace each row, so
 * a failure names the row it came from.
 */
#include "scripting/CodeCompletion.h"

#include "platform/mfc/ObList.h"
#include "scripting/ActionTemplate.h"
#include "scripting/TextEditorBuffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ToStrings(const std::vector<CString>& names)
{
    // Order and duplicates are kept, so comparing the result checks the sequence of names as well
    // as their presence.
    std::vector<std::string> items;
    for (const CString& strName : names)
        items.push_back(strName.Str());
    return items;
}

// m_Templates owns the templates, m_List holds plain pointers to them, and m_Completion is given
// the address of m_List. Members are destroyed in reverse order, so the templates go last.
class CodeCompletionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* pszName : {"File.Copy", "File.Delete", "Folder.Create", "Dialog.Message", "Exit"})
            AddTemplate(pszName);
        // The list is handed over by address, so a test may add templates afterwards and just call
        // BuildNameLists again.
        m_Completion.SetActionTemplates(&m_List);
        // The second text has the form name=hint. A constant's tip shows it whole, while a global
        // variable's tip shows the part after the equals sign.
        m_Completion.AddConstant("MB_OK", "MB_OK=0");
        m_Completion.AddConstant("FILE_ATTR", "FILE_ATTR");
        m_Completion.AddGlobalVariable("_SourceFolder", "_SourceFolder=The folder of the setup.");
        m_Completion.BuildNameLists();
    }
    // CObList does not delete the objects it points to; the templates are freed by m_Templates.
    void TearDown() override { m_List.RemoveAll(); }
    CActionTemplate* AddTemplate(const char* pszName)
    {
        // When the vector grows it moves the unique_ptr objects, not the templates, so the
        // pointers already in m_List stay valid.
        auto& pTemplate = m_Templates.emplace_back(std::make_unique<CActionTemplate>());
        pTemplate->m_strName = pszName;
        m_List.AddTail(pTemplate.get());
        return pTemplate.get();
    }

    std::vector<std::unique_ptr<CActionTemplate>> m_Templates;
    CObList m_List;
    CCodeCompletion m_Completion;
};

}  // namespace

TEST_F(CodeCompletionTest, NameListsHoldGlobalsConstantsActionsAndEachObjectOnce)
{
    // Globals come first, then constants, then actions. Within a kind the order is that of adding,
    // not alphabetical: MB_OK stands before FILE_ATTR.
    EXPECT_EQ(ToStrings(m_Completion.GetAllNames()),
              (std::vector<std::string>{"_SourceFolder", "MB_OK", "FILE_ATTR", "File.Copy", "File.Delete",
                                        "Folder.Create", "Dialog.Message", "Exit"}));
    // The object is the part before the dot. File.Copy and File.Delete give one File, and Exit has
    // no dot and so adds no object.
    EXPECT_EQ(ToStrings(m_Completion.GetObjectNames()), (std::vector<std::string>{"File", "Folder", "Dialog"}));
}

TEST_F(CodeCompletionTest, TheListOffersTheMembersOfANamedObjectOrEverything)
{
    bool bMemberList = false;
    std::vector<SCodeListItem> items = m_Completion.GetListItems("  x = File.", bMemberList);
    EXPECT_TRUE(bMemberList);
    EXPECT_EQ(items, (std::vector<SCodeListItem>{{"Copy", CODE_ITEM_ACTION}, {"Delete", CODE_ITEM_ACTION}}));

    // Reset, so that the true from the call above cannot carry over into the next check.
    bMemberList = false;
    items = m_Completion.GetListItems("x = Fil", bMemberList);
    EXPECT_FALSE(bMemberList);
    // Five actions, two constants and one global. The typed "Fil" does not filter the items, and
    // the kinds come in the reverse order of GetAllNames: actions at 0 to 4, constants at 5 and 6,
    // the global at 7.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[5], (SCodeListItem{"MB_OK", CODE_ITEM_CONSTANT}));
    EXPECT_EQ(items[7], (SCodeListItem{"_SourceFolder", CODE_ITEM_GLOBAL}));
    EXPECT_TRUE(m_Completion.BuildMemberList("Nothing.").empty());
}

TEST_F(CodeCompletionTest, ItemTipsShowPrototypesHintsAndCutLongTexts)
{
    m_Templates[0]->m_strReturnValueType = "nil";
    EXPECT_EQ(m_Completion.GetItemTip({"File.Copy", CODE_ITEM_ACTION}), m_Templates[0]->GetPrototype());
    // An unknown action has an empty tip, but an unknown constant falls back to its own name, as
    // OTHER shows below.
    EXPECT_EQ(m_Completion.GetItemTip({"Missing.Act", CODE_ITEM_ACTION}), "");
    EXPECT_EQ(m_Completion.GetItemTip({"MB_OK", CODE_ITEM_CONSTANT}), "MB_OK=0");
    EXPECT_EQ(m_Completion.GetItemTip({"OTHER", CODE_ITEM_CONSTANT}), "OTHER");
    EXPECT_EQ(m_Completion.GetItemTip({"_SourceFolder", CODE_ITEM_GLOBAL}), "The folder of the setup.");

    // The name changes without a new BuildNameLists, so the tip has to come from the template
    // itself. With no return type the prototype starts with the 140 letters; the tip keeps 125
    // characters and adds three dots, 128 in all.
    m_Templates[4]->m_strName = CString(std::string(140, 'A'));
    m_Templates[4]->m_strReturnValueType.Empty();
    const CString strTip = m_Completion.GetItemTip({m_Templates[4]->m_strName, CODE_ITEM_ACTION});
    EXPECT_EQ(strTip.Str(), std::string(125, 'A') + "...");
}

TEST_F(CodeCompletionTest, AChosenMemberJoinsItsObject)
{
    // The arguments are the word at the caret, the line up to the caret and the chosen member. A
    // half-typed member is replaced: "File.Co" loses "Co" and gains "Copy". For a word without a
    // dot the line decides: if it ends in a dot none is added, otherwise one is.
    EXPECT_EQ(CCodeCompletion::ComposeMemberChoice("File.Co", "x = File.Co", "Copy"), "File.Copy");
    EXPECT_EQ(CCodeCompletion::ComposeMemberChoice("File", "x = File.", "Copy"), "FileCopy");
    EXPECT_EQ(CCodeCompletion::ComposeMemberChoice("File", "x = File", "Copy"), "File.Copy");
}

// Prefixes match without regard to case. "f" fits four names and two objects, File and Folder, so
// nothing is offered; "fo" leaves Folder.Create alone.
TEST_F(CodeCompletionTest, CompletionNeedsExactlyOneNameForThePrefix)
{
    struct {
        const char* pszWord;
        const char* pszCandidate;
    } const rows[] = {
        {"dia", "Dialog.Message"},
        {"mb_", "MB_OK"},
        {"file.d", "File.Delete"},
        {"File", "File"},  // three names, but one object
        {"f", ""},
        {"fo", "Folder.Create"},
        {"zz", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWord);
        CString strCandidate;
        // An empty candidate in the table stands for a failed search, which must also leave
        // strCandidate empty.
        EXPECT_EQ(m_Completion.FindCompletion(row.pszWord, strCandidate), *row.pszCandidate != '\0');
        EXPECT_EQ(strCandidate, row.pszCandidate);
    }
}

TEST_F(CodeCompletionTest, CompletionFallsBackToObjectNames)
{
    // "reg" now fits two action names, so no single name can win, but both belong to the one
    // object Registry.
    AddTemplate("Registry.GetValue");
    AddTemplate("Registry.SetValue");
    m_Completion.BuildNameLists();
    CString strCandidate;
    EXPECT_TRUE(m_Completion.FindCompletion("reg", strCandidate));
    EXPECT_EQ(strCandidate, "Registry");
}

// With bMust set the name has to be a known action, so "File.Cop" gives an empty name; without it
// the word is returned as typed. Blanks between name and parenthesis are skipped.
TEST_F(CodeCompletionTest, TheActionNameBeforeTheParenthesisSetsTheAnchor)
{
    struct {
        const char* pszLine;
        int nCaret;
        bool bMust;
        const char* pszName;
    } const rows[] = {
        {"x = File.Copy(", 14, true, "File.Copy"}, {"x = File.Copy  (", 16, true, "File.Copy"},
        {"x = File.Copy", 13, true, "File.Copy"},  {"x = File.Cop", 12, true, ""},
        {"x = File.Cop", 12, false, "File.Cop"},   {"(", 1, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLine);
        CTextEditorBuffer buffer(CString("-- first\r\n") + row.pszLine);
        buffer.SetCaret(1, row.nCaret);
        SEditorPosition anchor{-1, -1};
        EXPECT_EQ(m_Completion.GetActionNameBeforeParen(buffer, row.bMust, anchor), row.pszName);
    }
    CTextEditorBuffer buffer("Exit(");
    buffer.SetCaret(0, 5);
    SEditorPosition anchor;
    EXPECT_EQ(m_Completion.GetActionNameBeforeParen(buffer, true, anchor), "Exit");
    // The anchor is the position just behind the parenthesis: "Exit(" has its parenthesis in
    // column 4, so the anchor is column 5.
    EXPECT_EQ(anchor, (SEditorPosition{0, 5}));
}

// The index is zero-based and -1 means that the call is already closed. Inside an open inner call
// that call's commas count: in "File.Copy(1, Str(1, 2, " the two commas of Str give 2.
TEST_F(CodeCompletionTest, TheArgumentIndexCountsOnlyTheCallsOwnCommas)
{
    struct {
        const char* pszText;
        const char* pszCase;
        int nIndex;
    } const rows[] = {
        {"File.Copy(", "first argument", 0},
        {"File.Copy(\"a\", ", "second", 1},
        {"File.Copy(\"a,b\", 'c,d', ", "commas in strings", 2},
        {"File.Copy(\"a\\\",\", ", "escaped quote", 1},
        {"File.Copy({1, 2}, t[f(1)], ", "tables and brackets", 2},
        {"File.Copy(Str(1, 2), ", "a closed inner call", 1},
        {"File.Copy(1, Str(1, 2, ", "inside an inner call", 2},
        {"File.Copy(1, [[x, y]], ", "long string", 2},
        {"File.Copy(1, -- a, b\r\n2, ", "Lua comment", 2},
        {"File.Copy(1, --[[ a, b ]] 2, ", "Lua block comment", 2},
        {"File.Copy(1, /* a, b */ 2, ", "no C comments in Lua", 3},
        {"File.Copy(1, 2)", "closed call", -1},
        {"File.Copy(1,\r\n  2,\r\n  ", "over lines", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CTextEditorBuffer buffer(row.pszText);
        const int nLast = buffer.GetLineCount() - 1;
        buffer.SetCaret(nLast, buffer.GetLineText(nLast).GetLength());
        // {0, 10} is the anchor behind "File.Copy(", the ten characters that begin every row.
        EXPECT_EQ(CCodeCompletion::GetArgumentIndexAtCaret(buffer, {0, 10}), row.nIndex);
    }
}

// The dot belongs to the word, so a caret inside "File" yields all of "File.Copy". The end is
// exclusive: nine characters from column 4 end at 13.
TEST_F(CodeCompletionTest, TheWordRangeIsTheIdentifierAroundTheCaret)
{
    CTextEditorBuffer buffer("x = File.Copy(a)");
    buffer.SetCaret(0, 7);
    SEditorPosition start;
    SEditorPosition end;
    CCodeCompletion::GetWordRangeAtCaret(buffer, start, end);
    EXPECT_EQ(start, (SEditorPosition{0, 4}));
    EXPECT_EQ(end, (SEditorPosition{0, 13}));
}

TEST(CodeCompletionFilesTest, TheShippedGlobalsLoadWithTheirHints)
{
    CCodeCompletion completion;
    completion.AddGlobalVariablesFromFile(TESSALY_SOURCE_DATA_DIR "/Data/_globalvars.xml");
    completion.AddConstantsFromFile(TESSALY_SOURCE_DATA_DIR "/Data/missing_constants.xml");
    completion.BuildNameLists();
    // The count covers the names from both loads, so a change to the data files can change it.
    // ASSERT stops the test before element 0 of a short list is read.
    ASSERT_EQ(completion.GetAllNames().size(), 22u);
    EXPECT_EQ(completion.GetAllNames()[0], "_SourceFolder");
    EXPECT_EQ(completion.GetItemTip({"_TempFolder", CODE_ITEM_GLOBAL}), "The user's folder for temporary files.");
}

// Each open parenthesis starts its own count and the closing one returns to the count outside. In
// "File.Copy(1, Str(2, Up(3)), " the outer count is 1 before Str, stays 1 after both calls close,
// and the last comma makes it 2.
TEST_F(CodeCompletionTest, TheArgumentIndexOfNestedCallsCountsByDepth)
{
    struct {
        const char* pszText;
        const char* pszCase;
        int nIndex;
    } const rows[] = {
        {"File.Copy(Str(1, Up(2, 3)), ", "two closed levels", 1},
        {"File.Copy(1, Str(2, Up(3, ", "the innermost open call", 1},
        {"File.Copy(1, Str(2, Up(3)), ", "back at the outer call", 2},
        {"File.Copy(1, Str(\"(\", ", "a parenthesis in a string", 1},
        {"File.Copy(1, -- x(y,\r\nStr(2), ", "a parenthesis in a Lua comment", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CTextEditorBuffer buffer(row.pszText);
        const int nLast = buffer.GetLineCount() - 1;
        buffer.SetCaret(nLast, buffer.GetLineText(nLast).GetLength());
        EXPECT_EQ(CCodeCompletion::GetArgumentIndexAtCaret(buffer, {0, 10}), row.nIndex);
    }
}

// The range is half-open and leaves out the blank after a comma. Argument 0 runs from 17 to 30,
// argument 1 from 32 to 49, its default value included.
TEST(CodeCompletionPrototypeTest, AnArgumentsBytesAreFoundBetweenItsCommas)
{
    const CString strPrototype = "number File.Copy(string Source, string Dest = \"x\")";
    struct {
        int nArgument;
        bool bFound;
        const char* pszText;
    } const rows[] = {
        {0, true, "string Source"},
        {1, true, "string Dest = \"x\""},
        {2, false, ""},
        {-1, false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nArgument);
        int nStart = -1;
        int nEnd = -1;
        ASSERT_EQ(CCodeCompletion::GetPrototypeArgumentRange(strPrototype, row.nArgument, nStart, nEnd), row.bFound);
        if (row.bFound) {
            EXPECT_EQ(strPrototype.Mid(nStart, nEnd - nStart), row.pszText);
        }
    }
    int nStart = 0;
    int nEnd = 0;
    // Empty parentheses hold no argument 0, so the result is false and not an empty range.
    EXPECT_FALSE(CCodeCompletion::GetPrototypeArgumentRange("Exit()", 0, nStart, nEnd));
}

// Without SetActionTemplates no object is known, so "File." falls back to the full list instead of
// opening an empty member list.
TEST(CodeCompletionWithoutTemplatesTest, OnlyTheConstantsAndGlobalsAreOffered)
{
    CCodeCompletion completion;
    completion.AddConstant("MB_OK", "MB_OK=0");
    completion.AddGlobalVariable("_SourceFolder", "_SourceFolder=The folder of the setup.");
    completion.BuildNameLists();
    EXPECT_EQ(ToStrings(completion.GetAllNames()), (std::vector<std::string>{"_SourceFolder", "MB_OK"}));
    EXPECT_TRUE(completion.GetObjectNames().empty());
    bool bMemberList = false;
    EXPECT_EQ(completion.GetListItems("x = File.", bMemberList),
              (std::vector<SCodeListItem>{{"MB_OK", CODE_ITEM_CONSTANT}, {"_SourceFolder", CODE_ITEM_GLOBAL}}));
    EXPECT_FALSE(bMemberList);
    EXPECT_EQ(completion.GetItemTip({"File.Copy", CODE_ITEM_ACTION}), "");
}
