#include "common/PopupArrow.h"

namespace {

constexpr int kInset = 5;

std::vector<SArrowLine> RightArrow(const CRect& area)
{
    std::vector<SArrowLine> lines;
    const int nTop = area.top + (area.Height() - 9) / 2;
    for (int i = 1; i <= 9; ++i) {
        const int nLength = i <= 4 ? i : 5 - (i % 5);
        lines.push_back({area.left, area.left + nLength, nTop + i - 1});
    }
    return lines;
}

std::vector<SArrowLine> DownArrow(const CRect& area)
{
    std::vector<SArrowLine> lines;
    const int nTop = area.top + (area.Height() - 5) / 2;
    for (int k = 0; k < 5; ++k)
        lines.push_back({area.left + k, area.left + 9 - k, nTop + k});
    return lines;
}

}  // namespace

std::vector<SArrowLine> CPopupArrow::Lines(const CRect& button, int nAreaWidth, bool bDown, bool bPushed)
{
    const int nTop = button.top + kInset;
    const int nBottom = button.bottom - kInset;
    std::vector<SArrowLine> lines = bDown
        ? DownArrow(CRect(button.right - nAreaWidth, nTop, button.right, nBottom))
        : RightArrow(CRect(button.right - nAreaWidth + kInset, nTop, button.right - kInset, nBottom));
    if (bPushed)
        for (SArrowLine& line : lines) {
            ++line.nLeft;
            ++line.nRight;
            ++line.nY;
        }
    return lines;
}
