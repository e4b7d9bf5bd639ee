/*
 * Adds construction, shifting, comparison and arithmetic to POINT. The compound operators change
 * the point through Offset, while the binary ones build a new value. Sizes act as distances: a
 * point moved by a size is a point, and the difference of two points is a size.
 */
#pragma once
// CPoint: a position (POINT with the framework's operations).

#include "platform/mfc/Size.h"

// Adds no data members to POINT, so converting to or from a plain POINT loses nothing.
class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int initX, int initY) : POINT{initX, initY} {}
    constexpr CPoint(POINT initPt) : POINT(initPt) {}
    // Explicit, so that a size does not silently turn into a position in overload resolution.
    constexpr explicit CPoint(SIZE initSize) : POINT{initSize.cx, initSize.cy} {}
    /// x from the low word, y from the high word, both signed.
    constexpr explicit CPoint(DWORD dwPoint)
        : POINT{static_cast<SHORT>(LOWORD(dwPoint)), static_cast<SHORT>(HIWORD(dwPoint))}
    {}

    constexpr void Offset(int xOffset, int yOffset)
    {
        x += xOffset;
        y += yOffset;
    }
    constexpr void Offset(POINT point) { Offset(point.x, point.y); }
    constexpr void Offset(SIZE size) { Offset(size.cx, size.cy); }
    constexpr void SetPoint(int X, int Y)
    {
        x = X;
        y = Y;
    }

    constexpr bool operator==(POINT point) const { return x == point.x && y == point.y; }
    constexpr bool operator!=(POINT point) const { return !(*this == point); }
    constexpr CPoint& operator+=(SIZE size)
    {
        Offset(size);
        return *this;
    }
    constexpr CPoint& operator-=(SIZE size)
    {
        Offset(-size.cx, -size.cy);
        return *this;
    }
    constexpr CPoint& operator+=(POINT point)
    {
        Offset(point);
        return *this;
    }
    constexpr CPoint& operator-=(POINT point)
    {
        Offset(-point.x, -point.y);
        return *this;
    }
    constexpr CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
    constexpr CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
    constexpr CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
    // The result is the distance from the argument to this point: (10, 7) - (4, 2) gives the size
    // (6, 5).
    constexpr CSize operator-(POINT point) const { return CSize(x - point.x, y - point.y); }
    constexpr CPoint operator-() const { return CPoint(-x, -y); }
};

// These free operators serve expressions with the size on the left, which the members cannot
// match.
constexpr CPoint operator+(const CSize& size, POINT point)
{
    return CPoint(size.cx + point.x, size.cy + point.y);
}
constexpr CPoint operator-(const CSize& size, POINT point)
{
    return CPoint(size.cx - point.x, size.cy - point.y);
}
