#pragma once
// The placement a resizable window keeps in the profile: the 44-byte Windows placement record (length, flags,
// show state, minimised and maximised positions, normal rectangle; 32-bit little-endian fields), and the
// geometry of a first showing and of a placement brought back onto the screen.

#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"

#include <vector>

class CWindowPlacement {
public:
    static constexpr unsigned kRecordSize = 44;
    static constexpr const char* kProfileEntry = "WindowPlacement";

    enum EShowState : UINT {
        SHOW_NORMAL = 1,
        SHOW_MINIMIZED = 2,
        SHOW_MAXIMIZED = 3,
    };

    UINT m_nFlags = 0;
    UINT m_nShowCmd = SHOW_NORMAL;
    CPoint m_ptMinPosition{-1, -1};
    CPoint m_ptMaxPosition{-1, -1};
    CRect m_rcNormalPosition;

    std::vector<BYTE> ToBytes() const;
    /// FALSE (nothing changed) unless the block is exactly one record long.
    [[nodiscard]] bool FromBytes(const std::vector<BYTE>& data);

    /// The first showing: the wanted size (-1 keeps the current one in that direction) cut to the screen
    /// and centred on it.
    static CRect InitialRect(int nWantedWidth, int nWantedHeight, const CSize& current, const CSize& screen);
    /// A rectangle wholly outside the work area is cut to its size and moved into it; any other is kept, so a
    /// window on a screen that is gone comes back.
    static CRect KeepOnScreen(const CRect& rect, const CRect& workArea);
};
