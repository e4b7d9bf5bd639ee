/*
 * Routes a command id to the code that runs it and stands between the edit control, the code
 * editor object and the window's host. RunCommand tries the shared editing commands, then the
 * quick scripts, then the window's own table; registered commands come in through
 * OnRegisteredCommand and join the same path. Events from the control go on to m_Editor, and the
 * editor's questions come back through the private host interface. The action dialogs, registry
 * imports and quick scripts report a changed script through the host's OnScriptTextChanged.
 */
#include "scribwell/ScriptWindowCommands.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WorkingWithCancel.h"
#include "platform/win32/RegistryStore.h"
#include "platform/win32/VirtualKeys.h"
#include "scribwell/HotKeySynchonizer.h"
#include "scribwell/QuickScripts.h"
#include "scribwell/RegisteredEditorCommands.h"
#include "scribwell/ScribwellCodePreferences.h"
#include "scribwell/ScriptWindowCommandIds.h"
#include "scribwell/ScriptWindowHost.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/CodeEditorControl.h"
#include "scripting/EditorCommandIds.h"
#include "scripting/RegFileImportCommand.h"
#include "scripting/RegFileImporter.h"
#include "scripting/RegistryValuesImport.h"

#include <algorithm>

namespace {

// Only Import passes this text to OnScriptOpen; Open runs the same method without it.
constexpr const char* kImportFailure = "Failed to open text file:\n\n%s";

// The window's editing commands, as the editor command table runs them.
constexpr SEditorCommandId kEditorCommandIds[] = {
    {ID_SCRIPT_DELETE, CODE_CMD_DELETE},
    {ID_SCRIPT_SELECT_ALL, CODE_CMD_SELECT_ALL},
    {ID_SCRIPT_BOOKMARK_TOGGLE, CODE_CMD_BOOKMARK_TOGGLE},
    {ID_SCRIPT_BOOKMARK_CLEAR_ALL, CODE_CMD_BOOKMARK_CLEAR_ALL},
    {ID_SCRIPT_BOOKMARK_FIRST, CODE_CMD_BOOKMARK_FIRST},
    {ID_SCRIPT_BOOKMARK_PREVIOUS, CODE_CMD_BOOKMARK_PREVIOUS},
    {ID_SCRIPT_BOOKMARK_NEXT, CODE_CMD_BOOKMARK_NEXT},
    {ID_SCRIPT_BOOKMARK_LAST, CODE_CMD_BOOKMARK_LAST},
    {ID_SCRIPT_RECORD_MACRO, CODE_CMD_RECORD_MACRO},
    {ID_SCRIPT_SHOW_WHITESPACE, CODE_CMD_TOGGLE_WHITESPACE},
    // Scribwell's menus have always offered Find and Replace over an empty script too.
    {ID_SCRIPT_FIND, CODE_CMD_FIND, true},
    {ID_SCRIPT_REPLACE, CODE_CMD_REPLACE, true},
    {ID_SCRIPT_COPY, CODE_CMD_COPY},
    {ID_SCRIPT_CUT, CODE_CMD_CUT},
    {ID_SCRIPT_PASTE, CODE_CMD_PASTE},
    {ID_SCRIPT_UNDO, CODE_CMD_UNDO},
    {ID_SCRIPT_REDO, CODE_CMD_REDO},
    {ID_SCRIPT_PRINT, EDITOR_CMD_PRINT},
    {ID_SCRIPT_FILE_PRINT, EDITOR_CMD_PRINT},
};

// The macro commands have no rows above; the table is given the id of the first one instead.
constexpr CEditorCommandIds kEditorCommands(kEditorCommandIds, ID_SCRIPT_PLAY_MACRO_1);

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr.
// Each receives both the window's commands and the editor and uses the one it needs.
struct SOwnCommand {
    int nId;
    void (*pRun)(CScriptWindowCommands& commands, CCodeEditor& editor);
};

// The window's own commands: the action dialogs, files, imports and inserts of the script window only.
constexpr SOwnCommand kOwnCommands[] = {
    {ID_SCRIPT_ACTION_WIZARD, [](CScriptWindowCommands& commands, CCodeEditor&) { commands.NewActionWizard(); }},
    {ID_SCRIPT_EDIT_ACTION, [](CScriptWindowCommands& commands, CCodeEditor&) { commands.EditAction(); }},
    {ID_SCRIPT_EDITOR_SETTINGS, [](CScriptWindowCommands& commands, CCodeEditor&) { commands.EditorSettings(); }},
    {ID_SCRIPT_OPEN, [](CScriptWindowCommands&, CCodeEditor& editor) { editor.OnScriptOpen(); }},
    {ID_SCRIPT_IMPORT, [](CScriptWindowCommands&, CCodeEditor& editor) { editor.OnScriptOpen(kImportFailure); }},
    {ID_SCRIPT_SAVE, [](CScriptWindowCommands&, CCodeEditor& editor) { editor.OnScriptSave(); }},
    {ID_SCRIPT_EXPORT, [](CScriptWindowCommands&, CCodeEditor& editor) { editor.OnScriptSave(); }},
    {ID_SCRIPT_SYNTAX_CHECK, [](CScriptWindowCommands&, CCodeEditor& editor) { (void)editor.CheckSyntax(true); }},
    {ID_SCRIPT_DOUBLE_CLICK_EDIT,
     [](CScriptWindowCommands&, CCodeEditor& editor) {
         // Any value but 0 counts as on, so 2 turns to 0, and 0 turns to 1.
         editor.SetDoubleClickEdit(editor.GetDoubleClickEdit() ? 0 : 1);
     }},
    {ID_SCRIPT_IMPORT_REGISTRY, [](CScriptWindowCommands& commands, CCodeEditor&) { commands.ImportRegistryValues(); }},
    {ID_SCRIPT_IMPORT_REG_FILE, [](CScriptWindowCommands& commands, CCodeEditor&) { commands.ImportRegFile(); }},
    {ID_SCRIPT_INSERT_VARIABLE, [](CScriptWindowCommands&, CCodeEditor& editor) { editor.InsertVariable(); }},
    {ID_SCRIPT_INSERT_FILE_PATH, [](CScriptWindowCommands&, CCodeEditor& editor) { editor.InsertFilePath(); }},
    {ID_SCRIPT_INSERT_FOLDER_PATH, [](CScriptWindowCommands&, CCodeEditor& editor) { editor.InsertFolderPath(); }},
};

const SOwnCommand* FindOwnCommand(int nId)
{
    const auto* pFound = std::find_if(std::begin(kOwnCommands), std::end(kOwnCommands),
                                      [&](const SOwnCommand& command) { return command.nId == nId; });
    return pFound == std::end(kOwnCommands) ? nullptr : pFound;
}

}  // namespace

CScriptWindowCommands::CScriptWindowCommands(ICodeEditorControl& control, IScriptWindowHost& host)
    : m_Control(control),
      m_Host(host),
      m_Editor(control, this)
{
    // The listener methods forward to m_Editor, so the control gets this object only once that
    // member is built.
    m_Control.SetListener(this);
}

CScriptWindowCommands::~CScriptWindowCommands()
{
    // Runs before the members are destroyed, so the control no longer points here when m_Editor
    // goes. The control must outlive this object.
    m_Control.SetListener(nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Set-up

void CScriptWindowCommands::InitializeControl()
{
    m_Editor.InitializeControl(false);
    // The control later reports these commands by nNumber, which OnRegisteredCommand turns back
    // into the window's id.
    for (const SRegisteredEditorCommand& command : GetRegisteredEditorCommands())
        m_Control.RegisterCommand({command.nNumber, command.pszName, command.pszDescription});
}

void CScriptWindowCommands::AddGlobalVariable(const CString& strName, const CString& strHint)
{
    m_Editor.AddGlobalVariable(strName, strHint);
    // The editor gets the name with its hint; this second list holds bare names for
    // GetVariableNames. Constants are not put in it, and a name added twice is listed twice.
    m_GlobalVariables.AddTail(strName);
}

void CScriptWindowCommands::LoadCodePreferences()
{
    CScribwellCodePreferences::Load(m_Control, m_strPreferencesFile);
}

bool CScriptWindowCommands::SaveCodePreferences()
{
    return CScribwellCodePreferences::Save(m_Control, m_strPreferencesFile);
}

void CScriptWindowCommands::SetStatusBarTips(bool bOn)
{
    // False changes nothing, so it does not take back a tip line set by an earlier call.
    if (!bOn)
        return;
    m_Editor.SetTipTexts(kTipSuffix, kIdleText);
    m_Editor.SetTipLine([](const CString& strText) { GetUserInterface().SetStatusText(strText); });
}

void CScriptWindowCommands::SetCodeTemplates(const CObList* pTemplates)
{
    // Cleared before the null test, so null leaves the window without quick scripts. The copies
    // keep the command ids of this moment; after the menu is renumbered they have to be set again
    // for InsertQuickScript to find the right one.
    m_Templates.clear();
    if (!pTemplates)
        return;
    for (const auto* pTemplate : ObjectsOf<const CCodeTemplate>(*pTemplates))
        m_Templates.push_back(*pTemplate);
}

// ---------------------------------------------------------------------------------------------------
// Commands

bool CScriptWindowCommands::HasCommand(int nId)
{
    // Asks the same three sources as RunCommand, so an id added to either table is known to both.
    // The quick-script range includes 20500, which NumberItems never gives to a template.
    return kEditorCommands.Contains(nId) || FindOwnCommand(nId) || CQuickScripts::IsCommandId(nId);
}

bool CScriptWindowCommands::RunCommand(int nId)
{
    if (kEditorCommands.Run(m_Control, nId))
        return true;
    if (CQuickScripts::IsCommandId(nId)) {
        InsertQuickScript(nId);
        // True means that the id was handled, not that text was inserted: an id in the range
        // without a template ends here too.
        return true;
    }
    const SOwnCommand* pOwn = FindOwnCommand(nId);
    if (!pOwn)
        return false;
    pOwn->pRun(*this, m_Editor);
    return true;
}

SCodeMenuItemState CScriptWindowCommands::GetCommandState(int nId) const
{
    // An id that neither the editing commands nor the branches below know keeps the default state;
    // the id is not checked against HasCommand.
    SCodeMenuItemState state;
    if (kEditorCommands.GetState(m_Control, nId, state))
        return state;
    if (nId == ID_SCRIPT_QUICK_SCRIPTS)
        state.m_bEnabled = false;
    else if (nId == ID_SCRIPT_EDIT_ACTION)
        state.m_bEnabled = !GetActionNameAtCaret().IsEmpty();
    else if (nId == ID_SCRIPT_DOUBLE_CLICK_EDIT)
        state.m_bChecked = GetDoubleClickEdit() != 0;
    return state;
}

CString CScriptWindowCommands::GetActionNameAtCaret() const
{
    return m_Editor.GetActionAtCaret().m_strName;
}

// The editor's own rule for Ctrl+C alone; a hot key with more modifiers runs its command.
bool CScriptWindowCommands::OnControlKey(UINT nKey, BYTE nModifiers)
{
    // An exact comparison, not a bit test: Ctrl+Shift+C has modifiers 2 + 1 = 3, which is not
    // HOTKEYF_CONTROL (2), so the editor is not asked and the result is false.
    return nModifiers == HOTKEYF_CONTROL && m_Editor.OnControlKey(nKey, nModifiers);
}

bool CScriptWindowCommands::OnRegisteredCommand(int nCommand)
{
    // For example, 1008 finds ID_SCRIPT_FILE_PRINT, which RunCommand runs as EDITOR_CMD_PRINT,
    // just as the window's own command would. An unknown number gives false and runs nothing.
    const SRegisteredEditorCommand* pCommand = FindRegisteredEditorCommand(nCommand);
    return pCommand && RunCommand(pCommand->nCommandId);
}

void CScriptWindowCommands::NewActionWizard()
{
    // The host hears of a change only when the editor reports one, but the focus goes back to the
    // control either way.
    if (m_Editor.NewActionWizard())
        m_Host.OnScriptTextChanged();
    m_Control.TakeFocus();
}

void CScriptWindowCommands::EditAction()
{
    // Reached from the command, its hot key and OnDoubleClick alike, so the notice to the host and
    // the return of the focus belong here and not in the callers.
    if (m_Editor.EditAction())
        m_Host.OnScriptTextChanged();
    m_Control.TakeFocus();
}

void CScriptWindowCommands::EditorSettings()
{
    m_Control.ExecuteCommand(CODE_CMD_SETTINGS);
    // Has to follow the settings command, so that the hot keys are read after it returns. It runs
    // whatever happened there, and without an accelerator table owner it changes nothing.
    CHotKeySynchonizer(m_Control.GetHotKeys(), m_Host.GetAcceleratorTableOwner()).Synchronize();
}

void CScriptWindowCommands::InsertQuickScript(int nId)
{
    // Searches the window's copies by id, not by list position. Without a match the script stays
    // untouched and the host is not told.
    const auto found = std::find_if(m_Templates.begin(), m_Templates.end(),
                                    [&](const CCodeTemplate& quickScript) { return quickScript.m_nCommandId == nId; });
    if (found == m_Templates.end())
        return;
    CQuickScripts::Insert(*found, m_Control);
    m_Host.OnScriptTextChanged();
}

void CScriptWindowCommands::ImportRegistryValues()
{
    SRegistryKeyChoice choice;
    // Set before the host is asked, so the host receives the choice with this mode already filled
    // in.
    choice.m_nMode = REG_IMPORT_KEYS_AND_VALUES;
    const IRegistryStore* pStore = GetRegistryStore();
    // The host is asked first, so the choice is offered even when there is no registry store; the
    // import then ends without a change.
    if (!m_Host.ChooseRegistryKey(choice) || !pStore)
        return;
    // Held in a named variable so that the busy window lasts through the import and the notice to
    // the host, and closes when the method returns.
    const std::unique_ptr<IWorkingWithCancel> pBusy = m_Host.CreateBusyWindow();
    CRegistryValuesImport(choice.m_nRoot, choice.m_strKey, choice.m_nMode, choice.m_bSubkeys)
        .Run(*pStore, m_Control, pBusy.get());
    m_Host.OnScriptTextChanged();
}

void CScriptWindowCommands::ImportRegFile()
{
    // Fetched before the file is asked for, so without an importer the user is not asked to choose
    // one.
    const std::unique_ptr<IRegFileImporter> pImporter = m_Host.CreateRegFileImporter();
    CString strPath;
    if (!pImporter || !CRegFileImportCommand::ChooseFile(strPath))
        return;
    const std::unique_ptr<IWorkingWithCancel> pBusy = m_Host.CreateBusyWindow();
    (void)CRegFileImportCommand::Run(*pImporter, strPath, m_Control, *pBusy);
    // Sent whatever the import returned, since its result is not looked at.
    m_Host.OnScriptTextChanged();
}

void CScriptWindowCommands::OnDoubleClick(bool bCtrlDown)
{
    // Ctrl opens the action editor even when the setting is 0; without Ctrl the setting decides.
    if (bCtrlDown || GetDoubleClickEdit())
        EditAction();
}

// ---------------------------------------------------------------------------------------------------
// What the code editor asks

void CScriptWindowCommands::GetVariableNames(CStringList& names)
{
    // Appends the names in the order they were added and keeps what the list already holds.
    names.AddTail(&m_GlobalVariables);
}

bool CScriptWindowCommands::ChooseVariable(const CStringList& names, CString& strName)
{
    return m_Host.ChooseVariable(names, strName);
}

void CScriptWindowCommands::DisplayHelpTopic(const CString& strTopicId)
{
    m_Host.DisplayHelpTopic(strTopicId);
}

IActionDialogs* CScriptWindowCommands::GetActionDialogs()
{
    return m_Host.GetActionDialogs();
}
