#include "project/SessionVariableManager.h"

#include "common/ObjectListFunctions.h"
#include "common/VLStringSearchReplace.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileSystem.h"
#include "project/SessionVar.h"

#include <array>

CSessionVariableManager::~CSessionVariableManager()
{
    RemoveAll();
}

CSessionVar* CSessionVariableManager::Find(const CString& strName) const
{
    for (auto* pVar : ObjectsOf<CSessionVar>(m_Vars)) {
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

CString CSessionVariableManager::GetValue(const CString& strName) const
{
    const CSessionVar* pVar = Find(strName);
    return pVar ? pVar->m_Value : strName;
}

void CSessionVariableManager::Remove(const CString& strName)
{
    DeleteListObject(m_Vars, Find(strName));
}

void CSessionVariableManager::RemoveAll()
{
    DeleteAllObjects(m_Vars);
}

void CSessionVariableManager::ExpandValues(const CSessionVariableManager& table)
{
    for (auto* pVar : ObjectsOf<CSessionVar>(m_Vars)) {
        if (pVar)
            pVar->m_Value = table.ExpandVariables(pVar->m_Value);
    }
}

void CSessionVariableManager::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        RemoveAll();
    m_Vars.Serialize(ar);
}

BOOL CSessionVariableManager::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "TSY7SessionVars"))
        return FALSE;
    for (const auto* pVar : ObjectsOf<const CSessionVar>(m_Vars)) {
        if (pVar && pVar->m_Type != SESSIONVAR_BUILTIN)
            pVar->WriteXML(doc);
    }
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CSessionVariableManager::ReadXML(CXMLDocument& doc, BOOL bClear)
{
    if (bClear)
        RemoveAll();
    const SXmlCursor cursor = XmlGetCursor(doc);
    if (XmlFindElem(doc, "TSY7SessionVars")) {
        if (!doc.EnterElement())
            return FALSE;
    } else if (doc.GetCurrentName() != "TSY7SessionVars") {
        XmlSetCursor(doc, cursor);
        return FALSE;
    }
    doc.ResetChildCursor();
    while (doc.FindNextChildElement("SessionVar")) {
        const SXmlCursor item = XmlGetCursor(doc);
        auto* pVar = new CSessionVar;
        if (pVar->ReadXML(doc))
            m_Vars.AddTail(pVar);
        else
            delete pVar;
        XmlSetCursor(doc, item);  // the next search starts after this item, wherever its reader left the cursor
    }
    XmlSetCursor(doc, cursor);
    return TRUE;
}

BOOL CSessionVariableManager::LoadFile(const CString& strPath, BOOL bClear)
{
    if (strPath.IsEmpty() || GetFileAttributesA(strPath) == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    CXMLDocument doc;
    if (!doc.LoadFile(strPath) || !doc.FindNextElement("TSY7SessionVars"))
        return FALSE;
    return ReadXML(doc, bClear);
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

// A text that holds no first character of any name holds no name: most paths and texts of a build are
// such, and this test costs one pass instead of one search per variable.
bool CSessionVariableManager::MayHoldAVariable(const CString& strText) const
{
    std::array<bool, 256> firsts{};
    for (const auto* pVar : ObjectsOf<const CSessionVar>(m_Vars)) {
        if (pVar && !pVar->m_Name.IsEmpty())
            firsts[static_cast<BYTE>(pVar->m_Name[0])] = true;
    }
    for (int i = 0; i < strText.GetLength(); ++i)
        if (firsts[static_cast<BYTE>(strText[i])])
            return true;
    return false;
}

CString CSessionVariableManager::ExpandVariables(const CString& strText, bool* pbSettled) const
{
    if (pbSettled)
        *pbSettled = true;
    CString strWork = strText;
    if (strWork.IsEmpty() || !MayHoldAVariable(strWork))
        return strWork;
    for (int nPass = 0; nPass < kMaxExpandPasses; ++nPass) {
        const CString strBefore = strWork;
        for (const auto* pVar : ObjectsOf<const CSessionVar>(m_Vars)) {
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
