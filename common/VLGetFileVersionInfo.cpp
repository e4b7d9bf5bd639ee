#include "common/VLGetFileVersionInfo.h"

#include "platform/win32/FileVersionInfo.h"

#include <vector>

namespace {

CString FormatVersion(DWORD dwMost, DWORD dwLeast)
{
    CString str;
    str.Format("%d.%d.%d.%d", HIWORD(dwMost), LOWORD(dwMost), HIWORD(dwLeast), LOWORD(dwLeast));
    return str;
}

// The string of the first language and code page of the translation table; false without a table.
bool QueryTranslatedString(const CFileVersionInfo& info, const char* pszName, CString& str)
{
    std::vector<BYTE> translation;
    if (!info.QueryValue("\\VarFileInfo\\Translation", translation) || translation.size() < 4)
        return false;
    CString strPath;
    strPath.Format("\\StringFileInfo\\%04x%04x\\%s", MAKEWORD(translation[0], translation[1]),
                   MAKEWORD(translation[2], translation[3]), pszName);
    if (!info.QueryString(strPath, str))
        str.Empty();
    return true;
}

}  // namespace

CString CVLGetFileVersionInfo::GetFileVersion(const char* pszPath) const
{
    CFileVersionInfo info;
    VS_FIXEDFILEINFO fixed;
    if (info.LoadFile(pszPath) != ERROR_SUCCESS || !info.GetFixedFileInfo(fixed))
        return CString();
    return FormatVersion(fixed.dwFileVersionMS, fixed.dwFileVersionLS);
}

CString CVLGetFileVersionInfo::GetProductVersion(const char* pszPath) const
{
    CFileVersionInfo info;
    CString str;
    if (info.LoadFile(pszPath) != ERROR_SUCCESS || !QueryTranslatedString(info, "ProductVersion", str))
        return CString();
    VS_FIXEDFILEINFO fixed;
    if (str.IsEmpty() && info.GetFixedFileInfo(fixed))
        str = FormatVersion(fixed.dwProductVersionMS, fixed.dwProductVersionLS);
    return str;
}

CString CVLGetFileVersionInfo::GetPrivateBuild(const char* pszPath) const
{
    CFileVersionInfo info;
    CString str;
    if (info.LoadFile(pszPath) != ERROR_SUCCESS || !QueryTranslatedString(info, "PrivateBuild", str))
        return CString();
    return str;
}
