#include "files/DroppedFiles.h"

#include "common/PathHelpers.h"
#include "platform/win32/FileInfoArray.h"

CDroppedFiles::CDroppedFiles(std::vector<CString> paths) : m_Paths(std::move(paths)) {}

bool CDroppedFiles::HasSubfolders() const
{
    for (const CString& strPath : m_Paths) {
        if (!IsExistingFolder(strPath))
            continue;
        CFileInfoArray entries;
        (void)entries.AddDir(strPath, "*", false, true);
        for (int n = 0; n < entries.GetSize(); ++n)
            if (entries[n].IsDirectory())
                return true;
    }
    return false;
}

std::vector<CString> CDroppedFiles::GetFiles(bool bSubfolders) const
{
    std::vector<CString> files;
    for (const CString& strPath : m_Paths) {
        if (!IsExistingFolder(strPath)) {
            files.push_back(strPath);
            continue;
        }
        CFileInfoArray entries;
        (void)entries.AddDir(strPath, "*", bSubfolders, false);
        for (int n = 0; n < entries.GetSize(); ++n)
            files.push_back(entries[n].GetFilePath());
    }
    return files;
}
