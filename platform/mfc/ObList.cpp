/*
 * Registers the list class for archives and serialises its elements.
 */
#include "platform/mfc/ObList.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    SerializeElements(ar);
}
