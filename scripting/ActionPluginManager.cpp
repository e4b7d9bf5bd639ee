/*
 * Keeps the plug-ins found on disk and connects an action to the library that supplied it.
 * LoadPlugins fills the list, and FindPlugin then matches the entries of a project's plug-in list
 * against the relative paths in it. Rebuilding deletes every plug-in object, so pointers from
 * FindPlugin do not survive another LoadPlugins or RemoveAll.
 */
#include "scripting/ActionPluginManager.h"

#include "common/PathHelpers.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/FileInfoArray.h"
#include "scripting/ActionPluginInfo.h"
#include "scripting/ActionTemplate.h"
#include "scripting/ActionTemplateManager.h"
#include "shell/DirectoryManager.h"

namespace {

CString WithBackslashes(const CString& strPath)
{
    CString strResult = strPath;
    strResult.Replace('/', '\\');
    return strResult;
}

}  // namespace

CActionPluginManager::~CActionPluginManager()
{
    RemoveAll();
}

void CActionPluginManager::RemoveAll()
{
    while (!m_Plugins.IsEmpty())
        delete m_Plugins.RemoveHead();
}

void CActionPluginManager::LoadPlugins()
{
    LoadPlugins(GetAppFolder(APP_FOLDER_PLUGINS));
}

void CActionPluginManager::LoadPlugins(const CString& strPluginsFolder)
{
    RemoveAll();
    // Init removes this prefix by its length, so the search and Init must be given the same
    // string, ending in a separator.
    const CString strFolder = TrimTrailingSeparators(strPluginsFolder) + kPathSeparator;
    CFileInfoArray files;
    files.SetProcessMessages(false);
    files.AddDir(strFolder, "*.lmd", true, false);
    for (int n = 0; n < files.GetSize(); ++n) {
        auto* pPlugin = new CActionPluginInfo;
        if (pPlugin->Init(files[n].GetFilePath(), strFolder))
            m_Plugins.AddTail(pPlugin);
        else
            delete pPlugin;
    }
}

const CActionPluginInfo* CActionPluginManager::FindPlugin(const CString& strRelativePath) const
{
    // Stored relative paths contain only "\", so "Tools/X.lmd" has to become "Tools\X.lmd" before
    // it can match "Tools\x.lmd".
    const CString strWanted = WithBackslashes(strRelativePath);
    for (const auto* pPlugin : ObjectsOf<const CActionPluginInfo>(m_Plugins)) {
        if (pPlugin->GetRelativePath().CompareNoCase(strWanted) == 0)
            return pPlugin;
    }
    return nullptr;
}

std::optional<bool> CActionPluginManager::ShowHelpForAction(const CString& strAction,
                                                            const CActionTemplateManager& templates) const
{
    const CActionTemplate* pTemplate = templates.FindTemplate(strAction);
    if (!pTemplate || pTemplate->m_nOrigin != ACTION_ORIGIN_PLUGIN)
        return std::nullopt;
    const CActionPluginInfo* pPlugin = FindPlugin(pTemplate->m_strPluginName);
    // A plug-in action always gets a value here, never nullopt; a missing plug-in ends the test
    // before the pointer is used.
    return pPlugin && pPlugin->ShowHelpForAction(strAction);
}
