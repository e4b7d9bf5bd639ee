#pragma once
// The code editor control over wx's edit control (Scintilla): the narrow control interface, with the
// program's code-page text converted to UTF-8 here only and byte columns counted on the program's side.
// It colours by the registered language definition, keeps the settings the control has no counterpart for
// and writes them back unchanged, bookmarks lines in a margin, runs its hot-key table and recorded macros
// (blobs of our own), finds and replaces, prints through wxPrinter, and its settings dialog tells the
// listener when the user changed something. Cut, copy and paste go through the user interface's clipboard.

#include "scripting/CodeCommandRegister.h"
#include "scripting/CodeEditorControl.h"
#include "scripting/CodeLanguage.h"
#include "scripting/EditorMacro.h"
#include "scripting/HotKeyTable.h"

#include <wx/fdrepdlg.h>
#include <wx/stc/stc.h>

#include <array>
#include <functional>
#include <map>
#include <string>

class CCodeSenseCtrl : public wxStyledTextCtrl, public ICodeEditorControl {
public:
    /// The marker and margins of bookmarks and line numbers.
    enum { kBookmarkMarker = 0, kLineNumberMargin = 0, kBookmarkMargin = 1, kBookmarkMarginWidth = 16 };

    CCodeSenseCtrl(wxWindow* pParent, wxWindowID nId = wxID_ANY);
    ~CCodeSenseCtrl() override;

    /// Shows the images of the bitmap strip (action, constant, global variable) beside the code list's
    /// entries; a strip that does not load shows none.
    void SetListImages(int nBitmapId);

    /// The virtual key and hot-key modifiers of a key event; false for a key without a virtual key.
    static bool ToVirtualKey(const wxKeyEvent& event, UINT& nKey, BYTE& nModifiers);
    /// The wx key code of a virtual key; 0 for one that ToVirtualKey does not make.
    static int ToWxKeyCode(UINT nKey);
    /// Chooses the slot (0 to 9) that a stopped recording stores its macro in, -1 to throw it away; by
    /// default the user picks one.
    void SetMacroSlotChooser(std::function<int()> chooser) { m_MacroSlotChooser = std::move(chooser); }
    /// The find or replace dialog while it is open.
    wxFindReplaceDialog* GetFindDialog() const { return m_pFindDialog; }
    /// Searches for the text from the caret (backwards when asked), wrapping once; true when found and
    /// selected.
    bool FindText(const CString& strText, int nFlags, bool bBackwards);

    // IEditorBuffer
    int GetLineCount() const override;
    CString GetLineText(int nLine) const override;
    void GetSelection(SEditorPosition& start, SEditorPosition& end) const override;
    void SetSelection(const SEditorPosition& start, const SEditorPosition& end) override;
    void ReplaceSelection(const CString& strText) override;
    void InsertText(const SEditorPosition& pos, const CString& strText) override;

    // ICodeEditorControl
    void SetListener(ICodeEditorListener* pListener) override { m_pListener = pListener; }
    CString GetAllText() const override;
    void SetAllText(const CString& strText) override;
    [[nodiscard]] bool LoadFile(const CString& strPath) override;
    [[nodiscard]] bool SaveFile(const CString& strPath) override;
    void InsertAtCaret(const CString& strText) override;
    void GoToLine(int nLine) override;
    void SetModified() override { m_bMarkedModified = true; }
    bool IsModified() const override { return m_bMarkedModified || GetModify(); }
    ECodeTextKind GetTextKindAtCaret() const override;
    bool CanUndo() const override;
    bool CanRedo() const override;
    bool CanCut() const override;
    bool CanCopy() const override;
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
    void PrintText() override;
    void TakeFocus() override { SetFocus(); }
    void Redraw() override;
    void SetBookmarks(const std::vector<int>& lines) override;
    std::vector<int> GetBookmarks() const override;
    void RegisterLanguage(const CString& strName, const CCodeLanguage& language) override;
    bool SelectLanguage(const CString& strName) override;
    int GetProperty(CodeWindowProperty nProperty) const override;
    void SetProperty(CodeWindowProperty nProperty, int nValue) override;
    bool IsWhitespaceShown() const override { return GetViewWhiteSpace() != wxSTC_WS_INVISIBLE; }
    CCodePreferences GetSettings() const override;
    void ApplySettings(const CCodePreferences& settings) override;
    CHotKeyTable& GetHotKeys() override { return m_HotKeys; }
    void ShowList(const std::vector<SCodeListItem>& items, int nSelected) override;
    bool IsListShown() const override;
    void CloseList() override;
    void ShowTip(const CString& strText, ECodeTipKind nKind) override;
    void SetTipArgument(int nArgument) override;
    bool IsTipShown() const override;
    ECodeTipKind GetTipKind() const override { return m_nTipKind; }
    void CloseTip() override;

    /// The text of the list item's tip while it shows, else "".
    CString GetItemTipText() const;
    /// Shows the control's own settings dialog; a change applies and tells the listener.
    void ShowSettingsDialog();

protected:
    /// A key going down before the hot-key table sees it; true uses it up. Nothing by default.
    virtual bool OnEditorKeyDown(UINT nKey, BYTE nModifiers);
    ICodeEditorListener* GetListener() const { return m_pListener; }

private:
    struct SCommand;
    /// The control's own commands, by number; macros and registered commands come first.
    static const SCommand kCommands[];

    int ToPosition(const SEditorPosition& pos) const;
    SEditorPosition FromPosition(int nPosition) const;
    std::string LineBytes(int nLine) const;
    void ClearOwnKeys();
    void ApplyProperty(CodeWindowProperty nProperty);
    void ApplyStyles();
    void ApplyLineNumbers();
    void RestyleAll();
    void StyleTo(int nEndPosition);
    void ToggleBookmark();
    void GoToBookmark(int nCommand);
    void ToggleRecording();
    void PlayMacro(int nSlot);
    void ShowFindDialog(bool bReplace);
    void FindNext(bool bBackwards);
    void FindSelection();
    void ReplaceOne();
    void ReplaceAll();
    int SearchFlags() const;
    void AutoIndent();
    void ShowItemTip(const CString& strItem);
    void HideItemTip();

    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnCharAdded(wxStyledTextEvent& event);
    void OnUpdateUI(wxStyledTextEvent& event);
    void OnStyleNeeded(wxStyledTextEvent& event);
    void OnMacroRecord(wxStyledTextEvent& event);
    void OnListSelection(wxStyledTextEvent& event);
    void OnListSelectionChange(wxStyledTextEvent& event);
    void OnListCancelled(wxStyledTextEvent& event);
    void OnStartDrag(wxStyledTextEvent& event);
    /// The find dialog's commands sent to the source reach the editor.
    void HearFindEvents(wxEvtHandler& source);
    void OnFind(wxFindDialogEvent& event);
    void OnFindClose(wxFindDialogEvent& event);

    ICodeEditorListener* m_pListener = nullptr;
    CCodePreferences m_Settings;
    std::map<std::string, CCodeLanguage> m_Languages;
    CString m_strLanguage;
    const CCodeLanguage* m_pLanguage = nullptr;
    CHotKeyTable m_HotKeys;
    CCodeCommandRegister m_Registered;
    SHotKey m_PendingKey;
    bool m_bKeyPending = false;
    std::array<CEditorMacro, CCodePreferences::kMacroCount> m_Macros;
    CEditorMacro m_Recording;
    bool m_bRecording = false;
    std::function<int()> m_MacroSlotChooser;
    bool m_bMarkedModified = false;
    std::vector<SCodeListItem> m_ListItems;
    bool m_bClosingListQuietly = false;
    ECodeTipKind m_nTipKind = CODE_TIP_ARGUMENTS;
    CString m_strTip;
    wxWindow* m_pItemTip = nullptr;  // the list's item tip while there is one; a child window
    int m_nLastCaret = -1;
    wxFindReplaceData m_FindData;
    wxFindReplaceDialog* m_pFindDialog = nullptr;
};
