/*
 * Joins finding a child and reading its data, so callers can tell absence from empty text.
 */
#include "common/XMLChildText.h"

#include "common/XMLDocument.h"

bool ReadChildText(CXMLDocument& doc, const char* pszName, CString& strValue)
{
    if (!doc.FindFirstChildElement(pszName))
        return false;
    strValue = doc.GetChildData();
    return true;
}
