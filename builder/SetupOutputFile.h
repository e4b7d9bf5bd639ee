#pragma once
// One file of the setup while it is written: its bytes start for the disk every few megabytes, so that the
// sync before its commit has little left to wait for.

#include "platform/mfc/File.h"

class CSetupOutputFile : public CFile {
public:
    /// Written bytes after which the disk is given them.
    static constexpr ULONGLONG kWriteBackBytes = 8ull << 20;

    explicit CSetupOutputFile(int hFile) : CFile(hFile) {}
    void Write(const void* lpBuf, UINT nCount) override;

private:
    ULONGLONG m_nUnsent = 0;
};
