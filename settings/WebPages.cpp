#include "settings/WebPages.h"

#include "platform/win32/ShellExecute.h"

bool CWebPages::IsWebAddress(const CString& strText)
{
    for (const CString strScheme : {"http://", "https://"})
        if (strText.GetLength() > strScheme.GetLength() &&
            strText.Left(strScheme.GetLength()).CompareNoCase(strScheme) == 0)
            return true;
    return false;
}

INT_PTR CWebPages::Open(const CString& strAddress)
{
    if (!IsWebAddress(strAddress))
        return SE_ERR_ACCESSDENIED;
    return ShellExecute("open", strAddress);
}
