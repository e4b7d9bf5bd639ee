#include "screens/ui/VLProgressCtrl.h"

#include "screens/Canvas.h"
#include "screens/ProgressBarGeometry.h"
#include "screens/ScreenFonts.h"
#include "screens/StyleData.h"
#include "screens/ui/ScreenCrtrMeasure.h"

#include "platform/win32/WindowStyles.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>

namespace {
constexpr UINT kTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kCorner = 5;
constexpr int kGaugeRange = 1000;
}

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

void CVLProgressCtrl::PaintText(ICanvas& canvas, const CRect& rect)
{
    if (!m_strText.IsEmpty())
        canvas.DrawText(m_strText, rect, GetDefaultGuiFont(), m_TextColor, kTextFormat);
}

bool CVLProgressCtrl::IsVertical() const
{
    return GetSize().GetHeight() > GetSize().GetWidth();
}

void CVLProgressCtrl::DrawGradientBands(wxDC& dc, const wxRect& rect, COLORREF first, COLORREF last, bool bVertical)
{
    const int nExtent = bVertical ? rect.height : rect.width;
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int k = 0; k < CProgressBarGeometry::kBands; ++k) {
        int nStart = 0, nEnd = 0;
        CProgressBarGeometry::GetBandSpan(k, nExtent, nStart, nEnd);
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
    const wxRect rect = GetClientRect();
    const std::optional<double> fraction = CProgressBarGeometry::GetFraction(m_nPosition, m_nMin, m_nMax);
    if (m_bUseTheme && !GetCustomColors() && !IsVertical()) {
        const int nValue = fraction ? static_cast<int>(std::min(*fraction, 1.0) * kGaugeRange) : 0;
        dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
        dc.Clear();
        wxRendererNative::Get().DrawGauge(this, dc, rect, nValue, kGaugeRange);
    } else {
        PaintClassic(dc, rect, fraction.value_or(0.0));
    }
    if (m_strText.IsEmpty())
        return;
    dc.SetFont(GetFont());
    dc.SetTextForeground(ToWxColour(m_TextColor));
    CScreenCrtrMeasure::DrawText(dc, m_strText, CRect(rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1),
                                 kTextFormat);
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
    const bool bVertical = IsVertical();
    const wxRect inner = wxRect(rect).Deflate(3);
    const int nLength = bVertical ? inner.height : inner.width;
    const int nFilled = static_cast<int>(nLength * std::min(dFraction, 1.0));
    if (HasStyle(PBS_SMOOTH)) {
        if (nFilled > 0)
            FillBlock(dc, bVertical ? wxRect(inner.x, inner.GetBottom() + 1 - nFilled, inner.width, nFilled)
                                    : wxRect(inner.x, inner.y, nFilled, inner.height));
    } else {
        const int nBlock = CProgressBarGeometry::GetBlockLength(m_bXPLook, bVertical ? inner.width : inner.height);
        const int nCount = CProgressBarGeometry::GetBlockCount(nFilled, nBlock);
        for (int i = 0; i < nCount; ++i) {
            const int nOffset = i * (nBlock + CProgressBarGeometry::kBlockGap);
            FillBlock(dc, bVertical ? wxRect(inner.x, inner.GetBottom() + 1 - nOffset - nBlock, inner.width, nBlock)
                                    : wxRect(inner.x + nOffset, inner.y, nBlock, inner.height));
        }
    }
    if (m_bXPLook) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRoundedRectangle(rect, kCorner / 2.0);
    }
}

// The XP look fills across the bar's thickness: background to bar colour, a solid strip, and back.
void CVLProgressCtrl::FillBlock(wxDC& dc, const wxRect& block)
{
    if (!m_bXPLook) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ToWxColour(m_BarColor)));
        dc.DrawRectangle(block);
        return;
    }
    const bool bAcrossX = IsVertical();
    const int nThickness = bAcrossX ? block.width : block.height;
    const int nBand = std::max(0, nThickness / 2 - 2);
    const int nStrip = nThickness - 2 * nBand;
    auto part = [&](int nFrom, int nSize) {
        return bAcrossX ? wxRect(block.x + nFrom, block.y, nSize, block.height)
                        : wxRect(block.x, block.y + nFrom, block.width, nSize);
    };
    DrawGradientBands(dc, part(0, nBand), m_BackColor, m_BarColor, !bAcrossX);
    dc.SetBrush(wxBrush(ToWxColour(m_BarColor)));
    dc.DrawRectangle(part(nBand, nStrip));
    DrawGradientBands(dc, part(nBand + nStrip, nBand), m_BarColor, m_BackColor, !bAcrossX);
}
