#include "settings/ui/GlobalScriptIncludeProperties.h"

#include "common/PathHelpers.h"
#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/ui/BuildConfigCheckTreeCtrl.h"
#include "settings/IncludeScriptRules.h"
#include "shell/AppProfile.h"
#include "shell/DirectoryManager.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

constexpr int kNameWidth = 460;
constexpr int kTreeHeight = 150;

void CopyList(const CStringList& from, CStringList& to)
{
    to.RemoveAll();
    to.AddTail(&from);
}

}  // namespace

CGlobalScriptIncludeProperties::CGlobalScriptIncludeProperties(wxWindow* pParent, CDesignDoc& doc)
    : CVLResizeDialog(pParent, "Global Script File Properties"),
      m_Doc(doc)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_DIALOG));
    CreateControls();
    Bind(wxEVT_BUTTON, &CGlobalScriptIncludeProperties::OnBrowse, this, ID_BROWSE);
    Bind(wxEVT_BUTTON, &CGlobalScriptIncludeProperties::OnHelp, this, wxID_HELP);
}

void CGlobalScriptIncludeProperties::CreateControls()
{
    m_pFilename = new CTSYEdit(this, ID_FILENAME);
    m_pFilename->SetMinSize(wxSize(kNameWidth, -1));
    m_pFilename->SetPathCompletion(TSYEDIT_COMPLETE_PATHS);
    auto* pBrowse = new wxBitmapButton(this, ID_BROWSE, CProgramPictureLoader::LoadIconPicture(ICON_BROWSE));
    pBrowse->SetToolTip("Browse for file");
    m_pConfigs = new CBuildConfigCheckTreeCtrl(this, &m_Doc.m_Parts.m_BuildConfigs, ID_CONFIGS, wxDefaultPosition,
                                               wxSize(-1, kTreeHeight));
    auto* pNameRow = new wxBoxSizer(wxHORIZONTAL);
    pNameRow->Add(m_pFilename, wxSizerFlags(1).CentreVertical().Border(wxRIGHT));
    pNameRow->Add(pBrowse, wxSizerFlags().CentreVertical());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(new wxStaticText(this, wxID_ANY, "Script &file:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(pNameRow, wxSizerFlags().Expand().Border());
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Build configurations:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pConfigs, wxSizerFlags(1).Expand().Border());
    pTop->Add(new wxStaticLine(this, ID_SEPARATOR), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL | wxHELP), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

int CGlobalScriptIncludeProperties::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CGlobalScriptIncludeProperties::TransferDataToWindow()
{
    m_pFilename->ChangeValue(ToWx(m_strFilename));
    CopyList(m_BuildConfigs, m_pConfigs->m_BuildConfigs);
    m_pConfigs->SetCheckedConfigs();
    return true;
}

bool CGlobalScriptIncludeProperties::TransferDataFromWindow()
{
    m_strFilename = FromWx(m_pFilename->GetValue());
    m_pConfigs->GetCheckedConfigs();
    CopyList(m_pConfigs->m_BuildConfigs, m_BuildConfigs);
    return CheckFilename() && ConfirmSameName();
}

bool CGlobalScriptIncludeProperties::CheckFilename()
{
    CString strReason;
    m_Doc.RefreshBuildConstants(nullptr, nullptr);  // a name may begin with "#TSYDIR#" or another constant
    if (m_Doc.ValidateFilePath(m_strFilename, true, true, true, true, strReason) == FILEPATH_VALID)
        return true;
    GetUserInterface().MessageBox(strReason, CIncludeScriptRules::kInvalidCaption, MB_OK | MB_ICONWARNING);
    FocusFilename();
    return false;
}

bool CGlobalScriptIncludeProperties::ConfirmSameName()
{
    m_pReplaced = nullptr;
    CGlobalIncludeLuaFile* pSame =
        m_pExistingFiles ? CIncludeScriptRules::FindSameName(*m_pExistingFiles, m_strFilename, m_pEdited) : nullptr;
    if (!pSame)
        return true;
    if (GetUserInterface().MessageBox(CIncludeScriptRules::FormatReplaceQuestion(m_strFilename),
                                      CIncludeScriptRules::kReplaceCaption, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        m_pReplaced = pSame;
        return true;
    }
    FocusFilename();
    return false;
}

void CGlobalScriptIncludeProperties::FocusFilename()
{
    m_pFilename->SetFocus();
    m_pFilename->SelectAll();
}

bool CGlobalScriptIncludeProperties::BrowseForFile()
{
    SFileDialogRequest request;
    request.strFilter = "All Files (*.*)|*.*||";
    request.strInitialFolder = GetAppProfile().GetProfileString(
        kFolderSection, kFolderKey, m_Doc.GetDirectories().GetAppFolder(APP_FOLDER_SCRIPTS));
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    m_strFilename = paths.front();
    m_pFilename->ChangeValue(ToWx(m_strFilename));
    // Where the next browse starts is a comfort: a profile that cannot be written costs nothing else.
    (void)GetAppProfile().WriteProfileString(kFolderSection, kFolderKey, GetFolderPart(m_strFilename));
    return true;
}

void CGlobalScriptIncludeProperties::OnBrowse(wxCommandEvent&)
{
    (void)BrowseForFile();
}

void CGlobalScriptIncludeProperties::OnHelp(wxCommandEvent&)
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}
