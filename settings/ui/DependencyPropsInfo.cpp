#include "settings/ui/DependencyPropsInfo.h"

#include "platform/ui/wx/WxText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CDependencyPropsInfo::CDependencyPropsInfo(wxWindow* pBook, IScriptEditorHost& host)
    : CDependencyPropsPage(pBook, "Information", host, kHelpTopic)
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pName = new wxTextCtrl(this, ID_NAME);
    m_pDescription = new wxTextCtrl(this, ID_DESCRIPTION, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE | wxTE_PROCESS_ENTER);
    pTop->Add(new wxStaticText(this, wxID_ANY, "Module &name:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pName, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_NEAR).Border());
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Description:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pDescription, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    SetSizer(pTop);
}

bool CDependencyPropsInfo::TransferDataToWindow()
{
    m_pName->ChangeValue(ToWx(m_strName));
    m_pDescription->ChangeValue(ToWx(m_strDescription));
    return true;
}

bool CDependencyPropsInfo::TransferDataFromWindow()
{
    m_strName = FromWx(m_pName->GetValue());
    m_strDescription = FromWx(m_pDescription->GetValue());
    return true;
}
