#pragma once
// Measuring texts for the layouts. The canvas measures in its device context; tests give a fake.

#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"
#include "platform/win32/WindowStyles.h"

class CVLFont;

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;

    /// As the system's text drawing with DT_CALCRECT in nFormat: rect receives the rectangle the text takes
    /// drawn with the font and the format from rect's top-left corner (word-wrapped within its width when
    /// nFormat holds DT_WORDBREAK); returns that height, -1 when nothing can be measured.
    virtual int CalcText(const CVLFont& font, const CString& strText, CRect& rect, UINT nFormat) = 0;
};

/// The height of the text drawn word-wrapped into a copy of the rectangle (nFormat plus DT_CALCRECT and
/// DT_WORDBREAK); -1 without a measurer or when it cannot measure.
int GetTextHeight(ITextMeasurer* pMeasurer, const CVLFont& font, const CString& strText, const CRect& rect,
                  UINT nFormat = 0);
/// The same, but rect receives the computed text rectangle; returns the height.
int CalcTextRect(ITextMeasurer* pMeasurer, const CVLFont& font, const CString& strText, CRect& rect, UINT nFormat = 0);
