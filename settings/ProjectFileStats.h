#pragma once
// What the project file properties sheet shows about the project file: its size and its creation, last
// write and last access times as local time texts, or "Unsaved Document" for a project never saved and
// "Unknown" times for a file that cannot be read any more.

#include "platform/mfc/String.h"

class CProjectFileStats {
public:
    static constexpr const char* kUnsaved = "Unsaved Document";
    static constexpr const char* kUnknown = "Unknown";
    static constexpr const char* kTimeFormat = "%A, %B %d, %Y - %H:%M:%S";

    /// The texts for the project's path (empty: never saved).
    static CProjectFileStats ForPath(const CString& strPath);

    CString m_strProjectFile;
    CString m_strSize;
    CString m_strCreated;
    CString m_strModified;
    CString m_strAccessed;
};
