/*
 * Checks when a dock manager asks for a repaint, given the region of the frame that was exposed.
 * The fixture lays out a center and a bottom pane in a real frame, and the test feeds NeedsRepaint
 * regions built from the panes' current rectangles. An area covered by panes needs no repaint; one
 * that reaches the caption or the empty space of the layout does.
 */
#include "common/ui/DockManager.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/region.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DockManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Dock", wxDefaultPosition, wxSize(600, 400));
        m_Dock.Manage(m_pFrame);
        m_pCenter = new wxPanel(m_pFrame);
        m_pBottom = new wxPanel(m_pFrame);
        m_Dock.AddPane(m_pCenter, wxAuiPaneInfo().Name("center").CenterPane());
        m_Dock.AddPane(m_pBottom, wxAuiPaneInfo().Name("bottom").Caption("Output").Bottom().BestSize(600, 120));
        m_Dock.Update();
        m_pFrame->Show();
        // Lets the waiting size and layout events run, so that the pane rectangles the test reads
        // are the final ones.
        wxTheApp->Yield(true);
    }
    void TearDown() override
    {
        // The manager must let go of the frame while the frame still exists, so this comes before
        // Destroy.
        m_Dock.UnInit();
        m_pFrame->Destroy();
    }

    wxFrame* m_pFrame = nullptr;
    CDockManager m_Dock;
    wxPanel* m_pCenter = nullptr;
    wxPanel* m_pBottom = nullptr;
};

}  // namespace

TEST_F(DockManagerTest, RepaintsOnlyWhereTheLayoutShows)
{
    struct SCase {
        const char* what;
        // A function rather than a region, because the panes get their rectangles only when the
        // layout has run, and a case may follow one that changed it.
        std::function<wxRegion()> exposed;
        const char* hidden;  // a pane hidden after the area was taken
        bool bRepaint;
    };
    const auto rectOf = [](const wxWindow* p) { return p->GetRect(); };
    const SCase cases[] = {
        {"inside the center pane", [&] { return wxRegion(rectOf(m_pCenter).Deflate(4)); }, nullptr, false},
        {"the whole bottom pane", [&] { return wxRegion(rectOf(m_pBottom)); }, nullptr, false},
        {"both panes and nothing between",
         [&] {
             wxRegion region(rectOf(m_pCenter));
             region.Union(rectOf(m_pBottom));
             return region;
         },
         nullptr, false},
        {"the caption above the bottom pane",
         [&] {
             const wxRect pane = rectOf(m_pBottom);
             // Three rows starting four above the pane, so from y - 4 to y - 2: the strip lies in
             // the caption and does not touch the pane itself.
             return wxRegion(wxRect(pane.x, pane.y - 4, pane.width, 3));
         },
         nullptr, true},
        {"the whole window", [&] { return wxRegion(wxRect(m_pFrame->GetClientSize())); }, nullptr, true},
        {"the center's place once the center is hidden", [&] { return wxRegion(rectOf(m_pCenter)); }, "center", true},
        {"the bottom's place, now the center's", [&] { return wxRegion(rectOf(m_pBottom)); }, "bottom", false},
        {"nothing exposed", [] { return wxRegion(); }, nullptr, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the pane is hidden, so the region is the place the pane used to have. With
        // the bottom pane gone the center grows over that place, hence no repaint; with the center
        // gone nothing covers it.
        const wxRegion exposed = c.exposed();
        if (c.hidden) {
            m_Dock.GetPane(c.hidden).Hide();
            m_Dock.Update();
        }
        EXPECT_EQ(m_Dock.NeedsRepaint(exposed), c.bRepaint);
        if (c.hidden) {
            // Puts the layout back for the next case.
            m_Dock.GetPane(c.hidden).Show();
            m_Dock.Update();
        }
    }
}
