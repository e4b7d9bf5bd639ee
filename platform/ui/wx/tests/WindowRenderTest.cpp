/*
 * Checks a window rendered into memory against the screen and against itself in another position.
 * The fixture builds a frame whose canvas mixes a self-painted panel with native controls, and the
 * tests render that canvas through a callback that supplies the pixel buffer. A test that needs
 * pixels must call ShowAndSettle first, because a hidden window renders nothing.
 */
#include "platform/ui/wx/WindowRender.h"

#include "platform/ui/wx/ScreenGrab.h"
#include "platform/ui/wx/tests/support/ImageCompare.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

namespace {

// Adapts the callback form to a wxImage: the renderer announces the size, the image allocates that
// many pixels and hands out its own buffer. If the callback never runs, the image stays invalid,
// which the hidden window test relies on.
bool RenderWindow(wxWindow& window, wxImage& image)
{
    return RenderWindow(window, [&image](int nWidth, int nHeight) {
        // Passing false skips clearing the new pixels.
        image.Create(nWidth, nHeight, false);
        return image.GetData();
    });
}

// A window that paints itself through wx: its text is where surface font options matter.
class CPaintedPanel : public wxPanel {
public:
    CPaintedPanel(wxWindow* pParent, const wxPoint& position) : wxPanel(pParent, wxID_ANY, position, wxSize(160, 60))
    {
        // With this style wx leaves the background to the paint handler, so the handler has to
        // cover the whole client area, as its rectangle does.
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetBrush(*wxYELLOW_BRUSH);
            dc.DrawRectangle(GetClientRect());
            dc.DrawText("Welcome to the Setup", 6, 6);
        });
    }
};

class WindowRenderTest : public testing::Test {
protected:
    WindowRenderTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "render", wxPoint(40, 40), wxSize(420, 260));
        // The window paints its own background, as a screen's canvas does.
        m_pCanvas = new wxPanel(m_pFrame);
        m_pCanvas->SetBackgroundColour(wxColour(236, 233, 216));
        // The parent owns its children, so no pointer needs keeping.
        new CPaintedPanel(m_pCanvas, wxPoint(10, 10));
        new wxButton(m_pCanvas, wxID_ANY, "&Next >", wxPoint(300, 200), wxSize(90, 28));
        new wxTextCtrl(m_pCanvas, wxID_ANY, "C:\\Program Files\\Sample", wxPoint(10, 90), wxSize(220, -1));
        auto* pList = new wxListBox(m_pCanvas, wxID_ANY, wxPoint(240, 10), wxSize(150, 80));
        pList->Append("Program files");
        pList->Append("Documentation");
    }
    ~WindowRenderTest() override
    {
        m_pFrame->Destroy();
        // Destroy on a top-level window only queues the deletion. Idle processing carries it out,
        // so the frame does not linger into the next test.
        wxTheApp->ProcessIdle();
    }

    // Show returns before the window system has mapped and painted the window. Thirty rounds of
    // handling events and sleeping 10 ms give it at least 300 ms.
    void ShowAndSettle(wxTopLevelWindow& window)
    {
        window.Show();
        for (int i = 0; i < 30; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
    }

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pCanvas = nullptr;
};

}  // namespace

TEST_F(WindowRenderTest, ARenderedWindowHoldsWhatTheScreenShows)
{
    ShowAndSettle(*m_pFrame);
    wxImage rendered, grabbed;
    ASSERT_TRUE(RenderWindow(*m_pCanvas, rendered));
    // This reads the desktop itself, so another window lying over the canvas would show up as a
    // difference.
    ASSERT_TRUE(GrabScreenArea(m_pCanvas->GetScreenRect(), grabbed));
    const SImageDifference difference = CompareImages(rendered, grabbed);
    EXPECT_TRUE(difference.bSameSize);
    EXPECT_TRUE(IsWithinRenderTolerance(difference, rendered))
        << difference.nDifferingPixels << " pixels differ, by up to " << difference.nMaxChannelDelta;
}

TEST_F(WindowRenderTest, AWindowOffTheDesktopRendersTheSameAsOnIt)
{
    ShowAndSettle(*m_pFrame);
    wxImage shown, moved;
    ASSERT_TRUE(RenderWindow(*m_pCanvas, shown));
    // The frame is 420 by 260, so at this position its right edge is at -1580 and its bottom edge
    // at -1740.
    m_pFrame->Move(-2000, -2000);
    ShowAndSettle(*m_pFrame);
    ASSERT_TRUE(RenderWindow(*m_pCanvas, moved));
    const SImageDifference difference = CompareImages(shown, moved);
    EXPECT_TRUE(difference.bSameSize);
    // Both images come from the same renderer, so no tolerance is allowed here, unlike in the
    // comparison with the screen.
    EXPECT_EQ(difference.nDifferingPixels, 0);
}

TEST_F(WindowRenderTest, AHiddenWindowRendersNothing)
{
    wxImage image;
    EXPECT_FALSE(RenderWindow(*m_pCanvas, image));
    EXPECT_FALSE(image.IsOk());
}

TEST_F(WindowRenderTest, ATargetWithoutRoomGetsNothingDrawn)
{
    ShowAndSettle(*m_pFrame);
    wxSize asked;
    EXPECT_FALSE(RenderWindow(*m_pCanvas, [&asked](int nWidth, int nHeight) -> unsigned char* {
        asked = wxSize(nWidth, nHeight);
        return nullptr;
    }));
    // The size starts as 0 by 0, so a match also proves that the callback was asked before the
    // render gave up.
    EXPECT_EQ(asked, m_pCanvas->GetClientSize());
}
