#pragma once
// The dialog that picks one of the installed runtime modules by name (sorted); Details opens the chosen
// module's information file when it lies inside the runtimes folder, or its web address. OK without a
// choice keeps the dialog open.

#include "common/ui/VLResizeDialog.h"
#include "platform/mfc/String.h"

class CDesignDoc;
class CTSY7RTMData;
class wxListBox;

class CAddRuntimeModuleDlg : public CVLResizeDialog {
public:
    enum { IDD = 278, ID_DETAILS = 1018, ID_MODULES = 1028, ID_SEPARATOR = 1857 };
    static constexpr const char* kHelpTopic = "ADD_RUNTIME_MODULE";

    CAddRuntimeModuleDlg(wxWindow* pParent, CDesignDoc& doc);

    /// IDOK with a module chosen, else IDCANCEL.
    int DoModal();
    bool TransferDataFromWindow() override;
    /// Opens what the selected module's details are; nothing without a selection or without one to open.
    void OnShowDetails();

    wxListBox* GetModuleList() const { return m_pModules; }

    CString m_strModuleName;  // the result

private:
    void CreateControls();
    void FillModules();
    const CTSY7RTMData* GetSelectedModule() const;
    void OnDetails(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

    CDesignDoc& m_Doc;
    wxListBox* m_pModules = nullptr;
};
