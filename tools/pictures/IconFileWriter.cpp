/*
 * Builds an icon file in memory from RGBA images and writes it to disk. The file starts with a
 * small header and one directory entry per image, followed by the images in the same order, each
 * as a 32-bit bitmap with a 1-bit mask. The entries give each image's offset before any image has
 * been written, so sizes are calculated first and must match what is written later.
 */
#include "tools/pictures/IconFileWriter.h"

#include "platform/win32/AtomicFileWriter.h"

#include <cstdio>

namespace {

constexpr size_t kDirectorySize = 6;
constexpr size_t kEntrySize = 16;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint8_t kOpaqueFrom = 128;  // the 1-bit mask counts a pixel as drawn from this alpha on

// Low byte first, as the format requires; bits above the 16th are dropped.
void PutWord(std::vector<uint8_t>& out, uint32_t nValue)
{
    out.push_back(static_cast<uint8_t>(nValue));
    out.push_back(static_cast<uint8_t>(nValue >> 8));
}

void PutLong(std::vector<uint8_t>& out, uint32_t nValue)
{
    PutWord(out, nValue & 0xFFFF);
    PutWord(out, nValue >> 16);
}

size_t MaskRowBytes(int nWidth)
{
    // Mask rows are padded to whole 32-bit units: a width of 16 takes 4 bytes, a width of 48 takes
    // 8.
    return static_cast<size_t>((nWidth + 31) / 32 * 4);
}

// Must equal what PutImage appends, or the offsets of later images point to the wrong place. A 16
// by 16 image takes 40 + 1024 + 64 = 1128 bytes.
size_t ImageBytes(const SRgbaImage& image)
{
    return kInfoHeaderSize + static_cast<size_t>(image.nWidth) * image.nHeight * 4 +
        MaskRowBytes(image.nWidth) * image.nHeight;
}

// The bitmap header gives twice the height: the colour rows and the mask rows.
void PutImage(std::vector<uint8_t>& out, const SRgbaImage& image)
{
    PutLong(out, kInfoHeaderSize);
    PutLong(out, static_cast<uint32_t>(image.nWidth));
    PutLong(out, static_cast<uint32_t>(image.nHeight * 2));
    PutWord(out, 1);  // planes
    PutWord(out, 32);  // bits per pixel
    for (int i = 0; i < 6; ++i)
        PutLong(out, 0);  // no compression, sizes, resolution and colour counts
    // Bitmap rows run from the bottom up, and the mask rows below follow the same order.
    for (int y = image.nHeight - 1; y >= 0; --y)
        for (int x = 0; x < image.nWidth; ++x) {
            const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.nWidth + x) * 4];
            // The pixels come as red, green, blue, alpha; the file wants blue first.
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    for (int y = image.nHeight - 1; y >= 0; --y) {
        std::vector<uint8_t> row(MaskRowBytes(image.nWidth), 0);
        // A set bit means that the pixel is not drawn. The leftmost pixel has the highest bit: x =
        // 10 sets 0x20 in byte 1.
        for (int x = 0; x < image.nWidth; ++x)
            if (image.pixels[(static_cast<size_t>(y) * image.nWidth + x) * 4 + 3] < kOpaqueFrom)
                row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
}

}  // namespace

std::vector<uint8_t> CIconFileWriter::Encode(const std::vector<SRgbaImage>& images)
{
    std::vector<uint8_t> out;
    PutWord(out, 0);
    PutWord(out, 1);  // an icon, not a cursor
    PutWord(out, static_cast<uint32_t>(images.size()));
    // The first image starts right behind the directory: with two images at 6 + 2 * 16 = 38.
    size_t nOffset = kDirectorySize + kEntrySize * images.size();
    for (const SRgbaImage& image : images) {
        // One byte per side, so the format describes sides of 1 to 256 pixels only.
        out.push_back(static_cast<uint8_t>(image.nWidth));  // 256 is written as 0
        out.push_back(static_cast<uint8_t>(image.nHeight));
        out.push_back(0);  // no palette
        out.push_back(0);
        PutWord(out, 1);
        PutWord(out, 32);
        PutLong(out, static_cast<uint32_t>(ImageBytes(image)));
        PutLong(out, static_cast<uint32_t>(nOffset));
        nOffset += ImageBytes(image);
    }
    for (const SRgbaImage& image : images)
        PutImage(out, image);
    return out;
}

bool CIconFileWriter::Write(const CString& strPath, const std::vector<SRgbaImage>& images)
{
    const std::vector<uint8_t> bytes = Encode(images);
    CAtomicFileWriter writer(strPath);
    // The order matters: Commit is reached only when the file was opened and the bytes were
    // written. Any failure ends in the one message below.
    if (writer.Open() && writer.Write(bytes.data(), bytes.size()) && writer.Commit())
        return true;
    std::fprintf(stderr, "%s: %s\n", strPath.GetString(), writer.GetError().GetString());
    return false;
}
