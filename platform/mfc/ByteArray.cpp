/*
 * Archives a byte array through the element code shared by the arrays.
 */
#include "platform/mfc/ByteArray.h"

IMPLEMENT_SERIAL(CByteArray, CObject, 0)

void CByteArray::Serialize(CArchive& ar)
{
    SerializeElements(ar);
}
