/*
 * Lays out a check box's label, initial state and variable with the base dialog's helpers, then
 * passes the last two to and from m_Props.
 */
#include "screendesign/ui/CustCtrlCheckBoxPropDlg.h"

#include "files/ui/TSYEdit.h"

#include <wx/sizer.h>

CCustCtrlCheckBoxPropDlg::CCustCtrlCheckBoxPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen)
    : CCustCtrlPropDlg(pParent, ctrl, screen)
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(MakeLabelled("&Label:", MakeTextField(ID_LABEL, false)), wxSizerFlags().Expand());
    pContent->Add(MakeRadios("Initial state", {{ID_UNCHECKED, "&Unchecked"}, {ID_CHECKED, "C&hecked"}}, wxHORIZONTAL),
                  wxSizerFlags().Expand().Border(wxTOP));
    pContent->Add(MakeLabelled("&Store the state in the variable:", MakeTextField(ID_VARIABLE, false)),
                  wxSizerFlags().Expand().Border(wxTOP));
    FinishLayout(pContent);
}

// One routine serves both directions, chosen by bSave. The radio ids keep the order of the layout,
// unchecked first.
void CCustCtrlCheckBoxPropDlg::ExchangeValues(bool bSave)
{
    ExchangeRadio(bSave, {ID_UNCHECKED, ID_CHECKED}, m_Props.m_Checked);
    ExchangeText(bSave, ID_VARIABLE, m_Props.m_Variable);
}
