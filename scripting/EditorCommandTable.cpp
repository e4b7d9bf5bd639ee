/*
 * Describes the shared editor commands in one constant table, each number with optional tests for
 * enabled and checked and a function that runs it. A caller finds the entry by number, then has
 * its state worked out or calls its run function. The control is passed in each time and no state
 * is kept here, so the same entries serve any number of editors.
 */
#include "scripting/EditorCommandTable.h"

#include "scripting/CodeEditorControl.h"

#include <algorithm>
#include <iterator>

namespace {

bool HasSelection(const ICodeEditorControl& control)
{
    SEditorPosition start;
    SEditorPosition end;
    control.GetSelection(start, end);
    // Start and end coincide when nothing is selected and there is only a caret.
    return !(start == end);
}

bool HasText(const ICodeEditorControl& control)
{
    return !control.GetAllText().IsEmpty();
}

// pRun receives only the control, so the command number is built into the function: each number
// gets its own instance whose address goes into the table.
template <int nCommand>
void Execute(ICodeEditorControl& control)
{
    control.ExecuteCommand(nCommand);
}

// Every host has given the text the focus back once the find dialog is up.
void Find(ICodeEditorControl& control)
{
    control.ExecuteCommand(CODE_CMD_FIND);
    control.TakeFocus();
}

void ToggleBookmark(ICodeEditorControl& control)
{
    // The toggle must come first, because the margin is worked out from the bookmarks that exist
    // afterwards.
    control.ExecuteCommand(CODE_CMD_BOOKMARK_TOGGLE);
    RefreshBookmarkMargin(control);
}

void ClearBookmarks(ICodeEditorControl& control)
{
    control.ExecuteCommand(CODE_CMD_BOOKMARK_CLEAR_ALL);
    // The margin is hidden directly, without asking the control for its bookmarks.
    control.SetProperty(CODE_PROP_LEFTMARGIN, 0);
}

// The print dialog may have covered the text.
void Print(ICodeEditorControl& control)
{
    control.PrintText();
    control.Redraw();
}

// Slots count from 0: PlayMacro<0> makes the entry of CODE_CMD_PLAY_MACRO_1 and PlayMacro<9> that
// of CODE_CMD_PLAY_MACRO_10.
template <int nSlot>
constexpr SEditorCommand PlayMacro()
{
    return {CODE_CMD_PLAY_MACRO_1 + nSlot, nullptr, nullptr, &Execute<CODE_CMD_PLAY_MACRO_1 + nSlot>};
}

// Each entry gives the number, the enabled test, the checked test and the run function. The
// lambdas capture nothing, which lets them convert to plain function pointers. The order of
// entries has no effect on the lookup, but a number listed twice would only ever reach its first
// entry.
constexpr SEditorCommand kCommands[] = {
    {CODE_CMD_UNDO, [](const ICodeEditorControl& c) { return c.CanUndo(); }, nullptr,
     [](ICodeEditorControl& c) { c.Undo(); }},
    {CODE_CMD_REDO, [](const ICodeEditorControl& c) { return c.CanRedo(); }, nullptr,
     [](ICodeEditorControl& c) { c.Redo(); }},
    {CODE_CMD_CUT, [](const ICodeEditorControl& c) { return c.CanCut(); }, nullptr,
     [](ICodeEditorControl& c) { c.Cut(); }},
    {CODE_CMD_COPY, [](const ICodeEditorControl& c) { return c.CanCopy(); }, nullptr,
     [](ICodeEditorControl& c) { c.Copy(); }},
    {CODE_CMD_PASTE, [](const ICodeEditorControl& c) { return c.CanPaste(); }, nullptr,
     [](ICodeEditorControl& c) { c.Paste(); }},
    {CODE_CMD_DELETE, nullptr, nullptr, &Execute<CODE_CMD_DELETE>},
    {CODE_CMD_SELECT_ALL, nullptr, nullptr, &Execute<CODE_CMD_SELECT_ALL>},
    {CODE_CMD_UPPER_CASE, &HasSelection, nullptr, &Execute<CODE_CMD_UPPER_CASE>},
    {CODE_CMD_LOWER_CASE, &HasSelection, nullptr, &Execute<CODE_CMD_LOWER_CASE>},
    {CODE_CMD_FIND, &HasText, nullptr, &Find},
    {CODE_CMD_REPLACE, &HasText, nullptr, &Execute<CODE_CMD_REPLACE>},
    {CODE_CMD_TOGGLE_WHITESPACE, nullptr, [](const ICodeEditorControl& c) { return c.IsWhitespaceShown(); },
     &Execute<CODE_CMD_TOGGLE_WHITESPACE>},
    {CODE_CMD_BOOKMARK_TOGGLE, nullptr, nullptr, &ToggleBookmark},
    {CODE_CMD_BOOKMARK_CLEAR_ALL, nullptr, nullptr, &ClearBookmarks},
    {CODE_CMD_BOOKMARK_PREVIOUS, nullptr, nullptr, &Execute<CODE_CMD_BOOKMARK_PREVIOUS>},
    {CODE_CMD_BOOKMARK_NEXT, nullptr, nullptr, &Execute<CODE_CMD_BOOKMARK_NEXT>},
    {CODE_CMD_BOOKMARK_FIRST, nullptr, nullptr, &Execute<CODE_CMD_BOOKMARK_FIRST>},
    {CODE_CMD_BOOKMARK_LAST, nullptr, nullptr, &Execute<CODE_CMD_BOOKMARK_LAST>},
    {CODE_CMD_RECORD_MACRO, nullptr, nullptr, &Execute<CODE_CMD_RECORD_MACRO>},
    PlayMacro<0>(),
    PlayMacro<1>(),
    PlayMacro<2>(),
    PlayMacro<3>(),
    PlayMacro<4>(),
    PlayMacro<5>(),
    PlayMacro<6>(),
    PlayMacro<7>(),
    PlayMacro<8>(),
    PlayMacro<9>(),
    {CODE_CMD_SETTINGS, nullptr, nullptr, &Execute<CODE_CMD_SETTINGS>},
    {EDITOR_CMD_PRINT, nullptr, nullptr, &Print},
};
// PlayMacro and CEditorCommandIds::Find compute macro numbers by adding to the first one; a change
// in the numbering that breaks the run of ten stops the build here.
static_assert(CODE_CMD_PLAY_MACRO_1 + 9 == CODE_CMD_PLAY_MACRO_10, "ten macros, numbered one after another");

}  // namespace

const SEditorCommand* FindEditorCommand(int nCommand)
{
    const auto* pFound = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [&](const SEditorCommand& command) { return command.nCommand == nCommand; });
    // The entry lives in the static table, so the pointer stays valid for the whole run and must
    // not be freed.
    return pFound == std::end(kCommands) ? nullptr : pFound;
}

SCodeMenuItemState GetEditorCommandState(const SEditorCommand& command, const ICodeEditorControl& control)
{
    SCodeMenuItemState state;
    // The null test comes first so that a missing function is not called: no enabled test means
    // enabled, no checked test on the next line means unchecked.
    state.m_bEnabled = !command.pEnabled || command.pEnabled(control);
    state.m_bChecked = command.pChecked && command.pChecked(control);
    return state;
}

void RefreshBookmarkMargin(ICodeEditorControl& control)
{
    // Call this after each change to the bookmarks made outside ToggleBookmark, as the margin is
    // set only at the moment of the call.
    control.SetProperty(CODE_PROP_LEFTMARGIN, control.GetBookmarks().empty() ? 0 : 1);
}
