#include "settings/ui/DlgRenameSessionVar.h"

#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

CDlgRenameSessionVar::CDlgRenameSessionVar(wxWindow* pParent) : wxDialog(pParent, wxID_ANY, "Rename Session Variable")
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(new wxStaticText(this, wxID_ANY, "New &name:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    m_pName = new CTSYEdit(this, ID_NAME_EDIT, wxEmptyString);
    m_pName->SetMinSize(wxSize(320, -1));
    pTop->Add(m_pName, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

int CDlgRenameSessionVar::DoModal()
{
    TransferDataToWindow();
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CDlgRenameSessionVar::TransferDataToWindow()
{
    m_pName->ChangeValue(ToWx(m_strName));
    return true;
}

bool CDlgRenameSessionVar::TransferDataFromWindow()
{
    m_strName = FromWx(m_pName->GetValue());
    return true;
}
