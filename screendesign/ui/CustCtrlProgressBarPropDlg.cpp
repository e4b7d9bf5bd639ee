/*
 * Lays out the progress bar settings and exchanges the bar style and the rounded-bars flag with
 * m_Props, while the base handles the text by language.
 */
#include "screendesign/ui/CustCtrlProgressBarPropDlg.h"

#include "files/ui/TSYEdit.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

CCustCtrlProgressBarPropDlg::CCustCtrlProgressBarPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl,
                                                         CTSYScreenCustom& screen)
    : CCustCtrlPropDlg(pParent, ctrl, screen)
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(MakeLabelled("&Text:", MakeTextField(ID_TEXT, false)), wxSizerFlags().Expand());
    pContent->Add(MakeRadios("Style", {{ID_SEGMENTED, "Se&gmented"}, {ID_SMOOTH, "S&mooth"}}, wxHORIZONTAL),
                  wxSizerFlags().Expand().Border(wxTOP));
    pContent->Add(MakeCheck(ID_XP_STYLE, "&Rounded bars (visual style)"), wxSizerFlags().Border(wxTOP));
    FinishLayout(pContent);
}

void CCustCtrlProgressBarPropDlg::ExchangeValues(bool bSave)
{
    // The position is the stored value: choosing ID_SMOOTH gives 1, and a loaded 0 checks
    // ID_SEGMENTED.
    ExchangeRadio(bSave, {ID_SEGMENTED, ID_SMOOTH}, m_Props.m_Style);
    ExchangeCheck(bSave, ID_XP_STYLE, m_Props.m_XPStyleBars);
}
