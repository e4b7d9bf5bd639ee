#include "screens/StaticLanguageManager.h"

#include "platform/mfc/ObList.h"
#include "screens/TSYLanguageFile.h"

CTSYLanguageFile* CStaticLanguageManager::FindLanguageFile(int nPrimary, const CByteArray& secondary) const
{
    if (!m_pLanguageFiles)
        return nullptr;
    for (POSITION pos = m_pLanguageFiles->GetHeadPosition(); pos;) {
        auto* pTable = static_cast<CTSYLanguageFile*>(m_pLanguageFiles->GetNext(pos));
        const CTSYLanguageMap& language = pTable->m_Language;
        if (language.m_Primary == nPrimary &&
            (language.m_Secondary.IsEmpty() || secondary.IsEmpty() || language.HasSecondaryIds(secondary)))
            return pTable;
    }
    return nullptr;
}

CTSYLanguageFile* CStaticLanguageManager::GetDefaultLanguageFile() const
{
    if (!m_pLanguageFiles)
        return nullptr;
    for (POSITION pos = m_pLanguageFiles->GetHeadPosition(); pos;) {
        auto* pTable = static_cast<CTSYLanguageFile*>(m_pLanguageFiles->GetNext(pos));
        if (pTable->m_Language.m_Default)
            return pTable;
    }
    return nullptr;
}
