/*
 * Registers the string list for serialization; Serialize forwards to SerializeElements.
 */
#include "platform/mfc/StringList.h"

IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CStringList::Serialize(CArchive& ar)
{
    SerializeElements(ar);
}
