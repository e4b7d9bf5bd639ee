/*
 * Registers the array class for archives and serialises its elements.
 */
#include "platform/mfc/ObArray.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)

void CObArray::Serialize(CArchive& ar)
{
    SerializeElements(ar);
}
