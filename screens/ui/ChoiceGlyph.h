#pragma once
// The 13-pixel check box and radio circle that stand in for the system's glyph font: drawn by hand in the
// colours of a screen that uses its own, or by the toolkit's renderer in the theme's look.

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxDC;
class wxWindow;

/// The colours of a hand-drawn glyph.
struct SChoiceGlyphColors {
    wxColour fill;  // the box or circle inside
    wxColour mark;  // the check mark or dot, and the check box's outer edge
    wxColour highlight;  // the radio circle's arcs, lit to shadowed
    wxColour light;
    wxColour shadow;
    wxColour darkShadow;
};

class CChoiceGlyph {
public:
    static constexpr int kSize = 13;

    /// The glyph's box in a rectangle of the given height, at its left edge and vertically centred.
    static wxRect GetBoxRect(const wxRect& rect);
    static void DrawCheckBox(wxDC& dc, const wxRect& box, bool bChecked, const SChoiceGlyphColors& colors);
    static void DrawRadio(wxDC& dc, const wxRect& box, bool bChecked, const SChoiceGlyphColors& colors);
    /// wxCONTROL_* flags: checked, undetermined, disabled, pressed, current.
    static void DrawThemedCheckBox(wxWindow* pWindow, wxDC& dc, const wxRect& box, int nFlags);
    static void DrawThemedRadio(wxWindow* pWindow, wxDC& dc, const wxRect& box, int nFlags);
};
