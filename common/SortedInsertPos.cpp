/*
 * Walks from the head past smaller and equal elements, so a duplicate lands behind its equals.
 */
#include "common/SortedInsertPos.h"

POSITION FindSortedInsertPos(const CStringList* pList, const CString& str)
{
    if (!pList)
        return nullptr;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        const POSITION posHere = pos;
        if (pList->GetNext(pos).Compare(str) > 0)
            return posHere;
    }
    return nullptr;
}
