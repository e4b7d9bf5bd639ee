#pragma once
// The in-place edit of a grid row whose text ends up in a script or a setting: the grid's text field of
// the row while it is edited, given the row's own context menu and keys: undo, the clipboard (through the
// user interface), delete, select all, insert a session variable (Ctrl+B), a file path (Ctrl+I), a folder
// path (Ctrl+D) or a project-file reference, and the spelling check. With the escape setting on, the paths
// and references inserted are written as Lua string contents.
//
// One object belongs to each row and lives as long as the row: the grid makes a new field each time the
// row is edited, and the object attaches to it, so its variable list and spell checker are made once.

#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

#include <memory>

class CDirectoryManager;
class CPreferences;
class CSpellChecker;
class ICodeEditorHost;
class wxClipboardTextEvent;
class wxCommandEvent;
class wxContextMenuEvent;
class wxKeyEvent;
class wxMenu;
class wxTextCtrl;
class wxWindowDestroyEvent;

class CTSYXTPPropertyGridInplaceEdit {
public:
    /// The context menu's commands.
    enum ECommand : int {
        ID_EDIT_UNDO = 32828,
        ID_EDIT_CUT = 32829,
        ID_EDIT_COPY = 32830,
        ID_EDIT_PASTE = 32831,
        ID_EDIT_DELETE = 32832,
        ID_EDIT_SELECT_ALL = 32833,
        ID_INSERT_VARIABLE = 32834,
        ID_INSERT_FILE_REFERENCE = 32885,
        ID_CHECK_SPELLING = 33082,
        ID_INSERT_FILE_PATH = 33240,
        ID_INSERT_FOLDER_PATH = 33241,
    };
    /// The five settings, each on at construction.
    enum ESetting : unsigned {
        EDIT_INSERT_VARIABLE = 0x01,
        EDIT_SPELLING = 0x02,
        EDIT_INSERT_FILE_PATH = 0x04,
        EDIT_INSERT_FOLDER_PATH = 0x08,
        EDIT_INSERT_FILE_REFERENCE = 0x10,
    };
    static constexpr const char* kBrowseSection = "Prefs";
    static constexpr const char* kBrowseFolderKey = "LastVLBrowseFolder";
    static constexpr const char* kSpellingDone = "The spelling check is complete.";

    CTSYXTPPropertyGridInplaceEdit();
    ~CTSYXTPPropertyGridInplaceEdit();
    CTSYXTPPropertyGridInplaceEdit(const CTSYXTPPropertyGridInplaceEdit&) = delete;
    CTSYXTPPropertyGridInplaceEdit& operator=(const CTSYXTPPropertyGridInplaceEdit&) = delete;

    /// Who offers the variables and the project files (not owned; null: those inserts do nothing).
    void SetHost(ICodeEditorHost* pHost) { m_pHost = pHost; }
    /// The spelling settings and the program's folders (not owned); without preferences there is no spelling.
    /// The first use reads the settings from the preferences' file; the end of a field that used them
    /// writes them back.
    void SetSpelling(CPreferences* pPrefs, const CDirectoryManager* pDirs);
    void EnableSetting(unsigned nSetting, bool bOn);
    bool IsSettingOn(unsigned nSetting) const { return (m_nSettings & nSetting) == nSetting; }
    void SetEscape(bool bEscape) { m_bEscape = bEscape; }
    bool GetEscape() const { return m_bEscape; }

    /// The grid made the row's field: it gets the row's menu, keys and clipboard.
    void Attach(wxTextCtrl* pField);
    /// The field while the row is edited, else null.
    wxTextCtrl* GetField() const { return m_pField; }

    /// The context menu as it would open now.
    std::unique_ptr<wxMenu> BuildContextMenu();
    /// A command of the menu by its number; false for a number that is none of them or does not apply.
    bool RunCommand(int nCommand);
    /// A key going down with Ctrl held; true when it was one of the edit's own.
    bool OnCtrlKey(int nKeyCode);

    void InsertVariable();
    void InsertFilePath();
    void InsertFolderPath();
    void InsertFileReference();
    /// Goes through the field's unknown words with the user; false when spelling is not available.
    bool CheckSpelling();
    /// Whether the spelling check can run (its setting is on and a dictionary opened).
    bool IsSpellingAvailable();

private:
    void Detach();
    void OnFieldDestroyed(wxWindowDestroyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnCopy(wxClipboardTextEvent& event);
    void OnCut(wxClipboardTextEvent& event);
    void OnPaste(wxClipboardTextEvent& event);
    void Copy();
    void Cut();
    void Paste();
    void DeleteSelection();
    bool HasSelection() const;
    bool CanPaste() const;
    void AppendInsertMenu(wxMenu& menu) const;
    /// Runs a dialog that gives a text, and puts the text in place of the selection it had (a cancelled
    /// dialog changes nothing); the field has the focus again either way.
    template <typename TDialog>
    void InsertFromDialog(TDialog runDialog);
    CString EscapedIfOn(const CString& strText) const;
    CSpellChecker* GetSpellChecker();
    void SaveSpelling();

    ICodeEditorHost* m_pHost = nullptr;
    CPreferences* m_pSpellingPrefs = nullptr;
    const CDirectoryManager* m_pDirs = nullptr;
    unsigned m_nSettings = EDIT_INSERT_VARIABLE | EDIT_SPELLING | EDIT_INSERT_FILE_PATH | EDIT_INSERT_FOLDER_PATH |
        EDIT_INSERT_FILE_REFERENCE;
    bool m_bEscape = false;
    wxTextCtrl* m_pField = nullptr;
    CStringList m_VariableNames;
    bool m_bVariablesRead = false;
    std::unique_ptr<CSpellChecker> m_pSpellChecker;
    bool m_bSpellingSetUp = false;
};
