#include "settings/ui/NewSessionVarDlg.h"

#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/SessionVariableManager.h"
#include "settings/SessionVariablesEditor.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

CNewSessionVarDlg::CNewSessionVarDlg(wxWindow* pParent, const CSessionVariableManager& variables)
    : wxDialog(pParent, wxID_ANY, "New Session Variable"), m_Variables(variables)
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pNameLabel = new wxStaticText(this, ID_NAME_LABEL, "Variable &name:");
    m_pName = new CTSYEdit(this, ID_NAME_EDIT, wxEmptyString);
    m_pValueLabel = new wxStaticText(this, ID_VALUE_LABEL, "Variable &value:");
    m_pValue = new CTSYEdit(this, ID_VALUE_EDIT, wxEmptyString);
    m_pName->SetMinSize(wxSize(320, -1));
    pTop->Add(m_pNameLabel, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pName, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pValueLabel, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pValue, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

void CNewSessionVarDlg::Prepare()
{
    if (m_bConstantMode) {
        m_pNameLabel->SetLabel("Constant &name:");
        m_pValueLabel->SetLabel("Constant &value:");
        SetTitle(m_bRename ? "Rename Constant" : "New Constant");
    }
    TransferDataToWindow();
}

int CNewSessionVarDlg::DoModal()
{
    Prepare();
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CNewSessionVarDlg::TransferDataToWindow()
{
    m_pName->ChangeValue(ToWx(m_strName));
    m_pValue->ChangeValue(ToWx(m_strValue));
    return true;
}

bool CNewSessionVarDlg::TransferDataFromWindow()
{
    m_strName = FromWx(m_pName->GetValue());
    m_strValue = FromWx(m_pValue->GetValue());
    const CString strText = CSessionVariablesEditor::CheckNewName(m_Variables, m_strName, m_bConstantMode != 0);
    if (strText.IsEmpty())
        return true;
    GetUserInterface().MessageBox(strText, m_bConstantMode ? "Notice" : "Variable Already Exists",
                                  MB_OK | MB_ICONWARNING);
    m_pName->SetFocus();
    m_pName->SelectAll();
    m_pName->ShowPosition(0);
    return false;
}
