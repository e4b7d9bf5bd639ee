/*
 * Reads the flattened picture of a PSD file into a CKitImage, and writes 8-bit or 24-bit views as
 * such files. Decode moves strictly forward through header, mode data, two skipped sections and
 * channel data, each offset resting on the length read before it. ReadPlanes gathers the needed
 * channels into one planar buffer, from which DecodeIndexed or DecodeDirect fills the image rows.
 * The later steps index by the header's numbers without testing them again, so ReadHeader has to
 * accept the header first.
 */
#include "platform/image/PsdCoder.h"

#include "platform/image/ByteReader.h"
#include "platform/image/ByteWriter.h"

#include <algorithm>
#include <cstring>

namespace {

enum EPsdMode : WORD { PSD_BITMAP = 0, PSD_GREY = 1, PSD_INDEXED = 2, PSD_RGB = 3, PSD_CMYK = 4, PSD_DUOTONE = 8 };

constexpr size_t kHeaderSize = 26;
constexpr WORD kMaxChannels = 56;

struct CPsdHeader {
    WORD nChannels = 0;
    int nWidth = 0;
    int nHeight = 0;
    WORD nDepth = 0;
    WORD nMode = 0;
    size_t RowBytes() const
    {
        // Bitmap rows round up to whole bytes, so 10 pixels take 2; at 16 bits the same 10 pixels
        // take 20.
        return nDepth == 1 ? (static_cast<size_t>(nWidth) + 7) / 8 : static_cast<size_t>(nWidth) * (nDepth / 8);
    }
    // Channels beyond these, such as alpha, are never unpacked.
    int ChannelsNeeded() const { return nMode == PSD_RGB ? 3 : nMode == PSD_CMYK ? 4 : 1; }
};

bool ReadHeader(const CByteReader& r, CPsdHeader& h)
{
    if (r.GetSize() < kHeaderSize || std::memcmp(r.GetData(), "8BPS", 4) != 0 || r.U16(4) != 1)
        return false;
    h.nChannels = r.U16(12);
    // A side is an unsigned 32-bit number and could turn negative as an int. Cutting it to one
    // past the limit keeps it positive and still too large.
    h.nHeight = static_cast<int>(std::min<DWORD>(r.U32(14), kMaxImageSide + 1));
    h.nWidth = static_cast<int>(std::min<DWORD>(r.U32(18), kMaxImageSide + 1));
    h.nDepth = r.U16(22);
    h.nMode = r.U16(24);
    const bool bModeKnown = h.nMode == PSD_BITMAP || h.nMode == PSD_GREY || h.nMode == PSD_INDEXED ||
        h.nMode == PSD_RGB || h.nMode == PSD_CMYK || h.nMode == PSD_DUOTONE;
    // Bitmaps must have 1 bit and the other modes 8 or 16, the depths RowBytes and Sample can
    // handle.
    const bool bDepthFits = h.nMode == PSD_BITMAP ? h.nDepth == 1 : (h.nDepth == 8 || h.nDepth == 16);
    return bModeKnown && bDepthFits && h.nChannels >= h.ChannelsNeeded() && h.nChannels <= kMaxChannels &&
        IsAcceptableSize(h.nWidth, h.nHeight);
}

// Unpacks one run-length packed row; false when the data ends early or overfills the row.
bool UnpackRow(const BYTE* pIn, size_t nIn, BYTE* pOut, size_t nOut)
{
    size_t i = 0, o = 0;
    while (o < nOut) {
        if (i >= nIn)
            return false;
        // A count from 0 to 127 copies that many bytes plus one, -1 to -127 repeats the next byte
        // 1 - n times, and -128 does nothing. So 02 0A 0B 0C FE 07 gives 0A 0B 0C and then 07
        // three times, filling a row of 6.
        const int n = static_cast<signed char>(pIn[i++]);
        if (n >= 0) {
            const size_t nCount = static_cast<size_t>(n) + 1;
            if (nCount > nIn - i || nCount > nOut - o)
                return false;
            std::memcpy(pOut + o, pIn + i, nCount);
            i += nCount;
            o += nCount;
        } else if (n != -128) {
            const size_t nCount = static_cast<size_t>(1 - n);
            if (i >= nIn || nCount > nOut - o)
                return false;
            std::memset(pOut + o, pIn[i++], nCount);
            o += nCount;
        }
    }
    return true;
}

// The first nPlanes channels, each nHeight rows of RowBytes(), one after the other.
bool ReadPlanes(const CByteReader& r, size_t nOffset, const CPsdHeader& h, int nPlanes, std::vector<BYTE>& planes)
{
    const size_t nRowBytes = h.RowBytes();
    const size_t nRows = static_cast<size_t>(h.nHeight);
    const WORD nCompression = r.U16(nOffset);
    nOffset += 2;
    if (nCompression == 0) {
        if (!r.Has(nOffset, nRowBytes * nRows * nPlanes))
            return false;
        planes.assign(r.GetData() + nOffset, r.GetData() + nOffset + nRowBytes * nRows * nPlanes);
        return true;
    }
    if (nCompression != 1)
        return false;
    // The table of packed lengths covers the rows of all channels, including those not wanted, so
    // the data begins after the whole table: 4 channels of 2 rows have 8 counts, 16 bytes.
    const size_t nCounts = nRows * h.nChannels;
    if (!r.Has(nOffset, 2 * nCounts))
        return false;
    size_t nData = nOffset + 2 * nCounts;
    planes.resize(nRowBytes * nRows * nPlanes);
    // Rows are stored channel by channel, so the wanted channels come first and the loop can stop
    // after them.
    for (size_t nRow = 0; nRow < nRows * nPlanes; ++nRow) {
        const size_t nPacked = r.U16(nOffset + 2 * nRow);
        if (!r.Has(nData, nPacked) ||
            !UnpackRow(r.GetData() + nData, nPacked, planes.data() + nRow * nRowBytes, nRowBytes))
            return false;
        // Advances by the stated length, even if UnpackRow filled its row before using all of it.
        nData += nPacked;
    }
    return true;
}

// A channel sample as 8 bits: 16-bit samples keep their high byte.
BYTE Sample(const std::vector<BYTE>& planes, const CPsdHeader& h, int nPlane, int x, int y)
{
    // Planes lie one below the other: plane 1, row 3 of a picture 10 rows high is row 13. Not for
    // 1-bit data, where nDepth / 8 would be zero.
    const size_t nAt = (static_cast<size_t>(nPlane) * h.nHeight + y) * h.RowBytes();
    return planes[nAt + static_cast<size_t>(x) * (h.nDepth / 8)];
}

void DecodeIndexed(const std::vector<BYTE>& planes, const CPsdHeader& h, const CByteReader& r, size_t nModeData,
                   CKitImage& image)
{
    if (h.nMode == PSD_BITMAP) {
        image.m_Palette[0] = {255, 255, 255, 0};  // a set bit is black
        image.m_Palette[1] = {0, 0, 0, 0};
        image.m_nPaletteCount = 2;
    } else if (h.nMode == PSD_INDEXED) {
        // The colour table holds 256 reds, then greens, then blues, while RGBQUAD starts with
        // blue. Decode has made sure of the 768 bytes.
        for (int i = 0; i < 256; ++i)
            image.m_Palette[i] = {r.U8(nModeData + 512 + i), r.U8(nModeData + 256 + i), r.U8(nModeData + i), 0};
        image.m_nPaletteCount = 256;
    } else {
        // Grey and duotone share a grey ramp, so a sample serves as its own index; the duotone's
        // ink data is not used.
        for (int i = 0; i < 256; ++i)
            image.m_Palette[i] = {static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
        image.m_nPaletteCount = 256;
    }
    for (int y = 0; y < h.nHeight; ++y) {
        BYTE* pRow = image.GetRow(y);
        for (int x = 0; x < h.nWidth; ++x)
            pRow[x] = h.nMode == PSD_BITMAP ? (planes[y * h.RowBytes() + x / 8] >> (7 - x % 8)) & 1
                                            : Sample(planes, h, 0, x, y);
    }
}

void DecodeDirect(const std::vector<BYTE>& planes, const CPsdHeader& h, CKitImage& image)
{
    for (int y = 0; y < h.nHeight; ++y) {
        BYTE* p = image.GetRow(y);
        for (int x = 0; x < h.nWidth; ++x, p += 4) {
            if (h.nMode == PSD_RGB) {
                for (int c = 0; c < 3; ++c)
                    p[c] = Sample(planes, h, c, x, y);
            } else {  // CMYK samples are stored inverted: 255 means no ink
                const int k = Sample(planes, h, 3, x, y);
                // With 255 meaning no ink, a product of two samples is already the remaining
                // light: 200 with black at 128 gives 200 * 128 / 255 = 100.
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<BYTE>(Sample(planes, h, c, x, y) * k / 255);
            }
            p[3] = 255;
        }
    }
}

}  // namespace

UINT CPsdCoder::Decode(const BYTE* pData, size_t nSize, CKitImage& image)
{
    const CByteReader r(pData, nSize, true);
    CPsdHeader h;
    if (!ReadHeader(r, h))
        return IMGERR_MISC;
    const size_t nModeData = kHeaderSize + 4;
    const size_t nModeLength = r.U32(kHeaderSize);
    // Mode data may be empty except for indexed files, whose palette is read from it.
    if (!r.Has(nModeData, nModeLength) || (h.nMode == PSD_INDEXED && nModeLength < 768))
        return IMGERR_MISC;
    size_t nOffset = nModeData + nModeLength;
    for (int nSection = 0; nSection < 2; ++nSection) {  // image resources, then layers and masks
        // Each section is a 32-bit length and its data, which is stepped over unread.
        const size_t nLength = r.U32(nOffset);
        if (!r.Has(nOffset + 4, nLength))
            return IMGERR_MISC;
        nOffset += 4 + nLength;
    }
    std::vector<BYTE> planes;
    if (!ReadPlanes(r, nOffset, h, h.ChannelsNeeded(), planes))
        return IMGERR_MISC;
    const bool bIndexed = h.nMode != PSD_RGB && h.nMode != PSD_CMYK;
    // Allocated only after the channels were read, so a truncated file leaves the caller's image
    // untouched.
    if (!image.Allocate(h.nWidth, h.nHeight, bIndexed ? 8 : 32))
        return IMGERR_NO_MEMORY;
    if (bIndexed)
        DecodeIndexed(planes, h, r, nModeData, image);
    else
        DecodeDirect(planes, h, image);
    return IMGERR_NONE;
}

UINT CPsdCoder::Encode(const CPixelView& view, std::vector<BYTE>& out)
{
    // The format allows 30000 pixels a side.
    if (!view.pBits || (view.nDepth != 8 && view.nDepth != 24) || view.nWidth > 30000 || view.nHeight > 30000)
        return IMGERR_BAD_PARAM;
    const bool bIndexed = view.nDepth == 8;
    const int nChannels = bIndexed ? 1 : 3;
    const size_t nPixels = static_cast<size_t>(view.nWidth) * view.nHeight;
    out.clear();
    // An upper bound: the 10 bytes are two empty section lengths and the compression word, and the
    // 768 palette bytes are written for indexed files only.
    out.reserve(kHeaderSize + 4 + 768 + 10 + nPixels * nChannels);
    CByteWriter w(out, true);
    for (char c : {'8', 'B', 'P', 'S'})
        w.U8(static_cast<BYTE>(c));
    w.U16(1);
    w.Fill(0, 6);
    w.U16(nChannels);
    w.U32(view.nHeight);
    w.U32(view.nWidth);
    w.U16(8);
    w.U16(bIndexed ? PSD_INDEXED : PSD_RGB);
    w.U32(bIndexed ? 768 : 0);
    if (bIndexed) {
        for (int c = 0; c < 3; ++c)  // all reds, then all greens, then all blues
            for (int i = 0; i < 256; ++i) {
                // The file needs the full 256 entries, so those the view lacks are written as
                // black.
                const RGBQUAD q = i < view.nPaletteCount && view.pPalette ? view.pPalette[i] : RGBQUAD{};
                w.U8(c == 0 ? q.rgbRed : c == 1 ? q.rgbGreen : q.rgbBlue);
            }
    }
    w.U32(0);  // image resources
    w.U32(0);  // layers and masks
    w.U16(0);  // raw channels
    // Turns interleaved pixels into planes: two RGB pixels are read at bytes 0, 3, 1, 4, 2, 5. The
    // single index i runs through the whole picture, which needs view rows without padding.
    for (int c = 0; c < nChannels; ++c)
        for (size_t i = 0; i < nPixels; ++i)
            w.U8(view.pBits[i * nChannels + c]);
    return IMGERR_NONE;
}
