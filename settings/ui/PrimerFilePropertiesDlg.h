#pragma once
// The properties of one primer file: its source path, whether the setup deletes it on exit, whether the
// uninstaller needs it, and its build configurations. OK offers to replace a listed file of the same file
// name (the one edited aside); No keeps the dialog open, Yes remembers that file for the caller.

#include "common/ui/VLResizeDialog.h"
#include "platform/mfc/StringList.h"

class CBuildConfigCheckTreeCtrl;
class CBuildConfigManager;
class CDesignDoc;
class CObList;
class CPrimerFile;
class CTSYEdit;
class wxCheckBox;

class CPrimerFilePropertiesDlg : public CVLResizeDialog {
public:
    enum {
        IDD = 1392,
        ID_PATH = 1080,
        ID_BROWSE = 1018,
        ID_DELETE_ON_EXIT = 1012,
        ID_NEEDED_BY_UNINSTALL = 1013,
        ID_CONFIGS = 1637,
        ID_SEPARATOR = 1088,
    };
    static constexpr const char* kHelpTopic = "PRIMER_FILE_PROPERTIES";

    CPrimerFilePropertiesDlg(wxWindow* pParent, CDesignDoc& doc);

    /// IDOK with the values read, else IDCANCEL.
    int DoModal();
    /// The file's values into the dialog.
    void LoadFrom(const CPrimerFile& file);
    /// The dialog's values into the file (the configurations copied).
    void ApplyTo(CPrimerFile& file) const;
    /// Browse: the file chosen becomes the source path; false when the user cancelled.
    bool BrowseForFile();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    CTSYEdit* GetPathEdit() const { return m_pPath; }
    wxCheckBox* GetDeleteOnExitCheck() const { return m_pDeleteOnExit; }
    wxCheckBox* GetNeededByUninstallCheck() const { return m_pNeededByUninstall; }
    CBuildConfigCheckTreeCtrl* GetConfigTree() const { return m_pConfigs; }

    CString m_strSourcePath;
    BOOL m_bDeleteOnExit = TRUE;
    BOOL m_bNeededByUninstall = FALSE;
    CStringList m_BuildConfigs;
    const CObList* m_pExistingFiles = nullptr;  // the project's primer files
    const CPrimerFile* m_pEdited = nullptr;  // null while adding
    CPrimerFile* m_pReplaced = nullptr;  // the listed file the user agreed to replace

private:
    void CreateControls();
    void OnBrowse(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    bool ConfirmSameName();

    CDesignDoc& m_Doc;
    CTSYEdit* m_pPath = nullptr;
    wxCheckBox* m_pDeleteOnExit = nullptr;
    wxCheckBox* m_pNeededByUninstall = nullptr;
    CBuildConfigCheckTreeCtrl* m_pConfigs = nullptr;
};
