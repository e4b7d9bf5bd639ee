#pragma once
// The twelve commands Scribwell's script window registers with its edit control, so that the control's
// settings dialog lists them and can give them hot keys, and the window command each one runs.

#include <span>

struct SRegisteredEditorCommand {
    int nNumber;  // the control's number of the command
    int nCommandId;  // the script window's command it runs (EScriptWindowCommand)
    const char* pszName;
    const char* pszDescription;
};

/// In number order, 1001 to 1012.
std::span<const SRegisteredEditorCommand> GetRegisteredEditorCommands();
/// The entry of a number; null for a number that is none of them.
const SRegisteredEditorCommand* FindRegisteredEditorCommand(int nNumber);
