/*
 * Registers the string array for serialization; Serialize forwards to SerializeElements.
 */
#include "platform/mfc/StringArray.h"

IMPLEMENT_SERIAL(CStringArray, CObject, 0)

void CStringArray::Serialize(CArchive& ar)
{
    SerializeElements(ar);
}
