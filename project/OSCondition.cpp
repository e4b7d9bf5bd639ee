#include "project/OSCondition.h"

#include "common/XMLDocument.h"
#include "project/XmlValueFunctions.h"

void OSCondition_SetSize(OSCondition& cond, INT_PTR nSize)
{
    const INT_PTR nOldSize = cond.GetSize();
    cond.SetSize(nSize);
    if (nSize <= 0)
        return;
    if (nOldSize == 0)
        cond[0] = kOSConditionFuture;
    const WORD nFill = (cond[0] & kOSConditionFuture) ? 0xFFFF : 0;
    for (INT_PTR i = nOldSize == 0 ? 1 : nOldSize; i < nSize; ++i)
        cond[i] = nFill;
}

void OSCondition_SetAll(OSCondition& cond)
{
    if (cond.IsEmpty())
        return;
    cond[0] = kOSConditionFuture;
    for (INT_PTR i = 1; i < cond.GetSize(); ++i)
        cond[i] = 0xFFFF;
}

BOOL OSCondition_WriteXML(CXMLDocument& doc, const OSCondition& cond)
{
    if (!XmlAddAndEnterElem(doc, "OSCond"))
        return FALSE;
    for (INT_PTR i = 0; i < cond.GetSize(); ++i)
        XmlAddIntElem(doc, "OS", cond[i]);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL OSCondition_ReadXML(CXMLDocument& doc, OSCondition& cond)
{
    if (!XmlEnterChildElem(doc, "OSCond"))
        return FALSE;
    cond.RemoveAll();
    // Words past the tenth are dropped by the widening anyway; not storing them bounds a hostile file.
    while (doc.FindNextChildElement("OS"))
        if (cond.GetSize() < kOSConditionWords)
            cond.Add(static_cast<WORD>(XmlTextToInt(doc.GetChildData())));
    XmlLeaveElem(doc);
    OSCondition_SetSize(cond, kOSConditionWords);
    return TRUE;
}
