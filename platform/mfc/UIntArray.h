#pragma once
// CUIntArray: an array of unsigned ints; not serialisable.

#include "platform/mfc/Array.h"

class CUIntArray : public CArray<UINT, UINT> {
    DECLARE_DYNAMIC(CUIntArray)
};
