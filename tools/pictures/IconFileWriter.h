#pragma once
// Writes an icon file: one 32-bit image with transparency per size, each as the icon file's bitmap form
// (the colour rows with their alpha, then the 1-bit mask that older readers use), bottom row first.

#include "platform/mfc/String.h"

#include <cstdint>
#include <vector>

/// Red, green, blue and alpha bytes per pixel, top row first.
struct SRgbaImage {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<uint8_t> pixels;
};

class CIconFileWriter {
public:
    /// The whole file; images of 1 to 256 pixels a side, in the order given.
    static std::vector<uint8_t> Encode(const std::vector<SRgbaImage>& images);
    /// Writes through a temporary file; false (with the reason on stderr) when it cannot.
    [[nodiscard]] static bool Write(const CString& strPath, const std::vector<SRgbaImage>& images);
};
