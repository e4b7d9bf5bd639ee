#pragma once
// CPtrArray: an array of untyped pointers it does not own; not serialisable.

#include "platform/mfc/Array.h"

class CPtrArray : public CArray<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
};
