/*
 * Passes its three answer values to the base and presets the answer.
 */
#include "common/ui/VLConfirmQuestionDlg3But.h"

#include "platform/ui/UserInterface.h"

CVLConfirmQuestionDlg3But::CVLConfirmQuestionDlg3But(wxWindow* pParent)
    : CVLQuestionDlgBase(pParent, {IDYES, IDNO, IDCANCEL})
{
    m_nAnswer = IDNO;
}
