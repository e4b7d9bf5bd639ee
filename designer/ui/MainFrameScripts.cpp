// The main window's sheets of the project's own scripts: the installation events and the global functions.

#include "designer/ui/MainFrame.h"

#include "designer/ui/DesignScriptHost.h"
#include "designer/ui/MainFrameCommands.h"
#include "settings/ui/ProjectScriptsSheet.h"

// Must run before any sheet that edits scripts is opened: it creates the host that GetScriptHost,
// ShowResources and both sheets below dereference without a test.
void CMainFrame::BindScriptCommands()
{
    // The callback lets a script editor open the global functions over its own window, which it
    // passes as the parent.
    m_pScriptHost =
        std::make_unique<CDesignScriptHost>(m_Doc, [this](wxWindow* pParent) { (void)ShowGlobalFunctions(pParent); });
    const auto notBuilding = [this] { return !IsBuildRunning(); };
    SetCommandHandler(
        ID_PROJECT_ACTIONS, [this] { (void)ShowProjectActions(); }, notBuilding);
    SetCommandHandler(
        ID_GLOBAL_FUNCTIONS, [this] { (void)ShowGlobalFunctions(this); }, notBuilding);
}

IScriptEditorHost& CMainFrame::GetScriptHost()
{
    return *m_pScriptHost;
}

bool CMainFrame::ShowProjectActions()
{
    return CProjectScriptsSheet::CreateActionsSheet(this, m_Doc, *m_pScriptHost)->RunModal();
}

bool CMainFrame::ShowGlobalFunctions(wxWindow* pParent)
{
    // Without a parent from the caller, the main window takes its place.
    return CProjectScriptsSheet::CreateGlobalsSheet(pParent ? pParent : this, m_Doc, *m_pScriptHost)->RunModal();
}
