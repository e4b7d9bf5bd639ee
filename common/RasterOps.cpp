#include "common/RasterOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

size_t Stride(int nWidth, int nDepth)
{
    return RowBytes(nWidth, nDepth);
}

const BYTE* LineOf(const CPixelView& v, int y)
{
    return v.pBits + Stride(v.nWidth, v.nDepth) * y;
}
BYTE* LineOf(const CRaster& r, int y)
{
    return r.pBits + Stride(r.nWidth, r.nDepth) * y;
}

CPixelView ViewOf(const CRaster& r)
{
    return {r.pBits, r.nWidth, r.nHeight, r.nDepth, nullptr, 0};
}

BYTE Clamp255(double d)
{
    return static_cast<BYTE>(std::clamp(d + 0.5, 0.0, 255.0));
}

// The three colour bytes moved from the old value towards the new one by c / 255; the alpha stays.
DWORD BlendColour(DWORD nOld, DWORD nNew, DWORD c)
{
    DWORD nBlend = nOld & 0xFF000000u;
    for (int nShift = 0; nShift < 24; nShift += 8) {
        const DWORD a = (nOld >> nShift) & 0xFF, b = (nNew >> nShift) & 0xFF;
        nBlend |= ((a * (255 - c) + b * c + 127) / 255) << nShift;
    }
    return nBlend;
}

}  // namespace

DWORD CRasterOps::GetValue(const CPixelView& view, int x, int y)
{
    const BYTE* pLine = LineOf(view, y);
    switch (view.nDepth) {
    case 1:
        return (pLine[x / 8] >> (7 - x % 8)) & 1;
    case 8:
        return pLine[x];
    case 24:
        return pLine[3 * x] | (pLine[3 * x + 1] << 8) | (pLine[3 * x + 2] << 16);
    case 32: {
        DWORD n;
        std::memcpy(&n, pLine + 4 * static_cast<size_t>(x), 4);
        return n;
    }
    default:
        return 0;
    }
}

void CRasterOps::SetValue(const CRaster& raster, int x, int y, DWORD nValue)
{
    BYTE* pLine = LineOf(raster, y);
    switch (raster.nDepth) {
    case 1: {
        const BYTE nMask = static_cast<BYTE>(0x80 >> (x % 8));
        pLine[x / 8] = static_cast<BYTE>((nValue & 1) ? pLine[x / 8] | nMask : pLine[x / 8] & ~nMask);
        break;
    }
    case 8:
        pLine[x] = static_cast<BYTE>(nValue);
        break;
    case 24:
        pLine[3 * x] = static_cast<BYTE>(nValue);
        pLine[3 * x + 1] = static_cast<BYTE>(nValue >> 8);
        pLine[3 * x + 2] = static_cast<BYTE>(nValue >> 16);
        break;
    case 32:
        std::memcpy(pLine + 4 * static_cast<size_t>(x), &nValue, 4);
        break;
    default:
        break;
    }
}

void CRasterOps::GetColour(const CPixelView& view, int x, int y, BYTE rgb[3])
{
    const DWORD n = GetValue(view, x, y);
    if (view.nDepth == 1 || view.nDepth == 8) {
        const RGBQUAD q = view.pPalette ? view.pPalette[n] : RGBQUAD{};
        rgb[0] = q.rgbRed;
        rgb[1] = q.rgbGreen;
        rgb[2] = q.rgbBlue;
        return;
    }
    rgb[0] = static_cast<BYTE>(n);
    rgb[1] = static_cast<BYTE>(n >> 8);
    rgb[2] = static_cast<BYTE>(n >> 16);
}

int CRasterOps::FindClosest(const RGBQUAD* pPalette, int nCount, BYTE r, BYTE g, BYTE b)
{
    int nBest = 0;
    long nBestDistance = -1;
    for (int i = 0; i < nCount; ++i) {
        const long dr = pPalette[i].rgbRed - r, dg = pPalette[i].rgbGreen - g, db = pPalette[i].rgbBlue - b;
        const long nDistance = dr * dr + dg * dg + db * db;
        if (nBestDistance < 0 || nDistance < nBestDistance) {
            nBest = i;
            nBestDistance = nDistance;
        }
    }
    return nBest;
}

void CRasterOps::FillRect(const CRaster& raster, int x0, int y0, int x1, int y1, DWORD nValue)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, raster.nWidth);
    y1 = std::min(y1, raster.nHeight);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            SetValue(raster, x, y, nValue);
}

void CRasterOps::PaintCoverage(const CRaster& raster, const BYTE* pCoverage, int x, int y, int nWidth, int nHeight,
                               DWORD nValue)
{
    const CPixelView view = ViewOf(raster);
    for (int cy = std::max(0, -y); cy < nHeight && y + cy < raster.nHeight; ++cy)
        for (int cx = std::max(0, -x); cx < nWidth && x + cx < raster.nWidth; ++cx) {
            const BYTE c = pCoverage[static_cast<size_t>(cy) * nWidth + cx];
            if (raster.nDepth <= 8 ? c >= 128 : c > 0)
                SetValue(raster, x + cx, y + cy,
                         raster.nDepth <= 8 ? nValue : BlendColour(GetValue(view, x + cx, y + cy), nValue, c));
        }
}

void CRasterOps::DrawLine(const CRaster& raster, int x0, int y0, int x1, int y1, DWORD nValue)
{
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int nError = dx + dy;;) {
        if (x0 >= 0 && y0 >= 0 && x0 < raster.nWidth && y0 < raster.nHeight)
            SetValue(raster, x0, y0, nValue);
        if (x0 == x1 && y0 == y1)
            return;
        const int n2 = 2 * nError;
        if (n2 >= dy) {
            nError += dy;
            x0 += sx;
        }
        if (n2 <= dx) {
            nError += dx;
            y0 += sy;
        }
    }
}

void CRasterOps::Blit(const CPixelView& source, const CRaster& target, int x, int y)
{
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(source.nWidth, target.nWidth - x), y1 = std::min(source.nHeight, target.nHeight - y);
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
            SetValue(target, sx + x, sy + y, GetValue(source, sx, sy));
}

void CRasterOps::CopyArea(const CPixelView& source, int x, int y, const CRaster& target)
{
    if (source.nDepth != 1) {
        const size_t nBytes = Stride(target.nWidth, target.nDepth);
        const size_t nOffset = Stride(x, source.nDepth);
        for (int ty = 0; ty < target.nHeight; ++ty)
            std::memcpy(LineOf(target, ty), LineOf(source, y + ty) + nOffset, nBytes);
        return;
    }
    for (int ty = 0; ty < target.nHeight; ++ty)
        for (int tx = 0; tx < target.nWidth; ++tx)
            SetValue(target, tx, ty, GetValue(source, x + tx, y + ty));
}

void CRasterOps::FlipHorizontal(const CRaster& raster)
{
    const CPixelView view = ViewOf(raster);
    for (int y = 0; y < raster.nHeight; ++y)
        for (int x = 0; x < raster.nWidth / 2; ++x) {
            const DWORD a = GetValue(view, x, y), b = GetValue(view, raster.nWidth - 1 - x, y);
            SetValue(raster, x, y, b);
            SetValue(raster, raster.nWidth - 1 - x, y, a);
        }
}

void CRasterOps::FlipVertical(const CRaster& raster)
{
    const size_t nBytes = Stride(raster.nWidth, raster.nDepth);
    std::vector<BYTE> line(nBytes);
    for (int y = 0; y < raster.nHeight / 2; ++y) {
        BYTE* pTop = LineOf(raster, y);
        BYTE* pBottom = LineOf(raster, raster.nHeight - 1 - y);
        std::memcpy(line.data(), pTop, nBytes);
        std::memcpy(pTop, pBottom, nBytes);
        std::memcpy(pBottom, line.data(), nBytes);
    }
}

void CRasterOps::RotateQuarter(const CPixelView& source, int nAngle, const CRaster& target)
{
    const int w = source.nWidth, h = source.nHeight;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const DWORD n = GetValue(source, x, y);
            if (nAngle == 90)
                SetValue(target, h - 1 - y, x, n);
            else if (nAngle == 180)
                SetValue(target, w - 1 - x, h - 1 - y, n);
            else
                SetValue(target, y, w - 1 - x, n);
        }
}

void CRasterOps::RotateAny(const CPixelView& source, double dDegrees, bool bSmooth, const CRaster& target)
{
    const double dRadians = dDegrees * std::numbers::pi / 180.0;
    const double c = std::cos(dRadians), s = std::sin(dRadians);
    const double cxSource = source.nWidth / 2.0, cySource = source.nHeight / 2.0;
    const double cxTarget = target.nWidth / 2.0, cyTarget = target.nHeight / 2.0;
    const bool bInterpolate = bSmooth && (source.nDepth == 24 || source.nDepth == 32);
    const int nChannels = source.nDepth / 8;
    for (int y = 0; y < target.nHeight; ++y)
        for (int x = 0; x < target.nWidth; ++x) {
            // Inverse mapping from the target pixel's centre back into the source.
            const double dx = x + 0.5 - cxTarget, dy = y + 0.5 - cyTarget;
            const double sx = c * dx + s * dy + cxSource - 0.5, sy = -s * dx + c * dy + cySource - 0.5;
            if (sx <= -0.5 || sy <= -0.5 || sx >= source.nWidth - 0.5 || sy >= source.nHeight - 0.5)
                continue;
            if (!bInterpolate) {
                SetValue(target, x, y,
                         GetValue(source, static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))));
                continue;
            }
            const int x0 = std::clamp(static_cast<int>(std::floor(sx)), 0, source.nWidth - 1);
            const int y0 = std::clamp(static_cast<int>(std::floor(sy)), 0, source.nHeight - 1);
            const int x1 = std::min(x0 + 1, source.nWidth - 1), y1 = std::min(y0 + 1, source.nHeight - 1);
            const double fx = std::clamp(sx - x0, 0.0, 1.0), fy = std::clamp(sy - y0, 0.0, 1.0);
            const DWORD a = GetValue(source, x0, y0), b = GetValue(source, x1, y0);
            const DWORD cc = GetValue(source, x0, y1), d = GetValue(source, x1, y1);
            DWORD nValue = 0;
            for (int k = 0; k < nChannels; ++k) {
                auto ch = [k](DWORD v) { return static_cast<double>((v >> (8 * k)) & 0xFF); };
                const double top = ch(a) + (ch(b) - ch(a)) * fx, bottom = ch(cc) + (ch(d) - ch(cc)) * fx;
                nValue |= static_cast<DWORD>(Clamp255(top + (bottom - top) * fy)) << (8 * k);
            }
            SetValue(target, x, y, nValue);
        }
}

void CRasterOps::ResizeNearest(const CPixelView& source, const CRaster& target)
{
    for (int y = 0; y < target.nHeight; ++y) {
        const int sy = static_cast<int>(static_cast<long long>(y) * source.nHeight / target.nHeight);
        for (int x = 0; x < target.nWidth; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * source.nWidth / target.nWidth);
            SetValue(target, x, y, GetValue(source, sx, sy));
        }
    }
}

void CRasterOps::Decimate8(const CPixelView& source, const CRaster& target)
{
    for (int y = 0; y < target.nHeight; ++y) {
        const int sy0 = static_cast<int>(static_cast<long long>(y) * source.nHeight / target.nHeight);
        const int sy1 =
            std::max(sy0 + 1, static_cast<int>(static_cast<long long>(y + 1) * source.nHeight / target.nHeight));
        for (int x = 0; x < target.nWidth; ++x) {
            const int sx0 = static_cast<int>(static_cast<long long>(x) * source.nWidth / target.nWidth);
            const int sx1 =
                std::max(sx0 + 1, static_cast<int>(static_cast<long long>(x + 1) * source.nWidth / target.nWidth));
            double sum[3] = {};
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    BYTE rgb[3];
                    GetColour(source, sx, sy, rgb);
                    for (int k = 0; k < 3; ++k)
                        sum[k] += rgb[k];
                }
            const double n = static_cast<double>(sy1 - sy0) * (sx1 - sx0);
            SetValue(target, x, y,
                     static_cast<DWORD>(FindClosest(source.pPalette, source.nPaletteCount, Clamp255(sum[0] / n),
                                                    Clamp255(sum[1] / n), Clamp255(sum[2] / n))));
        }
    }
}

void CRasterOps::DitherToPalette(const CPixelView& source, const RGBQUAD* pPalette, int nCount, const CRaster& target)
{
    const int w = source.nWidth;
    std::vector<double> errors(static_cast<size_t>(2) * (w + 2) * 3, 0.0);
    double* pThis = errors.data();
    double* pNext = errors.data() + static_cast<size_t>(w + 2) * 3;
    for (int y = 0; y < source.nHeight; ++y) {
        std::fill(pNext, pNext + static_cast<size_t>(w + 2) * 3, 0.0);
        for (int x = 0; x < w; ++x) {
            BYTE rgb[3];
            GetColour(source, x, y, rgb);
            BYTE want[3];
            for (int k = 0; k < 3; ++k)
                want[k] = Clamp255(rgb[k] + pThis[3 * (x + 1) + k]);
            const int n = FindClosest(pPalette, nCount, want[0], want[1], want[2]);
            SetValue(target, x, y, static_cast<DWORD>(n));
            const BYTE got[3] = {pPalette[n].rgbRed, pPalette[n].rgbGreen, pPalette[n].rgbBlue};
            for (int k = 0; k < 3; ++k) {
                const double e = static_cast<double>(want[k]) - got[k];
                pThis[3 * (x + 2) + k] += e * 7 / 16;
                pNext[3 * x + k] += e * 3 / 16;
                pNext[3 * (x + 1) + k] += e * 5 / 16;
                pNext[3 * (x + 2) + k] += e * 1 / 16;
            }
        }
        std::swap(pThis, pNext);
    }
}

void CRasterOps::ExpandTo24(const CPixelView& source, const CRaster& target)
{
    for (int y = 0; y < source.nHeight; ++y) {
        BYTE* pOut = LineOf(target, y);
        for (int x = 0; x < source.nWidth; ++x, pOut += 3) {
            if (source.nDepth != 32) {
                GetColour(source, x, y, pOut);
                continue;
            }
            const BYTE* p = LineOf(source, y) + 4 * static_cast<size_t>(x);
            for (int k = 0; k < 3; ++k)
                pOut[k] = static_cast<BYTE>((p[k] * p[3] + 255 * (255 - p[3]) + 127) / 255);
        }
    }
}
