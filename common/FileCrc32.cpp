/*
 * Computes CRC-32 values of files, either block by block over the whole file or in one read into
 * the caller's buffer. Output arguments are assigned only on success.
 */
#include "common/FileCrc32.h"

#include "platform/codec/PkwareCrc32.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"

#include <climits>
#include <vector>

bool ComputeFileCrc32(const CString& strPath, DWORD& dwCrc)
{
    ULONGLONG nSize = 0;
    return ComputeFileCrc32(strPath, dwCrc, nSize);
}

bool ComputeFileCrc32(const CString& strPath, DWORD& dwCrc, ULONGLONG& nSize)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return false;
    std::vector<BYTE> buffer(kFileCrcBlockSize);
    DWORD dwRunning = 0xFFFFFFFFu;
    ULONGLONG nTotal = 0;
    try {
        for (;;) {
            const UINT nRead = file.Read(buffer.data(), kFileCrcBlockSize);
            if (nRead == 0)
                break;
            dwRunning = CPkwareCrc32::Update(buffer.data(), nRead, dwRunning);
            nTotal += nRead;
        }
    } catch (const CException&) {
        return false;
    }
    // Inverted once, after the last block. An empty file ends the loop at once and gives
    // ~0xFFFFFFFF = 0 with size 0.
    dwCrc = ~dwRunning;
    nSize = nTotal;
    return true;
}

bool ReadFileWithCrc32(const CString& strPath, void* pBuffer, size_t nCapacity, size_t& nRead, DWORD& dwCrc)
{
    CFile file;
    // A larger capacity would be cut by the cast to UINT below, so it is refused.
    if (nCapacity > UINT_MAX || !file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return false;
    UINT nGot = 0;
    try {
        nGot = file.Read(pBuffer, static_cast<UINT>(nCapacity));
    } catch (const CException&) {
        return false;
    }
    nRead = nGot;
    dwCrc = CPkwareCrc32::Of(pBuffer, nGot);
    return true;
}
