#include "screens/LanguageListRules.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"

#include <memory>

namespace {

bool IsInProject(const CTSYLanguageMap& language, const CObList& project)
{
    for (const auto* pOwn : ObjectsOf<const CTSYLanguageMap>(project)) {
        if (CTSYLanguageMap::IsSameLanguage(pOwn, &language))
            return true;
    }
    return false;
}

}  // namespace

std::vector<const CTSYLanguageMap*> CLanguageListRules::GetAddableLanguages(const CObList& known,
                                                                            const CObList& project)
{
    std::vector<const CTSYLanguageMap*> addable;
    for (const auto* pLanguage : ObjectsOf<const CTSYLanguageMap>(known)) {
        if (!IsInProject(*pLanguage, project))
            addable.push_back(pLanguage);
    }
    return addable;
}

bool CLanguageListRules::CanMakeDefault(const CTSYLanguageMap& language)
{
    return !language.m_Default && !language.m_MsgFile.IsEmpty();
}

void CLanguageListRules::MakeDefault(CObList& project, CTSYLanguageMap& language)
{
    for (auto* pOwn : ObjectsOf<CTSYLanguageMap>(project))
        pOwn->m_Default = FALSE;
    language.m_Default = TRUE;
}

bool CLanguageListRules::AddFromMessageFile(const CString& strPath, CObList& project, CString& strError,
                                            CString& strCaption)
{
    CTSYLanguageFile table;
    if (!CTSYLanguageFile::ReadFromFile(strPath, &table)) {
        strError.Format("Failed to open the Tessaly language file: \r\n%s", strPath.GetString());
        strCaption = "Error opening language file";
        return false;
    }
    if (IsInProject(table.m_Language, project)) {
        strError.Format("Failed to add the Tessaly language file: \r\n%s\r\n\r\nReason: Language map already in use.",
                        strPath.GetString());
        strCaption = "Error adding language file";
        return false;
    }
    auto pLanguage = std::make_unique<CTSYLanguageMap>();
    CTSYLanguageMap::CopyLanguage(&table.m_Language, pLanguage.get());
    pLanguage->m_MsgFile = strPath;
    project.AddTail(pLanguage.release());
    return true;
}

CString CLanguageListRules::GetLeaveError(const CObList& project)
{
    if (project.IsEmpty())
        return kNoLanguage;
    int nDefaults = 0;
    for (const auto* pOwn : ObjectsOf<const CTSYLanguageMap>(project))
        nDefaults += pOwn->m_Default ? 1 : 0;
    return nDefaults == 1 ? CString() : CString(kNoSingleDefault);
}
