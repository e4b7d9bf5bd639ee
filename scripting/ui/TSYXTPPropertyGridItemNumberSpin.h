#pragma once
// A numeric grid row with a spin button beside its value while it is selected. With a range in force (not
// both ends 0) every number, typed or spun, is brought into it; a typed text counts by its leading whole
// number. An optional bound integer follows the value.

#include "scripting/SpinNumberRange.h"

#include <wx/propgrid/props.h>

class CTSYXTPPropertyGridItemNumberSpin : public wxIntProperty {
public:
    /// The integer (not owned) follows the row's number from then on; null for none.
    CTSYXTPPropertyGridItemNumberSpin(const wxString& strCaption, int nNumber, int* pBound = nullptr);

    /// Both 0: no range.
    void SetRange(int nMin, int nMax);
    /// Brings the number into the range and shows it; nothing when it is the number already.
    void SetNumber(int nNumber);
    int GetNumber() const;

    bool StringToValue(wxVariant& variant, const wxString& strText, int argFlags = 0) const override;
    void OnSetValue() override;
    const wxPGEditor* DoGetEditorClass() const override;
    /// None: any text counts, by its leading number (the toolkit's own would refuse "12px" in a box).
    wxValidator* DoGetValidator() const override { return nullptr; }

private:
    CSpinNumberRange m_Range;
    int* m_pBound;
};
