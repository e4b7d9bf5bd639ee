#pragma once
// The rectangle tracker of the custom-screen editor: a solid frame with eight sizing handles outside the
// rectangle, and bounds that moving and sizing cannot leave. Tracking follows the mouse from a press to
// its release: the handle pressed moves its edges, a press inside the rectangle moves it whole, and a
// rubber band grows from the press point. All coordinates are the caller's (one system throughout).

#include "screens/CtrlTypes.h"

#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/Size.h"

class ICanvas;

/// What a point hits on a tracker.
enum ETrackerHit : int {
    TRACKER_HIT_NOTHING = -1,
    TRACKER_HIT_TOP_LEFT = 0,
    TRACKER_HIT_TOP_RIGHT = 1,
    TRACKER_HIT_BOTTOM_RIGHT = 2,
    TRACKER_HIT_BOTTOM_LEFT = 3,
    TRACKER_HIT_TOP = 4,
    TRACKER_HIT_RIGHT = 5,
    TRACKER_HIT_BOTTOM = 6,
    TRACKER_HIT_LEFT = 7,
    TRACKER_HIT_MIDDLE = 8,
};

/// The mouse cursors of the editor; the window layer shows them.
enum EEditorCursor : int {
    EDITOR_CURSOR_DEFAULT,
    EDITOR_CURSOR_CROSS,
    EDITOR_CURSOR_HAND,
    EDITOR_CURSOR_MOVE,
    EDITOR_CURSOR_SIZE_NWSE,
    EDITOR_CURSOR_SIZE_NESW,
    EDITOR_CURSOR_SIZE_NS,
    EDITOR_CURSOR_SIZE_WE,
};

class CScreenEditorRectTracker {
public:
    /// Solid line (1) with the handles outside the rectangle (16).
    static constexpr unsigned kStyle = 17;
    static constexpr int kHandleSize = 6;

    CScreenEditorRectTracker() = default;
    /// Empty bounds leave moving and sizing unbounded.
    CScreenEditorRectTracker(const CRect& rect, const CRect& rcBounds) : m_rect(rect), m_rcBounds(rcBounds) {}

    /// A handle, the middle, or nothing.
    int HitTest(CPoint point) const;
    /// The handle's square outside the rectangle; empty for the middle and nothing.
    CRect GetHandleRect(int nHit) const;
    /// The sizing cursor of a handle; EDITOR_CURSOR_DEFAULT for the middle and nothing.
    static int GetHandleCursor(int nHit);
    /// The frame and the handles.
    void Draw(ICanvas& canvas) const;

    /// Tracking a press on the hit part; the rectangle follows TrackTo until EndTrack.
    void BeginTrack(int nHit, CPoint point);
    /// A rubber band from the point: a point rectangle that grows to the right and down, never inverted,
    /// without minimum size or bounds.
    void BeginRubberBand(CPoint point);
    void TrackTo(CPoint point);
    /// Takes the last position; true when the rectangle differs from where the tracking began.
    bool EndTrack(CPoint point);
    bool IsTracking() const { return m_nTrackHit != TRACKER_HIT_NOTHING; }

    CRect m_rect;
    CRect m_rcBounds;
    /// Sizing keeps at least this size; a rubber band has none.
    CSize m_sizeMin{kCtrlMinSize, kCtrlMinSize};

private:
    CRect Moved(CPoint offset) const;
    CRect Sized(CPoint offset) const;
    CRect RubberBand(CPoint point) const;

    int m_nTrackHit = TRACKER_HIT_NOTHING;
    bool m_bRubberBand = false;
    CPoint m_ptStart;
    CRect m_rcStart;
};
