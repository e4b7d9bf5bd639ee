#include "platform/win32/OSVersion.h"

#include <cstring>

BOOL GetVersionEx(OSVERSIONINFO* pInfo)
{
    if (!pInfo)
        return FALSE;
    const DWORD nSize = pInfo->dwOSVersionInfoSize;
    if (nSize != sizeof(OSVERSIONINFO) && nSize != sizeof(OSVERSIONINFOEX))
        return FALSE;
    pInfo->dwMajorVersion = kPresentedMajorVersion;
    pInfo->dwMinorVersion = kPresentedMinorVersion;
    pInfo->dwBuildNumber = kPresentedBuildNumber;
    pInfo->dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::memset(pInfo->szCSDVersion, 0, sizeof pInfo->szCSDVersion);
    if (nSize == sizeof(OSVERSIONINFOEX)) {
        auto* pEx = reinterpret_cast<OSVERSIONINFOEX*>(pInfo);
        pEx->wServicePackMajor = 0;
        pEx->wServicePackMinor = 0;
        pEx->wSuiteMask = 0;
        pEx->wProductType = VER_NT_WORKSTATION;
        pEx->wReserved = 0;
    }
    return TRUE;
}
