#include "scripting/CodeEditor.h"

#include "common/TextFunctions.h"
#include "common/VLTextFile.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/VirtualKeys.h"
#include "scripting/ActionTemplate.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/CodeEditorControl.h"
#include "scripting/CodeEditorHost.h"
#include "scripting/CodeLanguage.h"
#include "scripting/EditorCommandIds.h"
#include "scripting/HotKeyTable.h"
#include "scripting/LuaLineScanner.h"
#include "scripting/LuaSyntaxCheck.h"

#include <algorithm>

namespace {

constexpr const char* kLuaFilter = "Lua Files (*.lua)|*.lua|All files (*.*)|*.*||";
constexpr const char* kExportErrorCaption = "Export Error";
constexpr DWORD kLineNumberStyle = 10;
constexpr BYTE kCtrl = HOTKEYF_CONTROL;

SEditorPosition Caret(const ICodeEditorControl& control)
{
    SEditorPosition start;
    SEditorPosition end;
    control.GetSelection(start, end);
    return end;
}

bool HasModifier(BYTE nModifiers, BYTE nBit)
{
    return (nModifiers & nBit) != 0;
}

bool IsLuaFile(const CString& strPath)
{
    const int nDot = strPath.ReverseFind('.');
    return nDot >= 0 && strPath.Mid(nDot + 1).CompareNoCase("lua") == 0;
}

SFileDialogRequest LuaFileRequest(bool bOpen)
{
    SFileDialogRequest request;
    request.bOpen = bOpen;
    request.strFilter = kLuaFilter;
    request.strDefaultExt = "lua";
    request.strInitialName = "*.lua";
    request.bOverwritePrompt = !bOpen;
    return request;
}

void ReportFileFailure(const char* pszFormat, const CString& strPath)
{
    CString strText;
    strText.Format(pszFormat, strPath.GetString());
    GetUserInterface().MessageBox(strText, kExportErrorCaption, MB_ICONWARNING);
}

}  // namespace

CCodeEditor::CCodeEditor(ICodeEditorControl& control, ICodeEditorHost* pHost) : m_Control(control), m_pHost(pHost)
{
    m_Completion.SetActionTemplates(&m_Templates);
    m_Control.SetListener(this);
}

CCodeEditor::~CCodeEditor()
{
    m_Control.SetListener(nullptr);
    while (!m_Templates.IsEmpty())
        delete m_Templates.RemoveHead();
}

// ---------------------------------------------------------------------------------------------------
// Set-up

void CCodeEditor::InitializeControl(bool bBindTipKey)
{
    for (CodeWindowProperty nProperty : {CODE_PROP_HSCROLLBAR, CODE_PROP_VSCROLLBAR, CODE_PROP_COLORSYNTAX,
                                         CODE_PROP_HSPLITTER, CODE_PROP_VSPLITTER, CODE_PROP_SELBOUNDS})
        m_Control.SetProperty(nProperty, 1);
    m_Control.SetProperty(CODE_PROP_LEFTMARGIN, 0);
    CCodePreferences settings = m_Control.GetSettings();
    settings.m_nLineNumbersEnabled = 1;
    settings.m_nLineNumbersStartAt = 1;
    settings.m_nLineNumbersStyle = kLineNumberStyle;
    settings.m_bHasFont = true;
    settings.m_Font = CCodePreferences::GetDefaultFont();
    m_Control.ApplySettings(settings);
    m_Control.RegisterLanguage(kLuaLanguageName, CCodeLanguage::Lua());
    (void)m_Control.SelectLanguage(kLuaLanguageName);
    if (bBindTipKey)
        m_Control.GetHotKeys().Bind(SHotKey::Of(HOTKEYF_CONTROL | HOTKEYF_SHIFT, VK_SPACE), CODE_CMD_CODE_TIP);
}

bool CCodeEditor::SetActionTemplates(const CObList* pTemplates)
{
    if (!pTemplates)
        return false;
    for (const auto* pTemplate : ObjectsOf<const CActionTemplate>(*pTemplates))
        m_Templates.AddTail(pTemplate->CreateCopy());
    return true;
}

void CCodeEditor::LoadCodePreferences()
{
    CHotKeyTable& hotKeys = m_Control.GetHotKeys();
    const SHotKey ctrlA = SHotKey::Of(kCtrl, 'A');
    CCodePreferences prefs = m_Control.GetSettings();
    switch (prefs.LoadFile(m_strPreferencesFile)) {
    case CODE_PREFS_NO_FILE:
        SetFirstRunHotKeys(hotKeys);
        return;
    case CODE_PREFS_NO_ROOT:
        return;
    case CODE_PREFS_LOADED:
        m_Control.ApplySettings(prefs);
        if (!prefs.m_bHotKeysInFile) {
            hotKeys.RestoreDefaults();
            hotKeys.Bind(ctrlA, CODE_CMD_SELECT_ALL);
        }
        return;
    }
}

void CCodeEditor::SetFirstRunHotKeys(CHotKeyTable& hotKeys)
{
    const SHotKey ctrlA = SHotKey::Of(kCtrl, 'A');
    hotKeys.RestoreDefaults();
    const std::vector<SHotKey> selectAll = hotKeys.GetHotKeys(CODE_CMD_SELECT_ALL);
    if (!selectAll.empty())
        (void)hotKeys.Unbind(selectAll.front());
    (void)hotKeys.Unbind(ctrlA);
    hotKeys.Bind(ctrlA, CODE_CMD_SELECT_ALL);
    hotKeys.Bind(SHotKey::Of(kCtrl, 'Z'), CODE_CMD_UNDO);
}

bool CCodeEditor::SaveCodePreferences()
{
    return !m_strPreferencesFile.IsEmpty() && m_Control.GetSettings().SaveFile(m_strPreferencesFile);
}

void CCodeEditor::SetBookmarks(const std::vector<int>& lines)
{
    m_Control.SetBookmarks(lines);
    RefreshBookmarkMargin();
}

void CCodeEditor::SetTipLine(CTipLine tipLine)
{
    if (!tipLine)
        return;
    m_TipLine = std::move(tipLine);
    ShowActionTip();
}

void CCodeEditor::SetTipTexts(const CString& strAfterPrototype, const CString& strNoAction)
{
    m_strTipAfterPrototype = strAfterPrototype;
    m_strNoActionTip = strNoAction;
}

int CCodeEditor::GetDoubleClickEdit() const
{
    return m_pnDoubleClickEdit ? *m_pnDoubleClickEdit : m_nDoubleClickEdit;
}

void CCodeEditor::SetDoubleClickEdit(int nValue)
{
    (m_pnDoubleClickEdit ? *m_pnDoubleClickEdit : m_nDoubleClickEdit) = nValue;
}

// ---------------------------------------------------------------------------------------------------
// Actions, syntax and tips

bool CCodeEditor::CheckSyntax(bool bReportSuccess)
{
    int nErrorLine = 0;
    if (CheckEditorScriptSyntax(m_Control.GetAllText(), bReportSuccess, nErrorLine))
        return true;
    m_Control.GoToLine(std::max(nErrorLine - 1, 0));
    return false;
}

bool CCodeEditor::NewActionWizard()
{
    m_Control.TakeFocus();
    IActionDialogs* pDialogs = m_pHost ? m_pHost->GetActionDialogs() : nullptr;
    const bool bDone =
        pDialogs && CActionCallParser(&m_Templates).NewActionWizard(m_Control, *pDialogs, GetActionDialogContext());
    m_Control.Redraw();
    return bDone;
}

bool CCodeEditor::EditAction()
{
    IActionDialogs* pDialogs = m_pHost ? m_pHost->GetActionDialogs() : nullptr;
    const bool bDone =
        pDialogs && CActionCallParser(&m_Templates).EditAction(m_Control, *pDialogs, GetActionDialogContext());
    m_Control.Redraw();
    return bDone;
}

SActionDialogContext CCodeEditor::GetActionDialogContext() const
{
    SActionDialogContext context;
    context.m_pTemplates = &m_Templates;
    context.m_pObjects = m_pObjectList;
    context.m_strPicturePath = m_strWizardImagePath;
    context.m_ActionHelp = m_ActionHelp;
    return context;
}

SActionCallRange CCodeEditor::GetActionAtCaret() const
{
    return CActionCallParser(&m_Templates).GetActionAtCaret(m_Control);
}

void CCodeEditor::ShowActionTip()
{
    if (!m_TipLine)
        return;
    const CActionCallParser parser(&m_Templates);
    const SActionCallRange call = parser.GetActionAtCaret(m_Control);
    const CActionTemplate* pTemplate = call.m_strName.IsEmpty() ? nullptr : parser.FindTemplate(call.m_strName);
    m_TipLine(pTemplate ? pTemplate->GetPrototype() + m_strTipAfterPrototype : m_strNoActionTip);
}

void CCodeEditor::RefreshBookmarkMargin()
{
    ::RefreshBookmarkMargin(m_Control);
}

// ---------------------------------------------------------------------------------------------------
// Inserts

void CCodeEditor::Insert(const CString& strText)
{
    m_Control.ReplaceSelection(strText);
}

void CCodeEditor::InsertVariable()
{
    if (!m_pHost)
        return;
    CStringList names;
    m_pHost->GetVariableNames(names);
    CString strName;
    if (m_pHost->ChooseVariable(names, strName))
        Insert(strName);
}

void CCodeEditor::InsertFilePath()
{
    SFileDialogRequest request;
    request.strFilter = "All Files (*.*)|*.*||";
    request.strInitialName = "*.*";
    request.bOverwritePrompt = false;
    std::vector<CString> paths;
    if (GetUserInterface().FileDialog(request, paths) && !paths.empty())
        Insert(EscapeLuaString(paths.front()));
}

void CCodeEditor::InsertFolderPath()
{
    CString strFolder;
    if (GetUserInterface().FolderDialog("Select Folder", CString(), strFolder) && !strFolder.IsEmpty())
        Insert(EscapeLuaString(strFolder));
}

void CCodeEditor::InsertFileReference()
{
    CString strReference;
    if (m_pHost && m_pHost->ChooseFileReference(strReference))
        Insert(MakeSessionVarExpandCall(strReference));
}

void CCodeEditor::OnScriptOpen(const char* pszFailureFormat)
{
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(LuaFileRequest(true), paths) || paths.empty())
        return;
    if (!m_Control.LoadFile(paths.front()))
        ReportFileFailure(pszFailureFormat, paths.front());
}

void CCodeEditor::OnScriptSave()
{
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(LuaFileRequest(false), paths) || paths.empty())
        return;
    if (!m_Control.SaveFile(paths.front()))
        ReportFileFailure("Failed to save text file:\n\n%s", paths.front());
}

// ---------------------------------------------------------------------------------------------------
// The context menu's commands

namespace {

// The context menu's editing commands, as the editor command table runs them.
constexpr SEditorCommandId kEditorCommandIds[] = {
    {ID_CODE_CUT, CODE_CMD_CUT},
    {ID_CODE_COPY, CODE_CMD_COPY},
    {ID_CODE_PASTE, CODE_CMD_PASTE},
    {ID_CODE_UNDO, CODE_CMD_UNDO},
    {ID_CODE_REDO, CODE_CMD_REDO},
    {ID_CODE_FIND, CODE_CMD_FIND},
    {ID_CODE_REPLACE, CODE_CMD_REPLACE},
    {ID_CODE_SHOW_WHITESPACE, CODE_CMD_TOGGLE_WHITESPACE},
    {ID_CODE_UPPER_CASE, CODE_CMD_UPPER_CASE},
    {ID_CODE_LOWER_CASE, CODE_CMD_LOWER_CASE},
    {ID_CODE_BOOKMARK_TOGGLE, CODE_CMD_BOOKMARK_TOGGLE},
    {ID_CODE_BOOKMARK_CLEAR_ALL, CODE_CMD_BOOKMARK_CLEAR_ALL},
    {ID_CODE_BOOKMARK_PREVIOUS, CODE_CMD_BOOKMARK_PREVIOUS},
    {ID_CODE_BOOKMARK_NEXT, CODE_CMD_BOOKMARK_NEXT},
    {ID_CODE_BOOKMARK_FIRST, CODE_CMD_BOOKMARK_FIRST},
    {ID_CODE_BOOKMARK_LAST, CODE_CMD_BOOKMARK_LAST},
    {ID_CODE_RECORD_MACRO, CODE_CMD_RECORD_MACRO},
    {ID_CODE_EDITOR_SETTINGS, CODE_CMD_SETTINGS},
    {ID_CODE_PRINT, EDITOR_CMD_PRINT},
};

constexpr CEditorCommandIds kEditorCommands(kEditorCommandIds, ID_CODE_PLAY_MACRO_1);

struct SOwnCommand {
    int nId;
    void (*pRun)(CCodeEditor& editor);
};

// The action editor's own commands, which no control has.
constexpr SOwnCommand kOwnCommands[] = {
    {ID_CODE_ADD_ACTION, [](CCodeEditor& editor) { (void)editor.NewActionWizard(); }},
    {ID_CODE_EDIT_ACTION, [](CCodeEditor& editor) { (void)editor.EditAction(); }},
    {ID_CODE_INSERT_VARIABLE, [](CCodeEditor& editor) { editor.InsertVariable(); }},
    {ID_CODE_INSERT_FILE_PATH, [](CCodeEditor& editor) { editor.InsertFilePath(); }},
    {ID_CODE_INSERT_FOLDER_PATH, [](CCodeEditor& editor) { editor.InsertFolderPath(); }},
    {ID_CODE_INSERT_FILE_REFERENCE, [](CCodeEditor& editor) { editor.InsertFileReference(); }},
    {ID_CODE_OPEN_SCRIPT, [](CCodeEditor& editor) { editor.OnScriptOpen(); }},
    {ID_CODE_SAVE_SCRIPT, [](CCodeEditor& editor) { editor.OnScriptSave(); }},
    {ID_CODE_SYNTAX_CHECK, [](CCodeEditor& editor) { (void)editor.CheckSyntax(true); }},
    {ID_CODE_DOUBLE_CLICK_EDITS,
     [](CCodeEditor& editor) { editor.SetDoubleClickEdit(editor.GetDoubleClickEdit() ? 0 : 1); }},
};

}  // namespace

bool CCodeEditor::RunCommand(int nId)
{
    if (nId == ID_CODE_BOOKMARK_TOGGLE)
        m_Control.SetModified();  // an event keeps its bookmarks in the project
    if (kEditorCommands.Run(m_Control, nId))
        return true;
    const auto* pOwn = std::find_if(std::begin(kOwnCommands), std::end(kOwnCommands),
                                    [&](const SOwnCommand& command) { return command.nId == nId; });
    if (pOwn == std::end(kOwnCommands))
        return false;
    pOwn->pRun(*this);
    return true;
}

bool CCodeEditor::HasSelection() const
{
    SEditorPosition start;
    SEditorPosition end;
    m_Control.GetSelection(start, end);
    return !(start == end);
}

SCodeMenuItemState CCodeEditor::GetMenuItemState(int nId) const
{
    SCodeMenuItemState state;
    if (kEditorCommands.GetState(m_Control, nId, state))
        return state;
    if (nId == ID_CODE_EDIT_ACTION)
        state.m_bEnabled = !GetActionAtCaret().m_strName.IsEmpty();
    else if (nId == ID_CODE_DOUBLE_CLICK_EDITS)
        state.m_bChecked = GetDoubleClickEdit() != 0;
    return state;
}

// ---------------------------------------------------------------------------------------------------
// Keys, clicks, drops and help

bool CCodeEditor::OnCompletionKey(UINT nKey, BYTE nModifiers)
{
    if ((nKey == VK_TAB || (nKey == VK_SPACE && HasModifier(nModifiers, kCtrl))) && m_bCompletionTip) {
        AcceptCompletion();
        return true;
    }
    if ((nKey == VK_BACK || nKey == VK_LEFT) && m_bMemberList) {
        m_bMemberList = false;
        m_bListJustClosed = false;
        m_Control.CloseList();
    }
    return false;
}

bool CCodeEditor::OnKeyDown(UINT nKey, BYTE nModifiers)
{
    const bool bMemberList = m_bMemberList;
    if (OnCompletionKey(nKey, nModifiers))
        return true;
    if (bMemberList != m_bMemberList || !HasModifier(nModifiers, kCtrl))
        return false;
    switch (nKey) {
    case 'E':
        (void)EditAction();
        break;
    case VK_F7:
        (void)CheckSyntax(true);
        break;
    case 'B':
        InsertVariable();
        break;
    case 'L':
        InsertFilePath();
        break;
    case 'D':
        InsertFolderPath();
        break;
    case 'R':
        InsertFileReference();
        break;
    default:
        break;
    }
    return false;
}

void CCodeEditor::OnKeyUp(UINT nKey, BYTE nModifiersDown)
{
    const std::vector<SHotKey> keys = m_Control.GetHotKeys().GetHotKeys(CODE_CMD_BOOKMARK_TOGGLE);
    if (keys.empty() || keys.front().m_nKey1 != nKey)
        return;
    const BYTE nNamed = keys.front().m_nModifiers1;
    for (BYTE nBit : {HOTKEYF_CONTROL, HOTKEYF_SHIFT, HOTKEYF_ALT}) {
        if (HasModifier(nNamed, nBit) && HasModifier(nModifiersDown, nBit)) {
            RefreshBookmarkMargin();
            return;
        }
    }
}

void CCodeEditor::OnDoubleClick(bool bCtrlDown)
{
    if (bCtrlDown || GetDoubleClickEdit())
        (void)EditAction();
}

void CCodeEditor::OnDropFiles(const std::vector<CString>& paths)
{
    for (const CString& strPath : paths) {
        CString strFileText;
        if (!IsLuaFile(strPath) || CVLTextFile::ReadTextFile(strPath, strFileText) != TEXT_FILE_OK)
            continue;
        const CString strOld = m_Control.GetAllText();
        m_Control.SetAllText(strOld.IsEmpty() ? strFileText : strOld + "\r\n" + strFileText);
        m_Control.SetModified();
        const int nLast = m_Control.GetLineCount() - 1;
        const SEditorPosition end{nLast, m_Control.GetLineText(nLast).GetLength()};
        m_Control.SetSelection(end, end);
        m_Control.ExecuteCommand(CODE_CMD_FILES_APPENDED);
    }
}

bool CCodeEditor::OnHelp()
{
    if (!m_ActionHelp)
        return false;
    const SActionCallRange call = GetActionAtCaret();
    if (!call.m_strName.IsEmpty())
        m_ActionHelp(call.m_strName);
    else if (m_pHost)
        m_pHost->DisplayHelpTopic(kEditorHelpTopic);
    return true;
}

bool CCodeEditor::OnControlKey(UINT nKey, BYTE nModifiers)
{
    return nKey == 'C' && HasModifier(nModifiers, kCtrl) && !HasSelection();
}

// ---------------------------------------------------------------------------------------------------
// Typing, the list and the tips

bool CCodeEditor::IsCodeAtCaret() const
{
    const ECodeTextKind nKind = m_Control.GetTextKindAtCaret();
    return nKind == CODE_TEXT_CODE || nKind == CODE_TEXT_NONE;
}

bool CCodeEditor::OnCharTyping(char ch, bool bCtrlDown)
{
    if (!(m_bCompletionTip || m_bListJustClosed) || !(ch == '\t' || (ch == ' ' && bCtrlDown)))
        return false;
    if (m_bCompletionTip)
        AcceptCompletion();
    m_bListJustClosed = false;
    ShowActionTip();
    return true;
}

void CCodeEditor::OnCharAdded(char ch, bool)
{
    m_bListJustClosed = false;
    if (ch == '(' && m_bCompletionTip) {
        m_bCompletionTip = false;
        m_Control.CloseTip();
    }
    if (ch == ')' && m_Control.IsTipShown())
        m_Control.CloseTip();
    if (ch == '(' || ch == ')')
        m_Control.ExecuteCommand(CODE_CMD_CODE_TIP);
    m_bCompletionTip = false;
    SEditorPosition start;
    SEditorPosition end;
    CCodeCompletion::GetWordRangeAtCaret(m_Control, start, end);
    m_strTypedWord = m_Control.GetLineText(end.m_nLine).Mid(start.m_nColumn, end.m_nColumn - start.m_nColumn);
    if (ch == '.' && !m_Completion.BuildMemberList(m_strTypedWord).empty()) {
        m_bMemberList = true;
        m_Control.ExecuteCommand(CODE_CMD_LIST_MEMBERS);
    }
    CString strCandidate;
    if (IsCodeAtCaret() && m_Completion.FindCompletion(m_strTypedWord, strCandidate) &&
        strCandidate != m_strTypedWord) {
        m_strCandidate = strCandidate;
        m_bCompletionTip = true;
        m_Control.ExecuteCommand(CODE_CMD_CODE_TIP);
    }
    ShowActionTip();
}

void CCodeEditor::AcceptCompletion()
{
    SEditorPosition start;
    SEditorPosition end;
    CCodeCompletion::GetWordRangeAtCaret(m_Control, start, end);
    m_Control.SetSelection(start, end);
    m_Control.ReplaceSelection(m_strCandidate);
    m_bCompletionTip = false;
    m_Control.CloseTip();
    if (m_Control.IsListShown())
        m_Control.CloseList();
}

void CCodeEditor::SelectWordBeforeCaret()
{
    const SEditorPosition caret = Caret(m_Control);
    const int nStart = CLuaLineScanner::FindIdentifierStart(m_Control.GetLineText(caret.m_nLine), caret.m_nColumn);
    m_Control.SetSelection({caret.m_nLine, std::clamp(nStart, 0, caret.m_nColumn)}, caret);
}

void CCodeEditor::OnListRequested()
{
    if (!IsCodeAtCaret())
        return;
    const SEditorPosition caret = Caret(m_Control);
    const std::vector<SCodeListItem> items =
        m_Completion.GetListItems(m_Control.GetLineText(caret.m_nLine), m_bMemberList);
    int nSelected = m_bMemberList && !items.empty() ? 0 : -1;
    if (!m_bMemberList) {
        SEditorPosition anchor = m_TipAnchor;
        const CString strWord = m_Completion.GetActionNameBeforeParen(m_Control, false, anchor);
        for (size_t i = 0; i < items.size() && nSelected < 0; ++i)
            if (items[i].m_strText.Left(strWord.GetLength()).CompareNoCase(strWord) == 0)
                nSelected = static_cast<int>(i);
    }
    m_Control.ShowList(items, nSelected);
}

void CCodeEditor::OnListItemChosen(const SCodeListItem& item)
{
    CString strText = item.m_strText;
    SelectWordBeforeCaret();
    m_bListJustClosed = true;
    if (m_bMemberList) {
        m_bMemberList = false;
        SEditorPosition start;
        SEditorPosition end;
        m_Control.GetSelection(start, end);
        const CString strLine = m_Control.GetLineText(end.m_nLine);
        strText = CCodeCompletion::ComposeMemberChoice(strLine.Mid(start.m_nColumn, end.m_nColumn - start.m_nColumn),
                                                       strLine, item.m_strText);
    }
    m_Control.ReplaceSelection(strText);
    m_Control.TakeFocus();
}

void CCodeEditor::OnTipRequested()
{
    if (!IsCodeAtCaret())
        return;
    if (m_bCompletionTip) {
        m_Control.ShowTip(m_strCandidate, CODE_TIP_COMPLETION);
        return;
    }
    CString strName = m_Completion.GetActionNameBeforeParen(m_Control, true, m_TipAnchor);
    if (strName.IsEmpty())
        strName = GetActionAtCaret().m_strName;
    const CActionTemplate* pTemplate = CActionCallParser(&m_Templates).FindTemplate(strName);
    if (!pTemplate)
        return;
    m_Control.ShowTip(pTemplate->GetPrototype(), CODE_TIP_ARGUMENTS);
    m_Control.SetTipArgument(0);
}

void CCodeEditor::OnTipCaretMoved()
{
    if (m_bCompletionTip)
        return;
    if (m_Control.GetTipKind() != CODE_TIP_ARGUMENTS) {
        m_Control.CloseTip();
        return;
    }
    const SEditorPosition caret = Caret(m_Control);
    const bool bBeforeAnchor = caret.m_nLine < m_TipAnchor.m_nLine ||
        (caret.m_nLine == m_TipAnchor.m_nLine && caret.m_nColumn < m_TipAnchor.m_nColumn);
    const int nArgument = bBeforeAnchor ? -1 : CCodeCompletion::GetArgumentIndexAtCaret(m_Control, m_TipAnchor);
    if (nArgument < 0)
        m_Control.CloseTip();
    else
        m_Control.SetTipArgument(nArgument);
}
