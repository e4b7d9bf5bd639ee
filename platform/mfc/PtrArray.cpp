/*
 * Defines the array's run-time class record, without factory or schema.
 */
#include "platform/mfc/PtrArray.h"

IMPLEMENT_DYNAMIC(CPtrArray, CObject)
