#pragma once
// CBitmap: a device-dependent bitmap of the screen held as a GDI object, with the framework's method names.
// The screen stands in as a true-colour device: a bitmap holds rows of red, green and blue bytes without
// padding, top row first. An object holds at most one bitmap.

#include "platform/base/WinTypes.h"

#include <memory>
#include <vector>

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

// The GDI object that a bitmap handle names.
struct CBitmapObject {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<BYTE> rows;
};
using HBITMAP = CBitmapObject*;

class CBitmap {
public:
    CBitmap() = default;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    /// One plane of 24 bits per pixel only, rows as above (null bits: black). FALSE when a bitmap is held
    /// already, for another form or an empty size, or when the memory cannot be had.
    [[nodiscard]] BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* pBits);
    /// Takes over a bitmap that Detach handed out; FALSE (the caller keeps it) when a bitmap is held already
    /// or the handle is null.
    [[nodiscard]] BOOL Attach(HBITMAP hBitmap);
    /// Hands the bitmap over to the caller, who attaches it to another object; null while none is held.
    [[nodiscard]] HBITMAP Detach();
    /// Releases the bitmap; FALSE when none was held.
    BOOL DeleteObject();
    /// Null while no bitmap is held.
    HBITMAP GetSafeHandle() const { return m_pObject.get(); }
    /// Fills the description (bmBits null: GetBitmapBits reads the rows); the bytes filled, 0 while no
    /// bitmap is held.
    int GetBitmap(BITMAP* pBitMap) const;
    /// Copies up to dwCount bytes of the rows; the number copied.
    DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const;

private:
    std::unique_ptr<CBitmapObject> m_pObject;
};
