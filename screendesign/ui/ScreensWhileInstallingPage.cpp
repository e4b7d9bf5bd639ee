#include "screendesign/ui/ScreensWhileInstallingPage.h"

#include "common/ui/VLXTPopupButton.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "screendesign/ScreenListRules.h"
#include "screendesign/ScreenTextsFile.h"
#include "screendesign/ui/AddScreenGallery.h"
#include "screendesign/ui/ScreenAdvancedMenu.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screendesign/ui/ScreenPropertiesDisplayer.h"
#include "screens/DuringInstallingScreenData.h"
#include "screens/TSYScreenBase.h"
#include "shell/AppProfile.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kPreviewWidth = 420;
constexpr int kPreviewHeight = 300;

}  // namespace

CScreensWhileInstallingPage::CScreensWhileInstallingPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc,
                                                         IScriptEditorHost& host, CDuringInstallingScreenData& data,
                                                         int nGalleryStage, const char* pszHelpTopic, bool bUninstall)
    : CVLResizePropPage(pBook, strTitle),
      m_Doc(doc),
      m_Host(host),
      m_Data(data),
      m_nGalleryStage(nGalleryStage),
      m_pszHelpTopic(pszHelpTopic)
{
    CreateControls();
    if (bUninstall)
        m_pShow->SetLabel("&Show progress screen during uninstall");
    m_pShow->SetValue(m_Data.m_ShowProgress != 0);
    m_pShow->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { ApplyCheck(); });
    Bind(wxEVT_BUTTON, &CScreensWhileInstallingPage::OnReplace, this, ID_REPLACE_BUTTON);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EditScreen(); }, ID_EDIT_BUTTON);
    Bind(wxEVT_BUTTON, &CScreensWhileInstallingPage::OnAdvanced, this, ID_ADVANCED_BUTTON);
    UpdateName();
    ApplyCheck();
}

void CScreensWhileInstallingPage::CreateControls()
{
    m_pShow = new wxCheckBox(this, ID_SHOW_CHECK, "&Show progress screen during install");
    auto* pGroup = new wxStaticBoxSizer(wxVERTICAL, this, "Progress screen");
    wxWindow* pBox = pGroup->GetStaticBox();
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    m_pName = new wxTextCtrl(pBox, ID_NAME_EDIT, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    pRow->Add(new wxStaticText(pBox, wxID_ANY, "Screen:"), wxSizerFlags().CenterVertical().Border(wxRIGHT));
    pRow->Add(m_pName, wxSizerFlags(1).CenterVertical());
    auto* pReplace = new wxButton(pBox, ID_REPLACE_BUTTON, "&Gallery...");
    pReplace->SetBitmap(wxArtProvider::GetBitmap(wxART_PLUS, wxART_BUTTON, wxSize(16, 16)));
    pReplace->SetToolTip("Select a different screen from the Screen Gallery");
    auto* pEdit = new wxButton(pBox, ID_EDIT_BUTTON, "&Edit...");
    pEdit->SetBitmap(wxArtProvider::GetBitmap(wxART_EDIT, wxART_BUTTON, wxSize(16, 16)));
    pEdit->SetToolTip("Edit the current screen");
    pRow->Add(pReplace, wxSizerFlags().Border(wxLEFT));
    pRow->Add(pEdit, wxSizerFlags().Border(wxLEFT));
    auto* pAdvanced = new CVLXTPopupButton(pBox, ID_ADVANCED_BUTTON, "Advanced");
    pAdvanced->SetDownArrow(true);
    pAdvanced->SetToolTip("Advanced options");
    pRow->Add(pAdvanced, wxSizerFlags().Border(wxLEFT));
    pGroup->Add(pRow, wxSizerFlags().Expand().Border());
    pGroup->Add(new wxStaticText(pBox, wxID_ANY, "Preview:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    m_pPreview = new CScreenPreviewWindow(pBox, ID_PREVIEW, wxDefaultPosition, wxSize(kPreviewWidth, kPreviewHeight));
    pGroup->Add(m_pPreview, wxSizerFlags(1).Expand().Border());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(m_pShow, wxSizerFlags().Border());
    pTop->Add(pGroup, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

bool CScreensWhileInstallingPage::GetShowProgress() const
{
    return m_pShow->GetValue();
}

CTSYScreenBase* CScreensWhileInstallingPage::GetCurrentScreen() const
{
    return m_Data.m_Screens.IsEmpty() ? nullptr : static_cast<CTSYScreenBase*>(m_Data.m_Screens.GetHead());
}

void CScreensWhileInstallingPage::OnSetActive()
{
    m_pPreview->ClearCache();
    m_pPreview->ShowScreen(GetCurrentScreen());
}

void CScreensWhileInstallingPage::OnHelp()
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(m_pszHelpTopic);
}

void CScreensWhileInstallingPage::ApplyCheck()
{
    const bool bOn = m_pShow->GetValue();
    m_pName->GetParent()->Enable(bOn);  // the group box and every control in it
    m_pPreview->ShowScreen(bOn ? GetCurrentScreen() : nullptr);
}

void CScreensWhileInstallingPage::ShowCurrent()
{
    m_pPreview->ClearCache();
    m_pPreview->ShowScreen(GetCurrentScreen());
}

void CScreensWhileInstallingPage::UpdateName()
{
    const CTSYScreenBase* pScreen = GetCurrentScreen();
    m_pName->ChangeValue(pScreen ? ToWx(pScreen->m_Name) : wxString(kNoScreen));
}

void CScreensWhileInstallingPage::OnReplace(wxCommandEvent&)
{
    CAddScreenGallery gallery(this, m_Doc);
    gallery.m_nStageMask = m_nGalleryStage;
    gallery.m_bSingleSelection = true;
    if (gallery.ShowModal() != wxID_OK)
        return;
    if (gallery.m_ChosenFiles.GetCount() == 1)
        ReplaceScreen(gallery.m_ChosenFiles.GetHead());
    ShowCurrent();
}

void CScreensWhileInstallingPage::ReplaceScreen(const CString& strPath)
{
    if (GetUserInterface().MessageBox(kReplaceWarning, "Confirm", MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return;
    CDesignDoc::KeepFirstListItem(&m_Data.m_Screens);
    CObject* pOld = m_Data.m_Screens.IsEmpty() ? nullptr : m_Data.m_Screens.RemoveHead();
    m_pPreview->ClearCache();  // the old screen's picture goes with it
    if (m_Doc.ImportScreenFile(&m_Data.m_Screens, strPath)) {
        delete pOld;
    } else {
        GetUserInterface().MessageBox("Failed to add screen.", "Error", MB_OK | MB_ICONERROR);
        if (pOld)
            m_Data.m_Screens.AddTail(pOld);
    }
    UpdateName();
    m_Doc.ApplyProjectTheme();
}

void CScreensWhileInstallingPage::EditScreen()
{
    CTSYScreenBase* pScreen = GetCurrentScreen();
    if (!pScreen)
        return;
    CScreenPropertiesDisplayer displayer(m_Doc, m_Host);
    (void)displayer.Show(pScreen, this);
    UpdateName();
    ShowCurrent();
}

std::unique_ptr<wxMenu> CScreensWhileInstallingPage::BuildAdvancedMenu() const
{
    CTSYScreenBase* pScreen = GetCurrentScreen();
    return pScreen ? CScreenAdvancedMenu::Build(pScreen, true, true) : nullptr;
}

void CScreensWhileInstallingPage::OnAdvanced(wxCommandEvent&)
{
    const std::unique_ptr<wxMenu> pMenu = BuildAdvancedMenu();
    if (!pMenu)
        return;
    wxWindow* pButton = FindWindow(ID_ADVANCED_BUTTON);
    const wxPoint corner = ScreenToClient(pButton->GetScreenPosition()) + wxPoint(pButton->GetSize().x, 0);
    const int nChosen = GetPopupMenuSelectionFromUser(*pMenu, corner);
    if (nChosen != wxID_NONE)
        RunCommand(FromWxMenuId(nChosen));
}

void CScreensWhileInstallingPage::RunCommand(int nCommand)
{
    CTSYScreenBase* pScreen = GetCurrentScreen();
    if (!pScreen)
        return;
    if (nCommand == ID_SCREEN_ADD_TO_GALLERY)
        AddScreenToGallery();
    else if (nCommand == ID_SCREEN_IMPORT_TEXTS)
        ImportScreenStrings();
    else if (nCommand >= ID_SCREEN_EXPORT_FIRST && nCommand <= ID_SCREEN_EXPORT_LAST)
        (void)CScreenTextsFile::Export(*pScreen, nCommand - ID_SCREEN_EXPORT_FIRST, GetAppProfile(),
                                       m_Doc.m_Preferences.m_ProjectsFolder);
}

void CScreensWhileInstallingPage::AddScreenToGallery()
{
    CTSYScreenBase& screen = *GetCurrentScreen();
    const CString strName = CScreenAdvancedMenu::AddToGallery(this, m_Doc, screen, true);
    if (strName.IsEmpty())
        return;
    screen.m_Name = strName;
    UpdateName();
}

void CScreensWhileInstallingPage::ImportScreenStrings()
{
    CString strPath;
    if (CScreenTextsFile::AskImportPath(strPath) && CScreenTextsFile::ImportFile(*GetCurrentScreen(), strPath))
        ShowCurrent();
}
