#include "common/VLTextFile.h"

#include "platform/mfc/NativePath.h"
#include "platform/win32/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr size_t kChunkSize = 8192;
constexpr const char* kLineEnd = "\r\n";

// Closes the descriptor on every way out.
class CFileDescriptor {
public:
    explicit CFileDescriptor(int fd) : m_fd(fd) {}
    ~CFileDescriptor() { if (m_fd >= 0) close(m_fd); }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

CVLTextFile::CVLTextFile()
{
    SetText(CString());
}

int CVLTextFile::ReadTextFile(const CString& strPath, CString& strText)
{
    const std::string native = ToNativePath(strPath.Str());
    struct stat st;
    if (native.empty() || stat(native.c_str(), &st) != 0)
        return TEXT_FILE_NOT_FOUND;
    if (S_ISDIR(st.st_mode))
        return TEXT_FILE_CANNOT_OPEN;
    CFileDescriptor fd(open(native.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0 || fstat(fd.Get(), &st) != 0)
        return TEXT_FILE_CANNOT_OPEN;
    if (st.st_size > kMaxTextFileSize)
        return TEXT_FILE_TOO_LARGE;

    std::string data;
    data.reserve(static_cast<size_t>(st.st_size));
    char buffer[kChunkSize];
    for (;;) {
        ssize_t n = read(fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return TEXT_FILE_CANNOT_OPEN;
        if (n == 0)
            break;
        data.append(buffer, static_cast<size_t>(n));
        if (data.size() > static_cast<size_t>(kMaxTextFileSize))
            return TEXT_FILE_TOO_LARGE;  // it grew while being read
    }
    // Every later use of the text stops at a NUL, so such a file cannot be held without losing bytes.
    if (std::memchr(data.data(), '\0', data.size()))
        return TEXT_FILE_HAS_NUL;
    strText = CString(std::move(data));
    return TEXT_FILE_OK;
}

int CVLTextFile::WriteTextFile(const CString& strPath, const CString& strText)
{
    if (strPath.IsEmpty())
        return 1;
    CAtomicFileWriter writer(strPath);
    const bool bWritten = writer.Open() && writer.Write(strText.GetString(), static_cast<size_t>(strText.GetLength()))
                       && writer.Commit();
    return bWritten ? 0 : 1;
}

int CVLTextFile::LoadFile(const CString& strPath)
{
    CString strText;
    const int nResult = ReadTextFile(strPath, strText);
    if (nResult == TEXT_FILE_OK)
        m_strPath = strPath;
    SetText(strText);
    return nResult;
}

int CVLTextFile::SaveFile(const CString& strPath) const
{
    return WriteTextFile(strPath.IsEmpty() ? m_strPath : strPath, m_strText);
}

void CVLTextFile::SetText(const CString& strText)
{
    m_strText = strText;
    m_Lines.SetString(m_strText, kLineEnd, TRUE, FALSE, nullptr);
}

int CVLTextFile::FindLine(const CString& strSearch, int nStart, BOOL bMatchCase) const
{
    if (nStart < 0 || nStart >= GetLineCount())
        return -1;
    CString strNeedle = strSearch;
    if (!bMatchCase)
        strNeedle.MakeUpper();
    for (int i = nStart; i < GetLineCount(); ++i) {
        CString strLine = GetLine(i);
        if (!bMatchCase)
            strLine.MakeUpper();
        if (strLine.Find(strNeedle) >= 0)
            return i;
    }
    return -1;
}

int CVLTextFile::InsertLine(const CString& strLine, int nIndex)
{
    if (nIndex < -1 || nIndex >= GetLineCount())
        return 1;
    const bool bHadText = !m_strText.IsEmpty();
    if (nIndex == -1) {
        SetText(m_strText + (bHadText ? kLineEnd : "") + strLine);
        return 0;
    }
    CString strNew;
    for (int i = 0; i < GetLineCount(); ++i) {
        if (i == nIndex) {
            strNew += strLine;
            if (bHadText)
                strNew += kLineEnd;
        }
        strNew += GetLine(i);
        if (i + 1 < GetLineCount())
            strNew += kLineEnd;
    }
    SetText(strNew);
    return 0;
}

int CVLTextFile::DeleteLine(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetLineCount())
        return 1;
    CString strNew;
    bool bFirst = true;
    for (int i = 0; i < GetLineCount(); ++i) {
        if (i == nIndex)
            continue;
        if (!bFirst)
            strNew += kLineEnd;
        strNew += GetLine(i);
        bFirst = false;
    }
    SetText(strNew);
    return 0;
}
