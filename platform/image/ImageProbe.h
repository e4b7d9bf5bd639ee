#pragma once
// Tells a file type from its first bytes and reads the size, depth and density from its header, without
// decoding any pixels.

#include "platform/image/ImageTypes.h"

#include <string>
#include <vector>

struct CImageHeaderInfo {
    int nWidth = 0;
    int nHeight = 0;
    int nBitsPerPixel = 0;  // all channels together: 1, 4, 8, 24, 32 ...
    int nColourType = -1;  // PNG: the colour type; PSD: the colour mode; else -1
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
    // The text tags of the EXIF directories of a JPEG or TIFF (main, EXIF, GPS, interoperability,
    // thumbnail; those without text are left out), each as "0xTTTT=value" lines ended by CR LF.
    static std::vector<std::string> ReadExifTexts(const BYTE* pData, size_t nSize);
    // The IPTC datasets of a JPEG or TIFF as "record:dataset=value" lines ended by CR LF; empty when none.
    static std::string ReadIptcText(const BYTE* pData, size_t nSize);
};
