#include "screens/TextMeasurer.h"

namespace {
constexpr UINT kMeasureFormat = DT_CALCRECT | DT_WORDBREAK;
}

int GetTextHeight(ITextMeasurer* pMeasurer, const CVLFont& font, const CString& strText, const CRect& rect,
                  UINT nFormat)
{
    CRect rcCopy(rect);
    return CalcTextRect(pMeasurer, font, strText, rcCopy, nFormat);
}

int CalcTextRect(ITextMeasurer* pMeasurer, const CVLFont& font, const CString& strText, CRect& rect, UINT nFormat)
{
    if (!pMeasurer)
        return -1;
    return pMeasurer->CalcText(font, strText, rect, nFormat | kMeasureFormat);
}
