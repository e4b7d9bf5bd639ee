#include "common/VLTextFile.h"

#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/win32/AtomicFileWriter.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* kLineEnd = "\r\n";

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
    std::string data;
    if (!CRegularFileReader::ReadFile(native.c_str(), data, static_cast<size_t>(kMaxTextFileSize)))
        return errno == EFBIG ? TEXT_FILE_TOO_LARGE : TEXT_FILE_CANNOT_OPEN;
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
    const bool bWritten =
        writer.Open() && writer.Write(strText.GetString(), static_cast<size_t>(strText.GetLength())) && writer.Commit();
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
