#include "scripting/CodeCommandRegister.h"

#include <algorithm>

void CCodeCommandRegister::Register(const SRegisteredCodeCommand& command)
{
    const auto found = std::find_if(m_Commands.begin(), m_Commands.end(), [&](const SRegisteredCodeCommand& known) {
        return known.nCommand == command.nCommand;
    });
    if (found != m_Commands.end())
        *found = command;
    else
        m_Commands.push_back(command);
}

bool CCodeCommandRegister::Contains(int nCommand) const
{
    return std::any_of(m_Commands.begin(), m_Commands.end(),
                       [&](const SRegisteredCodeCommand& known) { return known.nCommand == nCommand; });
}
