#include "screens/ScreenText.h"

#include "screens/ScreenDocument.h"

CString ExpandScreenText(const CString& strText)
{
    const IScreenDocument* pDocument = GetScreenDocument();
    return pDocument ? pDocument->ExpandSessionVariables(strText) : strText;
}

CString ExpandCtrlText(const CString& strText)
{
    return ExpandScreenText(strText);
}
