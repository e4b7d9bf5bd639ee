#pragma once
// The bytes that a decoder reads: a whole file read into memory, or a caller's buffer.

#include "platform/image/ImageTypes.h"

#include <vector>

class CImageSource {
public:
    // Reads the whole file; 2 when it cannot be opened, 3 when it cannot be read, 1 without memory.
    [[nodiscard]] UINT OpenFile(const char* pszPath);
    // Borrows the buffer; it must outlive the source. 5 for a null buffer.
    [[nodiscard]] UINT OpenMemory(const void* pData, size_t nSize);

    const BYTE* GetData() const { return m_pData; }
    size_t GetSize() const { return m_nSize; }

private:
    std::vector<BYTE> m_Owned;
    const BYTE* m_pData = nullptr;
    size_t m_nSize = 0;
};
