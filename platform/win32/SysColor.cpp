/*
 * Answers from a fixed table by linear search, so the desktop's theme has no influence on the
 * colours.
 */
#include "platform/win32/SysColor.h"

#include <array>
#include <utility>

COLORREF GetSysColor(int nIndex)
{
    static constexpr std::array<std::pair<int, COLORREF>, 10> kColors = {{
        {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_HIGHLIGHT, RGB(0, 120, 215)},
        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_BTNFACE, RGB(240, 240, 240)},
        {COLOR_BTNSHADOW, RGB(160, 160, 160)},
        {COLOR_GRAYTEXT, RGB(109, 109, 109)},
        {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
        {COLOR_3DDKSHADOW, RGB(105, 105, 105)},
    }};
    for (const auto& [nId, color] : kColors)
        if (nId == nIndex)
            return color;
    // The same value as COLOR_WINDOWTEXT, so a caller cannot tell an unknown index from a black
    // entry.
    return RGB(0, 0, 0);
}
