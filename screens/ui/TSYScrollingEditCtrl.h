#pragma once
// The window of a plain-text scrolling-text control: a multi-line edit. A change of its text, by the user
// or by the model, tells the screen (115 with Text); a step of its vertical scroll bar tells 155, or 160
// once the last line is in view. Disabled it shows the button face.

#include "screens/ui/CtrlWindowBase.h"

#include <wx/textctrl.h>

struct SScrollBarPosition;

class CTSYScrollingEditCtrl : public CCtrlWindowBase<wxTextCtrl> {
public:
    CTSYScrollingEditCtrl(wxWindow* pCanvas, const SCtrlWindowSpec& spec);

    CString GetText() const override { return FromWx(GetValue()); }
    void SetText(const CString& strText) override;
    void SetReadOnly(bool bReadOnly) override { SetEditable(!bReadOnly); }

    /// What a step of the vertical scroll bar sends.
    void OnScrollBarStep(const SScrollBarPosition& position);

private:
    void EnableCtrl(bool bEnable) override;
    void OnTextChanged(wxCommandEvent& event);
    void OnChar(wxKeyEvent& event);
    void UpdateColours();
};
