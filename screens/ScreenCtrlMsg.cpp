#include "screens/ScreenCtrlMsg.h"

void CScreenCtrlMsg::AddDetail(int nKind, const CString& strName, const CString& strValue)
{
    m_Details.emplace_front(nKind, strName, strValue);
}

void CScreenCtrlMsg::AddBooleanDetail(const CString& strName, bool bValue)
{
    AddDetail(CTRLMSG_VALUE_BOOLEAN, strName, bValue ? "true" : "false");
}

void CScreenCtrlMsg::AddNumberDetail(const CString& strName, LONGLONG nValue)
{
    CString strValue;
    strValue.Format("%lld", static_cast<long long>(nValue));
    AddDetail(CTRLMSG_VALUE_NUMBER, strName, strValue);
}

CString CScreenCtrlMsg::FormatLuaPreamble() const
{
    CString strText;
    strText.Format("local e_CtrlID=%d; local e_MsgID=%d;", m_nCtrlID, m_nMsgID);
    if (m_Details.empty())
        return strText + "local e_Details=nil;";
    strText += "local e_Details={";
    for (const CScreenCtrlMsgDetail& detail : m_Details) {
        strText += detail.m_strName + " = ";
        if (detail.m_nKind == CTRLMSG_VALUE_TEXT)
            strText += "\"" + detail.m_strValue + "\"";
        else
            strText += detail.m_strValue;
        strText += ";";
    }
    return strText + "};";
}
