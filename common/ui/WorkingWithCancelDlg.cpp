/*
 * Runs the busy dialog: Show also switches the program's other windows off and on, and
 * SetStatusText paints the text at once and pumps messages. The Cancel button and the close box
 * both end in ConfirmCancel, which records a Yes in m_bCancelled and in the owner's flag but
 * leaves the dialog open; the owner closes it.
 */
#include "common/ui/WorkingWithCancelDlg.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

CWorkingWithCancelDlg::CWorkingWithCancelDlg(wxWindow* pParent)
    : wxDialog(pParent, wxID_ANY, "Working", wxDefaultPosition, wxDefaultSize, wxCAPTION | wxRESIZE_BORDER)
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    // With a fixed size the label does not grow with its text; a long text loses its middle on
    // screen.
    m_pStatus = new wxStaticText(this, ID_STATUS_TEXT, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE);
    pTop->Add(m_pStatus, wxSizerFlags(1).Expand().Border(wxALL, 10));
    m_pCancel = new wxButton(this, wxID_CANCEL);
    pTop->Add(m_pCancel, wxSizerFlags().Right().Border(wxALL, 10));
    SetSizerAndFit(pTop);
    Bind(wxEVT_BUTTON, &CWorkingWithCancelDlg::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &CWorkingWithCancelDlg::OnClose, this);
}

CWorkingWithCancelDlg::~CWorkingWithCancelDlg() = default;

bool CWorkingWithCancelDlg::Show(bool bShow)
{
    // The other windows are enabled before the dialog hides, so that one of them can become active
    // in its place.
    if (!bShow)
        m_pDisabler.reset();
    const bool bChanged = wxDialog::Show(bShow);
    // A second Show(true) keeps the disabler it has.
    if (bShow && !m_pDisabler)
        m_pDisabler = std::make_unique<wxWindowDisabler>(this);
    return bChanged;
}

void CWorkingWithCancelDlg::ShowCancelButton(bool bShow)
{
    m_pCancel->Show(bShow);
    Layout();
}

void CWorkingWithCancelDlg::SetStatusText(const CString& strText)
{
    m_pStatus->SetLabel(ToWx(strText));
    m_pStatus->Update();
    PumpMessages();
}

CString CWorkingWithCancelDlg::GetStatusText() const
{
    return FromWx(m_pStatus->GetLabel());
}

void CWorkingWithCancelDlg::PumpMessages()
{
    GetUserInterface().PumpMessages();
}

void CWorkingWithCancelDlg::ResizeTo(int nWidth, int nHeight)
{
    SetSize(nWidth, nHeight);
    Layout();
}

void CWorkingWithCancelDlg::ConfirmCancel()
{
    PumpMessages();
    if (GetUserInterface().MessageBox("Are you sure that you want to stop this operation?", "Confirm",
                                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_bCancelled = true;
    // The flag is optional; m_bCancelled holds the answer without it.
    if (m_pnCancel)
        *m_pnCancel = 1;
}

void CWorkingWithCancelDlg::OnCancel(wxCommandEvent&)
{
    // Without Skip() wxDialog's own handling of wxID_CANCEL does not run, so a No leaves the
    // dialog open.
    ConfirmCancel();
}

void CWorkingWithCancelDlg::OnClose(wxCloseEvent& event)
{
    // The owner ends the dialog; closing it is asking to cancel.
    if (event.CanVeto()) {
        event.Veto();
        ConfirmCancel();
        return;
    }
    // A close that cannot be vetoed is not a question to the user: the dialog goes without setting
    // the flag.
    Destroy();
}
