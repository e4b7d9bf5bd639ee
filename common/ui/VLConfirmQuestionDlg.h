#pragma once
// The two-button question: answer 1 for Yes, 0 for No.

#include "common/ui/VLQuestionDlgBase.h"

class CVLConfirmQuestionDlg : public CVLQuestionDlgBase {
public:
    explicit CVLConfirmQuestionDlg(wxWindow* pParent);

    /// The window title when the dialog has none of its own.
    CString m_strCaption;

    bool TransferDataToWindow() override;
};
