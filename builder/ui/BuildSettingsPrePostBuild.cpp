#include "builder/ui/BuildSettingsPrePostBuild.h"

#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/WxText.h"
#include "project/BuildConfig.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

constexpr unsigned kPathFeatures = TSYEDIT_INSERT_VARIABLE | TSYEDIT_INSERT_FILE_PATH | TSYEDIT_INSERT_FOLDER_PATH;
constexpr const char* kProgramFilter = "Executable Files (*.exe;*.com;*.bat)|*.exe;*.com;*.bat|All Files (*.*)|*.*||";

}  // namespace

CBuildSettingsPrePostBuild::CBuildSettingsPrePostBuild(CBuildSettingsPropertySheet& sheet)
    : CBuildSettingsPage(sheet, "Pre/Post Build", "PRE_POST_BUILD")
{
    CreateControls();
    Bind(wxEVT_BUTTON, &CBuildSettingsPrePostBuild::OnBrowse, this, ID_BROWSE_PRE);
    Bind(wxEVT_BUTTON, &CBuildSettingsPrePostBuild::OnBrowse, this, ID_BROWSE_POST);
}

void CBuildSettingsPrePostBuild::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(CreateConfigBar(), wxSizerFlags().Expand().Border());
    pTop->Add(CreateProgramBox("Before the build", ID_PRE_PROGRAM, ID_BROWSE_PRE,
                               "Browse for a file to run before building the setup", ID_PRE_ARGUMENTS, ID_PRE_WAIT,
                               m_Pre),
              wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(CreateProgramBox("After the build", ID_POST_PROGRAM, ID_BROWSE_POST,
                               "Browse for a file to run after building the setup", ID_POST_ARGUMENTS, ID_POST_WAIT,
                               m_Post),
              wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

wxSizer* CBuildSettingsPrePostBuild::CreateProgramBox(const char* pszTitle, int nProgramId, int nBrowseId,
                                                      const char* pszToolTip, int nArgumentsId, int nWaitId,
                                                      SProgramControls& controls)
{
    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, pszTitle);
    controls.pProgram = MakeEdit(nProgramId, kPathFeatures, TSYEDIT_COMPLETE_PATHS);
    controls.pArguments = MakeEdit(nArgumentsId, kPathFeatures);
    controls.pWait = new wxCheckBox(this, nWaitId, "&Wait for the program to finish");
    auto* pProgramRow = new wxBoxSizer(wxHORIZONTAL);
    pProgramRow->Add(controls.pProgram, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pProgramRow->Add(MakeImageButton(nBrowseId, ICON_BROWSE, pszToolTip), wxSizerFlags().CentreVertical());
    pBox->Add(new wxStaticText(this, wxID_ANY, "Program:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pBox->Add(pProgramRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pBox->Add(new wxStaticText(this, wxID_ANY, "Arguments:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pBox->Add(controls.pArguments, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pBox->Add(controls.pWait, wxSizerFlags().Border());
    return pBox;
}

void CBuildSettingsPrePostBuild::LoadPage(const CBuildConfig& config)
{
    m_Pre.pProgram->ChangeValue(ToWx(config.m_PreBuildProg));
    m_Pre.pArguments->ChangeValue(ToWx(config.m_PreBuildCmdLine));
    m_Pre.pWait->SetValue(config.m_PreBuildWait != 0);
    m_Post.pProgram->ChangeValue(ToWx(config.m_PostBuildProg));
    m_Post.pArguments->ChangeValue(ToWx(config.m_PostBuildCmdLine));
    m_Post.pWait->SetValue(config.m_PostBuildWait != 0);
}

bool CBuildSettingsPrePostBuild::StorePage(CBuildConfig& config)
{
    config.m_PreBuildProg = FromWx(m_Pre.pProgram->GetValue());
    config.m_PreBuildCmdLine = FromWx(m_Pre.pArguments->GetValue());
    config.m_PreBuildWait = m_Pre.pWait->GetValue() ? 1 : 0;
    config.m_PostBuildProg = FromWx(m_Post.pProgram->GetValue());
    config.m_PostBuildCmdLine = FromWx(m_Post.pArguments->GetValue());
    config.m_PostBuildWait = m_Post.pWait->GetValue() ? 1 : 0;
    return true;
}

void CBuildSettingsPrePostBuild::OnBrowse(wxCommandEvent& event)
{
    SFileDialogRequest request;
    request.strFilter = kProgramFilter;
    (void)BrowseForFile(event.GetId() == ID_BROWSE_PRE ? *m_Pre.pProgram : *m_Post.pProgram, request);
}
