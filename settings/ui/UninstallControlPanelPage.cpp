/*
 * Adds a grid of support information to the page for the uninstaller's Control Panel entry. The
 * base class handles the entry's own fields, described to it by a table of ids and a set of record
 * members. One table links each grid caption to a string of the record and drives both directions:
 * filling the grid and storing an edited value.
 */
#include "settings/ui/UninstallControlPanelPage.h"

#include "platform/ui/wx/WxText.h"
#include "settings/UninstallData.h"
#include "settings/ui/ProjectFileChoice.h"

#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

namespace {

// The caption is the label, the property name and the key for finding the string again, so no two
// rows may share one.
struct SSupportItem {
    const char* pszCaption;
    CString CUninstallData::*pMember;
};
// The rows appear in the grid in this order. A new row here is enough for its string to be both
// shown and stored.
constexpr SSupportItem kSupportItems[] = {
    {"Publisher", &CUninstallData::m_CPSIPublisher},
    {"Publisher URL", &CUninstallData::m_CPSIPublisherURL},
    {"Help Contact", &CUninstallData::m_CPSIHelpContactName},
    {"Help URL", &CUninstallData::m_CPSIHelpURL},
    {"Product Version", &CUninstallData::m_CPSIProductVer},
    {"Registered Owner", &CUninstallData::m_CPSIRegOwner},
    {"Registered Company", &CUninstallData::m_CPSIRegCompany},
    {"Update Info URL", &CUninstallData::m_CPSIUpdateInfoURL},
    {"Readme File", &CUninstallData::m_CPSIReadmeLink},
    {"Comments", &CUninstallData::m_CPSIComments},
    {"InstallLocation", &CUninstallData::m_CPSIInstallLocation},
    {"VersionMajor", &CUninstallData::m_CPSIVersionMajor},
    {"VersionMinor", &CUninstallData::m_CPSIVersionMinor},
};

// The values are matched to the fields by position, so their order must follow the declaration of
// SUninstallEntryIds.
constexpr SUninstallEntryIds kIds = {
    CUninstallControlPanelPage::ID_CREATE_CHECK,     "Create a &Control Panel entry",
    CUninstallControlPanelPage::ID_DESCRIPTION_EDIT, "&Description:",
    CUninstallControlPanelPage::ID_REG_KEY_EDIT,     "&Registry key name:",
    CUninstallControlPanelPage::ID_ICON_FILE_EDIT,   CUninstallControlPanelPage::ID_ICON_INDEX_EDIT,
    CUninstallControlPanelPage::ID_ICON_INDEX_SPIN,  CUninstallControlPanelPage::ID_BROWSE_BUTTON,
    CUninstallControlPanelPage::kIconIndexMax,       CProjectFileChoice::kIconMasks,
};

}  // namespace

CUninstallControlPanelPage::CUninstallControlPanelPage(wxWindow* pBook, CDesignDoc& doc, CUninstallData& uninstall)
    : CUninstallEntryPage(pBook, "Control Panel", doc, "UNINSTALL_CONTROL_PANEL", uninstall, kIds,
                          {uninstall.m_CreateCPEntry, uninstall.m_CPDesc, uninstall.m_RegKeyName,
                           uninstall.m_UseCustomCPIcon, uninstall.m_CustCPIconFN, uninstall.m_CustCPIconIndex})
{
    // The grid is made before CreateControls, which receives the sizer that holds it.
    m_pGrid = new wxPropertyGrid(this, ID_GRID, wxDefaultPosition, wxSize(420, 200), wxPG_SPLITTER_AUTO_CENTER);
    auto* pGridSizer = new wxBoxSizer(wxVERTICAL);
    pGridSizer->Add(m_pGrid, wxSizerFlags(1).Expand());
    CreateControls(pGridSizer);
    m_pGrid->Bind(wxEVT_PG_CHANGED, &CUninstallControlPanelPage::OnGridChanged, this);
}

bool CUninstallControlPanelPage::TransferDataToWindow()
{
    // The page can be filled more than once, so the old rows go first; otherwise each filling
    // would add the whole set again.
    m_pGrid->Clear();
    wxPGProperty* pCategory = m_pGrid->Append(new wxPropertyCategory(kCategory));
    for (const SSupportItem& item : kSupportItems)
        m_pGrid->AppendIn(pCategory,
                          new wxStringProperty(item.pszCaption, item.pszCaption, ToWx(m_Uninstall.*item.pMember)));
    m_pGrid->Expand(pCategory);
    return CUninstallEntryPage::TransferDataToWindow();
}

// With the entry off the grid is disabled; its texts keep their values and go back on OK.
void CUninstallControlPanelPage::EnableExtra(bool bEntry)
{
    m_pGrid->Enable(bEntry);
}

// Compares the exact caption, including case, and returns a pointer into the record itself, so the
// caller can write through it. A label missing from the table gives null.
CString* CUninstallControlPanelPage::FindSupportString(const wxString& strLabel) const
{
    for (const SSupportItem& item : kSupportItems)
        if (strLabel == item.pszCaption)
            return &(m_Uninstall.*item.pMember);
    return nullptr;
}

// Each accepted edit goes into the record at once. Changing "Help URL", for example, finds
// m_CPSIHelpURL and assigns the new text to it; a label that is not found changes nothing.
void CUninstallControlPanelPage::OnGridChanged(wxPropertyGridEvent& event)
{
    if (CString* pString = FindSupportString(event.GetProperty()->GetLabel()))
        *pString = FromWx(event.GetProperty()->GetValueAsString());
}
