/*
 * Links the project's plug-in list to the page's check marks through exact path text, using the
 * list's own search for both the lookup and the comparison.
 */
#include "settings/PluginSelection.h"

bool CPluginSelection::IsUsed(const CStringList& projectPlugins, const CString& strRelativePath)
{
    return projectPlugins.Find(strRelativePath) != nullptr;
}

void CPluginSelection::Rebuild(CStringList& projectPlugins, const std::vector<CString>& checkedRelativePaths)
{
    projectPlugins.RemoveAll();
    for (const CString& strPath : checkedRelativePaths)
        projectPlugins.AddTail(strPath);
}

bool CPluginSelection::HasChanged(const CStringList& before, const CStringList& after)
{
    if (before.GetCount() != after.GetCount())
        return true;
    // Order does not count: A, B against B, A is no change.
    for (POSITION pos = after.GetHeadPosition(); pos;)
        if (!IsUsed(before, after.GetNext(pos)))
            return true;
    return false;
}
