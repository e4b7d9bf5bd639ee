/*
 * Collects action templates from two sources into one owned list and answers lookups by name.
 * LoadFromFolder empties the whole list, so LoadPluginActions has to follow it; that one replaces
 * only the plug-in part and can be repeated whenever the project's plug-ins change. Both pass
 * their XML through ReadActions, which marks each template with its origin, and Append puts it at
 * the end. Reloading deletes templates, so pointers from FindTemplate or GetTemplates must not be
 * kept across it.
 */
#include "scripting/ActionTemplateManager.h"

#include "common/PathHelpers.h"
#include "common/XMLDocument.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/FileInfoArray.h"
#include "platform/win32/FileSystem.h"
#include "scripting/ActionPluginInfo.h"
#include "scripting/ActionPluginManager.h"
#include "scripting/ActionTemplate.h"
#include "scripting/ScriptingNotes.h"

namespace {

// The project's plug-in entries without repeats (compared exactly), in their order.
void DistinctEntries(const CStringList& entries, CStringList& distinct)
{
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        const CString& strEntry = entries.GetNext(pos);
        if (!distinct.Find(strEntry))
            distinct.AddTail(strEntry);
    }
}

void ReportPluginError(const char* pszFormat, const CActionPluginInfo& plugin)
{
    CString strText;
    strText.Format(pszFormat, plugin.GetPluginName().GetString());
    GetUserInterface().MessageBox(strText, "Error Reading Plugin Actions", MB_ICONWARNING);
}

}  // namespace

CActionTemplateManager::~CActionTemplateManager()
{
    RemoveAll();
}

void CActionTemplateManager::RemoveAll()
{
    while (!m_Templates.IsEmpty())
        delete m_Templates.RemoveHead();
}

bool CActionTemplateManager::LoadFromFolder(const CString& strFolder)
{
    RemoveAll();
    if (!IsExistingFolder(strFolder))
        return false;
    CFileInfoArray files;
    files.SetProcessMessages(false);
    files.AddDir(strFolder, "*.xml", false, false);
    for (int n = 0; n < files.GetSize(); ++n)
        if (!LoadFile(files[n].GetFilePath()))
            return false;
    return true;
}

bool CActionTemplateManager::LoadFile(const CString& strPath)
{
    CXMLDocument doc;
    if (!doc.LoadFile(strPath))
        return false;
    return ReadActions(doc, strPath, CString(), ACTION_ORIGIN_TEMPLATE_FILE);
}

bool CActionTemplateManager::ReadActions(CXMLDocument& doc, const CString& strSource, const CString& strPluginName,
                                         int nOrigin)
{
    doc.ResetPosition();
    if (!doc.FindNextElement("ActionTemplates"))
        return false;
    // ReadXML enters the child found here and leaves it again, which is what lets the loop move on
    // to the next one.
    while (doc.FindNextChildElement("Action")) {
        auto* pTemplate = new CActionTemplate;
        if (!pTemplate->ReadXML(doc)) {
            delete pTemplate;
            // An action without a name is dropped by itself; the rest of the document is still
            // read and the result stays true.
            continue;
        }
        pTemplate->m_nOrigin = nOrigin;
        // Holds the entry as the project's list spells it, not the full path, because
        // CActionPluginManager::ShowHelpForAction passes it to FindPlugin.
        pTemplate->m_strPluginName = strPluginName;
        Append(pTemplate, strSource);
    }
    return true;
}

void CActionTemplateManager::Append(CActionTemplate* pTemplate, const CString& strSource)
{
    // Has to come before the template is added, or the search would find the template itself and
    // report every action as a repeat.
    if (FindTemplate(pTemplate->m_strName)) {
        CString strNote;
        strNote.Format("Action \"%s\" of \"%s\" was defined before; the first definition is used.",
                       pTemplate->m_strName.GetString(), strSource.GetString());
        ScriptingNote(strNote);
    }
    // Adding at the end gives earlier definitions precedence: if a template file and a plug-in
    // both define "File.Copy", FindTemplate returns the one from the file.
    m_Templates.AddTail(pTemplate);
}

void CActionTemplateManager::RemovePluginTemplates()
{
    for (POSITION pos = m_Templates.GetHeadPosition(); pos;) {
        const POSITION posThis = pos;
        // GetNext moves pos on before the element at posThis is removed, so the walk never
        // continues from a removed position.
        auto* pTemplate = static_cast<CActionTemplate*>(m_Templates.GetNext(pos));
        if (pTemplate->m_nOrigin != ACTION_ORIGIN_TEMPLATE_FILE) {
            m_Templates.RemoveAt(posThis);
            delete pTemplate;
        }
    }
}

bool CActionTemplateManager::LoadPluginActions(const CStringList& projectPlugins, const CActionPluginManager& plugins)
{
    RemovePluginTemplates();
    CStringList entries;
    DistinctEntries(projectPlugins, entries);
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        const CString& strEntry = entries.GetNext(pos);
        const CActionPluginInfo* pPlugin = plugins.FindPlugin(strEntry);
        if (!pPlugin)
            continue;
        CXMLDocument doc;
        // Either failure concerns this plug-in alone: after the message the loop continues with
        // the next entry, and actions already loaded stay.
        if (!doc.SetDocumentText(pPlugin->GetActionXML()))
            ReportPluginError("Failed to read XML from plugin: %s\n", *pPlugin);
        else if (!ReadActions(doc, pPlugin->GetFullPath(), strEntry, ACTION_ORIGIN_PLUGIN))
            ReportPluginError("Failed to find main XML tag from plugin: %s\n", *pPlugin);
    }
    return true;
}

const CActionTemplate* CActionTemplateManager::FindTemplate(const CString& strName) const
{
    for (const auto* pTemplate : ObjectsOf<const CActionTemplate>(m_Templates)) {
        // The comparison respects case, so "file.copy" does not find "File.Copy".
        if (pTemplate->m_strName == strName)
            return pTemplate;
    }
    return nullptr;
}

BOOL CActionTemplateManager::GetActionNameFromLine(const CString& strLine, CString& strName) const
{
    const int nParen = strLine.Find('(');
    if (strLine.Find('\n') >= 0 || nParen < 0)
        return FALSE;
    CString strCallee = strLine.Left(nParen);
    // Only the text before the "(" is searched, so an "=" among the arguments does no harm:
    // F("a=b") still gives "F". In "if x == F(1)" the text after the first "=" is "= F", which
    // names no template.
    if (const int nEquals = strCallee.Find('='); nEquals >= 0)
        strCallee = strCallee.Mid(nEquals + 1);
    strCallee.Trim();
    if (!FindTemplate(strCallee))
        return FALSE;
    // Assigned only after the lookup has succeeded, which keeps the caller's text unchanged on
    // every FALSE.
    strName = strCallee;
    return TRUE;
}
