#pragma once
// The controls of a screen that the action dialogs offer for arguments naming a control: each with its
// control type name and its script constant. The screen's owner makes the list from the screen's control
// constants; scripts that belong to no screen have none.

#include "platform/mfc/String.h"

#include <vector>

struct SActionObject {
    CString m_strTypeName;  // "Button", "RadioButton", ...
    CString m_strName;  // "CTRL_BUTTON_01", ...
};

using CActionObjectList = std::vector<SActionObject>;
