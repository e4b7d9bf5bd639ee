#pragma once
// The GDI logical palette: entries in Windows' order (red, green, blue, flags), always room for 256.

#include "platform/base/WinTypes.h"

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// palNumEntries of the entries are in use.
struct CLogPalette {
    WORD palVersion = 0x300;
    WORD palNumEntries = 256;
    PALETTEENTRY palPalEntry[256] = {};
};
