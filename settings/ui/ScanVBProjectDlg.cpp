/*
 * Asks which Visual Basic version and which project file a scan should use. The two public members
 * carry the answer: the caller may preset them, DoModal copies them into the controls, and OK
 * reads the controls back. Choosing a file with the browse button stores both fields at once,
 * before OK is pressed. The dialog can be widened, but its height is fixed.
 */
#include "settings/ui/ScanVBProjectDlg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "settings/ui/VBProjectFileChoice.h"
#include "shell/ProgramPictures.h"
#include "shell/TSYHelpTopicDisplayer.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

constexpr const char* kPlacementKey = "ScanVBDlg";
constexpr int kMinWidth = 420;

}  // namespace

CScanVBProjectDlg::CScanVBProjectDlg(wxWindow* pParent, CTSYHelpTopicDisplayer& help)
    : CVLResizeDialog(pParent, "Scan Visual Basic Project"),
      m_Help(help)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_PROJECT_FILES));
    CreateControls();
    SetPlacementKey(kPlacementKey);
    Bind(wxEVT_BUTTON, &CScanVBProjectDlg::OnBrowse, this, ID_BROWSE_BUTTON);
    Bind(wxEVT_BUTTON, &CScanVBProjectDlg::OnHelp, this, ID_HELP_BUTTON);
    Bind(wxEVT_HELP, [](wxHelpEvent&) {});  // F1 stays inside the dialog
}

void CScanVBProjectDlg::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pVersionBox = new wxStaticBoxSizer(wxHORIZONTAL, this, "Visual Basic version");
    // wxRB_GROUP starts a new group, and the radio buttons created after it without that flag join
    // it. The creation order of the three buttons therefore matters.
    m_pVB5 = new wxRadioButton(pVersionBox->GetStaticBox(), ID_VB5_RADIO, "Visual Basic &5.0", wxDefaultPosition,
                               wxDefaultSize, wxRB_GROUP);
    m_pVB6 = new wxRadioButton(pVersionBox->GetStaticBox(), ID_VB6_RADIO, "Visual Basic &6.0");
    // A group always has a checked button: this hidden one stands for neither version.
    m_pNoVersion = new wxRadioButton(pVersionBox->GetStaticBox(), wxID_ANY, wxEmptyString);
    m_pNoVersion->Hide();
    pVersionBox->Add(m_pVB5, wxSizerFlags().Border());
    pVersionBox->Add(m_pVB6, wxSizerFlags().Border());
    pTop->Add(pVersionBox, wxSizerFlags().Expand().Border());

    auto* pFileBox = new wxStaticBoxSizer(wxHORIZONTAL, this, "Visual Basic project file");
    m_pProjectFile = new wxTextCtrl(pFileBox->GetStaticBox(), ID_PROJECT_FILE_EDIT);
    auto* pBrowse = new wxBitmapButton(pFileBox->GetStaticBox(), ID_BROWSE_BUTTON,
                                       CProgramPictureLoader::LoadMaskedBitmap(BITMAP_BROWSE));
    pBrowse->SetToolTip("Browse for project file");
    pFileBox->Add(m_pProjectFile, wxSizerFlags(1).CentreVertical().Border());
    pFileBox->Add(pBrowse, wxSizerFlags().Border(wxRIGHT | wxTOP | wxBOTTOM));
    pTop->Add(pFileBox, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(new wxStaticLine(this), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(new wxButton(this, wxID_OK), wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(new wxButton(this, wxID_CANCEL), wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(new wxButton(this, ID_HELP_BUTTON, "&Help"), wxSizerFlags());
    pTop->Add(pButtons, wxSizerFlags().Expand().Border());
    // Fits the dialog to its controls first, because the limits below are taken from the resulting
    // size. A fitted size of 380 by 210, for example, gets a minimum of 420 by 210.
    SetSizerAndFit(pTop);
    // The height stays as designed; the width may grow.
    SetMinSize(wxSize(std::max(GetSize().x, kMinWidth), GetSize().y));
    // -1 leaves the width without an upper limit, while the maximum height equals the current one.
    SetMaxSize(wxSize(-1, GetSize().y));
    SetSize(GetMinSize());
}

int CScanVBProjectDlg::DoModal()
{
    // The members are copied in before the window appears, so values preset by the caller are
    // visible from the start.
    TransferDataToWindow();
    (void)RestorePlacement();
    // Any way of closing other than OK is reported as IDCANCEL.
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

// A version other than 0 or 1 checks the hidden button, so neither visible one looks chosen.
bool CScanVBProjectDlg::TransferDataToWindow()
{
    (m_nVersion == 0 ? m_pVB5 : m_nVersion == 1 ? m_pVB6 : m_pNoVersion)->SetValue(true);
    m_pProjectFile->ChangeValue(ToWx(m_strProjectFile));
    return true;
}

bool CScanVBProjectDlg::TransferDataFromWindow()
{
    // The reverse of the mapping above: 5.0 gives 0, 6.0 gives 1 and the hidden button -1. A
    // preset of 7 would thus come back as -1.
    m_nVersion = m_pVB5->GetValue() ? 0 : m_pVB6->GetValue() ? 1 : -1;
    m_strProjectFile = FromWx(m_pProjectFile->GetValue());
    return true;
}

void CScanVBProjectDlg::OnBrowse(wxCommandEvent&)
{
    CString strPath;
    // When the choice is abandoned, the path already in the edit field stays.
    if (!CVBProjectFileChoice::Browse(strPath))
        return;
    m_pProjectFile->ChangeValue(ToWx(strPath));
    TransferDataFromWindow();
}

void CScanVBProjectDlg::OnHelp(wxCommandEvent&)
{
    (void)m_Help.DisplayTopic(kHelpTopic);
}
