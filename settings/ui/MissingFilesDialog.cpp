#include "settings/ui/MissingFilesDialog.h"

#include "common/PathHelpers.h"
#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "files/MissingFilesLocator.h"
#include "files/ui/DesignView.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/WindowsFolders.h"
#include "project/SetupFileData.h"
#include "shell/ProgramPictures.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

CMissingFilesDialog::CMissingFilesDialog(CDesignDoc& doc, std::vector<CSetupFileData*>& missing)
    : CVLResizeDialog(nullptr, "Missing Files"),
      m_Doc(doc),
      m_Missing(missing)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_PROJECT_FILES));
    CreateControls();
    FillList();
    Bind(wxEVT_BUTTON, &CMissingFilesDialog::OnLocate, this, ID_LOCATE_BUTTON);
    Bind(wxEVT_LISTBOX_DCLICK, &CMissingFilesDialog::OnLocate, this, ID_FILE_LIST);
    Bind(
        wxEVT_BUTTON, [](wxCommandEvent&) {}, ID_NO_ACTION_BUTTON);
    Bind(wxEVT_HELP, [](wxHelpEvent&) {});  // F1 stays inside the dialog
}

void CMissingFilesDialog::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pHeader = new wxBoxSizer(wxHORIZONTAL);
    pHeader->Add(new wxStaticBitmap(this, ID_WARNING_ICON, wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX)),
                 wxSizerFlags().Border(wxRIGHT));
    auto* pText = new wxStaticText(this, ID_EXPLANATION_TEXT,
                                   "These files of the project cannot be found on this computer. Select a file and "
                                   "choose Locate to show where it is now; the other missing files in the same "
                                   "folder are found with it.");
    pText->Wrap(380);
    pHeader->Add(pText, wxSizerFlags(1));
    pTop->Add(pHeader, wxSizerFlags().Expand().Border());
    m_pFiles = new wxListBox(this, ID_FILE_LIST, wxDefaultPosition, wxSize(-1, 160), 0, nullptr, wxLB_SINGLE);
    pTop->Add(m_pFiles, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT));
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    auto* pLocate = new wxButton(this, ID_LOCATE_BUTTON, "&Locate...");
    pLocate->SetBitmap(CProgramPictureLoader::LoadMaskedBitmap(BITMAP_BROWSE));
    pLocate->SetToolTip("Browse for an missing file");
    pLocate->SetDefault();
    pButtons->Add(pLocate, wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(new wxButton(this, wxID_OK, "&Close"), wxSizerFlags().Border(wxRIGHT));
    pButtons->Add(new wxButton(this, ID_NO_ACTION_BUTTON, "&Help"), wxSizerFlags());
    pTop->Add(pButtons, wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
    SetMinSize(GetSize());
}

int CMissingFilesDialog::DoModal()
{
    (void)RestorePlacement();
    ShowModal();
    return IDOK;
}

void CMissingFilesDialog::FillList()
{
    m_pFiles->Clear();
    for (const CSetupFileData* pEntry : m_Missing)
        m_pFiles->Append(ToWx(pEntry->m_FileName));
}

void CMissingFilesDialog::Locate()
{
    const int nSelection = m_pFiles->GetSelection();
    if (m_pFiles->IsEmpty() || nSelection == wxNOT_FOUND)
        return;
    const CString strName = FromWx(m_pFiles->GetString(static_cast<unsigned>(nSelection)));
    SFileDialogRequest request;
    request.bOpen = true;
    request.strTitle = "Locate File";
    request.strInitialName = strName;
    request.strFilter = strName + "|" + strName + "||";
    request.strInitialFolder = TrimTrailingSeparators(GetWindowsFolderPath());
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return;
    (void)CMissingFilesLocator::LocateInFolder(m_Doc, m_Missing, GetFolderPart(paths.front()));
    CDesignView::RefreshViews(m_Doc);
    FillList();
    if (m_Missing.empty())
        EndModal(wxID_OK);
}

void CMissingFilesDialog::OnLocate(wxCommandEvent&)
{
    Locate();
}
