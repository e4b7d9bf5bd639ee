#pragma once
// The desktop's font smoothing type, as Windows reports it for SPI_GETFONTSMOOTHINGTYPE.

#include "platform/base/WinTypes.h"

/// FE_FONTSMOOTHINGCLEARTYPE when the desktop smooths fonts by subpixels (its "font-antialiasing" setting
/// is "rgba"), else FE_FONTSMOOTHINGSTANDARD (also without a desktop setting).
UINT GetFontSmoothingType();
