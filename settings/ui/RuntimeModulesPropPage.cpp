/*
 * Shows the project's runtime modules in a list and lets the user add, remove and reorder them.
 * The page works on m_Modules, loaded from the project in InitList, and writes it back in
 * OnKillActive, so the project's own list stays as it was until then. Commands arrive as menu
 * events and are told apart by their IDs in OnCommand, while IsCommandEnabled decides which are
 * available.
 */
#include "settings/ui/RuntimeModulesPropPage.h"

#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "project/TSY7RTMData.h"
#include "project/ui/RTModulesListCtrl.h"
#include "settings/WebPages.h"
#include "settings/ui/AddRuntimeModuleDlg.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>
#include <wx/sizer.h>

CRuntimeModulesPropPage::CRuntimeModulesPropPage(wxWindow* pBook, CDesignDoc& doc)
    : CResourceListPage(pBook, "Runtime Modules", doc, kHelpTopic)
{
    // Makes m_pList, which InitList uses at once.
    CreateControls();
    InitList();
    Bind(wxEVT_MENU, &CRuntimeModulesPropPage::OnCommand, this);
}

void CRuntimeModulesPropPage::CreateControls()
{
    m_pList = new CRTModulesListCtrl(this, ID_LIST);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    const auto add = [&](wxWindow* pButton) { pButtons->Add(pButton, wxSizerFlags().Border(wxRIGHT)); };
    // The first ID is the button's window and the last its command, the one that the switches
    // below test. Details and More Modules have no list command and use their button ID for both.
    add(MakeButton(ID_ADD_BUTTON, "&Add...", ICON_ADD, "Add a runtime module", ID_LIST_ADD));
    add(MakeButton(ID_REMOVE_BUTTON, "&Remove", ICON_REMOVE, "Remove selected module(s)", ID_LIST_REMOVE));
    add(MakeButton(ID_DETAILS_BUTTON, "&Details...", ICON_PROPERTIES, "See more details about the selected module",
                   ID_DETAILS_BUTTON));
    add(MakeButton(ID_MOVE_UP_BUTTON, "", ICON_MOVE_UP, "Move selected module up", ID_LIST_MOVE_UP));
    add(MakeButton(ID_MOVE_DOWN_BUTTON, "", ICON_MOVE_DOWN, "Move selected module down", ID_LIST_MOVE_DOWN));
    // Pushes More Modules to the far end of the row, away from the buttons that work on the list.
    pButtons->AddStretchSpacer();
    pButtons->Add(
        MakeButton(ID_MORE_MODULES, "&More Modules...", ICON_PROPERTIES, "More modules on the Web", ID_MORE_MODULES));
    LayOutList(m_pList, pButtons);
}

void CRuntimeModulesPropPage::InitList()
{
    m_pList->AddColumn("Name", 198);
    m_pList->AddColumn("Size", 116);
    m_pList->AddColumn("Description", 100);
    m_pList->SetProfileSection("RTModulesFilesList");
    if (!m_pList->InitList())
        return;
    m_Modules.Load(m_Doc.m_Parts.m_ProjectData.m_RuntimeModules, m_Doc.m_RuntimeModules);
    // The control gets the address of the working list, so m_Modules must stay in place for as
    // long as the control shows it.
    m_pList->SetObjectList(&m_Modules.GetModules());
    m_pList->RefreshList();
    SetList(m_pList, nullptr);
    UpdateButtons();
}

// These four commands depend on the page's edit state; the others, Add and More Modules among
// them, are left to the base page.
bool CRuntimeModulesPropPage::IsCommandEnabled(int nCommand) const
{
    switch (nCommand) {
    case ID_LIST_REMOVE:
    case ID_DETAILS_BUTTON:
    case ID_LIST_MOVE_UP:
    case ID_LIST_MOVE_DOWN:
        return GetStates().CanEdit();
    default:
        return CResourceListPage::IsCommandEnabled(nCommand);
    }
}

// Remove and the moves take no snapshot and ask nothing; Details does nothing.
void CRuntimeModulesPropPage::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_LIST_ADD:
        OnAdd();
        break;
    case ID_LIST_REMOVE:
        (void)m_pList->DeleteSelected();
        break;
    case ID_LIST_MOVE_UP:
        (void)m_pList->MoveSelectedUp();
        break;
    case ID_LIST_MOVE_DOWN:
        (void)m_pList->MoveSelectedDown();
        break;
    case ID_MORE_MODULES:
        OnMoreModules();
        break;
    default:
        // Lets commands that this page does not handle go on to other handlers instead of ending
        // here.
        event.Skip();
        break;
    }
}

// Always true, so this page does not hold the user back.
bool CRuntimeModulesPropPage::OnKillActive()
{
    m_Modules.Store(m_Doc.m_Parts.m_ProjectData.m_RuntimeModules);
    return true;
}

// A module already listed may be added again.
void CRuntimeModulesPropPage::OnAdd()
{
    CAddRuntimeModuleDlg dlg(this, m_Doc);
    if (dlg.DoModal() != IDOK)
        return;
    // Add may return null, and then no row appears. The row count as position appends: with three
    // rows, 0 to 2, the new module becomes row 3.
    if (CTSY7RTMData* pModule = m_Modules.Add(dlg.m_strModuleName, m_Doc.m_RuntimeModules))
        m_pList->InsertObject(pModule, m_pList->GetRowCount());
}

// The text for a failure is handed over with the request, so the result needs no handling here.
void CRuntimeModulesPropPage::OnMoreModules()
{
    (void)CWebPages::OpenOrSay(CWebPages::kRuntimeModules,
                               "Failed to open the Tessaly Runtime Modules download\npage on the Web.  Error # %d");
}
