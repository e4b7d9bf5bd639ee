#pragma once
// What a long import asks of the modeless busy dialog it runs under: a status text, and letting the
// dialog's events through so that its Cancel can set the caller's cancel flag. The window implements it;
// tests record the texts.

#include "platform/mfc/String.h"

class IImportBusyDialog {
public:
    virtual ~IImportBusyDialog() = default;
    virtual void SetStatusText(const CString& strText) = 0;
    virtual void PumpMessages() = 0;
};
