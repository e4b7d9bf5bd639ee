#pragma once
// Images made by the tests: small patterns of a few colours, and pixel reads at every depth.

#include "common/ISImageEx.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using CRgb = std::array<int, 3>;

// Five colours in bands: few enough for every palette format to hold them exactly.
inline CRgb PatternColour(int x, int y)
{
    static constexpr CRgb kColours[] = {{200, 30, 40}, {20, 160, 60}, {30, 40, 220}, {250, 250, 250}, {10, 10, 10}};
    return kColours[(x / 4 + y / 3) % 5];
}

inline void MakePattern(CISImageEx& image, int nWidth, int nHeight, UINT nDepth = 24)
{
    ASSERT_EQ(image.Create(nWidth, nHeight, 24), 0u);
    BYTE* p = image.GetImageBits();
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x, p += 3) {
            const CRgb c = PatternColour(x, y);
            p[0] = static_cast<BYTE>(c[0]);
            p[1] = static_cast<BYTE>(c[1]);
            p[2] = static_cast<BYTE>(c[2]);
        }
    if (nDepth == 32) {
        ASSERT_EQ(image.ConvertTo32Bit(), 0u);
    }
    if (nDepth == 8) {
        ASSERT_EQ(image.ConvertTo8Bit(), 0u);
    }
}

// Black and white squares of 2 pixels.
inline void MakeChecker(CISImageEx& image, int nWidth, int nHeight)
{
    ASSERT_EQ(image.Create(nWidth, nHeight, 24), 0u);
    BYTE* p = image.GetImageBits();
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x, p += 3)
            p[0] = p[1] = p[2] = ((x / 2 + y / 2) % 2) ? 255 : 0;
}

// A smooth gradient (for lossy formats).
inline void MakeGradient(CISImageEx& image, int nWidth, int nHeight)
{
    ASSERT_EQ(image.Create(nWidth, nHeight, 24), 0u);
    BYTE* p = image.GetImageBits();
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x, p += 3) {
            p[0] = static_cast<BYTE>(x * 255 / nWidth);
            p[1] = static_cast<BYTE>(y * 255 / nHeight);
            p[2] = 128;
        }
}

inline CRgb ColourAt(const CISImageEx& image, int x, int y)
{
    const BYTE* pRow = image.GetImageBits() + static_cast<size_t>(image.GetRowBytes()) * y;
    switch (image.GetBitDepth()) {
    case 1:
    case 8: {
        const int n = image.GetBitDepth() == 8 ? pRow[x] : (pRow[x / 8] >> (7 - x % 8)) & 1;
        const RGBQUAD& q = image.GetPalette()[n];
        return {q.rgbRed, q.rgbGreen, q.rgbBlue};
    }
    case 24:
        return {pRow[3 * x], pRow[3 * x + 1], pRow[3 * x + 2]};
    case 32:
        return {pRow[4 * x], pRow[4 * x + 1], pRow[4 * x + 2]};
    default:
        return {-1, -1, -1};
    }
}

// The largest and the mean channel difference over the whole image (sizes must agree).
struct CDifference {
    int nMax = 0;
    double dMean = 0;
};
inline CDifference Compare(const CISImageEx& a, const CISImageEx& b)
{
    CDifference d;
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return {999, 999};
    double dSum = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            const CRgb ca = ColourAt(a, x, y), cb = ColourAt(b, x, y);
            for (int k = 0; k < 3; ++k) {
                const int n = std::abs(ca[k] - cb[k]);
                d.nMax = std::max(d.nMax, n);
                dSum += n;
            }
        }
    d.dMean = dSum / (3.0 * a.GetWidth() * a.GetHeight());
    return d;
}

inline std::vector<BYTE> ReadBytes(const CString& strPath)
{
    std::ifstream in(strPath.GetString(), std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const CString& strPath, const std::vector<BYTE>& bytes)
{
    std::ofstream(strPath.GetString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
