#pragma once
// The window of a progress-bar control: in the theme's look, or by hand in the XP look (gradient blocks in
// a rounded frame) or the classic one (solid blocks in a rectangle), smooth or in blocks, with its text on
// top. A bar is vertical by its style (PBS_VERTICAL), whatever its shape: it fills from the bottom in every
// look and turns its text to read upwards. A bar whose range is empty shows no fill.

#include "screens/ui/CtrlWindowBase.h"

#include <wx/control.h>

class CVLProgressCtrl : public CCtrlWindowBase<wxControl> {
public:
    CVLProgressCtrl(wxWindow* pCanvas, const SCtrlWindowSpec& spec);
    wxVisualAttributes GetDefaultAttributes() const override;

    CString GetText() const override { return m_strText; }
    void SetText(const CString& strText) override;
    void SetUseTheme(bool bUseTheme) override { m_bUseTheme = bUseTheme; }
    void SetRange(int nMin, int nMax) override;
    void SetXPStyleBars(bool bXPStyle) override { m_bXPLook = bXPStyle; }
    COLORREF GetBackColor() const override { return m_BackColor; }
    COLORREF GetFrameColor() const override { return m_FrameColor; }
    bool GetUseTheme() const override { return m_bUseTheme; }
    void PaintText(ICanvas& canvas, const CRect& rect) override;

    /// The bar's position (PBM_SETPOS), drawn at the next paint.
    void SetPos(int nPosition);
    /// Draws the bar and its text over the whole client area, as its paint does.
    void Draw(wxDC& dc);

    /// Fills the rectangle with 256 bands from the first colour to the last, downwards or rightwards.
    static void DrawGradientBands(wxDC& dc, const wxRect& rect, COLORREF first, COLORREF last, bool bVertical);

private:
    void OnPaint(wxPaintEvent& event);
    void PaintThemed(wxDC& dc, const wxRect& rect, double dFraction);
    void PaintClassic(wxDC& dc, const wxRect& rect, double dFraction);
    void PaintVertical(wxDC& dc, const wxRect& rect, double dFraction);
    void FillBlocks(wxDC& dc, const CRect& area, int nFilled, bool bFull);
    void DrawBarText(wxDC& dc, const wxRect& rect);
    void FillBlock(wxDC& dc, const wxRect& block);
    bool IsVertical() const;

    CString m_strText;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPosition = 0;
    bool m_bUseTheme = true;
    bool m_bXPLook = false;
    COLORREF m_BarColor;
    COLORREF m_BackColor;
    COLORREF m_FrameColor;
    COLORREF m_TextColor;
};
