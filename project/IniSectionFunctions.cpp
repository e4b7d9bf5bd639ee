#include "project/IniSectionFunctions.h"

#include "common/VLIniFile.h"
#include "platform/mfc/StringList.h"
#include "platform/win32/Profile.h"

#include <functional>
#include <vector>

namespace {

constexpr DWORD kFirstBufferSize = 32000;

// A list read by fn into a buffer that doubles until the list fits (a list that does not fit is cut and
// reported as the buffer size minus 2).
void ReadZeroSeparatedList(const std::function<DWORD(LPSTR, DWORD)>& fn, CStringList& entries)
{
    std::vector<char> buffer(kFirstBufferSize);
    DWORD n = fn(buffer.data(), static_cast<DWORD>(buffer.size()));
    while (n == buffer.size() - 2) {
        buffer.resize(buffer.size() * 2);
        n = fn(buffer.data(), static_cast<DWORD>(buffer.size()));
    }
    for (DWORD nStart = 0; nStart < n;) {
        CString strEntry(buffer.data() + nStart);
        nStart += static_cast<DWORD>(strEntry.GetLength()) + 1;
        entries.AddTail(strEntry);
    }
}

}  // namespace

bool IsReadableFile(const CString& strPath)
{
    CVLIniFile file;
    return file.SetFilePath(strPath, TRUE) == 0;
}

BOOL ReadIniSectionNames(CStringList* pNames, const CString& strPath)
{
    if (!pNames || !IsReadableFile(strPath))
        return FALSE;
    pNames->RemoveAll();
    ReadZeroSeparatedList([&](LPSTR p, DWORD n) { return GetPrivateProfileSectionNamesA(p, n, strPath); }, *pNames);
    return TRUE;
}

BOOL ReadIniSectionEntries(CStringList* pEntries, const CString& strSection, const CString& strPath)
{
    if (!pEntries || strSection.IsEmpty() || !IsReadableFile(strPath))
        return FALSE;
    pEntries->RemoveAll();
    CStringList lines;
    ReadZeroSeparatedList([&](LPSTR p, DWORD n) { return GetPrivateProfileSectionA(strSection, p, n, strPath); },
                          lines);
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        const CString& strLine = lines.GetNext(pos);
        const int nEquals = strLine.Find('=');
        pEntries->AddTail(nEquals < 0 ? strLine : strLine.Left(nEquals));
        pEntries->AddTail(nEquals < 0 ? CString() : strLine.Mid(nEquals + 1));
    }
    return TRUE;
}
