#include "screendesign/ScreenPreviewFit.h"

#include <algorithm>

int CScreenPreviewFit::GetFitPercent(const CRect& rcImage, const CRect& rcArea)
{
    if (rcImage.Width() <= rcArea.Width() && rcImage.Height() <= rcArea.Height())
        return 0;
    if (rcImage.Width() <= 0 || rcImage.Height() <= 0)
        return 0;
    const double dWidth = static_cast<double>(rcArea.Width()) / rcImage.Width() * 100;
    const double dHeight = static_cast<double>(rcArea.Height()) / rcImage.Height() * 100;
    return static_cast<int>(std::min(dWidth, dHeight));
}

CSize CScreenPreviewFit::GetDrawSize(CSize image, int nPercent)
{
    if (nPercent == 0)
        return image;
    return CSize((image.cx + 1) * nPercent / 100, (image.cy + 1) * nPercent / 100);
}

CPoint CScreenPreviewFit::GetDrawOrigin(const CRect& rcClient, CSize drawn)
{
    const int nAreaWidth = rcClient.Width() - 2 * kMargin;
    const int nAreaHeight = rcClient.Height() - 2 * kMargin;
    return CPoint((nAreaWidth - drawn.cx) / 2 + kMargin, (nAreaHeight - drawn.cy) / 2 + kMargin);
}
