#pragma once
// The system colours by their index, with the values of the system's standard look. A style that does not
// use custom colours stores these; the setup runtime draws with the colours of the machine it runs on.

#include "platform/base/WinTypes.h"

enum ESysColorIndex : int {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
};

/// The colour of a system colour index; black for an index not listed above.
COLORREF GetSysColor(int nIndex);
