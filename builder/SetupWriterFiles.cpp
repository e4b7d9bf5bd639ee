#include "builder/SetupWriterFiles.h"

#include "common/FileCrc32.h"
#include "platform/mfc/File.h"
#include "platform/win32/FileSystem.h"

#include <vector>

namespace {

constexpr UINT kCopyBlock = 32768;

}  // namespace

bool ReadFileSize(const CString& strPath, ULONGLONG& nSize)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(strPath, &data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    nSize = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return true;
}

bool CopyWholeFile(const CString& strSource, const CString& strDest, CString& strReason)
{
    CFile source;
    CFileException error;
    if (!source.Open(strSource, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &error)) {
        strReason = error.GetErrorMessage();
        return false;
    }
    CFile dest;
    if (!dest.Open(strDest, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary, &error)) {
        strReason = error.GetErrorMessage();
        return false;
    }
    std::vector<BYTE> buffer(kCopyBlock);
    try {
        while (const UINT nRead = source.Read(buffer.data(), kCopyBlock))
            dest.Write(buffer.data(), nRead);
        dest.Close();
    } catch (const CException& e) {
        strReason = e.GetErrorMessage();
        dest.Abort();
        return false;
    }
    return true;
}

SSourceState ReadSourceState(const CString& strPath)
{
    SSourceState state;
    state.bRead = ComputeFileCrc32(strPath, state.dwCrc, state.nSize);
    return state;
}
