#pragma once
// Whether the user runs with administrator rights (platform/win32/UserToken.h says what that is here).

#include "platform/base/WinTypes.h"

/// TRUE outside the NT family; on NT, TRUE for a member of the Administrators group whose token, from
/// major version 6 on, is not a limited one.
BOOL IsRunningAsAdministrator();
/// The same membership test; from major version 6 on TRUE only with a limited token (an administrator
/// running without elevation). TRUE outside the NT family.
BOOL IsLimitedAdministrator();
/// FALSE only when the token's elevation type is the limited one.
BOOL IsTokenNotLimited();
/// TRUE only when the token's elevation type is the limited one.
BOOL IsTokenLimited();
