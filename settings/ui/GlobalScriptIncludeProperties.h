#pragma once
// The properties of one global include script: its file name and its build configurations. OK checks the
// name as a file path (constants and session variables allowed, the file must exist), then offers to
// replace another entry of the same name; No keeps the dialog open, Yes remembers that entry for the caller.

#include "common/ui/VLResizeDialog.h"
#include "platform/mfc/StringList.h"

class CBuildConfigCheckTreeCtrl;
class CDesignDoc;
class CGlobalIncludeLuaFile;
class CObList;
class CTSYEdit;

class CGlobalScriptIncludeProperties : public CVLResizeDialog {
public:
    enum { IDD = 1377, ID_FILENAME = 1080, ID_BROWSE = 1018, ID_CONFIGS = 1637, ID_SEPARATOR = 1088 };
    static constexpr const char* kHelpTopic = "GLOBAL_SCRIPT_FILE_PROPERTIES";
    static constexpr const char* kFolderSection = "Preferences";
    static constexpr const char* kFolderKey = "LastScriptFolder";

    CGlobalScriptIncludeProperties(wxWindow* pParent, CDesignDoc& doc);

    /// IDOK with the values read, else IDCANCEL.
    int DoModal();
    /// Browse: the file chosen becomes the file name and its folder the next start; false when cancelled.
    bool BrowseForFile();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    CTSYEdit* GetFilenameEdit() const { return m_pFilename; }
    CBuildConfigCheckTreeCtrl* GetConfigTree() const { return m_pConfigs; }

    CString m_strFilename;
    CStringList m_BuildConfigs;
    const CObList* m_pExistingFiles = nullptr;  // the project's global include list
    const CGlobalIncludeLuaFile* m_pEdited = nullptr;  // null while adding
    CGlobalIncludeLuaFile* m_pReplaced = nullptr;  // the entry the user agreed to replace

private:
    void CreateControls();
    void OnBrowse(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    bool CheckFilename();
    bool ConfirmSameName();
    /// Puts the focus on the name with its whole text selected.
    void FocusFilename();

    CDesignDoc& m_Doc;
    CTSYEdit* m_pFilename = nullptr;
    CBuildConfigCheckTreeCtrl* m_pConfigs = nullptr;
};
