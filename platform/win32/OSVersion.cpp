#include "platform/win32/OSVersion.h"

#include <cstring>

BOOL GetVersionEx(OSVERSIONINFO* pInfo)
{
    if (!pInfo || pInfo->dwOSVersionInfoSize != sizeof(OSVERSIONINFO))
        return FALSE;
    pInfo->dwMajorVersion = kPresentedMajorVersion;
    pInfo->dwMinorVersion = kPresentedMinorVersion;
    pInfo->dwBuildNumber = kPresentedBuildNumber;
    pInfo->dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::memset(pInfo->szCSDVersion, 0, sizeof pInfo->szCSDVersion);
    return TRUE;
}
