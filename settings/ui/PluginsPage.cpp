/*
 * Lists the installed action plug-ins with check marks and turns the marks back into the project's
 * own list. The rows are filled once, in the constructor, and each carries its plug-in's pointer
 * as client data. TransferDataToWindow sets the marks by relative path, and OnKillActive collects
 * the paths of the checked rows and rebuilds the project's list from them. The author box and the
 * about dialog both follow the selected row.
 */
#include "settings/ui/PluginsPage.h"

#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/ActionPluginInfo.h"
#include "settings/PluginSelection.h"
#include "settings/WebPages.h"
#include "settings/ui/PluginAboutDlg.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kListHeight = 220;
constexpr int kAuthorHeight = 90;

wxButton* PictureButton(wxWindow* pParent, int nId, const wxString& strLabel, int nIconId, const char* pszTip)
{
    auto* pButton = new wxButton(pParent, nId, strLabel);
    pButton->SetBitmap(CProgramPictureLoader::LoadIconPicture(nIconId));
    pButton->SetToolTip(pszTip);
    return pButton;
}

}  // namespace

CPluginsPage::CPluginsPage(wxWindow* pBook, CDesignDoc& doc) : CVLResizePropPage(pBook, "Plugins"), m_Doc(doc)
{
    // The controls have to exist before FillList adds rows to the list box.
    CreateControls();
    FillList();
    Bind(wxEVT_LISTBOX, &CPluginsPage::OnSelectionChanged, this, ID_PLUGINS);
    Bind(wxEVT_BUTTON, &CPluginsPage::OnAbout, this, ID_ABOUT);
    Bind(wxEVT_BUTTON, &CPluginsPage::OnMorePlugins, this, ID_MORE_PLUGINS);
}

void CPluginsPage::CreateControls()
{
    m_pPlugins =
        new wxCheckListBox(this, ID_PLUGINS, wxDefaultPosition, wxSize(-1, kListHeight), 0, nullptr, wxLB_SORT);
    m_pAuthor = new wxTextCtrl(this, ID_AUTHOR, wxEmptyString, wxDefaultPosition, wxSize(-1, kAuthorHeight),
                               wxTE_MULTILINE | wxTE_READONLY);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new wxStaticText(this, ID_AUTHOR_LABEL, "Author information:"), wxSizerFlags().CentreVertical());
    pButtons->AddStretchSpacer();
    pButtons->Add(PictureButton(this, ID_MORE_PLUGINS, "&More Plugins...", ICON_WEB, "Get more plugins from the Web"),
                  wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(PictureButton(this, ID_ABOUT, "&About...", ICON_ABOUT, "Learn more about the selected plugin"));
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Plugins the project uses:"),
              wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(m_pPlugins, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    pTop->Add(pButtons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pAuthor, AnchorFlags(ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    SetSizer(pTop);
}

// The list box sorts the rows by name, whatever the manager's order.
void CPluginsPage::FillList()
{
    m_pPlugins->Clear();
    const CObList& plugins = m_Doc.m_ActionPlugins.GetPlugins();
    for (auto* pPlugin : ObjectsOf<CActionPluginInfo>(plugins)) {
        // The pointer travels with its row through the sort, so later code never maps a row number
        // to a position in the manager's list. The list box does not own or delete the plug-in,
        // which must outlive the page's use of it.
        m_pPlugins->Append(ToWx(pPlugin->GetPluginName()), pPlugin);
    }
}

bool CPluginsPage::TransferDataToWindow()
{
    for (unsigned n = 0; n < m_pPlugins->GetCount(); ++n) {
        const auto* pPlugin = static_cast<const CActionPluginInfo*>(m_pPlugins->GetClientData(n));
        // Every row is set, checked or not, so marks from an earlier transfer do not linger.
        m_pPlugins->Check(
            n,
            pPlugin &&
                CPluginSelection::IsUsed(m_Doc.m_Parts.m_ProjectData.m_ActionPlugins, pPlugin->GetRelativePath()));
    }
    // Selecting by code sends no wxEVT_LISTBOX, so the author text is refreshed by the explicit
    // call below. With an empty list nothing is selected and that call clears the box.
    if (!m_pPlugins->IsEmpty())
        m_pPlugins->SetSelection(0);
    ShowAuthorInfo();
    return true;
}

bool CPluginsPage::OnKillActive()
{
    StoreChecks();
    return true;
}

void CPluginsPage::StoreChecks()
{
    // Paths are gathered in row order, which is by name. With rows A, B and C, and A and C
    // checked, the vector holds A's path and then C's; with nothing checked it is empty and the
    // rebuild still runs.
    std::vector<CString> checked;
    for (unsigned n = 0; n < m_pPlugins->GetCount(); ++n) {
        const auto* pPlugin = static_cast<const CActionPluginInfo*>(m_pPlugins->GetClientData(n));
        if (pPlugin && m_pPlugins->IsChecked(n))
            checked.push_back(pPlugin->GetRelativePath());
    }
    CPluginSelection::Rebuild(m_Doc.m_Parts.m_ProjectData.m_ActionPlugins, checked);
}

const CActionPluginInfo* CPluginsPage::GetSelectedPlugin() const
{
    // wxNOT_FOUND is not a valid row, so it must be ruled out before GetClientData is called.
    const int nSelected = m_pPlugins->GetSelection();
    return nSelected == wxNOT_FOUND ? nullptr
                                    : static_cast<const CActionPluginInfo*>(m_pPlugins->GetClientData(nSelected));
}

void CPluginsPage::ShowAuthorInfo()
{
    const CActionPluginInfo* pPlugin = GetSelectedPlugin();
    // Without a selection the box is emptied, so it does not keep the text of another plug-in.
    m_pAuthor->ChangeValue(pPlugin ? ToWx(pPlugin->GetAuthorInfo()) : wxString());
}

void CPluginsPage::ShowAbout()
{
    const CActionPluginInfo* pPlugin = GetSelectedPlugin();
    if (!pPlugin)
        return;
    CPluginAboutDlg dlg(this, pPlugin);
    // Both texts must be set before DoModal, because the dialog copies them into its controls
    // while opening.
    dlg.m_strSummary = CPluginAboutDlg::FormatSummary(*pPlugin);
    dlg.m_strAuthor = pPlugin->GetAuthorInfo();
    (void)dlg.DoModal();
}

void CPluginsPage::OnHelp()
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}

void CPluginsPage::OnSelectionChanged(wxCommandEvent&)
{
    ShowAuthorInfo();
}

void CPluginsPage::OnAbout(wxCommandEvent&)
{
    ShowAbout();
}

void CPluginsPage::OnMorePlugins(wxCommandEvent&)
{
    (void)CWebPages::OpenOrSay(CWebPages::kPlugins, CWebPages::kPluginsFailedFormat);
}
