#pragma once
// Lanczos resampling (three lobes) of 24-bit pixels, done by the kit itself rather than by its module:
// the screen previews scale a picture after every edit, and the imaging module's threaded filter spent more
// time waking and parking its threads than filtering such a small picture.

#include "platform/image/ImageTypes.h"

class CLanczosScale {
public:
    /// Scales the 24-bit view into pTarget (nWidth x nHeight, 24 bits); false for a view or size it cannot take.
    [[nodiscard]] static bool Scale(const CPixelView& view, int nWidth, int nHeight, BYTE* pTarget);
};
