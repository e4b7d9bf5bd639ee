#pragma once
// One action definition: the Lua function, its typed arguments and its return value type, read from an
// "Action" element of a template file or of a plug-in's action XML.

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CXMLDocument;

enum ActionTemplateOrigin : int {
    ACTION_ORIGIN_TEMPLATE_FILE = 0,
    ACTION_ORIGIN_PLUGIN = 2,
};

class CActionTemplate : public CObject {
    DECLARE_DYNCREATE(CActionTemplate)
public:
    static constexpr const char* kNoReturnValueType = "nil";

    CActionTemplate() = default;
    CActionTemplate(const CActionTemplate&) = delete;
    CActionTemplate& operator=(const CActionTemplate&) = delete;
    /// Deletes the arguments.
    ~CActionTemplate() override;

    /// Deletes the arguments, then reads the "Action" element at the child cursor (entered and left again)
    /// or the current element when it is itself "Action". False when there is none or it has no "Name".
    /// An "Arg" without "Name" is dropped; the others are kept in document order.
    [[nodiscard]] bool ReadXML(CXMLDocument& doc);

    /// The one-line signature of tips: "number N(string A, string B = default)".
    CString GetPrototype() const;
    /// A new template with every field and a copy of every argument; the caller owns it.
    CActionTemplate* CreateCopy() const;
    /// Whether the action gives a value to store: a return value type other than "" and "nil".
    bool ReturnsValue() const;

    void RemoveArguments();

    CString m_strName = "Unknown";  // category, dot, function
    CString m_strDescription;
    CObList m_Arguments;  // of CActionArgument, owned, in call order
    CString m_strReturnValueType = kNoReturnValueType;
    bool m_bListedInEditor = true;  // the editor's action list and call recognition take only these
    bool m_bListedInWizard = true;  // the wizard lists only these
    int m_nOrigin = ACTION_ORIGIN_TEMPLATE_FILE;
    CString m_strPluginName;  // for plug-in actions: the project's plug-in list entry that supplied it

private:
    void ReadArguments(CXMLDocument& doc);
};
