/*
 * Gives SIZE constructors, comparison and arithmetic by component, all usable in constant
 * expressions. No data is added, and the operators take a SIZE, so either type may stand on their
 * right side.
 */
#pragma once
// CSize: a width and height (SIZE with the framework's operations).

#include "platform/base/WinTypes.h"

class CSize : public SIZE {
public:
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(int initCX, int initCY) : SIZE{initCX, initCY} {}
    constexpr CSize(SIZE initSize) : SIZE(initSize) {}
    // Explicit, so a point turns into an extent only on request: x becomes cx, y becomes cy.
    constexpr explicit CSize(POINT initPt) : SIZE{initPt.x, initPt.y} {}

    constexpr void SetSize(int CX, int CY)
    {
        cx = CX;
        cy = CY;
    }

    constexpr bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    constexpr bool operator!=(SIZE size) const { return !(*this == size); }
    constexpr CSize& operator+=(SIZE size)
    {
        cx += size.cx;
        cy += size.cy;
        return *this;
    }
    constexpr CSize& operator-=(SIZE size)
    {
        cx -= size.cx;
        cy -= size.cy;
        return *this;
    }
    constexpr CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
    constexpr CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
    constexpr CSize operator-() const { return CSize(-cx, -cy); }
};
