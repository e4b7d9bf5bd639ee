/*
 * Runs a modal sheet of five pages over the document's resources, with a backup as the way back.
 * The constructor takes the backup and then makes the pages; RunModal ends in CommitResources
 * after OK and in RestoreResources otherwise. The global functions differ from the lists: their
 * script is copied into its page and returns to the project only in CommitResources.
 */
#include "settings/ui/ResourcesSheet.h"

#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "scripting/ui/ScriptPage.h"
#include "settings/ui/DependencyModulesPropPage.h"
#include "settings/ui/GlobalIncludesScriptFilesPage.h"
#include "settings/ui/PluginsPage.h"
#include "settings/ui/PrimerFilesPage.h"
#include "settings/ui/ProjectScriptsSheet.h"

namespace {

constexpr int kInitialWidth = 760;
constexpr int kInitialHeight = 560;

}  // namespace

// Store runs among the member initialisers, before the body makes any page. Members are
// initialised in the order of their declaration, so m_Backup must stay declared ahead of m_bKept.
CResourcesSheet::CResourcesSheet(wxWindow* pParent, CDesignDoc& doc, IScriptEditorHost& host)
    : m_Doc(doc),
      m_Host(host),
      m_Backup(doc.m_Parts.m_ProjectData, doc.m_Parts.m_GlobalIncludes),
      m_bKept(m_Backup.Store())
{
    Create(pParent, kCaption, 0, kInitialWidth, kInitialHeight);
    SetPlacementKey("ResourcesDialog");
    CreateButtons(wxOK | wxCANCEL | wxHELP);
    CreatePages();
    LayoutDialog();
}

void CResourcesSheet::CreatePages()
{
    m_pModules = new CDependencyModulesPropPage(GetBookCtrl(), m_Doc, m_Host);
    m_pPrimerFiles = new CPrimerFilesPage(GetBookCtrl(), m_Doc);
    m_pGlobalFunctions = new CScriptPage(GetBookCtrl(), CProjectScriptsSheet::kGlobalFunctionsEvent, m_Host);
    m_pGlobalFunctions->m_strHelpTopic = CProjectScriptsSheet::kGlobalFunctionsHelp;
    m_pGlobalFunctions->m_pChangeDetector = &m_Detector;
    m_GlobalsEvent.m_Name = CProjectScriptsSheet::kGlobalsCaption;
    if (const CVLEvent* pEvent = m_Doc.m_Parts.m_ProjectData.FindEvent(CProjectScriptsSheet::kGlobalFunctionsEvent)) {
        m_pGlobalFunctions->m_strScript = pEvent->m_Script;
        // Copied, so that the editor works on the sheet's own event and not on the project's.
        m_GlobalsEvent.m_BookMarks.Copy(pEvent->m_BookMarks);
    }
    m_pGlobalFunctions->GetEditor().SetEditedEvent(&m_GlobalsEvent);
    m_pGlobalFunctions->GetEditor().SetShowArguments(false, CProjectScriptsSheet::kGlobalFunctionsLabel);
    m_pIncludes = new CGlobalIncludesScriptFilesPage(GetBookCtrl(), m_Doc);
    m_pPlugins = new CPluginsPage(GetBookCtrl(), m_Doc);
    AddPage(m_pModules);
    AddPage(m_pPrimerFiles);
    AddPage(m_pGlobalFunctions);
    AddPage(m_pIncludes);
    AddPage(m_pPlugins);
}

// False means either that the sheet was cancelled or that it was not shown at all for want of a
// backup.
bool CResourcesSheet::RunModal()
{
    // Without the kept lists, Cancel could not undo what the pages change in place.
    if (!m_bKept) {
        GetUserInterface().MessageBox(kCopyFailed, "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    if (ShowModal() != wxID_OK) {
        (void)RestoreResources();
        return false;
    }
    CommitResources();
    return true;
}

void CResourcesSheet::CommitResources()
{
    if (CVLEvent* pEvent = m_Doc.m_Parts.m_ProjectData.FindEvent(CProjectScriptsSheet::kGlobalFunctionsEvent))
        pEvent->m_Script = m_pGlobalFunctions->m_strScript;
    // Called after the script is back in its event, so it meets the project with the script
    // already stored.
    m_Doc.CheckPoint();
    m_Doc.SetModifiedFlag();
    if (m_Backup.HasPluginListChanged())
        (void)m_Doc.m_ActionTemplates.LoadPluginActions(m_Doc.m_Parts.m_ProjectData.m_ActionPlugins,
                                                        m_Doc.m_ActionPlugins);
}

// The user is told of a failure here, which is why RunModal can ignore the result.
bool CResourcesSheet::RestoreResources()
{
    if (m_Backup.Restore())
        return true;
    GetUserInterface().MessageBox(kRestoreFailed, "Error", MB_OK | MB_ICONERROR);
    return false;
}
