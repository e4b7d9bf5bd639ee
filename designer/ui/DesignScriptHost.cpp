/*
 * Answers the script editors' requests by forwarding them to the open document, or by running a
 * modal dialog and handing back the choice. The host holds the document by reference, so the
 * document must outlive it. Preferences, templates and the last action category stay in the
 * document, so changes made through one host are seen by others over the same document.
 */
#include "designer/ui/DesignScriptHost.h"

#include "common/ui/VarListDlg.h"
#include "document/DesignDoc.h"
#include "files/ui/InsertFileReferenceDlg.h"
#include "platform/ui/UserInterface.h"
#include "scripting/ImportREGFile.h"

#include <wx/app.h>
#include <wx/window.h>

namespace {

// The dialogs open over the window the user works in: a sheet over the main window.
wxWindow* DialogParent()
{
    // Null when no window of the program is active; the top window then serves as parent.
    wxWindow* pActive = wxGetActiveWindow();
    return pActive ? pActive : wxTheApp->GetTopWindow();
}

}  // namespace

CDesignScriptHost::CDesignScriptHost(CDesignDoc& doc, CGlobalFunctions globalFunctions)
    : m_Doc(doc),
      m_GlobalFunctions(std::move(globalFunctions))
{}

void CDesignScriptHost::GetVariableNames(CStringList& names)
{
    m_Doc.GetSessionVariableNames(names);
    m_Doc.GetGlobalVariableNames(names);
}

bool CDesignScriptHost::ChooseVariable(const CStringList& names, CString& strName)
{
    CVarListDlg dialog(DialogParent(), "Insert Variable");
    dialog.SetNames(names);
    if (dialog.DoModal() != IDOK)
        return false;
    strName = dialog.GetChosenName();
    // Cancel leaves strName untouched, but OK with no name chosen empties it and still returns
    // false.
    return !strName.IsEmpty();
}

bool CDesignScriptHost::ChooseFileReference(CString& strReference)
{
    CInsertFileReferenceDlg dialog(DialogParent(), m_Doc);
    if (dialog.DoModal() != IDOK)
        return false;
    strReference = dialog.GetChosenReference();
    return true;
}

void CDesignScriptHost::DisplayHelpTopic(const CString& strTopicId)
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(strTopicId);
}

const CObList* CDesignScriptHost::GetActionTemplates()
{
    return &m_Doc.m_ActionTemplates.GetTemplates();
}

CPreferences& CDesignScriptHost::GetPreferences()
{
    return m_Doc.m_Preferences;
}

const CDirectoryManager& CDesignScriptHost::GetDirectories()
{
    return m_Doc.GetDirectories();
}

void CDesignScriptHost::ShowActionHelp(const CString& strAction)
{
    (void)m_Doc.m_HelpTopics.ShowActionHelp(strAction, [this](const CString& strName) {
        return m_Doc.m_ActionPlugins.ShowHelpForAction(strName, m_Doc.m_ActionTemplates);
    });
}

// The void pointer must have been made from a wxWindow*, since the static_cast back adjusts
// nothing for another type.
void CDesignScriptHost::ShowGlobalFunctions(void* pParentWindow)
{
    // Calling an empty std::function throws, so without a handler the request is ignored.
    if (m_GlobalFunctions)
        m_GlobalFunctions(static_cast<wxWindow*>(pParentWindow));
}

std::unique_ptr<IRegFileImporter> CDesignScriptHost::CreateRegFileImporter()
{
    return std::make_unique<CImportREGFile>();
}

CString CDesignScriptHost::GetLastActionCategory()
{
    return m_Doc.m_strLastActionCategory;
}

void CDesignScriptHost::SetLastActionCategory(const CString& strCategory)
{
    m_Doc.m_strLastActionCategory = strCategory;
}

CPreferences* CDesignScriptHost::GetSpellingPreferences()
{
    return &m_Doc.m_Preferences;
}
