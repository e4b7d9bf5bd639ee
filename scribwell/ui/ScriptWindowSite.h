#pragma once
// What Scribwell's script window asks of its view and the main frame: the action dialogs, the help, the
// importer of registry files, the frame's keyboard shortcuts, and that the view hears of text changes.

#include "platform/mfc/String.h"

#include <memory>

class IAcceleratorTableOwner;
class IActionDialogs;
class IRegFileImporter;

class IScriptWindowSite {
public:
    virtual ~IScriptWindowSite() = default;

    /// The action wizard and the action editor; null while there are none.
    virtual IActionDialogs* GetActionDialogs() = 0;
    virtual void DisplayHelpTopic(const CString& strTopicId) = 0;
    /// The script's text changed, by typing or by one of the window's commands.
    virtual void OnScriptTextChanged() = 0;
    /// A new importer of registry files; null when the program has none.
    virtual std::unique_ptr<IRegFileImporter> CreateRegFileImporter() = 0;
    /// The main frame's keyboard shortcuts; null when there are none.
    virtual IAcceleratorTableOwner* GetAcceleratorTableOwner() = 0;
};
