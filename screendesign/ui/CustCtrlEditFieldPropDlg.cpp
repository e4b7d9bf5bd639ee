/*
 * Edits an edit field's texts, variable, input style and alignment, and opens the mask fields to
 * suit the style. A click on a style button runs OnStyle, which goes through UpdateControls: that
 * stores the whole dialog into m_Props and the language tables, then enables or disables the mask
 * windows from the stored mode. Loading the dialog ends in the same UpdateControls, so both paths
 * apply one rule.
 */
#include "screendesign/ui/CustCtrlEditFieldPropDlg.h"

#include "files/ui/TSYEdit.h"

#include "platform/ui/wx/WxText.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

CCustCtrlEditFieldPropDlg::CCustCtrlEditFieldPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen)
    : CCustCtrlPropDlg(pParent, ctrl, screen)
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(MakeLabelled("&Default text:", MakeTextField(ID_DEFAULT_TEXT, false)), wxSizerFlags().Expand());
    pContent->Add(MakeLabelled("&Store the text in the variable:", MakeTextField(ID_VARIABLE, false)),
                  wxSizerFlags().Expand().Border(wxTOP));
    auto* pStyles = new wxBoxSizer(wxHORIZONTAL);
    pStyles->Add(
        MakeRadios("Input style", {{ID_STANDARD, "S&tandard"}, {ID_PASSWORD, "&Password"}, {ID_MASKED, "&Masked"}}),
        wxSizerFlags(1).Expand().Border(wxRIGHT));
    pStyles->Add(
        MakeRadios("Alignment", {{ID_ALIGN_LEFT, "&Left"}, {ID_ALIGN_CENTRE, "&Centre"}, {ID_ALIGN_RIGHT, "&Right"}}),
        wxSizerFlags(1).Expand());
    pContent->Add(pStyles, wxSizerFlags().Expand().Border(wxTOP));
    pContent->Add(MakeLabelled("Input m&ask:", MakeTextField(ID_MASK, false), ID_MASK_LABEL),
                  wxSizerFlags().Expand().Border(wxTOP));
    pContent->Add(MakeLabelled("Mask place&holder:", MakeTextField(ID_PLACEHOLDER, false), ID_PLACEHOLDER_LABEL),
                  wxSizerFlags().Expand().Border(wxTOP));
    FinishLayout(pContent);
    Bind(wxEVT_RADIOBUTTON, &CCustCtrlEditFieldPropDlg::OnStyle, this, ID_STANDARD);
    Bind(wxEVT_RADIOBUTTON, &CCustCtrlEditFieldPropDlg::OnStyle, this, ID_PASSWORD);
    Bind(wxEVT_RADIOBUTTON, &CCustCtrlEditFieldPropDlg::OnStyle, this, ID_MASKED);
}

void CCustCtrlEditFieldPropDlg::ExchangeValues(bool bSave)
{
    ExchangeText(bSave, ID_VARIABLE, m_Props.m_Variable);
    // Stored by position: ID_STANDARD is 0, ID_PASSWORD is 1 and ID_MASKED is 2. IsMaskEnabled is
    // asked about this number, so the order must stay in step with it.
    ExchangeRadio(bSave, {ID_STANDARD, ID_PASSWORD, ID_MASKED}, m_Props.m_Mode);
    ExchangeRadio(bSave, {ID_ALIGN_LEFT, ID_ALIGN_CENTRE, ID_ALIGN_RIGHT}, m_Props.m_TextAlign);
}

// Keeps a copy of the mask and placeholder in m_Props, in the language just stored. Disabled
// fields still return their text, so leaving masked input does not erase either one.
void CCustCtrlEditFieldPropDlg::OnTextsStored()
{
    m_Props.m_strMask = FromWx(GetTextField(ID_MASK)->GetValue());
    m_Props.m_strPlaceholder = FromWx(GetTextField(ID_PLACEHOLDER)->GetValue());
}

void CCustCtrlEditFieldPropDlg::UpdateControls()
{
    // Brings m_Mode up to date with the radio buttons; without it the test below would use the
    // style from before the click.
    TransferDataFromWindow();
    const bool bMasked = CCustCtrlProps::IsMaskEnabled(m_Props.m_Mode);
    // The two labels were given ids of their own so that they can be greyed together with their
    // fields.
    for (int nId : {ID_MASK_LABEL, ID_MASK, ID_PLACEHOLDER_LABEL, ID_PLACEHOLDER})
        FindWindow(nId)->Enable(bMasked);
}

void CCustCtrlEditFieldPropDlg::OnStyle(wxCommandEvent&)
{
    UpdateControls();
}
