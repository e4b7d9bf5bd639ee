#include "settings/WebPages.h"

#include "common/ShellFunctions.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/ShellExecute.h"

namespace {

constexpr INT_PTR kShellSuccessAbove = 32;

}  // namespace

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

INT_PTR CWebPages::OpenOrSay(const CString& strAddress, const char* pszFailedFormat)
{
    const INT_PTR nResult = Open(strAddress);
    if (nResult > kShellSuccessAbove)
        return nResult;
    CString strText;
    strText.Format(pszFailedFormat, static_cast<int>(nResult));
    strText += "\n\n" + DescribeOpenFailure(strAddress, static_cast<int>(nResult));
    GetUserInterface().MessageBox(strText, kFailedCaption, MB_OK | MB_ICONWARNING);
    return nResult;
}
