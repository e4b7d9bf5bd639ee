#include "settings/WizardLanguageChoice.h"

#include "common/PathHelpers.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/TSYLanguageMap.h"

#include <algorithm>

namespace {

CTSYLanguageMap* FindSame(const CObList& languages, const CTSYLanguageMap* pKnown, POSITION* pAt = nullptr)
{
    for (POSITION pos = languages.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        auto* pEntry = static_cast<CTSYLanguageMap*>(languages.GetNext(pos));
        if (CTSYLanguageMap::IsSameLanguage(pKnown, pEntry)) {
            if (pAt)
                *pAt = at;
            return pEntry;
        }
    }
    return nullptr;
}

bool TextBefore(const CString& strFirst, const CString& strSecond)
{
    return strFirst.CompareNoCase(strSecond) < 0;
}

}  // namespace

bool CWizardLanguageChoice::HasLanguageFile(const CTSYLanguageMap& language)
{
    return !language.m_MsgFile.IsEmpty() && IsExistingFile(language.m_MsgFile);
}

CString CWizardLanguageChoice::GetRowText(const CTSYLanguageMap& known)
{
    return HasLanguageFile(known) ? known.m_Name + " *" : known.m_Name;
}

std::vector<SWizardLanguageRow> CWizardLanguageChoice::MakeRows(const CObList& knownLanguages, const CObList& languages)
{
    std::vector<SWizardLanguageRow> rows;
    for (const auto* pKnown : ObjectsOf<const CTSYLanguageMap>(knownLanguages)) {
        rows.push_back({pKnown, FindSame(languages, pKnown) != nullptr});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const SWizardLanguageRow& a, const SWizardLanguageRow& b) {
        return TextBefore(GetRowText(*a.pKnown), GetRowText(*b.pKnown));
    });
    return rows;
}

void CWizardLanguageChoice::SyncCheckedLanguages(const std::vector<SWizardLanguageRow>& rows, CObList& languages)
{
    for (const SWizardLanguageRow& row : rows) {
        POSITION at = nullptr;
        CTSYLanguageMap* pEntry = FindSame(languages, row.pKnown, &at);
        if (row.bChecked && !pEntry) {
            auto* pCopy = new CTSYLanguageMap;
            CTSYLanguageMap::CopyLanguage(row.pKnown, pCopy);
            languages.AddTail(pCopy);
        } else if (!row.bChecked && pEntry) {
            languages.RemoveAt(at);
            delete pEntry;
        }
    }
}

std::vector<CTSYLanguageMap*> CWizardLanguageChoice::MakeDefaultRows(CObList& languages, int& nSelected)
{
    std::vector<CTSYLanguageMap*> entries;
    CString strDefault;
    bool bHasDefault = false;
    for (auto* pEntry : ObjectsOf<CTSYLanguageMap>(languages)) {
        entries.push_back(pEntry);
        if (pEntry->m_Default) {
            strDefault = pEntry->m_Name;
            bHasDefault = true;
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const CTSYLanguageMap* a, const CTSYLanguageMap* b) {
        return TextBefore(a->m_Name, b->m_Name);
    });
    nSelected = entries.empty() ? -1 : 0;
    if (!bHasDefault) {
        if (!entries.empty())
            entries.front()->m_Default = TRUE;
        return entries;
    }
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i]->m_Name.CompareNoCase(strDefault) == 0) {
            nSelected = static_cast<int>(i);
            break;
        }
    return entries;
}

void CWizardLanguageChoice::SetDefault(CObList& languages, const CTSYLanguageMap* pEntry)
{
    for (auto* pLanguage : ObjectsOf<CTSYLanguageMap>(languages)) {
        pLanguage->m_Default = pLanguage == pEntry;
    }
}

CString CWizardLanguageChoice::CheckNext(const std::vector<SWizardLanguageRow>& rows, bool bDefaultSelected,
                                         const CTSYLanguageMap* pDefault)
{
    const auto checked = [](const SWizardLanguageRow& row) { return row.bChecked; };
    if (std::none_of(rows.begin(), rows.end(), checked))
        return kNoLanguageText;
    if (std::none_of(rows.begin(), rows.end(),
                     [](const SWizardLanguageRow& row) { return row.bChecked && HasLanguageFile(*row.pKnown); }))
        return kNoLanguageFileText;
    if (!bDefaultSelected)
        return kNoDefaultText;
    if (pDefault && !HasLanguageFile(*pDefault))
        return kDefaultWithoutFileText;
    return CString();
}
