#include "scripting/ui/TSYXTPPropertyGridItemNumberSpin.h"

#include "platform/ui/wx/WxText.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>

CTSYXTPPropertyGridItemNumberSpin::CTSYXTPPropertyGridItemNumberSpin(const wxString& strCaption, int nNumber,
                                                                     int* pBound)
    : wxIntProperty(strCaption, wxPG_LABEL, nNumber),
      m_pBound(pBound)
{}

void CTSYXTPPropertyGridItemNumberSpin::SetRange(int nMin, int nMax)
{
    m_Range = CSpinNumberRange(nMin, nMax);
    // The spin button stops at the ends by itself; without a range it goes on.
    SetAttribute(wxPG_ATTR_MIN, m_Range.IsInForce() ? wxVariant(static_cast<long>(nMin)) : wxVariant());
    SetAttribute(wxPG_ATTR_MAX, m_Range.IsInForce() ? wxVariant(static_cast<long>(nMax)) : wxVariant());
    SetNumber(m_Range.Clamp(GetNumber()));
}

int CTSYXTPPropertyGridItemNumberSpin::GetNumber() const
{
    return static_cast<int>(GetValue().GetLong());
}

void CTSYXTPPropertyGridItemNumberSpin::SetNumber(int nNumber)
{
    if (nNumber == GetNumber())
        return;
    SetValue(static_cast<long>(m_Range.Clamp(nNumber)));
}

// A text that does not show the clamped number exactly counts as a change, so the field shows the number.
bool CTSYXTPPropertyGridItemNumberSpin::StringToValue(wxVariant& variant, const wxString& strText, int) const
{
    const int nNumber = m_Range.FromText(FromWx(strText));
    variant = static_cast<long>(nNumber);
    return nNumber != GetNumber() || strText != wxString::Format("%i", nNumber);
}

void CTSYXTPPropertyGridItemNumberSpin::OnSetValue()
{
    wxIntProperty::OnSetValue();
    if (m_pBound)
        *m_pBound = GetNumber();
}

const wxPGEditor* CTSYXTPPropertyGridItemNumberSpin::DoGetEditorClass() const
{
    static const wxPGEditor* const pSpin = [] {
        wxPropertyGrid::RegisterAdditionalEditors();
        return wxPGEditor_SpinCtrl;
    }();
    return pSpin;
}
