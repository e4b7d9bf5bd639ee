/*
 * Runs a modal question whose result is an answer code picked from the table given to the
 * constructor. The caller fills in the message and the check box state before showing;
 * TransferDataToWindow puts them into the controls as the dialog opens. A button stores its code
 * in m_nAnswer, and Yes and No then validate and read the check box before ending the loop. As
 * those two end with the same return code, m_nAnswer is what tells them apart.
 */
#include "common/ui/VLQuestionDlgBase.h"

#include "platform/ui/wx/WxText.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CVLQuestionDlgBase::CVLQuestionDlgBase(wxWindow* pParent, const SAnswers& answers)
    : wxDialog(pParent, wxID_ANY, wxString()),
      m_Answers(answers)
{
    CreateControls();
    Bind(wxEVT_BUTTON, &CVLQuestionDlgBase::OnYes, this, ID_YES);
    Bind(wxEVT_BUTTON, &CVLQuestionDlgBase::OnNo, this, ID_NO);
    // A code of 0 means no button, so it cannot be the answer of a Cancel button: {1, 2, 0} gives
    // Yes and No alone.
    if (m_Answers.nCancel != 0)
        Bind(wxEVT_BUTTON, &CVLQuestionDlgBase::OnCancel, this, ID_CANCEL);
}

void CVLQuestionDlgBase::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(new wxStaticBitmap(this, ID_ICON, wxArtProvider::GetBitmap(wxART_QUESTION, wxART_MESSAGE_BOX)),
              wxSizerFlags().Border());
    m_pMessage = new wxStaticText(this, ID_MESSAGE, wxString());
    pRow->Add(m_pMessage, wxSizerFlags(1).Border());
    pTop->Add(pRow, wxSizerFlags(1).Expand());
    m_pDoNotAsk = new wxCheckBox(this, ID_DO_NOT_ASK, "Do not ask me again");
    pTop->Add(m_pDoNotAsk, wxSizerFlags().Border(wxLEFT | wxRIGHT));

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(new wxButton(this, ID_YES, "&Yes"), wxSizerFlags().Border());
    pButtons->Add(new wxButton(this, ID_NO, "&No"), wxSizerFlags().Border());
    if (m_Answers.nCancel != 0)
        pButtons->Add(new wxButton(this, ID_CANCEL, "Cancel"), wxSizerFlags().Border());
    pTop->Add(pButtons, wxSizerFlags().Expand());
    if (m_Answers.nCancel != 0)
        SetEscapeId(ID_CANCEL);  // Escape and the close box answer Cancel
    SetSizerAndFit(pTop);
}

bool CVLQuestionDlgBase::TransferDataToWindow()
{
    m_pMessage->SetLabel(ToWx(m_strMessage));
    m_pDoNotAsk->SetValue(m_bDoNotAskAgain != FALSE);
    // The constructor fitted the dialog around an empty message, so it is fitted again with the
    // real text.
    GetSizer()->Fit(this);
    return true;
}

bool CVLQuestionDlgBase::TransferDataFromWindow()
{
    m_bDoNotAskAgain = m_pDoNotAsk->GetValue() ? TRUE : FALSE;
    return true;
}

void CVLQuestionDlgBase::OnYes(wxCommandEvent&)
{
    // Stored before the checks; a failed check leaves the dialog open, and the next button pressed
    // overwrites it.
    m_nAnswer = m_Answers.nYes;
    if (Validate() && TransferDataFromWindow())
        EndModal(wxID_OK);
}

void CVLQuestionDlgBase::OnNo(wxCommandEvent&)
{
    m_nAnswer = m_Answers.nNo;
    if (Validate() && TransferDataFromWindow())
        EndModal(wxID_OK);
}

void CVLQuestionDlgBase::OnCancel(wxCommandEvent&)
{
    m_nAnswer = m_Answers.nCancel;
    EndModal(wxID_CANCEL);
}
