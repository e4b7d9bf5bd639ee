#pragma once
// Colours as the property grid and the settings show and take them: "#RRGGBB" and "R; G; B".

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

/// "#%02X%02X%02X" of red, green and blue.
CString ColorToHexText(COLORREF color);
/// Leading "#" and blanks and trailing white space removed, the rest read as a hexadecimal number the way
/// a 32-bit strtol reads it (up to the first other character; beyond the range the nearest limit): red
/// from bits 16-23, green 8-15, blue 0-7. Nothing readable gives black.
COLORREF HexTextToColor(const CString& strText);
/// "%i; %i; %i" of red, green and blue.
CString ColorToRgbText(COLORREF color);
/// The first three ";"-separated parts as decimal numbers (nothing readable 0, above 254 taken as 255).
COLORREF RgbTextToColor(const CString& strText);
