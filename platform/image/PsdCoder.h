#pragma once
// The flattened composite image of a layered image file: read and written by us, since the
// imaging library offers no coder for it.

#include "platform/image/KitImage.h"

#include <vector>

class CPsdCoder {
public:
    // Bitmap, grey, duotone and indexed files give 8-bit indexes with their palette; RGB and CMYK
    // files give 32-bit RGBA. 8- and 16-bit channels (1 bit for bitmaps), raw or run-length packed.
    [[nodiscard]] static UINT Decode(const BYTE* pData, size_t nSize, CKitImage& image);
    // 24-bit pixels become an RGB file, 8-bit ones an indexed file; raw channels.
    [[nodiscard]] static UINT Encode(const CPixelView& view, std::vector<BYTE>& out);
};
