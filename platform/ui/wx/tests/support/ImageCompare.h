#pragma once
// How far two pictures of the same size lie apart, for tests that hold a rendered window against a grab of
// the screen.

#include <wx/image.h>

struct SImageDifference {
    bool bSameSize = false;
    int nDifferingPixels = 0;  // pixels with any channel apart
    int nMaxChannelDelta = 0;  // the largest difference of one channel
};

SImageDifference CompareImages(const wxImage& first, const wxImage& second);

/// The rendered and the grabbed pictures of one window agree when no channel lies more than this apart...
constexpr int kRenderGrabMaxChannelDelta = 32;
/// ...on at most this share of the pixels (the X server and cairo round antialiased edges apart).
constexpr double kRenderGrabMaxDifferingShare = 0.01;

/// Whether the difference lies within the tolerance above.
bool IsWithinRenderTolerance(const SImageDifference& difference, const wxImage& image);
