#include "settings/ui/PrimerFilesPage.h"

#include "common/PathHelpers.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "project/BuildConfigList.h"
#include "project/ui/PrimerFilesListCtrl.h"
#include "settings/DuplicateNames.h"
#include "settings/PrimerFileRules.h"
#include "settings/ui/PrimerFilePropertiesDlg.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>
#include <wx/sizer.h>

CPrimerFilesPage::CPrimerFilesPage(wxWindow* pBook, CDesignDoc& doc)
    : CResourceListPage(pBook, "Primer Files", doc, kHelpTopic)
{
    CreateControls();
    InitList();
    Bind(wxEVT_MENU, &CPrimerFilesPage::OnCommand, this);
}

void CPrimerFilesPage::CreateControls()
{
    m_pList = new CPrimerFilesListCtrl(this, ID_LIST);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(MakeButton(ID_ADD_BUTTON, "&Add...", ICON_ADD, "Add a primer file", ID_LIST_ADD),
                  wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(
        MakeButton(ID_REMOVE_BUTTON, "&Remove", ICON_REMOVE, "Remove selected primer file(s)", ID_LIST_REMOVE),
        wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(
        MakeButton(ID_EDIT_BUTTON, "&Edit...", ICON_PROPERTIES, "Edit selected primer file", ID_LIST_PROPERTIES));
    LayOutList(m_pList, pButtons);
}

void CPrimerFilesPage::InitList()
{
    m_pList->AddColumn("Filename", 198);
    m_pList->AddColumn("Build Configurations", 116);
    m_pList->AddColumn("Delete On Exit", 100);
    m_pList->AddColumn("Used By Uninstall", 100);
    m_pList->SetProfileSection("PrimerFilesList");
    m_pList->SetObjectList(&m_Doc.m_Parts.m_ProjectData.m_PrimerFiles);
    if (!m_pList->InitList())
        return;
    SetList(m_pList, &m_ClipboardKind);
    m_pList->UseListCommands(*m_pList, &m_ClipboardKind);
    UpdateButtons();
    m_pList->ClearUndo();
    m_pList->CheckPoint();
}

std::vector<CResourceListPage::SMenuItem> CPrimerFilesPage::GetContextMenuItems() const
{
    std::vector<SMenuItem> items;
    for (const SMenuItem& item : GetListMenuItems())
        if (item.nCommand != ID_LIST_MOVE_UP && item.nCommand != ID_LIST_MOVE_DOWN)
            items.push_back(item);
    // The separator that stood before the moves goes with them.
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i].nCommand == 0 && items[i - 1].nCommand == 0)
            items.erase(items.begin() + static_cast<long>(i));
    return items;
}

void CPrimerFilesPage::OnCommand(wxCommandEvent& event)
{
    if (event.GetId() == ID_LIST_ADD)
        AddFile();
    else if (event.GetId() == ID_LIST_PROPERTIES)
        EditFile();
    else
        event.Skip();
}

void CPrimerFilesPage::ShowChangedRow(int nRow)
{
    m_pList->DeselectAll();
    m_pList->SelectAndFocusRow(nRow);
    m_pList->SetFocus();
    UpdateButtons();
    m_pList->CheckPoint();
}

void CPrimerFilesPage::AddFile()
{
    CPrimerFilePropertiesDlg dlg(this, m_Doc);
    BuildConfigList_SetAll(dlg.m_BuildConfigs);
    dlg.m_pExistingFiles = &m_Doc.m_Parts.m_ProjectData.m_PrimerFiles;
    if (dlg.DoModal() != IDOK)
        return;
    if (CPrimerFile* pReplaced = dlg.m_pReplaced) {
        dlg.ApplyTo(*pReplaced);
        m_pList->Refresh();
        ShowChangedRow(std::max(m_pList->FindRowByFileName(GetNamePart(pReplaced->m_SourcePath), 0), 0));
        return;
    }
    auto* pFile = new CPrimerFile;
    dlg.ApplyTo(*pFile);
    m_Doc.m_Parts.m_ProjectData.m_PrimerFiles.AddTail(pFile);
    m_pList->InsertObject(pFile, m_pList->GetRowCount());
    ShowChangedRow(m_pList->GetRowCount() - 1);
}

void CPrimerFilesPage::EditFile()
{
    auto* pFile = static_cast<CPrimerFile*>(m_pList->GetSelectedObject());
    if (!pFile)
        return;
    CPrimerFilePropertiesDlg dlg(this, m_Doc);
    dlg.LoadFrom(*pFile);
    dlg.m_pExistingFiles = &m_Doc.m_Parts.m_ProjectData.m_PrimerFiles;
    dlg.m_pEdited = pFile;
    if (dlg.DoModal() != IDOK)
        return;
    dlg.ApplyTo(*pFile);
    if (dlg.m_pReplaced)
        m_pList->DeleteObject(dlg.m_pReplaced);
    m_pList->RefreshList();
    ShowChangedRow(m_pList->FindObjectRow(pFile, 0));
}

bool CPrimerFilesPage::OnKillActive()
{
    std::vector<const CPrimerFile*> rows;
    for (int nRow = 0; nRow < m_pList->GetRowCount(); ++nRow)
        rows.push_back(static_cast<const CPrimerFile*>(m_pList->GetObjectAt(nRow)));
    const std::vector<CString> names = CPrimerFileRules::GetFileNames(rows);
    const std::vector<int> duplicates = CDuplicateNames::FindFirstGroup(names);
    m_pList->DeselectAll();
    if (duplicates.empty())
        return true;
    for (int nRow : duplicates)
        m_pList->SelectAndFocusRow(nRow);
    GetUserInterface().MessageBox(
        CPrimerFileRules::FormatDuplicateMessage(names[static_cast<size_t>(duplicates.front())]),
        CPrimerFileRules::kDuplicateCaption, MB_OK | MB_ICONWARNING);
    m_pList->SetFocus();
    UpdateButtons();
    return false;
}
