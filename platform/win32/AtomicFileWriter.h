#pragma once
// Writes a file through a temporary file beside it that is renamed over the target only after everything
// was written and flushed to the disk: a failure, a cancel or a crash leaves the old file (or none) in place,
// never a partial one. A target that is a symbolic link is written where the link points. The temporary
// copy is locked while it is written; the next save of the target removes the copies of killed saves.

#include "platform/mfc/String.h"

#include <cstddef>
#include <string>

class CAtomicFileWriter {
public:
    explicit CAtomicFileWriter(const CString& strTarget);
    /// Removes the temporary file unless Commit succeeded.
    ~CAtomicFileWriter();
    CAtomicFileWriter(const CAtomicFileWriter&) = delete;
    CAtomicFileWriter& operator=(const CAtomicFileWriter&) = delete;

    /// Creates the temporary file in the target's folder (which must exist).
    [[nodiscard]] bool Open();
    [[nodiscard]] bool Write(const void* pData, size_t nCount);
    /// Permission bits for the result (default: those of the existing target, else 0666 less the umask).
    void SetPermissions(unsigned nMode);
    /// 0666 less the process's umask: the bits a newly created file gets.
    static unsigned GetDefaultPermissions();
    /// Flushes, closes and renames the temporary file over the target. A target that was there keeps its
    /// owner and group where this process may give them (another owner only as root).
    [[nodiscard]] bool Commit();
    /// Closes and removes the temporary file; the target stays as it was.
    void Discard();

    /// The reason of the first failure ("No space left on device"), empty while none.
    const CString& GetError() const { return m_strError; }
    /// The errno of the first failure, 0 while none.
    int GetErrno() const { return m_nErrno; }
    const CString& GetTarget() const { return m_strTarget; }

private:
    bool Fail(const char* pszStep);
    [[nodiscard]] bool CreateLockedCopy(const std::string& strStem);

    CString m_strTarget;
    std::string m_strNativeTarget;
    std::string m_strNativeTemp;
    CString m_strError;
    int m_fd = -1;
    int m_nErrno = 0;
    unsigned m_nMode = 0;
    bool m_bModeSet = false;
};
