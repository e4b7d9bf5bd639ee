#pragma once
// CPtrList: a list of untyped pointers it does not own; not serialisable.

#include "platform/mfc/List.h"

class CPtrList : public CList<void*, void*> {
    DECLARE_DYNAMIC(CPtrList)
};
