#pragma once
// One action definition: the Lua function, its typed arguments and its return value type.

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

enum ActionTemplateOrigin : int {
    ACTION_ORIGIN_TEMPLATE_FILE = 0,
    ACTION_ORIGIN_PLUGIN = 2,
};

class CActionTemplate : public CObject {
public:
    CActionTemplate() = default;
    CActionTemplate(const CActionTemplate&) = delete;
    CActionTemplate& operator=(const CActionTemplate&) = delete;
    /// Deletes the arguments.
    ~CActionTemplate() override;

    CString m_strName = "Unknown";  // category, dot, function
    CString m_strDescription;
    CObList m_Arguments;  // of CActionArgument, owned, in call order
    CString m_strReturnValueType = "nil";
    bool m_bListedInEditor = true;
    bool m_bListedInWizard = true;
    int m_nOrigin = ACTION_ORIGIN_TEMPLATE_FILE;
    CString m_strPluginName;
};
