/*
 * Keeps a file's bytes in one memory block, with a length and a position that reads and writes
 * advance. Write and SetLength call GrowFile when the block is too small; a growth step of 0 makes
 * that throw. m_bAutoDelete tells Free and GrowFile whether the block may be released or
 * reallocated, so it must match whichever block m_lpBuffer holds.
 */
#include "platform/mfc/MemFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : m_nGrowBytes(nGrowBytes)
{
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile()
{
    Free();
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    // Releases an owned block before m_lpBuffer is overwritten, while m_bAutoDelete still
    // describes the old one.
    Free();
    m_lpBuffer = lpBuffer;
    m_nBufferSize = lpBuffer ? nBufferSize : 0;
    m_nFileSize = nGrowBytes == 0 ? m_nBufferSize : 0;
    m_nGrowBytes = nGrowBytes;
    m_nPosition = 0;
    m_bAutoDelete = false;
}

BYTE* CMemFile::Detach()
{
    BYTE* lpBuffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = true;
    return lpBuffer;
}

bool CMemFile::Open(LPCTSTR lpszFileName, UINT, CFileException* pError)
{
    if (pError)
        *pError = CFileException(CFileException::genericException, 0, lpszFileName);
    return false;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    // Seek may leave the position past the end; returning here keeps the unsigned subtraction
    // below from wrapping.
    if (m_nPosition >= m_nFileSize)
        return 0;
    UINT nRead = static_cast<UINT>(std::min<ULONGLONG>(nCount, m_nFileSize - m_nPosition));
    std::memcpy(lpBuf, m_lpBuffer + m_nPosition, nRead);
    m_nPosition += nRead;
    return nRead;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    ULONGLONG nEnd = m_nPosition + nCount;
    // Growing comes before any other change, so when it throws, the position and length are as
    // they were.
    if (nEnd > m_nBufferSize)
        GrowFile(nEnd);
    if (m_nPosition > m_nFileSize)  // a seek past the end leaves a gap of zeros
        std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = nEnd;
    m_nFileSize = std::max(m_nFileSize, nEnd);
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom)
{
    // An origin other than current or end counts from the start. A position past the end is
    // accepted and allocates nothing until a write.
    LONGLONG nBase = nFrom == current ? static_cast<LONGLONG>(m_nPosition)
        : nFrom == end                ? static_cast<LONGLONG>(m_nFileSize)
                                      : 0;
    LONGLONG nNewPos = nBase + lOff;
    if (nNewPos < 0)
        throw CFileException(CFileException::badSeek);
    m_nPosition = static_cast<ULONGLONG>(nNewPos);
    return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG dwNewLen)
{
    if (dwNewLen > m_nBufferSize)
        GrowFile(dwNewLen);
    if (dwNewLen > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, dwNewLen - m_nFileSize);
    m_nFileSize = dwNewLen;
    m_nPosition = std::min(m_nPosition, dwNewLen);
}

void CMemFile::Reserve(ULONGLONG nBytes)
{
    if (m_nGrowBytes != 0 && nBytes > m_nBufferSize)
        GrowFile(nBytes);
}

void CMemFile::Close()
{
    Free();
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = true;
}

// Rounds up to whole steps: with a step of 1024, 1025 bytes give 2048 and 1024 bytes give 1024.
// The members change after the allocation has succeeded, so a failure leaves the old block in use.
void CMemFile::GrowFile(ULONGLONG dwNewLen)
{
    if (m_nGrowBytes == 0)
        throw CFileException(CFileException::diskFull);
    // Whole steps of the growth size, as the framework grows.
    ULONGLONG nNewSize = (dwNewLen + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    BYTE* lpNew = nullptr;
    if (m_bAutoDelete) {
        lpNew = static_cast<BYTE*>(std::realloc(m_lpBuffer, nNewSize));
    } else if ((lpNew = static_cast<BYTE*>(std::malloc(nNewSize))) != nullptr && m_nFileSize) {
        std::memcpy(lpNew, m_lpBuffer, m_nFileSize);  // the attached buffer stays the caller's
    }
    if (!lpNew)
        throw std::bad_alloc();
    m_lpBuffer = lpNew;
    m_nBufferSize = nNewSize;
    m_bAutoDelete = true;
}

void CMemFile::Free()
{
    if (m_bAutoDelete)
        std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
}
