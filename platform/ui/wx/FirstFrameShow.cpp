#include "platform/ui/wx/FirstFrameShow.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>

namespace {

constexpr const char* kAnimationsSetting = "gtk-enable-animations";

bool AnimationsOn()
{
    gboolean bOn = FALSE;
    g_object_get(gtk_settings_get_default(), kAnimationsSetting, &bOn, nullptr);
    return bOn;
}

// The program's own value goes: the desktop's setting, or the toolkit's default, holds again.
void GiveBackAnimations(gpointer, GClosure*)
{
    gtk_settings_reset_property(gtk_settings_get_default(), kAnimationsSetting);
}

void OnFirstFramePainted(GdkFrameClock* pClock, gpointer)
{
    // The handler's end gives the animations back, as it does when the clock goes first.
    g_signal_handlers_disconnect_by_func(pClock, reinterpret_cast<gpointer>(&OnFirstFramePainted), nullptr);
}

}  // namespace

void ShowWithoutFirstAnimations(wxTopLevelWindow& window)
{
    if (!AnimationsOn()) {
        window.Show();
        return;
    }
    g_object_set(gtk_settings_get_default(), kAnimationsSetting, FALSE, nullptr);
    window.Show();
    GdkFrameClock* pClock = gtk_widget_get_frame_clock(window.GetHandle());
    if (!pClock) {
        GiveBackAnimations(nullptr, nullptr);
        return;
    }
    g_signal_connect_data(pClock, "after-paint", G_CALLBACK(&OnFirstFramePainted), nullptr, &GiveBackAnimations,
                          GConnectFlags(0));
}
