/*
 * Draws the glyphs from plain lines, arcs and circles in the colours passed in, or hands them to
 * DrawThemedPart. The drawing methods keep no state and expect the square that GetBoxRect works
 * out.
 */
#include "screens/ui/ChoiceGlyph.h"

#include "platform/ui/wx/ThemedLook.h"

#include <wx/dc.h>

wxRect CChoiceGlyph::GetBoxRect(const wxRect& rect)
{
    // The + 1 rounds an odd remainder down the rectangle: for height 20, (20 - 13 + 1) / 2 = 4,
    // leaving 4 pixels above and 3 below.
    return wxRect(rect.x, rect.y + (rect.height - kSize + 1) / 2, kSize, kSize);
}

void CChoiceGlyph::DrawCheckBox(wxDC& dc, const wxRect& box, bool bChecked, const SChoiceGlyphColors& colors)
{
    dc.SetPen(wxPen(colors.mark));
    dc.SetBrush(wxBrush(colors.fill));
    dc.DrawRectangle(box);
    dc.SetPen(wxPen(colors.fill));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(box).Deflate(1));
    if (!bChecked)
        return;
    // The mark: two strokes three pixels thick, down from the left, then up to the right.
    dc.SetPen(wxPen(colors.mark));
    // For a box at 0,0 the first pass goes from 3,5 to 5,7 and on to 10,2; the next two repeat it
    // one pixel lower each.
    const int x = box.x + 3, y = box.y + 5;
    for (int i = 0; i < 3; ++i) {
        dc.DrawLine(x, y + i, x + 2, y + i + 2);
        dc.DrawLine(x + 2, y + i + 2, x + 7, y + i - 3);
    }
}

void CChoiceGlyph::DrawRadio(wxDC& dc, const wxRect& box, bool bChecked, const SChoiceGlyphColors& colors)
{
    const wxPoint centre(box.x + box.width / 2, box.y + box.height / 2);
    const int nRadius = box.width / 2;
    // Outer arcs: shadow top-left, highlight bottom-right; inner arcs: dark shadow and light.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(colors.shadow));
    // Angles count in degrees anticlockwise from three o'clock, so 45 to 225 is the upper left
    // half, and 225 to 405 (360 + 45) closes the circle.
    dc.DrawEllipticArc(box.x, box.y, box.width, box.height, 45, 225);
    dc.SetPen(wxPen(colors.highlight));
    dc.DrawEllipticArc(box.x, box.y, box.width, box.height, 225, 405);
    const wxRect inner = wxRect(box).Deflate(1);
    dc.SetPen(wxPen(colors.darkShadow));
    dc.DrawEllipticArc(inner.x, inner.y, inner.width, inner.height, 45, 225);
    dc.SetPen(wxPen(colors.light));
    dc.DrawEllipticArc(inner.x, inner.y, inner.width, inner.height, 225, 405);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colors.fill));
    // With a 13-pixel box the radius is 6, so the filling has radius 4 and stays inside the two
    // rings.
    dc.DrawCircle(centre, nRadius - 2);
    if (!bChecked)
        return;
    dc.SetBrush(wxBrush(colors.mark));
    dc.DrawCircle(centre, 2);
}

void CChoiceGlyph::DrawThemedCheckBox(wxWindow* pWindow, wxDC& dc, const wxRect& box, int nFlags)
{
    DrawThemedPart(EThemedPart::CheckBox, pWindow, dc, box, nFlags);
}

void CChoiceGlyph::DrawThemedRadio(wxWindow* pWindow, wxDC& dc, const wxRect& box, int nFlags)
{
    DrawThemedPart(EThemedPart::Radio, pWindow, dc, box, nFlags);
}
