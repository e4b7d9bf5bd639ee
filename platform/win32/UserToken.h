#pragma once
// The process user's rights as Windows' token describes them. Linux has no token: the Administrators group
// is root or a member of the groups that may become root ("sudo", "wheel", "admin"), and such a member who
// is not running as root has a limited token, as an administrator without elevation has.

#include "platform/base/WinTypes.h"

enum ETokenElevationType : int {
    TokenElevationTypeDefault = 1,
    TokenElevationTypeFull = 2,
    TokenElevationTypeLimited = 3,
};

/// TRUE when the token holds the Administrators group.
bool IsInAdministratorsGroup();
ETokenElevationType GetTokenElevationType();
