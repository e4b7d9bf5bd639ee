#include "platform/image/LanczosScale.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

namespace {

constexpr double kLobes = 3.0;

double Sinc(double x)
{
    if (x == 0.0)
        return 1.0;
    const double dPiX = std::numbers::pi * x;
    return std::sin(dPiX) / dPiX;
}

double Lanczos(double x)
{
    return std::abs(x) < kLobes ? Sinc(x) * Sinc(x / kLobes) : 0.0;
}

// The source samples that make one target sample along an axis, and their weights (summing to one).
struct SAxisWeights {
    int nStride = 0;  // weights per target sample
    int nTaps = 0;  // source samples read per target sample: the stride, or the whole source when shorter
    std::vector<int> firsts;
    std::vector<float> weights;  // nStride per target sample, zero where a window passes an edge
};

// A reduction widens the filter by the reduction, so that every source sample counts.
SAxisWeights MakeWeights(int nSource, int nTarget)
{
    const double dFactor = static_cast<double>(nTarget) / nSource;
    const double dScale = std::min(dFactor, 1.0);
    const double dSupport = kLobes / dScale;
    SAxisWeights axis;
    axis.nStride = static_cast<int>(std::ceil(2 * dSupport)) + 1;
    axis.nTaps = std::min(axis.nStride, nSource);
    axis.firsts.resize(static_cast<size_t>(nTarget));
    axis.weights.assign(static_cast<size_t>(nTarget) * static_cast<size_t>(axis.nStride), 0.0f);
    for (int i = 0; i < nTarget; ++i) {
        const double dCentre = (i + 0.5) / dFactor;
        const int nFirst = std::max(0, static_cast<int>(std::floor(dCentre - dSupport + 0.5)));
        const int nEnd = std::min(nSource, static_cast<int>(std::floor(dCentre + dSupport + 0.5)));
        const int nCount = std::min(nEnd - nFirst, axis.nTaps);
        std::vector<double> taps(static_cast<size_t>(std::max(nCount, 0)));
        double dSum = 0.0;
        for (int n = 0; n < nCount; ++n)
            dSum += taps[static_cast<size_t>(n)] = Lanczos((nFirst + n + 0.5 - dCentre) * dScale);
        float* pWeights = axis.weights.data() + static_cast<size_t>(i) * static_cast<size_t>(axis.nStride);
        for (int n = 0; n < nCount; ++n)
            pWeights[n] = static_cast<float>(dSum != 0.0 ? taps[static_cast<size_t>(n)] / dSum : 0.0);
        // The taps read stay inside the source: a window cut at the far edge starts earlier, with zero
        // weights in front.
        axis.firsts[static_cast<size_t>(i)] = std::min(nFirst, nSource - axis.nTaps);
        const int nShift = nFirst - axis.firsts[static_cast<size_t>(i)];
        if (nShift > 0) {
            std::copy_backward(pWeights, pWeights + nCount, pWeights + nCount + nShift);
            std::fill(pWeights, pWeights + nShift, 0.0f);
        }
    }
    return axis;
}

// The weights of the last few sizes, kept: a screen's preview is scaled between the same sizes after every
// edit, and working out the weights took a third of the time of this thread's band.
std::shared_ptr<const SAxisWeights> WeightsOf(int nSource, int nTarget)
{
    constexpr size_t kKept = 8;
    static std::mutex s_Lock;
    static std::vector<std::tuple<int, int, std::shared_ptr<const SAxisWeights>>> s_Kept;  // newest last
    const std::scoped_lock lock(s_Lock);
    const auto it = std::find_if(s_Kept.begin(), s_Kept.end(), [&](const auto& kept) {
        return std::get<0>(kept) == nSource && std::get<1>(kept) == nTarget;
    });
    if (it != s_Kept.end())
        return std::get<2>(*it);
    if (s_Kept.size() == kKept)
        s_Kept.erase(s_Kept.begin());
    auto pWeights = std::make_shared<const SAxisWeights>(MakeWeights(nSource, nTarget));
    s_Kept.emplace_back(nSource, nTarget, pWeights);
    return pWeights;
}

constexpr int kChannels = 3;

// Sums are held to the byte range after each pass, as a stored intermediate image would be.
float ToRange(float value)
{
    return std::clamp(value, 0.0f, 255.0f);
}

// A byte as the imaging library gives one back: rounded to its 16-bit levels (257 to a byte's step), then
// cut to the byte below, so the previews look as they did when the library scaled them.
BYTE ToByte(float value)
{
    constexpr unsigned kLevelsPerStep = 257;
    return static_cast<BYTE>(static_cast<unsigned>(ToRange(value) * kLevelsPerStep + 0.5f) / kLevelsPerStep);
}

// A filtered sample stored in the intermediate row or in the target.
void Store(float value, float& out)
{
    out = ToRange(value);
}

void Store(float value, BYTE& out)
{
    out = ToByte(value);
}

// A pixel's red, green and blue as the first three of four floats, which the processor adds and
// multiplies at once; each lane's arithmetic is that of one colour alone, so the sums are those of three.
using CPixel = float __attribute__((vector_size(4 * sizeof(float))));

// Target samples of one row from the weighted pixels across it.
template <typename TOut>
void FilterAcross(const CPixel* pRow, const SAxisWeights& x, TOut* pOut)
{
    for (size_t i = 0; i < x.firsts.size(); ++i, pOut += kChannels) {
        const float* pWeights = x.weights.data() + static_cast<size_t>(x.nStride) * i;
        const CPixel* pIn = pRow + x.firsts[i];
        // Two sums, so that the additions of one tap need not wait for those of the last.
        CPixel sums[2] = {};
        int n = 0;
        for (; n + 1 < x.nTaps; n += 2) {
            sums[0] += pWeights[n] * pIn[n];
            sums[1] += pWeights[n + 1] * pIn[n + 1];
        }
        if (n < x.nTaps)
            sums[0] += pWeights[n] * pIn[n];
        const CPixel total = sums[0] + sums[1];
        for (int c = 0; c < kChannels; ++c)
            Store(total[c], pOut[c]);
    }
}

// A row of red, green and blue samples as pixels of four floats.
template <typename TIn>
void ToPixels(const TIn* pIn, std::vector<CPixel>& row)
{
    for (CPixel& pixel : row) {
        pixel = CPixel{static_cast<float>(pIn[0]), static_cast<float>(pIn[1]), static_cast<float>(pIn[2]), 0.0f};
        pIn += kChannels;
    }
}

// Target row j from the weighted rows it draws on (rowOf(n) gives the nth of them); whole rows at a time,
// so the inner loop runs along memory.
template <typename TRowOf, typename TOut>
void FilterDown(TRowOf rowOf, const SAxisWeights& y, int j, std::vector<float>& sums, TOut* pOut)
{
    std::fill(sums.begin(), sums.end(), 0.0f);
    const float* pWeights = y.weights.data() + static_cast<size_t>(y.nStride) * static_cast<size_t>(j);
    for (int n = 0; n < y.nTaps; ++n) {
        const float fWeight = pWeights[n];
        const auto* pIn = rowOf(n);
        float* pSums = sums.data();
        for (size_t k = 0; k < sums.size(); ++k)
            pSums[k] += fWeight * pIn[k];
    }
    for (size_t k = 0; k < sums.size(); ++k)
        Store(sums[k], pOut[k]);
}

void ScaleDownFirst(const CPixelView& view, const SAxisWeights& x, const SAxisWeights& y, int nBegin, int nEnd,
                    BYTE* pTarget)
{
    const size_t nRow = RowBytes(view.nWidth, view.nDepth);
    const size_t nTargetRow = x.firsts.size() * kChannels;
    std::vector<float> sums(nRow), down(nRow);
    std::vector<CPixel> row(static_cast<size_t>(view.nWidth));
    for (int j = nBegin; j < nEnd; ++j) {
        const BYTE* pFirst = view.pBits + nRow * static_cast<size_t>(y.firsts[static_cast<size_t>(j)]);
        FilterDown([&](int n) { return pFirst + nRow * static_cast<size_t>(n); }, y, j, sums, down.data());
        ToPixels(down.data(), row);
        FilterAcross(row.data(), x, pTarget + nTargetRow * static_cast<size_t>(j));
    }
}

// Each source row is filtered across once, into a ring holding the rows the next target row draws on:
// the rows drawn on only move down.
void ScaleAcrossFirst(const CPixelView& view, const SAxisWeights& x, const SAxisWeights& y, int nBegin, int nEnd,
                      BYTE* pTarget)
{
    const size_t nRow = RowBytes(view.nWidth, view.nDepth);
    const size_t nTargetRow = x.firsts.size() * kChannels;
    const auto nRing = static_cast<size_t>(y.nTaps);
    std::vector<float> ring(nRing * nTargetRow), sums(nTargetRow);
    std::vector<CPixel> row(static_cast<size_t>(view.nWidth));
    const auto slotOf = [&](int nSourceRow) {
        return ring.data() + static_cast<size_t>(nSourceRow) % nRing * nTargetRow;
    };
    int nFiltered = 0;
    for (int j = nBegin; j < nEnd; ++j) {
        const int nFirst = y.firsts[static_cast<size_t>(j)];
        for (nFiltered = std::max(nFiltered, nFirst); nFiltered < nFirst + y.nTaps; ++nFiltered) {
            ToPixels(view.pBits + nRow * static_cast<size_t>(nFiltered), row);
            FilterAcross(row.data(), x, slotOf(nFiltered));
        }
        FilterDown([&](int n) -> const float* { return slotOf(nFirst + n); }, y, j, sums,
                   pTarget + nTargetRow * static_cast<size_t>(j));
    }
}

using CBandScale = void (*)(const CPixelView&, const SAxisWeights&, const SAxisWeights&, int, int, BYTE*);

constexpr int kMaxBands = 8;
constexpr int kMinBandRows = 32;

// Bands of target rows on threads of their own, the first on this one: a row's pixels do not depend on the
// band it is in. Only a picture of a few bands' rows pays for starting the threads; a thread that cannot be
// had leaves its band to this one.
void ScaleInBands(CBandScale pfnScale, const CPixelView& view, const SAxisWeights& x, const SAxisWeights& y,
                  BYTE* pTarget)
{
    const int nRows = static_cast<int>(y.firsts.size());
    const int nCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int nBands = std::clamp(std::min(nCores, nRows / kMinBandRows), 1, kMaxBands);
    const auto bandStart = [&](int nBand) { return nRows * nBand / nBands; };
    std::vector<std::jthread> threads;
    for (int nBand = 1; nBand < nBands; ++nBand) {
        try {
            threads.emplace_back(pfnScale, std::cref(view), std::cref(x), std::cref(y), bandStart(nBand),
                                 bandStart(nBand + 1), pTarget);
        } catch (const std::system_error&) {
            pfnScale(view, x, y, bandStart(nBand), bandStart(nBand + 1), pTarget);
        }
    }
    pfnScale(view, x, y, 0, bandStart(1), pTarget);
}

}  // namespace

// A row at a time, with no intermediate image: the previews are scaled on every edit, and fresh memory for
// whole pictures cost more in page faults than the filter itself. The cheaper order first, as the imaging
// library chooses it, since the byte range is held between the passes.
bool CLanczosScale::Scale(const CPixelView& view, int nWidth, int nHeight, BYTE* pTarget)
{
    if (!view.pBits || !pTarget || view.nDepth != 24 || !IsAcceptableSize(view.nWidth, view.nHeight) ||
        !IsAcceptableSize(nWidth, nHeight))
        return false;
    const std::shared_ptr<const SAxisWeights> pX = WeightsOf(view.nWidth, nWidth);
    const std::shared_ptr<const SAxisWeights> pY = WeightsOf(view.nHeight, nHeight);
    const SAxisWeights &x = *pX, &y = *pY;
    const bool bAcrossFirst =
        static_cast<double>(nWidth) * (view.nHeight + nHeight) > static_cast<double>(nHeight) * (view.nWidth + nWidth);
    ScaleInBands(bAcrossFirst ? &ScaleAcrossFirst : &ScaleDownFirst, view, x, y, pTarget);
    return true;
}
