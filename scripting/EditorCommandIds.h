#pragma once
// A host's menu ids for the editor command table: each id names one command of the table, the ten macro
// ids follow each other from the first. The host asks here first and handles only the ids left over.

#include "scripting/EditorCommandTable.h"

#include <span>

class ICodeEditorControl;

struct SEditorCommandId {
    int nId;
    int nCommand;
    bool bAlwaysEnabled = false;  // the host's menu offers it whatever the table's rule says
};

class CEditorCommandIds {
public:
    /// The ids (not copied: a constant table) and the id of the first macro's play command.
    constexpr CEditorCommandIds(std::span<const SEditorCommandId> ids, int nFirstMacroId)
        : m_Ids(ids),
          m_nFirstMacroId(nFirstMacroId)
    {}

    bool Contains(int nId) const { return Find(nId) != nullptr; }
    /// Runs the id's command; false for an id that names none.
    bool Run(ICodeEditorControl& control, int nId) const;
    /// The id's state; false, state untouched, for an id that names no command.
    bool GetState(const ICodeEditorControl& control, int nId, SCodeMenuItemState& state) const;

private:
    const SEditorCommand* Find(int nId) const;
    const SEditorCommandId* FindId(int nId) const;

    std::span<const SEditorCommandId> m_Ids;
    int m_nFirstMacroId;
};
