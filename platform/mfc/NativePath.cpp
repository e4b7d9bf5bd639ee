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
