#pragma once
// A file read at given offsets, for a reader that jumps through a setup and its segments.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

#include <cstddef>

class CInputFile {
public:
    CInputFile() = default;
    CInputFile(const CInputFile&) = delete;
    CInputFile& operator=(const CInputFile&) = delete;
    CInputFile(CInputFile&& other) noexcept;
    CInputFile& operator=(CInputFile&& other) noexcept;
    ~CInputFile();

    /// Opens a regular file for reading; false with the system's reason in strError.
    [[nodiscard]] bool Open(const char* pszPath, CString& strError);
    const CString& GetPath() const { return m_strPath; }
    ULONGLONG GetSize() const { return m_nSize; }
    /// Exactly nSize bytes from nOffset; false when the file ends first or reading fails.
    [[nodiscard]] bool ReadAt(ULONGLONG nOffset, void* pBuffer, size_t nSize) const;

private:
    void Close();

    int m_fd = -1;
    ULONGLONG m_nSize = 0;
    CString m_strPath;
};
