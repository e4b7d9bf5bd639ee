#pragma once
// CFile: an unbuffered file over a POSIX descriptor, with the framework's open flags and error reporting.
// Open reports failure by returning false (and filling the optional CFileException); Read, Write, Seek,
// SetLength, Flush and Close throw CFileException, as the framework does: call them under an archive
// helper (Archive.h) or catch `const CException&`. Read returns fewer bytes at the end of the file.
// Share modes have no meaning on Linux and are accepted and ignored. Descriptors are never inherited.

#include "platform/mfc/FileException.h"
#include "platform/mfc/String.h"

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
    static constexpr int hFileNull = -1;

    CFile() = default;
    /// Adopts an open descriptor; the file closes it.
    explicit CFile(int hFile) : m_hFile(hFile) {}
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    /// Closes an open descriptor, ignoring errors.
    virtual ~CFile();

    /// Opens the file; false with *pError filled (cause, errno, path) on failure.
    [[nodiscard]] virtual bool Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

    /// Up to nCount bytes; fewer only at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    /// The new position from the start.
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);
    /// Writes the file's data through to the disk (fsync).
    virtual void Flush();
    virtual void Close();
    /// Closes without throwing.
    virtual void Abort();

    bool IsOpen() const { return m_hFile != hFileNull; }
    /// The path given to Open (empty for memory files and adopted descriptors).
    virtual CString GetFilePath() const { return m_strFileName; }
    /// The path's last component.
    CString GetFileName() const;

    int m_hFile = hFileNull;

protected:
    [[noreturn]] void ThrowErrno(int nErrno) const;

    CString m_strFileName;
};
