#pragma once
// The action plug-ins found in the plug-ins folder ("*.lmd" in it and every subfolder), in the order of
// the folder search. The list is built once, when the document is made.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

#include <optional>

class CActionPluginInfo;
class CActionTemplateManager;

class CActionPluginManager {
public:
    CActionPluginManager() = default;
    CActionPluginManager(const CActionPluginManager&) = delete;
    CActionPluginManager& operator=(const CActionPluginManager&) = delete;
    virtual ~CActionPluginManager();

    /// Rebuilds the list from the plug-ins folder of the directory manager.
    void LoadPlugins();
    /// Rebuilds the list from the folder.
    void LoadPlugins(const CString& strPluginsFolder);

    /// The first plug-in whose relative path equals the text without regard to case ("/" and "\" alike).
    const CActionPluginInfo* FindPlugin(const CString& strRelativePath) const;
    void RemoveAll();
    /// The help of an action through its plug-in: nullopt when the templates know the action as none of
    /// a plug-in's; false when its plug-in is missing or shows nothing.
    std::optional<bool> ShowHelpForAction(const CString& strAction, const CActionTemplateManager& templates) const;

    const CObList& GetPlugins() const { return m_Plugins; }

private:
    CObList m_Plugins;  // of CActionPluginInfo, owned
};
