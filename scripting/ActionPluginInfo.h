#pragma once
// One action plug-in library found in the plug-ins folder. Every query loads the library, calls one
// export and frees it again (ActionPluginLoader.h); nothing stays loaded between calls.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CActionPluginInfo : public CObject {
    DECLARE_DYNCREATE(CActionPluginInfo)
public:
    /// Fills the paths of the library found at strPath inside the plug-ins folder (given with its trailing
    /// separator). False when the file does not exist or its path is no longer than the folder's.
    [[nodiscard]] bool Init(const CString& strPath, const CString& strPluginsFolder);

    // One call of the export each; empty when the library does not load or lacks the export.
    CString GetPluginName() const;
    CString GetPluginVersion() const;
    CString GetActionXML() const;
    CString GetAuthorInfo() const;
    /// The support files, separated by "|", relative to the library's folder.
    CString GetDependencies() const;

    /// The help exports, given the library's folder; false when the library does not load or lacks the export.
    [[nodiscard]] bool ShowHelpForPlugin() const;
    [[nodiscard]] bool ShowHelpForAction(const CString& strActionName) const;

    const CString& GetFullPath() const { return m_strFullPath; }
    /// The plug-in's name in the project's plug-in list: "Tools\x.lmd", with "\" between its parts.
    const CString& GetRelativePath() const { return m_strRelativePath; }
    /// The folder that holds the library, without a trailing separator.
    CString GetFolder() const;

private:
    CString m_strFullPath;
    CString m_strRelativePath;
};
