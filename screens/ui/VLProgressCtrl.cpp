/*
 * Draws a progress bar with its text, either as the system gauge or by hand in plain or XP-look
 * blocks. The setters store a value and ask for a repaint; OnPaint then calls Draw, which turns
 * the position into a fraction and picks one of three painters. The two hand-drawn painters share
 * FillBlocks and FillBlock, while block sizes and positions come from CProgressBarGeometry. The
 * text goes on last, over the fill. PaintText puts the same text on an ICanvas instead of the
 * window.
 */
#include "screens/ui/VLProgressCtrl.h"

#include "screens/Canvas.h"
#include "screens/ProgressBarGeometry.h"
#include "screens/ScreenFonts.h"
#include "screens/StyleData.h"
#include "screens/ui/ScreenCrtrMeasure.h"

#include "platform/ui/wx/DefaultAttributesOnce.h"
#include "platform/win32/WindowStyles.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>

#include <algorithm>

namespace {

constexpr UINT kTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// DT_CENTER is absent because GetTurnedTextRect gets the measured text size and supplies the
// place.
constexpr UINT kTurnedTextFormat = DT_VCENTER | DT_SINGLELINE;
constexpr UINT kMeasureFormat = DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX;
constexpr int kTurnedTextAngle = 900;  // tenths of a degree: reads upwards
constexpr int kCorner = 5;
// DrawGauge takes whole numbers, so the fraction is scaled: 0.375 becomes 375 of 1000.
constexpr int kGaugeRange = 1000;

CRect ToCRect(const wxRect& rect)
{
    // wxRect holds a size, CRect an exclusive right and bottom edge: x 10, y 20, width 100, height
    // 15 becomes 10, 20, 110, 35.
    return CRect(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
}

wxRect ToWxRect(const CRect& rect)
{
    return wxRect(rect.left, rect.top, rect.Width(), rect.Height());
}

}  // namespace

CVLProgressCtrl::CVLProgressCtrl(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
    : CCtrlWindowBase(spec, pCanvas, spec.nID, wxPoint(spec.rect.left, spec.rect.top),
                      wxSize(spec.rect.Width(), spec.rect.Height()), wxBORDER_NONE),
      m_strText(spec.strText),
      m_BarColor(RGB(40, 210, 43)),
      m_BackColor(RGB(255, 255, 255)),
      m_FrameColor(RGB(113, 153, 53)),
      m_TextColor(RGB(0, 0, 0))
{
    if (const CStyleData* pColors = GetCustomColors()) {
        m_BarColor = pColors->m_CPRGRS;
        m_BackColor = pColors->m_CBG;
        m_FrameColor = pColors->m_C3DSH;
        m_TextColor = pColors->m_CTEXT;
    }
    // This style stops the toolkit from erasing the background first, which avoids flicker and is
    // what wxBufferedPaintDC expects. The painters therefore have to cover the background
    // themselves.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CVLProgressCtrl::OnPaint, this);
    BindDesignForwarding(CTRL_FORWARD_LEFT_BUTTON);
}

void CVLProgressCtrl::SetText(const CString& strText)
{
    m_strText = strText;
    Refresh();
}

void CVLProgressCtrl::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
    Refresh();
}

void CVLProgressCtrl::SetPos(int nPosition)
{
    m_nPosition = nPosition;
    Refresh();
}

void CVLProgressCtrl::PaintText(ICanvas& canvas, const CRect& rect)
{
    if (m_strText.IsEmpty())
        return;
    const CVLFont& font = GetDefaultGuiFont();
    if (!IsVertical()) {
        canvas.DrawText(m_strText, rect, font, m_TextColor, kTextFormat);
        return;
    }
    CRect measured(0, 0, 0, 0);
    // A negative result means the text could not be measured, and it is then left out.
    if (canvas.CalcText(font, m_strText, measured, kMeasureFormat) < 0)
        return;
    // The angle is set on a copy, so the default font itself stays unturned.
    CVLFont turned(font);
    turned.m_Angle = kTurnedTextAngle;
    canvas.DrawText(m_strText, CProgressBarGeometry::GetTurnedTextRect(rect, measured.Width(), measured.Height()),
                    turned, m_TextColor, kTurnedTextFormat);
}

bool CVLProgressCtrl::IsVertical() const
{
    return HasStyle(PBS_VERTICAL);
}

void CVLProgressCtrl::DrawGradientBands(wxDC& dc, const wxRect& rect, COLORREF first, COLORREF last, bool bVertical)
{
    const int nExtent = bVertical ? rect.height : rect.width;
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int k = 0; k < CProgressBarGeometry::kBands; ++k) {
        int nStart = 0, nEnd = 0;
        CProgressBarGeometry::GetBandSpan(k, nExtent, nStart, nEnd);
        // A short extent can leave a band without a pixel; such a band is passed over.
        if (nEnd <= nStart)
            continue;
        dc.SetBrush(wxBrush(ToWxColour(CProgressBarGeometry::GetBandColor(k, first, last))));
        if (bVertical)
            dc.DrawRectangle(rect.x, rect.y + nStart, rect.width, nEnd - nStart);
        else
            dc.DrawRectangle(rect.x + nStart, rect.y, nEnd - nStart, rect.height);
    }
}

void CVLProgressCtrl::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    Draw(dc);
}

// A position above the range fills the whole bar, as one at its top does.
void CVLProgressCtrl::Draw(wxDC& dc)
{
    const wxRect rect = GetClientRect();
    // Without a value from GetFraction the bar is drawn empty. The cap yields exactly 1.0, which
    // the painters compare against to detect a full bar.
    const double dFraction =
        std::min(CProgressBarGeometry::GetFraction(m_nPosition, m_nMin, m_nMax).value_or(0.0), 1.0);
    // The order matters: a vertical bar is drawn by hand even with the theme on, and custom
    // colours rule out the themed gauge, which could not show them.
    if (IsVertical())
        PaintVertical(dc, rect, dFraction);
    else if (m_bUseTheme && !GetCustomColors())
        PaintThemed(dc, rect, dFraction);
    else
        PaintClassic(dc, rect, dFraction);
    DrawBarText(dc, rect);
}

void CVLProgressCtrl::PaintThemed(wxDC& dc, const wxRect& rect, double dFraction)
{
    // Pixels the native gauge leaves open, such as at its corners, show the parent's colour.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    wxRendererNative::Get().DrawGauge(this, dc, rect, static_cast<int>(dFraction * kGaugeRange), kGaugeRange);
}

void CVLProgressCtrl::PaintClassic(wxDC& dc, const wxRect& rect, double dFraction)
{
    dc.SetBrush(wxBrush(ToWxColour(m_BackColor)));
    if (m_bXPLook) {
        dc.SetPen(wxPen(ToWxColour(m_FrameColor)));
        dc.DrawRoundedRectangle(rect.x + 1, rect.y + 1, rect.width - 1, rect.height - 1, kCorner / 2.0);
    } else {
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(rect);
    }
    const wxRect inner = wxRect(rect).Deflate(3);
    // The fill is measured inside a margin of 3 pixels and rounded down: a client width of 206
    // leaves 200, and a fraction of 0.25 fills 50.
    const int nFilled = static_cast<int>(inner.width * dFraction);
    if (HasStyle(PBS_SMOOTH)) {
        if (nFilled > 0)
            FillBlock(dc, wxRect(inner.x, inner.y, nFilled, inner.height));
    } else {
        FillBlocks(dc, ToCRect(inner), nFilled, dFraction == 1.0);
    }
    if (m_bXPLook) {
        // The outline is drawn after the fill so that it stays on top, with a transparent brush so
        // that it does not paint over the fill.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRoundedRectangle(rect, kCorner / 2.0);
    }
}

// A vertical bar has no frame: its background, then its fill from the bottom over the full width.
void CVLProgressCtrl::PaintVertical(wxDC& dc, const wxRect& rect, double dFraction)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(m_BackColor)));
    dc.DrawRectangle(rect);
    const int nFilled = static_cast<int>(rect.height * dFraction);
    if (HasStyle(PBS_SMOOTH)) {
        if (nFilled > 0)
            FillBlock(dc, wxRect(rect.x, rect.GetBottom() + 1 - nFilled, rect.width, nFilled));
        return;
    }
    FillBlocks(dc, ToCRect(rect), nFilled, dFraction == 1.0);
}

// Blocks as many as the filled extent holds, then at exactly 100 % the space after the last one.
void CVLProgressCtrl::FillBlocks(wxDC& dc, const CRect& area, int nFilled, bool bFull)
{
    using Geometry = CProgressBarGeometry;
    const bool bVertical = IsVertical();
    // The block length derives from the bar's thickness: the width of a vertical bar, the height
    // of a horizontal one.
    const int nBlock = Geometry::GetBlockLength(m_bXPLook, bVertical ? area.Width() : area.Height());
    const int nCount = Geometry::GetBlockCount(nFilled, nBlock);
    for (int i = 0; i < nCount; ++i)
        FillBlock(dc,
                  ToWxRect(bVertical ? Geometry::GetVerticalBlock(area, i, nBlock)
                                     : Geometry::GetHorizontalBlock(area, i, nBlock)));
    // With no block drawn there is no last one to fill on from.
    if (!bFull || nCount == 0)
        return;
    FillBlock(dc,
              ToWxRect(bVertical ? Geometry::GetVerticalFullFill(area, nCount, nBlock)
                                 : Geometry::GetHorizontalFullFill(area, GetClientSize().GetWidth(), nCount, nBlock)));
}

void CVLProgressCtrl::DrawBarText(wxDC& dc, const wxRect& rect)
{
    if (m_strText.IsEmpty())
        return;
    // The font has to be set before GetTextExtent and GetCharHeight, which measure with the DC's
    // current font.
    dc.SetFont(GetFont());
    dc.SetTextForeground(ToWxColour(m_TextColor));
    const CRect bar = ToCRect(rect);
    if (!IsVertical()) {
        CScreenCrtrMeasure::DrawText(dc, m_strText, bar, kTextFormat);
        return;
    }
    const int nTextWidth = dc.GetTextExtent(ToWx(m_strText)).GetWidth();
    CScreenCrtrMeasure::DrawTurnedText(dc, m_strText,
                                       CProgressBarGeometry::GetTurnedTextRect(bar, nTextWidth, dc.GetCharHeight()),
                                       kTurnedTextFormat, kTurnedTextAngle);
}

// The XP look fills across the bar's thickness: background to bar colour, a solid strip, and back.
void CVLProgressCtrl::FillBlock(wxDC& dc, const wxRect& block)
{
    if (block.width <= 0 || block.height <= 0)
        return;
    if (!m_bXPLook) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ToWxColour(m_BarColor)));
        dc.DrawRectangle(block);
        return;
    }
    const bool bAcrossX = IsVertical();
    const int nThickness = bAcrossX ? block.width : block.height;
    // The two gradients and the strip add up to the thickness: 20 gives bands of 8 and a strip of
    // 4, 15 gives 5, 5 and 5. At 3 the band would be -1, so it is held at 0 and the strip takes
    // the whole thickness.
    const int nBand = std::max(0, nThickness / 2 - 2);
    const int nStrip = nThickness - 2 * nBand;
    // Cuts a slice out of the block by its offset and size across the thickness, whichever way the
    // bar runs.
    auto part = [&](int nFrom, int nSize) {
        return bAcrossX ? wxRect(block.x + nFrom, block.y, nSize, block.height)
                        : wxRect(block.x, block.y + nFrom, block.width, nSize);
    };
    // The gradient runs across the bar, so the direction passed is the opposite of the bar's own.
    // This call also leaves a transparent pen in the DC, which the strip below relies on to have
    // no outline.
    DrawGradientBands(dc, part(0, nBand), m_BackColor, m_BarColor, !bAcrossX);
    // DrawGradientBands leaves its own last brush behind, so the bar colour is set after it.
    dc.SetBrush(wxBrush(ToWxColour(m_BarColor)));
    dc.DrawRectangle(part(nBand, nStrip));
    DrawGradientBands(dc, part(nBand + nStrip, nBand), m_BarColor, m_BackColor, !bAcrossX);
}

wxVisualAttributes CVLProgressCtrl::GetDefaultAttributes() const
{
    return DefaultAttributesOnce<CVLProgressCtrl>(
        [this] { return CCtrlWindowBase<wxControl>::GetDefaultAttributes(); });
}
