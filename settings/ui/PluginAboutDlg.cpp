/*
 * Shows one plug-in's summary and author text in two read-only boxes. The caller fills
 * m_strSummary and m_strAuthor before DoModal; wxWidgets calls TransferDataToWindow as the dialog
 * opens, which copies both strings into the boxes. The plug-in pointer serves the help button
 * alone, so the texts stay empty unless the caller sets them.
 */
#include "settings/ui/PluginAboutDlg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/ActionPluginInfo.h"
#include "settings/WebPages.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kTextWidth = 420;
constexpr int kSummaryHeight = 64;
constexpr int kAuthorHeight = 120;

wxButton* PictureButton(wxWindow* pParent, int nId, const wxString& strLabel, int nIconId, const char* pszTip)
{
    auto* pButton = new wxButton(pParent, nId, strLabel);
    pButton->SetBitmap(CProgramPictureLoader::LoadIconPicture(nIconId));
    pButton->SetToolTip(pszTip);
    return pButton;
}

}  // namespace

CPluginAboutDlg::CPluginAboutDlg(wxWindow* pParent, const CActionPluginInfo* pPlugin)
    : CVLResizeDialog(pParent, "About Plugin"),
      m_pPlugin(pPlugin)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_PLUGIN));
    // CreateControls ends by restoring the placement, so the key has to be set before it runs.
    SetPlacementKey("PluginAboutDlg");
    CreateControls();
    Bind(wxEVT_BUTTON, &CPluginAboutDlg::OnPluginHelp, this, ID_HELP_BUTTON);
    Bind(wxEVT_BUTTON, &CPluginAboutDlg::OnWeb, this, ID_WEB_BUTTON);
}

void CPluginAboutDlg::CreateControls()
{
    m_pSummary = new wxTextCtrl(this, ID_SUMMARY, wxEmptyString, wxDefaultPosition, wxSize(kTextWidth, kSummaryHeight),
                                wxTE_MULTILINE | wxTE_READONLY);
    m_pAuthor = new wxTextCtrl(this, ID_AUTHOR, wxEmptyString, wxDefaultPosition, wxSize(kTextWidth, kAuthorHeight),
                               wxTE_MULTILINE | wxTE_READONLY);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(PictureButton(this, ID_HELP_BUTTON, "Plugin &Help", ICON_ACTION_HELP, "View the plugin's help file"),
                  wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(PictureButton(this, ID_WEB_BUTTON, "More &Plugins...", ICON_WEB, "Get more plugins from the Web"),
                  wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(new wxButton(this, wxID_OK), wxSizerFlags());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(m_pSummary, wxSizerFlags().Expand().Border());
    pTop->Add(new wxStaticText(this, wxID_ANY, "Author information:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    // Only this box has a stretch factor, so it takes the extra height when the dialog is
    // enlarged.
    pTop->Add(m_pAuthor, wxSizerFlags(1).Expand().Border());
    pTop->Add(new wxStaticLine(this, ID_SEPARATOR), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(pButtons, wxSizerFlags().Expand().Border());
    // The fit sizes the dialog from its controls, so it comes before the placement is restored;
    // done afterwards it would override the restored size.
    SetSizerAndFit(pTop);
    // The dialog has no Cancel button, so Escape counts as OK and DoModal then returns IDOK.
    SetEscapeId(wxID_OK);
    (void)RestorePlacement();
}

CString CPluginAboutDlg::FormatSummary(const CActionPluginInfo& plugin)
{
    CString strText;
    // Format takes C-style variable arguments, hence GetString on each value. A plug-in "Zip" at
    // "zip.lua" with version "1.2" gives "Plugin Name: Zip", "File: zip.lua" and "Version: 1.2",
    // with CR LF between them.
    strText.Format("Plugin Name: %s\r\nFile: %s\r\nVersion: %s", plugin.GetPluginName().GetString(),
                   plugin.GetRelativePath().GetString(), plugin.GetPluginVersion().GetString());
    return strText;
}

int CPluginAboutDlg::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CPluginAboutDlg::TransferDataToWindow()
{
    // ChangeValue, unlike SetValue, sends no text event.
    m_pSummary->ChangeValue(ToWx(m_strSummary));
    m_pAuthor->ChangeValue(ToWx(m_strAuthor));
    return true;
}

void CPluginAboutDlg::OnPluginHelp(wxCommandEvent&)
{
    if (m_pPlugin)
        (void)m_pPlugin->ShowHelpForPlugin();  // a plug-in without help shows nothing
}

void CPluginAboutDlg::OnWeb(wxCommandEvent&)
{
    (void)CWebPages::OpenOrSay(CWebPages::kPlugins, CWebPages::kPluginsFailedFormat);
}
