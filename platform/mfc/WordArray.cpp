/*
 * Registers CWordArray with schema 0; SerializeElements does the transfer.
 */
#include "platform/mfc/WordArray.h"

IMPLEMENT_SERIAL(CWordArray, CObject, 0)

void CWordArray::Serialize(CArchive& ar)
{
    SerializeElements(ar);
}
