/*
 * Recognises image files by their bytes and reads size, depth and density from the headers without
 * decoding pixels; it also lifts Exif and IPTC text out of JPEG and TIFF files. GuessType picks
 * the type, and Query passes the data to the reader for the type it is given. The readers take
 * fields from fixed offsets or walk segments, chunks or directories through CByteReader, whose
 * reads past the end give 0 and set a mark that can be tested once at the end. CTiffReader serves
 * both TIFF files and the Exif block of a JPEG, which share one directory structure.
 */
#include "platform/image/ImageProbe.h"

#include "platform/image/ByteReader.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <set>

namespace {

constexpr BYTE kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr DWORD kPlaceableWmfKey = 0x9AC6CDD7;
constexpr DWORD kEmfSignature = 0x464D4520;  // " EMF"
constexpr size_t kPcdSignatureOffset = 2048;
constexpr int kMaxTiffPages = 65536;

bool StartsWith(const BYTE* pData, size_t nSize, const void* pPrefix, size_t nPrefix, size_t nOffset = 0)
{
    // The size test comes first, so the comparison never reads past the buffer.
    return nSize >= nOffset + nPrefix && std::memcmp(pData + nOffset, pPrefix, nPrefix) == 0;
}

// WBMP's multi-byte integers: 7 bits a byte, high bit set on all but the last.
bool ReadWbmpInt(const CByteReader& r, size_t& nOffset, DWORD& nValue)
{
    // The bytes 0x81 0x00 give 1, then 1 << 7 | 0 = 128. Stopping after four bytes limits a value
    // to 28 bits, so it cannot overflow; a fourth byte that still asks for more is a failure. The
    // offset is left after the last byte read.
    nValue = 0;
    for (int i = 0; i < 4; ++i) {
        if (!r.Has(nOffset, 1))
            return false;
        const BYTE b = r.U8(nOffset++);
        nValue = (nValue << 7) | (b & 0x7F);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

bool QueryWbmp(const CByteReader& r, CImageHeaderInfo& info, size_t* pDataOffset = nullptr)
{
    size_t nOffset = 0;
    DWORD nType = 0, nWidth = 0, nHeight = 0;
    // Only type 0 with a zero second header byte is accepted. On success the offset ends up at the
    // first pixel byte, which the exact size test needs.
    if (!ReadWbmpInt(r, nOffset, nType) || nType != 0 || r.U8(nOffset++) != 0)
        return false;
    if (!ReadWbmpInt(r, nOffset, nWidth) || !ReadWbmpInt(r, nOffset, nHeight) || !IsAcceptableSize(nWidth, nHeight))
        return false;
    info.nWidth = static_cast<int>(nWidth);
    info.nHeight = static_cast<int>(nHeight);
    info.nBitsPerPixel = 1;
    if (pDataOffset)
        *pDataOffset = nOffset;
    return true;
}

// WBMP has no signature: its size must match the header exactly.
bool LooksLikeWbmp(const CByteReader& r)
{
    CImageHeaderInfo info;
    size_t nOffset = 0;
    return QueryWbmp(r, info, &nOffset) &&
        r.GetSize() == nOffset + RowBytes(info.nWidth, 1) * static_cast<size_t>(info.nHeight);
}

// Checks field by field, as a TGA file has no signature at its start. Types 9, 10 and 11 are the
// run-length forms of 1, 2 and 3, and a colour-mapped type must actually announce a map.
bool IsTgaHeader(const CByteReader& r)
{
    if (r.GetSize() < 18)
        return false;
    const BYTE nMapType = r.U8(1), nImageType = r.U8(2), nDepth = r.U8(16);
    const bool bMapped = nImageType == 1 || nImageType == 9;
    const bool bKnownType = bMapped || nImageType == 2 || nImageType == 3 || nImageType == 10 || nImageType == 11;
    const bool bKnownDepth = nDepth == 8 || nDepth == 15 || nDepth == 16 || nDepth == 24 || nDepth == 32;
    if (!bKnownType || !bKnownDepth || nMapType > 1 || (bMapped && nMapType != 1))
        return false;
    return r.U16(12) > 0 && r.U16(14) > 0;
}

bool LooksLikeTga(const CByteReader& r)
{
    static constexpr char kFooter[] = "TRUEVISION-XFILE.";
    const size_t n = r.GetSize();
    // The text has 17 characters and sizeof adds its closing zero, so the last 18 bytes of the
    // file are compared, zero included.
    if (n >= 26 && std::memcmp(r.GetData() + n - 18, kFooter, sizeof kFooter) == 0)
        return true;
    return IsTgaHeader(r);
}

bool LooksLikePcx(const CByteReader& r)
{
    // Reading before the size test does no harm, since a short buffer just yields zeros and then
    // fails the test below.
    const BYTE nVersion = r.U8(1), nBits = r.U8(3);
    return r.GetSize() >= 128 && r.U8(0) == 0x0A && nVersion <= 5 && nVersion != 1 && r.U8(2) == 1 &&
        (nBits == 1 || nBits == 2 || nBits == 4 || nBits == 8);
}

bool LooksLikeWmf(const CByteReader& r)
{
    if (r.GetSize() >= 22 && r.U32(0) == kPlaceableWmfKey)
        return true;
    // A file without the placeable key is known by its plain header: type 1 or 2, a header of 9
    // words (18 bytes) and version 0x300 or 0x100.
    const WORD nType = r.U16(0), nHeaderWords = r.U16(2), nVersion = r.U16(4);
    return r.GetSize() >= 18 && (nType == 1 || nType == 2) && nHeaderWords == 9 &&
        (nVersion == 0x300 || nVersion == 0x100);
}

bool QueryBmp(const CByteReader& r, CImageHeaderInfo& info)
{
    // The bitmap header follows the 14-byte file header and starts with its own size. Size 12 is
    // the old form with 16-bit sides, 40 and up the later forms with 32-bit sides and a density;
    // sizes between them are refused.
    const DWORD nHeaderSize = r.U32(14);
    if (nHeaderSize == 12) {
        info.nWidth = r.U16(18);
        info.nHeight = r.U16(20);
        info.nBitsPerPixel = r.U16(24);
    } else if (nHeaderSize >= 40) {
        info.nWidth = r.I32(18);
        // A negative height stands for a top-down image; the lowest one has no positive counterpart.
        const long long nHeight = r.I32(22);
        if (nHeight < -std::numeric_limits<int>::max())
            return false;
        info.nHeight = static_cast<int>(nHeight < 0 ? -nHeight : nHeight);
        info.nBitsPerPixel = r.U16(28);
        info.density = {r.U32(38), r.U32(42), EDensityUnit::Metre};
    } else {
        return false;
    }
    // Fields missing from a short file were read as 0, so the mark must be tested before the
    // numbers are believed.
    return !r.Overran() && IsAcceptableSize(info.nWidth, info.nHeight);
}

bool QueryGif(const CByteReader& r, CImageHeaderInfo& info)
{
    info.nWidth = r.U16(6);
    info.nHeight = r.U16(8);
    info.nBitsPerPixel = 8;
    return !r.Overran() && IsAcceptableSize(info.nWidth, info.nHeight);
}

bool IsJpegFrameMarker(BYTE m)
{
    // 0xC4, 0xC8 and 0xCC lie in the frame range but are not frames: Huffman tables, a reserved
    // code and arithmetic coding conditions.
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

bool QueryJpeg(CByteReader r, CImageHeaderInfo& info)
{
    // The reader is taken by value, so switching the byte order leaves the caller's reader alone.
    r.SetBigEndian(true);
    // Skips the two-byte start marker; segments follow it directly.
    size_t nOffset = 2;
    while (r.Has(nOffset, 4)) {
        if (r.U8(nOffset) != 0xFF)
            return false;
        const BYTE nMarker = r.U8(nOffset + 1);
        if (nMarker == 0xFF) {  // fill byte
            ++nOffset;
            continue;
        }
        // The length counts its own two bytes but not the marker, so less than 2 is broken. A
        // segment at offset 2 with length 16 puts the next one at 2 + 2 + 16 = 20.
        const size_t nLength = r.U16(nOffset + 2);
        if (nLength < 2)
            return false;
        const size_t nBody = nOffset + 4;
        // Five bytes are compared so that the zero after the name counts too. The 12 bytes asked
        // for reach to the end of the vertical density.
        if (nMarker == 0xE0 && r.Has(nBody, 12) && std::memcmp(r.GetData() + nBody, "JFIF", 5) == 0) {
            static constexpr EDensityUnit kUnits[] = {EDensityUnit::None, EDensityUnit::Inch, EDensityUnit::Centimetre};
            const BYTE nUnit = r.U8(nBody + 7);
            info.density = {r.U16(nBody + 8), r.U16(nBody + 10), nUnit < 3 ? kUnits[nUnit] : EDensityUnit::None};
        }
        // The frame body holds precision, height, width and the number of components. The depth
        // counts 8 bits per component whatever the precision, so three components give 24. A
        // density is picked up only from a segment before the frame.
        if (IsJpegFrameMarker(nMarker)) {
            info.nHeight = r.U16(nBody + 1);
            info.nWidth = r.U16(nBody + 3);
            info.nBitsPerPixel = 8 * r.U8(nBody + 5);
            return !r.Overran() && IsAcceptableSize(info.nWidth, info.nHeight);
        }
        nOffset += 2 + nLength;
    }
    return false;
}

bool QueryPng(CByteReader r, CImageHeaderInfo& info)
{
    r.SetBigEndian(true);
    if (r.U32(12) != 0x49484452)  // IHDR
        return false;
    // Channels by colour type; 0 marks the undefined types 1 and 5. Type 6 at 8 bits gives 8 * 4 =
    // 32 bits per pixel.
    static constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
    info.nWidth = static_cast<int>(r.U32(16));
    info.nHeight = static_cast<int>(r.U32(20));
    const BYTE nBitDepth = r.U8(24), nColourType = r.U8(25);
    if (nColourType > 6 || kChannels[nColourType] == 0)
        return false;
    info.nColourType = nColourType;
    info.nBitsPerPixel = nBitDepth * kChannels[nColourType];
    // Starts after the 8-byte signature. Each chunk has a length, a name, its data and a checksum,
    // so the next one lies 12 bytes plus the length further on.
    for (size_t nOffset = 8; r.Has(nOffset, 12);) {
        const size_t nLength = r.U32(nOffset);
        const DWORD nChunk = r.U32(nOffset + 4);
        if (nChunk == 0x70485973 && nLength >= 9) {  // pHYs
            const BYTE nUnit = r.U8(nOffset + 16);
            info.density = {r.U32(nOffset + 8), r.U32(nOffset + 12),
                            nUnit == 1 ? EDensityUnit::Metre : EDensityUnit::None};
        }
        // A length larger than the file ends the walk rather than moving the offset by it; the
        // size read from IHDR is kept.
        if (nChunk == 0x49444154 || nLength > r.GetSize())  // IDAT: the header chunks are behind us
            break;
        nOffset += 12 + nLength;
    }
    return !r.Overran() && IsAcceptableSize(info.nWidth, info.nHeight);
}

bool QueryPcx(const CByteReader& r, CImageHeaderInfo& info)
{
    // The window's corners are inclusive: 0 to 639 is 640 pixels wide. A window turned inside out
    // gives a zero or negative side, which is left to the size check below.
    info.nWidth = r.U16(8) - r.U16(4) + 1;
    info.nHeight = r.U16(10) - r.U16(6) + 1;
    // Bits per plane times planes: 1 bit in 4 planes is 4 bits per pixel.
    info.nBitsPerPixel = r.U8(3) * r.U8(65);
    return !r.Overran() && IsAcceptableSize(info.nWidth, info.nHeight);
}

bool QueryTga(const CByteReader& r, CImageHeaderInfo& info)
{
    info.nWidth = r.U16(12);
    info.nHeight = r.U16(14);
    info.nBitsPerPixel = r.U8(16);
    return !r.Overran() && IsAcceptableSize(info.nWidth, info.nHeight);
}

bool QueryPsd(CByteReader r, CImageHeaderInfo& info)
{
    r.SetBigEndian(true);
    info.nHeight = static_cast<int>(r.U32(14));
    info.nWidth = static_cast<int>(r.U32(18));
    // Mode 3 is RGB and counts three channels, so 8 bits give 24. Every other mode reports the
    // depth of a single channel.
    info.nBitsPerPixel = r.U16(22) * (r.U16(24) == 3 ? 3 : 1);
    info.nColourType = r.U16(24);
    return !r.Overran() && IsAcceptableSize(info.nWidth, info.nHeight);
}

constexpr WORD kTiffAscii = 2;
constexpr WORD kExifDirectoryTag = 0x8769;
constexpr WORD kGpsDirectoryTag = 0x8825;
constexpr WORD kInteropDirectoryTag = 0xA005;
constexpr WORD kIptcTag = 0x83BB;
constexpr WORD kIptcResource = 0x0404;

// TIFF: one directory's entries read as numbers, the value held inline or at an offset.
class CTiffReader {
public:
    // Works on its own copy of the reader and sets the byte order from the first byte: M for
    // big-endian, anything else little-endian.
    explicit CTiffReader(const CByteReader& r) : m_r(r) { m_r.SetBigEndian(r.U8(0) == 'M'); }

    DWORD FirstDirectory() const { return m_r.U32(4); }
    // A directory is a 16-bit count, entries of 12 bytes and the offset of the next directory.
    // With 3 entries that offset sits 2 + 36 bytes in. Call it only for an offset that IsDirectory
    // accepts.
    DWORD NextDirectory(DWORD nDir) const { return m_r.U32(nDir + 2 + 12 * size_t{m_r.U16(nDir)}); }
    const CByteReader& Reader() const { return m_r; }
    bool IsDirectory(DWORD nDir) const
    {
        // Offsets below 8 would fall into the file header, so 0, used for no directory, is refused
        // as well. The entries and the closing offset must fit in the data.
        return nDir >= 8 && m_r.Has(nDir, 2) && m_r.Has(nDir + 2, 12 * size_t{m_r.U16(nDir)} + 4);
    }

    // The first value of the tag; false when the directory lacks it.
    bool GetValue(DWORD nDir, WORD nTag, double& value) const
    {
        // On failure value stays untouched, so callers can preset the default for a missing tag.
        const WORD nCount = m_r.U16(nDir);
        for (size_t i = 0; i < nCount; ++i) {
            const size_t nEntry = nDir + 2 + 12 * i;
            if (m_r.U16(nEntry) != nTag)
                continue;
            return ReadValue(m_r.U16(nEntry + 2), m_r.U32(nEntry + 4), nEntry + 8, value);
        }
        return false;
    }

private:
    bool ReadValue(WORD nType, DWORD nCount, size_t nField, double& value) const
    {
        static constexpr size_t kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8};
        if (nType == 0 || nType >= std::size(kSizes) || nCount == 0)
            return false;
        const size_t nBytes = kSizes[nType] * nCount;
        // Values of up to 4 bytes sit in the entry itself. One 16-bit number (type 3) is inline,
        // while three of them take 6 bytes and the field holds their offset instead.
        const size_t nAt = nBytes <= 4 ? nField : m_r.U32(nField);
        // Only the first value is read, so only that one has to lie within the data.
        if (!m_r.Has(nAt, kSizes[nType]))
            return false;
        switch (nType) {
        case 3:
            value = m_r.U16(nAt);
            return true;
        case 4:
            value = m_r.U32(nAt);
            return true;
        case 5: {
            const DWORD nDen = m_r.U32(nAt + 4);
            // A zero denominator gives 0 instead of a division by zero.
            value = nDen ? static_cast<double>(m_r.U32(nAt)) / nDen : 0;
            return true;
        }
        default:
            value = m_r.U8(nAt);
            return true;
        }
    }

    CByteReader m_r;
};

// The TIFF structure inside a JPEG's APP1 "Exif" segment, or the TIFF file itself.
CByteReader FindTiffData(const BYTE* pData, size_t nSize)
{
    const CByteReader r(pData, nSize, true);
    if (CImageProbe::GuessType(pData, nSize) == EImageFileType::Tiff)
        return CByteReader(pData, nSize);
    if (CImageProbe::GuessType(pData, nSize) != EImageFileType::Jpeg)
        return CByteReader(nullptr, 0);
    for (size_t nOffset = 2; r.Has(nOffset, 4) && r.U8(nOffset) == 0xFF;) {
        const BYTE nMarker = r.U8(nOffset + 1);
        const size_t nLength = r.U16(nOffset + 2);
        // 0xDA starts the compressed scan, after which there are no more segments to step through.
        if (nMarker == 0xDA || nLength < 2 || !r.Has(nOffset + 2, nLength))
            break;
        if (nMarker == 0xE1 && nLength >= 8 && std::memcmp(pData + nOffset + 4, "Exif\0\0", 6) == 0)
            return CByteReader(pData + nOffset + 10, nLength - 8);
        nOffset += 2 + nLength;
    }
    return CByteReader(nullptr, 0);
}

std::string DirectoryText(const CTiffReader& tiff, DWORD nDir)
{
    const CByteReader& r = tiff.Reader();
    std::string text;
    for (size_t i = 0, nCount = r.U16(nDir); i < nCount; ++i) {
        const size_t nEntry = nDir + 2 + 12 * i;
        const DWORD nLength = r.U32(nEntry + 4);
        // Entries that are not text, are empty or point outside the data are passed over, and the
        // rest of the directory is still listed.
        if (r.U16(nEntry + 2) != kTiffAscii || nLength == 0)
            continue;
        const size_t nAt = nLength <= 4 ? nEntry + 8 : r.U32(nEntry + 8);
        if (!r.Has(nAt, nLength))
            continue;
        std::string value(reinterpret_cast<const char*>(r.GetData() + nAt), nLength);
        // Cuts at the first zero byte, because the stored length counts the terminator: "ABC" has
        // length 4, fits inline and comes out as three characters.
        value.resize(std::strlen(value.c_str()));
        char szTag[16];
        std::snprintf(szTag, sizeof szTag, "0x%04X=", r.U16(nEntry));
        text += szTag + value + "\r\n";
    }
    return text;
}

DWORD SubDirectory(const CTiffReader& tiff, DWORD nDir, WORD nTag)
{
    double value = 0;
    // Returns 0 when the tag or the directory itself is missing. IsDirectory refuses 0, so the
    // result can be passed on unchecked. A double holds every 32-bit offset exactly.
    return tiff.IsDirectory(nDir) && tiff.GetValue(nDir, nTag, value) ? static_cast<DWORD>(value) : 0;
}

// IPTC datasets: 0x1C, record, dataset, a 16-bit big-endian length, the value.
std::string IptcText(const BYTE* pData, size_t nSize)
{
    const CByteReader r(pData, nSize, true);
    std::string text;
    for (size_t nOffset = 0; r.Has(nOffset, 5) && r.U8(nOffset) == 0x1C;) {
        const size_t nLength = r.U16(nOffset + 3);
        if ((nLength & 0x8000) || !r.Has(nOffset + 5, nLength))
            break;  // extended lengths are not text
        char szKey[16];
        // The bytes 1C 02 78 00 05 announce five bytes of record 2, dataset 120, and give the key
        // 2:120=.
        std::snprintf(szKey, sizeof szKey, "%u:%u=", r.U8(nOffset + 1), r.U8(nOffset + 2));
        text += szKey + std::string(reinterpret_cast<const char*>(pData + nOffset + 5), nLength) + "\r\n";
        nOffset += 5 + nLength;
    }
    return text;
}

// The IPTC block of a JPEG's Photoshop segment (resource 0x0404).
std::string JpegIptcText(const BYTE* pData, size_t nSize)
{
    static constexpr char kPhotoshop[] = "Photoshop 3.0";
    const CByteReader r(pData, nSize, true);
    for (size_t nOffset = 2; r.Has(nOffset, 4) && r.U8(nOffset) == 0xFF;) {
        const BYTE nMarker = r.U8(nOffset + 1);
        const size_t nLength = r.U16(nOffset + 2);
        if (nMarker == 0xDA || nLength < 2 || !r.Has(nOffset + 2, nLength))
            break;
        const size_t nEnd = nOffset + 2 + nLength;
        // The identifier is compared with its closing zero, and the resource blocks begin right
        // after it.
        if (nMarker == 0xED && nLength > sizeof kPhotoshop + 2 &&
            std::memcmp(pData + nOffset + 4, kPhotoshop, sizeof kPhotoshop) == 0) {
            for (size_t n = nOffset + 4 + sizeof kPhotoshop;
                 n + 12 <= nEnd && std::memcmp(pData + n, "8BIM", 4) == 0;) {
                const WORD nId = r.U16(n + 4);
                // The length byte and the name together take an even number of bytes: an empty
                // name 2, three letters 4, four letters 6.
                const size_t nName = (r.U8(n + 6) + 2) & ~size_t{1};  // the Pascal name, padded to even
                const size_t nData = n + 6 + nName + 4;
                const size_t nDataSize = r.U32(n + 6 + nName);
                // Subtracting from the end, once nData is known to lie within it, avoids a sum
                // that a huge size could overflow.
                if (nData > nEnd || nDataSize > nEnd - nData)
                    break;
                if (nId == kIptcResource)
                    return IptcText(pData + nData, nDataSize);
                // Data is padded to even as well, so a block of 5 bytes moves on by 6.
                n = nData + ((nDataSize + 1) & ~size_t{1});
            }
        }
        nOffset = nEnd;
    }
    return {};
}

bool QueryTiff(const CByteReader& r, CImageHeaderInfo& info)
{
    const CTiffReader tiff(r);
    const DWORD nDir = tiff.FirstDirectory();
    if (!tiff.IsDirectory(nDir))
        return false;
    // These defaults stand when a tag is missing: one bit, one sample, and inches as the density
    // unit. Width and height have no default and must be present.
    double width = 0, height = 0, bits = 1, samples = 1, xres = 0, yres = 0, unit = 2;
    if (!tiff.GetValue(nDir, 256, width) || !tiff.GetValue(nDir, 257, height))
        return false;
    (void)tiff.GetValue(nDir, 258, bits);
    (void)tiff.GetValue(nDir, 277, samples);
    (void)tiff.GetValue(nDir, 282, xres);
    (void)tiff.GetValue(nDir, 283, yres);
    (void)tiff.GetValue(nDir, 296, unit);
    // Checked while still floating point, since converting a number that does not fit an int is
    // undefined.
    if (width > kMaxImageSide || height > kMaxImageSide || bits > 64 || samples > 64)
        return false;
    info.nWidth = static_cast<int>(width);
    info.nHeight = static_cast<int>(height);
    // Uses the first sample's depth for all of them: 8 bits and 3 samples give 24.
    info.nBitsPerPixel = static_cast<int>(bits * samples);
    const EDensityUnit kUnit = unit == 2 ? EDensityUnit::Inch
        : unit == 3                      ? EDensityUnit::Centimetre
                                         : EDensityUnit::None;
    if (xres >= 0 && yres >= 0 && xres < 1e9 && yres < 1e9)
        info.density = {static_cast<UINT>(xres), static_cast<UINT>(yres), kUnit};
    return IsAcceptableSize(info.nWidth, info.nHeight);
}

}  // namespace

EImageFileType CImageProbe::GuessType(const BYTE* pData, size_t nSize)
{
    const CByteReader r(pData, nSize);
    // Must come before the direct reads of pData below.
    if (!pData || nSize < 4)
        return EImageFileType::Unknown;
    if (StartsWith(pData, nSize, "BM", 2) && nSize >= 26)
        return EImageFileType::Bmp;
    if (StartsWith(pData, nSize, "GIF87a", 6) || StartsWith(pData, nSize, "GIF89a", 6))
        return EImageFileType::Gif;
    if (pData[0] == 0xFF && pData[1] == 0xD8 && pData[2] == 0xFF)
        return EImageFileType::Jpeg;
    if (StartsWith(pData, nSize, kPngSignature, sizeof kPngSignature))
        return EImageFileType::Png;
    if (StartsWith(pData, nSize, "II*\0", 4) || StartsWith(pData, nSize, "MM\0*", 4))
        return EImageFileType::Tiff;
    if (StartsWith(pData, nSize, "8BPS", 4))
        return EImageFileType::Psd;
    // No size check is needed, because offset 40 in a shorter file reads as 0 and does not match.
    // The order of the tests matters: firm signatures come first, and the types known only by
    // plausible header fields come last, where they cannot claim a file with a signature.
    if (r.U32(0) == 1 && r.U32(40) == kEmfSignature)
        return EImageFileType::Emf;
    if (LooksLikeWmf(r))
        return EImageFileType::Wmf;
    if (StartsWith(pData, nSize, "PCD_IPI", 7, kPcdSignatureOffset) || StartsWith(pData, nSize, "PCD_OPA", 7))
        return EImageFileType::Pcd;
    if (LooksLikePcx(r))
        return EImageFileType::Pcx;
    if (LooksLikeWbmp(r))
        return EImageFileType::Wbmp;
    if (LooksLikeTga(r))
        return EImageFileType::Tga;
    return EImageFileType::Unknown;
}

bool CImageProbe::Query(const BYTE* pData, size_t nSize, EImageFileType type, CImageHeaderInfo& info)
{
    // Fields that a reader does not set keep their defaults. After a failure some may already be
    // filled, so info counts only when the result is true.
    info = {};
    const CByteReader r(pData, nSize);
    switch (type) {
    case EImageFileType::Bmp:
        return QueryBmp(r, info);
    case EImageFileType::Gif:
        return QueryGif(r, info);
    case EImageFileType::Jpeg:
        return QueryJpeg(r, info);
    case EImageFileType::Png:
        return QueryPng(r, info);
    case EImageFileType::Pcx:
        return QueryPcx(r, info);
    case EImageFileType::Tiff:
        return QueryTiff(r, info);
    case EImageFileType::Tga:
        return QueryTga(r, info);
    case EImageFileType::Psd:
        return QueryPsd(r, info);
    case EImageFileType::Wbmp:
        return QueryWbmp(r, info);
    // WMF, EMF and PCD have no header reader here and end up in this branch.
    default:
        return false;
    }
}

int CImageProbe::CountTiffPages(const BYTE* pData, size_t nSize)
{
    const CByteReader r(pData, nSize);
    if (GuessType(pData, nSize) != EImageFileType::Tiff)
        return 0;
    const CTiffReader tiff(r);
    std::set<DWORD> visited;  // a directory chain that loops must not hang the count
    int nPages = 0;
    for (DWORD nDir = tiff.FirstDirectory(); tiff.IsDirectory(nDir) && nPages < kMaxTiffPages;
         nDir = tiff.NextDirectory(nDir)) {
        // An offset seen before closes a loop. Two directories that point at each other count as 2
        // pages.
        if (!visited.insert(nDir).second)
            break;
        ++nPages;
    }
    return nPages;
}

std::vector<std::string> CImageProbe::ReadExifTexts(const BYTE* pData, size_t nSize)
{
    std::vector<std::string> texts;
    const CByteReader r = FindTiffData(pData, nSize);
    // Both byte order marks consist of two equal bytes, so they compare correctly before the order
    // is known. An empty reader, meaning no TIFF data was found, stops here too.
    if (!r.Has(0, 8) || (r.U16(0) != 0x4949 && r.U16(0) != 0x4D4D))
        return texts;
    const CTiffReader tiff(r);
    const DWORD nMain = tiff.FirstDirectory();
    if (!tiff.IsDirectory(nMain))
        return texts;
    const DWORD nExif = SubDirectory(tiff, nMain, kExifDirectoryTag);
    // The interoperability directory hangs off the Exif directory, not the main one, so it is
    // looked up there. Missing directories and those without text are skipped, so a text's place
    // in the result does not tell which directory it came from.
    const DWORD nDirectories[] = {nMain, nExif, SubDirectory(tiff, nMain, kGpsDirectoryTag),
                                  SubDirectory(tiff, nExif, kInteropDirectoryTag), tiff.NextDirectory(nMain)};
    for (DWORD nDir : nDirectories) {
        if (!tiff.IsDirectory(nDir))
            continue;
        std::string text = DirectoryText(tiff, nDir);
        if (!text.empty())
            texts.push_back(std::move(text));
    }
    return texts;
}

std::string CImageProbe::ReadIptcText(const BYTE* pData, size_t nSize)
{
    // JPEG files keep the block in their Photoshop segment and are finished here, so only TIFF
    // files reach the directory search below.
    if (GuessType(pData, nSize) == EImageFileType::Jpeg)
        return JpegIptcText(pData, nSize);
    const CByteReader r = FindTiffData(pData, nSize);
    if (!r.Has(0, 8))
        return {};
    const CTiffReader tiff(r);
    const DWORD nMain = tiff.FirstDirectory();
    if (!tiff.IsDirectory(nMain))
        return {};
    for (size_t i = 0, nCount = r.U16(nMain); i < nCount; ++i) {
        const size_t nEntry = nMain + 2 + 12 * i;
        if (r.U16(nEntry) != kIptcTag)
            continue;
        static constexpr size_t kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8};
        const WORD nType = r.U16(nEntry + 2);
        // An unknown type counts as zero bytes and gives an empty text. The first entry with the
        // tag decides; later ones are not tried.
        const size_t nBytes = nType < std::size(kSizes) ? kSizes[nType] * r.U32(nEntry + 4) : 0;
        const size_t nAt = nBytes <= 4 ? nEntry + 8 : r.U32(nEntry + 8);
        return r.Has(nAt, nBytes) && nBytes ? IptcText(r.GetData() + nAt, nBytes) : std::string();
    }
    return {};
}
