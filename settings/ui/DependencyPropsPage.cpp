#include "settings/ui/DependencyPropsPage.h"

#include "scripting/ScriptChangeDetector.h"
#include "scripting/ScriptEditorHost.h"
#include "shell/Preferences.h"

CDependencyPropsPage::CDependencyPropsPage(wxWindow* pBook, const wxString& strTitle, IScriptEditorHost& host,
                                           const char* pszHelpTopic)
    : CVLResizePropPage(pBook, strTitle),
      m_Host(host),
      m_pszHelpTopic(pszHelpTopic)
{}

bool CDependencyPropsPage::OnQueryCancel()
{
    return !(m_pChangeDetector && m_pChangeDetector->ConfirmCancel(m_Host.GetPreferences().m_ConfirmScriptCancel != 0));
}

void CDependencyPropsPage::OnHelp()
{
    m_Host.DisplayHelpTopic(m_pszHelpTopic);
}
