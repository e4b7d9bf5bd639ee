#include "builder/BuildConstantNames.h"

#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/BuildConfigManager.h"

namespace {

template <typename F>
void ForEachConfig(const CBuildConfigManager& configs, F fn)
{
    const CObList& list = configs.GetConfigs();
    for (POSITION pos = list.GetHeadPosition(); pos;)
        fn(*static_cast<CBuildConfig*>(list.GetNext(pos)));
}

}  // namespace

bool CBuildConstantNames::IsNameUsed(const CString& strName) const
{
    bool bUsed = false;
    ForEachConfig(m_Configs, [&](const CBuildConfig& config) { bUsed = bUsed || config.FindVar(strName); });
    return bUsed;
}

bool CBuildConstantNames::IsRenameRefused(const CString& strOldName, const CString& strNewName) const
{
    return strNewName != strOldName && IsNameUsed(strNewName);
}

bool CBuildConstantNames::Add(const CString& strName, const CString& strValue)
{
    if (IsNameUsed(strName))
        return false;
    ForEachConfig(m_Configs, [&](CBuildConfig& config) { config.m_Vars.AddTail(new CBCVar(strName, strValue)); });
    return true;
}

bool CBuildConstantNames::Rename(const CString& strOldName, const CString& strNewName, const CString& strValue)
{
    if (IsRenameRefused(strOldName, strNewName))
        return false;
    ForEachConfig(m_Configs, [&](CBuildConfig& config) { (void)config.RenameVar(strOldName, strNewName, &strValue); });
    return true;
}

void CBuildConstantNames::Remove(const CString& strName)
{
    ForEachConfig(m_Configs, [&](CBuildConfig& config) { config.RemoveVar(strName); });
}
