#pragma once
// One entry of a folder search: the full path with the attributes, size and times read when it was found.

#include "platform/mfc/String.h"
#include "platform/win32/FileSystem.h"

class CFileInfo {
public:
    CFileInfo() = default;

    /// Reads the entry at the path; false (and the entry empty) when nothing is there.
    [[nodiscard]] bool Create(const CString& strPath);

    const CString& GetFilePath() const { return m_strPath; }
    /// The path's last part.
    CString GetFileName() const;
    DWORD GetAttributes() const { return m_data.dwFileAttributes; }
    bool IsDirectory() const { return (m_data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
    bool IsHidden() const { return (m_data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0; }
    bool IsReadOnly() const { return (m_data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0; }
    /// 0 for a folder.
    ULONGLONG GetLength() const;
    const FILETIME& GetCreationTime() const { return m_data.ftCreationTime; }
    const FILETIME& GetLastAccessTime() const { return m_data.ftLastAccessTime; }
    const FILETIME& GetLastWriteTime() const { return m_data.ftLastWriteTime; }

private:
    CString m_strPath;
    WIN32_FILE_ATTRIBUTE_DATA m_data{};
};
