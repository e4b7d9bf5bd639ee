/*
 * Runs the report dialog from a proposed path to a confirmed choice. The constructor computes the
 * path and builds the controls, TransferDataToWindow fills them when the dialog opens, and OK
 * leads to TransferDataFromWindow, which checks the path before it stores anything. The public
 * members carry the result to the caller, while the tree's states and the report folder go to the
 * profile. Cancel skips that transfer, so neither the results nor the saved states change.
 */
#include "reports/ui/ProjectReportDialog.h"

#include "common/PathHelpers.h"
#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "reports/ui/ProjectReportCheckTreeCtrl.h"
#include "shell/AppProfile.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

constexpr const char* kNoPath = "Please specify a report name.";
constexpr const char* kReportExists = "The report file \"%s\" already exists. Do you want to overwrite it?";
// Pairs of description and pattern separated by bars, closed by a double bar.
constexpr const char* kReportFilter = "Report Files (*.htm)|*.htm|All files (*.*)|*.*||";

}  // namespace

CProjectReportDialog::CProjectReportDialog(wxWindow* pParent, CDesignDoc& doc)
    : CVLResizeDialog(pParent, "Project Report"),
      m_Doc(doc)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_PROJECT_REPORT));
    m_strReportPath = CProjectReportSettings::GetDefaultReportPath(doc.GetPathName(),
                                                                   doc.m_Preferences.m_ProjectsFolder, GetAppProfile());
    // The controls come before the placement: CreateControls ends by fitting the window to its
    // contents, which would override a size restored earlier.
    CreateControls();
    SetPlacementKey(kPlacementKey);
    (void)RestorePlacement();
    Bind(wxEVT_BUTTON, &CProjectReportDialog::OnBrowse, this, ID_BROWSE);
    Bind(wxEVT_BUTTON, &CProjectReportDialog::OnHelp, this, ID_HELP_BUTTON);
}

void CProjectReportDialog::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    // The dialog is the parent of these controls and deletes them, so the member pointers own
    // nothing.
    m_pPathEdit = new CTSYEdit(this, ID_REPORT_PATH);
    m_pPathEdit->SetPathCompletion(TSYEDIT_COMPLETE_PATHS);
    auto* pBrowse = new wxBitmapButton(this, ID_BROWSE, CProgramPictureLoader::LoadIconPicture(ICON_BROWSE));
    pBrowse->SetToolTip("Browse for project file");
    auto* pPathRow = new wxBoxSizer(wxHORIZONTAL);
    pPathRow->Add(m_pPathEdit, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pPathRow->Add(pBrowse, wxSizerFlags().CentreVertical());
    m_pTree =
        new CProjectReportCheckTreeCtrl(this, ID_SECTION_TREE, CProjectReportSettings::ReadItemStates(GetAppProfile()));
    m_pTree->SetMinSize(wxSize(480, 280));
    m_pOpenWhenDone = new wxCheckBox(this, ID_OPEN_WHEN_DONE, "&Open the report when it is done");
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new wxButton(this, ID_HELP_BUTTON, "&Help"));
    pButtons->AddStretchSpacer();
    pButtons->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL));

    pTop->Add(new wxStaticText(this, wxID_ANY, "Report &file:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(pPathRow, wxSizerFlags().Expand().Border());
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Sections of the report:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    // The tree alone has a vertical proportion, so it takes up the height gained when the dialog
    // grows.
    pTop->Add(m_pTree, wxSizerFlags(1).Expand().Border());
    pTop->Add(m_pOpenWhenDone, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(new wxStaticLine(this, 1857), wxSizerFlags().Expand().Border());
    pTop->Add(pButtons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizerAndFit(pTop);
}

int CProjectReportDialog::DoModal()
{
    // An ending other than OK, closing the window included, counts as a cancel.
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CProjectReportDialog::TransferDataToWindow()
{
    m_pPathEdit->ChangeValue(ToWx(m_strReportPath));
    m_pOpenWhenDone->SetValue(m_bOpenWhenDone);
    return true;
}

// Returning false keeps the dialog open after OK. Both refusals come before the first assignment,
// so a refused OK leaves the members and the profile as they were.
bool CProjectReportDialog::TransferDataFromWindow()
{
    const CString strPath = FromWx(m_pPathEdit->GetValue());
    if (strPath.IsEmpty()) {
        GetUserInterface().MessageBox(kNoPath, "Notice", MB_OK | MB_ICONWARNING);
        m_pPathEdit->SetFocus();
        return false;
    }
    if (!ConfirmOverwrite(strPath))
        return false;
    m_strReportPath = strPath;
    m_bOpenWhenDone = m_pOpenWhenDone->GetValue();
    CAppProfile& profile = GetAppProfile();
    CProjectReportSettings::RememberReportFolder(profile, strPath);
    // One reading serves both: the switches hold on or off for the report, while the saved states
    // also keep which groups were mixed.
    const CReportItemStates states = m_pTree->GetItemStates();
    m_Switches = CProjectReportSettings::CollectSwitches(states);
    CProjectReportSettings::SaveItemStates(profile, states);
    return true;
}

// The old report stays until the new one is written whole: a cancelled or failed report keeps it.
bool CProjectReportDialog::ConfirmOverwrite(const CString& strPath)
{
    if (!IsExistingPath(strPath))
        return true;
    CString strText;
    strText.Format(kReportExists, strPath.GetString());
    return GetUserInterface().MessageBox(strText, "Confirm", MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void CProjectReportDialog::OnBrowse(wxCommandEvent&)
{
    SFileDialogRequest request;
    request.bOpen = false;
    request.strFilter = kReportFilter;
    request.strDefaultExt = "htm";
    request.strInitialName = "*.htm";
    // The folder comes from the text in the edit, so a path typed but not yet confirmed counts.
    request.strInitialFolder = GetFolderPart(FromWx(m_pPathEdit->GetValue()));
    std::vector<CString> paths;
    // A cancelled file dialog leaves the edit alone. A chosen path only reaches the edit;
    // m_strReportPath follows at OK, after the overwrite question.
    if (GetUserInterface().FileDialog(request, paths) && !paths.empty())
        m_pPathEdit->ChangeValue(ToWx(paths.front()));
}

void CProjectReportDialog::OnHelp(wxCommandEvent&)
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}
