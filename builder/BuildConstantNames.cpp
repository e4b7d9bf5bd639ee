/*
 * Keeps the set of constant names alike across all configurations: Add and Rename first look for a
 * clash in every configuration and only then change any, so a refusal leaves none half edited.
 */
#include "builder/BuildConstantNames.h"

#include "platform/mfc/ObjectsOf.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/BuildConfigManager.h"

bool CBuildConstantNames::IsNameUsed(const CString& strName) const
{
    for (const auto* pConfig : ObjectsOf<const CBuildConfig>(m_Configs.GetConfigs())) {
        if (pConfig->FindVar(strName))
            return true;
    }
    return false;
}

// An unchanged name is let through, so that Rename can also be used to set only the value.
bool CBuildConstantNames::IsRenameRefused(const CString& strOldName, const CString& strNewName) const
{
    return strNewName != strOldName && IsNameUsed(strNewName);
}

bool CBuildConstantNames::Add(const CString& strName, const CString& strValue)
{
    if (IsNameUsed(strName))
        return false;
    // Each configuration gets its own object, so that its value can later differ from the others.
    for (auto* pConfig : ObjectsOf<CBuildConfig>(m_Configs.GetConfigs()))
        pConfig->m_Vars.AddTail(new CBCVar(strName, strValue));
    return true;
}

bool CBuildConstantNames::Rename(const CString& strOldName, const CString& strNewName, const CString& strValue)
{
    if (IsRenameRefused(strOldName, strNewName))
        return false;
    // The result is dropped: a configuration without the old name does not make the rename fail.
    for (auto* pConfig : ObjectsOf<CBuildConfig>(m_Configs.GetConfigs()))
        (void)pConfig->RenameVar(strOldName, strNewName, &strValue);
    return true;
}

void CBuildConstantNames::Remove(const CString& strName)
{
    for (auto* pConfig : ObjectsOf<CBuildConfig>(m_Configs.GetConfigs()))
        pConfig->RemoveVar(strName);
}
