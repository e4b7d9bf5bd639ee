#pragma once
// The dialogs of the two action-editing flows of the script editors: the wizard that writes a new action
// and the sheet that edits the action on the caret's line. The editor hands them what it offers.

#include "platform/mfc/String.h"
#include "scripting/ActionObject.h"

#include <functional>

class CActionTemplate;
class CObList;
class CTSYAction;

/// What the editor that opens the dialogs offers them.
struct SActionDialogContext {
    const CObList* m_pTemplates = nullptr;  // CActionTemplate, not owned; null for none
    const CActionObjectList* m_pObjects = nullptr;  // the screen's controls, not owned; null for none
    CString m_strPicturePath;  // the wizard's side picture; "" for none
    std::function<void(const CString& strAction)> m_ActionHelp;  // the links and Help; may be empty
};

class IActionDialogs {
public:
    virtual ~IActionDialogs() = default;
    /// Edits an existing action of that template; true on OK.
    virtual bool EditAction(const CActionTemplate& actionTemplate, CTSYAction& action,
                            const SActionDialogContext& context) = 0;
    /// Lets the user write a new action ("-- None --" on entry); true on Finish.
    virtual bool NewAction(CTSYAction& action, const SActionDialogContext& context) = 0;
};
