#include "scripting/ActionXmlReading.h"

#include "common/XMLDocument.h"

bool EnterOrStayInElement(CXMLDocument& doc, const char* pszName, bool& bEntered)
{
    bEntered = false;
    if (doc.GetChildPos() && doc.GetChildName() == pszName) {
        bEntered = doc.EnterElement();
        return bEntered;
    }
    return doc.GetCurrentPos() && doc.GetCurrentName() == pszName;
}
