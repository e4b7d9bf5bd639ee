#pragma once
// Metafiles that carry one bitmap: written by us (the imaging library has no metafile writer), and the
// bitmap records of enhanced metafiles rendered by us (the library reads only the older kind).

#include "platform/image/KitImage.h"

#include <vector>

class CMetafileCoder {
public:
    // Both writers refuse images above kMaxMetafilePixels, which no reader would take back.
    // A placeable WMF of 96 units per inch holding the 24-bit pixels as one stretched bitmap.
    [[nodiscard]] static UINT EncodeWmf(const CPixelView& view, std::vector<BYTE>& out);
    // An EMF whose bounds are the image's pixels, holding them as one stretched bitmap.
    [[nodiscard]] static UINT EncodeEmf(const CPixelView& view, std::vector<BYTE>& out);
    // Draws the bitmap records of an EMF onto white, at the size of its bounds (24 bits). Vector
    // drawing records are skipped.
    [[nodiscard]] static UINT RenderEmf(const BYTE* pData, size_t nSize, CKitImage& image);
};
