#include "project/StaticLanguageManager.h"

#include "project/LanguageNotifier.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"

void CStaticLanguageManager::SetLanguageFiles(const CObList* pLanguageFiles)
{
    m_pLanguageFiles = pLanguageFiles;
    m_pCurrent = nullptr;
}

CTSYLanguageFile* CStaticLanguageManager::FindLanguageFile(int nPrimary, const CByteArray& secondary) const
{
    if (!m_pLanguageFiles)
        return nullptr;
    for (auto* pTable : ObjectsOf<CTSYLanguageFile>(*m_pLanguageFiles)) {
        const CTSYLanguageMap& language = pTable->m_Language;
        if (language.m_Primary != nPrimary)
            continue;
        if (language.m_Secondary.IsEmpty() || language.HasSecondaryIds(secondary))
            return pTable;
    }
    return nullptr;
}

CTSYLanguageFile* CStaticLanguageManager::GetDefaultLanguageFile() const
{
    if (!m_pLanguageFiles)
        return nullptr;
    for (auto* pTable : ObjectsOf<CTSYLanguageFile>(*m_pLanguageFiles)) {
        if (pTable->m_Language.m_Default)
            return pTable;
    }
    return nullptr;
}

CTSYLanguageFile* CStaticLanguageManager::SelectLanguage(int nPrimary, const CByteArray& secondary)
{
    CTSYLanguageFile* pTable = FindLanguageFile(nPrimary, secondary);
    if (!pTable)
        pTable = GetDefaultLanguageFile();
    if (!pTable) {
        if (ILanguageNotifier* pNotifier = m_pNotifier ? m_pNotifier : GetLanguageNotifier())
            pNotifier->Notify(kErrorFindingLanguage);
        return nullptr;
    }
    m_pCurrent = pTable;
    return pTable;
}

void CStaticLanguageManager::SetCurrentLanguageFile(CTSYLanguageFile* pTable)
{
    m_pCurrent = (pTable && m_pLanguageFiles && m_pLanguageFiles->Find(pTable)) ? pTable : nullptr;
}

CString CStaticLanguageManager::GetMessageText(const CString& strID) const
{
    const CTSYMessageID* pMessage = m_pCurrent ? m_pCurrent->FindMessage(strID) : nullptr;
    return pMessage ? pMessage->m_Text : strID;
}

void CStaticLanguageManager::SetMessageText(const CString& strID, const CString& strText)
{
    if (!m_pCurrent)
        return;
    if (CTSYMessageID* pMessage = m_pCurrent->FindMessage(strID))
        pMessage->m_Text = strText;
    else
        m_pCurrent->AddMessage(strID, strText);
}
