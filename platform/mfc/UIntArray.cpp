/*
 * Defines CUIntArray's run-time class information, with CObject as the named base.
 */
#include "platform/mfc/UIntArray.h"

IMPLEMENT_DYNAMIC(CUIntArray, CObject)
