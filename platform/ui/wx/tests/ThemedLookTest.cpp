// The theme's parts drawn from their kept looks are what the renderer draws itself, for each part and
// state, at each size and place, the first time and the next.

#include "platform/ui/wx/ThemedLook.h"

#include "platform/ui/wx/tests/support/ImageCompare.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/renderer.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

wxImage DrawOnCanvas(const std::function<void(wxDC&)>& draw)
{
    wxBitmap canvas(120, 60, 24);
    {
        wxMemoryDC dc(canvas);
        dc.SetBackground(wxBrush(wxColour(200, 180, 90)));  // a face no theme draws, so no part blends away
        dc.Clear();
        draw(dc);
    }
    return canvas.ConvertToImage();
}

void DrawWithRenderer(EThemedPart part, wxWindow* pWindow, wxDC& dc, const wxRect& rect, int nFlags)
{
    wxRendererNative& renderer = wxRendererNative::Get();
    if (part == EThemedPart::PushButton)
        renderer.DrawPushButton(pWindow, dc, rect, nFlags);
    else if (part == EThemedPart::CheckBox)
        renderer.DrawCheckBox(pWindow, dc, rect, nFlags);
    else
        renderer.DrawRadioBitmap(pWindow, dc, rect, nFlags);
}

}  // namespace

TEST(ThemedLookTest, EachPartAndStateIsWhatTheRendererDraws)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "looks");
    const struct {
        EThemedPart part;
        int nFlags;
        wxRect rect;
    } cases[] = {
        {EThemedPart::PushButton, 0, wxRect(7, 5, 75, 23)},
        {EThemedPart::PushButton, wxCONTROL_PRESSED, wxRect(7, 5, 75, 23)},
        {EThemedPart::PushButton, wxCONTROL_DISABLED, wxRect(7, 5, 75, 23)},
        {EThemedPart::PushButton, wxCONTROL_ISDEFAULT | wxCONTROL_CURRENT, wxRect(7, 5, 75, 23)},
        {EThemedPart::PushButton, 0, wxRect(20, 11, 90, 40)},
        {EThemedPart::CheckBox, 0, wxRect(3, 3, 13, 13)},
        {EThemedPart::CheckBox, wxCONTROL_CHECKED, wxRect(3, 3, 13, 13)},
        {EThemedPart::CheckBox, wxCONTROL_CHECKED | wxCONTROL_DISABLED, wxRect(40, 20, 13, 13)},
        {EThemedPart::Radio, 0, wxRect(3, 3, 13, 13)},
        {EThemedPart::Radio, wxCONTROL_CHECKED, wxRect(60, 30, 13, 13)},
    };
    for (int nRound = 0; nRound < 2; ++nRound)
        for (const auto& look : cases) {
            SCOPED_TRACE(testing::Message() << "part " << static_cast<int>(look.part) << ", flags " << look.nFlags
                                            << ", round " << nRound);
            const wxImage expected =
                DrawOnCanvas([&](wxDC& dc) { DrawWithRenderer(look.part, pFrame, dc, look.rect, look.nFlags); });
            const wxImage drawn =
                DrawOnCanvas([&](wxDC& dc) { DrawThemedPart(look.part, pFrame, dc, look.rect, look.nFlags); });
            const SImageDifference difference = CompareImages(expected, drawn);
            EXPECT_TRUE(difference.bSameSize);
            // Blending a kept look onto the face rounds a level apart where the renderer's edges are soft.
            EXPECT_LE(difference.nMaxChannelDelta, 1) << difference.nDifferingPixels << " pixels differ";
        }
    pFrame->Destroy();
}
