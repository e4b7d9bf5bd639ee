#pragma once
// The common edit control of the design environment's pages and dialogs. Its context menu holds the edit
// commands (through the user interface's clipboard, keys included) and extras that each owner may switch
// off: insert a session variable, a file path, a folder path or a reference to a file of the project, and spell check. It can
// complete file-system paths while they are typed.

#include "platform/mfc/String.h"
#include "platform/ui/wx/WxMenuIds.h"

#include <wx/textctrl.h>

#include <memory>

class CPathCompleter;
class CSpellChecker;
class CStringList;
class wxClipboardTextEvent;
class wxMenu;

/// The extras of the context menu, each on by default.
enum ETSYEditFeature : unsigned {
    TSYEDIT_INSERT_VARIABLE = 0x01,
    TSYEDIT_INSERT_FILE_PATH = 0x02,
    TSYEDIT_INSERT_FOLDER_PATH = 0x04,
    TSYEDIT_INSERT_FILE_REFERENCE = 0x08,  // command 32885: a file of the project, by its installed path
    TSYEDIT_SPELL_CHECK = 0x10,
    TSYEDIT_ALL_FEATURES = 0x1F,
};

/// What the control completes while the user types.
enum ETSYEditCompletion : int {
    TSYEDIT_COMPLETE_NONE = 0,
    TSYEDIT_COMPLETE_PATHS = 1,  // files and folders
    TSYEDIT_COMPLETE_FOLDERS = 2,  // folders only
};

class CTSYEdit : public wxTextCtrl {
public:
    /// The context menu's commands.
    enum ECommand : int {
        ID_EDIT_UNDO = wxID_UNDO,
        ID_EDIT_CUT = wxID_CUT,
        ID_EDIT_COPY = wxID_COPY,
        ID_EDIT_PASTE = wxID_PASTE,
        ID_EDIT_DELETE = wxID_DELETE,
        ID_EDIT_SELECT_ALL = wxID_SELECTALL,
        ID_INSERT_VARIABLE = 32834,
        ID_INSERT_FILE_PATH = 33240,
        ID_INSERT_FOLDER_PATH = 33241,
        ID_INSERT_FILE_REFERENCE = 32885,
        ID_SPELL_CHECK = 33082,
    };

    /// The extras' command numbers as menu ids.
    static constexpr int MenuId(int nCommand) { return ToWxMenuId(nCommand); }

    CTSYEdit(wxWindow* pParent, wxWindowID nId, const wxString& strValue = wxEmptyString, long nStyle = 0);
    ~CTSYEdit() override;

    /// Switches extras (ETSYEditFeature bits) on or off.
    void EnableFeatures(unsigned nFeatures, bool bOn);
    bool IsFeatureEnabled(unsigned nFeature) const { return (m_nFeatures & nFeature) == nFeature; }
    void SetPathCompletion(int nCompletion);
    int GetPathCompletion() const { return m_nCompletion; }
    /// Offers each text as a completion too; only while path completion is on.
    void AddAutoCompleteStrings(const CStringList& strings);

    /// The context menu as it would open now: the switched-on extras, items greyed as the text allows.
    std::unique_ptr<wxMenu> BuildContextMenu();

    /// The edit commands, through the user interface's clipboard.
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void DeleteSelection();
    /// Goes through the text's unknown words with the author, from the start; false when no dictionary
    /// could be opened (said once).
    bool CheckSpelling();

private:
    void OnContextMenu(wxContextMenuEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnClipboardCopy(wxClipboardTextEvent& event);
    void OnClipboardCut(wxClipboardTextEvent& event);
    void OnClipboardPaste(wxClipboardTextEvent& event);
    void InsertVariable();
    void InsertFilePath();
    void InsertFolderPath();
    void InsertFileReference();
    void InsertText(const CString& strText);
    bool HasSelection() const;
    bool CanPasteText() const;
    void AppendExtras(wxMenu& menu);
    CSpellChecker* GetSpellChecker();

    unsigned m_nFeatures = TSYEDIT_ALL_FEATURES;
    int m_nCompletion = TSYEDIT_COMPLETE_NONE;
    CPathCompleter* m_pCompleter = nullptr;  // owned by the text entry while completion is on
    std::unique_ptr<CSpellChecker> m_pSpellChecker;  // set up at the first check
    bool m_bSpellingUnavailable = false;
};
