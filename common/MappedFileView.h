#pragma once
// A whole file mapped read-only into memory, with the status the image classes build on.

#include "platform/mfc/String.h"
#include "platform/win32/FileMapping.h"

class CMappedFileView {
public:
    enum EStatus {
        MAPPED = 0,
        NOT_OPEN = 1,  // could not be opened, or closed
        NO_MAPPING = 2,  // opened but not mapped (an empty file cannot be mapped); mapping and view are one step here
    };

    /// Opens the file for reading (others may read it) and maps all of it.
    explicit CMappedFileView(const char* pszPath);
    ~CMappedFileView();
    CMappedFileView(const CMappedFileView&) = delete;
    CMappedFileView& operator=(const CMappedFileView&) = delete;

    /// Releases the view and the file; the status becomes NOT_OPEN.
    void Close();

    int GetMapStatus() const { return m_nStatus; }
    /// The first byte of the file; null when not mapped.
    const BYTE* GetView() const { return m_pView; }
    /// The file's size (low 32 bits); never more than the mapped bytes.
    DWORD GetSize() const { return m_dwSize; }

protected:
    CFileMapping m_file;
    const BYTE* m_pView = nullptr;
    DWORD m_dwSize = 0;
    int m_nStatus = NOT_OPEN;
};
