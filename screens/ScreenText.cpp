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

CString EscapeLuaString(const CString& strText)
{
    CString strResult;
    for (int i = 0; i < strText.GetLength(); ++i) {
        const char ch = strText[i];
        switch (ch) {
        case '\\': strResult += "\\\\"; break;
        case '"': strResult += "\\\""; break;
        case '\'': strResult += "\\'"; break;
        case '\r': strResult += "\\r"; break;  // a lone CR or LF would end the literal too
        case '\n': strResult += "\\n"; break;
        case '\t': strResult += "\\t"; break;
        case '\a': strResult += "\\a"; break;
        case '\b': strResult += "\\b"; break;
        default: strResult += ch; break;
        }
    }
    return strResult;
}
