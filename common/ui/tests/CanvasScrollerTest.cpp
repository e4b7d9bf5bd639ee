/*
 * Tests CCanvasScroller on a real window, comparing its position and page with what the window's
 * own scroll bars report. The fixture builds a new frame and canvas for each test, and the canvas
 * passes its size events to the scroller. Page sizes depend on the desktop, so expected values are
 * computed from PageSize() and not written as numbers.
 */
#include "common/ui/CanvasScroller.h"

#include <wx/frame.h>
#include <wx/window.h>

#include <gtest/gtest.h>

namespace {

// A window that forwards to its scroller as the layout editor's drawing area does.
class CTestCanvas : public wxWindow {
public:
    explicit CTestCanvas(wxWindow* pParent)
        : wxWindow(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL)
    {
        m_Scroller.AttachWnd(this);
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            m_Scroller.OnSize();
            // The scroller only listens; the window's default size handling must still run.
            event.Skip();
        });
    }
    CCanvasScroller m_Scroller;
};

class CanvasScrollerTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "canvas", wxDefaultPosition, wxSize(420, 320));
        // The frame owns the canvas, so destroying the frame in TearDown deletes both.
        m_pCanvas = new CTestCanvas(m_pFrame);
        m_pFrame->Show();
        m_pFrame->Layout();
        // Measured before a display size is set.
        m_Client = m_pCanvas->GetClientSize();
    }
    void TearDown() override
    {
        m_pFrame->Hide();  // a last visible frame stays on the screen until the next idle time
        m_pFrame->Destroy();
    }

    CCanvasScroller& Scroller() { return m_pCanvas->m_Scroller; }

    wxFrame* m_pFrame = nullptr;
    CTestCanvas* m_pCanvas = nullptr;
    wxSize m_Client;
};

}  // namespace

TEST_F(CanvasScrollerTest, CanvasThatFitsHasNoPageAndNoPosition)
{
    Scroller().SetDisplaySize(2000, 2000);
    Scroller().OnVScroll(wxEVT_SCROLLWIN_PAGEDOWN, 0);
    // The position must be off zero first, or the reset checked below would prove nothing.
    ASSERT_GT(Scroller().ScrollPosition().y, 0);

    Scroller().SetDisplaySize(50, 40);
    EXPECT_EQ(Scroller().PageSize(), wxSize(0, 0));
    EXPECT_EQ(Scroller().ScrollPosition(), wxPoint(0, 0));
    // A bar without use may report a range of 0 or 1, so both pass.
    EXPECT_LE(m_pCanvas->GetScrollRange(wxVERTICAL), 1);
    EXPECT_FALSE(Scroller().OnMouseWheel(-120, 3));
    EXPECT_EQ(Scroller().ScrollPosition(), wxPoint(0, 0));
}

TEST_F(CanvasScrollerTest, LargerCanvasGetsPagesAndBars)
{
    Scroller().SetDisplaySize(1000, 900);
    const wxSize page = Scroller().PageSize();
    EXPECT_GT(page.x, 0);
    EXPECT_LT(page.x, 1000);
    // The page covers at least the client area measured in SetUp.
    EXPECT_GE(page.x, m_Client.x);
    EXPECT_GT(page.y, 0);
    EXPECT_EQ(m_pCanvas->GetScrollRange(wxVERTICAL), 900);
    EXPECT_EQ(m_pCanvas->GetScrollThumb(wxVERTICAL), page.y);
}

// The rows run in order on one scroller, each starting where the last one stopped. With a page of
// 300 the limit is 900 - 300 = 600 and the positions are 0, 60, 360, 590, 600, 600, 600, 600, 300
// and 0. The window's bar has to show the same position after each step.
TEST_F(CanvasScrollerTest, ScrollStepsStopAtBothEnds)
{
    Scroller().SetDisplaySize(1000, 900);
    const int nMaximum = 900 - Scroller().PageSize().y;
    struct {
        wxEventType code;
        int nTrack;
        int nExpected;
        const char* pszWhat;
    } const rows[] = {
        {wxEVT_SCROLLWIN_LINEUP, 0, 0, "line up at the top"},
        {wxEVT_SCROLLWIN_LINEDOWN, 0, 60, "line down"},
        {wxEVT_SCROLLWIN_PAGEDOWN, 0, 60 + Scroller().PageSize().y, "page down"},
        {wxEVT_SCROLLWIN_THUMBTRACK, nMaximum - 10, nMaximum - 10, "thumb track"},
        {wxEVT_SCROLLWIN_LINEDOWN, 0, nMaximum, "line down near the end"},
        {wxEVT_SCROLLWIN_LINEDOWN, 0, nMaximum, "line down at the end"},
        {wxEVT_SCROLLWIN_THUMBRELEASE, 5000, nMaximum, "thumb beyond the end"},
        {wxEVT_SCROLLWIN_TOP, 0, nMaximum, "other codes"},
        {wxEVT_SCROLLWIN_PAGEUP, 0, nMaximum - Scroller().PageSize().y, "page up"},
        {wxEVT_SCROLLWIN_THUMBTRACK, -40, 0, "thumb before the start"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        Scroller().OnVScroll(row.code, row.nTrack);
        EXPECT_EQ(Scroller().ScrollPosition().y, row.nExpected);
        EXPECT_EQ(m_pCanvas->GetScrollPos(wxVERTICAL), row.nExpected);
    }
    // Vertical steps leave the horizontal position alone.
    EXPECT_EQ(Scroller().ScrollPosition().x, 0);
}

TEST_F(CanvasScrollerTest, ScrollEventsOfEitherBarReachTheirDirection)
{
    Scroller().SetDisplaySize(1000, 900);
    wxScrollWinEvent horizontal(wxEVT_SCROLLWIN_LINEDOWN, 0, wxHORIZONTAL);
    Scroller().OnScroll(horizontal);
    EXPECT_EQ(Scroller().ScrollPosition(), wxPoint(60, 0));
    wxScrollWinEvent vertical(wxEVT_SCROLLWIN_THUMBTRACK, 33, wxVERTICAL);
    Scroller().OnScroll(vertical);
    // The second event moves y to 33 and must keep the 60 that the first one gave x.
    EXPECT_EQ(Scroller().ScrollPosition(), wxPoint(60, 33));
}

TEST_F(CanvasScrollerTest, WheelScrollsByTheSystemLinesOrAPage)
{
    Scroller().SetDisplaySize(1000, 3000);
    // A negative delta scrolls down. One notch of 3 lines moves 60 pixels, 9 lines move 180 and
    // two notches of 3 lines move 120. The upward row comes after downward ones, so that it has
    // room to move, and the canvas is 3000 high so that the last row's whole page fits.
    struct {
        int nDelta;
        int nLines;
        int nMove;
    } const rows[] = {
        {-120, 3, 60},  {-120, 9, 180},
        {-240, 3, 120}, {-60, 3, 60},  // less than a notch still moves one line
        {120, 3, -60},  {-120, CCanvasScroller::kWheelPage, Scroller().PageSize().y},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nDelta << " " << row.nLines);
        // The position carries over from row to row, so each row checks the difference.
        const int nBefore = Scroller().ScrollPosition().y;
        EXPECT_TRUE(Scroller().OnMouseWheel(row.nDelta, row.nLines));
        EXPECT_EQ(Scroller().ScrollPosition().y - nBefore, row.nMove);
    }
}

TEST_F(CanvasScrollerTest, WheelEventCountsNotchesByItsOwnDelta)
{
    Scroller().SetDisplaySize(1000, 3000);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    // Rotation over delta gives the notches: -240 / 120 is two down, and at 3 lines each they move
    // 2 * 60 = 120 pixels.
    wheel.m_wheelRotation = -240;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    EXPECT_TRUE(Scroller().OnMouseWheel(wheel));
    EXPECT_EQ(Scroller().ScrollPosition().y, 120);

    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 60;  // a device with finer notches: two of them
    EXPECT_TRUE(Scroller().OnMouseWheel(wheel));
    EXPECT_EQ(Scroller().ScrollPosition().y, 0);
}

// The position grows in proportion to the page, in whole numbers rounded down: if the page went
// from 300 to 400, position 400 would become 400 * 400 / 300 = 533.
TEST_F(CanvasScrollerTest, ResizeScalesThePositionToTheNewPage)
{
    Scroller().SetDisplaySize(1000, 3000);
    Scroller().OnVScroll(wxEVT_SCROLLWIN_THUMBTRACK, 400);
    const int nOldPage = Scroller().PageSize().y;

    m_pFrame->SetClientSize(m_pFrame->GetClientSize() + wxSize(0, 100));
    m_pFrame->Layout();
    // Called directly, so the check does not depend on when a size event arrives.
    Scroller().UpdateScrollBars();
    const int nNewPage = Scroller().PageSize().y;
    // With an unchanged page the formula would give 400 again and show nothing.
    ASSERT_GT(nNewPage, nOldPage);
    EXPECT_EQ(Scroller().ScrollPosition().y, 400 * nNewPage / nOldPage);
}

// Scrolling may reach 900 - page itself, but UpdateScrollBars holds the position one pixel below
// that. With a page of 300 the thumb stops at 600 and the update moves it to 599, although the
// page has not changed.
TEST_F(CanvasScrollerTest, PositionAfterAResizeStaysBelowTheScrollLimit)
{
    Scroller().SetDisplaySize(1000, 900);
    Scroller().UpdateScrollBars();  // the bars have taken their room: the page stays from here on
    Scroller().OnVScroll(wxEVT_SCROLLWIN_THUMBTRACK, 5000);
    const int nPage = Scroller().PageSize().y;
    ASSERT_EQ(Scroller().ScrollPosition().y, 900 - nPage);

    Scroller().UpdateScrollBars();
    // Shows that the lost pixel comes from the limit and not from scaling to another page.
    ASSERT_EQ(Scroller().PageSize().y, nPage);
    EXPECT_EQ(Scroller().ScrollPosition().y, 900 - nPage - 1);
    EXPECT_EQ(m_pCanvas->GetScrollPos(wxVERTICAL), Scroller().ScrollPosition().y);
}

TEST_F(CanvasScrollerTest, ScrollToOriginResetsOnlyTheDirectionsAsked)
{
    Scroller().SetDisplaySize(1000, 900);
    Scroller().OnHScroll(wxEVT_SCROLLWIN_LINEDOWN, 0);
    Scroller().OnVScroll(wxEVT_SCROLLWIN_LINEDOWN, 0);
    // The first flag is for the horizontal direction, the second for the vertical one; both
    // positions stand at 60 before this call.
    Scroller().ScrollToOrigin(false, true);
    EXPECT_EQ(Scroller().ScrollPosition(), wxPoint(60, 0));
    EXPECT_EQ(m_pCanvas->GetScrollPos(wxVERTICAL), 0);
    Scroller().ScrollToOrigin(true, false);
    EXPECT_EQ(Scroller().ScrollPosition(), wxPoint(0, 0));
}

// Without AttachWnd there is no window to measure or to set bars on: the display size is kept,
// scrolling and the wheel change nothing, and the page stays empty. It needs no frame, so it does
// not use the fixture.
TEST(CanvasScrollerDetachedTest, DetachedScrollerOnlyKeepsItsSizes)
{
    CCanvasScroller scroller;
    scroller.SetDisplaySize(500, 400);
    scroller.OnVScroll(wxEVT_SCROLLWIN_LINEDOWN, 0);
    EXPECT_FALSE(scroller.OnMouseWheel(-120, 3));
    scroller.UpdateScrollBars();
    EXPECT_EQ(scroller.DisplaySize(), wxSize(500, 400));
    EXPECT_EQ(scroller.ScrollPosition(), wxPoint(0, 0));
    EXPECT_EQ(scroller.PageSize(), wxSize(0, 0));
}
