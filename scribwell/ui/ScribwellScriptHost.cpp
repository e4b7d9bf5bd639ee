/*
 * Answers the action dialogs from the action library, the application profile, the help handler
 * and two modal dialogs. The host keeps no copy of what it passes on: variable names and the last
 * category are fetched anew at each call. The two dialogs report through their return value
 * whether the caller may use the string.
 */
#include "scribwell/ui/ScribwellScriptHost.h"

#include "common/ui/VarListDlg.h"
#include "platform/mfc/StringList.h"
#include "platform/ui/UserInterface.h"
#include "scribwell/ActionTemplateManager.h"
#include "scribwell/HelpHandler.h"
#include "scribwell/ui/MLTextEditDlg.h"
#include "shell/AppProfile.h"
#include "shell/DirectoryManager.h"

#include <wx/app.h>
#include <wx/window.h>

namespace {

// Falls back to the application's top window when none of its windows is active, so the dialogs
// still get an owner.
wxWindow* DialogParent()
{
    wxWindow* pActive = wxGetActiveWindow();
    return pActive ? pActive : wxTheApp->GetTopWindow();
}

}  // namespace

void CScribwellScriptHost::GetVariableNames(CStringList& names)
{
    for (const CVLCodeEditOb& global : scribwell::CActionTemplateManager::GetInstance().GetGlobals())
        names.AddTail(global.m_strName);
}

bool CScribwellScriptHost::ChooseVariable(const CStringList& names, CString& strName)
{
    CVarListDlg dialog(DialogParent(), "Insert Variable");
    dialog.SetNames(names);
    if (dialog.DoModal() != IDOK)
        return false;
    strName = dialog.GetChosenName();
    // OK with nothing chosen also counts as no choice, though strName has by then been
    // overwritten; cancelling leaves it as it was.
    return !strName.IsEmpty();
}

void CScribwellScriptHost::DisplayHelpTopic(const CString& strTopicId)
{
    (void)ShowHelpTopicByName(strTopicId);
}

CString CScribwellScriptHost::GetLastActionCategory()
{
    return GetAppProfile().GetProfileString(kActionsSection, kLastCategoryEntry);
}

void CScribwellScriptHost::SetLastActionCategory(const CString& strCategory)
{
    (void)GetAppProfile().WriteProfileString(kActionsSection, kLastCategoryEntry, strCategory);
}

bool CScribwellScriptHost::EditMultilineText(CString& strText)
{
    CMLTextEditDlg dialog(DialogParent());
    dialog.m_strText = strText;
    if (dialog.DoModal() != IDOK)
        return false;
    // Reached only after OK, so a cancelled edit leaves the caller's text unchanged.
    strText = dialog.m_strText;
    return true;
}

// Only the spelling check asks, and the script editor has none.
const CDirectoryManager& CScribwellScriptHost::GetDirectories()
{
    return ::CDirectoryManager::Get();
}
