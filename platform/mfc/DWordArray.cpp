/*
 * Archives a 32-bit word array through the shared array code.
 */
#include "platform/mfc/DWordArray.h"

IMPLEMENT_SERIAL(CDWordArray, CObject, 0)

void CDWordArray::Serialize(CArchive& ar)
{
    SerializeElements(ar);
}
