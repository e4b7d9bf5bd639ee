/*
 * Implements the code editor control on a text buffer without a window, so that tests can type,
 * press keys and run commands. Text changes made through Edit first store a copy of the whole text
 * for undo, and undo and redo exchange such copies. Commands come in by number through
 * ExecuteCommand, which chooses between the listener, the macros and a table of built-in actions.
 * The listener is optional and is tested before each call. Language, macros and hot keys live in
 * their own members and are combined with m_Settings when settings are read or applied.
 */
#include "scripting/MemoryCodeEditorControl.h"

#include "common/VLTextFile.h"
#include "platform/ui/UserInterface.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/CodeEditorListener.h"
#include "scripting/CodeStyler.h"

#include <algorithm>

namespace {

// A strict order: equal positions are not before each other in either direction.
bool Before(const SEditorPosition& a, const SEditorPosition& b)
{
    return a.m_nLine < b.m_nLine || (a.m_nLine == b.m_nLine && a.m_nColumn < b.m_nColumn);
}

// Where an undo or a redo leaves the caret, as the window's control does: after the part that changed.
SEditorPosition AfterChange(const std::string& before, const std::string& after)
{
    // The part that changed lies between the common start and the common end of the two texts.
    // From "abc" to "abXc" the prefix is 2 and the suffix 1, so the caret goes after three
    // characters, to column 3.
    const size_t nShorter = std::min(before.size(), after.size());
    size_t nPrefix = 0;
    while (nPrefix < nShorter && before[nPrefix] == after[nPrefix])
        ++nPrefix;
    size_t nSuffix = 0;
    // The suffix may not reach into the prefix: from "aa" to "a" the prefix already uses the one
    // shared character, and without the limit it would be counted twice.
    while (nSuffix < nShorter - nPrefix && before[before.size() - 1 - nSuffix] == after[after.size() - 1 - nSuffix])
        ++nSuffix;
    SEditorPosition pos;
    for (size_t i = 0; i < after.size() - nSuffix; ++i) {
        // A line break counts as one step: "\r" adds no column, and "\n" starts the next line at
        // column 0.
        if (after[i] == '\n')
            pos = {pos.m_nLine + 1, 0};
        else if (after[i] != '\r')
            ++pos.m_nColumn;
    }
    return pos;
}

}  // namespace

CMemoryCodeEditorControl::CMemoryCodeEditorControl() : m_Settings(CCodePreferences::GetControlDefaults()) {}

// ---------------------------------------------------------------------------------------------------
// What a test does as the user

void CMemoryCodeEditorControl::TypeChar(char ch, bool bCtrlDown)
{
    // The listener sees the character twice, before it is inserted, when returning true swallows
    // it, and after it is in the text. The tip is told last, when the caret has its new place.
    if (m_pListener && m_pListener->OnCharTyping(ch, bCtrlDown))
        return;
    ReplaceSelection(ch == '\r' ? CString("\r\n") : CString(std::string(1, ch)));
    if (m_pListener)
        m_pListener->OnCharAdded(ch, bCtrlDown);
    CaretMoved();
}

void CMemoryCodeEditorControl::TypeText(const CString& strText)
{
    const std::string& text = strText.Str();
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\n' || i == 0 || text[i - 1] != '\r')
            TypeChar(text[i] == '\n' ? '\r' : text[i]);
}

bool CMemoryCodeEditorControl::PressHotKey(BYTE nModifiers, UINT nKey)
{
    // The pending-key members are passed along on every press, so what Find keeps in them carries
    // over to the next one. The listener is asked only when a command was found, and its true
    // stops the command.
    const int nCommand = m_HotKeys.Find(nModifiers, nKey, m_PendingKey, m_bKeyPending);
    if (nCommand == 0 || (m_pListener && m_pListener->OnControlKey(nKey, nModifiers)))
        return false;
    ExecuteCommand(nCommand);
    return true;
}

// Stands for the user moving the caret, so the listener hears of it. SetSelection and GoToLine
// change the position without telling anyone.
void CMemoryCodeEditorControl::MoveCaret(int nLine, int nColumn)
{
    m_Buffer.SetCaret(nLine, nColumn);
    if (m_pListener)
        m_pListener->OnSelectionChanged();
    CaretMoved();
}

void CMemoryCodeEditorControl::CaretMoved()
{
    if (m_bTipShown && m_pListener)
        m_pListener->OnTipCaretMoved();
}

void CMemoryCodeEditorControl::ChooseListItem(int nIndex)
{
    if (!m_bListShown || nIndex < 0 || nIndex >= static_cast<int>(m_ListItems.size()))
        return;
    // The item is copied and the list marked as closed before the listener is called, because the
    // listener may show a new list, which would replace m_ListItems. OnListClosed is not sent for
    // a chosen item.
    const SCodeListItem item = m_ListItems[static_cast<size_t>(nIndex)];
    m_bListShown = false;
    if (m_pListener)
        m_pListener->OnListItemChosen(item);
}

// ---------------------------------------------------------------------------------------------------
// The text

void CMemoryCodeEditorControl::RememberForUndo()
{
    // A new change makes the undone steps unreachable, so the redo history is emptied. Each step
    // holds the full text, not a difference.
    m_Undo.push_back(m_Buffer.GetText());
    m_Redo.clear();
}

// Every change of the text can be undone and marks the text modified.
void CMemoryCodeEditorControl::Edit(const std::function<void()>& change)
{
    // The copy has to be taken before the change runs; afterwards the old text is gone.
    RememberForUndo();
    change();
    m_bModified = true;
}

void CMemoryCodeEditorControl::SetSelection(const SEditorPosition& start, const SEditorPosition& end)
{
    m_Buffer.SetSelection(start, end);
}

void CMemoryCodeEditorControl::ReplaceSelection(const CString& strText)
{
    Edit([&] { m_Buffer.ReplaceSelection(strText); });
    // Recording happens here and not in Edit, so text put in by InsertText or SetAllText is not
    // part of a macro.
    if (m_bRecording)
        m_Recording.Add({kMacroReplaceSelection, 0, 0, true, strText.Str()});
}

void CMemoryCodeEditorControl::InsertText(const SEditorPosition& pos, const CString& strText)
{
    Edit([&] { m_Buffer.InsertText(pos, strText); });
}

void CMemoryCodeEditorControl::SetAllText(const CString& strText)
{
    // The new buffer replaces text, caret and selection together, and the earlier text remains one
    // undo step away.
    Edit([&] { m_Buffer = CTextEditorBuffer(strText); });
}

bool CMemoryCodeEditorControl::LoadFile(const CString& strPath)
{
    CString strText;
    // A failed read returns before the buffer is touched, so the present text is kept.
    if (CVLTextFile::ReadTextFile(strPath, strText) != TEXT_FILE_OK)
        return false;
    SetAllText(strText);
    return true;
}

bool CMemoryCodeEditorControl::SaveFile(const CString& strPath)
{
    return CVLTextFile::WriteTextFile(strPath, GetAllText()) == 0;
}

void CMemoryCodeEditorControl::InsertAtCaret(const CString& strText)
{
    const SEditorPosition caret = m_Buffer.GetCaret();
    // Collapsing the selection first makes ReplaceSelection insert at the caret; otherwise the
    // selected text would be overwritten.
    m_Buffer.SetSelection(caret, caret);
    ReplaceSelection(strText);
}

void CMemoryCodeEditorControl::GoToLine(int nLine)
{
    // The clamp needs at least one line in the buffer, since its upper limit must not fall below
    // 0.
    m_Buffer.SetCaret(std::clamp(nLine, 0, GetLineCount() - 1), 0);
}

// The answer describes the character in front of the caret, so the very start of the text has
// none. All lines above are styled first, because a comment may have been opened on one of them
// and StyleLine carries that on in nState.
ECodeTextKind CMemoryCodeEditorControl::GetTextKindAtCaret() const
{
    const SEditorPosition caret = m_Buffer.GetCaret();
    if (caret.m_nLine == 0 && caret.m_nColumn == 0)
        return CODE_TEXT_NONE;
    const auto it = m_Languages.find(m_strLanguage.Str());
    if (it == m_Languages.end())
        return CODE_TEXT_CODE;
    const CCodeStyler styler(it->second);
    int nState = CODE_LINE_NORMAL;
    std::vector<BYTE> styles;
    for (int nLine = 0; nLine < caret.m_nLine; ++nLine) {
        const CString strLine = GetLineText(nLine);
        const std::string& line = strLine.Str();
        // The styler writes one style for each character, so the array must have the line's length
        // before its address is passed.
        styles.resize(line.size());
        nState = styler.StyleLine(line.data(), line.size(), nState, styles.data());
    }
    const CString strCaretLine = GetLineText(caret.m_nLine);
    const std::string& line = strCaretLine.Str();
    const size_t nColumn = std::min(static_cast<size_t>(caret.m_nColumn), line.size());
    // At the start of a line there is no character before the caret on that line, so the state
    // left by the previous line decides.
    if (nColumn == 0)
        return nState == CODE_LINE_IN_COMMENT ? CODE_TEXT_COMMENT : CODE_TEXT_CODE;
    styles.resize(line.size());
    (void)styler.StyleLine(line.data(), line.size(), nState, styles.data());
    switch (styles[nColumn - 1]) {
    case CODE_STYLE_COMMENT:
        return CODE_TEXT_COMMENT;
    case CODE_STYLE_STRING:
        return CODE_TEXT_STRING;
    default:
        return CODE_TEXT_CODE;
    }
}

// ---------------------------------------------------------------------------------------------------
// Editing

bool CMemoryCodeEditorControl::HasSelection() const
{
    SEditorPosition start;
    SEditorPosition end;
    m_Buffer.GetSelection(start, end);
    return !(start == end);
}

CString CMemoryCodeEditorControl::GetSelectedText() const
{
    SEditorPosition start;
    SEditorPosition end;
    m_Buffer.GetSelection(start, end);
    // A selection may have been made backwards; the loop below needs its earlier end first.
    if (Before(end, start))
        std::swap(start, end);
    CString strText;
    for (int nLine = start.m_nLine; nLine <= end.m_nLine; ++nLine) {
        const CString strLine = GetLineText(nLine);
        // The first and last lines are cut at the selection's columns and those between are taken
        // whole. With the lines "abc" and "de", a selection from (0,1) to (1,1) gives "bc\r\nd".
        const int nFrom = nLine == start.m_nLine ? start.m_nColumn : 0;
        const int nTo = nLine == end.m_nLine ? end.m_nColumn : strLine.GetLength();
        strText += strLine.Mid(nFrom, nTo - nFrom);
        if (nLine < end.m_nLine)
            strText += "\r\n";
    }
    return strText;
}

bool CMemoryCodeEditorControl::CanPaste() const
{
    CString strText;
    return GetUserInterface().GetClipboardText(strText) && !strText.IsEmpty();
}

void CMemoryCodeEditorControl::Undo()
{
    StepHistory(m_Undo, m_Redo);
}

void CMemoryCodeEditorControl::Redo()
{
    StepHistory(m_Redo, m_Undo);
}

// Takes the text of the last step from one history and keeps the current text on the other.
void CMemoryCodeEditorControl::StepHistory(std::vector<CString>& from, std::vector<CString>& to)
{
    if (from.empty())
        return;
    const CString strBefore = m_Buffer.GetText();
    // Undo and redo run this same exchange with the histories swapped, so the text being left must
    // be stored before the buffer is replaced. With an empty history nothing happens.
    to.push_back(strBefore);
    m_Buffer = CTextEditorBuffer(from.back());
    from.pop_back();
    const SEditorPosition caret = AfterChange(strBefore.Str(), m_Buffer.GetText().Str());
    m_Buffer.SetCaret(caret.m_nLine, caret.m_nColumn);
}

void CMemoryCodeEditorControl::Cut()
{
    // The text is removed only once the clipboard has accepted it, so a clipboard failure loses
    // nothing.
    if (!HasSelection() || !GetUserInterface().SetClipboardText(GetSelectedText()))
        return;
    ReplaceSelection(CString());
}

void CMemoryCodeEditorControl::Copy()
{
    if (HasSelection())
        (void)GetUserInterface().SetClipboardText(GetSelectedText());
}

void CMemoryCodeEditorControl::Paste()
{
    CString strText;
    if (GetUserInterface().GetClipboardText(strText))
        ReplaceSelection(strText);
}

void CMemoryCodeEditorControl::ChangeCase(bool bUpper)
{
    CString strText = GetSelectedText();
    if (strText.IsEmpty())
        return;
    SEditorPosition start;
    SEditorPosition end;
    // The positions are read before the replacement, which changes the selection, and are set
    // again afterwards. This relies on the case change leaving the length of every line as it was.
    m_Buffer.GetSelection(start, end);
    if (bUpper)
        strText.MakeUpper();
    else
        strText.MakeLower();
    ReplaceSelection(strText);
    m_Buffer.SetSelection(start, end);
}

void CMemoryCodeEditorControl::DeleteForward()
{
    SEditorPosition start;
    SEditorPosition end;
    m_Buffer.GetSelection(start, end);
    // Without a selection, one is made over the next character, or over the line break when the
    // caret is at the end of a line, which joins the next line to it. At the end of the text the
    // method returns before an undo step is stored.
    if (start == end) {
        if (end.m_nColumn < GetLineText(end.m_nLine).GetLength())
            ++end.m_nColumn;
        else if (end.m_nLine + 1 < GetLineCount())
            end = {end.m_nLine + 1, 0};
        else
            return;
        m_Buffer.SetSelection(start, end);
    }
    ReplaceSelection(CString());
}

void CMemoryCodeEditorControl::SelectAll()
{
    const int nLast = GetLineCount() - 1;
    m_Buffer.SetSelection({0, 0}, {nLast, GetLineText(nLast).GetLength()});
}

// One row of the command table: a command number and the captureless lambda that carries it out on
// the control passed in.
struct CMemoryCodeEditorControl::SCommand {
    int nCommand;
    void (*pRun)(CMemoryCodeEditorControl& control);
};

// Find, replace and the find commands show dialogs, which are nothing in memory: they are left out.
const CMemoryCodeEditorControl::SCommand CMemoryCodeEditorControl::kCommands[] = {
    {CODE_CMD_UPPER_CASE, [](CMemoryCodeEditorControl& c) { c.ChangeCase(true); }},
    {CODE_CMD_LOWER_CASE, [](CMemoryCodeEditorControl& c) { c.ChangeCase(false); }},
    {CODE_CMD_UNDO, [](CMemoryCodeEditorControl& c) { c.Undo(); }},
    {CODE_CMD_REDO, [](CMemoryCodeEditorControl& c) { c.Redo(); }},
    {CODE_CMD_CUT, [](CMemoryCodeEditorControl& c) { c.Cut(); }},
    {CODE_CMD_COPY, [](CMemoryCodeEditorControl& c) { c.Copy(); }},
    {CODE_CMD_PASTE, [](CMemoryCodeEditorControl& c) { c.Paste(); }},
    {CODE_CMD_DELETE, [](CMemoryCodeEditorControl& c) { c.DeleteForward(); }},
    {CODE_CMD_SELECT_ALL, [](CMemoryCodeEditorControl& c) { c.SelectAll(); }},
    {CODE_CMD_TOGGLE_WHITESPACE, [](CMemoryCodeEditorControl& c) { c.m_bWhitespace = !c.m_bWhitespace; }},
    {CODE_CMD_BOOKMARK_TOGGLE, [](CMemoryCodeEditorControl& c) { c.ToggleBookmark(); }},
    {CODE_CMD_BOOKMARK_CLEAR_ALL, [](CMemoryCodeEditorControl& c) { c.m_Bookmarks.clear(); }},
    {CODE_CMD_BOOKMARK_PREVIOUS, [](CMemoryCodeEditorControl& c) { c.GoToBookmark(CODE_CMD_BOOKMARK_PREVIOUS); }},
    {CODE_CMD_BOOKMARK_NEXT, [](CMemoryCodeEditorControl& c) { c.GoToBookmark(CODE_CMD_BOOKMARK_NEXT); }},
    {CODE_CMD_BOOKMARK_FIRST, [](CMemoryCodeEditorControl& c) { c.GoToBookmark(CODE_CMD_BOOKMARK_FIRST); }},
    {CODE_CMD_BOOKMARK_LAST, [](CMemoryCodeEditorControl& c) { c.GoToBookmark(CODE_CMD_BOOKMARK_LAST); }},
    {CODE_CMD_RECORD_MACRO, [](CMemoryCodeEditorControl& c) { c.ToggleRecording(); }},
    {CODE_CMD_SETTINGS, [](CMemoryCodeEditorControl& c) { c.Notify(&ICodeEditorListener::OnSettingsChanged); }},
    {CODE_CMD_LIST_MEMBERS, [](CMemoryCodeEditorControl& c) { c.Notify(&ICodeEditorListener::OnListRequested); }},
    {CODE_CMD_CODE_TIP, [](CMemoryCodeEditorControl& c) { c.Notify(&ICodeEditorListener::OnTipRequested); }},
};

void CMemoryCodeEditorControl::ExecuteCommand(int nCommand)
{
    // Every command is logged before it is looked up, including those that turn out to do nothing.
    m_Commands.push_back(nCommand);
    // Registered commands come first and always return here, so registering a built-in number
    // replaces the built-in action, even when no listener is there to receive it.
    if (m_Registered.Contains(nCommand)) {
        if (m_pListener)
            (void)m_pListener->OnRegisteredCommand(nCommand);
        return;
    }
    if (nCommand >= CODE_CMD_PLAY_MACRO_1 && nCommand <= CODE_CMD_PLAY_MACRO_10) {
        // The slot is the distance from the first macro command, which counts on the macro
        // commands having consecutive numbers.
        PlayMacro(nCommand - CODE_CMD_PLAY_MACRO_1);
        return;
    }
    const auto* pCommand = std::find_if(std::begin(kCommands), std::end(kCommands),
                                        [&](const SCommand& command) { return command.nCommand == nCommand; });
    // A command without a row in the table is ignored.
    if (pCommand != std::end(kCommands))
        pCommand->pRun(*this);
}

void CMemoryCodeEditorControl::Notify(void (ICodeEditorListener::*pEvent)())
{
    if (m_pListener)
        (m_pListener->*pEvent)();
}

// ---------------------------------------------------------------------------------------------------
// Bookmarks and macros

void CMemoryCodeEditorControl::SetBookmarks(const std::vector<int>& lines)
{
    // The set sorts the lines and drops duplicates: 7, 3, 7 is kept as 3, 7, and GetBookmarks
    // returns them in that order. The searches in GoToBookmark depend on it.
    m_Bookmarks = std::set<int>(lines.begin(), lines.end());
}

std::vector<int> CMemoryCodeEditorControl::GetBookmarks() const
{
    return std::vector<int>(m_Bookmarks.begin(), m_Bookmarks.end());
}

void CMemoryCodeEditorControl::ToggleBookmark()
{
    const int nLine = m_Buffer.GetCaret().m_nLine;
    // erase returns how many entries it removed, so 0 means the line had no bookmark and gets one
    // now.
    if (!m_Bookmarks.erase(nLine))
        m_Bookmarks.insert(nLine);
}

void CMemoryCodeEditorControl::GoToBookmark(int nCommand)
{
    if (m_Bookmarks.empty())
        return;
    const int nLine = m_Buffer.GetCaret().m_nLine;
    // The first bookmark is the starting value and serves the "first" command, which has no case
    // of its own. Reading it is valid because an empty set has returned above.
    int nTarget = *m_Bookmarks.begin();
    switch (nCommand) {
    case CODE_CMD_BOOKMARK_LAST:
        nTarget = *m_Bookmarks.rbegin();
        break;
    case CODE_CMD_BOOKMARK_NEXT: {
        const auto it = m_Bookmarks.upper_bound(nLine);
        nTarget = it == m_Bookmarks.end() ? *m_Bookmarks.begin() : *it;
        break;
    }
    case CODE_CMD_BOOKMARK_PREVIOUS: {
        const auto it = m_Bookmarks.lower_bound(nLine);
        nTarget = it == m_Bookmarks.begin() ? *m_Bookmarks.rbegin() : *std::prev(it);
        break;
    }
    default:
        break;
    }
    m_Buffer.SetCaret(nTarget, 0);
}

void CMemoryCodeEditorControl::ToggleRecording()
{
    if (!m_bRecording) {
        m_Recording.Clear();
        m_bRecording = true;
        return;
    }
    m_bRecording = false;
    // The finished recording replaces what the slot held. Macros are part of GetSettings, so the
    // listener is told that the settings have changed.
    m_Macros[static_cast<size_t>(m_nMacroSlot)] = m_Recording;
    if (m_pListener)
        m_pListener->OnSettingsChanged();
}

void CMemoryCodeEditorControl::PlayMacro(int nSlot)
{
    // The steps are played from a copy and go through ReplaceSelection, so each is an undo step of
    // its own and is recorded again while a recording is running. Steps with a different message
    // are passed over.
    const CEditorMacro macro = m_Macros[static_cast<size_t>(nSlot)];
    for (const CEditorMacro::SStep& step : macro.GetSteps())
        if (step.m_nMessage == kMacroReplaceSelection)
            ReplaceSelection(CString(step.m_strText));
}

// ---------------------------------------------------------------------------------------------------
// Settings

void CMemoryCodeEditorControl::RegisterLanguage(const CString& strName, const CCodeLanguage& language)
{
    m_Languages[strName.Str()] = language;
}

bool CMemoryCodeEditorControl::SelectLanguage(const CString& strName)
{
    // An unknown name leaves the current language selected.
    if (!m_Languages.count(strName.Str()))
        return false;
    m_strLanguage = strName;
    return true;
}

int CMemoryCodeEditorControl::GetProperty(CodeWindowProperty nProperty) const
{
    return m_Settings.m_Properties[static_cast<size_t>(nProperty)];
}

void CMemoryCodeEditorControl::SetProperty(CodeWindowProperty nProperty, int nValue)
{
    m_Settings.m_Properties[static_cast<size_t>(nProperty)] = nValue;
}

CCodePreferences CMemoryCodeEditorControl::GetSettings() const
{
    // m_Settings is not kept up to date for the language, the macros and the hot keys, so the copy
    // gets them from the members that really hold them.
    CCodePreferences settings = m_Settings;
    settings.m_strLanguage = m_strLanguage;
    for (size_t i = 0; i < m_Macros.size(); ++i)
        settings.m_Macros[i] = m_Macros[i].ToBytes();
    settings.m_HotKeys = m_HotKeys.ToBytes();
    return settings;
}

void CMemoryCodeEditorControl::ApplySettings(const CCodePreferences& settings)
{
    // The old settings are still needed for the font, so they are saved before being overwritten.
    const CCodePreferences kept = m_Settings;
    m_Settings = settings;
    (void)SelectLanguage(settings.m_strLanguage);
    // When the requested language is not registered, the selection has not changed, and this puts
    // the name actually in use back into the settings.
    m_Settings.m_strLanguage = m_strLanguage;
    // Settings that carry no font keep the one in use, together with its flag.
    if (!settings.m_bHasFont) {
        m_Settings.m_bHasFont = kept.m_bHasFont;
        m_Settings.m_Font = kept.m_Font;
    }
    for (size_t i = 0; i < m_Macros.size(); ++i)
        (void)m_Macros[i].FromBytes(settings.m_Macros[i]);
    (void)m_HotKeys.FromBytes(settings.m_HotKeys);
}

// ---------------------------------------------------------------------------------------------------
// The pop-ups

void CMemoryCodeEditorControl::ShowList(const std::vector<SCodeListItem>& items, int nSelected)
{
    // nSelected is stored as given; the range check is made in ChooseListItem, for the index that
    // is chosen.
    m_ListItems = items;
    m_nListSelection = nSelected;
    m_bListShown = true;
}

void CMemoryCodeEditorControl::CloseList()
{
    if (!m_bListShown)
        return;
    // The flag is cleared before the listener is called, so a nested CloseList returns at once and
    // OnListClosed is sent once for a shown list.
    m_bListShown = false;
    if (m_pListener)
        m_pListener->OnListClosed();
}

void CMemoryCodeEditorControl::ShowTip(const CString& strText, ECodeTipKind nKind)
{
    m_strTip = strText;
    m_nTipKind = nKind;
    // A new tip starts at its first argument, whatever the previous tip had highlighted.
    m_nTipArgument = 0;
    m_bTipShown = true;
}
