/*
 * Supplies session variables with values taken from the running machine and fills gaps from a
 * defaults file. AddBuiltInVariables pushes each value through SetBuiltIn, which spares variables
 * of any other type, so a project's own definition wins. Later values are often built by expanding
 * earlier ones, which makes the sequence of its steps part of the result. Reading XML is always
 * followed by a merge of the defaults, so variables absent from an older project still appear.
 */
#include "project/DTSessionVarMgr.h"

#include "common/PathHelpers.h"
#include "common/VLOSVersionInfo.h"
#include "common/VLShellFolders.h"
#include "common/XMLDocument.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/WaitCursor.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/OSVersion.h"
#include "platform/win32/RegistryStore.h"
#include "platform/win32/WindowsFolders.h"
#include "project/SessionVar.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kCurrentVersionKey = "Software\\Microsoft\\Windows\\CurrentVersion";
constexpr const char* kCurrentVersionNTKey = "Software\\Microsoft\\Windows NT\\CurrentVersion";
// Tried from top to bottom by GetDAOPath; the first key that can be opened ends the search.
constexpr const char* kDAOKeys[] = {
    "Software\\Microsoft\\Shared Tools\\DAO360.dll",
    "Software\\Microsoft\\Shared Tools\\DAO350.dll",
    "Software\\Microsoft\\Shared Tools\\DAO350",
    "Software\\Microsoft\\Shared Tools\\DAO",
};

struct SShellFolderVar {
    const char* pszName;
    int nCSIDL;
    const char* psz9xStandIn;  // on Windows 9x the value of this variable instead; null = none
};

constexpr SShellFolderVar kShellFolderVars[] = {
    {"%FontsFolder%", CSIDL_FONTS, nullptr},
    {"%DesktopFolder%", CSIDL_DESKTOP, nullptr},
    {"%DesktopFolderCommon%", CSIDL_COMMON_DESKTOPDIRECTORY, "%DesktopFolder%"},
    {"%StartFolder%", CSIDL_STARTMENU, nullptr},
    {"%StartFolderCommon%", CSIDL_COMMON_STARTMENU, "%StartFolder%"},
    {"%ApplicationDataFolder%", CSIDL_APPDATA, nullptr},
    {"%ApplicationDataFolderCommon%", CSIDL_COMMON_APPDATA, nullptr},
    {"%StartProgramsFolder%", CSIDL_PROGRAMS, nullptr},
    {"%StartProgramsFolderCommon%", CSIDL_COMMON_PROGRAMS, "%StartProgramsFolder%"},
    {"%StartupFolder%", CSIDL_STARTUP, nullptr},
    {"%StartupFolderCommon%", CSIDL_COMMON_STARTUP, "%StartupFolder%"},
};

constexpr SShellFolderVar kMediaFolderVars[] = {
    {"%CommonDocumentsFolder%", CSIDL_COMMON_DOCUMENTS, nullptr}, {"%MyMusicFolder%", CSIDL_MYMUSIC, nullptr},
    {"%MyMusicFolderCommon%", CSIDL_COMMON_MUSIC, nullptr},       {"%MyPicturesFolder%", CSIDL_MYPICTURES, nullptr},
    {"%MyPicturesFolderCommon%", CSIDL_COMMON_PICTURES, nullptr}, {"%MyVideosFolder%", CSIDL_MYVIDEO, nullptr},
    {"%MyVideosFolderCommon%", CSIDL_COMMON_VIDEO, nullptr},
};

// Each pair is the variable to set and the variable whose value it copies.
constexpr const char* kLaunchUserVars[][2] = {
    {"%LaunchUserApplicationDataFolder%", "%ApplicationDataFolder%"},
    {"%LaunchUserDesktopFolder%", "%DesktopFolder%"},
    {"%LaunchUserMyDocumentsFolder%", "%MyDocumentsFolder%"},
    {"%LaunchUserStartProgramsFolder%", "%StartProgramsFolder%"},
    {"%LaunchUserStartFolder%", "%StartFolder%"},
    {"%LaunchUserStartupFolder%", "%StartupFolder%"},
    {"%LaunchUserMyMusicFolder%", "%MyMusicFolder%"},
    {"%LaunchUserMyPicturesFolder%", "%MyPicturesFolder%"},
    {"%LaunchUserMyVideosFolder%", "%MyVideosFolder%"},
};

// The link /proc/self/exe leads to the running executable. When it cannot be read the path is
// empty, and a long one is cut to MAX_PATH characters.
CString RunningProgramPath()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? CString() : FromNativePath(exe.string()).Left(static_cast<int>(MAX_PATH));
}

CString TempFolder()
{
    char szPath[MAX_PATH + 1] = {};
    const DWORD nLength = GetTempPathA(sizeof szPath, szPath);
    // When the buffer is too small, the call returns the size it needs, so a length that reaches
    // the buffer size means there is no usable path.
    return nLength > 0 && nLength < sizeof szPath ? TrimTrailingSeparators(szPath) : CString();
}

// The drive a path lies on: a UNC path's server, a drive letter path's "C:". A native path has no drive:
// the Windows drive folder stands for it when the path lies there, else the root "/".
CString DriveOfPath(const CString& strPath)
{
    if (strPath.Left(2) == "\\\\") {
        // The search starts behind the two leading backslashes: "\\srv\share\x" gives "\\srv", and
        // "\\srv" alone gives the empty text.
        const int nEnd = strPath.Find('\\', 2);
        return nEnd < 0 ? CString() : strPath.Left(nEnd);
    }
    if (!IsNativeAbsolutePath(strPath))
        return strPath.Left(2);
    const CString strDrive = GetWindowsDriveFolder();
    const int nDrive = strDrive.GetLength();
    // The character after the match must be a separator or the end; otherwise a drive folder
    // "/mnt/c" would also claim "/mnt/cd/x".
    if (nDrive > 0 && strPath.Left(nDrive) == strDrive &&
        (strPath.GetLength() == nDrive || IsPathSeparator(strPath[nDrive])))
        return strDrive;
    return "/";
}

// The registry value, or the fall-back when the key cannot be opened.
CString RegistryValueOr(int nRoot, const char* pszKey, const char* pszName, const CString& strNoKey)
{
    CString strValue;
    // Only a key that cannot be opened brings the fall-back; if the key opens but the value cannot
    // be read, strValue is returned as the read left it.
    return ReadRegistryString(nRoot, pszKey, pszName, strValue) == REGREAD_NO_KEY ? strNoKey : strValue;
}

}  // namespace

BOOL CDTSessionVarMgr::LoadDefaults()
{
    return LoadFile(m_strDefaultsPath, FALSE);
}

void CDTSessionVarMgr::MergeDefaultVariables()
{
    // The defaults go into a separate manager first, so they can be compared by name and never
    // replace a variable that is already here, whatever its value.
    CSessionVariableManager defaults;
    if (!defaults.LoadFile(m_strDefaultsPath, TRUE))
        return;
    for (const auto* pVar : ObjectsOf<const CSessionVar>(defaults.GetList())) {
        if (pVar && !Find(pVar->m_Name))
            SetValue(pVar->m_Name, pVar->m_Value, pVar->m_Type);
    }
}

BOOL CDTSessionVarMgr::ReadXML(CXMLDocument& doc, BOOL bClear)
{
    // The merge runs even when reading failed, and the result reports the reading alone.
    const BOOL bResult = CSessionVariableManager::ReadXML(doc, bClear);
    MergeDefaultVariables();
    return bResult;
}

void CDTSessionVarMgr::SetBuiltIn(const CString& strName, const CString& strValue)
{
    // A variable that does not exist yet passes this test and is created; an existing built-in one
    // is refreshed.
    if (const CSessionVar* pVar = Find(strName); pVar && pVar->m_Type != SESSIONVAR_BUILTIN)
        return;
    SetValue(strName, strValue, SESSIONVAR_BUILTIN);
}

void CDTSessionVarMgr::AddBuiltInVariables()
{
    CWaitCursor wait;
    const bool b9x = CVLOSVersionInfo().m_dwPlatform == VER_PLATFORM_WIN32_WINDOWS;
    const char* pszRegistrationKey = b9x ? kCurrentVersionKey : kCurrentVersionNTKey;

    const CString strProgram = RunningProgramPath();
    SetBuiltIn("%SourceFilename%", strProgram);
    // Without a separator in the path, "%SourceFolder%" is not touched and keeps whatever it held.
    if (FindLastPathSeparator(strProgram) >= 0)
        SetBuiltIn("%SourceFolder%", strProgram.Left(FindLastPathSeparator(strProgram)));
    SetBuiltIn("%SourceDrive%", DriveOfPath(strProgram));

    SetBuiltIn("%WindowsFolder%", GetWindowsFolderPath());
    // Read back from the table and not from the system, because SetBuiltIn may have kept a value
    // of the project's own; the drive then follows that folder.
    const CString strWindows = ExpandVariables("%WindowsFolder%");
    if (strWindows.GetLength() >= 2)
        SetBuiltIn("%SystemDrive%", DriveOfPath(strWindows));
    SetBuiltIn("%SystemFolder%", GetSystemFolderPath());
    for (const char* pszName : {"%TempFolder%", "%TempLaunchFolder%"}) {
        const CString strTemp = TempFolder();
        // The fall-back needs "%SourceFolder%", which is set above.
        SetBuiltIn(pszName, strTemp.IsEmpty() ? ExpandVariables("%SourceFolder%") : strTemp);
    }

    // Emptying both first drops values left by an earlier run; otherwise GetValue below would hand
    // them back as the fall-back when the key cannot be opened.
    SetBuiltIn("%RegOwner%", "");
    SetBuiltIn("%RegOrganization%", "");
    SetBuiltIn("%RegOwner%",
               RegistryValueOr(REG_ROOT_LOCAL_MACHINE, pszRegistrationKey, "RegisteredOwner", GetValue("%RegOwner%")));
    SetBuiltIn("%RegOrganization%",
               RegistryValueOr(REG_ROOT_LOCAL_MACHINE, pszRegistrationKey, "RegisteredOrganization",
                               GetValue("%RegOrganization%")));

    for (const SShellFolderVar& var : kShellFolderVars)
        SetBuiltIn(var.pszName,
                   b9x && var.psz9xStandIn ? ExpandVariables(var.psz9xStandIn) : GetSpecialFolderPath(var.nCSIDL));

    // Must come before "%DAOPath%", whose fall-back expands this variable.
    SetBuiltIn("%CommonFilesFolder%",
               RegistryValueOr(REG_ROOT_LOCAL_MACHINE, kCurrentVersionKey, "CommonFilesDir",
                               ExpandVariables("%WindowsFolder%")));
    SetBuiltIn("%ProgramFilesFolder%",
               RegistryValueOr(REG_ROOT_LOCAL_MACHINE, kCurrentVersionKey, "ProgramFilesDir", "C:\\Program Files"));
    SetBuiltIn("%MyDocumentsFolder%", GetMyDocumentsFolder());
    SetBuiltIn("%DAOPath%", GetDAOPath());

    for (const SShellFolderVar& var : kMediaFolderVars)
        SetBuiltIn(var.pszName, GetSpecialFolderPath(var.nCSIDL));

    // The environment of a 64-bit system names its native program folders.
    const char* psz64 = std::getenv("ProgramW6432");
    // If the environment variable is not set, the ordinary program files folder stands in.
    SetBuiltIn("%ProgramFilesFolder64%", psz64 ? CString(psz64) : GetSpecialFolderPath(CSIDL_PROGRAM_FILES));
    const char* pszCommon64 = std::getenv("CommonProgramW6432");
    SetBuiltIn("%CommonFilesFolder64%",
               pszCommon64 ? CString(pszCommon64) : GetSpecialFolderPath(CSIDL_PROGRAM_FILES_COMMON));

    // Comes last because it copies finished values, including those a project has defined itself.
    for (const auto& names : kLaunchUserVars)
        SetBuiltIn(names[0], GetValue(names[1]));
}

CString CDTSessionVarMgr::GetDAOPath() const
{
    CString strPath;
    // Stops at the first key that opens, even when its "Path" value gives nothing; later keys are
    // then not consulted.
    for (const char* pszKey : kDAOKeys)
        if (ReadRegistryString(REG_ROOT_LOCAL_MACHINE, pszKey, "Path", strPath) != REGREAD_NO_KEY)
            break;
    strPath = TrimTrailingSeparators(strPath);
    // The value may name the library file instead of its folder: "C:\DAO\dao360.dll" becomes
    // "C:\DAO". A bare "dao360.dll" has no folder and becomes empty.
    if (strPath.GetLength() > 4 && strPath.Right(4).CompareNoCase(".DLL") == 0) {
        const int nSeparator = FindLastPathSeparator(strPath);
        if (nSeparator < 0)
            strPath.Empty();
        else if (nSeparator > 0)
            strPath = TrimTrailingSeparators(strPath.Left(nSeparator));
    }
    // A registry path is used only if it exists on this machine; otherwise the usual place below
    // the common files folder is returned without such a check.
    if (!IsExistingPath(strPath))
        return ExpandVariables("%CommonFilesFolder%\\Microsoft Shared\\DAO");
    return TrimTrailingSeparators(strPath);
}
