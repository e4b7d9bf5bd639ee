/*
 * Compares paths by climbing one folder at a time, and derives names, descriptions and shell
 * services from file paths. Both climbing functions trim trailing separators first and step up
 * through ParentOf, so they match whole folder names and not mere text prefixes. They work on the
 * text alone, while the description and properties functions read the disk. No state is kept
 * between calls.
 */
#include "document/DocumentPaths.h"

#include "common/PathHelpers.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/FileVersionInfo.h"
#include "platform/win32/ShellExecute.h"
#include "shell/DirectoryManager.h"

namespace {

constexpr int kMaxDescription = 260;
constexpr INT_PTR kShellSuccessAbove = 32;

// The path one folder up; the same text at a root or without separators.
CString ParentOf(const CString& strPath)
{
    // Without a separator the result is empty, which ends the climb in IsSameOrSubFolder.
    return FindLastPathSeparator(strPath) < 0 ? CString() : GetFolderPart(strPath);
}

CString ToInstalledSeparators(CString strPath)
{
    strPath.Replace('/', '\\');
    return strPath;
}

CString VersionString(const CFileVersionInfo& info, const char* pszTranslation, const char* pszItem)
{
    CString strQuery;
    strQuery.Format("\\StringFileInfo\\%s\\%s", pszTranslation, pszItem);
    CString strValue;
    return info.QueryString(strQuery, strValue) ? strValue : CString();
}

}  // namespace

bool IsSameOrSubFolder(const CString& strPath, const CString& strFolder)
{
    CString strCurrent = TrimTrailingSeparators(strPath);
    const CString strBase = TrimTrailingSeparators(strFolder);
    if (strCurrent.CompareNoCase(strBase) == 0)
        return true;
    // Each step shortens the path, so once it is shorter than the folder no further parent can
    // match.
    while (strCurrent.GetLength() >= strBase.GetLength()) {
        const CString strParent = ParentOf(strCurrent);
        if (strParent.IsEmpty() || strParent == strCurrent)
            return false;
        strCurrent = strParent;
        if (strCurrent.CompareNoCase(strBase) == 0)
            return true;
    }
    return false;
}

// Collects the names passed on the way up: "C:\Data\Sub\a.txt" below "C:\Data" grows from "\a.txt"
// to "\Sub\a.txt". The result starts with a backslash. It is empty when the folder is not met, and
// also for the folder itself, since the comparison comes only after the first step up.
CString GetPathBelowFolder(const CString& strPath, const CString& strFolder)
{
    CString strCurrent = TrimTrailingSeparators(strPath);
    const CString strBase = TrimTrailingSeparators(strFolder);
    if (strBase.IsEmpty() || strCurrent.Find(strBase) < 0)
        return CString();
    CString strBelow;
    for (;;) {
        const int nSeparator = FindLastPathSeparator(strCurrent);
        if (nSeparator < 0)
            return CString();
        strBelow = "\\" + strCurrent.Mid(nSeparator + 1) + strBelow;
        const CString strParent = ParentOf(strCurrent);
        if (strParent == strCurrent)
            return CString();
        strCurrent = strParent;
        if (TrimTrailingSeparators(strCurrent).CompareNoCase(strBase) == 0)
            return ToInstalledSeparators(strBelow);
    }
}

CString GetFileExtension(const CString& strFileName)
{
    CString strExtension = GetExtension(strFileName);
    return strExtension.MakeLower();
}

CString GetShortcutDescriptionForFile(const CString& strPath)
{
    CString strResult;
    CFileVersionInfo info;
    std::vector<BYTE> translation;
    if (info.LoadFile(strPath) == ERROR_SUCCESS && info.QueryValue("\\VarFileInfo\\Translation", translation) &&
        translation.size() >= 4) {
        CString strTranslation;
        // The first four bytes are two little-endian words: 09 04 B0 04 gives "040904b0", the name
        // of the string block to query. Further translations are ignored.
        strTranslation.Format("%04x%04x", translation[0] | (translation[1] << 8),
                              translation[2] | (translation[3] << 8));
        strResult = VersionString(info, strTranslation, "ProductName");
        if (strResult.IsEmpty())
            strResult = VersionString(info, strTranslation, "FileDescription");
    }
    // Without usable version strings the file name serves, cut at its last dot: "tool.v2.exe"
    // gives "tool.v2".
    if (strResult.IsEmpty()) {
        strResult = FindLastPathSeparator(strPath) < 0 ? strPath : GetNamePart(strPath);
        const int nDot = strResult.ReverseFind('.');
        if (nDot >= 0)
            strResult = strResult.Left(nDot);
    }
    return strResult.GetLength() > kMaxDescription ? strResult.Left(kMaxDescription) : strResult;
}

bool ShowShellFileProperties(const CString& strPath)
{
    if (strPath.IsEmpty() || GetFileAttributesA(strPath) == INVALID_FILE_ATTRIBUTES)
        return false;
    GetUserInterface().SetWaitCursor(true);
    const INT_PTR nResult = ShellExecute("properties", strPath);
    GetUserInterface().SetWaitCursor(false);
    // ShellExecute reports success with values above 32; lower ones are error codes.
    return nResult > kShellSuccessAbove;
}

CString GetUserAppDataFolder()
{
    return TrimTrailingSeparators(GetFolderPart(CDirectoryManager::Get().GetUserFolder()));
}
