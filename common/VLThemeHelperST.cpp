#include "common/VLThemeHelperST.h"

#include "platform/win32/SysColor.h"

CVLThemeHelperST g_ThemeHelperST;

COLORREF CVLThemeHelperST::GetThemeSysColor(HTHEME, int nColorId) const
{
    return GetSysColor(nColorId);
}

HRESULT CVLThemeHelperST::GetThemeColor(HTHEME, int, int, int, COLORREF*) const
{
    return kFail;
}
