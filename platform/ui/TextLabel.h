#pragma once
// A one-line text in a window that headless work updates (the file being copied); the window code
// implements it over its control.

#include "platform/mfc/String.h"

class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    virtual void SetText(const CString& strText) = 0;
};
