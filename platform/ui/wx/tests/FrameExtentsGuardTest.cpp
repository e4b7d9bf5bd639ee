#include "platform/ui/wx/FrameExtentsGuard.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <array>
#include <memory>

#include <gtest/gtest.h>

namespace {

struct SFrame {
    long nLeft, nRight, nTop, nBottom;
};

constexpr SFrame kFrame{1, 1, 20, 5};
constexpr SFrame kNoFrame{0, 0, 0, 0};
const wxSize kWindowSize(400, 300);

void Settle()
{
    for (int i = 0; i < 20; ++i) {
        gdk_display_sync(gdk_display_get_default());
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
}

// What the window manager writes on a window it frames, and on one it lets go of.
void WriteFrame(wxWindow& window, const SFrame& frame)
{
    const std::array<long, 4> values{frame.nLeft, frame.nRight, frame.nTop, frame.nBottom};
    gdk_property_change(gtk_widget_get_window(window.GetHandle()), gdk_atom_intern("_NET_FRAME_EXTENTS", FALSE),
                        gdk_atom_intern("CARDINAL", FALSE), 32, GDK_PROP_MODE_REPLACE,
                        reinterpret_cast<const guchar*>(values.data()), static_cast<gint>(values.size()));
    Settle();
}

std::unique_ptr<wxDialog> NewDialog(const char* pszTitle)
{
    return std::make_unique<wxDialog>(nullptr, wxID_ANY, pszTitle, wxDefaultPosition, wxDefaultSize,
                                      wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
}

// The client area of a new window of the given outer size: what wx holds the frame to be.
wxSize NewWindowClientSize()
{
    const std::unique_ptr<wxDialog> pNext = NewDialog("next");
    pNext->SetSize(kWindowSize);
    return pNext->GetClientSize();
}

wxSize Inside(const SFrame& frame)
{
    return wxSize(kWindowSize.x - static_cast<int>(frame.nLeft + frame.nRight),
                  kWindowSize.y - static_cast<int>(frame.nTop + frame.nBottom));
}

// The frame wx holds is the program's for all windows: the test gives back the one of a display without a
// window manager.
class FrameExtentsGuardTest : public testing::Test {
protected:
    ~FrameExtentsGuardTest() override
    {
        const std::unique_ptr<wxDialog> pShown = NewDialog("shown");
        pShown->Show();
        Settle();
        WriteFrame(*pShown, kNoFrame);
    }
};

}  // namespace

TEST_F(FrameExtentsGuardTest, OnlyAWindowOnTheScreenTellsTheFrameOfTheNextWindow)
{
    struct SCase {
        const char* pszWhat;
        bool bShownAgain;
        SFrame written;  // after the window was hidden (and shown again)
        SFrame expected;
    };
    const SCase cases[] = {
        {"hidden: the window manager let it go", false, kNoFrame, kFrame},
        {"shown again: framed anew", true, SFrame{2, 2, 30, 6}, SFrame{2, 2, 30, 6}},
    };
    const CFrameExtentsGuard guard;
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.pszWhat);
        const std::unique_ptr<wxDialog> pClosed = NewDialog("closed");
        pClosed->Show();
        Settle();
        WriteFrame(*pClosed, kFrame);
        ASSERT_EQ(NewWindowClientSize(), Inside(kFrame));
        pClosed->Hide();
        Settle();
        if (row.bShownAgain) {
            pClosed->Show();
            Settle();
        }
        WriteFrame(*pClosed, row.written);
        EXPECT_EQ(NewWindowClientSize(), Inside(row.expected));
    }
}
