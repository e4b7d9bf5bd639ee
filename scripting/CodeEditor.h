#pragma once
// The code editor's logic over its control: what makes the control a Lua action editor. It keeps copies of
// the action templates, the build-time constants and the script engine's global variables; inserts and
// edits action calls through the action dialogs; offers the action list, argument tips and word completion;
// inserts session variables, paths and file references as Lua text; opens, saves and prints scripts, takes
// dropped ".lua" files, checks the syntax and keeps the editor preferences file. The editor window passes
// it the control's events and its own keys, clicks, drops and menu commands.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"
#include "scripting/ActionCallParser.h"
#include "scripting/CodeCompletion.h"
#include "scripting/CodeEditorListener.h"
#include "scripting/EditorCommandTable.h"

#include <functional>
#include <vector>

class CHotKeyTable;
class ICodeEditorControl;
class ICodeEditorHost;

/// The commands of the editor's context menu, by their menu ids.
enum ECodeEditorMenuCommand : int {
    ID_CODE_INSERT_VARIABLE = 32834,
    ID_CODE_INSERT_FILE_REFERENCE = 32885,
    ID_CODE_BOOKMARK_TOGGLE = 32989,
    ID_CODE_BOOKMARK_PREVIOUS = 32990,
    ID_CODE_BOOKMARK_NEXT = 32991,
    ID_CODE_BOOKMARK_CLEAR_ALL = 32992,
    ID_CODE_BOOKMARK_FIRST = 32993,
    ID_CODE_BOOKMARK_LAST = 32994,
    ID_CODE_RECORD_MACRO = 32995,
    ID_CODE_PLAY_MACRO_1 = 32996,  // macros 1 to 10 follow one by one
    ID_CODE_PLAY_MACRO_10 = 33005,
    ID_CODE_SYNTAX_CHECK = 33088,
    ID_CODE_CUT = 33163,
    ID_CODE_COPY = 33164,
    ID_CODE_PASTE = 33165,
    ID_CODE_FIND = 33166,
    ID_CODE_REPLACE = 33167,
    ID_CODE_SHOW_WHITESPACE = 33168,
    ID_CODE_UPPER_CASE = 33169,
    ID_CODE_LOWER_CASE = 33170,
    ID_CODE_UNDO = 33171,
    ID_CODE_REDO = 33172,
    ID_CODE_EDITOR_SETTINGS = 33173,
    ID_CODE_EDIT_ACTION = 33200,
    ID_CODE_ADD_ACTION = 33218,
    ID_CODE_OPEN_SCRIPT = 33219,
    ID_CODE_SAVE_SCRIPT = 33220,
    ID_CODE_PRINT = 33221,
    ID_CODE_DOUBLE_CLICK_EDITS = 33239,
    ID_CODE_INSERT_FILE_PATH = 33240,
    ID_CODE_INSERT_FOLDER_PATH = 33241,
};

class CCodeEditor : public ICodeEditorListener {
public:
    using CActionHelp = std::function<void(const CString& strAction)>;
    using CTipLine = std::function<void(const CString& strText)>;

    static constexpr const char* kNoActionTip = "Tip: Press Ctrl+Space to view a list of all available actions.";
    static constexpr const char* kEditorHelpTopic = "ACTION_EDITOR_GENERAL";
    static constexpr const char* kLoadFailure = "Failed to load text file:\n\n%s";

    /// Becomes the control's listener; the host (not owned, may be null) answers the dialogs and the help.
    CCodeEditor(ICodeEditorControl& control, ICodeEditorHost* pHost);
    ~CCodeEditor() override;
    CCodeEditor(const CCodeEditor&) = delete;
    CCodeEditor& operator=(const CCodeEditor&) = delete;

    // Set-up, in this order.
    /// Scroll bars, colouring, splitters, selection bounds, the left margin hidden, line numbers from 1,
    /// the Lua language, Ctrl+Shift+Space for a tip (when asked) and the default font.
    void InitializeControl(bool bBindTipKey = true);
    void SetHelpCallback(CActionHelp help) { m_ActionHelp = std::move(help); }
    /// Appends a copy of every template of the list (CActionTemplate); false when there is no list.
    bool SetActionTemplates(const CObList* pTemplates);
    void AddConstant(const CString& strName, const CString& strHint) { m_Completion.AddConstant(strName, strHint); }
    void AddGlobalVariable(const CString& strName, const CString& strHint)
    {
        m_Completion.AddGlobalVariable(strName, strHint);
    }
    CCodeCompletion& GetCompletion() { return m_Completion; }
    void BuildNameLists() { m_Completion.BuildNameLists(); }
    void SetPreferencesFile(const CString& strPath) { m_strPreferencesFile = strPath; }
    /// Applies the preferences file; without one the control gets the first-run hot keys.
    void LoadCodePreferences();
    /// The first-run hot keys: the control's defaults with Ctrl+A selecting all and Ctrl+Z undoing.
    static void SetFirstRunHotKeys(CHotKeyTable& hotKeys);
    /// Writes the control's settings into the preferences file; false when it was not written.
    bool SaveCodePreferences();
    /// Reading and writing the double-click flag go to this one (not owned) instead of the editor's own.
    void SetDoubleClickEditFlag(int* pnFlag) { m_pnDoubleClickEdit = pnFlag; }
    void SetWizardImagePath(const CString& strPath) { m_strWizardImagePath = strPath; }
    /// Sets the bookmarked lines and shows the bookmark margin when there are any.
    void SetBookmarks(const std::vector<int>& lines);
    /// Where the prototype of the action at the caret is shown; shows it at once.
    void SetTipLine(CTipLine tipLine);
    /// What follows the prototype on the tip line, and what it says where no action is (the hint about
    /// the list by default).
    void SetTipTexts(const CString& strAfterPrototype, const CString& strNoAction);
    /// The screen's controls that the action dialogs offer (not owned); null for none.
    void SetObjectList(const CActionObjectList* pObjects) { m_pObjectList = pObjects; }

    const CObList& GetActionTemplates() const { return m_Templates; }
    const CString& GetWizardImagePath() const { return m_strWizardImagePath; }
    const CActionObjectList* GetObjectList() const { return m_pObjectList; }
    /// What the action dialogs get: the editor's templates, the object list, the picture and the help.
    SActionDialogContext GetActionDialogContext() const;
    ICodeEditorControl& GetControl() const { return m_Control; }

    int GetDoubleClickEdit() const;
    void SetDoubleClickEdit(int nValue);
    /// Compiles the text; an error is shown and the caret goes to its line. True when it compiles.
    bool CheckSyntax(bool bReportSuccess);
    bool NewActionWizard();
    bool EditAction();
    SActionCallRange GetActionAtCaret() const;
    /// The tip line: the prototype of the action at the caret, or the hint about the list.
    void ShowActionTip();
    /// The bookmark margin shows while a line is bookmarked.
    void RefreshBookmarkMargin();

    void InsertVariable();
    void InsertFilePath();
    void InsertFolderPath();
    void InsertFileReference();
    /// Replaces the text by a ".lua" file's; a failure is shown with the format (the path for its "%s").
    void OnScriptOpen(const char* pszFailureFormat = kLoadFailure);
    void OnScriptSave();

    /// A command of the context menu; false for an id that is none of them.
    bool RunCommand(int nId);
    SCodeMenuItemState GetMenuItemState(int nId) const;

    // What the window passes on.
    /// A key going down (HOTKEYF_* modifiers held); true when it is used up and the control must not see it.
    bool OnKeyDown(UINT nKey, BYTE nModifiers);
    /// The part of OnKeyDown that completes a word and closes a member list, without the editor's own
    /// Ctrl+letter commands.
    bool OnCompletionKey(UINT nKey, BYTE nModifiers);
    /// A key released after the control handled it, with the modifiers still down.
    void OnKeyUp(UINT nKey, BYTE nModifiersDown);
    void OnDoubleClick(bool bCtrlDown);
    void OnDropFiles(const std::vector<CString>& paths);
    /// F1; false when no action help is set (nothing happened).
    bool OnHelp();

    // ICodeEditorListener
    bool OnCharTyping(char ch, bool bCtrlDown) override;
    void OnCharAdded(char ch, bool bCtrlDown) override;
    void OnSelectionChanged() override { ShowActionTip(); }
    void OnSettingsChanged() override { (void)SaveCodePreferences(); }
    bool OnControlKey(UINT nKey, BYTE nModifiers) override;
    bool OnRegisteredCommand(int) override { return false; }
    void OnListRequested() override;
    void OnListItemChosen(const SCodeListItem& item) override;
    void OnListClosed() override { m_bMemberList = false; }
    CString GetListItemTip(const SCodeListItem& item) override { return m_Completion.GetItemTip(item); }
    void OnTipRequested() override;
    void OnTipCaretMoved() override;

    bool IsCompletionTipShown() const { return m_bCompletionTip; }
    bool IsMemberListOpen() const { return m_bMemberList; }

private:
    void Insert(const CString& strText);
    void AcceptCompletion();
    void SelectWordBeforeCaret();
    bool HasSelection() const;
    bool IsCodeAtCaret() const;

    ICodeEditorControl& m_Control;
    ICodeEditorHost* m_pHost;
    CObList m_Templates;  // of CActionTemplate copies, owned
    CCodeCompletion m_Completion;
    CString m_strPreferencesFile;
    int m_nDoubleClickEdit = 0;
    int* m_pnDoubleClickEdit = nullptr;
    CActionHelp m_ActionHelp;
    CTipLine m_TipLine;
    CString m_strTipAfterPrototype;
    CString m_strNoActionTip = kNoActionTip;
    CString m_strWizardImagePath;
    const CActionObjectList* m_pObjectList = nullptr;
    CString m_strTypedWord;
    CString m_strCandidate;
    bool m_bCompletionTip = false;
    bool m_bMemberList = false;
    bool m_bListJustClosed = false;
    SEditorPosition m_TipAnchor;
};
