/*
 * Keeps one bitmap as an owned block of pixel rows. CreateBitmap and Attach fill an empty object,
 * and Detach and DeleteObject empty it again, so a held bitmap is never replaced silently.
 */
#include "platform/mfc/Bitmap.h"

#include <algorithm>
#include <new>
#include <stdexcept>

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* pBits)
{
    if (m_pObject || nPlanes != 1 || nBitCount != 24 || nWidth <= 0 || nHeight <= 0)
        return FALSE;
    // Three bytes per pixel without row padding: 2 by 2 pixels take 12 bytes. Widening first keeps
    // the product out of int arithmetic.
    const size_t nBytes = 3 * static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight);
    try {
        // Built aside, so a failed allocation leaves the object empty.
        auto pObject = std::make_unique<CBitmapObject>(CBitmapObject{nWidth, nHeight, std::vector<BYTE>(nBytes)});
        if (pBits)
            std::copy_n(static_cast<const BYTE*>(pBits), nBytes, pObject->rows.begin());
        m_pObject = std::move(pObject);
    } catch (const std::bad_alloc&) {
        return FALSE;
    } catch (const std::length_error&) {
        // The vector throws this for a size above its maximum.
        return FALSE;
    }
    return TRUE;
}

BOOL CBitmap::Attach(HBITMAP hBitmap)
{
    if (m_pObject || !hBitmap)
        return FALSE;
    m_pObject.reset(hBitmap);
    return TRUE;
}

HBITMAP CBitmap::Detach()
{
    // Gives up ownership without deleting; the caller now holds the only pointer.
    return m_pObject.release();
}

BOOL CBitmap::DeleteObject()
{
    if (!m_pObject)
        return FALSE;
    m_pObject.reset();
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    if (!m_pObject || !pBitMap)
        return 0;
    *pBitMap = {0, m_pObject->nWidth, m_pObject->nHeight, 3 * m_pObject->nWidth, 1, 24, nullptr};
    return static_cast<int>(sizeof(BITMAP));
}

DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const
{
    if (!m_pObject || !lpBits)
        return 0;
    const DWORD nCopied = static_cast<DWORD>(std::min<size_t>(dwCount, m_pObject->rows.size()));
    std::copy_n(m_pObject->rows.begin(), nCopied, static_cast<BYTE*>(lpBits));
    return nCopied;
}
