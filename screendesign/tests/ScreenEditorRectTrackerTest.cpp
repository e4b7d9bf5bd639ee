/*
 * Checks the tracker that moves and sizes a rectangle with the mouse, without a window. HitTest
 * turns a point into a hit code, BeginTrack starts a drag with that code, TrackTo follows the
 * mouse, and EndTrack applies the last point and tells whether the rectangle changed. A rubber
 * band goes through the same end call but follows looser size rules. Drawing goes to a canvas that
 * records its calls.
 */
#include "screendesign/ScreenEditorRectTracker.h"

#include "screens/tests/FakeCanvas.h"

#include <gtest/gtest.h>

TEST(ScreenEditorRectTrackerTest, TheHandlesLieOutsideTheRectangleAndTheMiddleInsideIt)
{
    const CScreenEditorRectTracker tracker(CRect(100, 100, 200, 150), CRect());
    // The handles lie just outside the edges, so (96, 96) hits the top-left one while (100, 100)
    // is already the middle. The right and bottom edges do not belong to the inside, which ends at
    // (199, 149). A point between two handles, such as (120, 96), hits nothing.
    struct {
        CPoint pt;
        int nHit;
        int nCursor;
    } const rows[] = {
        {CPoint(96, 96), TRACKER_HIT_TOP_LEFT, EDITOR_CURSOR_SIZE_NWSE},
        {CPoint(203, 97), TRACKER_HIT_TOP_RIGHT, EDITOR_CURSOR_SIZE_NESW},
        {CPoint(205, 155), TRACKER_HIT_BOTTOM_RIGHT, EDITOR_CURSOR_SIZE_NWSE},
        {CPoint(94, 150), TRACKER_HIT_BOTTOM_LEFT, EDITOR_CURSOR_SIZE_NESW},
        {CPoint(150, 95), TRACKER_HIT_TOP, EDITOR_CURSOR_SIZE_NS},
        {CPoint(201, 125), TRACKER_HIT_RIGHT, EDITOR_CURSOR_SIZE_WE},
        {CPoint(148, 152), TRACKER_HIT_BOTTOM, EDITOR_CURSOR_SIZE_NS},
        {CPoint(97, 123), TRACKER_HIT_LEFT, EDITOR_CURSOR_SIZE_WE},
        {CPoint(100, 100), TRACKER_HIT_MIDDLE, EDITOR_CURSOR_DEFAULT},
        {CPoint(199, 149), TRACKER_HIT_MIDDLE, EDITOR_CURSOR_DEFAULT},
        {CPoint(120, 96), TRACKER_HIT_NOTHING, EDITOR_CURSOR_DEFAULT},
        {CPoint(300, 300), TRACKER_HIT_NOTHING, EDITOR_CURSOR_DEFAULT},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nHit);
        EXPECT_EQ(tracker.HitTest(row.pt), row.nHit);
        EXPECT_EQ(CScreenEditorRectTracker::GetHandleCursor(row.nHit), row.nCursor);
    }
}

TEST(ScreenEditorRectTrackerTest, MovingAndSizingStayInsideTheBoundsAndAboveTheMinimum)
{
    const CRect rcBounds(0, 0, 400, 300);
    // Moving keeps the size: -500 stops at left 0 with the width still 100. Sizing stops at 10:
    // the top-left handle dragged by 150 stops at 190 and 140, 10 short of the fixed right and
    // bottom edges. A side handle ignores the other axis, so the left one drops the 70.
    struct {
        int nHit;
        CPoint offset;
        CRect rcExpected;
    } const rows[] = {
        {TRACKER_HIT_MIDDLE, CPoint(10, 20), CRect(110, 120, 210, 170)},
        {TRACKER_HIT_MIDDLE, CPoint(-500, 0), CRect(0, 100, 100, 150)},
        {TRACKER_HIT_MIDDLE, CPoint(500, 500), CRect(300, 250, 400, 300)},
        {TRACKER_HIT_BOTTOM_RIGHT, CPoint(30, 40), CRect(100, 100, 230, 190)},
        {TRACKER_HIT_BOTTOM_RIGHT, CPoint(500, 500), CRect(100, 100, 400, 300)},
        {TRACKER_HIT_TOP_LEFT, CPoint(150, 150), CRect(190, 140, 200, 150)},
        {TRACKER_HIT_LEFT, CPoint(-200, 70), CRect(0, 100, 200, 150)},
        {TRACKER_HIT_TOP, CPoint(40, -40), CRect(100, 60, 200, 150)},
        {TRACKER_HIT_TOP_RIGHT, CPoint(-95, -20), CRect(100, 80, 110, 150)},
        {TRACKER_HIT_BOTTOM, CPoint(0, -45), CRect(100, 100, 200, 110)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nHit);
        CScreenEditorRectTracker tracker(CRect(100, 100, 200, 150), rcBounds);
        const CPoint ptStart(150, 125);
        tracker.BeginTrack(row.nHit, ptStart);
        EXPECT_TRUE(tracker.IsTracking());
        // A step in between must leave no trace in the final rectangle.
        tracker.TrackTo(CPoint(ptStart.x + 1, ptStart.y + 1));
        EXPECT_TRUE(tracker.EndTrack(CPoint(ptStart.x + row.offset.x, ptStart.y + row.offset.y)));
        EXPECT_FALSE(tracker.IsTracking());
        EXPECT_EQ(tracker.m_rect, row.rcExpected);
    }
}

TEST(ScreenEditorRectTrackerTest, ATrackingThatEndsWhereItBeganReportsNoChange)
{
    CScreenEditorRectTracker tracker(CRect(10, 10, 50, 50), CRect(0, 0, 100, 100));
    tracker.BeginTrack(TRACKER_HIT_MIDDLE, CPoint(20, 20));
    tracker.TrackTo(CPoint(40, 40));
    // The rectangle did move on the way, but the result compares the end with the start.
    EXPECT_FALSE(tracker.EndTrack(CPoint(20, 20)));
    EXPECT_EQ(tracker.m_rect, CRect(10, 10, 50, 50));
    tracker.TrackTo(CPoint(90, 90));  // not tracking any more
    EXPECT_EQ(tracker.m_rect, CRect(10, 10, 50, 50));
}

TEST(ScreenEditorRectTrackerTest, ARubberBandGrowsFromThePressPointWithoutMinimumOrInverting)
{
    // Both axes are limited on their own: dragging to (900, 30) keeps the width of 850 while the
    // height stays 0. The 3 x 4 band shows that the minimum of 10 does not apply here.
    struct {
        CPoint ptTo;
        CRect rcExpected;
    } const rows[] = {
        {CPoint(50, 40), CRect(50, 40, 50, 40)},
        {CPoint(53, 44), CRect(50, 40, 53, 44)},
        {CPoint(20, 10), CRect(50, 40, 50, 40)},
        {CPoint(900, 30), CRect(50, 40, 900, 40)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ptTo.x);
        // Built without bounds, so the band may reach 900.
        CScreenEditorRectTracker tracker;
        tracker.BeginRubberBand(CPoint(50, 40));
        tracker.EndTrack(row.ptTo);
        EXPECT_EQ(tracker.m_rect, row.rcExpected);
    }
}

TEST(ScreenEditorRectTrackerTest, DrawingGivesTheFrameAndEightHandles)
{
    CFakeCanvas canvas;
    const CScreenEditorRectTracker tracker(CRect(10, 10, 40, 30), CRect());
    tracker.Draw(canvas);
    // One frame on the rectangle itself, then the eight handles filled in the order of their
    // GetHandleRect index.
    ASSERT_EQ(canvas.m_Calls.size(), 9u);
    EXPECT_EQ(canvas.m_Calls[0].strWhat, "frame");
    EXPECT_EQ(canvas.m_Calls[0].rect, CRect(10, 10, 40, 30));
    for (size_t i = 1; i < canvas.m_Calls.size(); ++i) {
        EXPECT_EQ(canvas.m_Calls[i].strWhat, "fill");
        EXPECT_EQ(canvas.m_Calls[i].rect, tracker.GetHandleRect(static_cast<int>(i - 1)));
        EXPECT_EQ(canvas.m_Calls[i].rect.Width(), CScreenEditorRectTracker::kHandleSize);
    }
}
