#pragma once
// Enabling one control of a dialog by its id.

#include "platform/base/WinTypes.h"

class wxWindow;

class CVLDlgHelper {
public:
    virtual ~CVLDlgHelper() = default;

    /// FALSE when the dialog or the control is missing; otherwise TRUE when the control was disabled before.
    static BOOL EnableDlgItem(wxWindow* pDialog, int nId, BOOL bEnable);
};
