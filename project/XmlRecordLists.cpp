/*
 * Moves the objects of a CObList to and from XML through two file-local templates; the exported
 * functions only bind a record class to its element names. The class bound to a list must be the
 * real class of its objects, because the writer casts each element without a check.
 */
#include "project/XmlRecordLists.h"

#include "common/ObjectListFunctions.h"
#include "common/VLEvent.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "project/PrimerFile.h"
#include "project/SetupDependency.h"

namespace {

// Writes every object in list order; after one that fails nothing more is written.
template <typename T>
BOOL WriteObjectList(CXMLDocument& doc, const char* pszListName, const CObList& list)
{
    // Nothing has been entered yet at this point, so there is nothing to leave.
    if (!XmlAddAndEnterElem(doc, pszListName))
        return FALSE;
    BOOL bAll = TRUE;
    for (POSITION pos = list.GetHeadPosition(); pos && bAll;)
        bAll = static_cast<const T*>(list.GetNext(pos))->WriteXML(doc) ? TRUE : FALSE;
    // Runs after a failed object too, which keeps enter and leave paired.
    XmlLeaveElem(doc);
    return bAll;
}

// Of three items whose second fails, the first and third end up in the list, in document order,
// and the result is FALSE.
template <typename T>
BOOL ReadObjectList(CXMLDocument& doc, const char* pszListName, const char* pszItemName, CObList& list)
{
    // Emptied before the list element is looked for, so a missing element drops the old objects as
    // well.
    DeleteAllObjects(list);
    if (!XmlEnterChildElem(doc, pszListName))
        return TRUE;
    BOOL bAll = TRUE;
    while (doc.FindNextChildElement(pszItemName)) {
        const SXmlCursor item = XmlGetCursor(doc);
        auto* pObject = new T;
        if (pObject->ReadXML(doc)) {
            // From here the list holds the object; a failed one never gets there and has to be
            // deleted by hand.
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
