#pragma once
// The window of an edit-field control: plain, password or masked input (the mask as the screen stores
// it, see screens/InputMask.h). A change of its text tells the screen (115 with Text); Tab moves the focus
// and types nothing; the focus selects the whole text. Read-only it shows the button face.

#include "screens/InputMask.h"
#include "screens/ui/CtrlWindowBase.h"

#include <wx/textctrl.h>

#include <optional>

class CTSYEditScreenCtrl : public CCtrlWindowBase<wxTextCtrl> {
public:
    CTSYEditScreenCtrl(wxWindow* pCanvas, const SCtrlWindowSpec& spec);

    CString GetText() const override { return FromWx(GetValue()); }
    /// A new text tells the screen; the same text again tells nothing.
    void SetText(const CString& strText) override;
    void SetReadOnly(bool bReadOnly) override;
    void SetSelection(int nStart, int nEnd, bool bNoScroll) override;
    void SetMask(char chPrompt, const CString& strMask, const CString& strInput) override;

private:
    void OnTextChanged(wxCommandEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    /// Masked input: the key's effect on the shown text; false for keys the toolkit handles.
    bool HandleMaskedKey(const wxKeyEvent& event);
    void UpdateColours();

    std::optional<CInputMask> m_Mask;
};
