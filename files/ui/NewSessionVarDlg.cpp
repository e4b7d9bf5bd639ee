#include "files/ui/NewSessionVarDlg.h"

#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "settings/SessionVariablesEditor.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kEditWidth = 320;
constexpr const char* kVariableTakenCaption = "Variable Already Exists";
constexpr const char* kConstantTaken = "A constant with that name already exists. Choose a different constant name.";
constexpr const char* kConstantTakenCaption = "Constant Already Exists";

}  // namespace

CNewSessionVarDlg::CNewSessionVarDlg(wxWindow* pParent) : wxDialog(pParent, IDD, "New Session Variable")
{
    CreateControls();
    Bind(wxEVT_INIT_DIALOG, &CNewSessionVarDlg::OnInitDialog, this);
}

void CNewSessionVarDlg::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pNameLabel = new wxStaticText(this, ID_NAME_LABEL, "Variable &name:");
    m_pNameEdit = new CTSYEdit(this, ID_NAME_EDIT);
    m_pNameEdit->SetMinSize(wxSize(kEditWidth, -1));
    m_pValueLabel = new wxStaticText(this, ID_VALUE_LABEL, "Variable &value:");
    m_pValueEdit = new CTSYEdit(this, ID_VALUE_EDIT);
    pTop->Add(m_pNameLabel, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pNameEdit, wxSizerFlags().Expand().Border());
    pTop->Add(m_pValueLabel, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pValueEdit, wxSizerFlags().Expand().Border());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

// The labels and the title follow the mode the caller set after construction.
void CNewSessionVarDlg::OnInitDialog(wxInitDialogEvent& event)
{
    if (m_bConstantMode) {
        m_pNameLabel->SetLabel("Constant &name:");
        m_pValueLabel->SetLabel("Constant &value:");
        SetTitle(m_bRename ? "Rename Constant" : "New Constant");
    }
    event.Skip();
}

int CNewSessionVarDlg::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CNewSessionVarDlg::TransferDataToWindow()
{
    m_pNameEdit->ChangeValue(ToWx(m_strName));
    m_pValueEdit->ChangeValue(ToWx(m_strValue));
    return true;
}

bool CNewSessionVarDlg::TransferDataFromWindow()
{
    m_strName = FromWx(m_pNameEdit->GetValue());
    m_strValue = FromWx(m_pValueEdit->GetValue());
    if (m_bConstantMode && m_strName.IsEmpty()) {
        Refuse(CSessionVariablesEditor::kEmptyConstantText, "Notice");
        return false;
    }
    if (m_IsTaken && m_IsTaken(m_strName)) {
        Refuse(m_bConstantMode ? kConstantTaken : CSessionVariablesEditor::kNewVariableExistsText,
               m_bConstantMode ? kConstantTakenCaption : kVariableTakenCaption);
        return false;
    }
    return true;
}

void CNewSessionVarDlg::Refuse(const char* pszText, const char* pszCaption)
{
    GetUserInterface().MessageBox(pszText, pszCaption, MB_OK | MB_ICONWARNING);
    m_pNameEdit->SetFocus();
    m_pNameEdit->SelectAll();
}
