#include "project/OSCondition.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"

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

void OSCondition_Clear(OSCondition& cond)
{
    if (cond.IsEmpty())
        return;
    cond[0] &= static_cast<WORD>(~kOSConditionFuture);
    for (INT_PTR i = 1; i < cond.GetSize(); ++i)
        cond[i] = 0;
}

namespace {

bool WordsFromOneAre(const OSCondition& cond, WORD nValue)
{
    for (INT_PTR i = 1; i < cond.GetSize(); ++i)
        if (cond[i] != nValue)
            return false;
    return true;
}

bool HasFuture(const OSCondition& cond)
{
    return !cond.IsEmpty() && (cond[0] & kOSConditionFuture) != 0;
}

// The four Windows 9x and NT3 systems share word 1, four bits each.
bool IsGroupSystem(int nOS)
{
    return nOS >= OSID_WIN95 && nOS <= OSID_WINNT3;
}

}  // namespace

BOOL OSCondition_IsAll(const OSCondition& cond)
{
    return cond.GetSize() >= 2 && WordsFromOneAre(cond, 0xFFFF);
}

BOOL OSCondition_IsNone(const OSCondition& cond)
{
    return cond.GetSize() >= 2 && !HasFuture(cond) && WordsFromOneAre(cond, 0);
}

BOOL OSCondition_IsAny(const OSCondition& cond)
{
    return cond.GetSize() >= 2 && (HasFuture(cond) || !WordsFromOneAre(cond, 0));
}

BOOL OSCondition_Excludes(const OSCondition& cond, int nOSId)
{
    if (cond.GetSize() < 2 || HasFuture(cond))
        return FALSE;
    const INT_PTR nWord = OSCondition_WordIndex(nOSId);
    if (nWord >= cond.GetSize())
        return TRUE;
    return (cond[nWord] & OSCondition_GroupMask(nOSId)) == 0;
}

INT_PTR OSCondition_WordIndex(int nOSId)
{
    const int nOS = nOSId & 0xFFF;
    if (nOS == 0)
        return 0;
    return IsGroupSystem(nOS) ? 1 : nOS - 3;
}

WORD OSCondition_GroupMask(int nOSId)
{
    const int nOS = nOSId & 0xFFF;
    return IsGroupSystem(nOS) ? static_cast<WORD>(0xF << (4 * (nOS - 1))) : 0xFFFF;
}

WORD OSCondition_OrNewerMask(int nOSId)
{
    static constexpr WORD kOrNewer[OSID_LAST + 1] = {0,      0x0008, 0x00C0, 0x0E00, 0xE000, 0xFF80, 0xFFE0,
                                                     0xFF10, 0xFFF8, 0x8000, 0x8000, 0x8000, 0x8000};
    const int nOS = nOSId & 0xFFF;
    return nOS <= OSID_LAST ? kOrNewer[nOS] : 0;
}

BOOL OSCondition_TranslateMask(int nOSId, WORD nMask, WORD& nBits)
{
    const int nOS = nOSId & 0xFFF;
    if (!IsGroupSystem(nOS)) {
        nBits = nMask;
        return TRUE;
    }
    const WORD nGroup = OSCondition_GroupMask(nOS);
    if (nMask == 1)
        nBits = static_cast<WORD>(1 << (4 * (nOS - 1)));
    else if (nMask == 0x8000)
        nBits = OSCondition_OrNewerMask(nOS);
    else if (nMask == 0xFFFF)
        nBits = nGroup;
    else if ((nMask & ~nGroup) == 0)
        nBits = nMask;
    else
        return FALSE;
    return TRUE;
}
