#pragma once
// One list of cases for the editor command table, run against every control that implements the editor
// control interface: the in-memory control and the real edit control must leave the same text, selection,
// clipboard and enable states after the same commands. A text marks its selection: "|" where the caret is
// with nothing selected, "[" and "]" around a selection. A selection is compared as the range it covers:
// which end holds the caret after Select All differs (the window's control puts it at the start), and tests
// of the code editor rely on the in-memory control's end.

#include "platform/ui/UserInterface.h"
#include "scripting/CodeEditorControl.h"
#include "scripting/EditorCommandTable.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

struct SEditorCommandCase {
    const char* pszName;
    const char* pszText;  // with its selection marked
    const char* pszClipboard;  // null: empty
    const char* pszBookmarks;  // the bookmarked lines, by spaces
    const char* pszCommands;  // by their names in EditorCommandNames, run through the table in order
    const char* pszTextAfter;  // with its selection marked
    const char* pszEnabledAfter;  // the enabled commands among those named, in the names' order
    const char* pszClipboardAfter;  // null: not looked at
};

struct SNamedEditorCommand {
    int nCommand;
    const char* pszName;
    bool bEnableShown;  // the cases' enabled list names it
};

inline constexpr SNamedEditorCommand kEditorCommandNames[] = {
    {CODE_CMD_UNDO, "undo", true},
    {CODE_CMD_REDO, "redo", true},
    {CODE_CMD_CUT, "cut", true},
    {CODE_CMD_COPY, "copy", true},
    {CODE_CMD_PASTE, "paste", true},
    {CODE_CMD_UPPER_CASE, "upper", true},
    {CODE_CMD_LOWER_CASE, "lower", false},
    {CODE_CMD_FIND, "find", true},
    {CODE_CMD_DELETE, "delete", false},
    {CODE_CMD_SELECT_ALL, "select-all", false},
    {CODE_CMD_BOOKMARK_TOGGLE, "bookmark", false},
    {CODE_CMD_BOOKMARK_CLEAR_ALL, "clear-bookmarks", false},
    {CODE_CMD_BOOKMARK_NEXT, "next", false},
    {CODE_CMD_BOOKMARK_PREVIOUS, "previous", false},
    {CODE_CMD_BOOKMARK_FIRST, "first", false},
    {CODE_CMD_BOOKMARK_LAST, "last", false},
};

inline constexpr SEditorCommandCase kEditorCommandCases[] = {
    {"upper case keeps the selection", "[alpha] beta", nullptr, "", "upper", "[ALPHA] beta", "undo cut copy upper find",
     nullptr},
    {"upper case without a selection does nothing", "al|pha", nullptr, "", "upper", "al|pha", "undo find", nullptr},
    {"lower case of a selection over two lines", "A[B\r\nC]D", nullptr, "", "lower", "A[b\r\nc]D",
     "undo cut copy upper find", nullptr},
    {"delete takes the character after the caret", "a|bc", nullptr, "", "delete", "a|c", "undo find", nullptr},
    {"delete at a line's end joins the lines", "ab|\r\ncd", nullptr, "", "delete", "ab|cd", "undo find", nullptr},
    {"delete at the text's end does nothing", "ab|", nullptr, "", "delete", "ab|", "undo find", nullptr},
    {"delete takes the selection", "a[bc]d", nullptr, "", "delete", "a|d", "undo find", nullptr},
    {"select all", "a|\r\nbc", nullptr, "", "select-all", "[a\r\nbc]", "undo cut copy upper find", nullptr},
    {"cut puts the selection on the clipboard", "[alpha ]beta", nullptr, "", "cut", "|beta", "undo paste find",
     "alpha "},
    {"cut of nothing leaves the clipboard", "al|pha", "kept", "", "cut", "al|pha", "undo paste find", "kept"},
    {"copy", "alpha [beta]", nullptr, "", "copy", "alpha [beta]", "undo cut copy paste upper find", "beta"},
    {"paste replaces the selection", "a[b]c", "xy", "", "paste", "axy|c", "undo paste find", "xy"},
    {"an empty clipboard is nothing to paste", "a|bc", "", "", "paste", "a|bc", "undo find", nullptr},
    {"undo of a cut brings the text back", "[alpha ]beta", nullptr, "", "cut undo", "alpha |beta",
     "undo redo paste find", nullptr},
    {"undo of a paste leaves the caret after the text put back", "a[b]c", "xy", "", "paste undo", "ab|c",
     "undo redo paste find", nullptr},
    {"undo of a cut over two lines", "a[b\r\nc]d", nullptr, "", "cut undo", "ab\r\nc|d", "undo redo paste find",
     nullptr},
    {"redo after undo", "a[b]c", "xy", "", "paste undo redo", "axy|c", "undo paste find", nullptr},
    {"undo back to an empty text", "|abc", nullptr, "", "undo", "|", "redo", nullptr},
    {"next bookmark", "a\r\nb|\r\nc", nullptr, "0 2", "next", "a\r\nb\r\n|c", "undo find", nullptr},
    {"next bookmark wraps to the first", "a\r\nb\r\nc|", nullptr, "0 2", "next", "|a\r\nb\r\nc", "undo find", nullptr},
    {"previous bookmark", "a\r\nb|\r\nc", nullptr, "0 2", "previous", "|a\r\nb\r\nc", "undo find", nullptr},
    {"last bookmark", "a|\r\nb\r\nc", nullptr, "0 1", "last", "a\r\n|b\r\nc", "undo find", nullptr},
    {"a toggled bookmark is where the first goes", "a\r\nb|\r\nc", nullptr, "", "bookmark first", "a\r\n|b\r\nc",
     "undo find", nullptr},
    {"cleared bookmarks go nowhere", "a\r\nb\r\nc|", nullptr, "0", "clear-bookmarks first", "a\r\nb\r\nc|", "undo find",
     nullptr},
};

/// A marked text: the text without its marks, and the selection they mark, in text order.
struct SMarkedEditorText {
    std::string text;
    SEditorPosition start;
    SEditorPosition end;

    explicit SMarkedEditorText(const std::string& marked)
    {
        SEditorPosition at;
        for (const char ch : marked) {
            if (ch == '|' || ch == '[')
                start = at;
            if (ch == '|' || ch == ']')
                end = at;
            if (ch == '|' || ch == '[' || ch == ']')
                continue;
            text += ch;
            if (ch == '\n')
                at = {at.m_nLine + 1, 0};
            else if (ch != '\r')
                ++at.m_nColumn;
        }
    }
};

inline std::vector<std::string> SplitWords(const char* pszWords)
{
    std::istringstream words(pszWords);
    std::vector<std::string> split;
    for (std::string word; words >> word;)
        split.push_back(word);
    return split;
}

/// The command of the name; 0 for a name that is none.
inline int EditorCommandOfName(const std::string& name)
{
    for (const SNamedEditorCommand& named : kEditorCommandNames)
        if (name == named.pszName)
            return named.nCommand;
    return 0;
}

inline std::string EnabledEditorCommands(const ICodeEditorControl& control)
{
    std::string names;
    for (const SNamedEditorCommand& named : kEditorCommandNames) {
        const SEditorCommand* pCommand = FindEditorCommand(named.nCommand);
        if (named.bEnableShown && pCommand && GetEditorCommandState(*pCommand, control).m_bEnabled)
            names += (names.empty() ? "" : " ") + std::string(named.pszName);
    }
    return names;
}

/// The control's text with its selection marked as the cases mark it, the selection in text order.
inline std::string MarkedEditorText(const ICodeEditorControl& control)
{
    SEditorPosition start;
    SEditorPosition end;
    control.GetSelection(start, end);
    if (end.m_nLine < start.m_nLine || (end.m_nLine == start.m_nLine && end.m_nColumn < start.m_nColumn))
        std::swap(start, end);
    std::string marked;
    for (int nLine = 0; nLine < control.GetLineCount(); ++nLine) {
        const std::string line = control.GetLineText(nLine).Str();
        for (size_t nColumn = 0; nColumn <= line.size(); ++nColumn) {
            const SEditorPosition at{nLine, static_cast<int>(nColumn)};
            if (at == start)
                marked += start == end ? "|" : "[";
            else if (at == end)
                marked += "]";
            if (nColumn < line.size())
                marked += line[nColumn];
        }
        if (nLine + 1 < control.GetLineCount())
            marked += "\r\n";
    }
    return marked;
}

/// Sets the case up on a fresh control, runs its commands through the table and checks what it left.
inline void CheckEditorCommandCase(ICodeEditorControl& control, const SEditorCommandCase& row)
{
    SCOPED_TRACE(row.pszName);
    const SMarkedEditorText before(row.pszText);
    control.SetAllText(before.text.c_str());
    control.SetSelection(before.start, before.end);
    std::vector<int> bookmarks;
    for (const std::string& line : SplitWords(row.pszBookmarks))
        bookmarks.push_back(std::stoi(line));
    control.SetBookmarks(bookmarks);
    ASSERT_TRUE(GetUserInterface().SetClipboardText(row.pszClipboard ? row.pszClipboard : ""));
    for (const std::string& name : SplitWords(row.pszCommands)) {
        const SEditorCommand* pCommand = FindEditorCommand(EditorCommandOfName(name));
        ASSERT_NE(pCommand, nullptr) << name;
        pCommand->pRun(control);
    }
    EXPECT_EQ(MarkedEditorText(control), row.pszTextAfter);
    EXPECT_EQ(EnabledEditorCommands(control), row.pszEnabledAfter);
    if (row.pszClipboardAfter) {
        CString strClipboard;
        EXPECT_TRUE(GetUserInterface().GetClipboardText(strClipboard));
        EXPECT_EQ(strClipboard, row.pszClipboardAfter);
    }
}
