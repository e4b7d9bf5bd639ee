#pragma once
// A whole file mapped read-only into memory (the file-mapping calls of the system, over mmap).

#include "platform/win32/PEError.h"

#include <span>

class CFileMapping {
public:
    CFileMapping() = default;
    ~CFileMapping() { Close(); }
    CFileMapping(const CFileMapping&) = delete;
    CFileMapping& operator=(const CFileMapping&) = delete;

    /// Opens the file (a path in the code page) for reading; others may read it too.
    [[nodiscard]] ESystemError OpenFile(const char* pszPath);
    /// Maps all of the opened file; an empty file cannot be mapped (ERROR_FILE_INVALID).
    [[nodiscard]] ESystemError MapView();
    /// Opens and maps in one step.
    [[nodiscard]] ESystemError Open(const char* pszPath);
    void Close();

    bool IsOpen() const { return m_fd >= 0; }
    /// The file's size in bytes once opened.
    size_t GetFileSize() const { return m_nFileSize; }
    /// The mapped bytes; empty until MapView succeeded.
    std::span<const BYTE> GetBytes() const { return {m_pView, m_pView ? m_nFileSize : 0}; }

private:
    int m_fd = -1;
    size_t m_nFileSize = 0;
    const BYTE* m_pView = nullptr;
};
