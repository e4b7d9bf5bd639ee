#include "common/UserRights.h"

#include "platform/win32/OSVersion.h"
#include "platform/win32/UserToken.h"

namespace {

constexpr DWORD kFirstVersionWithElevation = 6;

bool ReadVersion(OSVERSIONINFO& version)
{
    version = {};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionEx(&version) != FALSE;
}

BOOL AdministratorTest(BOOL (*pfnTokenTest)())
{
    OSVERSIONINFO version;
    if (!ReadVersion(version) || version.dwPlatformId != VER_PLATFORM_WIN32_NT)
        return TRUE;
    if (!IsInAdministratorsGroup())
        return FALSE;
    return version.dwMajorVersion >= kFirstVersionWithElevation ? pfnTokenTest() : TRUE;
}

}  // namespace

BOOL IsRunningAsAdministrator()
{
    return AdministratorTest(&IsTokenNotLimited);
}

BOOL IsLimitedAdministrator()
{
    return AdministratorTest(&IsTokenLimited);
}

BOOL IsTokenNotLimited()
{
    return GetTokenElevationType() != TokenElevationTypeLimited;
}

BOOL IsTokenLimited()
{
    return GetTokenElevationType() == TokenElevationTypeLimited;
}
