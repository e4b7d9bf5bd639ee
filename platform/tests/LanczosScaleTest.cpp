/*
 * Compares the program's Lanczos scaler with the imaging library's on made-up pictures, then
 * checks plain colours, hard edges and refused arguments. The library's side is called straight
 * through the module's call table, so the kit cannot answer it with its own scaler. Some tests
 * call CLanczosScale directly and others go through CImageKit, which also checks arguments and
 * handles pictures the scaler refuses.
 */
#include "platform/image/LanczosScale.h"

#include "platform/image/ImageKit.h"
#include "platform/image/MagickCalls.h"
#include "platform/mfc/ProgramModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Gradients, hard black and white edges (where the filter rings) and noise, like a screen with its texts.
std::vector<BYTE> Pattern(int nWidth, int nHeight, int nChannels)
{
    std::vector<BYTE> pixels(static_cast<size_t>(nWidth) * nHeight * nChannels);
    // The fixed seed and the wrapping unsigned arithmetic give the same noise in each run, so a
    // failure can be repeated.
    unsigned nNoise = 12345;
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x)
            for (int c = 0; c < nChannels; ++c) {
                nNoise = nNoise * 1103515245 + 12345;
                const size_t i = (static_cast<size_t>(y) * nWidth + x) * nChannels + c;
                // Of each 40 rows the first 12 hold black and white blocks three pixels wide,
                // swapped from row to row. Below them, 10 of each 50 columns are noise and the
                // rest is a ramp shifted by 60 per channel.
                if (y % 40 < 12)
                    pixels[i] = (x / 3 + y) % 2 ? 255 : 0;
                else if (x % 50 < 10)
                    pixels[i] = static_cast<BYTE>(nNoise >> 24);
                else
                    pixels[i] = static_cast<BYTE>((x * 255 / std::max(1, nWidth - 1) + c * 60) % 256);
            }
    return pixels;
}

const SMagickCalls* ModuleCalls()
{
    std::string strError;
    auto pfnCalls = reinterpret_cast<PFN_MAGICK_CALLS>(
        OpenProgramModuleEntry(TESSALY_IMAGE_MODULE_FILE, kMagickCallsEntry, strError));
    // Null when the module or its entry is missing; the caller asserts on it before using the
    // table.
    return pfnCalls ? pfnCalls() : nullptr;
}

struct SDifference {
    int nMax = 0;
    double dMean = 0;
};

// The loop runs over a's length, so b must be at least as long.
SDifference Compare(const std::vector<BYTE>& a, const std::vector<BYTE>& b)
{
    SDifference difference;
    for (size_t i = 0; i < a.size(); ++i) {
        // Bytes are widened to int before the subtraction, so 3 - 5 gives -2 and counts as 2.
        const int n = std::abs(a[i] - b[i]);
        difference.nMax = std::max(difference.nMax, n);
        difference.dMean += n;
    }
    // The lower bound of 1 avoids a division by zero for empty input.
    difference.dMean /= static_cast<double>(std::max<size_t>(a.size(), 1));
    return difference;
}

}  // namespace

TEST(LanczosScaleTest, MatchesTheImagingLibrarysLanczosFilter)
{
    const SMagickCalls* pCalls = ModuleCalls();
    ASSERT_NE(pCalls, nullptr) << "the imaging module beside this program";
    struct SCase {
        int nFromWidth, nFromHeight, nToWidth, nToHeight;
    };
    // 40 x 30 to 17 x 61 shrinks one axis while the other grows; 3 x 2 is smaller than the
    // filter's reach, and the last case keeps its size.
    const SCase cases[] = {
        {497, 362, 240, 175},  // a screen into its preview
        {497, 362, 61, 44},   {362, 497, 175, 240}, {40, 30, 17, 61}, {3, 2, 9, 4}, {40, 30, 1, 1}, {7, 5, 7, 5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nFromWidth) + "x" + std::to_string(c.nFromHeight) + " -> " +
                     std::to_string(c.nToWidth) + "x" + std::to_string(c.nToHeight));
        const std::vector<BYTE> source = Pattern(c.nFromWidth, c.nFromHeight, 3);
        const CPixelView view{source.data(), c.nFromWidth, c.nFromHeight, 24, nullptr, 0};
        std::vector<BYTE> ours(RowBytes(c.nToWidth, 24) * c.nToHeight);
        std::vector<BYTE> library(ours.size());
        ASSERT_EQ(CImageKit::Scale(view, c.nToWidth, c.nToHeight, EScaleFilter::Lanczos, ours.data()), 0u);
        ASSERT_EQ(pCalls->pfnScale(view, c.nToWidth, c.nToHeight, EScaleFilter::Lanczos, library.data()), 0u);
        const SDifference difference = Compare(ours, library);
        // Float sums against the library's doubles: a level now and then at a rounding edge.
        EXPECT_LE(difference.nMax, 1);
        // Differences of one level may touch fewer than 1 byte in 100. The 1 x 1 result has three
        // bytes, so a single difference gives 0.33 and fails.
        EXPECT_LT(difference.dMean, 0.01);
    }
}

TEST(LanczosScaleTest, KeepsAPlainColourAndCopiesAtTheSameSize)
{
    const std::vector<BYTE> plain(static_cast<size_t>(30) * 20 * 3, 0xC8);
    for (const auto& [nWidth, nHeight] : {std::pair{1, 1}, {7, 3}, {29, 19}, {90, 61}}) {
        SCOPED_TRACE(std::to_string(nWidth) + "x" + std::to_string(nHeight));
        std::vector<BYTE> scaled(static_cast<size_t>(nWidth) * nHeight * 3);
        ASSERT_TRUE(CLanczosScale::Scale({plain.data(), 30, 20, 24, nullptr, 0}, nWidth, nHeight, scaled.data()));
        // Holds only if the weights of each target pixel add up to one, also at the borders where
        // part of the filter falls outside the picture.
        EXPECT_TRUE(std::all_of(scaled.begin(), scaled.end(), [](BYTE b) { return b == 0xC8; }));
    }
    // The hard edges and noise in the pattern would show it if the same size were filtered instead
    // of copied.
    const std::vector<BYTE> source = Pattern(33, 17, 3);
    std::vector<BYTE> copy(source.size());
    ASSERT_TRUE(CLanczosScale::Scale({source.data(), 33, 17, 24, nullptr, 0}, 33, 17, copy.data()));
    EXPECT_EQ(copy, source);
}

TEST(LanczosScaleTest, RingingAtAnEdgeIsClampedNotWrapped)
{
    // Black, then white: the lobes overshoot both sides of the edge.
    std::vector<BYTE> edge(static_cast<size_t>(64) * 3);
    std::fill(edge.begin() + 32 * 3, edge.end(), BYTE{255});
    std::vector<BYTE> scaled(static_cast<size_t>(24) * 3);
    ASSERT_TRUE(CLanczosScale::Scale({edge.data(), 64, 1, 24, nullptr, 0}, 24, 1, scaled.data()));
    for (int x = 0; x < 24; ++x) {
        SCOPED_TRACE(x);
        // The edge at pixel 32 of 64 lands at 12 of 24, so pixels 10 to 13 are left free. An
        // overshoot of -5 that wrapped would read 251 and break the limit of 8 on the dark side.
        EXPECT_LE(scaled[static_cast<size_t>(x) * 3], x < 10 ? 8 : 255);
        EXPECT_GE(scaled[static_cast<size_t>(x) * 3], x > 13 ? 247 : 0);
    }
}

TEST(LanczosScaleTest, RefusesWhatItCannotScaleAndLeavesAlphaToTheModule)
{
    // Sized for four bytes a pixel, so the same buffer serves both the 24-bit and the 32-bit view.
    std::vector<BYTE> pixels(4 * 4 * 4, 0);
    std::vector<BYTE> target(pixels.size());
    const CPixelView view{pixels.data(), 4, 4, 24, nullptr, 0};
    const CPixelView alpha{pixels.data(), 4, 4, 32, nullptr, 0};
    EXPECT_FALSE(CLanczosScale::Scale(alpha, 2, 2, target.data()));
    // The same view that the scaler has just refused succeeds through the kit.
    EXPECT_EQ(CImageKit::Scale(alpha, 2, 2, EScaleFilter::Lanczos, target.data()), 0u);
    EXPECT_EQ(CImageKit::Scale({pixels.data(), 4, 4, 8, nullptr, 0}, 2, 2, EScaleFilter::Lanczos, target.data()),
              IMGERR_BAD_PARAM);
    EXPECT_EQ(CImageKit::Scale({nullptr, 4, 4, 24, nullptr, 0}, 2, 2, EScaleFilter::Lanczos, target.data()),
              IMGERR_BAD_PARAM);
    // From here each call has one wrong argument, so no other check can cause the refusal.
    EXPECT_EQ(CImageKit::Scale(view, 0, 2, EScaleFilter::Lanczos, target.data()), IMGERR_BAD_PARAM);
    EXPECT_EQ(CImageKit::Scale(view, 2, -1, EScaleFilter::Lanczos, target.data()), IMGERR_BAD_PARAM);
    EXPECT_EQ(CImageKit::Scale(view, 2, 2, EScaleFilter::Lanczos, nullptr), IMGERR_BAD_PARAM);
}
