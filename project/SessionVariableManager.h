#pragma once
// The ordered list of session variables (or build-time constants) and the one expansion of texts through
// them. Names are compared byte for byte; the list order is the order of replacement.
//
// Binary form (read by the setup runtime): the framework's object list of CSessionVar.
// XML form: "TSY7SessionVars" with one "SessionVar" per variable whose Type is not 0.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CArchive;
class CSessionVar;
class CXMLDocument;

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

    /// Sets the values the program computes itself; nothing in this class.
    virtual void AddBuiltInVariables() {}

    /// The first variable of that name, or null.
    CSessionVar* Find(const CString& strName) const;
    /// The value of the first variable of that name; the name itself when there is none.
    CString GetValue(const CString& strName) const;
    /// Changes the value of the variable of that name (type and place stay), or appends a new one.
    void SetValue(const CString& strName, const CString& strValue, int nType);
    /// Deletes the first variable of that name.
    void Remove(const CString& strName);
    void RemoveAll();

    /// Replaces every variable's name by its value, in list order, pass after pass until a pass changes
    /// nothing. A self-referring value cannot hang it: after kMaxExpandPasses passes or past
    /// kMaxExpandedLength bytes it stops, returns the text as it stands and sets *pbSettled to false.
    CString ExpandVariables(const CString& strText, bool* pbSettled = nullptr) const;
    /// Replaces the value of every variable, in list order, by its expansion through the other table.
    void ExpandValues(const CSessionVariableManager& table);

    /// The object list; loading empties the list first.
    void Serialize(CArchive& ar);
    /// Appends "TSY7SessionVars" as a child of the current element; built-in variables are left out.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads "TSY7SessionVars" at the child cursor, else among the current element's children, else the
    /// current element itself; FALSE when there is none (the list stays as the clear flag left it).
    /// Every "SessionVar" that reads is appended, whatever its Type. The caller's cursor is kept.
    [[nodiscard]] virtual BOOL ReadXML(CXMLDocument& doc, BOOL bClear);
    /// Reads a variables file (top element "TSY7SessionVars") through ReadXML; FALSE when the path is
    /// empty, the file is missing or unreadable, or it is not such a file.
    [[nodiscard]] BOOL LoadFile(const CString& strPath, BOOL bClear);

    const CObList& GetList() const { return m_Vars; }

private:
    bool MayHoldAVariable(const CString& strText) const;
    CObList m_Vars;  // of CSessionVar, owned
};
