#include "screens/ui/ScreenCrtrMeasure.h"

#include "common/VLFont.h"
#include "common/ui/WxVLFont.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/WindowStyles.h"
#include "screens/DrawTextLayout.h"

#include <wx/dcclient.h>
#include <wx/window.h>

#include <algorithm>
#include <optional>

namespace {

constexpr UINT kMeasureFormat = DT_CALCRECT | DT_WORDBREAK;

CDrawTextLayout MakeLayout(wxDC& dc)
{
    return CDrawTextLayout([&dc](const CString& strLine) { return dc.GetTextExtent(ToWx(strLine)).GetWidth(); },
                           dc.GetCharHeight());
}

void ClipUnlessAsked(wxDC& dc, const CRect& rect, UINT nFormat, std::optional<wxDCClipper>& clipper)
{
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
    CDrawTextLayout layout = MakeLayout(dc);
    layout.Layout(strText, rect, nFormat);
    rect = layout.GetCalcRect();
    return rect.Height();
}

void CScreenCrtrMeasure::DrawText(wxDC& dc, const CString& strText, const CRect& rect, UINT nFormat)
{
    CDrawTextLayout layout = MakeLayout(dc);
    layout.Layout(strText, rect, nFormat);
    std::optional<wxDCClipper> clipper;
    ClipUnlessAsked(dc, rect, nFormat, clipper);
    for (const SDrawTextLine& line : layout.GetLines()) {
        const wxString strLine = ToWx(line.strText);
        dc.DrawText(strLine, line.rect.left, line.rect.top);
        if (line.nUnderline < 0)
            continue;
        const int nStart = dc.GetTextExtent(strLine.Left(static_cast<size_t>(line.nUnderline))).GetWidth();
        const int nEnd = dc.GetTextExtent(strLine.Left(static_cast<size_t>(line.nUnderline) + 1)).GetWidth();
        const int y = line.rect.top + dc.GetCharHeight() - std::max(1, dc.GetCharHeight() / 8);
        dc.SetPen(wxPen(dc.GetTextForeground()));
        dc.DrawLine(line.rect.left + nStart, y, line.rect.left + nEnd, y);
    }
}

void CScreenCrtrMeasure::DrawTurnedText(wxDC& dc, const CString& strText, const CRect& rect, UINT nFormat, int nAngle)
{
    std::optional<wxDCClipper> clipper;
    ClipUnlessAsked(dc, rect, nFormat, clipper);
    const int nTop = (nFormat & DT_VCENTER) ? rect.top + (rect.Height() - dc.GetCharHeight()) / 2 : rect.top;
    dc.DrawRotatedText(ToWx(strText), rect.left, nTop, nAngle / 10.0);
}
