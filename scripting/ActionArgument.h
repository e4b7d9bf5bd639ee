#pragma once
// One typed argument of an action template.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CActionArgument : public CObject {
public:
    CString m_strName = "arg";
    CString m_strDescription;
    CString m_strType = "string";  // "string" makes an empty value an empty string literal in call texts
    CString m_strDefault;          // the documented default
    BOOL m_bRequired = TRUE;
    CString m_strEasyDefault;      // the value a new action starts with
    CString m_strDataType = "string";
    CString m_strConstraints = "none";
};
