/*
 * Owns at most one palette object and copies entries into and out of it. A null m_pObject means
 * that no palette is held, and the methods here test for it before touching entries.
 */
#include "platform/mfc/Palette.h"

#include <algorithm>
#include <new>

BOOL CPalette::CreatePalette(const CLogPalette* pLogPalette)
{
    if (m_pObject || !pLogPalette || pLogPalette->palNumEntries == 0 || pLogPalette->palNumEntries > 256)
        return FALSE;
    try {
        const PALETTEENTRY* pEntries = pLogPalette->palPalEntry;
        // Assigned once both allocations have succeeded, so a failure leaves m_pObject null.
        m_pObject = std::make_unique<CPaletteObject>(
            CPaletteObject{std::vector<PALETTEENTRY>(pEntries, pEntries + pLogPalette->palNumEntries)});
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CPalette::DeleteObject()
{
    if (!m_pObject)
        return FALSE;
    m_pObject.reset();
    return TRUE;
}

int CPalette::GetEntryCount() const
{
    return m_pObject ? static_cast<int>(m_pObject->entries.size()) : 0;
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nCount, PALETTEENTRY* pEntries) const
{
    const UINT nHeld = static_cast<UINT>(GetEntryCount());
    // Checking the start first keeps the subtraction below from wrapping. With 16 entries held,
    // start 10 and count 20 copy 6.
    if (!pEntries || nStartIndex >= nHeld)
        return 0;
    const UINT nCopied = std::min(nCount, nHeld - nStartIndex);
    std::copy_n(m_pObject->entries.begin() + nStartIndex, nCopied, pEntries);
    return nCopied;
}
