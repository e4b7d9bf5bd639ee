#pragma once
// One entry of a screen's list of control constants, which the action editor offers for arguments that
// name a control: the control's type name and its script constant.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CScreenCtrlConstant : public CObject {
    DECLARE_DYNAMIC(CScreenCtrlConstant)
public:
    CScreenCtrlConstant(const CString& strTypeName, const CString& strName, int nCtrlID)
        : m_strTypeName(strTypeName),
          m_strName(strName),
          m_nCtrlID(nCtrlID)
    {}

    CString m_strTypeName;  // "Button", "EditField", ...
    CString m_strName;  // "CTRL_BUTTON_01", ...
    int m_nCtrlID;
};
