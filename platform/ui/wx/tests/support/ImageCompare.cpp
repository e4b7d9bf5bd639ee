/*
 * Measures two pictures channel by channel, then judges the result: CompareImages gathers how many
 * pixels differ and by how much at worst, and IsWithinRenderTolerance holds both figures against
 * the header's limits.
 */
#include "ImageCompare.h"

#include <algorithm>
#include <cstdlib>

SImageDifference CompareImages(const wxImage& first, const wxImage& second)
{
    SImageDifference difference;
    difference.bSameSize = first.IsOk() && second.IsOk() && first.GetSize() == second.GetSize();
    if (!difference.bSameSize)
        return difference;
    const unsigned char* pFirst = first.GetData();
    const unsigned char* pSecond = second.GetData();
    const long nPixels = static_cast<long>(first.GetWidth()) * first.GetHeight();
    // wxImage keeps three bytes a pixel here; alpha lies in a separate buffer and is not compared.
    for (long i = 0; i < nPixels; ++i, pFirst += 3, pSecond += 3) {
        int nDelta = 0;
        for (int c = 0; c < 3; ++c)
            nDelta = std::max(nDelta, std::abs(pFirst[c] - pSecond[c]));
        // (10, 20, 30) against (10, 25, 28) gives a delta of 5 and counts as one pixel.
        if (nDelta > 0)
            ++difference.nDifferingPixels;
        difference.nMaxChannelDelta = std::max(difference.nMaxChannelDelta, nDelta);
    }
    return difference;
}

bool IsWithinRenderTolerance(const SImageDifference& difference, const wxImage& image)
{
    const double nPixels = static_cast<double>(image.GetWidth()) * image.GetHeight();
    // Both limits must hold: a 100 x 100 picture may have 100 differing pixels, yet one pixel 33
    // apart fails it.
    return difference.bSameSize && difference.nMaxChannelDelta <= kRenderGrabMaxChannelDelta &&
        difference.nDifferingPixels <= nPixels * kRenderGrabMaxDifferingShare;
}
