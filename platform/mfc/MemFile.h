#pragma once
// CMemFile: a file in memory that grows in steps of nGrowBytes (the buffer's size is always a multiple of the
// step), or a fixed caller's buffer when the step is 0. Memory the file allocates comes from malloc; after
// Detach the caller owns it and releases it with free(). An attached buffer stays the caller's.

#include "platform/mfc/File.h"

class CMemFile : public CFile {
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    /// As Attach.
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    /// Uses the caller's buffer: with nGrowBytes 0 the file is the whole buffer and cannot grow; otherwise it
    /// starts empty and, when it outgrows the buffer, moves to memory of its own (the caller's is not freed).
    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    /// Hands out the buffer and empties the file.
    BYTE* Detach();

    bool Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    /// Throws CFileException::diskFull when a fixed buffer is full.
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    ULONGLONG GetLength() const override { return m_nFileSize; }
    void SetLength(ULONGLONG dwNewLen) override;
    void Flush() override {}
    void Close() override;
    void Abort() override { Close(); }
    CString GetFilePath() const override { return CString(); }

    /// Makes room for nBytes of data at once, so that writing up to them does not grow the file step by step;
    /// the length stays. A fixed buffer is left as it is.
    void Reserve(ULONGLONG nBytes);

    /// The data (valid until the next write or Close).
    const BYTE* GetBuffer() const { return m_lpBuffer; }

private:
    void GrowFile(ULONGLONG dwNewLen);
    void Free();

    UINT m_nGrowBytes;
    ULONGLONG m_nPosition = 0;
    ULONGLONG m_nBufferSize = 0;
    ULONGLONG m_nFileSize = 0;
    BYTE* m_lpBuffer = nullptr;
    bool m_bAutoDelete = true;  // the buffer is ours to free
};
