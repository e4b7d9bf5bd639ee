#pragma once
// What the two question boxes share: the question-mark icon, the message, the "do not ask again" check box
// and the answer the caller reads after ShowModal. Yes and No read the check box back and end with wxID_OK;
// Cancel (when there is one) ends with wxID_CANCEL and leaves the check box member as it was.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxStaticText;

class CVLQuestionDlgBase : public wxDialog {
public:
    enum {
        ID_MESSAGE = 1317,
        ID_DO_NOT_ASK = 1316,
        ID_ICON = 1474,
        ID_YES = 1324,
        ID_NO = 1325,
        ID_CANCEL = 1896,
    };

    BOOL m_bDoNotAskAgain = FALSE;
    CString m_strMessage;
    int m_nAnswer = 0;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

protected:
    struct SAnswers {
        int nYes;
        int nNo;
        int nCancel;  // 0: no Cancel button
    };

    CVLQuestionDlgBase(wxWindow* pParent, const SAnswers& answers);

private:
    void CreateControls();
    void OnYes(wxCommandEvent& event);
    void OnNo(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    SAnswers m_Answers;
    wxStaticText* m_pMessage = nullptr;
    wxCheckBox* m_pDoNotAsk = nullptr;
};
