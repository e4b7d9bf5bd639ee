/*
 * Builds the script editing panel and routes its buttons and menus to the editor window, the host
 * or the import commands. The setters store the script, event, caption and object list; Create
 * then makes the controls and loads the editor from them, so they have to be called first. Button
 * and menu events meet in RunCommand, which tries the shared editor commands, then the action
 * editor's, then the panel's own. Popup menus are built afresh for each opening, and the imports
 * write into the same editor window.
 */
#include "scripting/ui/ScriptEditorEmbedded.h"

#include "common/PathHelpers.h"
#include "common/VLEvent.h"
#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/VLXTPopupButton.h"
#include "common/ui/WorkingWithCancelWindow.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/RegistryStore.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/CodeTemplate.h"
#include "scripting/EditorCommandIds.h"
#include "scripting/RegFileImportCommand.h"
#include "scripting/RegistryScriptWriter.h"
#include "scripting/RegistryValuesImport.h"
#include "scripting/ScriptEditorHost.h"
#include "scripting/ui/ImportRegistryValuesDlg.h"
#include "scripting/ui/VLCodeEditorWnd.h"
#include "shell/DirectoryManager.h"
#include "shell/Preferences.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int kIconSize = 16;

wxBitmap Icon(int nIconId)
{
    return CProgramPictureLoader::LoadIconPicture(nIconId).GetBitmap(wxSize(kIconSize, kIconSize));
}

// The buttons' and menus' editing commands, as the editor command table runs them. A bookmark toggled
// here leaves the modified mark alone, unlike the context menu's.
constexpr SEditorCommandId kEditorCommandIds[] = {
    {ID_CODE_BOOKMARK_TOGGLE, CODE_CMD_BOOKMARK_TOGGLE},
    {ID_CODE_BOOKMARK_CLEAR_ALL, CODE_CMD_BOOKMARK_CLEAR_ALL},
    {ID_CODE_BOOKMARK_PREVIOUS, CODE_CMD_BOOKMARK_PREVIOUS},
    {ID_CODE_BOOKMARK_NEXT, CODE_CMD_BOOKMARK_NEXT},
    {ID_CODE_BOOKMARK_FIRST, CODE_CMD_BOOKMARK_FIRST},
    {ID_CODE_BOOKMARK_LAST, CODE_CMD_BOOKMARK_LAST},
    {ID_CODE_RECORD_MACRO, CODE_CMD_RECORD_MACRO},
    {CScriptEditorEmbedded::ID_PRINT, EDITOR_CMD_PRINT},
    {CScriptEditorEmbedded::ID_EDITOR_SETTINGS, CODE_CMD_SETTINGS},
};

// The play-macro commands have no rows in the table; the number of the first one is passed along
// instead.
constexpr CEditorCommandIds kEditorCommands(kEditorCommandIds, ID_CODE_PLAY_MACRO_1);

// Pairs a number used by this panel with the one the code editor's RunCommand expects. Syntax
// check has the same number on both sides and is listed so that RunCommand finds it.
struct SCodeEditorId {
    int nId;
    int nCodeEditorId;
};

// The buttons and menu items that are the action editor's own commands under another number.
constexpr SCodeEditorId kCodeEditorIds[] = {
    {CScriptEditorEmbedded::ID_NEW_ACTION, ID_CODE_ADD_ACTION},
    {CScriptEditorEmbedded::ID_EDIT_ACTION, ID_CODE_EDIT_ACTION},
    {CScriptEditorEmbedded::ID_OPEN_LUA, ID_CODE_OPEN_SCRIPT},
    {CScriptEditorEmbedded::ID_SAVE_LUA, ID_CODE_SAVE_SCRIPT},
    {ID_CODE_SYNTAX_CHECK, ID_CODE_SYNTAX_CHECK},
    {CScriptEditorEmbedded::ID_DOUBLE_CLICK_EDITS, ID_CODE_DOUBLE_CLICK_EDITS},
};

// Menu items carry a converted number, which OnMenuCommand turns back with CommandOfMenuId. An
// item appended to BuildMenu without this conversion would not arrive as its own command.
int MenuId(int nCommand)
{
    return CVLCodeEditorWnd::MenuId(nCommand);
}

}  // namespace

CScriptEditorEmbedded::CScriptEditorEmbedded(IScriptEditorHost& host) : m_Host(host) {}

void CScriptEditorEmbedded::SetShowArguments(bool bShow, const CString& strCaption)
{
    m_bShowArguments = bShow;
    m_strCaption = strCaption;
}

// The second step of construction; until it has run there is no editor window, and RunCommand must
// not be called. The controls come first because InitializeEditor writes into them.
bool CScriptEditorEmbedded::Create(wxWindow* pParent)
{
    if (!wxPanel::Create(pParent, wxID_ANY))
        return false;
    CreateControls();
    InitializeEditor();
    // Bound without a number, so the button events of the child controls arrive here; OnButton
    // skips those it does not know.
    Bind(wxEVT_BUTTON, &CScriptEditorEmbedded::OnButton, this);
    Bind(wxEVT_MENU, &CScriptEditorEmbedded::OnMenuCommand, this);
    return true;
}

void CScriptEditorEmbedded::CreateControls()
{
    m_pArgumentsLabel = new wxStaticText(this, ID_ARGUMENTS_LABEL, "Arguments:");
    m_pArguments = new wxTextCtrl(this, ID_ARGUMENTS, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    m_pEditor = new CVLCodeEditorWnd(this, ID_EDITOR, &m_Host);
    m_pQuickHelp = new wxTextCtrl(this, ID_QUICK_HELP, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    auto* pHelp = new wxBitmapButton(this, ID_ACTION_HELP, Icon(ICON_ACTION_HELP));
    pHelp->SetToolTip("Action Help");
    auto* pTopRow = new wxBoxSizer(wxHORIZONTAL);
    pTopRow->Add(m_pArgumentsLabel, wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pTopRow->Add(m_pArguments, wxSizerFlags(1).CentreVertical());
    auto* pHelpRow = new wxBoxSizer(wxHORIZONTAL);
    pHelpRow->Add(new wxStaticText(this, ID_QUICK_HELP_LABEL, "Quick help:"),
                  wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pHelpRow->Add(m_pQuickHelp, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pHelpRow->Add(pHelp, wxSizerFlags().CentreVertical());

    // One row per button, in the order shown. bPopup selects the button class only; which menu
    // opens is decided by number in OnButton.
    struct SButton {
        int nId;
        const char* pszLabel;
        int icon;
        const char* pszTip;
        bool bPopup;
    };
    const SButton buttons[] = {
        {ID_NEW_ACTION, "New Action", ICON_ACTION_WIZARD, "Start the New Action Wizard", false},
        {ID_TEMPLATES, "Templates", ICON_CODE_TEMPLATES, "Add code from a template", true},
        {ID_EDIT_ACTION, "Edit", ICON_EDIT_ACTION, "Edit the current action", false},
        {ID_BOOKMARKS, "", ICON_BOOKMARKS, "Bookmarks", true},
        {ID_MACROS, "", ICON_MACROS, "Macros", true},
        {ID_ADVANCED, "Advanced", ICON_ADVANCED, "Advanced options", true},
    };
    auto* pButtonRow = new wxBoxSizer(wxHORIZONTAL);
    for (const SButton& button : buttons) {
        wxWindow* pButton = nullptr;
        if (button.bPopup) {
            pButton = new CVLXTPopupButton(this, button.nId, button.pszLabel, Icon(button.icon));
        } else {
            auto* pPlain = new wxButton(this, button.nId, button.pszLabel);
            pPlain->SetBitmap(Icon(button.icon));
            pButton = pPlain;
        }
        pButton->SetToolTip(button.pszTip);
        pButtonRow->Add(pButton, wxSizerFlags().Border(wxRIGHT));
    }

    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pTopRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP));
    // The editor is the only row with a proportion, so it takes the extra height when the page
    // grows.
    pTop->Add(m_pEditor, wxSizerFlags(1).Expand().Border());
    pTop->Add(pHelpRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(pButtonRow, wxSizerFlags().Border());
    SetSizer(pTop);
}

void CScriptEditorEmbedded::ShowTopLine()
{
    // With arguments on but no event, the field stays empty; "None" appears only for an event that
    // has no arguments.
    if (m_bShowArguments) {
        if (m_pEvent)
            m_pArguments->ChangeValue(m_pEvent->m_Args.IsEmpty() ? wxString(kArgumentsNone) : ToWx(m_pEvent->m_Args));
        return;
    }
    m_pArguments->Hide();
    m_pArgumentsLabel->SetLabel(ToWx(m_strCaption));
    // Measured after the caption is set, since the best size depends on the text: a caption 120
    // pixels wide gets a minimum of 320. The height of -1 leaves that direction to the default.
    m_pArgumentsLabel->SetMinSize(wxSize(m_pArgumentsLabel->GetBestSize().x + kCaptionWidening, -1));
    // Needed because hiding a control does not by itself give its space to the others.
    Layout();
}

// The code templates, constants and global variables are read anew each time an editor is made.
void CScriptEditorEmbedded::LoadCompletionFiles()
{
    const CDirectoryManager& dirs = m_Host.GetDirectories();
    CCodeCompletion& completion = m_pEditor->GetEditor().GetCompletion();
    // Constants and control ids go into the same completion list; the code templates are kept in
    // m_Templates for the templates menu.
    completion.AddConstantsFromFile(dirs.GetAppFile(APP_FILE_CONSTANTS));
    completion.AddConstantsFromFile(dirs.GetAppFile(APP_FILE_CONTROL_IDS));
    completion.AddGlobalVariablesFromFile(dirs.GetAppFile(APP_FILE_GLOBAL_VARS));
    m_Templates.LoadFile(dirs.GetAppFile(APP_FILE_CODE_TEMPLATES));
}

// Runs once, from Create, and its order matters: name sources before the name lists, the
// preferences file before the preferences, the text before the bookmarks.
void CScriptEditorEmbedded::InitializeEditor()
{
    ShowTopLine();
    CCodeEditor& editor = m_pEditor->GetEditor();
    editor.InitializeControl();
    editor.SetHelpCallback([this](const CString& strAction) { m_Host.ShowActionHelp(strAction); });
    (void)editor.SetActionTemplates(m_Host.GetActionTemplates());
    LoadCompletionFiles();
    // The action templates and completion files are loaded by now, so the lists are built with
    // them present.
    editor.BuildNameLists();
    const CDirectoryManager& dirs = m_Host.GetDirectories();
    editor.SetPreferencesFile(dirs.GetAppFile(APP_FILE_CODE_PREFS));
    editor.LoadCodePreferences();
    // The editor gets the address of the host's preference, not a copy, so the preferences object
    // has to stay alive as long as the editor uses it.
    editor.SetDoubleClickEditFlag(&m_Host.GetPreferences().m_DoubleClickEditsAction);
    editor.SetWizardImagePath(JoinPath(dirs.GetAppFolder(APP_FOLDER_DATA), "aw.jpi"));
    m_pEditor->SetAllText(m_strScript);
    m_pEditor->EmptyUndoBuffer();  // the script as given is where undo stops
    // The script just loaded counts as unmodified; without this, filling the editor would look
    // like an edit.
    m_pEditor->SetSavePoint();
    // Bookmarks are line numbers, so they can be set only once the text with those lines is in
    // place. Without an event there are none to set.
    if (m_pEvent) {
        std::vector<int> lines;
        for (INT_PTR i = 0; i < m_pEvent->m_BookMarks.GetSize(); ++i)
            lines.push_back(static_cast<int>(m_pEvent->m_BookMarks[i]));
        editor.SetBookmarks(lines);
    }
    // The quick-help field follows the editor through this callback; ChangeValue sets the text
    // without raising a text event.
    editor.SetTipLine([this](const CString& strText) { m_pQuickHelp->ChangeValue(ToWx(strText)); });
    editor.SetObjectList(m_pObjects);
}

CString CScriptEditorEmbedded::GetScript()
{
    // Refreshes the stored copy on each call, so m_strScript can lag behind the editor between
    // calls.
    m_strScript = m_pEditor ? m_pEditor->GetAllText() : CString();
    return m_strScript;
}

// ---------------------------------------------------------------------------------------------------
// Commands

bool CScriptEditorEmbedded::RunCommand(int nId)
{
    // The first match wins, so a number in the editor command table never reaches the later steps.
    if (kEditorCommands.Run(*m_pEditor, nId))
        return true;
    const auto* pCodeEditorId = std::find_if(std::begin(kCodeEditorIds), std::end(kCodeEditorIds),
                                             [&](const SCodeEditorId& entry) { return entry.nId == nId; });
    // ID_NEW_ACTION, for example, is looked up here and run as ID_CODE_ADD_ACTION. The editor's
    // own result is returned, so a listed command can still give false.
    if (pCodeEditorId != std::end(kCodeEditorIds))
        return m_pEditor->GetEditor().RunCommand(pCodeEditorId->nCodeEditorId);
    switch (nId) {
    case ID_ACTION_HELP:
        ShowActionHelp();
        return true;
    case ID_GLOBAL_FUNCTIONS:
        m_Host.ShowGlobalFunctions(this);
        return true;
    case ID_IMPORT_REGISTRY:
        ChooseRegistryKey();
        return true;
    case ID_IMPORT_REG_FILE:
        ChooseRegFile();
        return true;
    default:
        return false;
    }
}

void CScriptEditorEmbedded::OnButton(wxCommandEvent& event)
{
    // Null if the event does not come from a window; the menu functions then open the menu at the
    // default position.
    auto* pButton = dynamic_cast<wxWindow*>(event.GetEventObject());
    switch (event.GetId()) {
    case ID_BOOKMARKS:
        ShowButtonMenu(MENU_BOOKMARKS, pButton);
        return;
    case ID_MACROS:
        ShowButtonMenu(MENU_MACROS, pButton);
        return;
    case ID_ADVANCED:
        ShowButtonMenu(MENU_ADVANCED, pButton);
        return;
    case ID_TEMPLATES:
        ShowTemplatesMenu(pButton);
        return;
    default:
        // Skipping an unknown command lets the event travel on to the parent windows.
        if (!RunCommand(event.GetId()))
            event.Skip();
        return;
    }
}

void CScriptEditorEmbedded::OnMenuCommand(wxCommandEvent& event)
{
    if (!RunCommand(CVLCodeEditorWnd::CommandOfMenuId(event.GetId())))
        event.Skip();
}

// The caller owns the menu. The check mark and the optional item are taken from the editor and the
// event at the time of the call, so a menu should not be kept for later.
std::unique_ptr<wxMenu> CScriptEditorEmbedded::BuildMenu(EMenu nMenu)
{
    auto pMenu = std::make_unique<wxMenu>();
    if (nMenu == MENU_BOOKMARKS) {
        pMenu->Append(MenuId(ID_CODE_BOOKMARK_TOGGLE), "&Toggle Bookmark");
        pMenu->Append(MenuId(ID_CODE_BOOKMARK_NEXT), "&Next Bookmark");
        pMenu->Append(MenuId(ID_CODE_BOOKMARK_PREVIOUS), "&Previous Bookmark");
        pMenu->Append(MenuId(ID_CODE_BOOKMARK_FIRST), "&First Bookmark");
        pMenu->Append(MenuId(ID_CODE_BOOKMARK_LAST), "&Last Bookmark");
        pMenu->AppendSeparator();
        pMenu->Append(MenuId(ID_CODE_BOOKMARK_CLEAR_ALL), "&Clear All Bookmarks");
    } else if (nMenu == MENU_MACROS) {
        pMenu->Append(MenuId(ID_CODE_RECORD_MACRO), "&Record Macro");
        pMenu->AppendSeparator();
        // Relies on the play-macro numbers being consecutive: i = 0 gives ID_CODE_PLAY_MACRO_1
        // with the label 1, and the last round reaches ID_CODE_PLAY_MACRO_10 because the bound is
        // included.
        for (int i = 0; i <= ID_CODE_PLAY_MACRO_10 - ID_CODE_PLAY_MACRO_1; ++i)
            pMenu->Append(MenuId(ID_CODE_PLAY_MACRO_1 + i), wxString::Format("Play Macro &%d", i + 1));
    } else {
        pMenu->Append(MenuId(ID_OPEN_LUA), "&Open .lua File...");
        pMenu->Append(MenuId(ID_SAVE_LUA), "&Save as .lua File...");
        pMenu->Append(MenuId(ID_PRINT), "&Print...");
        pMenu->AppendSeparator();
        pMenu->Append(MenuId(ID_CODE_SYNTAX_CHECK), "S&yntax Check\tCtrl+F7");
        pMenu->AppendCheckItem(MenuId(ID_DOUBLE_CLICK_EDITS), "&Double-Click Edits Action")
            ->Check(m_pEditor->GetEditor().GetDoubleClickEdit() != 0);
        pMenu->Append(MenuId(ID_EDITOR_SETTINGS), "&Editor Settings...");
        // Left out only when the edited event is named "Globals"; with no event at all the item is
        // there.
        if (!(m_pEvent && m_pEvent->m_Name == "Globals"))
            pMenu->Append(MenuId(ID_GLOBAL_FUNCTIONS), "&Global Functions...");
        pMenu->AppendSeparator();
        pMenu->Append(MenuId(ID_IMPORT_REGISTRY), "Import Values from the &Registry...");
        pMenu->Append(MenuId(ID_IMPORT_REG_FILE), "Import a .RE&G File...");
    }
    return pMenu;
}

// A button's menu opens at its top-right corner.
void CScriptEditorEmbedded::ShowButtonMenu(EMenu nMenu, wxWindow* pButton)
{
    // The editor takes the focus before the menu opens, so typing goes on in the script after a
    // command.
    m_pEditor->SetFocus();
    const std::unique_ptr<wxMenu> pMenu = BuildMenu(nMenu);
    // The button is a direct child of this panel, so its position is already in the coordinates
    // that PopupMenu expects. A button at (200, 400) that is 90 wide opens its menu at (290, 400).
    const wxPoint corner = pButton ? pButton->GetPosition() + wxPoint(pButton->GetSize().x, 0) : wxDefaultPosition;
    // PopupMenu does not take ownership and returns when the menu has closed, so the local pointer
    // keeps the menu alive long enough.
    PopupMenu(pMenu.get(), corner);
}

std::unique_ptr<wxMenu> CScriptEditorEmbedded::BuildTemplatesMenu()
{
    // Has to come first: the items below use the numbers assigned here, and InsertTemplate finds a
    // template by the same numbers.
    m_Templates.AssignMenuItemIds();
    auto pMenu = std::make_unique<wxMenu>();
    const CObList& templates = m_Templates.GetTemplates();
    for (const auto* pTemplate : ObjectsOf<const CCodeTemplate>(templates)) {
        // The number is used as it is, without MenuId, because the choice comes back as a return
        // value and not through OnMenuCommand.
        pMenu->Append(pTemplate->m_nCommandId, ToWx(pTemplate->m_strName));
    }
    return pMenu;
}

void CScriptEditorEmbedded::ShowTemplatesMenu(wxWindow* pButton)
{
    m_pEditor->SetFocus();
    const std::unique_ptr<wxMenu> pMenu = BuildTemplatesMenu();
    const wxPoint corner = pButton ? pButton->GetPosition() + wxPoint(pButton->GetSize().x, 0) : wxDefaultPosition;
    // Returns the chosen number instead of sending a menu event, so template numbers are never
    // taken for commands. Closing the menu without a choice gives wxID_NONE.
    const int nChosen = GetPopupMenuSelectionFromUser(*pMenu, corner);
    if (nChosen != wxID_NONE)
        (void)InsertTemplate(nChosen);
}

// The number is valid for the latest numbering, so BuildTemplatesMenu has to have run before. True
// means that a template was found; the result of the insertion itself is not passed on.
bool CScriptEditorEmbedded::InsertTemplate(int nMenuItemId)
{
    const CCodeTemplate* pTemplate = m_Templates.FindByCommandId(nMenuItemId);
    if (!pTemplate)
        return false;
    (void)pTemplate->InsertInto(*m_pEditor);
    return true;
}

void CScriptEditorEmbedded::ShowActionHelp()
{
    // With no action at the caret the name is empty and no help is opened.
    const CString strAction = m_pEditor->GetEditor().GetActionAtCaret().m_strName;
    if (!strAction.IsEmpty())
        m_Host.ShowActionHelp(strAction);
}

// ---------------------------------------------------------------------------------------------------
// Imports

void CScriptEditorEmbedded::ChooseRegistryKey()
{
    CImportRegistryValuesDlg dialog(this, &m_Host);
    // Preselects the mode that brings both keys and values; the dialog writes the user's choice
    // back into the same member.
    dialog.m_nImportMode = REG_IMPORT_KEYS_AND_VALUES;
    // Also covers the case without a registry, for which DoModal has already shown its message.
    if (dialog.DoModal() != IDOK)
        return;
    ImportRegistryValues(dialog.m_nRootIndex, dialog.m_strKeyPath, dialog.m_nImportMode, dialog.m_bIncludeSubkeys);
}

void CScriptEditorEmbedded::ImportRegistryValues(int nRoot, const CString& strKey, int nMode, bool bSubkeys)
{
    // Checked here as well because this method is public and can be called without the dialog.
    const IRegistryStore* pStore = GetRegistryStore();
    if (!pStore)
        return;
    // Lives on the stack, so the busy window goes on leaving the method, however the import ends.
    CWorkingWithCancelWindow busy(this);
    CRegistryValuesImport(nRoot, strKey, nMode, bSubkeys).Run(*pStore, *m_pEditor, &busy);
}

void CScriptEditorEmbedded::ChooseRegFile()
{
    CString strPath;
    // If no file is chosen, nothing is imported.
    if (CRegFileImportCommand::ChooseFile(strPath))
        ImportRegFile(strPath);
}

void CScriptEditorEmbedded::ImportRegFile(const CString& strPath)
{
    // The host may give no importer, and the import is then left out without a message. The
    // importer is declared before the busy window and so outlives it.
    const std::unique_ptr<IRegFileImporter> pImporter = m_Host.CreateRegFileImporter();
    if (!pImporter)
        return;
    CWorkingWithCancelWindow busy(this);
    (void)CRegFileImportCommand::Run(*pImporter, strPath, *m_pEditor, busy);
}
