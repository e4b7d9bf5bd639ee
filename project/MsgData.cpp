#include "project/MsgData.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CMsgData, CObject, 0)

void CMsgData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nNumber << m_strMsgID << m_strSection << m_strText;
        return;
    }
    ar >> m_nNumber >> m_strMsgID >> m_strSection >> m_strText;
}
