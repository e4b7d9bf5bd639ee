#pragma once
// The design-time constants as the Constants page edits them: their names are the same in every
// configuration, so adding, renaming and removing act on all of them, while each keeps its own values.
// Names are compared with regard to case, as the build replaces them. A name that a constant already
// has is refused: a second constant of that name would be shown but never reached by a lookup.

#include "platform/mfc/String.h"

class CBuildConfigManager;

class CBuildConstantNames {
public:
    explicit CBuildConstantNames(CBuildConfigManager& configs) : m_Configs(configs) {}

    /// Whether a configuration has a constant of exactly that name.
    bool IsNameUsed(const CString& strName) const;
    /// Whether renaming the constant to the new name would give a second one of that name.
    bool IsRenameRefused(const CString& strOldName, const CString& strNewName) const;

    /// Appends the constant to every configuration; false, with nothing added, when the name is used.
    [[nodiscard]] bool Add(const CString& strName, const CString& strValue);
    /// Every configuration's first constant of the old name takes the new name and the value; false, with
    /// nothing changed, when the rename is refused.
    [[nodiscard]] bool Rename(const CString& strOldName, const CString& strNewName, const CString& strValue);
    /// Deletes every configuration's first constant of that name.
    void Remove(const CString& strName);

private:
    CBuildConfigManager& m_Configs;
};
