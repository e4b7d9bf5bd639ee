/*
 * Fills an empty window title from m_strCaption as the dialog's data is loaded, leaving a title
 * already set alone.
 */
#include "common/ui/VLConfirmQuestionDlg.h"

#include "platform/ui/wx/WxText.h"

CVLConfirmQuestionDlg::CVLConfirmQuestionDlg(wxWindow* pParent) : CVLQuestionDlgBase(pParent, {1, 0, 0}) {}

bool CVLConfirmQuestionDlg::TransferDataToWindow()
{
    if (GetTitle().empty())
        SetTitle(ToWx(m_strCaption));
    return CVLQuestionDlgBase::TransferDataToWindow();
}
