/*
 * Answers questions about one plug-in library by going through the installed loader afresh for
 * every query. Init has to succeed first, because the queries load from the full path it stores.
 * The text getters differ only in the export they name and leave the loading and calling to
 * QueryPluginText, while the two help calls hold the library themselves for as long as the export
 * runs.
 */
#include "scripting/ActionPluginInfo.h"

#include "common/PathHelpers.h"
#include "platform/win32/FileSystem.h"
#include "scripting/ActionPluginLoader.h"

#include <vector>

IMPLEMENT_DYNCREATE(CActionPluginInfo, CObject)

namespace {

// A text handed to an export in a buffer of its own, which the export may change.
std::vector<char> ModifiableText(const CString& strText)
{
    // The + 1 copies the terminating zero as well, so even an empty text gives a buffer of one
    // byte.
    return std::vector<char>(strText.GetString(), strText.GetString() + strText.GetLength() + 1);
}

CString TrimSeparators(const CString& strPath)
{
    CString strTrimmed = strPath;
    strTrimmed.Trim("/\\");
    return strTrimmed;
}

}  // namespace

bool CActionPluginInfo::Init(const CString& strPath, const CString& strPluginsFolder)
{
    if (GetFileAttributesA(strPath) == INVALID_FILE_ATTRIBUTES)
        return false;
    m_strFullPath = strPath;
    if (strPath.GetLength() <= strPluginsFolder.GetLength())
        return false;
    // The folder is cut off by length without being compared, so strPath must begin with it:
    // "/p/Tools/x.lmd" less the three characters of "/p/" leaves "Tools/x.lmd", stored as
    // "Tools\x.lmd".
    m_strRelativePath = TrimSeparators(strPath.Mid(strPluginsFolder.GetLength()));
    m_strRelativePath.Replace('/', '\\');
    return true;
}

CString CActionPluginInfo::GetPluginName() const
{
    return QueryPluginText(m_strFullPath, PLUGIN_EXPORT_NAME);
}

CString CActionPluginInfo::GetPluginVersion() const
{
    return QueryPluginText(m_strFullPath, PLUGIN_EXPORT_VERSION);
}

CString CActionPluginInfo::GetActionXML() const
{
    return QueryPluginText(m_strFullPath, PLUGIN_EXPORT_ACTION_XML);
}

CString CActionPluginInfo::GetAuthorInfo() const
{
    return QueryPluginText(m_strFullPath, PLUGIN_EXPORT_AUTHOR_INFO);
}

CString CActionPluginInfo::GetDependencies() const
{
    return QueryPluginText(m_strFullPath, PLUGIN_EXPORT_DEPENDENCIES);
}

CString CActionPluginInfo::GetFolder() const
{
    return GetFolderPart(m_strFullPath);
}

bool CActionPluginInfo::ShowHelpForPlugin() const
{
    std::unique_ptr<IActionPluginLibrary> pLibrary = GetActionPluginLoader().Load(m_strFullPath);
    if (!pLibrary)
        return false;
    const PluginHelpForPluginFn fnHelp = pLibrary->FindHelpForPlugin();
    if (!fnHelp)
        return false;
    std::vector<char> folder = ModifiableText(GetFolder());
    // pLibrary has to live until this call returns, since destroying it frees the library the
    // export belongs to.
    return fnHelp(folder.data()) != FALSE;
}

bool CActionPluginInfo::ShowHelpForAction(const CString& strActionName) const
{
    std::unique_ptr<IActionPluginLibrary> pLibrary = GetActionPluginLoader().Load(m_strFullPath);
    if (!pLibrary)
        return false;
    const PluginHelpForActionFn fnHelp = pLibrary->FindHelpForAction();
    if (!fnHelp)
        return false;
    std::vector<char> action = ModifiableText(strActionName);
    std::vector<char> folder = ModifiableText(GetFolder());
    return fnHelp(action.data(), folder.data()) != FALSE;
}
