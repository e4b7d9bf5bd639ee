#include "scribwell/ScriptWindowCommands.h"

#include "platform/mfc/ObList.h"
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
#include "scripting/RegFileImportCommand.h"
#include "scripting/RegFileImporter.h"
#include "scripting/RegistryValuesImport.h"

#include <algorithm>

namespace {

constexpr const char* kImportFailure = "Failed to open text file:\n\n%s";

struct SControlCommand {
    int nId;
    int nCommand;
};

// The commands the edit control carries out itself.
constexpr SControlCommand kControlCommands[] = {
    {ID_SCRIPT_DELETE, CODE_CMD_DELETE},
    {ID_SCRIPT_SELECT_ALL, CODE_CMD_SELECT_ALL},
    {ID_SCRIPT_BOOKMARK_FIRST, CODE_CMD_BOOKMARK_FIRST},
    {ID_SCRIPT_BOOKMARK_PREVIOUS, CODE_CMD_BOOKMARK_PREVIOUS},
    {ID_SCRIPT_BOOKMARK_NEXT, CODE_CMD_BOOKMARK_NEXT},
    {ID_SCRIPT_BOOKMARK_LAST, CODE_CMD_BOOKMARK_LAST},
    {ID_SCRIPT_RECORD_MACRO, CODE_CMD_RECORD_MACRO},
    {ID_SCRIPT_SHOW_WHITESPACE, CODE_CMD_TOGGLE_WHITESPACE},
    {ID_SCRIPT_REPLACE, CODE_CMD_REPLACE},
};

// The commands a handler stands behind, besides the control's own and the quick scripts.
constexpr int kWindowCommands[] = {
    ID_SCRIPT_ACTION_WIZARD,
    ID_SCRIPT_EDIT_ACTION,
    ID_SCRIPT_EDITOR_SETTINGS,
    ID_SCRIPT_OPEN,
    ID_SCRIPT_SAVE,
    ID_SCRIPT_PRINT,
    ID_SCRIPT_FILE_PRINT,
    ID_SCRIPT_BOOKMARK_TOGGLE,
    ID_SCRIPT_BOOKMARK_CLEAR_ALL,
    ID_SCRIPT_SYNTAX_CHECK,
    ID_SCRIPT_DOUBLE_CLICK_EDIT,
    ID_SCRIPT_IMPORT_REGISTRY,
    ID_SCRIPT_IMPORT_REG_FILE,
    ID_SCRIPT_IMPORT,
    ID_SCRIPT_EXPORT,
    ID_SCRIPT_INSERT_VARIABLE,
    ID_SCRIPT_INSERT_FILE_PATH,
    ID_SCRIPT_INSERT_FOLDER_PATH,
    ID_SCRIPT_COPY,
    ID_SCRIPT_CUT,
    ID_SCRIPT_FIND,
    ID_SCRIPT_PASTE,
    ID_SCRIPT_UNDO,
    ID_SCRIPT_REDO,
};

const SControlCommand* FindControlCommand(int nId)
{
    const auto* pFound = std::find_if(std::begin(kControlCommands), std::end(kControlCommands),
                                      [&](const SControlCommand& command) { return command.nId == nId; });
    return pFound == std::end(kControlCommands) ? nullptr : pFound;
}

bool IsMacroCommand(int nId)
{
    return nId >= ID_SCRIPT_PLAY_MACRO_1 && nId <= ID_SCRIPT_PLAY_MACRO_10;
}

}  // namespace

CScriptWindowCommands::CScriptWindowCommands(ICodeEditorControl& control, IScriptWindowHost& host)
    : m_Control(control),
      m_Host(host),
      m_Editor(control, this)
{
    m_Control.SetListener(this);
}

CScriptWindowCommands::~CScriptWindowCommands()
{
    m_Control.SetListener(nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Set-up

void CScriptWindowCommands::InitializeControl()
{
    m_Editor.InitializeControl(false);
    for (const SRegisteredEditorCommand& command : GetRegisteredEditorCommands())
        m_Control.RegisterCommand({command.nNumber, command.pszName, command.pszDescription});
}

void CScriptWindowCommands::AddGlobalVariable(const CString& strName, const CString& strHint)
{
    m_Editor.AddGlobalVariable(strName, strHint);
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
    if (!bOn)
        return;
    m_Editor.SetTipTexts(kTipSuffix, kIdleText);
    m_Editor.SetTipLine([](const CString& strText) { GetUserInterface().SetStatusText(strText); });
}

void CScriptWindowCommands::SetCodeTemplates(const CObList* pTemplates)
{
    m_Templates.clear();
    if (!pTemplates)
        return;
    for (POSITION pos = pTemplates->GetHeadPosition(); pos;)
        m_Templates.push_back(*static_cast<const CCodeTemplate*>(pTemplates->GetNext(pos)));
}

// ---------------------------------------------------------------------------------------------------
// Commands

bool CScriptWindowCommands::HasCommand(int nId)
{
    return FindControlCommand(nId) || IsMacroCommand(nId) || CQuickScripts::IsCommandId(nId) ||
        std::find(std::begin(kWindowCommands), std::end(kWindowCommands), nId) != std::end(kWindowCommands);
}

bool CScriptWindowCommands::RunControlCommand(int nId)
{
    if (IsMacroCommand(nId)) {
        m_Control.ExecuteCommand(CODE_CMD_PLAY_MACRO_1 + nId - ID_SCRIPT_PLAY_MACRO_1);
        return true;
    }
    const SControlCommand* pCommand = FindControlCommand(nId);
    if (!pCommand)
        return false;
    m_Control.ExecuteCommand(pCommand->nCommand);
    return true;
}

bool CScriptWindowCommands::RunCommand(int nId)
{
    if (RunControlCommand(nId))
        return true;
    if (CQuickScripts::IsCommandId(nId)) {
        InsertQuickScript(nId);
        return true;
    }
    switch (nId) {
    case ID_SCRIPT_ACTION_WIZARD:
        NewActionWizard();
        return true;
    case ID_SCRIPT_EDIT_ACTION:
        EditAction();
        return true;
    case ID_SCRIPT_EDITOR_SETTINGS:
        EditorSettings();
        return true;
    case ID_SCRIPT_OPEN:
        m_Editor.OnScriptOpen();
        return true;
    case ID_SCRIPT_IMPORT:
        m_Editor.OnScriptOpen(kImportFailure);
        return true;
    case ID_SCRIPT_SAVE:
    case ID_SCRIPT_EXPORT:
        m_Editor.OnScriptSave();
        return true;
    case ID_SCRIPT_PRINT:
    case ID_SCRIPT_FILE_PRINT:
        m_Control.PrintText();
        return true;
    case ID_SCRIPT_BOOKMARK_TOGGLE:
        ToggleBookmark();
        return true;
    case ID_SCRIPT_BOOKMARK_CLEAR_ALL:
        ClearBookmarks();
        return true;
    case ID_SCRIPT_SYNTAX_CHECK:
        (void)m_Editor.CheckSyntax(true);
        return true;
    case ID_SCRIPT_DOUBLE_CLICK_EDIT:
        SetDoubleClickEdit(GetDoubleClickEdit() ? 0 : 1);
        return true;
    case ID_SCRIPT_IMPORT_REGISTRY:
        ImportRegistryValues();
        return true;
    case ID_SCRIPT_IMPORT_REG_FILE:
        ImportRegFile();
        return true;
    case ID_SCRIPT_INSERT_VARIABLE:
        m_Editor.InsertVariable();
        return true;
    case ID_SCRIPT_INSERT_FILE_PATH:
        m_Editor.InsertFilePath();
        return true;
    case ID_SCRIPT_INSERT_FOLDER_PATH:
        m_Editor.InsertFolderPath();
        return true;
    case ID_SCRIPT_COPY:
        m_Control.Copy();
        return true;
    case ID_SCRIPT_CUT:
        m_Control.Cut();
        return true;
    case ID_SCRIPT_PASTE:
        m_Control.Paste();
        return true;
    case ID_SCRIPT_UNDO:
        m_Control.Undo();
        return true;
    case ID_SCRIPT_REDO:
        m_Control.Redo();
        return true;
    case ID_SCRIPT_FIND:
        m_Control.ExecuteCommand(CODE_CMD_FIND);
        m_Control.TakeFocus();
        return true;
    default:
        return false;
    }
}

SCodeMenuItemState CScriptWindowCommands::GetCommandState(int nId) const
{
    SCodeMenuItemState state;
    switch (nId) {
    case ID_SCRIPT_QUICK_SCRIPTS:
        state.m_bEnabled = false;
        break;
    case ID_SCRIPT_EDIT_ACTION:
        state.m_bEnabled = !GetActionNameAtCaret().IsEmpty();
        break;
    case ID_SCRIPT_DOUBLE_CLICK_EDIT:
        state.m_bChecked = GetDoubleClickEdit() != 0;
        break;
    case ID_SCRIPT_SHOW_WHITESPACE:
        state.m_bChecked = m_Control.IsWhitespaceShown();
        break;
    case ID_SCRIPT_COPY:
        state.m_bEnabled = m_Control.CanCopy();
        break;
    case ID_SCRIPT_CUT:
        state.m_bEnabled = m_Control.CanCut();
        break;
    case ID_SCRIPT_PASTE:
        state.m_bEnabled = m_Control.CanPaste();
        break;
    case ID_SCRIPT_UNDO:
        state.m_bEnabled = m_Control.CanUndo();
        break;
    case ID_SCRIPT_REDO:
        state.m_bEnabled = m_Control.CanRedo();
        break;
    default:
        break;
    }
    return state;
}

CString CScriptWindowCommands::GetActionNameAtCaret() const
{
    return m_Editor.GetActionAtCaret().m_strName;
}

// The editor's own rule for Ctrl+C alone; a hot key with more modifiers runs its command.
bool CScriptWindowCommands::OnControlKey(UINT nKey, BYTE nModifiers)
{
    return nModifiers == HOTKEYF_CONTROL && m_Editor.OnControlKey(nKey, nModifiers);
}

bool CScriptWindowCommands::OnRegisteredCommand(int nCommand)
{
    const SRegisteredEditorCommand* pCommand = FindRegisteredEditorCommand(nCommand);
    return pCommand && RunCommand(pCommand->nCommandId);
}

void CScriptWindowCommands::NewActionWizard()
{
    if (m_Editor.NewActionWizard())
        m_Host.OnScriptTextChanged();
    m_Control.TakeFocus();
}

void CScriptWindowCommands::EditAction()
{
    if (m_Editor.EditAction())
        m_Host.OnScriptTextChanged();
    m_Control.TakeFocus();
}

void CScriptWindowCommands::EditorSettings()
{
    m_Control.ExecuteCommand(CODE_CMD_SETTINGS);
    CHotKeySynchonizer(m_Control.GetHotKeys(), m_Host.GetAcceleratorTableOwner()).Synchronize();
}

void CScriptWindowCommands::ToggleBookmark()
{
    m_Control.ExecuteCommand(CODE_CMD_BOOKMARK_TOGGLE);
    m_Editor.RefreshBookmarkMargin();
}

void CScriptWindowCommands::ClearBookmarks()
{
    m_Control.ExecuteCommand(CODE_CMD_BOOKMARK_CLEAR_ALL);
    m_Control.SetProperty(CODE_PROP_LEFTMARGIN, 0);
}

void CScriptWindowCommands::InsertQuickScript(int nId)
{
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
    choice.m_nMode = REG_IMPORT_KEYS_AND_VALUES;
    const IRegistryStore* pStore = GetRegistryStore();
    if (!m_Host.ChooseRegistryKey(choice) || !pStore)
        return;
    const std::unique_ptr<IWorkingWithCancel> pBusy = m_Host.CreateBusyWindow();
    CRegistryValuesImport(choice.m_nRoot, choice.m_strKey, choice.m_nMode, choice.m_bSubkeys)
        .Run(*pStore, m_Control, pBusy.get());
    m_Host.OnScriptTextChanged();
}

void CScriptWindowCommands::ImportRegFile()
{
    const std::unique_ptr<IRegFileImporter> pImporter = m_Host.CreateRegFileImporter();
    CString strPath;
    if (!pImporter || !CRegFileImportCommand::ChooseFile(strPath))
        return;
    const std::unique_ptr<IWorkingWithCancel> pBusy = m_Host.CreateBusyWindow();
    (void)CRegFileImportCommand::Run(*pImporter, strPath, m_Control, *pBusy);
    m_Host.OnScriptTextChanged();
}

void CScriptWindowCommands::OnDoubleClick(bool bCtrlDown)
{
    if (bCtrlDown || GetDoubleClickEdit())
        EditAction();
}

// ---------------------------------------------------------------------------------------------------
// What the code editor asks

void CScriptWindowCommands::GetVariableNames(CStringList& names)
{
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
