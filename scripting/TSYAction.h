#pragma once
// One action call of a script: an action's name, its argument texts (already in Lua form), the variables
// that receive its results, a condition and an error mode; it becomes one line of Lua such as
// 'r = Name(a, b)'.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

class CXMLDocument;
class CActionTemplate;

class CTSYAction : public CObject {
    DECLARE_SERIAL(CTSYAction)
public:
    static constexpr const char* kNoActionName = "-- None --";
    /// The name of a free script line: its first argument is the whole line.
    static constexpr const char* kScriptActionName = "Script";

    CTSYAction() = default;

    /// Takes the template's name, its arguments' starting values and, when it returns a value, the result
    /// variable "result". Nothing for a null template.
    void InitFromTemplate(const CActionTemplate* pTemplate);
    /// Argument n (from 0), or "" when there is none.
    CString GetArgument(int n) const;
    CString GetReturnVariable(int n) const;
    /// The Lua line; "" when no action is chosen.
    CString GetLuaCallText() const;
    /// As GetLuaCallText, but the arguments follow the template: an empty "string" argument becomes "",
    /// arguments the template lacks are left out. A null template gives GetLuaCallText.
    CString GetTypedLuaCallText(const CActionTemplate* pTemplate) const;

    /// Name, arguments and return variables, then the condition and the error mode, so that undo and copies
    /// keep everything the XML form keeps.
    void Serialize(CArchive& ar) override;
    /// Appends "TSYAction" as a child of the current element; always TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads "TSYAction" at the child cursor, or the current element when that is one; FALSE when neither
    /// is, or when "Name" is missing.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    CString m_Name = kNoActionName;
    CStringList m_Arguments;
    CStringList m_ReturnVariables;
    CString m_Cond;
    std::int32_t m_ErrMode = 0;

private:
    CString GetReturnPrefix() const;
};
