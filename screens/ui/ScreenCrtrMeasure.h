#pragma once
// Measuring and drawing texts as the system's text drawing does (format flags DT_*), in a window's device
// context: the layouts measure word-wrapped texts with it, the canvas draws them with it.

#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"

class CVLFont;
class wxDC;
class wxWindow;

class CScreenCrtrMeasure {
public:
    /// The height the text takes drawn word-wrapped into a copy of the rectangle (nFormat plus
    /// DT_CALCRECT and DT_WORDBREAK); -1 without a window.
    static int GetTextHeight(wxWindow* pWindow, const CVLFont& font, const CRect& rect, const CString& strText,
                             UINT nFormat);
    /// The same, but the rectangle receives the computed text rectangle.
    static int CalcTextRect(wxWindow* pWindow, const CVLFont& font, CRect& rect, const CString& strText, UINT nFormat);
    /// The rectangle the text takes in the device context with its current font (as DT_CALCRECT).
    static int CalcText(wxDC& dc, const CString& strText, CRect& rect, UINT nFormat);
    /// Draws the text into the rectangle with the device context's font and text colour, the mnemonic
    /// character underlined; clipped to the rectangle unless DT_NOCLIP.
    static void DrawText(wxDC& dc, const CString& strText, const CRect& rect, UINT nFormat);
    /// Draws one line turned anticlockwise by nAngle tenths of a degree, as the system's text drawing does
    /// with a font of that escapement: it starts at the rectangle's left edge and the top of its cell is
    /// the rectangle's top, or vertically centred by the font's height with DT_VCENTER; clipped to the
    /// rectangle unless DT_NOCLIP.
    static void DrawTurnedText(wxDC& dc, const CString& strText, const CRect& rect, UINT nFormat, int nAngle);
};
