#pragma once
// A whole-number field with up and down arrows beside it. The arrows step within their own range; the
// field takes any text, and reading it checks it as the page asks: a whole number, and with a range, one
// inside it (the standard prompt says what is wrong and the field gets the focus).

#include <wx/panel.h>

class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

class CSpinEdit : public wxPanel {
public:
    CSpinEdit(wxWindow* pParent, wxWindowID nEditId, wxWindowID nSpinId, int nSpinMin, int nSpinMax);

    void SetValue(int nValue);
    /// False, with the prompt shown, when the text is no whole number or lies outside nMin..nMax.
    [[nodiscard]] bool GetValue(int& nValue, int nMin, int nMax) const;
    /// The same without a range.
    [[nodiscard]] bool GetValue(int& nValue) const;

private:
    void OnSpin(wxSpinEvent& event);

    wxTextCtrl* m_pEdit = nullptr;
    wxSpinButton* m_pSpin = nullptr;
};
