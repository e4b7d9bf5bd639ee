#pragma once
// The Files page of the Dependency Module Properties sheet: the module's support files, edited in place
// in an editable list (new, delete, up, down, and files chosen in the file dialog), and the folder the
// setup unpacks the run time into. Only when the page was shown does OK replace the support files by the
// list's paths, each a new file knowing only its path.

#include "platform/mfc/String.h"
#include "settings/ui/DependencyPropsPage.h"

#include <vector>

class CSetupDependency;
class CTSYEdit;
class wxEditableListBox;

class CDependencyPropsFiles : public CDependencyPropsPage {
public:
    enum { IDD = 1426, ID_TEMP_FOLDER = 1004, ID_FILES = 1412, ID_ADD_FILES = 1413 };
    static constexpr const char* kHelpTopic = "DEPENDENCY_FILES";

    CDependencyPropsFiles(wxWindow* pBook, IScriptEditorHost& host, CSetupDependency& module);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void OnSetActive() override;

    /// The list's paths, in order.
    std::vector<CString> GetPaths() const;
    /// Appends the files chosen in the file dialog; false when the user cancelled.
    bool AddFilesFromDialog();

    wxEditableListBox* GetFileList() const { return m_pFiles; }
    CTSYEdit* GetTempFolderEdit() const { return m_pTempFolder; }

    CString m_strRuntimeTempFolder;

private:
    void OnAddFiles(wxCommandEvent& event);

    CSetupDependency& m_Module;  // its support files are edited in place
    bool m_bShown = false;
    wxEditableListBox* m_pFiles = nullptr;
    CTSYEdit* m_pTempFolder = nullptr;
};
