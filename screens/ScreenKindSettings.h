#pragma once
// What the screen kinds read of the current project beyond the screen document interface. The document
// implements this beside IScreenDocument; without it the values of a new project hold.

#include "platform/mfc/String.h"

class IScreenKindSettings {
public:
    virtual ~IScreenKindSettings() = default;

    /// For whom the setup installs: 0 the current user only, 1 all users.
    virtual int GetUserProfile() const = 0;
    /// The full path of the control-ID constants file ("_ctrl_IDs.xml"); empty when there is none.
    virtual CString GetCtrlIDsFilePath() const = 0;
};

/// The current document's settings, or null when there is no document or it offers none.
const IScreenKindSettings* GetScreenKindSettings();
