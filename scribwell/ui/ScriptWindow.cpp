/*
 * Connects the edit control's events to the command logic in m_Commands and answers what that
 * logic asks, partly with dialogs opened here and partly by passing the question to the site.
 * Keys, menu choices and double-clicks go to m_Commands, while text changes go to the site. The
 * window is itself the host that m_Commands is given, so calls run both ways between the two.
 */
#include "scribwell/ui/ScriptWindow.h"

#include "common/ui/VarListDlg.h"
#include "common/ui/WorkingWithCancelWindow.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/win32/VirtualKeys.h"
#include "scribwell/AcceleratorTableOwner.h"
#include "scribwell/ui/ScriptContextMenu.h"
#include "scribwell/ui/ScriptWindowSite.h"
#include "scripting/RegFileImporter.h"
#include "scripting/ui/ImportRegistryValuesDlg.h"
#include "shell/ProgramPictures.h"

#include <wx/menu.h>
#include <wx/utils.h>

// m_Site is declared before m_Commands, so the site is already bound when the logic is constructed
// with a reference back to this window.
CScriptWindow::CScriptWindow(wxWindow* pParent, IScriptWindowSite& site, wxWindowID nId)
    : CCodeSenseCtrl(pParent, nId),
      m_Site(site),
      m_Commands(*this, *this)
{
    SetListImages(BITMAP_SCRIBWELL_CODE_LIST);
    Bind(wxEVT_CONTEXT_MENU, &CScriptWindow::OnContextMenu, this);
    Bind(wxEVT_MENU, &CScriptWindow::OnMenuCommand, this);
    Bind(wxEVT_STC_DOUBLECLICK, &CScriptWindow::OnDoubleClick, this);
    SetModEventMask(wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT);  // the site hears of each text change
    Bind(wxEVT_STC_CHANGE, &CScriptWindow::OnTextChange, this);
}

std::unique_ptr<wxMenu> CScriptWindow::BuildContextMenu() const
{
    return CScriptContextMenu::Build(m_Commands, GetShortcuts());
}

const CAcceleratorTable* CScriptWindow::GetShortcuts() const
{
    const IAcceleratorTableOwner* pOwner = const_cast<CScriptWindow*>(this)->m_Site.GetAcceleratorTableOwner();
    // Without an owner the menu is still built, only without shortcut texts.
    return pOwner ? pOwner->GetAcceleratorTable() : nullptr;
}

// F1 goes to the action's help when there is help to ask; only the completion keys come before the control's.
bool CScriptWindow::OnEditorKeyDown(UINT nKey, BYTE nModifiers)
{
    // F1 with a modifier, or F1 when OnHelp declines, goes on to OnKeyDown like any other key.
    if (nKey == VK_F1 && nModifiers == 0 && m_Commands.OnHelp())
        return true;
    return m_Commands.OnKeyDown(nKey, nModifiers);
}

void CScriptWindow::OnContextMenu(wxContextMenuEvent&)
{
    // The menu is built anew for each opening, so its greyed and checked items match the script's
    // present state.
    const std::unique_ptr<wxMenu> pMenu = BuildContextMenu();
    m_bContextMenu = true;
    // PopupMenu returns only when the menu is dismissed, so the flag covers the time it is open
    // and pMenu outlives its use.
    PopupMenu(pMenu.get());
    m_bContextMenu = false;
}

void CScriptWindow::OnMenuCommand(wxCommandEvent& event)
{
    // The id is turned back into a command number first. A command the logic declines is skipped,
    // so that handlers further up still get it.
    if (!ProcessScriptCommand(FromWxMenuId(event.GetId())))
        event.Skip();
}

void CScriptWindow::OnDoubleClick(wxStyledTextEvent& event)
{
    event.Skip();
    // Ctrl is read from the keyboard at this moment, not from the event.
    m_Commands.OnDoubleClick(wxGetKeyState(WXK_CONTROL));
}

void CScriptWindow::OnTextChange(wxStyledTextEvent& event)
{
    event.Skip();
    m_Site.OnScriptTextChanged();
}

// ---------------------------------------------------------------------------------------------------
// What the logic asks

IActionDialogs* CScriptWindow::GetActionDialogs()
{
    return m_Site.GetActionDialogs();
}

bool CScriptWindow::ChooseVariable(const CStringList& names, CString& strName)
{
    CVarListDlg dialog(this, "Insert Variable");
    dialog.SetNames(names);
    // Cancel leaves the caller's strName as it was.
    if (dialog.DoModal() != IDOK)
        return false;
    strName = dialog.GetChosenName();
    return true;
}

void CScriptWindow::DisplayHelpTopic(const CString& strTopicId)
{
    m_Site.DisplayHelpTopic(strTopicId);
}

// The logic reports its own changes here, so the site can hear of one edit both from here and from
// OnTextChange. The view copes by ignoring reports once the document is modified.
void CScriptWindow::OnScriptTextChanged()
{
    m_Site.OnScriptTextChanged();
}

bool CScriptWindow::ChooseRegistryKey(SRegistryKeyChoice& choice)
{
    CImportRegistryValuesDlg dialog(this, nullptr, ICON_REGISTRY_IMPORT);
    // The mode goes both ways: the caller's value preselects it, and the user's choice comes back
    // only on OK.
    dialog.m_nImportMode = choice.m_nMode;
    if (dialog.DoModal() != IDOK)
        return false;
    choice.m_nRoot = dialog.m_nRootIndex;
    choice.m_strKey = dialog.m_strKeyPath;
    choice.m_nMode = dialog.m_nImportMode;
    choice.m_bSubkeys = dialog.m_bIncludeSubkeys;
    return true;
}

std::unique_ptr<IWorkingWithCancel> CScriptWindow::CreateBusyWindow()
{
    return std::make_unique<CWorkingWithCancelWindow>(this);
}

std::unique_ptr<IRegFileImporter> CScriptWindow::CreateRegFileImporter()
{
    return m_Site.CreateRegFileImporter();
}

IAcceleratorTableOwner* CScriptWindow::GetAcceleratorTableOwner()
{
    return m_Site.GetAcceleratorTableOwner();
}
