#pragma once
// A name the code editor completes, a constant or a global variable, with its text: the name, or the
// name, "=" and its value.

#include "platform/mfc/String.h"

class CVLCodeEditOb {
public:
    CVLCodeEditOb(const CString& strName, const CString& strText) : m_strName(strName), m_strText(strText) {}

    CString m_strName;
    CString m_strText;
};
