/*
 * Adds a caption field to the common property dialog; FinishLayout comes last, when the content
 * sizer is complete.
 */
#include "screendesign/ui/CustCtrlButtonPropDlg.h"

#include "files/ui/TSYEdit.h"

#include <wx/sizer.h>

CCustCtrlButtonPropDlg::CCustCtrlButtonPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen)
    : CCustCtrlPropDlg(pParent, ctrl, screen)
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(MakeLabelled("&Caption:", MakeTextField(ID_CAPTION, false)), wxSizerFlags().Expand());
    FinishLayout(pContent);
}
