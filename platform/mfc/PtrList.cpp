/*
 * Defines the list's run-time class record, without factory or schema.
 */
#include "platform/mfc/PtrList.h"

IMPLEMENT_DYNAMIC(CPtrList, CObject)
