#include "settings/ui/GlobalIncludesScriptFilesPage.h"

#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "project/BuildConfigList.h"
#include "project/ui/ScriptFilesListCtrl.h"
#include "settings/DuplicateNames.h"
#include "settings/IncludeScriptRules.h"
#include "settings/ScriptEditorLauncher.h"
#include "settings/ui/GlobalScriptIncludeProperties.h"
#include "shell/DirectoryManager.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

void CopyList(const CStringList& from, CStringList& to)
{
    to.RemoveAll();
    to.AddTail(&from);
}

}  // namespace

CGlobalIncludesScriptFilesPage::CGlobalIncludesScriptFilesPage(wxWindow* pBook, CDesignDoc& doc)
    : CResourceListPage(pBook, "Global Script Files", doc, kHelpTopic)
{
    CreateControls();
    InitList();
    Bind(wxEVT_MENU, &CGlobalIncludesScriptFilesPage::OnCommand, this);
}

void CGlobalIncludesScriptFilesPage::CreateControls()
{
    m_pList = new CScriptFilesListCtrl(this, ID_LIST);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    const auto add = [&](wxWindow* pButton) { pButtons->Add(pButton, wxSizerFlags().Border(wxRIGHT)); };
    add(MakeButton(ID_ADD_BUTTON, "&Add...", ICON_ADD, "Add a script file", ID_LIST_ADD));
    add(MakeButton(ID_REMOVE_BUTTON, "&Remove", ICON_REMOVE, "Remove selected script file(s)", ID_LIST_REMOVE));
    add(MakeButton(ID_EDIT_BUTTON, "&Edit...", ICON_PROPERTIES, "Edit selected script file", ID_LIST_PROPERTIES));
    add(MakeButton(ID_MOVE_UP_BUTTON, "", ICON_MOVE_UP, "Move selected script file up", ID_LIST_MOVE_UP));
    add(MakeButton(ID_MOVE_DOWN_BUTTON, "", ICON_MOVE_DOWN, "Move selected script file down", ID_LIST_MOVE_DOWN));
    pButtons->AddStretchSpacer();
    pButtons->Add(MakeButton(ID_EDIT_SCRIPTS, "Edit &Script...", ICON_PROPERTIES, "Edit the selected item's script",
                             ID_EDIT_SCRIPTS));
    LayOutList(m_pList, pButtons);
}

// The first snapshot is the state the page opened with: undo never goes behind it.
void CGlobalIncludesScriptFilesPage::InitList()
{
    m_pList->AddColumn("Filename", 406);
    m_pList->AddColumn("Build Configurations", 108);
    m_pList->SetProfileSection("LuaIncludesList");
    m_pList->SetObjectList(&m_Doc.m_Parts.m_GlobalIncludes);
    if (!m_pList->InitList())
        return;
    SetList(m_pList, &m_ClipboardKind);
    UpdateButtons();
    m_pList->ClearUndo();
    m_pList->CheckPoint();
}

bool CGlobalIncludesScriptFilesPage::IsCommandEnabled(int nCommand) const
{
    return nCommand == ID_EDIT_SCRIPTS ? GetStates().CanRemove() : CResourceListPage::IsCommandEnabled(nCommand);
}

void CGlobalIncludesScriptFilesPage::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_LIST_ADD:
        OnAdd();
        break;
    case ID_LIST_PROPERTIES:
        OnProperties();
        break;
    case ID_LIST_REMOVE:
        OnRemove();
        break;
    case ID_LIST_MOVE_UP:
        OnMoveUp();
        break;
    case ID_LIST_MOVE_DOWN:
        OnMoveDown();
        break;
    case ID_LIST_COPY:
        OnCopy();
        break;
    case ID_LIST_CUT:
        OnCut();
        break;
    case ID_LIST_PASTE:
        OnPaste();
        break;
    case ID_LIST_UNDO:
        OnUndo();
        break;
    case ID_LIST_REDO:
        OnRedo();
        break;
    case ID_LIST_SELECT_ALL:
        m_pList->SelectAll();
        break;
    case ID_LIST_SELECT_NONE:
        m_pList->DeselectAll();
        break;
    case ID_EDIT_SCRIPTS:
        OnEditScripts();
        break;
    default:
        event.Skip();
        return;
    }
    UpdateButtons();
}

std::vector<const CGlobalIncludeLuaFile*> CGlobalIncludesScriptFilesPage::GetRows() const
{
    std::vector<const CGlobalIncludeLuaFile*> rows;
    for (int nRow = 0; nRow < m_pList->GetRowCount(); ++nRow)
        rows.push_back(static_cast<const CGlobalIncludeLuaFile*>(m_pList->GetObjectAt(nRow)));
    return rows;
}

std::vector<const CGlobalIncludeLuaFile*> CGlobalIncludesScriptFilesPage::GetSelectedEntries() const
{
    std::vector<const CGlobalIncludeLuaFile*> entries;
    for (int nRow : m_pList->GetSelectedRows())
        entries.push_back(static_cast<const CGlobalIncludeLuaFile*>(m_pList->GetObjectAt(nRow)));
    return entries;
}

void CGlobalIncludesScriptFilesPage::ShowRow(int nRow)
{
    m_pList->DeselectAll();
    m_pList->SelectAndFocusRow(nRow);
    m_pList->SetFocus();
}

void CGlobalIncludesScriptFilesPage::OnAdd()
{
    CGlobalScriptIncludeProperties dlg(this, m_Doc);
    BuildConfigList_SetAll(dlg.m_BuildConfigs);
    dlg.m_pExistingFiles = &m_Doc.m_Parts.m_GlobalIncludes;
    if (dlg.DoModal() != IDOK)
        return;
    CGlobalIncludeLuaFile* pEntry = dlg.m_pReplaced;
    if (!pEntry) {
        pEntry = new CGlobalIncludeLuaFile;
        m_Doc.m_Parts.m_GlobalIncludes.AddTail(pEntry);
        m_pList->InsertObject(pEntry, m_pList->GetRowCount());
    }
    pEntry->m_VLReq = 0;
    pEntry->m_Filename = dlg.m_strFilename;
    CopyList(dlg.m_BuildConfigs, pEntry->m_BuildConfigs);
    m_pList->Refresh();
    const int nRow =
        dlg.m_pReplaced ? std::max(m_pList->FindItemByFilename(pEntry->m_Filename, 0), 0) : m_pList->GetRowCount() - 1;
    ShowRow(nRow);
    m_pList->CheckPoint();
}

void CGlobalIncludesScriptFilesPage::OnProperties()
{
    auto* pEntry = static_cast<CGlobalIncludeLuaFile*>(m_pList->GetSelectedObject());
    if (!pEntry)
        return;
    CGlobalScriptIncludeProperties dlg(this, m_Doc);
    dlg.m_strFilename = pEntry->m_Filename;
    CopyList(pEntry->m_BuildConfigs, dlg.m_BuildConfigs);
    dlg.m_pExistingFiles = &m_Doc.m_Parts.m_GlobalIncludes;
    dlg.m_pEdited = pEntry;
    if (dlg.DoModal() != IDOK)
        return;
    pEntry->m_Filename = dlg.m_strFilename;
    CopyList(dlg.m_BuildConfigs, pEntry->m_BuildConfigs);
    if (dlg.m_pReplaced)
        m_pList->DeleteObject(dlg.m_pReplaced);
    m_pList->CheckPoint();
    m_pList->RefreshList();
    ShowRow(m_pList->FindItemByData(pEntry, 0));
}

bool CGlobalIncludesScriptFilesPage::ConfirmRemoval()
{
    for (const CGlobalIncludeLuaFile* pEntry :
         CIncludeScriptRules::GetRemovalsToConfirm(GetSelectedEntries(), GetRows()))
        if (GetUserInterface().MessageBox(CIncludeScriptRules::FormatRemoveQuestion(pEntry->m_Filename),
                                          CIncludeScriptRules::kRemoveCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    return true;
}

void CGlobalIncludesScriptFilesPage::OnRemove()
{
    if (!ConfirmRemoval() || m_pList->DeleteSelected() == 0)
        return;
    m_pList->CheckPoint();
}

void CGlobalIncludesScriptFilesPage::OnMoveUp()
{
    if (!m_pList->MoveSelectedUp())
        return;
    m_pList->CheckPoint();
    m_pList->SetFocus();
}

void CGlobalIncludesScriptFilesPage::OnMoveDown()
{
    if (!m_pList->MoveSelectedDown())
        return;
    m_pList->CheckPoint();
    m_pList->SetFocus();
}

void CGlobalIncludesScriptFilesPage::OnCopy()
{
    (void)m_pList->CopySelected(m_ClipboardKind);
}

void CGlobalIncludesScriptFilesPage::OnCut()
{
    OnCopy();
    if (m_pList->GetSelectedRowCount() > 0)
        OnRemove();
}

// Each pasted entry is one step of the list's undo; duplicates are left to the check on leaving.
void CGlobalIncludesScriptFilesPage::OnPaste()
{
    (void)m_pList->PasteFromClipboard(m_ClipboardKind, [this] { m_pList->CheckPoint(); });
}

void CGlobalIncludesScriptFilesPage::OnUndo()
{
    if (!m_pList->CanUndo())
        return;
    (void)m_pList->Undo();  // a snapshot that did not read whole still leaves what it read; the rows show that
    m_pList->RefreshList();
}

void CGlobalIncludesScriptFilesPage::OnRedo()
{
    if (!m_pList->CanRedo())
        return;
    (void)m_pList->Redo();
    m_pList->RefreshList();
}

void CGlobalIncludesScriptFilesPage::OnEditScripts()
{
    const std::vector<const CGlobalIncludeLuaFile*> entries = GetSelectedEntries();
    if (entries.empty())
        return;
    m_Doc.RefreshBuildConstants(nullptr, nullptr);  // "#TSYDIR#" and the rest as they are now
    CScriptEditorLauncher launcher(m_Doc.GetDirectories().GetAppFile(APP_FILE_SCRIPT_EDITOR));
    (void)launcher.Start(CScriptEditorLauncher::BuildArguments(entries, m_Doc.m_BuildConstants));  // says its failure
}

bool CGlobalIncludesScriptFilesPage::OnKillActive()
{
    const std::vector<CString> names = CIncludeScriptRules::GetFileNames(GetRows());
    const std::vector<int> duplicates = CDuplicateNames::FindFirstGroup(names);
    m_pList->DeselectAll();
    if (duplicates.empty())
        return true;
    for (int nRow : duplicates)
        m_pList->SelectAndFocusRow(nRow);
    GetUserInterface().MessageBox(
        CIncludeScriptRules::FormatDuplicateMessage(names[static_cast<size_t>(duplicates.front())]),
        CIncludeScriptRules::kDuplicateCaption, MB_OK | MB_ICONWARNING);
    m_pList->SetFocus();
    UpdateButtons();
    return false;
}
