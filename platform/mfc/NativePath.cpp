/*
 * Converts paths between the process code page and UTF-8 through CCodePage, swapping separators on
 * the way out.
 */
#include "platform/mfc/NativePath.h"

#include "platform/base/CodePage.h"

#include <algorithm>

std::string ToNativePath(std::string_view path)
{
    std::string native = CCodePage::ToUtf8(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

CString FromNativePath(std::string_view native)
{
    return CString(CCodePage::FromUtf8(native));
}

bool TryFromNativePath(std::string_view native, CString& strPath)
{
    int nUnmapped = 0;
    std::string text = CCodePage::FromUtf8(native, &nUnmapped);
    // The round trip also catches names that convert with no unmapped character yet come back as
    // different bytes.
    const bool bExact =
        nUnmapped == 0 && native.find('\\') == std::string_view::npos && CCodePage::ToUtf8(text) == native;
    strPath = CString(std::move(text));
    return bExact;
}
