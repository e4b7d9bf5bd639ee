#pragma once
// One named detail of a control message; the value is held as text whatever its kind.

#include "platform/mfc/String.h"

/// How a detail's value is written into the Lua preamble of the "On Ctrl Message" event.
enum ECtrlMsgValueKind : int {
    CTRLMSG_VALUE_TEXT = 0,  // in double quotes (the sender escapes it)
    CTRLMSG_VALUE_BOOLEAN = 1,  // "true" or "false", as written
    CTRLMSG_VALUE_NUMBER = 2,  // decimal, as written
};

class CScreenCtrlMsgDetail {
public:
    CScreenCtrlMsgDetail() = default;
    CScreenCtrlMsgDetail(int nKind, const CString& strName, const CString& strValue)
        : m_nKind(nKind),
          m_strName(strName),
          m_strValue(strValue)
    {}

    int m_nKind = CTRLMSG_VALUE_TEXT;
    CString m_strName;
    CString m_strValue;
};
