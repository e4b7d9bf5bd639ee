#pragma once
// A screen's or package's view of its own language tables (it owns neither the list nor the tables).

#include "platform/mfc/WinTypes.h"

class CByteArray;
class CObList;
class CTSYLanguageFile;

class CStaticLanguageManager {
public:
    void SetLanguageFiles(const CObList* pLanguageFiles) { m_pLanguageFiles = pLanguageFiles; }

    /// The first bound table with that primary id whose secondary ids are none, or include every requested
    /// one (an empty request matches any table of the primary language); null when none or nothing bound.
    CTSYLanguageFile* FindLanguageFile(int nPrimary, const CByteArray& secondary) const;
    /// The first bound table whose language is marked default, or null.
    CTSYLanguageFile* GetDefaultLanguageFile() const;

private:
    const CObList* m_pLanguageFiles = nullptr;
};
