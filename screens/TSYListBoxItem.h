#pragma once
// One item of a list-box control: its text, selected and checked states and a hidden value.

#include "platform/mfc/String.h"

class CTSYListBoxItem {
public:
    CTSYListBoxItem() = default;
    explicit CTSYListBoxItem(const CString& strText) : m_strText(strText) {}

    CString m_strText;
    BOOL m_bSelected = FALSE;
    BOOL m_bChecked = FALSE;
    CString m_strValue;
};
