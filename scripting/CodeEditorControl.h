#pragma once
// The code editor control as the code editor's logic, the script pages and their tests see it: a script of
// lines in code-page bytes (columns are bytes, a tab is one; lines break with CR LF), its commands, its
// bookmarks, its settings with the macros and the hot-key table, and the list and tip pop-ups that its
// owner fills. The editor window implements it over its edit control; CMemoryCodeEditorControl holds it in
// memory for tests.

#include "scripting/CodeCompletion.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/CodePreferences.h"
#include "scripting/EditorBuffer.h"

#include <vector>

class CCodeLanguage;
class CHotKeyTable;
class ICodeEditorListener;

/// The kind of the text right before the caret, as the colouring made it.
enum ECodeTextKind : int {
    CODE_TEXT_CODE = 1,
    CODE_TEXT_COMMENT = 3,
    CODE_TEXT_STRING = 4,
    CODE_TEXT_NONE = 255,  // the caret is at the text's start
};

/// The tips: the one name a typed word can become (white on black), and an action's prototype with the
/// argument the caret is in highlighted.
enum ECodeTipKind : int {
    CODE_TIP_COMPLETION = 1,
    CODE_TIP_ARGUMENTS = 4,
};

class ICodeEditorControl : public IEditorBuffer {
public:
    /// The owner that hears the control's events; null for none.
    virtual void SetListener(ICodeEditorListener* pListener) = 0;

    // The text.
    virtual CString GetAllText() const = 0;
    virtual void SetAllText(const CString& strText) = 0;
    /// Replaces the text by the file's; false, text unchanged, when it cannot be read.
    [[nodiscard]] virtual bool LoadFile(const CString& strPath) = 0;
    [[nodiscard]] virtual bool SaveFile(const CString& strPath) = 0;
    /// Inserts the text at the caret and puts the caret after it, so that texts added one after another
    /// follow each other; a selection stays in the text.
    virtual void InsertAtCaret(const CString& strText) = 0;
    /// Puts the caret at the start of the line and scrolls it into view.
    virtual void GoToLine(int nLine) = 0;
    virtual void SetModified() = 0;
    virtual bool IsModified() const = 0;
    virtual ECodeTextKind GetTextKindAtCaret() const = 0;

    // Editing; the clipboard is the user interface's.
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual bool CanCut() const = 0;
    virtual bool CanCopy() const = 0;
    virtual bool CanPaste() const = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void Cut() = 0;
    /// Nothing selected: the clipboard is left alone.
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    /// One of the control's commands (ECodeCommand) or a registered one, which the listener runs; an unknown
    /// number does nothing.
    virtual void ExecuteCommand(int nCommand) = 0;
    /// Adds an owner's command to the key list; registering a number again replaces its name.
    virtual void RegisterCommand(const SRegisteredCodeCommand& command) = 0;
    virtual const std::vector<SRegisteredCodeCommand>& GetRegisteredCommands() const = 0;
    virtual void PrintText() = 0;
    virtual void TakeFocus() = 0;
    virtual void Redraw() = 0;

    // Bookmarks, by line.
    virtual void SetBookmarks(const std::vector<int>& lines) = 0;
    virtual std::vector<int> GetBookmarks() const = 0;

    // Settings.
    virtual void RegisterLanguage(const CString& strName, const CCodeLanguage& language) = 0;
    /// False, nothing changed, when no language of that name was registered.
    virtual bool SelectLanguage(const CString& strName) = 0;
    virtual int GetProperty(CodeWindowProperty nProperty) const = 0;
    virtual void SetProperty(CodeWindowProperty nProperty, int nValue) = 0;
    virtual bool IsWhitespaceShown() const = 0;
    /// Every setting as the preferences file holds them, the macros and the hot-key table as their blobs.
    virtual CCodePreferences GetSettings() const = 0;
    /// Applies every setting; a macro or a hot-key table whose blob does not read stays as it was.
    virtual void ApplySettings(const CCodePreferences& settings) = 0;
    virtual CHotKeyTable& GetHotKeys() = 0;

    // The pop-ups.
    virtual void ShowList(const std::vector<SCodeListItem>& items, int nSelected) = 0;
    virtual bool IsListShown() const = 0;
    virtual void CloseList() = 0;
    virtual void ShowTip(const CString& strText, ECodeTipKind nKind) = 0;
    /// Highlights the prototype's argument (from 0) in the shown tip.
    virtual void SetTipArgument(int nArgument) = 0;
    virtual bool IsTipShown() const = 0;
    virtual ECodeTipKind GetTipKind() const = 0;
    virtual void CloseTip() = 0;
};
