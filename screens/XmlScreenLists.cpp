#include "screens/XmlScreenLists.h"

#include "common/ObjectListFunctions.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"

#include <memory>

namespace {

constexpr const char* kScreenKindElement = "Type";

}  // namespace

BOOL XmlWriteScreenKind(CXMLDocument& doc, UINT nKind)
{
    return XmlAddUIntElem(doc, kScreenKindElement, nKind);
}

BOOL XmlReadScreenKind(CXMLDocument& doc, UINT& nKind)
{
    DWORD nValue = 0;
    if (!XmlReadUIntElem(doc, kScreenKindElement, nValue))
        return FALSE;
    nKind = nValue;
    return TRUE;
}

BOOL XmlWriteScreenList(CXMLDocument& doc, const CObList& list, const char* pszListName)
{
    if (!XmlAddAndEnterElem(doc, pszListName))
        return FALSE;
    for (auto* pScreen : ObjectsOf<CTSYScreenBase>(list))
        pScreen->WriteXML(doc, TRUE);
    XmlLeaveElem(doc);
    return TRUE;
}

namespace {

// The kind of the "Screen" at the child cursor; false when it has no "Type". The cursor stays on it.
bool ReadScreenKind(CXMLDocument& doc, UINT& nKind)
{
    if (!doc.EnterElement())
        return false;
    const BOOL bFound = XmlReadScreenKind(doc, nKind);
    XmlLeaveElem(doc);
    return bFound;
}

}  // namespace

BOOL XmlReadScreenList(CXMLDocument& doc, CObList& list, const char* pszListName)
{
    DeleteAllObjects(list);
    if (!XmlEnterChildElem(doc, pszListName))
        return TRUE;
    while (doc.FindNextChildElement("Screen")) {
        const SXmlCursor item = XmlGetCursor(doc);
        UINT nKind = 0;
        if (!ReadScreenKind(doc, nKind))
            continue;
        std::unique_ptr<CTSYScreenBase> pScreen(CreateScreenByType(nKind));
        if (pScreen && pScreen->ReadXML(doc, TRUE))
            list.AddTail(pScreen.release());
        XmlSetCursor(doc, item);  // the next search starts after this item, wherever the screen left the cursor
    }
    XmlLeaveElem(doc);
    return TRUE;
}
