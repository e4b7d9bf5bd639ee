#include "settings/ui/DependencyPropsFiles.h"

#include "files/ui/TSYEdit.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/DependencyFile.h"
#include "project/SetupDependency.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/editlbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CDependencyPropsFiles::CDependencyPropsFiles(wxWindow* pBook, IScriptEditorHost& host, CSetupDependency& module)
    : CDependencyPropsPage(pBook, "Files", host, kHelpTopic),
      m_Module(module)
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pFiles = new wxEditableListBox(this, ID_FILES, "Dependency files:");
    m_pTempFolder = new CTSYEdit(this, ID_TEMP_FOLDER);
    m_pTempFolder->EnableFeatures(TSYEDIT_ALL_FEATURES, false);
    m_pTempFolder->EnableFeatures(TSYEDIT_INSERT_VARIABLE | TSYEDIT_INSERT_FOLDER_PATH, true);
    pTop->Add(m_pFiles, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    pTop->Add(new wxButton(this, ID_ADD_FILES, "&Add Files..."), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Temporary folder for the run time:"),
              wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(m_pTempFolder, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_NEAR).Border());
    SetSizer(pTop);
    Bind(wxEVT_BUTTON, &CDependencyPropsFiles::OnAddFiles, this, ID_ADD_FILES);
}

bool CDependencyPropsFiles::TransferDataToWindow()
{
    wxArrayString paths;
    for (const auto* pFile : ObjectsOf<const CDependencyFile>(m_Module.m_SupportFiles))
        paths.Add(ToWx(pFile->m_SourcePath));
    m_pFiles->SetStrings(paths);
    m_pTempFolder->ChangeValue(ToWx(m_strRuntimeTempFolder));
    return true;
}

bool CDependencyPropsFiles::TransferDataFromWindow()
{
    m_strRuntimeTempFolder = FromWx(m_pTempFolder->GetValue());
    if (m_bShown || IsShown())
        m_Module.ReplaceSupportFiles(GetPaths());
    return true;
}

void CDependencyPropsFiles::OnSetActive()
{
    m_bShown = true;
}

std::vector<CString> CDependencyPropsFiles::GetPaths() const
{
    wxArrayString strings;
    m_pFiles->GetStrings(strings);
    std::vector<CString> paths;
    for (const wxString& str : strings)
        paths.push_back(FromWx(str));
    return paths;
}

bool CDependencyPropsFiles::AddFilesFromDialog()
{
    SFileDialogRequest request;
    request.strFilter = "All Files (*.*)|*.*||";
    request.bMultiSelect = true;
    std::vector<CString> chosen;
    if (!GetUserInterface().FileDialog(request, chosen) || chosen.empty())
        return false;
    wxArrayString strings;
    m_pFiles->GetStrings(strings);
    for (const CString& strPath : chosen)
        strings.Add(ToWx(strPath));
    m_pFiles->SetStrings(strings);
    return true;
}

void CDependencyPropsFiles::OnAddFiles(wxCommandEvent&)
{
    (void)AddFilesFromDialog();
}
