/*
 * Lays texts out through CDrawTextLayout, which gets its line height and a width callback from
 * here, and then either returns the computed rectangle or draws the lines. Measuring and drawing
 * share MakeLayout and the same per-font measures, so a text breaks the same way in both when the
 * font, rectangle and flags agree. The measures live in a static map that outlasts the device
 * contexts they came from. Turned text bypasses the layout and goes out as one line.
 */
#include "screens/ui/ScreenCrtrMeasure.h"

#include "common/VLFont.h"
#include "common/ui/WxVLFont.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/WindowStyles.h"
#include "screens/DrawTextLayout.h"

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/window.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

constexpr UINT kMeasureFormat = DT_CALCRECT | DT_WORDBREAK;
// Enough for the texts of every screen a session shows in one font; past it they are measured anew.
constexpr size_t kMaxWidths = 8192;

struct SFontMeasures {
    // Negative means not measured yet; MeasuresOf fills it in on the first use of the font.
    int nLineHeight = -1;
    std::unordered_map<std::string, int> widths;
};

// What a font measures, kept: a screen is laid out and drawn again after each change and on each capture,
// and measuring a text lays it out each time.
SFontMeasures& MeasuresOf(wxDC& dc)
{
    static std::map<wxString, SFontMeasures> s_Fonts;
    // The font's native description is the key, so equal fonts share one entry across device
    // contexts. References into a std::map survive later insertions, which lets a layout hold on
    // to its entry.
    SFontMeasures& measures = s_Fonts[dc.GetFont().GetNativeFontInfoDesc()];
    if (measures.nLineHeight < 0)
        measures.nLineHeight = dc.GetCharHeight();
    return measures;
}

int MeasureWidth(wxDC& dc, SFontMeasures& measures, const CString& strText)
{
    const std::string strKey(strText.GetString());
    if (const auto it = measures.widths.find(strKey); it != measures.widths.end())
        return it->second;
    // A full table is emptied as a whole, and the width measured next is its first new entry.
    // Widths are returned by value, so clearing leaves no caller with a dangling reference.
    if (measures.widths.size() >= kMaxWidths)
        measures.widths.clear();
    const int nWidth = dc.GetTextExtent(ToWx(strText)).GetWidth();
    measures.widths.emplace(strKey, nWidth);
    return nWidth;
}

// The device context measures each text it draws again, for the area it has drawn on, which nothing here
// reads: a transparent text goes straight to its drawing context.
void DrawLine(wxDC& dc, const wxString& strLine, int x, int y)
{
    // The context is null when the device context does not draw through one; that case, and an
    // opaque text background, take the ordinary path.
    wxGraphicsContext* pContext = dc.GetGraphicsContext();
    if (pContext && dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT)
        pContext->DrawText(strLine, x, y);
    else
        dc.DrawText(strLine, x, y);
}

CDrawTextLayout MakeLayout(wxDC& dc, SFontMeasures& measures)
{
    // The callback captures both arguments by reference, so the layout must not outlive the device
    // context or the measures.
    return CDrawTextLayout([&dc, &measures](const CString& strLine) { return MeasureWidth(dc, measures, strLine); },
                           measures.nLineHeight);
}

void ClipUnlessAsked(wxDC& dc, const CRect& rect, UINT nFormat, std::optional<wxDCClipper>& clipper)
{
    // The clipper lifts the clipping in its destructor, so the caller owns it and the clipping
    // lasts until the caller's scope ends.
    if (!(nFormat & DT_NOCLIP))
        clipper.emplace(dc, wxRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

}  // namespace

int CScreenCrtrMeasure::GetTextHeight(wxWindow* pWindow, const CVLFont& font, const CRect& rect, const CString& strText,
                                      UINT nFormat)
{
    CRect rcCopy(rect);
    return CalcTextRect(pWindow, font, rcCopy, strText, nFormat);
}

int CScreenCrtrMeasure::CalcTextRect(wxWindow* pWindow, const CVLFont& font, CRect& rect, const CString& strText,
                                     UINT nFormat)
{
    if (!pWindow)
        return -1;
    wxClientDC dc(pWindow);
    dc.SetFont(MakeWxFont(font));
    return CalcText(dc, strText, rect, nFormat | kMeasureFormat);
}

int CScreenCrtrMeasure::CalcText(wxDC& dc, const CString& strText, CRect& rect, UINT nFormat)
{
    CDrawTextLayout layout = MakeLayout(dc, MeasuresOf(dc));
    layout.Layout(strText, rect, nFormat);
    // The rectangle is input and output: the layout reads it first, and only then is it
    // overwritten with the computed one.
    rect = layout.GetCalcRect();
    return rect.Height();
}

void CScreenCrtrMeasure::DrawText(wxDC& dc, const CString& strText, const CRect& rect, UINT nFormat)
{
    SFontMeasures& measures = MeasuresOf(dc);
    CDrawTextLayout layout = MakeLayout(dc, measures);
    layout.Layout(strText, rect, nFormat);
    std::optional<wxDCClipper> clipper;
    ClipUnlessAsked(dc, rect, nFormat, clipper);
    for (const SDrawTextLine& line : layout.GetLines()) {
        const wxString strLine = ToWx(line.strText);
        DrawLine(dc, strLine, line.rect.left, line.rect.top);
        if (line.nUnderline < 0)
            continue;
        // The underline runs between two prefix widths: with index 2 in "Save" it goes from the
        // width of "Sa" to that of "Sav". This places it where the character stands within the
        // whole line.
        const int nStart = dc.GetTextExtent(strLine.Left(static_cast<size_t>(line.nUnderline))).GetWidth();
        const int nEnd = dc.GetTextExtent(strLine.Left(static_cast<size_t>(line.nUnderline) + 1)).GetWidth();
        const int nHeight = measures.nLineHeight;
        // The line sits an eighth of the line height above the bottom, at least one pixel: height
        // 16 gives top + 14, height 7 gives top + 6.
        const int y = line.rect.top + nHeight - std::max(1, nHeight / 8);
        dc.SetPen(wxPen(dc.GetTextForeground()));
        dc.DrawLine(line.rect.left + nStart, y, line.rect.left + nEnd, y);
    }
}

void CScreenCrtrMeasure::DrawTurnedText(wxDC& dc, const CString& strText, const CRect& rect, UINT nFormat, int nAngle)
{
    std::optional<wxDCClipper> clipper;
    ClipUnlessAsked(dc, rect, nFormat, clipper);
    // For a top of 10, a height of 40 and a character height of 16 the text starts at 10 + 12 =
    // 22.
    const int nTop = (nFormat & DT_VCENTER) ? rect.top + (rect.Height() - dc.GetCharHeight()) / 2 : rect.top;
    // Dividing by 10.0 keeps the tenths: 455 becomes 45.5 degrees.
    dc.DrawRotatedText(ToWx(strText), rect.left, nTop, nAngle / 10.0);
}
