#include "screendesign/ScreenEditorRectTracker.h"

#include "screens/Canvas.h"

#include <algorithm>
#include <limits>

namespace {

constexpr COLORREF kTrackerColor = RGB(0, 0, 0);
constexpr LONG kUnboundedLow = std::numeric_limits<LONG>::min() / 2;
constexpr LONG kUnboundedHigh = std::numeric_limits<LONG>::max() / 2;

// Which edges a hit moves: left, top, right, bottom.
struct SEdges {
    bool bLeft, bTop, bRight, bBottom;
};

SEdges EdgesOf(int nHit)
{
    switch (nHit) {
    case TRACKER_HIT_TOP_LEFT:
        return {true, true, false, false};
    case TRACKER_HIT_TOP_RIGHT:
        return {false, true, true, false};
    case TRACKER_HIT_BOTTOM_RIGHT:
        return {false, false, true, true};
    case TRACKER_HIT_BOTTOM_LEFT:
        return {true, false, false, true};
    case TRACKER_HIT_TOP:
        return {false, true, false, false};
    case TRACKER_HIT_RIGHT:
        return {false, false, true, false};
    case TRACKER_HIT_BOTTOM:
        return {false, false, false, true};
    case TRACKER_HIT_LEFT:
        return {true, false, false, false};
    default:
        return {false, false, false, false};
    }
}

// Shifts a span [nLow, nHigh) into [nMin, nMax) without changing its length; a longer span starts at nMin.
void ShiftInto(LONG& nLow, LONG& nHigh, LONG nMin, LONG nMax)
{
    const LONG nLength = nHigh - nLow;
    if (nHigh > nMax) {
        nHigh = nMax;
        nLow = nMax - nLength;
    }
    if (nLow < nMin) {
        nLow = nMin;
        nHigh = nMin + nLength;
    }
}

}  // namespace

int CScreenEditorRectTracker::HitTest(CPoint point) const
{
    for (int nHit = TRACKER_HIT_TOP_LEFT; nHit <= TRACKER_HIT_LEFT; ++nHit)
        if (GetHandleRect(nHit).PtInRect(point))
            return nHit;
    return m_rect.PtInRect(point) ? TRACKER_HIT_MIDDLE : TRACKER_HIT_NOTHING;
}

CRect CScreenEditorRectTracker::GetHandleRect(int nHit) const
{
    const int s = kHandleSize;
    const CPoint center = m_rect.CenterPoint();
    const int xMid = center.x - s / 2;
    const int yMid = center.y - s / 2;
    switch (nHit) {
    case TRACKER_HIT_TOP_LEFT:
        return CRect(m_rect.left - s, m_rect.top - s, m_rect.left, m_rect.top);
    case TRACKER_HIT_TOP_RIGHT:
        return CRect(m_rect.right, m_rect.top - s, m_rect.right + s, m_rect.top);
    case TRACKER_HIT_BOTTOM_RIGHT:
        return CRect(m_rect.right, m_rect.bottom, m_rect.right + s, m_rect.bottom + s);
    case TRACKER_HIT_BOTTOM_LEFT:
        return CRect(m_rect.left - s, m_rect.bottom, m_rect.left, m_rect.bottom + s);
    case TRACKER_HIT_TOP:
        return CRect(xMid, m_rect.top - s, xMid + s, m_rect.top);
    case TRACKER_HIT_RIGHT:
        return CRect(m_rect.right, yMid, m_rect.right + s, yMid + s);
    case TRACKER_HIT_BOTTOM:
        return CRect(xMid, m_rect.bottom, xMid + s, m_rect.bottom + s);
    case TRACKER_HIT_LEFT:
        return CRect(m_rect.left - s, yMid, m_rect.left, yMid + s);
    default:
        return CRect();
    }
}

int CScreenEditorRectTracker::GetHandleCursor(int nHit)
{
    switch (nHit) {
    case TRACKER_HIT_TOP_LEFT:
    case TRACKER_HIT_BOTTOM_RIGHT:
        return EDITOR_CURSOR_SIZE_NWSE;
    case TRACKER_HIT_TOP_RIGHT:
    case TRACKER_HIT_BOTTOM_LEFT:
        return EDITOR_CURSOR_SIZE_NESW;
    case TRACKER_HIT_TOP:
    case TRACKER_HIT_BOTTOM:
        return EDITOR_CURSOR_SIZE_NS;
    case TRACKER_HIT_RIGHT:
    case TRACKER_HIT_LEFT:
        return EDITOR_CURSOR_SIZE_WE;
    default:
        return EDITOR_CURSOR_DEFAULT;
    }
}

void CScreenEditorRectTracker::Draw(ICanvas& canvas) const
{
    canvas.FrameRect(m_rect, kTrackerColor);
    for (int nHit = TRACKER_HIT_TOP_LEFT; nHit <= TRACKER_HIT_LEFT; ++nHit)
        canvas.FillRect(GetHandleRect(nHit), kTrackerColor);
}

void CScreenEditorRectTracker::BeginTrack(int nHit, CPoint point)
{
    m_nTrackHit = nHit;
    m_bRubberBand = false;
    m_ptStart = point;
    m_rcStart = m_rect;
}

void CScreenEditorRectTracker::BeginRubberBand(CPoint point)
{
    m_rect = CRect(point, point);
    BeginTrack(TRACKER_HIT_BOTTOM_RIGHT, point);
    m_bRubberBand = true;
}

void CScreenEditorRectTracker::TrackTo(CPoint point)
{
    if (!IsTracking())
        return;
    const CPoint offset(point.x - m_ptStart.x, point.y - m_ptStart.y);
    if (m_bRubberBand)
        m_rect = RubberBand(point);
    else if (m_nTrackHit == TRACKER_HIT_MIDDLE)
        m_rect = Moved(offset);
    else
        m_rect = Sized(offset);
}

bool CScreenEditorRectTracker::EndTrack(CPoint point)
{
    TrackTo(point);
    m_nTrackHit = TRACKER_HIT_NOTHING;
    return m_rect != m_rcStart;
}

CRect CScreenEditorRectTracker::RubberBand(CPoint point) const
{
    return CRect(m_ptStart.x, m_ptStart.y, std::max(point.x, m_ptStart.x), std::max(point.y, m_ptStart.y));
}

CRect CScreenEditorRectTracker::Moved(CPoint offset) const
{
    CRect rect(m_rcStart);
    rect.OffsetRect(offset);
    if (!m_rcBounds.IsRectEmpty()) {
        ShiftInto(rect.left, rect.right, m_rcBounds.left, m_rcBounds.right);
        ShiftInto(rect.top, rect.bottom, m_rcBounds.top, m_rcBounds.bottom);
    }
    return rect;
}

// Each moved edge stops at the bounds and where the rectangle would get smaller than the minimum.
CRect CScreenEditorRectTracker::Sized(CPoint offset) const
{
    const SEdges edges = EdgesOf(m_nTrackHit);
    const bool bBounded = !m_rcBounds.IsRectEmpty();
    CRect rect(m_rcStart);
    auto limit = [](LONG nValue, LONG nLow, LONG nHigh) { return std::max(nLow, std::min(nValue, nHigh)); };
    if (edges.bLeft)
        rect.left = limit(m_rcStart.left + offset.x, bBounded ? m_rcBounds.left : kUnboundedLow,
                          m_rcStart.right - m_sizeMin.cx);
    if (edges.bRight)
        rect.right = limit(m_rcStart.right + offset.x, m_rcStart.left + m_sizeMin.cx,
                           bBounded ? m_rcBounds.right : kUnboundedHigh);
    if (edges.bTop)
        rect.top =
            limit(m_rcStart.top + offset.y, bBounded ? m_rcBounds.top : kUnboundedLow, m_rcStart.bottom - m_sizeMin.cy);
    if (edges.bBottom)
        rect.bottom = limit(m_rcStart.bottom + offset.y, m_rcStart.top + m_sizeMin.cy,
                            bBounded ? m_rcBounds.bottom : kUnboundedHigh);
    return rect;
}
