#pragma once
// The owner-drawn window of a check box or a radio button: the 13-pixel glyph and the caption beside it,
// in the theme's look or the screen's own colours; it widens itself to fit its caption within the screen's
// control area. A click changes the state (the kind says how) and tells the screen.

#include "screens/ui/ChoiceGlyph.h"
#include "screens/ui/CtrlWindowBase.h"

#include <wx/control.h>

class CChoiceWindow : public CCtrlWindowBase<wxControl> {
public:
    wxVisualAttributes GetDefaultAttributes() const override;
    int GetCheck() const override { return m_nCheck; }
    void SetCheck(int nCheck) override;
    void SetText(const CString& strText) override;
    CString GetText() const override { return m_strCaption; }
    void SetUseTheme(bool bUseTheme) override;
    void SetControlArea(const CRect& rect) override { m_ControlArea = rect; }
    /// As a mouse click.
    void PostClick() override;

    /// The kind's reaction to a click.
    virtual void OnClicked() = 0;

protected:
    CChoiceWindow(wxWindow* pCanvas, const SCtrlWindowSpec& spec);

    /// The glyph in the state of the window.
    virtual void DrawGlyph(wxDC& dc, const wxRect& box, int nThemeFlags) = 0;
    SChoiceGlyphColors GetGlyphColors() const;
    bool UsesTheme() const { return m_bUseTheme && !GetCustomColors(); }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnHover(wxMouseEvent& event);
    int GetThemeFlags() const;
    wxColour GetCaptionColour() const;
    /// Widens or narrows the window to its caption, kept inside the control area and the width limit.
    void FitToCaption(wxDC& dc);

    CString m_strCaption;
    int m_nCheck = 0;
    bool m_bUseTheme = true;
    bool m_bPressed = false;
    bool m_bHover = false;
    CRect m_ControlArea;
};
