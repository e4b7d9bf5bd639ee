#pragma once
// Theme colours: read from the desktop's visual-styles library when one is loaded, else the system colours.
// There is no such library on this platform, so every query takes the fallback.

#include "platform/base/WinTypes.h"

using HTHEME = void*;
using HRESULT = LONG;

class CVLThemeHelperST {
public:
    static constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005);  // E_FAIL

    /// The system colour of the index.
    COLORREF GetThemeSysColor(HTHEME hTheme, int nColorId) const;
    /// kFail, with nothing written: no theme part has colours of its own.
    HRESULT GetThemeColor(HTHEME hTheme, int nPartId, int nStateId, int nPropId, COLORREF* pColor) const;
};

/// The one instance of the program.
extern CVLThemeHelperST g_ThemeHelperST;
