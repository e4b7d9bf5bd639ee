/*
 * Owns the list of known languages and searches it by Windows language ids.
 */
#include "screens/TSYLanguageMapManager.h"

#include "common/ObjectListFunctions.h"
#include "screens/TSYLanguageMap.h"

CTSYLanguageMapManager::~CTSYLanguageMapManager()
{
    DeleteAllObjects(m_Languages);
}

CTSYLanguageMap* CTSYLanguageMapManager::FindLanguage(int nPrimary, const CByteArray& secondary) const
{
    for (POSITION pos = m_Languages.GetHeadPosition(); pos;) {
        auto* pLanguage = static_cast<CTSYLanguageMap*>(m_Languages.GetNext(pos));
        // List order decides between several matches. The result still belongs to the manager, so
        // callers must not delete it.
        if (pLanguage->m_Primary == nPrimary && pLanguage->HasSecondaryIds(secondary))
            return pLanguage;
    }
    return nullptr;
}
