#include "settings/ui/PackagesPage.h"

#include "common/ArchiveCopy.h"
#include "common/ClipboardFunctions.h"
#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/VLXTPopupButton.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/wx/WxText.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYPackage.h"
#include "settings/PackageListEditor.h"
#include "settings/PackageTextsFile.h"
#include "settings/ui/PackagePropertiesDlg.h"
#include "settings/ui/PackageTreeCtrl.h"
#include "shell/AppProfile.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <memory>

namespace {

constexpr int kCopyGrowBytes = 8192;

}  // namespace

CPackagesPage::CPackagesPage(wxWindow* pBook, CDesignDoc& doc, CPackageListEditor& editor, bool bTrackFiles)
    : CSettingsPage(pBook, "Packages", doc, "PACKAGE_SETTINGS"),
      m_Editor(editor),
      m_bTrackFiles(bTrackFiles)
{
    CreateControls();
    m_pTree->SetPackageList(&editor.GetPackages());
    static_assert(ID_LAST_OPTION_CHECK - ID_FIRST_OPTION_CHECK + 1 == 2, "Show files and Show tips");
    static_assert(ID_FIRST_LIST_BUTTON <= ID_REMOVE_BUTTON && ID_EDIT_BUTTON <= ID_LAST_LIST_BUTTON,
                  "Add, Remove, Edit and Duplicate lie in the range");
    static_assert(ID_ADVANCED_BUTTON > ID_LAST_LIST_BUTTON, "Advanced has its own handler");
    Bind(wxEVT_CHECKBOX, &CPackagesPage::OnOptions, this, ID_FIRST_OPTION_CHECK, ID_LAST_OPTION_CHECK);
    Bind(wxEVT_BUTTON, &CPackagesPage::OnButton, this, ID_FIRST_LIST_BUTTON, ID_LAST_LIST_BUTTON);
    Bind(wxEVT_BUTTON, &CPackagesPage::OnAdvanced, this, ID_ADVANCED_BUTTON);
    Bind(wxEVT_MENU, &CPackagesPage::OnMenu, this);
    m_pTree->Bind(wxEVT_TREE_KEY_DOWN, &CPackagesPage::OnTreeKey, this);
    m_pTree->Bind(wxEVT_TREE_ITEM_MENU, &CPackagesPage::OnTreeMenu, this);
    m_pTree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CPackagesPage::OnTreeActivated, this);
    m_pTree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& event) {
        UpdateButtons();
        event.Skip();
    });
    m_pShowFiles->SetValue(true);
    m_pInfoTips->SetValue(true);
}

void CPackagesPage::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pOptions = new wxBoxSizer(wxHORIZONTAL);
    pOptions->AddStretchSpacer();
    m_pShowFiles = new wxCheckBox(this, ID_SHOW_FILES_CHECK, "Show &files");
    m_pInfoTips = new wxCheckBox(this, ID_INFO_TIPS_CHECK, "Show &tips");
    pOptions->Add(m_pShowFiles, wxSizerFlags().Border(wxRIGHT));
    pOptions->Add(m_pInfoTips);
    pTop->Add(pOptions, wxSizerFlags().Expand().Border());
    m_pTree = new CPackageTreeCtrl(this, ID_TREE, m_Doc.m_Parts.m_ArchiveFiles, m_Doc.m_Parts.m_ExternalFiles,
                                   m_Doc.GetDefaultLanguage());
    pTop->Add(m_pTree, AnchorFlags(0, 0, 1, 1).Border(wxLEFT | wxRIGHT));
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    struct {
        int nId;
        int nIconId;
        const char* pszTip;
    } const buttons[] = {
        {ID_ADD_BUTTON, ICON_ADD, "Add a new package"},
        {ID_REMOVE_BUTTON, ICON_REMOVE, "Remove selected package(s)"},
        {ID_EDIT_BUTTON, ICON_PROPERTIES, "Edit selected package"},
        {ID_DUPLICATE_BUTTON, ICON_COPY, "Duplicate selected package"},
    };
    for (const auto& button : buttons) {
        auto* pButton = new wxBitmapButton(this, button.nId, CProgramPictureLoader::LoadIconPicture(button.nIconId));
        pButton->SetToolTip(button.pszTip);
        pButtons->Add(pButton, wxSizerFlags().Border(wxRIGHT, 4));
    }
    auto* pAdvanced = new CVLXTPopupButton(this, ID_ADVANCED_BUTTON, "Advanced");
    pAdvanced->SetDownArrow(true);
    pAdvanced->SetToolTip("Advanced options");
    pButtons->Add(pAdvanced, wxSizerFlags().Border(wxLEFT, 8));
    pTop->Add(pButtons, wxSizerFlags().Border());
    SetSizer(pTop);
}

bool CPackagesPage::TransferDataToWindow()
{
    m_pTree->SetShowFiles(m_pShowFiles->GetValue());
    m_pTree->SetInfoTips(m_pInfoTips->GetValue());
    const CTSYPackage* pSelected = m_pTree->GetSelectedPackage();
    m_pTree->Refill();
    if (const wxTreeItemId item = m_pTree->FindPackageItem(pSelected); item.IsOk())
        m_pTree->SelectItem(item);  // a page shown again keeps its selection
    UpdateButtons();
    if (m_Editor.GetUndoCount() == 0)
        m_Editor.CheckPoint();  // the state at opening is the oldest snapshot
    return true;
}

// The page edits the sheet's copy as it goes.
bool CPackagesPage::TransferDataFromWindow()
{
    return true;
}

void CPackagesPage::UpdateButtons()
{
    const bool bPackage = m_pTree->IsPackageSelected();
    for (int nId : {ID_REMOVE_BUTTON, ID_EDIT_BUTTON, ID_DUPLICATE_BUTTON})
        FindWindow(nId)->Enable(bPackage);
}

bool CPackagesPage::IsCommandEnabled(int nCommand) const
{
    const bool bPackage = m_pTree->IsPackageSelected();
    switch (nCommand) {
    case ID_ADD_PACKAGE:
        return true;
    case ID_UNDO:
        return m_Editor.CanUndo();
    case ID_REDO:
        return m_Editor.CanRedo();
    case ID_PASTE:
        return ClipboardTextHasTag(kClipboardFormat) != FALSE;
    case ID_CUT:
    case ID_COPY:
    case ID_REMOVE_PACKAGE:
    case ID_DUPLICATE_PACKAGE:
    case ID_EDIT_PACKAGE:
    case ID_IMPORT_TEXTS:
        return bPackage;
    default:
        return nCommand >= ID_EXPORT_FIRST && nCommand <= ID_EXPORT_LAST && bPackage;
    }
}

void CPackagesPage::RunCommand(int nCommand)
{
    if (!IsCommandEnabled(nCommand))
        return;
    switch (nCommand) {
    case ID_ADD_PACKAGE:
        AddPackage();
        break;
    case ID_REMOVE_PACKAGE:
        RemovePackage();
        break;
    case ID_EDIT_PACKAGE:
        EditPackage();
        break;
    case ID_DUPLICATE_PACKAGE:
        DuplicatePackage();
        break;
    case ID_UNDO:
        Undo();
        break;
    case ID_REDO:
        Redo();
        break;
    case ID_CUT:
        CopyPackage();
        RemovePackage();
        break;
    case ID_COPY:
        CopyPackage();
        break;
    case ID_PASTE:
        PastePackages();
        break;
    case ID_IMPORT_TEXTS:
        ImportTexts();
        break;
    default:
        ExportTexts(nCommand - ID_EXPORT_FIRST);
        break;
    }
    UpdateButtons();
}

void CPackagesPage::AddPackage()
{
    std::unique_ptr<CTSYPackage> pPackage(m_Editor.CreatePackage());
    CPackagePropertiesDlg dialog(this, m_Doc, *pPackage);
    dialog.SetNewPackageMode(true);
    dialog.SetPackageList(&m_Editor.GetPackages());
    if (dialog.DoModal() != IDOK)
        return;
    if (!m_pTree->InsertPackageItem(pPackage.get(), CString(), wxTreeItemId()).IsOk())
        return;
    m_Editor.AppendPackage(pPackage.release());
    m_pTree->SetFocus();
}

// The dialog writes into the package: Cancel restores it from its copy.
void CPackagesPage::EditPackage()
{
    CTSYPackage* pPackage = m_pTree->GetSelectedPackage();
    CMemFile copy(kCopyGrowBytes);
    CTSYPackage backup;
    if (!pPackage || !CopyThroughArchive(*pPackage, backup, copy))
        return;
    const CString strOldId = pPackage->m_ID;
    CPackagePropertiesDlg dialog(this, m_Doc, *pPackage);
    dialog.SetPackageList(&m_Editor.GetPackages());
    if (dialog.DoModal() == IDOK) {
        m_Editor.RenamePackage(strOldId, pPackage->m_ID);
        m_pTree->SetItemText(m_pTree->GetSelection(), ToWx(pPackage->m_ID));
        return;
    }
    CMemFile restore(kCopyGrowBytes);
    (void)CopyThroughArchive(backup, *pPackage, restore);
    m_Editor.SelectDefaultLanguage(*pPackage);
}

void CPackagesPage::RemovePackage()
{
    CTSYPackage* pPackage = m_pTree->GetSelectedPackage();
    if (!pPackage)
        return;
    m_pTree->Delete(m_pTree->GetSelection());
    m_Editor.RemovePackage(pPackage);
}

void CPackagesPage::DuplicatePackage()
{
    CTSYPackage* pSource = m_pTree->GetSelectedPackage();
    if (!pSource)
        return;
    const CString strSourceId = pSource->m_ID;
    if (CTSYPackage* pCopy = m_Editor.DuplicatePackage(*pSource, m_bTrackFiles)) {
        (void)m_pTree->InsertPackageItem(pCopy, m_bTrackFiles ? strSourceId : CString(), wxTreeItemId());
        m_pTree->SetFocus();
    }
}

void CPackagesPage::CopyPackage()
{
    if (const CTSYPackage* pPackage = m_pTree->GetSelectedPackage())
        (void)CopyTextToClipboard(CPackageListEditor::GetClipboardText(*pPackage));
}

// A file item as the insertion point is no place for a package: nothing happens.
void CPackagesPage::PastePackages()
{
    const wxTreeItemId selected = m_pTree->GetSelection();
    CTSYPackage* pBefore = m_pTree->GetSelectedPackage();
    if (selected.IsOk() && !pBefore)
        return;
    CWaitCursor wait;
    const auto pasted = m_Editor.PastePackages(GetClipboardText(), pBefore, m_bTrackFiles);
    const wxTreeItemId before = pBefore ? m_pTree->FindPackageItem(pBefore) : wxTreeItemId();
    for (const CPackageListEditor::SPasted& entry : pasted)
        (void)m_pTree->InsertPackageItem(entry.pPackage, m_bTrackFiles ? entry.strClipboardId : CString(), before);
    if (before.IsOk())
        m_pTree->EnsureVisible(before);
    m_pTree->SetFocus();
}

void CPackagesPage::Undo()
{
    m_pTree->DeleteChildren(m_pTree->GetRootItem());
    (void)m_Editor.Undo();
    m_pTree->Refill();
}

void CPackagesPage::Redo()
{
    m_pTree->DeleteChildren(m_pTree->GetRootItem());
    (void)m_Editor.Redo();
    m_pTree->Refill();
}

void CPackagesPage::ExportTexts(int nTable)
{
    if (const CTSYPackage* pPackage = m_pTree->GetSelectedPackage())
        (void)CPackageTextsFile::Export(*pPackage, nTable, GetAppProfile(), m_Doc.m_Preferences.m_ProjectsFolder);
}

// The import takes no undo step: the tree shows ids only.
void CPackagesPage::ImportTexts()
{
    if (CTSYPackage* pPackage = m_pTree->GetSelectedPackage())
        (void)CPackageTextsFile::Import(*pPackage);
}

std::unique_ptr<wxMenu> CPackagesPage::BuildAdvancedMenu() const
{
    auto pMenu = std::make_unique<wxMenu>();
    const CTSYPackage* pPackage = m_pTree->GetSelectedPackage();
    auto* pExport = new wxMenu;
    if (pPackage) {
        int nId = ID_EXPORT_FIRST;
        for (POSITION pos = pPackage->m_Languages.GetHeadPosition(); pos && nId <= ID_EXPORT_LAST; ++nId)
            pExport->Append(
                nId, ToWx(static_cast<const CTSYLanguageFile*>(pPackage->m_Languages.GetNext(pos))->m_Language.m_Name));
    }
    pMenu->AppendSubMenu(pExport, "&Export Language")->Enable(pPackage != nullptr);
    pMenu->Append(ID_IMPORT_TEXTS, "&Import Language...")->Enable(pPackage != nullptr);
    return pMenu;
}

void CPackagesPage::OnOptions(wxCommandEvent& event)
{
    m_pTree->SetInfoTips(m_pInfoTips->GetValue());
    if (event.GetId() == ID_SHOW_FILES_CHECK) {
        m_pTree->SetShowFiles(m_pShowFiles->GetValue());
        m_pTree->Refill();
    }
    UpdateButtons();
}

void CPackagesPage::OnButton(wxCommandEvent& event)
{
    static constexpr struct {
        int nButton;
        int nCommand;
    } kButtons[] = {
        {ID_ADD_BUTTON, ID_ADD_PACKAGE},
        {ID_REMOVE_BUTTON, ID_REMOVE_PACKAGE},
        {ID_EDIT_BUTTON, ID_EDIT_PACKAGE},
        {ID_DUPLICATE_BUTTON, ID_DUPLICATE_PACKAGE},
    };
    for (const auto& button : kButtons)
        if (button.nButton == event.GetId())
            RunCommand(button.nCommand);
}

void CPackagesPage::OnMenu(wxCommandEvent& event)
{
    RunCommand(event.GetId());
}

void CPackagesPage::OnAdvanced(wxCommandEvent&)
{
    std::unique_ptr<wxMenu> pMenu = BuildAdvancedMenu();
    wxWindow* pButton = FindWindow(ID_ADVANCED_BUTTON);
    PopupMenu(pMenu.get(), pButton->GetPosition() + wxPoint(pButton->GetSize().x, 0));
    m_pTree->SetFocus();
}

// Insert and Delete act alone; the letters only with Ctrl.
void CPackagesPage::OnTreeKey(wxTreeEvent& event)
{
    const wxKeyEvent& key = event.GetKeyEvent();
    static constexpr struct {
        int nKey;
        bool bCtrl;
        int nCommand;
    } kKeys[] = {
        {WXK_INSERT, false, ID_ADD_PACKAGE},
        {WXK_DELETE, false, ID_REMOVE_PACKAGE},
        {'P', true, ID_EDIT_PACKAGE},
        {'D', true, ID_DUPLICATE_PACKAGE},
        {'Z', true, ID_UNDO},
        {'Y', true, ID_REDO},
        {'X', true, ID_CUT},
        {'C', true, ID_COPY},
        {'V', true, ID_PASTE},
    };
    for (const auto& entry : kKeys)
        if (key.GetKeyCode() == entry.nKey && key.ControlDown() == entry.bCtrl) {
            RunCommand(entry.nCommand);
            return;
        }
    event.Skip();
}

void CPackagesPage::OnTreeMenu(wxTreeEvent& event)
{
    wxMenu menu;
    static constexpr struct {
        int nId;
        const char* pszLabel;
        bool bSeparatorBefore;
    } kItems[] = {
        {ID_ADD_PACKAGE, "&Add Package\tIns", false},
        {ID_REMOVE_PACKAGE, "&Remove Package\tDel", false},
        {ID_EDIT_PACKAGE, "&Edit Package...\tCtrl+P", false},
        {ID_DUPLICATE_PACKAGE, "D&uplicate\tCtrl+D", false},
        {ID_UNDO, "U&ndo\tCtrl+Z", true},
        {ID_REDO, "Red&o\tCtrl+Y", false},
        {ID_CUT, "Cu&t\tCtrl+X", true},
        {ID_COPY, "&Copy\tCtrl+C", false},
        {ID_PASTE, "&Paste\tCtrl+V", false},
        {ID_SELECT_ALL, "Select A&ll", true},
        {ID_INVERT_SELECTION, "&Invert Selection", false},
    };
    for (const auto& item : kItems) {
        if (item.bSeparatorBefore)
            menu.AppendSeparator();
        menu.Append(item.nId, item.pszLabel)->Enable(IsCommandEnabled(item.nId));
    }
    menu.AppendSeparator();
    menu.AppendSubMenu(BuildAdvancedMenu().release(), "Ad&vanced");
    PopupMenu(&menu, m_pTree->GetPosition() + event.GetPoint());
}

// The tree's own double-click handling (expanding) gives way to Edit.
void CPackagesPage::OnTreeActivated(wxTreeEvent&)
{
    RunCommand(ID_EDIT_PACKAGE);
}
