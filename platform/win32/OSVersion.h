#pragma once
// The Windows version record and its read. This layer presents the NT family at the version that Wine
// prefixes present by default, since the build machine's Windows folders map into such a prefix.

#include "platform/base/WinTypes.h"

constexpr DWORD VER_PLATFORM_WIN32s = 0;
constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFO {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFO) == 148);

constexpr BYTE VER_NT_WORKSTATION = 1;

/// The extended record, passed to GetVersionEx as an OSVERSIONINFO with its own size.
struct OSVERSIONINFOEX {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
};
static_assert(sizeof(OSVERSIONINFOEX) == 156);

constexpr DWORD kPresentedMajorVersion = 10;
constexpr DWORD kPresentedMinorVersion = 0;
constexpr DWORD kPresentedBuildNumber = 19045;

/// Fills the record; FALSE when its size field is neither sizeof(OSVERSIONINFO) nor sizeof(OSVERSIONINFOEX),
/// as the system refuses it. The extended record tells a workstation without a service pack.
BOOL GetVersionEx(OSVERSIONINFO* pInfo);
