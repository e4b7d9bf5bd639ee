/*
 * Lays out the static text settings: the multi-line text is exchanged by the base for the chosen
 * language, and ExchangeValues adds just the heading flag, stored as 0 or 1.
 */
#include "screendesign/ui/CustCtrlStaticTextPropDlg.h"

#include "files/ui/TSYEdit.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

CCustCtrlStaticTextPropDlg::CCustCtrlStaticTextPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen)
    : CCustCtrlPropDlg(pParent, ctrl, screen)
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(MakeLabelled("&Text:", MakeTextField(ID_TEXT, true)), wxSizerFlags(1).Expand());
    pContent->Add(MakeCheck(ID_HEADING, "Use the &heading font"), wxSizerFlags().Border(wxTOP));
    FinishLayout(pContent);
}

void CCustCtrlStaticTextPropDlg::ExchangeValues(bool bSave)
{
    ExchangeCheck(bSave, ID_HEADING, m_Props.m_IsHeading);
}
