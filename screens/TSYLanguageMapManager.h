#pragma once
// The known languages, in the order of the language map.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CByteArray;
class CTSYLanguageMap;

class CTSYLanguageMapManager {
public:
    CTSYLanguageMapManager() = default;
    CTSYLanguageMapManager(const CTSYLanguageMapManager&) = delete;
    CTSYLanguageMapManager& operator=(const CTSYLanguageMapManager&) = delete;
    virtual ~CTSYLanguageMapManager();

    /// The first known language with that primary id that lists every requested secondary id (a language
    /// without secondary ids matches only a request without them); null when none.
    CTSYLanguageMap* FindLanguage(int nPrimary, const CByteArray& secondary) const;

    CObList m_Languages;  // of CTSYLanguageMap, owned
};
