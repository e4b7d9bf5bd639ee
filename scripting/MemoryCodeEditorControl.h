#pragma once
// The code editor control held in memory: what tests drive the code editor's logic with. Its text, undo,
// clipboard (the user interface's), bookmarks, settings, hot keys and macros behave as the window's
// control does; its find, replace and settings dialogs show nothing (settings count as changed at once)
// and printing is counted. Tests type, press hot keys, move the caret and choose list items through it,
// and see the pop-ups it was asked to show.

#include "scripting/CodeCommandRegister.h"
#include "scripting/CodeEditorControl.h"
#include "scripting/CodeLanguage.h"
#include "scripting/EditorMacro.h"
#include "scripting/HotKeyTable.h"
#include "scripting/TextEditorBuffer.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

class CMemoryCodeEditorControl : public ICodeEditorControl {
public:
    /// The steps a macro records: the text that replaced the selection.
    static constexpr UINT kMacroReplaceSelection = 2170;

    CMemoryCodeEditorControl();

    // What a test does as the user.
    /// A typed character, through the listener as the window's control passes it; CR is the Enter key,
    /// which breaks the line with CR LF.
    void TypeChar(char ch, bool bCtrlDown = false);
    /// Types each character; a line break (CR LF or LF) is one Enter.
    void TypeText(const CString& strText);
    /// A keystroke as the control's hot-key table sees it; true when it ran a command.
    bool PressHotKey(BYTE nModifiers, UINT nKey);
    /// Moves the caret as a click or an arrow key does.
    void MoveCaret(int nLine, int nColumn);
    /// Chooses an item of the shown list.
    void ChooseListItem(int nIndex);
    /// The slot (0 to 9) that the next stopped recording stores its macro in.
    void SetMacroSlot(int nSlot) { m_nMacroSlot = nSlot; }

    // What a test sees.
    const std::vector<SCodeListItem>& GetListItems() const { return m_ListItems; }
    int GetListSelection() const { return m_nListSelection; }
    const CString& GetTipText() const { return m_strTip; }
    int GetTipArgument() const { return m_nTipArgument; }
    /// The commands executed, in order.
    const std::vector<int>& GetExecutedCommands() const { return m_Commands; }
    int GetPrintCount() const { return m_nPrints; }
    int GetFocusCount() const { return m_nFocus; }
    bool IsRecordingMacro() const { return m_bRecording; }
    const CEditorMacro& GetMacro(int nSlot) const { return m_Macros[static_cast<size_t>(nSlot)]; }
    const CString& GetLanguage() const { return m_strLanguage; }

    // IEditorBuffer
    int GetLineCount() const override { return m_Buffer.GetLineCount(); }
    CString GetLineText(int nLine) const override { return m_Buffer.GetLineText(nLine); }
    void GetSelection(SEditorPosition& start, SEditorPosition& end) const override
    {
        m_Buffer.GetSelection(start, end);
    }
    void SetSelection(const SEditorPosition& start, const SEditorPosition& end) override;
    void ReplaceSelection(const CString& strText) override;
    void InsertText(const SEditorPosition& pos, const CString& strText) override;

    // ICodeEditorControl
    void SetListener(ICodeEditorListener* pListener) override { m_pListener = pListener; }
    CString GetAllText() const override { return m_Buffer.GetText(); }
    void SetAllText(const CString& strText) override;
    [[nodiscard]] bool LoadFile(const CString& strPath) override;
    [[nodiscard]] bool SaveFile(const CString& strPath) override;
    void InsertAtCaret(const CString& strText) override;
    void GoToLine(int nLine) override;
    void SetModified() override { m_bModified = true; }
    bool IsModified() const override { return m_bModified; }
    ECodeTextKind GetTextKindAtCaret() const override;
    bool CanUndo() const override { return !m_Undo.empty(); }
    bool CanRedo() const override { return !m_Redo.empty(); }
    bool CanCut() const override { return HasSelection(); }
    bool CanCopy() const override { return HasSelection(); }
    bool CanPaste() const override;
    void Undo() override;
    void Redo() override;
    void Cut() override;
    void Copy() override;
    void Paste() override;
    void ExecuteCommand(int nCommand) override;
    void RegisterCommand(const SRegisteredCodeCommand& command) override { m_Registered.Register(command); }
    const std::vector<SRegisteredCodeCommand>& GetRegisteredCommands() const override
    {
        return m_Registered.GetCommands();
    }
    void PrintText() override { ++m_nPrints; }
    void TakeFocus() override { ++m_nFocus; }
    void Redraw() override {}
    void SetBookmarks(const std::vector<int>& lines) override;
    std::vector<int> GetBookmarks() const override;
    void RegisterLanguage(const CString& strName, const CCodeLanguage& language) override;
    bool SelectLanguage(const CString& strName) override;
    int GetProperty(CodeWindowProperty nProperty) const override;
    void SetProperty(CodeWindowProperty nProperty, int nValue) override;
    bool IsWhitespaceShown() const override { return m_bWhitespace; }
    CCodePreferences GetSettings() const override;
    void ApplySettings(const CCodePreferences& settings) override;
    CHotKeyTable& GetHotKeys() override { return m_HotKeys; }
    void ShowList(const std::vector<SCodeListItem>& items, int nSelected) override;
    bool IsListShown() const override { return m_bListShown; }
    void CloseList() override;
    void ShowTip(const CString& strText, ECodeTipKind nKind) override;
    void SetTipArgument(int nArgument) override { m_nTipArgument = nArgument; }
    bool IsTipShown() const override { return m_bTipShown; }
    ECodeTipKind GetTipKind() const override { return m_nTipKind; }
    void CloseTip() override { m_bTipShown = false; }

private:
    struct SCommand;
    /// The control's own commands, by number; macros and registered commands come first.
    static const SCommand kCommands[];

    bool HasSelection() const;
    CString GetSelectedText() const;
    void RememberForUndo();
    void StepHistory(std::vector<CString>& from, std::vector<CString>& to);
    void Edit(const std::function<void()>& change);
    void ChangeCase(bool bUpper);
    void DeleteForward();
    void SelectAll();
    void Notify(void (ICodeEditorListener::*pEvent)());
    void ToggleBookmark();
    void GoToBookmark(int nCommand);
    void ToggleRecording();
    void PlayMacro(int nSlot);
    void CaretMoved();

    CTextEditorBuffer m_Buffer;
    std::vector<CString> m_Undo;
    std::vector<CString> m_Redo;
    bool m_bModified = false;
    ICodeEditorListener* m_pListener = nullptr;
    std::set<int> m_Bookmarks;
    std::map<std::string, CCodeLanguage> m_Languages;
    CString m_strLanguage;
    CCodePreferences m_Settings;
    CHotKeyTable m_HotKeys;
    std::array<CEditorMacro, CCodePreferences::kMacroCount> m_Macros;
    CEditorMacro m_Recording;
    bool m_bRecording = false;
    int m_nMacroSlot = 0;
    bool m_bWhitespace = false;
    SHotKey m_PendingKey;
    bool m_bKeyPending = false;
    std::vector<SCodeListItem> m_ListItems;
    int m_nListSelection = -1;
    bool m_bListShown = false;
    CString m_strTip;
    ECodeTipKind m_nTipKind = CODE_TIP_ARGUMENTS;
    int m_nTipArgument = 0;
    bool m_bTipShown = false;
    std::vector<int> m_Commands;
    CCodeCommandRegister m_Registered;
    int m_nPrints = 0;
    int m_nFocus = 0;
};
