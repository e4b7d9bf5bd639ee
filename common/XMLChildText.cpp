#include "common/XMLChildText.h"

#include "common/XMLDocument.h"

bool ReadChildText(CXMLDocument& doc, const char* pszName, CString& strValue)
{
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement(pszName))
        return false;
    strValue = doc.GetChildData();
    return true;
}
