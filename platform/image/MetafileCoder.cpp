/*
 * Writes a 24-bit picture as a WMF or an EMF holding one stretched bitmap, and renders the bitmap
 * records of an EMF into a 24-bit image. Both writers work out their record sizes first, because
 * the headers that carry them go out before the pixels in one forward pass, and both hand the
 * bitmap to WriteDib. The renderer walks the chain of records; DrawRecord turns a bitmap record
 * into a CDibView and a CBlit, and CEmfCanvas copies the pixels. One canvas serves the whole
 * render, so its count of drawn pixels spans the records.
 */
#include "platform/image/MetafileCoder.h"

#include "platform/image/ByteReader.h"
#include "platform/image/ByteWriter.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr WORD kWmfUnitsPerInch = 96;
constexpr DWORD kSrcCopy = 0x00CC0020;
constexpr WORD kMetaSetWindowOrg = 0x020B;
constexpr WORD kMetaSetWindowExt = 0x020C;
constexpr WORD kMetaStretchDib = 0x0F43;
constexpr DWORD kEmrHeader = 1;
constexpr DWORD kEmrEof = 14;
constexpr DWORD kEmrSetDIBitsToDevice = 80;
constexpr DWORD kEmrStretchDIBits = 81;
constexpr DWORD kEmfSignature = 0x464D4520;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kEmfHeaderSize = 108;
constexpr size_t kStretchDIBitsSize = 80;
constexpr int kMaxWmfSide = 32767;  // WMF coordinates are 16-bit
constexpr long long kDrawBudgetFactor = 16;  // drawn pixels, in canvases

size_t DibStride(int nWidth, int nBits)
{
    // Rows round up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes. The cast comes first so that the product is not formed in int.
    return ((static_cast<size_t>(nWidth) * nBits + 31) / 32) * 4;
}

// BITMAPINFOHEADER and bottom-up BGR rows padded to four bytes.
void WriteDib(CByteWriter& w, const CPixelView& view)
{
    const size_t nStride = DibStride(view.nWidth, 24);
    w.U32(kInfoHeaderSize);
    w.U32(view.nWidth);
    w.U32(view.nHeight);
    w.U16(1);
    w.U16(24);
    w.U32(0);
    w.U32(static_cast<DWORD>(nStride * view.nHeight));
    // These 16 bytes complete the 40-byte header: two resolutions, colours used and colours
    // important, all left at zero.
    w.Fill(0, 16);
    const size_t nRowBytes = RowBytes(view.nWidth, 24);
    // The positive height written above promises the bottom row first, while the view's rows run
    // from the top, hence the backward loop.
    for (int y = view.nHeight - 1; y >= 0; --y) {
        const BYTE* pRow = view.pBits + nRowBytes * y;
        for (int x = 0; x < view.nWidth; ++x) {
            w.U8(pRow[3 * x + 2]);
            w.U8(pRow[3 * x + 1]);
            w.U8(pRow[3 * x]);
        }
        // The padding has to agree with DibStride, from which the callers computed their record
        // sizes: a row of 5 pixels has 15 bytes and gets one more.
        w.Fill(0, nStride - nRowBytes);
    }
}

// A decoded device-independent bitmap inside a record, read pixel by pixel.
class CDibView {
public:
    // Checks the header, palette and pixel range against the record, so that Pixel can index
    // without checks of its own. The view keeps a pointer to the reader, which must outlive it.
    bool Open(const CByteReader& r, size_t nInfo, size_t nInfoSize, size_t nBits, size_t nBitsSize)
    {
        const DWORD nHeaderSize = r.U32(nInfo);
        if (nHeaderSize < kInfoHeaderSize || nHeaderSize > nInfoSize || !r.Has(nInfo, nInfoSize))
            return false;
        m_nWidth = r.I32(nInfo + 4);
        const LONG nHeight = r.I32(nInfo + 8);
        m_bTopDown = nHeight < 0;
        // Widened before the sign flips, because the lowest 32-bit value has no positive
        // counterpart in 32 bits.
        m_nHeight = nHeight < 0 ? -static_cast<long long>(nHeight) : nHeight;
        m_nBits = r.U16(nInfo + 14);
        const DWORD nCompression = r.U32(nInfo + 16);
        DWORD nColours = r.U32(nInfo + 32);
        const bool bKnownBits = m_nBits == 1 || m_nBits == 4 || m_nBits == 8 || m_nBits == 24 || m_nBits == 32;
        if (!bKnownBits || nCompression != 0 || !IsAcceptableSize(m_nWidth, m_nHeight))
            return false;
        // A count of zero stands for the full palette, 16 entries at 4 bits, and a larger count is
        // cut to that. So m_nColours is at least 1 for palette bitmaps, which Pixel needs when it
        // subtracts one.
        if (m_nBits <= 8 && (nColours == 0 || nColours > (1u << m_nBits)))
            nColours = 1u << m_nBits;
        // The palette starts after the size the header states, so headers longer than 40 bytes
        // work too; their extra fields are passed over.
        m_nPalette = nInfo + nHeaderSize;
        m_nColours = m_nBits <= 8 ? nColours : 0;
        // Entries take four bytes and must fit in what the header leaves of the info block. That
        // subtraction cannot wrap, since the header size was held to nInfoSize above.
        if (!r.Has(m_nPalette, 4 * size_t{m_nColours}) || 4 * size_t{m_nColours} > nInfoSize - nHeaderSize)
            return false;
        m_nStride = DibStride(static_cast<int>(m_nWidth), m_nBits);
        m_nData = nBits;
        m_pReader = &r;
        // Both the size the record claims and the data really present must cover the full rows.
        return nBitsSize >= m_nStride * m_nHeight && r.Has(nBits, m_nStride * m_nHeight);
    }
    long long Width() const { return m_nWidth; }
    long long Height() const { return m_nHeight; }
    // x and y inside the bitmap, y counted from the top.
    void Pixel(long long x, long long y, BYTE* pRGB) const
    {
        // Without a negative height the last stored row is the top one: of 10 rows, y = 0 reads
        // row 9.
        const long long nRow = m_bTopDown ? y : m_nHeight - 1 - y;
        const size_t nAt = m_nData + m_nStride * static_cast<size_t>(nRow);
        const CByteReader& r = *m_pReader;
        if (m_nBits >= 24) {
            // Steps by 3 or 4 bytes; the fourth byte of a 32-bit pixel is ignored.
            const size_t nPixel = nAt + static_cast<size_t>(x) * (m_nBits / 8);
            pRGB[0] = r.U8(nPixel + 2);
            pRGB[1] = r.U8(nPixel + 1);
            pRGB[2] = r.U8(nPixel);
            return;
        }
        const size_t nBit = static_cast<size_t>(x) * m_nBits;
        // Leftmost pixels sit in the high bits. At 4 bits, x = 2 starts at bit 8, so byte 1 is
        // shifted by 4 and gives its high half; x = 3 starts at bit 12, is shifted by 0 and gives
        // the low half.
        const unsigned nIndex = (r.U8(nAt + nBit / 8) >> (8 - m_nBits - nBit % 8)) & ((1u << m_nBits) - 1);
        // An index past a short palette takes the last entry instead of reading whatever follows
        // the palette.
        const size_t nEntry = m_nPalette + 4 * size_t{std::min<unsigned>(nIndex, m_nColours - 1)};
        pRGB[0] = r.U8(nEntry + 2);
        pRGB[1] = r.U8(nEntry + 1);
        pRGB[2] = r.U8(nEntry);
    }

private:
    const CByteReader* m_pReader = nullptr;
    long long m_nWidth = 0, m_nHeight = 0;
    bool m_bTopDown = false;
    WORD m_nBits = 0;
    DWORD m_nColours = 0;
    size_t m_nPalette = 0, m_nData = 0, m_nStride = 0;
};

// Source and destination rectangles of one copy, the destination in the metafile's own
// coordinates. The fields are 64 bits wide so that sums and products of the record's 32-bit
// numbers do not overflow.
struct CBlit {
    long long xDest, yDest, cxDest, cyDest, xSrc, ySrc, cxSrc, cySrc;
};

// Maps metafile coordinates to image pixels: the point (nLeft, nTop) is pixel (0, 0). The image is
// held by reference and must be allocated before drawing.
class CEmfCanvas {
public:
    CEmfCanvas(CKitImage& image, long long nLeft, long long nTop) : m_image(image), m_nLeft(nLeft), m_nTop(nTop) {}

    // Nearest-neighbour copy of the source rectangle into the destination, clipped to the canvas.
    bool Draw(const CDibView& dib, const CBlit& b)
    {
        // Nothing to draw counts as success, and the zero extents caught here would otherwise be
        // divisors below.
        if (b.cxSrc <= 0 || b.cySrc <= 0 || b.cxDest == 0 || b.cyDest == 0)
            return true;
        // Taking the smaller and the larger of both edges gives an ordered rectangle even for a
        // negative extent: xDest 10 with cxDest -4 covers 6 up to, not including, 10.
        const long long x0 = std::max(0LL, std::min(b.xDest, b.xDest + b.cxDest) - m_nLeft);
        const long long y0 = std::max(0LL, std::min(b.yDest, b.yDest + b.cyDest) - m_nTop);
        const long long x1 = std::min<long long>(m_image.m_nWidth, std::max(b.xDest, b.xDest + b.cxDest) - m_nLeft);
        const long long y1 = std::min<long long>(m_image.m_nHeight, std::max(b.yDest, b.yDest + b.cyDest) - m_nTop);
        if (x1 <= x0 || y1 <= y0)
            return true;
        // Pixels are counted after clipping and added up over the records. A 100 x 100 canvas
        // allows 160,000 of them; past that the file is refused, so a long run of full-size
        // records cannot keep the renderer busy.
        m_nDrawn += (x1 - x0) * (y1 - y0);
        if (m_nDrawn > kDrawBudgetFactor * m_image.m_nWidth * m_image.m_nHeight)
            return false;
        for (long long y = y0; y < y1; ++y) {
            BYTE* pRow = m_image.GetRow(static_cast<int>(y));
            // Goes from the destination back to the source, so a stretch leaves no gaps: 2 source
            // rows over 4 destination rows are read as 0, 0, 1, 1.
            const long long sy = b.ySrc + (y + m_nTop - b.yDest) * b.cySrc / b.cyDest;
            for (long long x = x0; x < x1; ++x) {
                const long long sx = b.xSrc + (x + m_nLeft - b.xDest) * b.cxSrc / b.cxDest;
                // Where the source rectangle reaches outside the bitmap, the canvas keeps what it
                // had.
                if (sx >= 0 && sy >= 0 && sx < dib.Width() && sy < dib.Height())
                    dib.Pixel(sx, sy, pRow + 3 * x);
            }
        }
        return true;
    }

private:
    CKitImage& m_image;
    long long m_nLeft, m_nTop;
    long long m_nDrawn = 0;
};

// Both bitmap records share the bounds and the first eight numbers; they differ in the destination size.
bool DrawRecord(const CByteReader& r, size_t nRecord, size_t nSize, DWORD nType, CEmfCanvas& canvas)
{
    const size_t nFixed = nType == kEmrStretchDIBits ? kStretchDIBitsSize : 76;
    if (nSize < nFixed)
        return false;
    // Skips the type and size (8 bytes) and the bounds (16 bytes).
    const size_t p = nRecord + 24;
    CBlit b{r.I32(p), r.I32(p + 4), 0, 0, r.I32(p + 8), r.I32(p + 12), r.I32(p + 16), r.I32(p + 20)};
    const DWORD nOffInfo = r.U32(p + 24), nInfoSize = r.U32(p + 28), nOffBits = r.U32(p + 32),
                nBitsSize = r.U32(p + 36);
    if (nType == kEmrStretchDIBits) {
        b.cxDest = r.I32(p + 48);
        b.cyDest = r.I32(p + 52);
    } else {
        // This record has no destination size and is drawn one to one.
        b.cxDest = b.cxSrc;
        b.cyDest = b.cySrc;
    }
    // Offsets count from the start of the record. Each is compared before it is subtracted, so
    // nothing wraps: in a record of 100 bytes, offset 90 with size 20 fails because 20 > 10.
    if (nOffInfo > nSize || nInfoSize > nSize - nOffInfo || nOffBits > nSize || nBitsSize > nSize - nOffBits)
        return false;
    if (nInfoSize == 0)
        return true;  // a record without a bitmap only paints with the raster operation
    CDibView dib;
    return dib.Open(r, nRecord + nOffInfo, nInfoSize, nRecord + nOffBits, nBitsSize) && canvas.Draw(dib, b);
}

}  // namespace

// Writes placeable header, metafile header, window origin and extent, the bitmap record and the
// end record. Sizes inside the metafile count 16-bit words, not bytes.
UINT CMetafileCoder::EncodeWmf(const CPixelView& view, std::vector<BYTE>& out)
{
    if (!view.pBits || view.nDepth != 24 || view.nWidth > kMaxWmfSide || view.nHeight > kMaxWmfSide ||
        static_cast<long long>(view.nWidth) * view.nHeight > kMaxMetafilePixels)
        return IMGERR_BAD_PARAM;
    out.clear();
    CByteWriter w(out);
    const WORD kPlaceable[] = {static_cast<WORD>(kPlaceableKey & 0xFFFF),
                               static_cast<WORD>(kPlaceableKey >> 16),
                               0,
                               0,
                               0,
                               static_cast<WORD>(view.nWidth),
                               static_cast<WORD>(view.nHeight),
                               kWmfUnitsPerInch,
                               0,
                               0};
    WORD nChecksum = 0;
    // The checksum is the exclusive-or of the ten header words, so it has to follow them.
    for (WORD n : kPlaceable) {
        w.U16(n);
        nChecksum ^= n;
    }
    w.U16(nChecksum);
    const DWORD nDibBytes = static_cast<DWORD>(kInfoHeaderSize + DibStride(view.nWidth, 24) * view.nHeight);
    // The 28 bytes are the record's size, function, raster operation, colour usage and eight
    // coordinates. For 2 x 2 pixels the bitmap takes 40 + 2 * 8 = 56 bytes, the record 42 words
    // and the metafile 9 + 5 + 5 + 42 + 3 = 64.
    const DWORD nStretchWords = (28 + nDibBytes) / 2;
    const DWORD nTotalWords = 9 + 5 + 5 + nStretchWords + 3;
    w.U16(1);  // in memory
    w.U16(9);
    w.U16(0x0300);
    w.U32(nTotalWords);
    w.U16(0);
    // This field names the largest record, which is the bitmap's, since the others have 5 and 3
    // words.
    w.U32(nStretchWords);
    w.U16(0);
    for (WORD nFunction : {kMetaSetWindowOrg, kMetaSetWindowExt}) {
        w.U32(5);
        w.U16(nFunction);
        // WMF stores a call's parameters last to first, so y and height precede x and width, here
        // and in the bitmap record.
        w.U16(nFunction == kMetaSetWindowOrg ? 0 : view.nHeight);
        w.U16(nFunction == kMetaSetWindowOrg ? 0 : view.nWidth);
    }
    w.U32(nStretchWords);
    w.U16(kMetaStretchDib);
    w.U32(kSrcCopy);
    w.U16(0);  // DIB_RGB_COLORS
    for (int n : {view.nHeight, view.nWidth, 0, 0, view.nHeight, view.nWidth, 0, 0})
        w.U16(static_cast<WORD>(n));
    WriteDib(w, view);
    // The end record: three words long, function zero.
    w.U32(3);
    w.U16(0);
    return IMGERR_NONE;
}

UINT CMetafileCoder::EncodeEmf(const CPixelView& view, std::vector<BYTE>& out)
{
    if (!view.pBits || view.nDepth != 24 || static_cast<long long>(view.nWidth) * view.nHeight > kMaxMetafilePixels)
        return IMGERR_BAD_PARAM;
    out.clear();
    CByteWriter w(out);
    const DWORD nWidth = view.nWidth, nHeight = view.nHeight;
    const DWORD nBitsSize = static_cast<DWORD>(DibStride(view.nWidth, 24) * nHeight);
    const DWORD nStretchSize = static_cast<DWORD>(kStretchDIBitsSize + kInfoHeaderSize) + nBitsSize;
    // The last 20 bytes are the end record.
    const DWORD nTotal = static_cast<DWORD>(kEmfHeaderSize) + nStretchSize + 20;
    // The frame is in hundredths of a millimetre at 96 pixels per inch.
    const DWORD nFrameX = nWidth * 2540 / 96, nFrameY = nHeight * 2540 / 96;
    w.U32(kEmrHeader);
    w.U32(kEmfHeaderSize);
    // Bounds are inclusive, hence the minus one; RenderEmf adds it back. The frame follows in its
    // own unit.
    for (DWORD n : {0u, 0u, nWidth - 1, nHeight - 1, 0u, 0u, nFrameX, nFrameY})
        w.U32(n);
    w.U32(kEmfSignature);
    w.U32(0x00010000);
    w.U32(nTotal);
    // Three records: header, bitmap and end.
    w.U32(3);
    w.U16(1);
    w.U16(0);
    // The device size in pixels, then in millimetres, kept at 1 or more so that a tiny picture
    // does not yield a zero size, and at the end in micrometres. For 96 pixels the frame is 2540,
    // giving 25 mm and 25400 micrometres.
    for (DWORD n : {0u, 0u, 0u, nWidth, nHeight, std::max(1u, nFrameX / 100), std::max(1u, nFrameY / 100), 0u, 0u, 0u,
                    nFrameX * 10, nFrameY * 10})
        w.U32(n);
    w.U32(kEmrStretchDIBits);
    w.U32(nStretchSize);
    for (DWORD n : {0u, 0u, nWidth - 1, nHeight - 1, 0u, 0u, 0u, 0u, nWidth, nHeight,
                    static_cast<DWORD>(kStretchDIBitsSize), static_cast<DWORD>(kInfoHeaderSize),
                    static_cast<DWORD>(kStretchDIBitsSize + kInfoHeaderSize), nBitsSize, 0u, kSrcCopy, nWidth, nHeight})
        w.U32(n);
    WriteDib(w, view);
    // No palette entries; the record's size is repeated as its last number.
    for (DWORD n : {kEmrEof, 20u, 0u, 16u, 20u})
        w.U32(n);
    return IMGERR_NONE;
}

UINT CMetafileCoder::RenderEmf(const BYTE* pData, size_t nSize, CKitImage& image)
{
    const CByteReader r(pData, nSize);
    const DWORD nHeaderSize = r.U32(4);
    if (r.U32(0) != kEmrHeader || nHeaderSize < 88 || nHeaderSize % 4 || !r.Has(0, nHeaderSize) ||
        r.U32(40) != kEmfSignature)
        return IMGERR_BAD_METAFILE;
    // The bounds are inclusive: 0 to 99 makes 100 pixels. The 64-bit variables keep extreme
    // corners from overflowing.
    const long long nLeft = r.I32(8), nTop = r.I32(12);
    const long long nWidth = r.I32(16) - nLeft + 1, nHeight = r.I32(20) - nTop + 1;
    if (!IsAcceptableSize(nWidth, nHeight) || nWidth * nHeight > kMaxMetafilePixels)
        return IMGERR_BAD_METAFILE;
    if (!image.Allocate(static_cast<int>(nWidth), static_cast<int>(nHeight), 24))
        return IMGERR_NO_MEMORY;
    std::memset(image.GetBits(), 0xFF, RowBytes(image.m_nWidth, 24) * image.m_nHeight);
    CEmfCanvas canvas(image, nLeft, nTop);
    // The walk succeeds only at an end record. The minimum size of 8 makes each step move forward,
    // and a chain that runs off the data is refused.
    for (size_t nRecord = nHeaderSize;;) {
        const DWORD nType = r.U32(nRecord), nRecordSize = r.U32(nRecord + 4);
        if (nRecordSize < 8 || nRecordSize % 4 || !r.Has(nRecord, nRecordSize))
            return IMGERR_BAD_METAFILE;
        if (nType == kEmrEof)
            return IMGERR_NONE;
        const bool bBitmap = nType == kEmrStretchDIBits || nType == kEmrSetDIBitsToDevice;
        if (bBitmap && !DrawRecord(r, nRecord, nRecordSize, nType, canvas))
            return IMGERR_BAD_METAFILE;
        nRecord += nRecordSize;
    }
}
