#pragma once
// The ordered list of session variables (or build-time constants) and the one expansion of texts through
// them. Names are compared byte for byte; the list order is the order of replacement.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CSessionVar;

class CSessionVariableManager {
public:
    /// Expansion stops after this many passes, or once the text grows past kMaxExpandedLength.
    static constexpr int kMaxExpandPasses = 100;
    static constexpr int kMaxExpandedLength = 1024 * 1024;

    CSessionVariableManager() = default;
    CSessionVariableManager(const CSessionVariableManager&) = delete;
    CSessionVariableManager& operator=(const CSessionVariableManager&) = delete;
    /// Deletes every variable.
    virtual ~CSessionVariableManager();

    /// The first variable of that name, or null.
    CSessionVar* Find(const CString& strName) const;
    /// Changes the value of the variable of that name (type and place stay), or appends a new one.
    void SetValue(const CString& strName, const CString& strValue, int nType);
    void RemoveAll();

    /// Replaces every variable's name by its value, in list order, pass after pass until a pass changes
    /// nothing. A self-referring value cannot hang it: after kMaxExpandPasses passes or past
    /// kMaxExpandedLength bytes it stops, returns the text as it stands and sets *pbSettled to false.
    CString ExpandVariables(const CString& strText, bool* pbSettled = nullptr) const;

    const CObList& GetList() const { return m_Vars; }

private:
    CObList m_Vars;  // of CSessionVar, owned
};
