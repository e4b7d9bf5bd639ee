#include "platform/win32/UserToken.h"

#include <grp.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

constexpr const char* kAdministratorGroups[] = {"sudo", "wheel", "admin"};

bool IsAdministratorGroup(gid_t gid)
{
    const group* pGroup = getgrgid(gid);
    if (!pGroup || !pGroup->gr_name)
        return false;
    for (const char* pszName : kAdministratorGroups)
        if (std::strcmp(pGroup->gr_name, pszName) == 0)
            return true;
    return false;
}

bool IsGroupMember()
{
    const int nCount = getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(nCount > 0 ? nCount : 0));
    if (nCount > 0 && getgroups(nCount, groups.data()) < 0)
        groups.clear();
    groups.push_back(getegid());
    for (gid_t gid : groups)
        if (IsAdministratorGroup(gid))
            return true;
    return false;
}

}  // namespace

bool IsInAdministratorsGroup()
{
    return geteuid() == 0 || IsGroupMember();
}

ETokenElevationType GetTokenElevationType()
{
    if (geteuid() == 0)
        return TokenElevationTypeFull;
    return IsGroupMember() ? TokenElevationTypeLimited : TokenElevationTypeDefault;
}
