#include "settings/ui/NewDependencyModuleDlg.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kEditWidth = 320;

}  // namespace

CNewDependencyModuleDlg::CNewDependencyModuleDlg(wxWindow* pParent) : wxDialog(pParent, IDD, "New Dependency Module")
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pName = new wxTextCtrl(this, ID_NAME);
    m_pName->SetMinSize(wxSize(kEditWidth, -1));
    pTop->Add(new wxStaticText(this, wxID_ANY, "Module &name:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pName, wxSizerFlags().Expand().Border());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

int CNewDependencyModuleDlg::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CNewDependencyModuleDlg::TransferDataToWindow()
{
    m_pName->ChangeValue(ToWx(m_strName));
    m_pName->SelectAll();
    return true;
}

bool CNewDependencyModuleDlg::TransferDataFromWindow()
{
    m_strName = FromWx(m_pName->GetValue());
    return true;
}
