#include "settings/ui/DependencyModulesPropPage.h"

#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/VLXTPopupButton.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "project/ui/DependencyModulesListCtrl.h"
#include "settings/WebPages.h"
#include "settings/ui/AddDependencyModuleDlg.h"
#include "settings/ui/DependencyModulePropsSheet.h"
#include "settings/ui/NewDependencyModuleDlg.h"
#include "shell/DirectoryManager.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>
#include <wx/sizer.h>

CDependencyModulesPropPage::CDependencyModulesPropPage(wxWindow* pBook, CDesignDoc& doc, IScriptEditorHost& host)
    : CResourceListPage(pBook, "Dependency Modules", doc, kHelpTopic),
      m_Host(host)
{
    m_Templates.LoadTemplates(doc.GetDirectories().GetAppFolder(APP_FOLDER_DEPENDENCIES));
    CreateControls();
    InitList();
    Bind(wxEVT_MENU, &CDependencyModulesPropPage::OnCommand, this);
    Bind(wxEVT_BUTTON, &CDependencyModulesPropPage::OnAdvanced, this, ID_ADVANCED);
}

void CDependencyModulesPropPage::CreateControls()
{
    m_pList = new CDependencyModulesListCtrl(this, ID_LIST);
    m_pAdvanced = new CVLXTPopupButton(this, ID_ADVANCED, "Ad&vanced",
                                       CProgramPictureLoader::LoadIconPicture(ICON_ADVANCED).GetBitmap(wxSize(16, 16)));
    m_pAdvanced->SetDownArrow(true);
    m_pAdvanced->SetToolTip("Advanced options");
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    const auto add = [&](wxWindow* pButton) { pButtons->Add(pButton, wxSizerFlags().Border(wxRIGHT)); };
    add(MakeButton(ID_ADD_BUTTON, "&Add...", ICON_ADD, "Add a runtime module", ID_LIST_ADD));
    add(MakeButton(ID_REMOVE_BUTTON, "&Remove", ICON_REMOVE, "Remove selected module(s)", ID_LIST_REMOVE));
    add(MakeButton(ID_PROPERTIES_BUTTON, "&Properties...", ICON_PROPERTIES,
                   "See more details about the selected module", ID_LIST_PROPERTIES));
    add(MakeButton(ID_MOVE_UP_BUTTON, "", ICON_MOVE_UP, "Move selected module up", ID_LIST_MOVE_UP));
    add(MakeButton(ID_MOVE_DOWN_BUTTON, "", ICON_MOVE_DOWN, "Move selected module down", ID_LIST_MOVE_DOWN));
    add(m_pAdvanced);
    pButtons->AddStretchSpacer();
    pButtons->Add(
        MakeButton(ID_MORE_MODULES, "&More Modules...", ICON_PROPERTIES, "More modules on the Web", ID_MORE_MODULES));
    LayOutList(m_pList, pButtons);
}

// The first snapshot is the state the page opened with: undo never goes behind it.
void CDependencyModulesPropPage::InitList()
{
    m_pList->AddColumn("Name", 188);
    m_pList->AddColumn("Description", 333);
    m_pList->SetProfileSection("DepModulesFilesList");
    m_pList->SetObjectList(&m_Doc.m_Parts.m_ProjectData.m_DependencyModules);
    if (!m_pList->InitList())
        return;
    SetList(m_pList, &m_ClipboardKind);
    m_pList->UseListCommands(*m_pList, &m_ClipboardKind);
    UpdateButtons();
    m_pList->ClearUndo();
    m_pList->CheckPoint();
}

bool CDependencyModulesPropPage::IsCommandEnabled(int nCommand) const
{
    return nCommand == ID_EXPORT_MODULE ? GetStates().CanEdit() : CResourceListPage::IsCommandEnabled(nCommand);
}

std::vector<CResourceListPage::SMenuItem> CDependencyModulesPropPage::GetAdvancedMenuItems() const
{
    return {{ID_EXPORT_MODULE, "&Export Module..."},
            {ID_NEW_MODULE, "&New Module..."},
            {ID_IMPORT_MODULE, "&Import Module..."}};
}

void CDependencyModulesPropPage::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_LIST_ADD:
        AddFromTemplate();
        break;
    case ID_LIST_PROPERTIES:
        EditProperties();
        break;
    case ID_EXPORT_MODULE:
        m_Templates.ExportModule(static_cast<CSetupDependency*>(m_pList->GetSelectedObject()));
        break;
    case ID_NEW_MODULE:
        NewModule();
        break;
    case ID_IMPORT_MODULE:
        ImportModule();
        break;
    case ID_MORE_MODULES:
        OpenMoreModules();
        break;
    default:
        event.Skip();
    }
}

void CDependencyModulesPropPage::OnAdvanced(wxCommandEvent&)
{
    ShowMenu(*m_pAdvanced, wxPoint(m_pAdvanced->GetSize().x, 0), GetAdvancedMenuItems());
}

void CDependencyModulesPropPage::AppendRow(CSetupDependency* pModule)
{
    m_pList->InsertObject(pModule, m_pList->GetRowCount());
    m_pList->CheckPoint();
}

// The name is not compared with the project's modules: a template may be added twice.
void CDependencyModulesPropPage::AddFromTemplate()
{
    if (m_Templates.GetTemplates().IsEmpty()) {
        GetUserInterface().MessageBox(kNoTemplates, "Notice", MB_OK | MB_ICONWARNING);
        return;
    }
    CAddDependencyModuleDlg dlg(this, m_Templates, m_Doc);
    if (dlg.DoModal() != IDOK || !dlg.GetChosenTemplate())
        return;
    if (CSetupDependency* pCopy = CDependencyModuleTemplateManager::CopyModule(*dlg.GetChosenTemplate())) {
        m_Doc.m_Parts.m_ProjectData.m_DependencyModules.AddTail(pCopy);
        AppendRow(pCopy);
    }
}

void CDependencyModulesPropPage::EditProperties()
{
    auto* pModule = static_cast<CSetupDependency*>(m_pList->GetSelectedObject());
    if (!pModule)
        return;
    CDependencyModulePropsSheet sheet(this, *pModule, m_Host);
    if (!sheet.RunModal())
        return;
    m_pList->Refresh();
    m_pList->CheckPoint();
}

void CDependencyModulesPropPage::NewModule()
{
    CNewDependencyModuleDlg dlg(this);
    dlg.m_strName = kNewModuleName;
    if (dlg.DoModal() != IDOK)
        return;
    auto* pModule = new CSetupDependency;
    pModule->m_Name = dlg.m_strName;
    m_Doc.m_Parts.m_ProjectData.m_DependencyModules.AddTail(pModule);
    AppendRow(pModule);
}

void CDependencyModulesPropPage::ImportModule()
{
    if (CSetupDependency* pModule = CDependencyModuleTemplateManager::ImportModule(m_Doc.m_Parts.m_ProjectData))
        AppendRow(pModule);
}

void CDependencyModulesPropPage::OpenMoreModules()
{
    (void)CWebPages::OpenOrSay(CWebPages::kDependencyModules,
                               "Failed to open the Tessaly Dependency Modules download\npage on the Web.  Error # %d");
}
