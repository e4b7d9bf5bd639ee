#include "project/XmlRecordLists.h"

#include "common/ObjectListFunctions.h"
#include "common/VLEvent.h"
#include "common/XMLDocument.h"
#include "project/PrimerFile.h"
#include "project/SetupDependency.h"
#include "project/XmlValueFunctions.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"

#include <memory>

namespace {

// Writes every object in list order; after one that fails nothing more is written.
template <typename T>
BOOL WriteObjectList(CXMLDocument& doc, const char* pszListName, const CObList& list)
{
    if (!XmlAddAndEnterElem(doc, pszListName))
        return FALSE;
    BOOL bAll = TRUE;
    for (POSITION pos = list.GetHeadPosition(); pos && bAll;)
        bAll = static_cast<const T*>(list.GetNext(pos))->WriteXML(doc) ? TRUE : FALSE;
    XmlLeaveElem(doc);
    return bAll;
}

template <typename T>
BOOL ReadObjectList(CXMLDocument& doc, const char* pszListName, const char* pszItemName, CObList& list)
{
    DeleteAllObjects(list);
    if (!XmlEnterChildElem(doc, pszListName))
        return TRUE;
    BOOL bAll = TRUE;
    while (doc.FindNextChildElement(pszItemName)) {
        const SXmlCursor item = XmlGetCursor(doc);
        auto* pObject = new T;
        if (pObject->ReadXML(doc)) {
            list.AddTail(pObject);
        } else {
            delete pObject;
            bAll = FALSE;
            XmlSetCursor(doc, item);  // the next search starts after the failed item, wherever it left the cursor
        }
    }
    XmlLeaveElem(doc);
    return bAll;
}

}  // namespace

BOOL XmlWriteEventList(CXMLDocument& doc, const CObList& list)
{
    return WriteObjectList<CVLEvent>(doc, "Events", list);
}

BOOL XmlReadEventList(CXMLDocument& doc, CObList& list)
{
    return ReadObjectList<CVLEvent>(doc, "Events", "Event", list);
}

BOOL XmlWritePrimerFileList(CXMLDocument& doc, const CObList& list)
{
    return WriteObjectList<CPrimerFile>(doc, "PrimerFiles", list);
}

BOOL XmlReadPrimerFileList(CXMLDocument& doc, CObList& list)
{
    return ReadObjectList<CPrimerFile>(doc, "PrimerFiles", "PrimerFile", list);
}

BOOL XmlWriteDependencyModuleList(CXMLDocument& doc, const CObList& list)
{
    return WriteObjectList<CSetupDependency>(doc, "DependencyModules", list);
}

BOOL XmlReadDependencyModuleList(CXMLDocument& doc, CObList& list)
{
    return ReadObjectList<CSetupDependency>(doc, "DependencyModules", "Dependency", list);
}

BOOL XmlWriteScreenList(CXMLDocument& doc, const CObList& list, const char* pszListName)
{
    if (!XmlAddAndEnterElem(doc, pszListName))
        return FALSE;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        static_cast<CTSYScreenBase*>(list.GetNext(pos))->WriteXML(doc, TRUE);
    XmlLeaveElem(doc);
    return TRUE;
}

namespace {

// The kind of the "Screen" at the child cursor; false when it has no "Type". The cursor stays on it.
bool ReadScreenKind(CXMLDocument& doc, UINT& nKind)
{
    if (!doc.EnterElement())
        return false;
    CString strType;
    const BOOL bFound = XmlReadStringElem(doc, "Type", strType);
    XmlLeaveElem(doc);
    nKind = XmlTextToUInt32(strType);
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
