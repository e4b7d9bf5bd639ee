#include "screens/TSYScreenProgressBars.h"

#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlProgressBar.h"

#include "platform/mfc/Archive.h"

#include <algorithm>
#include <array>

IMPLEMENT_SERIAL(CTSYScreenProgressBars, CTSYProgressScreenBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kMinGap = 5;
constexpr int kBarPadding = 4;
constexpr int kParts = 7;

struct SPart {
    int nID;
    const char* pszMessageID;
    const char* pszDefaultText;
    bool bBar;
    int nGapBefore;  // the natural gap above it
};

// Top down, in creation and tab order.
constexpr std::array<SPart, kParts> kColumn = {{
    {203, "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS", "Please wait while setup actions are performed on your system.", false,
     0},
    {211, "IDS_CTRL_STATICTEXT_LABEL_01", "Progress One", false, 30},
    {212, "IDS_CTRL_STATICTEXT_LABEL_02", "Performing Actions...", false, 5},
    {900, "IDS_CTRL_PROGRESS_BAR_01", "", true, 5},
    {213, "IDS_CTRL_STATICTEXT_LABEL_03", "Progress Two", false, 10},
    {214, "IDS_CTRL_STATICTEXT_LABEL_04", "Performing Actions...", false, 5},
    {901, "IDS_CTRL_PROGRESS_BAR_02", "", true, 5},
}};

constexpr int kTopPart = 0;
constexpr int kFirstCaptionPart = 1;

CString PartText(CTSYCtrlBase* pCtrl, bool bBar)
{
    return bBar ? static_cast<CTSYCtrlProgressBar*>(pCtrl)->GetText()
                : static_cast<CTSYCtrlStaticText*>(pCtrl)->GetText();
}

// Every gap above the minimum narrows by one a round; true as soon as the column fits.
bool ShrinkSixGaps(std::array<int, kParts>& gaps, int nHeights, int nAvailable)
{
    for (;;) {
        int nSum = nHeights;
        bool bAboveMin = false;
        for (int i = 1; i < kParts; ++i) {
            nSum += gaps[static_cast<size_t>(i)];
            bAboveMin = bAboveMin || gaps[static_cast<size_t>(i)] > kMinGap;
        }
        if (nSum <= nAvailable)
            return true;
        if (!bAboveMin)
            return false;
        for (int i = 1; i < kParts; ++i)
            if (gaps[static_cast<size_t>(i)] > kMinGap)
                --gaps[static_cast<size_t>(i)];
    }
}

// False when any part is missing.
bool FindColumnControls(const CTSYScreenBase& screen, std::array<CTSYCtrlBase*, kParts>& ctrls)
{
    for (int i = 0; i < kParts; ++i) {
        const SPart& part = kColumn[static_cast<size_t>(i)];
        ctrls[static_cast<size_t>(i)] = part.bBar
            ? static_cast<CTSYCtrlBase*>(FindKindControl<CTSYCtrlProgressBar>(screen, part.nID))
            : FindKindControl<CTSYCtrlStaticText>(screen, part.nID);
        if (!ctrls[static_cast<size_t>(i)])
            return false;
    }
    return true;
}

// A bar is a line of its font high and a little more; an empty text is as high as a line.
std::array<int, kParts> MeasureColumn(CTSYScreenBase& screen, ICanvas* pCanvas,
                                      const std::array<CTSYCtrlBase*, kParts>& ctrls)
{
    const CRect& rcArea = screen.GetControlArea();
    std::array<int, kParts> heights{};
    for (int i = 0; i < kParts; ++i) {
        const SPart& part = kColumn[static_cast<size_t>(i)];
        CTSYCtrlBase* pCtrl = ctrls[static_cast<size_t>(i)];
        const CString strText = PartText(pCtrl, part.bBar);
        heights[static_cast<size_t>(i)] = part.bBar
            ? MeasureKindText(pCanvas, pCtrl->GetFont(&screen), "||", rcArea) + kBarPadding
            : MeasureKindText(pCanvas, pCtrl->GetFont(&screen), strText.IsEmpty() ? CString("||") : strText, rcArea);
    }
    return heights;
}

// The natural column: an invisible control takes no room and no gap, but the gap under the top
// instructions stays.
std::array<CRect, kParts> StackColumn(const std::array<CTSYCtrlBase*, kParts>& ctrls,
                                      const std::array<int, kParts>& heights, const CRect& rcArea)
{
    const int L = rcArea.left, R = rcArea.right;
    std::array<CRect, kParts> rects;
    int y = rcArea.top;
    for (int i = 0; i < kParts; ++i) {
        const SPart& part = kColumn[static_cast<size_t>(i)];
        if (i == kFirstCaptionPart)
            y += part.nGapBefore;
        if (!ctrls[static_cast<size_t>(i)]->m_Visible) {
            rects[static_cast<size_t>(i)].SetRect(L, y, R, y);
            continue;
        }
        if (i != kFirstCaptionPart)
            y += part.nGapBefore;
        rects[static_cast<size_t>(i)].SetRect(L, y, R, y + heights[static_cast<size_t>(i)]);
        y = rects[static_cast<size_t>(i)].bottom;
    }
    return rects;
}

// From the bottom up; what reaches the top of the area leaves empty rectangles above it.
void StackColumnFromBottom(std::array<CRect, kParts>& rects, const std::array<int, kParts>& kept,
                           const std::array<int, kParts>& gaps, const CRect& rcArea)
{
    const int L = rcArea.left, T = rcArea.top, R = rcArea.right;
    int nBottom = rcArea.bottom;
    int i = kParts - 1;
    for (; i > kTopPart; --i) {
        CRect& rect = rects[static_cast<size_t>(i)];
        const int nTop = nBottom - kept[static_cast<size_t>(i)];
        if (nTop <= T) {
            rect.SetRect(L, T, R, std::max(nBottom, T));
            break;
        }
        rect.SetRect(L, nTop, R, nBottom);
        nBottom = nTop - gaps[static_cast<size_t>(i)];
    }
    if (i == kTopPart)
        rects[kTopPart].SetRect(L, T, R, std::max(nBottom, T));
    else
        for (int j = kTopPart; j < i; ++j)
            rects[static_cast<size_t>(j)].SetRect(L, T, R, T);
}

// A column too tall for the area keeps its heights: the gaps narrow, and when that is not enough it is
// stacked from the bottom.
void SqueezeColumn(std::array<CRect, kParts>& rects, const CRect& rcArea)
{
    std::array<int, kParts> kept{};
    std::array<int, kParts> gaps{};
    int nHeights = 0;
    for (int i = 0; i < kParts; ++i) {
        kept[static_cast<size_t>(i)] = rects[static_cast<size_t>(i)].Height();
        gaps[static_cast<size_t>(i)] = kColumn[static_cast<size_t>(i)].nGapBefore;
        nHeights += kept[static_cast<size_t>(i)];
    }
    if (!ShrinkSixGaps(gaps, nHeights, rcArea.Height())) {
        StackColumnFromBottom(rects, kept, gaps, rcArea);
        return;
    }
    int y = rcArea.top;
    for (int i = 0; i < kParts; ++i) {
        y += gaps[static_cast<size_t>(i)];
        rects[static_cast<size_t>(i)].SetRect(rcArea.left, y, rcArea.right, y + kept[static_cast<size_t>(i)]);
        y = rects[static_cast<size_t>(i)].bottom;
    }
}

// Cut at the area's bottom; a visible part that starts below it is hidden.
void ApplyColumn(const std::array<CTSYCtrlBase*, kParts>& ctrls, const std::array<CRect, kParts>& rects, int nBottom)
{
    for (int i = 0; i < kParts; ++i) {
        CTSYCtrlBase* pCtrl = ctrls[static_cast<size_t>(i)];
        CRect rect = rects[static_cast<size_t>(i)];
        rect.bottom = std::min<int>(rect.bottom, nBottom);
        if (pCtrl->m_Visible && rect.top > nBottom)
            pCtrl->m_Visible = FALSE;
        pCtrl->m_Rect = rect;
    }
}

}  // namespace

CTSYScreenProgressBars::CTSYScreenProgressBars()
{
    CTSYScreenProgressBars::ResetToDefaults();
}

void CTSYScreenProgressBars::Serialize(CArchive& ar)
{
    CTSYProgressScreenBase::Serialize(ar);
    SerializeKindVersion(ar);
}

void CTSYScreenProgressBars::ResetToDefaults()
{
    CTSYProgressScreenBase::ResetToDefaults();
    m_ScreenKind = SCREEN_KIND_PROGRESS_BARS;
    int nTabOrder = 1;
    for (const SPart& part : kColumn) {
        if (part.bBar) {
            auto* pBar = AppendKindControl<CTSYCtrlProgressBar>(*this, part.nID, nTabOrder++);
            pBar->m_Min = 0;
            pBar->m_Max = 100;
            SetKindControlText(*this, pBar, part.pszMessageID);
        } else {
            AppendKindStaticText(*this, part.nID, nTabOrder++, part.pszMessageID, part.nID != kColumn[kTopPart].nID);
        }
    }
}

void CTSYScreenProgressBars::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYProgressScreenBase::SetDefaultMessages(table);
    for (const SPart& part : kColumn)
        SetTableMessage(table, part.pszMessageID, part.pszDefaultText);
}

void CTSYScreenProgressBars::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYProgressScreenBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    std::array<CTSYCtrlBase*, kParts> ctrls{};
    if (!FindColumnControls(*this, ctrls))
        return;
    static_cast<CTSYCtrlStaticText*>(ctrls[kTopPart])->SetMnemonicProcessing(FALSE);
    for (int i = 0; i < kParts; ++i)
        SetKindControlText(*this, ctrls[static_cast<size_t>(i)], kColumn[static_cast<size_t>(i)].pszMessageID);

    const CRect& rcArea = m_rcControlArea;
    std::array<CRect, kParts> rects = StackColumn(ctrls, MeasureColumn(*this, pCanvas, ctrls), rcArea);
    if (rects[kParts - 1].bottom > rcArea.bottom)
        SqueezeColumn(rects, rcArea);
    ApplyColumn(ctrls, rects, rcArea.bottom);
}
