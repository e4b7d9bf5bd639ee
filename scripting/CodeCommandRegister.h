#pragma once
// The owner's commands that a code editor control was given, in the order they were registered.

#include "scripting/CodeEditorCommands.h"

#include <vector>

class CCodeCommandRegister {
public:
    /// A number registered again keeps its place and takes the new name and description.
    void Register(const SRegisteredCodeCommand& command);
    bool Contains(int nCommand) const;
    const std::vector<SRegisteredCodeCommand>& GetCommands() const { return m_Commands; }

private:
    std::vector<SRegisteredCodeCommand> m_Commands;
};
