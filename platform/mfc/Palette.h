#pragma once
// CPalette: a logical palette held as a GDI object, with the framework's method names. An object holds at
// most one palette: DeleteObject comes before creating another.

#include "platform/base/LogPalette.h"

#include <memory>
#include <vector>

// The GDI object that a palette handle names.
struct CPaletteObject {
    std::vector<PALETTEENTRY> entries;
};
using HPALETTE = CPaletteObject*;

class CPalette {
public:
    CPalette() = default;
    CPalette(const CPalette&) = delete;
    CPalette& operator=(const CPalette&) = delete;

    /// The palette of the first palNumEntries entries (1 to 256). FALSE when a palette is held already, for
    /// any other count, or when the memory cannot be had.
    [[nodiscard]] BOOL CreatePalette(const CLogPalette* pLogPalette);
    /// Releases the palette; FALSE when none was held.
    BOOL DeleteObject();
    /// Null while no palette is held.
    HPALETTE GetSafeHandle() const { return m_pObject.get(); }
    /// 0 while no palette is held.
    int GetEntryCount() const;
    /// Copies up to nCount entries from nStartIndex; the number copied.
    UINT GetPaletteEntries(UINT nStartIndex, UINT nCount, PALETTEENTRY* pEntries) const;

private:
    std::unique_ptr<CPaletteObject> m_pObject;
};
