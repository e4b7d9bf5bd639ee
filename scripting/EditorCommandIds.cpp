/*
 * Resolves a host's menu id to an entry of the editor command table, then runs it or reports its
 * state. Both go through Find, and a false result leaves the id to the host.
 */
#include "scripting/EditorCommandIds.h"

#include <algorithm>

namespace {

constexpr int kMacroCount = CODE_CMD_PLAY_MACRO_10 - CODE_CMD_PLAY_MACRO_1 + 1;

}  // namespace

const SEditorCommandId* CEditorCommandIds::FindId(int nId) const
{
    const auto found =
        std::find_if(m_Ids.begin(), m_Ids.end(), [&](const SEditorCommandId& entry) { return entry.nId == nId; });
    return found == m_Ids.end() ? nullptr : &*found;
}

const SEditorCommand* CEditorCommandIds::Find(int nId) const
{
    // The macro range is tried before the host's list. With a first macro id of 500, id 503 gives
    // CODE_CMD_PLAY_MACRO_1 + 3, the fourth macro.
    if (nId >= m_nFirstMacroId && nId < m_nFirstMacroId + kMacroCount)
        return FindEditorCommand(CODE_CMD_PLAY_MACRO_1 + nId - m_nFirstMacroId);
    const SEditorCommandId* pId = FindId(nId);
    return pId ? FindEditorCommand(pId->nCommand) : nullptr;
}

bool CEditorCommandIds::Run(ICodeEditorControl& control, int nId) const
{
    const SEditorCommand* pCommand = Find(nId);
    if (!pCommand)
        return false;
    pCommand->pRun(control);
    return true;
}

bool CEditorCommandIds::GetState(const ICodeEditorControl& control, int nId, SCodeMenuItemState& state) const
{
    const SEditorCommand* pCommand = Find(nId);
    if (!pCommand)
        return false;
    state = GetEditorCommandState(*pCommand, control);
    // A macro id need not be in the list, so the entry may be null. The flag overrides only the
    // enabled state; the checked state stays the table's.
    const SEditorCommandId* pId = FindId(nId);
    if (pId && pId->bAlwaysEnabled)
        state.m_bEnabled = true;
    return true;
}
