#include "screens/LanguageListRules.h"

#include "platform/mfc/ObList.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"

#include <memory>

namespace {

template <typename TFn>
void ForEachLanguage(const CObList& list, TFn fn)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        fn(*static_cast<CTSYLanguageMap*>(list.GetNext(pos)));
}

bool IsInProject(const CTSYLanguageMap& language, const CObList& project)
{
    bool bFound = false;
    ForEachLanguage(project, [&](const CTSYLanguageMap& own) {
        bFound = bFound || CTSYLanguageMap::IsSameLanguage(&own, &language);
    });
    return bFound;
}

}  // namespace

std::vector<const CTSYLanguageMap*> CLanguageListRules::GetAddableLanguages(const CObList& known,
                                                                            const CObList& project)
{
    std::vector<const CTSYLanguageMap*> addable;
    ForEachLanguage(known, [&](const CTSYLanguageMap& language) {
        if (!IsInProject(language, project))
            addable.push_back(&language);
    });
    return addable;
}

bool CLanguageListRules::CanMakeDefault(const CTSYLanguageMap& language)
{
    return !language.m_Default && !language.m_MsgFile.IsEmpty();
}

void CLanguageListRules::MakeDefault(CObList& project, CTSYLanguageMap& language)
{
    ForEachLanguage(project, [](CTSYLanguageMap& own) { own.m_Default = FALSE; });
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
    ForEachLanguage(project, [&](const CTSYLanguageMap& own) { nDefaults += own.m_Default ? 1 : 0; });
    return nDefaults == 1 ? CString() : CString(kNoSingleDefault);
}
