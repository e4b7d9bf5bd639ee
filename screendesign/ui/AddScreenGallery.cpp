/*
 * Fills a list with gallery screens from two folders and shows the selected one.
 * TransferDataToWindow loads them into m_Entries and gives the list and the preview bare pointers
 * to them, so both must let go before the entries are destroyed. A selection event leads to
 * UpdateDescriptionAndPreview; OK and a double click go through TransferDataFromWindow, which
 * checks the selection and collects the file names.
 */
#include "screendesign/ui/AddScreenGallery.h"

#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "screendesign/ScreenGalleryData.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screens/TSYScreenBase.h"
#include "shell/DirectoryManager.h"
#include "shell/ProgramPictures.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CAddScreenGallery::CAddScreenGallery(wxWindow* pParent, CDesignDoc& doc)
    : CVLResizeDialog(pParent, kCaption),
      m_Doc(doc)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_SCREEN_GALLERY));
    CreateControls();
    SetPlacementKey(kPlacementKey);
    m_pList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateDescriptionAndPreview(); });
    m_pList->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        // A double click does what wxDialog does for OK: it closes only if the checks pass and the
        // files are collected.
        if (Validate() && TransferDataFromWindow())
            EndModal(wxID_OK);
    });
    Bind(wxEVT_BUTTON, &CAddScreenGallery::OnHelp, this, wxID_HELP);
}

// The preview's cache points into the entries: the window goes first.
CAddScreenGallery::~CAddScreenGallery()
{
    // wxWidgets destroys child windows in the base destructor, after m_Entries is gone, so the
    // cache has to be emptied here.
    m_pPreview->ClearCache();
}

void CAddScreenGallery::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pColumns = new wxBoxSizer(wxHORIZONTAL);
    auto* pLeft = new wxBoxSizer(wxVERTICAL);
    pLeft->Add(new wxStaticText(this, wxID_ANY, "&Screens:"), wxSizerFlags().Border(wxBOTTOM, 4));
    // Several items can be selected even in single-selection mode; the limit is checked on OK.
    // Sorting makes positions differ from those in m_Entries, so an entry is reached through its
    // item's client data.
    m_pList =
        new wxListBox(this, ID_SCREEN_LIST, wxDefaultPosition, wxSize(230, 200), 0, nullptr, wxLB_EXTENDED | wxLB_SORT);
    pLeft->Add(m_pList, wxSizerFlags(1).Expand());
    auto* pAbout = new wxStaticBoxSizer(wxVERTICAL, this, "Description");
    m_pDescription = new wxStaticText(pAbout->GetStaticBox(), ID_DESCRIPTION, wxEmptyString, wxDefaultPosition,
                                      wxSize(220, 100), wxST_NO_AUTORESIZE);
    pAbout->Add(m_pDescription, wxSizerFlags(1).Expand().Border());
    pLeft->Add(pAbout, wxSizerFlags().Expand().Border(wxTOP));
    pColumns->Add(pLeft, wxSizerFlags().Expand().Border());
    auto* pPicture = new wxStaticBoxSizer(wxVERTICAL, this, "Preview");
    m_pPreview = new CScreenPreviewWindow(pPicture->GetStaticBox(), ID_PREVIEW, wxDefaultPosition, wxSize(340, 320));
    pPicture->Add(m_pPreview, wxSizerFlags(1).Expand().Border());
    pColumns->Add(pPicture, wxSizerFlags(1).Expand().Border());
    pTop->Add(pColumns, wxSizerFlags(1).Expand());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL | wxHELP), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

bool CAddScreenGallery::TransferDataToWindow()
{
    // Cache and list are emptied before the entries they point to, so a repeated call leaves no
    // stale pointers.
    m_pPreview->ClearCache();
    m_pList->Clear();
    m_Entries.clear();
    const CDirectoryManager& dirs = m_Doc.GetDirectories();
    for (int nFolder : {APP_FOLDER_SCREENS, APP_FOLDER_USER_SCREENS})
        CScreenGalleryData::LoadFolder(m_Doc, dirs.GetAppFolder(nFolder), m_nStageMask, m_Entries);
    for (const auto& pEntry : m_Entries)
        m_pList->Append(ToWx(pEntry->m_strName), pEntry.get());
    if (m_pList->GetCount() > 0)
        m_pList->SetSelection(0);
    // SetSelection sends no event, so the first entry is shown by this call. With an empty list it
    // changes nothing.
    UpdateDescriptionAndPreview();
    (void)RestorePlacement();
    return true;
}

bool CAddScreenGallery::TransferDataFromWindow()
{
    wxArrayInt selected;
    m_pList->GetSelections(selected);
    if (selected.empty()) {
        GetUserInterface().MessageBox("Select a screen to add.", "Notice", MB_OK | MB_ICONWARNING);
        return false;
    }
    // Two selected items give 2 > 1: the notice appears, and false keeps the dialog open with
    // m_ChosenFiles as it was.
    if (m_bSingleSelection && selected.size() > 1) {
        GetUserInterface().MessageBox("Select only one screen.", "Notice", MB_OK | MB_ICONWARNING);
        return false;
    }
    // Emptied first, so a repeated call does not add the files twice.
    m_ChosenFiles.RemoveAll();
    for (int nItem : selected)
        m_ChosenFiles.AddTail(static_cast<CScreenGalleryData*>(m_pList->GetClientData(nItem))->m_strFile);
    return true;
}

void CAddScreenGallery::UpdateDescriptionAndPreview()
{
    wxArrayInt selected;
    m_pList->GetSelections(selected);
    if (selected.empty())
        return;
    const auto* pEntry = static_cast<CScreenGalleryData*>(m_pList->GetClientData(selected[0]));
    m_pDescription->SetLabel(pEntry ? ToWx(pEntry->m_strDescription) : wxString());
    // Wrap puts line breaks into the label itself for the present width, so it has to follow each
    // SetLabel.
    m_pDescription->Wrap(m_pDescription->GetSize().x);
    m_pPreview->ShowScreen(pEntry ? pEntry->m_pScreen.get() : nullptr);
}

void CAddScreenGallery::OnHelp(wxCommandEvent&)
{
    (void)m_Doc.m_HelpTopics.DisplayTopic("SCREEN_GALLERY");
}
