/*
 * Gathers the project file's properties as ready display texts, filling every field on each path
 * through ForPath.
 */
#include "settings/ProjectFileStats.h"

#include "platform/mfc/Time.h"
#include "platform/win32/FileSystem.h"

#include <cinttypes>

namespace {

constexpr int kMaxTimeText = 127;

CString TimeText(const FILETIME& fileTime)
{
    // CTime formats in local time, whereas the FILETIME counts in UTC.
    const CString strText =
        CTime(static_cast<std::time_t>(TimespecFromFileTime(fileTime).tv_sec)).Format(CProjectFileStats::kTimeFormat);
    return strText.Left(kMaxTimeText);
}

}  // namespace

CProjectFileStats CProjectFileStats::ForPath(const CString& strPath)
{
    CProjectFileStats stats;
    if (strPath.IsEmpty()) {
        stats.m_strProjectFile = stats.m_strSize = kUnsaved;
        stats.m_strCreated = stats.m_strModified = stats.m_strAccessed = kUnsaved;
        return stats;
    }
    stats.m_strProjectFile = strPath;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // On failure the path is still shown; only the size and the times become unknown.
    if (!GetFileAttributesExA(strPath, &data)) {
        stats.m_strSize = kUnknown;
        stats.m_strCreated = stats.m_strModified = stats.m_strAccessed = kUnknown;
        return stats;
    }
    // The size comes in two 32-bit halves: high 1 and low 0 make 4294967296 bytes.
    const ULONGLONG nSize = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    stats.m_strSize.Format("%" PRIu64, nSize);
    stats.m_strCreated = TimeText(data.ftCreationTime);
    stats.m_strModified = TimeText(data.ftLastWriteTime);
    stats.m_strAccessed = TimeText(data.ftLastAccessTime);
    return stats;
}
