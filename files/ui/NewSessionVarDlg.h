#pragma once
// The dialog that asks for the name and value of a new session variable, or in its constant form for
// the name and value of a design-time constant (new or renamed). The caller sets the mode, the texts and
// the check of names already taken before showing it; after OK the texts hold what was typed. A taken
// name is refused and keeps the dialog open; in the constant form an empty name is refused too.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

#include <functional>

class CTSYEdit;
class wxInitDialogEvent;
class wxStaticText;

class CNewSessionVarDlg : public wxDialog {
public:
    enum { IDD = 218, ID_NAME_EDIT = 1277, ID_VALUE_EDIT = 1093, ID_NAME_LABEL = 1745, ID_VALUE_LABEL = 1746 };
    /// Whether a name is already taken.
    using CNameTaken = std::function<bool(const CString& strName)>;

    explicit CNewSessionVarDlg(wxWindow* pParent);

    /// IDOK with the texts typed, else IDCANCEL.
    int DoModal();
    void SetNameCheck(CNameTaken isTaken) { m_IsTaken = std::move(isTaken); }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    CTSYEdit* GetNameEdit() const { return m_pNameEdit; }
    CTSYEdit* GetValueEdit() const { return m_pValueEdit; }

    CString m_strName;
    CString m_strValue;
    BOOL m_bConstantMode = FALSE;
    BOOL m_bRename = FALSE;  // the constant form's title names a rename

private:
    void CreateControls();
    void OnInitDialog(wxInitDialogEvent& event);
    /// Shows the notice; the name field takes the focus with its whole text selected.
    void Refuse(const char* pszText, const char* pszCaption);

    CNameTaken m_IsTaken;
    wxStaticText* m_pNameLabel = nullptr;
    wxStaticText* m_pValueLabel = nullptr;
    CTSYEdit* m_pNameEdit = nullptr;
    CTSYEdit* m_pValueEdit = nullptr;
};
