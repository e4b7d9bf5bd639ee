#include "platform/ui/wx/FirstFrameShow.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

namespace {

constexpr const char* kAnimationsSetting = "gtk-enable-animations";

bool AnimationsOn()
{
    gboolean bOn = FALSE;
    g_object_get(gtk_settings_get_default(), kAnimationsSetting, &bOn, nullptr);
    return bOn;
}

void Settle()
{
    for (int i = 0; i < 20; ++i) {
        gdk_display_sync(gdk_display_get_default());
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

// A window with a scrolled part, as the main window's lists are.
wxFrame* NewFrame()
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "first frame", wxPoint(40, 40), wxSize(320, 200));
    auto* pList = new wxListBox(pFrame, wxID_ANY);
    for (int i = 0; i < 50; ++i)
        pList->Append(wxString::Format("row %d", i));
    return pFrame;
}

class FirstFrameShowTest : public testing::Test {
protected:
    ~FirstFrameShowTest() override { gtk_settings_reset_property(gtk_settings_get_default(), kAnimationsSetting); }
};

}  // namespace

TEST_F(FirstFrameShowTest, AnimationsAreHeldOnlyUntilTheFirstFrameAndTheDesktopsChoiceHoldsAfter)
{
    struct SCase {
        const char* pszWhat;
        bool bOnBefore;  // the setting before the window is shown
        bool bGoneBeforePainted;  // the window is destroyed before it could paint
        bool bOnWhileShowing;  // right after the call, before any frame
        bool bOnAfter;  // once the window has painted (or is gone)
    };
    const SCase kCases[] = {
        {"on: held while the window comes up, back after its first frame", true, false, false, true},
        {"off: left off", false, false, false, false},
        {"on, the window gone before its first frame: back", true, true, false, true},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        gtk_settings_reset_property(gtk_settings_get_default(), kAnimationsSetting);
        ASSERT_TRUE(AnimationsOn()) << "the display's default has the animations on";
        if (!c.bOnBefore)
            g_object_set(gtk_settings_get_default(), kAnimationsSetting, FALSE, nullptr);
        wxFrame* pFrame = NewFrame();
        ShowWithoutFirstAnimations(*pFrame);
        EXPECT_TRUE(pFrame->IsShown());
        EXPECT_EQ(c.bOnWhileShowing, AnimationsOn());
        if (c.bGoneBeforePainted) {
            delete pFrame;
            pFrame = nullptr;
        }
        Settle();
        EXPECT_EQ(c.bOnAfter, AnimationsOn());
        delete pFrame;
        Settle();
        EXPECT_EQ(c.bOnAfter, AnimationsOn()) << "a later window changes nothing";
    }
}
