/*
 * Adds measuring, moving, resizing and combining to RECT. The four edges are the whole state, and
 * most changes end in a few basic methods: InflateRect, OffsetRect, SetRect, IntersectRect and
 * UnionRect. Edges may be stored in reverse order; such a rectangle counts as empty until
 * NormalizeRect swaps them.
 */
#pragma once
// CRect: a rectangle (RECT with the framework's operations). The right and bottom edges are exclusive.

#include "platform/mfc/Point.h"

#include <algorithm>

class CRect : public RECT {
public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& srcRect) : RECT(srcRect) {}
    // The size is added to the corner: point (10, 20) with size (30, 40) gives the edges 10, 20,
    // 40, 60.
    constexpr CRect(POINT point, SIZE size) : RECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
    constexpr CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Negative when the edges are reversed, as is Height; neither takes the absolute value.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division truncates toward zero: edges 0 and 5 give 2, while -5 and 0 give -2.
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    // True for reversed edges as well as for zero width or height, whereas IsRectNull wants all
    // four edges to be 0.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // The left and top edges count as inside, the right and bottom ones do not, so rectangles that
    // share an edge do not both claim a point on it. An empty rectangle contains no point.
    constexpr bool PtInRect(POINT point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr void SetRect(int x1, int y1, int x2, int y2)
    {
        left = x1;
        top = y1;
        right = x2;
        bottom = y2;
    }
    constexpr void SetRect(POINT topLeft, POINT bottomRight)
    {
        SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    }
    constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    // The cast selects the RECT part, so the plain RECT is assigned directly to the four edges.
    constexpr void CopyRect(LPCRECT lpSrcRect) { *static_cast<RECT*>(this) = *lpSrcRect; }
    constexpr bool EqualRect(LPCRECT lpRect) const
    {
        return left == lpRect->left && top == lpRect->top && right == lpRect->right && bottom == lpRect->bottom;
    }

    // Each amount moves its own edge outward, so l and r together widen the rectangle by l + r.
    // Negative amounts shrink it, which is how DeflateRect works.
    constexpr void InflateRect(int l, int t, int r, int b)
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    constexpr void InflateRect(int x, int y) { InflateRect(x, y, x, y); }
    constexpr void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    constexpr void InflateRect(LPCRECT lpRect)
    {
        InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    // Nothing stops at zero size: deflating edges 0 and 10 by 6 on both sides gives left 6 and
    // right 4, an empty rectangle with a width of -2.
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void DeflateRect(int x, int y) { InflateRect(-x, -y); }
    constexpr void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
    constexpr void DeflateRect(LPCRECT lpRect)
    {
        DeflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    // Swaps each reversed pair independently, so that Width and Height become non-negative while
    // the area covered stays the same.
    constexpr void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    constexpr void OffsetRect(int x, int y)
    {
        left += x;
        right += x;
        top += y;
        bottom += y;
    }
    constexpr void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    constexpr void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
    constexpr void MoveToY(int y)
    {
        // The bottom edge must be set first, because Height still needs the old top. With top 10
        // and bottom 30, moving to 50 gives bottom 70 and then top 50.
        bottom = Height() + y;
        top = y;
    }
    constexpr void MoveToX(int x)
    {
        // Same order as in MoveToY: the width is taken before left changes.
        right = Width() + x;
        left = x;
    }
    constexpr void MoveToXY(int x, int y)
    {
        MoveToX(x);
        MoveToY(y);
    }
    constexpr void MoveToXY(POINT point) { MoveToXY(point.x, point.y); }

    /// The overlap; empty (all zero) and false when there is none.
    constexpr bool IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2)
    {
        // Takes the inner edges: (0, 0, 10, 10) and (5, 5, 20, 20) give (5, 5, 10, 10). Rectangles
        // that merely touch yield equal edges and so count as not overlapping. The arguments are
        // computed before SetRect stores anything, so either source may be this rectangle.
        SetRect(std::max(lpRect1->left, lpRect2->left), std::max(lpRect1->top, lpRect2->top),
                std::min(lpRect1->right, lpRect2->right), std::min(lpRect1->bottom, lpRect2->bottom));
        if (!IsRectEmpty())
            return true;
        SetRectEmpty();
        return false;
    }
    /// The smallest rectangle holding both; an empty rectangle adds nothing.
    constexpr bool UnionRect(LPCRECT lpRect1, LPCRECT lpRect2)
    {
        // Working on copies lets either source be this rectangle, as in operator|=, where it is
        // overwritten below.
        const CRect r1(*lpRect1), r2(*lpRect2);
        if (r1.IsRectEmpty())
            *this = r2;
        else if (r2.IsRectEmpty())
            *this = r1;
        else
            SetRect(std::min(r1.left, r2.left), std::min(r1.top, r2.top), std::max(r1.right, r2.right),
                    std::max(r1.bottom, r2.bottom));
        // Still empty when both sources were; the edges are then cleared, so leftover coordinates
        // do not survive.
        if (!IsRectEmpty())
            return true;
        SetRectEmpty();
        return false;
    }

    constexpr bool operator==(const RECT& rect) const { return EqualRect(&rect); }
    constexpr bool operator!=(const RECT& rect) const { return !EqualRect(&rect); }
    constexpr CRect& operator+=(POINT point)
    {
        OffsetRect(point);
        return *this;
    }
    constexpr CRect& operator+=(SIZE size)
    {
        OffsetRect(size);
        return *this;
    }
    constexpr CRect& operator-=(POINT point)
    {
        OffsetRect(-point.x, -point.y);
        return *this;
    }
    constexpr CRect& operator-=(SIZE size)
    {
        OffsetRect(-size.cx, -size.cy);
        return *this;
    }
    // Drops the overlap flag; without an overlap the rectangle becomes all zero, which IsRectEmpty
    // can tell.
    constexpr CRect& operator&=(const RECT& rect)
    {
        IntersectRect(this, &rect);
        return *this;
    }
    constexpr CRect& operator|=(const RECT& rect)
    {
        UnionRect(this, &rect);
        return *this;
    }
    // Like the operators below, works on a copy through the compound form, so both share one rule.
    constexpr CRect operator+(POINT point) const
    {
        CRect r(*this);
        r += point;
        return r;
    }
    constexpr CRect operator-(POINT point) const
    {
        CRect r(*this);
        r -= point;
        return r;
    }
    constexpr CRect operator+(SIZE size) const
    {
        CRect r(*this);
        r += size;
        return r;
    }
    constexpr CRect operator-(SIZE size) const
    {
        CRect r(*this);
        r -= size;
        return r;
    }
    constexpr CRect operator&(const RECT& rect) const
    {
        CRect r(*this);
        r &= rect;
        return r;
    }
    constexpr CRect operator|(const RECT& rect) const
    {
        CRect r(*this);
        r |= rect;
        return r;
    }
};
