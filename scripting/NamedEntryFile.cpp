#include "scripting/NamedEntryFile.h"

#include "common/XMLChildText.h"
#include "common/XMLDocument.h"

bool ReadNamedEntryFile(const CString& strPath, const char* pszRoot, const char* pszEntry, const char* pszExtra,
                        const std::function<void(const CString& strName, const CString& strText)>& add)
{
    CXMLDocument doc;
    if (!doc.LoadFile(strPath))
        return false;
    doc.ResetPosition();
    if (!doc.FindNextElement(pszRoot))
        return false;
    while (doc.FindNextChildElement(pszEntry)) {
        if (!doc.EnterElement())
            continue;
        CString strName;
        CString strExtra;
        if (ReadChildText(doc, "Name", strName))
            add(strName, ReadChildText(doc, pszExtra, strExtra) ? strName + "=" + strExtra : strName);
        (void)doc.LeaveElement();
    }
    return true;
}
