#include "screens/KindLayout.h"

#include "screens/Canvas.h"
#include "screens/KindControls.h"
#include "screens/TSYCtrlBase.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/TSYScreenBase.h"

#include <algorithm>

namespace {

constexpr int kPairGap = 5;  // above and below the block between two texts
constexpr int kColumnGap = 5;
constexpr int kBlockGap = 10;  // between the top text and the first row, and reserved under the block
constexpr int kChoiceGap = 5;  // above each choice
constexpr int kMinLine = 10;
constexpr int kChoicePadding = 2;
constexpr int kRowPadding = 7;
constexpr int kMinRow = 17;

}  // namespace

BOOL FindKindTextPair(const CTSYScreenBase& screen, int nTopID, int nBottomID, CTSYCtrlStaticText*& pTop,
                      CTSYCtrlStaticText*& pBottom)
{
    pTop = FindKindControl<CTSYCtrlStaticText>(screen, nTopID);
    pBottom = FindKindControl<CTSYCtrlStaticText>(screen, nBottomID);
    if (!pTop || !pBottom)
        return FALSE;
    pTop->SetMnemonicProcessing(FALSE);
    pBottom->SetMnemonicProcessing(FALSE);
    return TRUE;
}

int MeasureKindText(ICanvas* pCanvas, const CVLFont& font, const CString& strText, const CRect& rect)
{
    return std::max(0, GetTextHeight(pCanvas, font, strText, rect));
}

void ShrinkTextPair(int& nFirst, int& nSecond, int nLimit)
{
    while (nFirst + nSecond > nLimit && (nFirst > 0 || nSecond > 0)) {
        if (nFirst > nSecond) {
            --nFirst;
        } else if (nSecond > nFirst) {
            --nSecond;
        } else {
            --nFirst;
            --nSecond;
        }
    }
}

SKindTextPairLayout LayoutTextPair(const CRect& rcArea, int nTopHeight, int nBottomHeight)
{
    const int nHeight = rcArea.Height();
    const int nHalf = nHeight / 2;
    if (nTopHeight + nBottomHeight + nHalf + 2 * kPairGap > nHeight)
        ShrinkTextPair(nTopHeight, nBottomHeight, nHeight - nHalf - 2 * kPairGap);
    SKindTextPairLayout layout;
    layout.rcTop.SetRect(rcArea.left, rcArea.top, rcArea.right, rcArea.top + nTopHeight);
    layout.rcBottom.SetRect(rcArea.left, rcArea.bottom - nBottomHeight, rcArea.right, rcArea.bottom);
    layout.rcBlock.SetRect(rcArea.left, layout.rcTop.bottom + kPairGap, rcArea.right, layout.rcBottom.top - kPairGap);
    return layout;
}

namespace {

struct SColumnGrid {
    int nLeft;
    int nRight;
    int nCols;
    int nWidth;
    int Left(int nCol) const { return nLeft + nCol * (nWidth + kColumnGap); }
    int Right(int nCol) const { return nCol >= nCols - 1 ? nRight : Left(nCol + 1) - kColumnGap; }
};

int ChoiceLine(ICanvas* pCanvas, CTSYScreenBase& screen, CTSYCtrlBase* pCtrl, const CRect& rcArea)
{
    return std::max(kMinLine, MeasureKindText(pCanvas, pCtrl->GetFont(&screen), "||", rcArea));
}

// The rectangles of the choices the placement reaches, in order; the others stay empty.
std::vector<CRect> PlaceChoices(CTSYScreenBase& screen, ICanvas* pCanvas, const SKindColumns& columns,
                                const SColumnGrid& grid, const CRect& rcArea, int nStartY, int nLowerLimit,
                                std::vector<bool>& placed)
{
    const int nCount = static_cast<int>(columns.items.size());
    std::vector<CRect> rects(columns.items.size());
    placed.assign(columns.items.size(), false);
    int y = nStartY;
    int nCol = 0;
    for (int nSlot = 0; nSlot < nCount; ++nSlot) {
        CTSYCtrlBase* pCtrl = columns.items[static_cast<size_t>(nSlot)];
        if (!pCtrl)
            continue;
        if (columns.bRowByRow ? y >= nLowerLimit : nCol >= grid.nCols)
            break;
        const int nLine = ChoiceLine(pCanvas, screen, pCtrl, rcArea);
        CRect& rect = rects[static_cast<size_t>(nSlot)];
        rect.SetRect(grid.Left(nCol), y + kChoiceGap, grid.Right(nCol), y + kChoiceGap + nLine + kChoicePadding);
        placed[static_cast<size_t>(nSlot)] = true;
        if (columns.bRowByRow) {
            if (++nCol == grid.nCols) {
                nCol = 0;
                y = rect.bottom;
            }
            continue;
        }
        y = rect.bottom;
        if (rect.bottom >= nLowerLimit) {
            y = nStartY;
            ++nCol;
        }
        // Also when the next choice would not fit (this may follow the advance above).
        if (nSlot < nCount - 1 && y + nLine + kChoicePadding + kChoiceGap > nLowerLimit) {
            y = nStartY;
            ++nCol;
        }
    }
    return rects;
}

}  // namespace

std::vector<bool> LayoutKindColumns(CTSYScreenBase& screen, ICanvas* pCanvas, const SKindColumns& columns)
{
    const CRect& rcArea = screen.GetControlArea();
    const int L = rcArea.left, T = rcArea.top, R = rcArea.right, B = rcArea.bottom;
    const int nCols = std::clamp(columns.nCols, 1, 4);
    const SColumnGrid grid{L, R, nCols, (R - L + kColumnGap - kColumnGap * nCols) / nCols};
    const int nTopHeight = MeasureKindText(pCanvas, columns.pTop->GetFont(&screen), columns.pTop->GetText(), rcArea);
    const int nBottomHeight =
        MeasureKindText(pCanvas, columns.pBottom->GetFont(&screen), columns.pBottom->GetText(), rcArea);
    int nTopBottom = T + nTopHeight;

    // The block the choices need, reserved under the top text.
    const int nUsed = static_cast<int>(columns.items.size());
    int nBlock = 0;
    if (nUsed > 0) {
        const int nRows = (nUsed + nCols - 1) / nCols;
        CTSYCtrlBase* pFirst = columns.items.front();
        const int nLine = pFirst ? MeasureKindText(pCanvas, pFirst->GetFont(&screen), "||", rcArea) : 0;
        nBlock = nRows * (nLine < kMinLine ? kMinRow : nLine + kRowPadding);
    }
    if (nTopBottom > B - nBlock - kBlockGap)
        nTopBottom = std::max(T, B - nBlock - kBlockGap);
    const int nLowerLimit = B - nBottomHeight - nTopBottom - kBlockGap > nBlock ? B - nBottomHeight : B;

    std::vector<bool> placed;
    std::vector<CRect> rects =
        PlaceChoices(screen, pCanvas, columns, grid, rcArea, nTopBottom + kBlockGap, nLowerLimit, placed);
    columns.pTop->m_Rect.SetRect(L, T, R, nTopBottom);
    bool bAllFit = true;
    int nLowest = T;
    for (size_t i = 0; i < columns.items.size(); ++i) {
        CTSYCtrlBase* pCtrl = columns.items[i];
        if (!pCtrl)
            continue;
        if (!placed[i]) {
            // Not reached: hidden at the bottom of the area, so it never counts as fitting.
            rects[i].SetRect(L, B, L, B);
            pCtrl->m_Rect = rects[i];
            pCtrl->m_Visible = FALSE;
            bAllFit = false;
            continue;
        }
        pCtrl->m_Rect = rects[i];
        nLowest = std::max<int>(nLowest, rects[i].bottom);
        if (rects[i].bottom > B) {
            pCtrl->m_Visible = FALSE;
            bAllFit = false;
        }
    }
    if (!bAllFit) {
        columns.pBottom->m_Visible = FALSE;
        return placed;
    }
    const int nFloor = (nUsed > 0 ? nLowest : nTopBottom) + kChoiceGap;
    columns.pBottom->m_Rect.SetRect(L, std::max(B - nBottomHeight, nFloor), R, B);
    return placed;
}

BOOL FindKindRowTexts(CTSYScreenBase& screen, SKindRows& rows)
{
    if (!FindKindTextPair(screen, kKindTopTextID, kKindBottomTextID, rows.pTop, rows.pBottom))
        return FALSE;
    SetKindControlText(screen, rows.pTop, kKindTopTextMessage);
    SetKindControlText(screen, rows.pBottom, kKindBottomTextMessage);
    return TRUE;
}

std::vector<int> LayoutKindRows(CTSYScreenBase& screen, ICanvas* pCanvas, const SKindRows& rows)
{
    const CRect& rcArea = screen.GetControlArea();
    const int L = rcArea.left, T = rcArea.top, R = rcArea.right, B = rcArea.bottom;
    int nBlock = 0;
    for (int nHeight : rows.heights)
        nBlock += kBlockGap + nHeight;
    int nTopBottom = T + MeasureKindText(pCanvas, rows.pTop->GetFont(&screen), rows.pTop->GetText(), rcArea);
    if (nTopBottom > B - nBlock - kBlockGap)
        nTopBottom = std::max(T, B - nBlock - kBlockGap);
    rows.pTop->m_Rect.SetRect(L, T, R, nTopBottom);

    std::vector<int> tops;
    int y = nTopBottom;
    bool bAllFit = true;
    for (int nHeight : rows.heights) {
        tops.push_back(y + kBlockGap);
        y += kBlockGap + nHeight;
        bAllFit = bAllFit && y <= B;
    }
    if (!bAllFit) {
        rows.pBottom->m_Visible = FALSE;
        return tops;
    }
    const int nBottomHeight = MeasureKindText(pCanvas, rows.pBottom->GetFont(&screen), rows.pBottom->GetText(), rcArea);
    rows.pBottom->m_Rect.SetRect(L, std::max(B - nBottomHeight, y + kChoiceGap), R, B);
    return tops;
}

void PlaceKindTextPair(CTSYScreenBase& screen, ICanvas* pCanvas, CTSYCtrlStaticText& top, CTSYCtrlStaticText& bottom,
                       CTSYCtrlBase& block)
{
    SetKindControlText(screen, &top, kKindTopTextMessage);
    SetKindControlText(screen, &bottom, kKindBottomTextMessage);
    const CRect& rcArea = screen.GetControlArea();
    const SKindTextPairLayout layout =
        LayoutTextPair(rcArea, MeasureKindText(pCanvas, top.GetFont(&screen), top.GetText(), rcArea),
                       MeasureKindText(pCanvas, bottom.GetFont(&screen), bottom.GetText(), rcArea));
    top.m_Rect = layout.rcTop;
    block.m_Rect = layout.rcBlock;
    bottom.m_Rect = layout.rcBottom;
}
