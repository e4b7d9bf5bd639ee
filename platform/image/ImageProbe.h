#pragma once
// Tells a file type from its first bytes and reads the size, depth and density from its header, without
// decoding any pixels.

#include "platform/image/ImageTypes.h"

struct CImageHeaderInfo {
    int nWidth = 0;
    int nHeight = 0;
    int nBitsPerPixel = 0;  // all channels together: 1, 4, 8, 24, 32 ...
    int nColourType = -1;   // PNG: the colour type; PSD: the colour mode; else -1
    CImageDensity density;
};

class CImageProbe {
public:
    // The type that the content shows; Unknown when no signature matches.
    static EImageFileType GuessType(const BYTE* pData, size_t nSize);
    // The header of the first image (the first TIFF page); false when it is missing or inconsistent.
    [[nodiscard]] static bool Query(const BYTE* pData, size_t nSize, EImageFileType type, CImageHeaderInfo& info);
    // Number of pages of a TIFF; 0 when the data is no TIFF.
    static int CountTiffPages(const BYTE* pData, size_t nSize);
};
