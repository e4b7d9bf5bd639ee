#pragma once
// The name and value of a new session variable, or, in constant mode, of a build configuration's
// design-time constant (the labels and title then say so). A session variable's name may not be one the
// project has; a constant needs a name.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class CSessionVariableManager;
class CTSYEdit;
class wxStaticText;

class CNewSessionVarDlg : public wxDialog {
public:
    enum {
        ID_VALUE_EDIT = 1093,
        ID_NAME_EDIT = 1277,
        ID_NAME_LABEL = 1745,
        ID_VALUE_LABEL = 1746,
    };

    /// The variables a new name is checked against.
    CNewSessionVarDlg(wxWindow* pParent, const CSessionVariableManager& variables);

    /// Fills the controls by the mode and the strings, then shows the dialog: IDOK or IDCANCEL.
    int DoModal();
    /// The labels and the title of the mode; the strings into the fields.
    void Prepare();
    bool TransferDataToWindow() override;
    /// Refuses, with the box and the name selected, what the mode does not accept.
    bool TransferDataFromWindow() override;

    CString m_strName;
    CString m_strValue;
    int m_bConstantMode = 0;
    int m_bRename = 0;

private:
    const CSessionVariableManager& m_Variables;
    CTSYEdit* m_pName = nullptr;
    CTSYEdit* m_pValue = nullptr;
    wxStaticText* m_pNameLabel = nullptr;
    wxStaticText* m_pValueLabel = nullptr;
};
