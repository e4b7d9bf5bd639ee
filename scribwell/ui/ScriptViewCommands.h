#pragma once
// A set of commands of the script window that the menus, the toolbar and the keys of the main frame
// reach: the view offers every command it does not handle itself to its command sets in turn, so the
// script window's commands plug in here without the view knowing them.

#include "scripting/CodeEditor.h"

#include <functional>
#include <memory>

class CVLCodeEditorWnd;

class IScriptViewCommands {
public:
    virtual ~IScriptViewCommands() = default;
    /// Runs the command (EScribwellCommand); false when it is none of this set's.
    virtual bool RunCommand(int nCommand) = 0;
    /// How the command shows; false when it is none of this set's.
    virtual bool GetCommandState(int nCommand, SCodeMenuItemState& state) = 0;
};

/// Makes a command set over a view's script window.
using CScriptViewCommandsMaker = std::function<std::unique_ptr<IScriptViewCommands>(CVLCodeEditorWnd& window)>;
