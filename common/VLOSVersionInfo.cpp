/*
 * Sorts a Windows version record into at most one system flag and a display name. Both
 * constructors end in Classify, which copies the raw numbers and hands over to the 9x or the NT
 * branch; another platform number sets no flag.
 */
#include "common/VLOSVersionInfo.h"

#include "platform/win32/OSVersion.h"

CVLOSVersionInfo::CVLOSVersionInfo()
{
    OSVERSIONINFO info{};
    // GetVersionEx needs the structure size filled in before the call.
    info.dwOSVersionInfoSize = sizeof info;
    Classify(GetVersionEx(&info) ? &info : nullptr);
}

CVLOSVersionInfo::CVLOSVersionInfo(const OSVERSIONINFO* pInfo)
{
    Classify(pInfo);
}

void CVLOSVersionInfo::Classify(const OSVERSIONINFO* pInfo)
{
    if (!pInfo) {
        // Only the flag changes here: the name stays "Unknown OS" and the version 0.0.
        m_bWin95 = TRUE;
        return;
    }
    m_dwPlatform = pInfo->dwPlatformId;
    m_dwMajorVersion = pInfo->dwMajorVersion;
    m_dwMinorVersion = pInfo->dwMinorVersion;
    if (m_dwPlatform == VER_PLATFORM_WIN32_WINDOWS) {
        // For example 0x040A08AE holds 4.10 in the high word and build 2222 in the low one.
        m_dwBuild = LOWORD(pInfo->dwBuildNumber);  // the high word repeats the version
        ClassifyWindows9x();
    } else if (m_dwPlatform == VER_PLATFORM_WIN32_NT) {
        m_dwBuild = pInfo->dwBuildNumber;
        ClassifyNT();
    }
}

void CVLOSVersionInfo::ClassifyWindows9x()
{
    // By minor number 4.0 is Windows 95, 4.10 is 98 and 4.90 is ME.
    if (m_dwMajorVersion < 4 || (m_dwMajorVersion == 4 && m_dwMinorVersion == 0)) {
        m_bWin95 = TRUE;
        m_strName = "Windows 95";
    } else if (m_dwMinorVersion > 10) {
        m_bWinME = TRUE;
        m_strName = "Windows ME";
    } else {
        m_bWin98 = TRUE;
        m_strName = "Windows 98";
    }
}

void CVLOSVersionInfo::ClassifyNT()
{
    switch (m_dwMajorVersion) {
    case 3:
        m_bWinNT3 = TRUE;
        m_strName = "Windows NT 3";
        break;
    case 4:
        m_bWinNT4 = TRUE;
        m_strName = "Windows NT 4";
        break;
    case 5:
        if (m_dwMinorVersion == 0) {
            m_bWin2000 = TRUE;
            m_strName = "Windows 2000";
        } else if (m_dwMinorVersion == 2) {
            m_bWinServerXP64 = TRUE;
            m_strName = "Windows Server,XP x64";
        } else {
            // Reached by 5.1 and by any minor number other than 0 and 2.
            m_bWinXP = TRUE;
            m_strName = "Windows XP";
        }
        break;
    case 6:
        m_bWinVista = TRUE;
        m_strName = "Windows Vista";
        break;
    default:
        break;  // newer systems keep "Unknown OS" and no flag
    }
}
