#pragma once
// Shows the wait cursor for the lifetime of the object, on every path out of the scope.

#include "platform/ui/UserInterface.h"

class CWaitCursor {
public:
    CWaitCursor() { GetUserInterface().SetWaitCursor(true); }
    ~CWaitCursor() { GetUserInterface().SetWaitCursor(false); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
