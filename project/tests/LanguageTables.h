#pragma once
// Message tables built in a line for the language tests, and an owning list of them.

#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"

#include <initializer_list>
#include <utility>
#include <vector>

struct SLanguageSpec {
    const char* pszName;
    int nPrimary;
    std::vector<BYTE> secondary;
    BOOL bDefault = FALSE;
};

inline void SetLanguage(CTSYLanguageMap& language, const SLanguageSpec& spec)
{
    language.m_Name = spec.pszName;
    language.m_Primary = spec.nPrimary;
    language.m_Secondary.RemoveAll();
    for (BYTE n : spec.secondary)
        language.m_Secondary.Add(n);
    language.m_Default = spec.bDefault;
}

/// A list of secondary ids written in a line: Ids{1, 2}.
struct Ids : CByteArray {
    Ids(std::initializer_list<BYTE> ids)
    {
        for (BYTE n : ids)
            Add(n);
    }
};

inline CTSYLanguageFile* MakeTable(const SLanguageSpec& spec,
                                   std::initializer_list<std::pair<const char*, const char*>> messages = {})
{
    auto* pTable = new CTSYLanguageFile;
    SetLanguage(pTable->m_Language, spec);
    for (const auto& [pszID, pszText] : messages)
        pTable->AddMessage(pszID, pszText);
    return pTable;
}

/// The messages of a table as (id, text) pairs in order.
inline std::vector<std::pair<CString, CString>> Messages(const CTSYLanguageFile& table)
{
    std::vector<std::pair<CString, CString>> result;
    for (const auto* pMessage : ObjectsOf<const CTSYMessageID>(table.m_Messages)) {
        result.emplace_back(pMessage->m_ID, pMessage->m_Text);
    }
    return result;
}

class COwnedTables {
public:
    COwnedTables() = default;
    COwnedTables(const COwnedTables&) = delete;
    COwnedTables& operator=(const COwnedTables&) = delete;
    ~COwnedTables() { DeleteAllObjects(m_list); }

    CTSYLanguageFile* Add(CTSYLanguageFile* pTable)
    {
        m_list.AddTail(pTable);
        return pTable;
    }
    CObList& List() { return m_list; }

private:
    CObList m_list;
};
