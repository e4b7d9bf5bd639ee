#pragma once
// The window of a push-button control: drawn in the theme's look or with the screen's face, caption and
// border colours; a click (mouse, Space or Enter, its mnemonic, or the canvas pressing the default
// button) tells the screen (110).

#include "screens/ui/CtrlWindowBase.h"

#include <wx/control.h>

class CTSYButton : public CCtrlWindowBase<wxControl> {
public:
    CTSYButton(wxWindow* pCanvas, const SCtrlWindowSpec& spec);
    wxVisualAttributes GetDefaultAttributes() const override;

    CString GetText() const override { return m_strCaption; }
    void SetText(const CString& strText) override;
    void SetUseTheme(bool bUseTheme) override;
    void SetDefaultButtonStyle(bool bDefault) override;
    bool IsDefaultButton() const override { return m_bDefault; }
    void PostClick() override;

    /// Sends the click message.
    void Click();

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnHover(wxMouseEvent& event);
    void OnFocus(wxFocusEvent& event);
    void DrawThemed(wxDC& dc, const wxRect& rect);
    /// The face and the border of the screen's own colours.
    void DrawInColors(wxDC& dc, const wxRect& rect);

    CString m_strCaption;
    bool m_bUseTheme = true;
    bool m_bDefault = false;
    bool m_bPressed = false;
    bool m_bHover = false;
};
