#include "builder/SetupOutputFile.h"

#include <fcntl.h>

void CSetupOutputFile::Write(const void* lpBuf, UINT nCount)
{
    CFile::Write(lpBuf, nCount);
    m_nUnsent += nCount;
    if (m_nUnsent < kWriteBackBytes)
        return;
    m_nUnsent = 0;
    // Only a start: a file system that cannot does the whole sync at the commit, as before.
    (void)::sync_file_range(m_hFile, 0, 0, SYNC_FILE_RANGE_WRITE);
}
