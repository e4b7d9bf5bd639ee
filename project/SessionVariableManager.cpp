#include "project/SessionVariableManager.h"

#include "common/ObjectListFunctions.h"
#include "common/VLStringSearchReplace.h"
#include "project/SessionVar.h"

CSessionVariableManager::~CSessionVariableManager()
{
    RemoveAll();
}

CSessionVar* CSessionVariableManager::Find(const CString& strName) const
{
    for (POSITION pos = m_Vars.GetHeadPosition(); pos;) {
        auto* pVar = static_cast<CSessionVar*>(m_Vars.GetNext(pos));
        if (pVar && pVar->m_Name == strName)
            return pVar;
    }
    return nullptr;
}

void CSessionVariableManager::SetValue(const CString& strName, const CString& strValue, int nType)
{
    if (CSessionVar* pVar = Find(strName)) {
        pVar->m_Value = strValue;
        return;
    }
    m_Vars.AddTail(new CSessionVar(strName, strValue, nType));
}

void CSessionVariableManager::RemoveAll()
{
    DeleteAllObjects(m_Vars);
}

namespace {

// Replaces every occurrence, case-sensitive, unless the result would pass the length bound; false
// (text unchanged) then.
bool ReplaceBounded(CString& strWork, const CString& strName, const CString& strValue, int nMaxLength)
{
    LONGLONG nCount = 0;
    for (int nAt = strWork.Find(strName); nAt >= 0; nAt = strWork.Find(strName, nAt + strName.GetLength()))
        ++nCount;
    if (nCount == 0)
        return true;
    const LONGLONG nNewLength = strWork.GetLength() + nCount * (strValue.GetLength() - strName.GetLength());
    if (nNewLength > nMaxLength)
        return false;
    CVLStringSearchReplace().ReplaceInPlace(strWork, strName, strValue, TRUE);
    return true;
}

}  // namespace

CString CSessionVariableManager::ExpandVariables(const CString& strText, bool* pbSettled) const
{
    if (pbSettled)
        *pbSettled = true;
    CString strWork = strText;
    if (strWork.IsEmpty())
        return strWork;
    for (int nPass = 0; nPass < kMaxExpandPasses; ++nPass) {
        const CString strBefore = strWork;
        for (POSITION pos = m_Vars.GetHeadPosition(); pos;) {
            const auto* pVar = static_cast<const CSessionVar*>(m_Vars.GetNext(pos));
            if (!pVar || pVar->m_Name.IsEmpty())
                continue;
            if (!ReplaceBounded(strWork, pVar->m_Name, pVar->m_Value, kMaxExpandedLength)) {
                if (pbSettled)
                    *pbSettled = false;
                return strWork;
            }
        }
        if (strWork == strBefore)
            return strWork;
    }
    if (pbSettled)
        *pbSettled = false;
    return strWork;
}
