/*
 * Joins a text field and a pair of arrows into one number control. The field holds the value that
 * GetValue reads; an arrow press writes the arrows' new position into it, and SetValue sets both
 * when the number lies within the arrows' range.
 */
#include "common/ui/SpinEdit.h"

#include "platform/ui/UserInterface.h"

#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <climits>

namespace {

constexpr int kFieldWidth = 70;

bool ParseWhole(const wxString& strText, long& nValue)
{
    wxString strTrimmed = strText;
    strTrimmed.Trim().Trim(false);
    // ToLong accepts the text only if all of it is a number, so "12a" fails. The int bounds matter
    // where long has 64 bits: 3000000000 parses there but is refused before the cast to int.
    return !strTrimmed.empty() && strTrimmed.ToLong(&nValue) && nValue >= INT_MIN && nValue <= INT_MAX;
}

}  // namespace

CSpinEdit::CSpinEdit(wxWindow* pParent, wxWindowID nEditId, wxWindowID nSpinId, int nSpinMin, int nSpinMax)
    : wxPanel(pParent, wxID_ANY)
{
    auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
    m_pEdit = new wxTextCtrl(this, nEditId, "0", wxDefaultPosition, wxSize(kFieldWidth, -1));
    m_pSpin = new wxSpinButton(this, nSpinId, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    m_pSpin->SetRange(nSpinMin, nSpinMax);
    pSizer->Add(m_pEdit, wxSizerFlags(1).CentreVertical());
    pSizer->Add(m_pSpin, wxSizerFlags().Expand());
    SetSizer(pSizer);
    m_pSpin->Bind(wxEVT_SPIN, &CSpinEdit::OnSpin, this);
}

void CSpinEdit::SetValue(int nValue)
{
    m_pEdit->ChangeValue(wxString::Format("%d", nValue));
    // With arrows from 0 to 10, SetValue(25) shows 25 in the field and leaves the arrows where
    // they were.
    if (nValue >= m_pSpin->GetMin() && nValue <= m_pSpin->GetMax())
        m_pSpin->SetValue(nValue);
}

bool CSpinEdit::GetValue(int& nValue, int nMin, int nMax) const
{
    // nValue is written only on success, so the caller's variable keeps its content after a
    // prompt.
    long nRead = 0;
    if (!ParseWhole(m_pEdit->GetValue(), nRead)) {
        GetUserInterface().MessageBox("Please enter an integer.", "Notice", MB_OK | MB_ICONWARNING);
        m_pEdit->SetFocus();
        return false;
    }
    if (nRead < nMin || nRead > nMax) {
        CString strText;
        strText.Format("Please enter an integer between %d and %d.", nMin, nMax);
        GetUserInterface().MessageBox(strText, "Notice", MB_OK | MB_ICONWARNING);
        m_pEdit->SetFocus();
        return false;
    }
    nValue = static_cast<int>(nRead);
    return true;
}

bool CSpinEdit::GetValue(int& nValue) const
{
    // ParseWhole already holds the number to the int range, so with these limits the range prompt
    // cannot appear.
    return GetValue(nValue, INT_MIN, INT_MAX);
}

void CSpinEdit::OnSpin(wxSpinEvent& event)
{
    m_pEdit->ChangeValue(wxString::Format("%d", event.GetPosition()));
}
