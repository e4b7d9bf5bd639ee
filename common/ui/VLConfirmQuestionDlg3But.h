#pragma once
// The three-button question: answer IDYES, IDNO (the answer before any button) or IDCANCEL.

#include "common/ui/VLQuestionDlgBase.h"

class CVLConfirmQuestionDlg3But : public CVLQuestionDlgBase {
public:
    explicit CVLConfirmQuestionDlg3But(wxWindow* pParent);
};
