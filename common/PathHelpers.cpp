#include "common/PathHelpers.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/FileSystem.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Byte index of the first separator at or after nStart (a character boundary), or -1.
int FindPathSeparator(const CString& strPath, int nStart)
{
    const char* p = strPath.GetString();
    const int nLength = strPath.GetLength();
    for (int i = nStart; i < nLength;) {
        int n = CCodePage::CharLength(p + i);
        if (n == 1 && IsPathSeparator(p[i]))
            return i;
        i += n > 0 ? n : 1;
    }
    return -1;
}

// The parts between separators, empty ones left out.
std::vector<CString> SplitParts(const CString& strPath)
{
    std::vector<CString> parts;
    int nStart = 0;
    while (nStart <= strPath.GetLength()) {
        int nEnd = FindPathSeparator(strPath, nStart);
        if (nEnd < 0)
            nEnd = strPath.GetLength();
        if (nEnd > nStart)
            parts.push_back(strPath.Mid(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    return parts;
}

bool PathExists(const CString& strPath)
{
    struct stat st;
    return lstat(ToNativePath(strPath.Str()).c_str(), &st) == 0;
}

// The entry of the folder that equals the name without regard to case; "" when there is none.
CString FindNameNoCase(const CString& strFolder, const CString& strName)
{
    DIR* pDir = opendir(strFolder.IsEmpty() ? "." : ToNativePath(strFolder.Str()).c_str());
    if (!pDir)
        return CString();
    CString strFound;
    while (const dirent* pEntry = readdir(pDir)) {
        CString strEntry = FromNativePath(pEntry->d_name);
        if (CCodePage::CompareNoCase(strEntry.Str(), strName.Str()) != 0)
            continue;
        if (strFound.IsEmpty() || strEntry < strFound)
            strFound = strEntry;
    }
    closedir(pDir);
    return strFound;
}

}  // namespace

bool IsExistingPath(const CString& strPath)
{
    return GetFileAttributesA(strPath) != INVALID_FILE_ATTRIBUTES;
}

bool IsExistingFolder(const CString& strPath)
{
    const DWORD dwAttributes = GetFileAttributesA(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsExistingFile(const CString& strPath)
{
    const DWORD dwAttributes = GetFileAttributesA(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsInsideFolder(const CString& strPath, const CString& strFolder)
{
    if (strPath.IsEmpty() || strFolder.IsEmpty())
        return false;
    std::error_code ec;
    const auto resolve = [&ec](const CString& str) {
        return std::filesystem::weakly_canonical(ToNativePath(ToNativeSeparators(str).Str()), ec);
    };
    const std::filesystem::path path = resolve(strPath);
    const std::filesystem::path folder = resolve(TrimTrailingSeparators(strFolder));
    if (ec)
        return false;
    // Compared part by part: "/data/runtimes2/x" is not inside "/data/runtimes".
    auto itPath = path.begin();
    for (auto itFolder = folder.begin(); itFolder != folder.end(); ++itFolder, ++itPath)
        if (itPath == path.end() || *itPath != *itFolder)
            return false;
    return itPath != path.end();
}

bool IsPathSeparator(char ch)
{
    return ch == '/' || ch == '\\';
}

int FindLastPathSeparator(const CString& strPath)
{
    int nLast = -1;
    for (int i = FindPathSeparator(strPath, 0); i >= 0; i = FindPathSeparator(strPath, i + 1))
        nLast = i;
    return nLast;
}

bool EndsWithPathSeparator(const CString& strPath)
{
    return !strPath.IsEmpty() && FindLastPathSeparator(strPath) == strPath.GetLength() - 1;
}

bool HasDriveLetter(const CString& strPath)
{
    return strPath.GetLength() >= 2 && std::isalpha(static_cast<unsigned char>(strPath[0])) && strPath[1] == ':';
}

bool IsUncPath(const CString& strPath)
{
    return strPath.GetLength() >= 2 && strPath[0] == '\\' && strPath[1] == '\\';
}

bool IsAbsolutePath(const CString& strPath)
{
    return GetRootLength(strPath) > 0;
}

bool IsNativeAbsolutePath(const CString& strPath)
{
    return !strPath.IsEmpty() && IsPathSeparator(strPath[0]) && !IsUncPath(strPath);
}

CString GetAbsolutePath(const CString& strPath)
{
    if (strPath.IsEmpty() || IsAbsolutePath(strPath))
        return strPath;
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::current_path(ec);
    if (ec)
        return strPath;
    // The current folder has no links in it, so a ".." before the first name only climbs out of it.
    bool bLeading = true;
    for (const std::filesystem::path& part : std::filesystem::path(ToNativePath(strPath.Str()))) {
        if (part.empty() || part == ".")
            continue;
        if (bLeading && part == ".." && absolute.has_relative_path()) {
            absolute = absolute.parent_path();
            continue;
        }
        bLeading = false;
        absolute /= part;
    }
    CString strAbsolute;
    return TryFromNativePath(absolute.string(), strAbsolute) ? strAbsolute : strPath;
}

int GetRootLength(const CString& strPath)
{
    if (IsUncPath(strPath)) {
        int nServerEnd = FindPathSeparator(strPath, 2);
        if (nServerEnd < 0)
            return strPath.GetLength();
        int nShareEnd = FindPathSeparator(strPath, nServerEnd + 1);
        return nShareEnd < 0 ? strPath.GetLength() : nShareEnd;
    }
    if (HasDriveLetter(strPath))
        return strPath.GetLength() > 2 && IsPathSeparator(strPath[2]) ? 3 : 2;
    return !strPath.IsEmpty() && IsPathSeparator(strPath[0]) ? 1 : 0;
}

CString GetNamePart(const CString& strPath)
{
    return strPath.Mid(FindLastPathSeparator(strPath) + 1);
}

bool IsPlainFileName(const CString& strName)
{
    return !strName.IsEmpty() && FindLastPathSeparator(strName) < 0 && strName != "." && strName != "..";
}

CString GetFolderPart(const CString& strPath)
{
    int nLast = FindLastPathSeparator(strPath);
    if (nLast < 0)
        return CString();
    CString strFolder = TrimTrailingSeparators(strPath.Left(nLast));
    int nRoot = GetRootLength(strPath);
    return strFolder.GetLength() < nRoot ? strPath.Left(nRoot) : strFolder;
}

CString GetExtension(const CString& strPath)
{
    CString strName = GetNamePart(strPath);
    int nDot = strName.ReverseFind('.');
    return nDot < 0 ? CString() : strName.Mid(nDot + 1);
}

CString GetNameWithoutExtension(const CString& strPath)
{
    const CString strName = GetNamePart(strPath);
    const int nDot = strName.ReverseFind('.');
    return nDot < 0 ? strName : strName.Left(nDot);
}

void SplitFolderAndName(const CString& strPath, CString& strFolder, CString& strName)
{
    strFolder.Empty();
    strName.Empty();
    const int nLast = FindLastPathSeparator(strPath);
    if (nLast < 0)
        return;
    strFolder = GetFolderPart(strPath);
    strName = strPath.Mid(nLast + 1);
}

CString TrimTrailingSeparators(const CString& strPath)
{
    CString strResult = strPath;
    const int nRoot = GetRootLength(strPath);
    while (strResult.GetLength() > nRoot && EndsWithPathSeparator(strResult))
        strResult.Truncate(strResult.GetLength() - 1);
    return strResult;
}

CString ToNativeSeparators(const CString& strPath)
{
    CString strResult = strPath;
    for (int i = FindPathSeparator(strResult, 0); i >= 0; i = FindPathSeparator(strResult, i + 1))
        strResult.SetAt(i, kPathSeparator);
    return strResult;
}

CString JoinPath(const CString& strFolder, const CString& strName)
{
    int nSkip = 0;
    while (nSkip < strName.GetLength() && IsPathSeparator(strName[nSkip]))
        ++nSkip;
    CString strRest = ToNativeSeparators(strName.Mid(nSkip));
    if (strFolder.IsEmpty())
        return strRest;
    CString strResult = TrimTrailingSeparators(strFolder);
    if (strRest.IsEmpty())
        return strResult;
    if (!EndsWithPathSeparator(strResult))
        strResult += kPathSeparator;
    return strResult + strRest;
}

CString CompactPath(const CString& strPath, int nMaxLength)
{
    if (strPath.GetLength() <= nMaxLength)
        return strPath;
    const int nLast = FindLastPathSeparator(strPath);
    if (nLast < 0)
        return strPath;
    const char chSeparator = strPath[nLast];
    // The root with its separator ("C:\", "/", "\\server\"), and the folders between it and the file.
    int nRoot = GetRootLength(strPath);
    if (IsUncPath(strPath)) {
        nRoot = FindPathSeparator(strPath, 2);
        if (nRoot < 0)
            return strPath;
    }
    const int nRootPart =
        nRoot == 0 ? 0 : std::min(strPath.GetLength(), nRoot + (IsPathSeparator(strPath[nRoot - 1]) ? 0 : 1));
    if (nLast < nRootPart)
        return strPath;
    const CString strRootPart = strPath.Left(nRootPart);
    const CString strFile = strPath.Mid(nLast + 1);
    const CString strEllipsis = CString("...") + chSeparator + strFile;
    const CString strShortest = strRootPart + strEllipsis;
    if (strShortest.GetLength() >= nMaxLength)
        return strShortest;
    CString strFolders = strPath.Mid(nRootPart, nLast - nRootPart);
    for (int nCut; (nCut = FindLastPathSeparator(strFolders)) >= 0;) {
        strFolders.Truncate(nCut);
        CString strCandidate = strRootPart + strFolders + chSeparator + strEllipsis;
        if (strCandidate.GetLength() <= nMaxLength)
            return strCandidate;
    }
    CString strCandidate = strRootPart + strFolders + chSeparator + strEllipsis;
    return strCandidate.GetLength() <= nMaxLength ? strCandidate : strShortest;
}

CString FindPathNoCase(const CString& strFolder, const CString& strRelative)
{
    CString strPath = strFolder;
    bool bSearching = true;
    for (const CString& strPart : SplitParts(strRelative)) {
        CString strNext = JoinPath(strPath, strPart);
        if (bSearching && !PathExists(strNext)) {
            CString strFound = FindNameNoCase(strPath, strPart);
            bSearching = !strFound.IsEmpty();
            if (bSearching)
                strNext = JoinPath(strPath, strFound);
        }
        strPath = strNext;
    }
    return strPath;
}
