#include "common/PathFunctions.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "common/VLShellFolders.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/RegistryStore.h"
#include "platform/win32/WindowsFolders.h"

#include <vector>

namespace {

constexpr char kCurrentVersionKey[] = "Software\\Microsoft\\Windows\\CurrentVersion";
constexpr int kShortNameLength = 8;
constexpr int kShortExtensionLength = 3;
constexpr int kLongestShortName = kShortNameLength + 1 + kShortExtensionLength;

CString Text(const char* psz)
{
    return psz ? CString(psz) : CString();
}

// Two "%" at different places, as in "%AppFolder%".
bool HasVariable(const CString& strText)
{
    const int nFirst = strText.Find('%');
    return nFirst >= 0 && strText.ReverseFind('%') != nFirst;
}

std::vector<CString> Components(const CString& strPath, bool bBothSeparators)
{
    std::vector<CString> parts;
    CString strPart;
    for (int i = 0; i < strPath.GetLength(); ++i) {
        const char ch = strPath[i];
        if (ch == '\\' || (bBothSeparators && ch == '/')) {
            if (!strPart.IsEmpty())
                parts.push_back(strPart);
            strPart.Empty();
        } else {
            strPart += ch;
        }
    }
    if (!strPart.IsEmpty())
        parts.push_back(strPart);
    return parts;
}

bool NeedsLongName(const CString& strPart)
{
    const int nLength = strPart.GetLength();
    const int nDot = strPart.ReverseFind('.');
    return nLength > kLongestShortName || (nLength > kShortNameLength && nDot < 0) || nDot > kShortNameLength ||
        (nDot >= 0 && nLength - nDot - 1 > kShortExtensionLength);
}

// The Common Files folder that the registry names, on this machine's Windows drive.
CString CommonFilesFolder(const CString& strWindows)
{
    CString strValue;
    if (ReadRegistryString(REG_ROOT_LOCAL_MACHINE, kCurrentVersionKey, "CommonFilesDir", strValue) == REGREAD_NO_KEY)
        return strWindows;
    const CString strNative = MapWindowsDrivePath(strValue);
    return strNative.IsEmpty() ? TrimTrailingSeparators(strValue) : strNative;
}

}  // namespace

int ValidateFolderPath(const char* pszPath, BOOL bAllowVariables, BOOL bRefuseRoots)
{
    const CString strPath = Text(pszPath);
    const int nLength = strPath.GetLength();
    if (nLength == 0)
        return FOLDERPATH_TOO_SHORT;
    if (nLength > 3 && strPath[nLength - 1] == '\\')
        return FOLDERPATH_TRAILING_BACKSLASH;
    if (nLength < 3)
        return FOLDERPATH_TOO_SHORT;
    const int nFirst = strPath.Find('\\');
    if (nFirst < 0)
        return bAllowVariables && HasVariable(strPath) ? FOLDERPATH_VALID : FOLDERPATH_NOT_FULL;
    if (nFirst == 0)
        return strPath[1] == '\\' ? FOLDERPATH_VALID : FOLDERPATH_NOT_FULL;
    if (nFirst == 2) {
        if (strPath[1] != ':')
            return FOLDERPATH_NOT_FULL;
        return nLength == 3 && bRefuseRoots ? FOLDERPATH_NOT_FULL : FOLDERPATH_VALID;
    }
    return bAllowVariables && HasVariable(strPath.Left(nFirst)) ? FOLDERPATH_VALID : FOLDERPATH_NOT_FULL;
}

int CheckFilePath(const char* pszPath, BOOL bAllowVariables, BOOL bMustExist)
{
    const CString strPath = Text(pszPath);
    if (strPath.IsEmpty())
        return FILEPATH_EMPTY;
    if (strPath.GetLength() < 2)
        return FILEPATH_TOO_SHORT;
    if (!IsAbsolutePath(strPath) && !(bAllowVariables && strPath[0] == '%'))
        return FILEPATH_NOT_FULL;
    if (FindLastPathSeparator(strPath) < 0 || EndsWithPathSeparator(strPath))
        return FILEPATH_NOT_FULL;
    if (strPath.FindOneOf("*?\"<>|") >= 0)
        return FILEPATH_BAD_CHAR;
    if (bMustExist && GetFileAttributesA(strPath) == INVALID_FILE_ATTRIBUTES)
        return FILEPATH_MISSING;
    return FILEPATH_VALID;
}

BOOL CreateFolderPath(const char* pszPath)
{
    return CreateDirectoryTree(Text(pszPath));
}

CString GetFolderFromPath(const char* pszPath)
{
    const CString strPath = Text(pszPath);
    const int nSeparator = FindLastPathSeparator(strPath);
    return nSeparator < 0 ? CString() : strPath.Left(nSeparator);
}

CString GetFileNameFromPath(const char* pszPath)
{
    const CString strPath = Text(pszPath);
    return strPath.Mid(FindLastPathSeparator(strPath) + 1);
}

BOOL IsFileReadOnly(const char* pszPath)
{
    const DWORD dwAttributes = GetFileAttributesA(Text(pszPath));
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0;
}

CString ReplaceFolderConstants(const char* pszPath, const char* pszFallback)
{
    const CString strPath = Text(pszPath);
    const CString strWindows = GetWindowsFolderPath();
    const struct {
        CString strFolder;
        const char* pszConstant;
    } folders[] = {
        {strWindows, "%WindowsFolder%"},
        {GetSystemFolderPath(), "%SystemFolder%"},
        {GetSpecialFolderPath(CSIDL_FONTS), "%FontsFolder%"},
        {CommonFilesFolder(strWindows), "%CommonFilesFolder%"},
    };
    CString strPrefix = strPath;
    bool bNoSeparatorLeft = false;
    while (true) {
        CString strResult;
        bool bMatched = false;
        for (const auto& folder : folders) {
            if (folder.strFolder.IsEmpty() || strPrefix != folder.strFolder)
                continue;
            // The rest is a path of the installed system.
            strResult = folder.pszConstant + strPath.Mid(folder.strFolder.GetLength());
            strResult.Replace('/', '\\');
            bMatched = true;
        }
        if (!bMatched && bNoSeparatorLeft)
            return Text(pszFallback);
        const int nSeparator = FindLastPathSeparator(strPrefix);
        bNoSeparatorLeft = nSeparator < 0;
        strPrefix = nSeparator < 0 ? CString() : strPrefix.Left(nSeparator);
        if (bMatched)
            return strResult;
    }
}

BOOL NeedsLongFileNames(const char* pszPath)
{
    CString strPath = Text(pszPath);
    if (strPath.Find(' ') >= 0)
        return TRUE;
    if (HasDriveLetter(strPath))
        strPath = strPath.Mid(2);
    const std::vector<CString> parts = Components(strPath, true);
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        if (it->Find('%') < 0 && NeedsLongName(*it))
            return TRUE;
    return FALSE;
}

BOOL IsValidShortFolderPath(const char* pszPath, BOOL bAllowLongNames)
{
    CString strPath = Text(pszPath);
    if (!(strPath.Left(2) == "\\\\" || (strPath.GetLength() >= 2 && strPath[1] == ':')))
        return FALSE;
    if (strPath.FindOneOf("*?;") >= 0)
        return FALSE;
    if (strPath[strPath.GetLength() - 1] != '\\')
        strPath += '\\';
    if (bAllowLongNames || strPath.GetLength() == 3)
        return TRUE;
    if (strPath.Find(' ') >= 0)
        return FALSE;
    for (const CString& strPart : Components(strPath.Mid(3), false)) {
        const int nLength = strPart.GetLength();
        const int nDot = strPart.Find('.');
        if (nLength > kLongestShortName)
            return FALSE;
        if (nLength > kShortNameLength &&
            !(nDot >= 0 && nDot <= kShortNameLength && nLength - nDot - 1 <= kShortExtensionLength))
            return FALSE;
    }
    return TRUE;
}

void TrimTrailingChar(CString& strText, char ch)
{
    strText.TrimRight(ch);
}

void TrimLeadingChar(CString& strText, char ch)
{
    strText.TrimLeft(ch);
}

int GetDiskFreeBytes(const char* pszRoot, ULONGLONG& nBytes)
{
    nBytes = 0;
    return GetDiskFreeSpaceExA(Text(pszRoot), nullptr, nullptr, &nBytes) ? 0 : 1;
}

int GetDiskTotalBytes(const char* pszRoot, ULONGLONG& nBytes)
{
    nBytes = 0;
    return GetDiskFreeSpaceExA(Text(pszRoot), nullptr, &nBytes, nullptr) ? 0 : 1;
}
