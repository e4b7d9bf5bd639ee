#include "settings/ui/ProgressDlg.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "settings/ProgressPercentText.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

struct SCaption {
    int nId;
    const char* pszText;
};
constexpr SCaption kCaptions[] = {{CProgressDlg::kDefaultCaptionId, "Progress"}};

const char* FindCaption(int nId)
{
    for (const SCaption& caption : kCaptions)
        if (caption.nId == nId)
            return caption.pszText;
    return nullptr;
}

}  // namespace

CProgressDlg::CProgressDlg(int nCaptionId) : m_nCaptionId(nCaptionId ? nCaptionId : kDefaultCaptionId) {}

CProgressDlg::~CProgressDlg()
{
    if (m_bOwnerDisabled && m_pOwner)
        m_pOwner->Enable();
}

BOOL CProgressDlg::Create(wxWindow* pParent)
{
    m_pOwner = pParent ? wxGetTopLevelParent(pParent) : nullptr;
    if (m_pOwner && m_pOwner->IsEnabled()) {
        m_pOwner->Disable();
        m_bOwnerDisabled = 1;
    }
    if (!wxDialog::Create(m_pOwner, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxCAPTION)) {
        if (m_bOwnerDisabled)
            m_pOwner->Enable();
        m_bOwnerDisabled = 0;
        return FALSE;
    }
    if (const char* pszCaption = FindCaption(m_nCaptionId))
        SetTitle(pszCaption);
    CreateControls();
    Bind(wxEVT_BUTTON, &CProgressDlg::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &CProgressDlg::OnClose, this);
    Show();
    return TRUE;
}

void CProgressDlg::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pStatus = new wxStaticText(this, ID_STATUS_TEXT, wxEmptyString);
    m_pStatus2 = new wxStaticText(this, ID_STATUS2_TEXT, wxEmptyString);
    pTop->Add(m_pStatus, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pStatus2, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP));
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    m_pBar = new wxGauge(this, ID_PROGRESS_BAR, std::max(m_nUpper - m_nLower, 1), wxDefaultPosition, wxSize(300, -1));
    m_pPercent = new wxStaticText(this, ID_PERCENT_TEXT, "0%", wxDefaultPosition, wxSize(48, -1), wxALIGN_RIGHT);
    pRow->Add(m_pBar, wxSizerFlags(1).CentreVertical());
    pRow->Add(m_pPercent, wxSizerFlags().CentreVertical().Border(wxLEFT));
    pTop->Add(pRow, wxSizerFlags().Expand().Border());
    pTop->Add(new wxButton(this, wxID_CANCEL), wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizerAndFit(pTop);
    MoveTo(m_nLower);
    CentreOnParent();
}

bool CProgressDlg::Destroy()
{
    if (m_bOwnerDisabled && m_pOwner)
        m_pOwner->Enable();
    m_bOwnerDisabled = 0;
    return wxDialog::Destroy();
}

void CProgressDlg::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    if (m_pBar)
        m_pBar->SetRange(std::max(nUpper - nLower, 1));
}

void CProgressDlg::SetStep(int nStep)
{
    m_nStep = nStep;
}

int CProgressDlg::MoveTo(int nPosition)
{
    const int nPrevious = m_nPosition;
    m_nPosition = nPosition;
    if (m_pBar)
        m_pBar->SetValue(std::clamp(nPosition - m_nLower, 0, m_pBar->GetRange()));
    UpdatePercent();
    return nPrevious;
}

int CProgressDlg::SetPos(int nPosition)
{
    GetUserInterface().PumpMessages();
    return MoveTo(nPosition);
}

int CProgressDlg::OffsetPos(int nDelta)
{
    GetUserInterface().PumpMessages();
    return MoveTo(m_nPosition + nDelta);
}

int CProgressDlg::StepIt()
{
    GetUserInterface().PumpMessages();
    return MoveTo(m_nPosition + m_nStep);
}

void CProgressDlg::UpdatePercent()
{
    if (!m_pPercent)
        return;
    const wxString strText = ToWx(CProgressPercentText::Format(m_nLower, m_nUpper, m_nPosition));
    if (m_pPercent->GetLabel() != strText)
        m_pPercent->SetLabel(strText);
}

wxString CProgressDlg::GetPercentText() const
{
    return m_pPercent ? m_pPercent->GetLabel() : wxString();
}

BOOL CProgressDlg::CheckCancelButton()
{
    GetUserInterface().PumpMessages();
    const BOOL bCancelled = m_bCancelled;
    m_bCancelled = 0;
    return bCancelled;
}

void CProgressDlg::SetStatus(const CString& strText)
{
    m_pStatus->SetLabel(ToWx(strText));
}

void CProgressDlg::SetStatus2(const CString& strText)
{
    m_pStatus2->SetLabel(ToWx(strText));
}

void CProgressDlg::Cancel()
{
    m_bCancelled = 1;
    if (m_pnCancel)
        *m_pnCancel = 1;
}

void CProgressDlg::OnCancel(wxCommandEvent&)
{
    Cancel();
}

// Closing the window is a Cancel too: the work closes it when it has stopped.
void CProgressDlg::OnClose(wxCloseEvent&)
{
    Cancel();
}
