/*
 * Lets the user choose, copy, edit and remove themes, showing the choice on one sample screen. A
 * change of theme or banner ends in RefreshPreview, which reads the controls into the page and the
 * project, stores the banner choice in the profile and shows the restyled sample. m_strThemeName
 * carries the choice across a refill: SaveAs and RemoveTheme set it, call FillThemes for fresh
 * pointers, then TransferDataToWindow to select it again. The list holds bare pointers to the
 * theme manager's themes and the preview cache points at the sample, so neither may outlast what
 * it points to.
 */
#include "screendesign/ui/AppearanceThemePage.h"

#include "common/PathHelpers.h"
#include "common/ui/VLResizePropSheet.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/wx/WxText.h"
#include "screendesign/MemoryBackup.h"
#include "screendesign/ScreenGalleryData.h"
#include "screendesign/ThemePreviewStyle.h"
#include "screendesign/ui/NewThemeName.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screendesign/ui/ScreenPropsStyle.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYThemeData.h"
#include "shell/AppProfile.h"
#include "shell/DirectoryManager.h"
#include "shell/ProgramPictures.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

constexpr const char* kSampleFile = "Select Shortcut Folder/Select Shortcut Folder.dat";
constexpr int kPreviewWidth = 420;
constexpr int kPreviewHeight = 300;

}  // namespace

// The order matters: the controls must exist before they are filled, and both the banner style and
// the theme name must be set before TransferDataToWindow shows them. Setting controls from code
// sends no wxWidgets command events, so RefreshPreview is called at the end to draw the first
// preview.
CAppearanceThemePage::CAppearanceThemePage(wxWindow* pBook, CDesignDoc& doc)
    : CVLResizePropPage(pBook, "Theme"),
      m_Doc(doc)
{
    CWaitCursor wait;
    CreateControls();
    // The profile may hold any number. Clamping keeps it a valid index into the three banner
    // buttons: a stored 7 becomes 2, a stored -3 becomes 0.
    m_nPreviewStyle = CThemePreviewStyle::Clamp(GetAppProfile().GetProfileInt(
        CThemePreviewStyle::kSection, CThemePreviewStyle::kKey, CThemePreviewStyle::kDefault));
    m_strThemeName = doc.m_Parts.m_ProjectData.m_ProjectTheme;
    FillThemes();
    LoadSample();
    m_pThemes->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { RefreshPreview(); });
    for (wxRadioButton* pBanner : m_pBanners)
        pBanner->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { RefreshPreview(); });
    // Button events travel up from the button to the page, so the three operations are bound here
    // by id and no button pointers are kept.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SaveAs(); }, ID_SAVE_AS_BUTTON);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EditTheme(); }, ID_EDIT_BUTTON);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveTheme(); }, ID_REMOVE_BUTTON);
    (void)TransferDataToWindow();
    RefreshPreview();
}

// The preview's cache points at the sample screen: the cache goes first.
CAppearanceThemePage::~CAppearanceThemePage()
{
    m_pPreview->ClearCache();
}

void CAppearanceThemePage::CreateControls()
{
    auto* pGroup = new wxStaticBoxSizer(wxVERTICAL, this, "Preview");
    m_pPreview = new CScreenPreviewWindow(pGroup->GetStaticBox(), ID_PREVIEW, wxDefaultPosition,
                                          wxSize(kPreviewWidth, kPreviewHeight));
    pGroup->Add(m_pPreview, wxSizerFlags(1).Expand().Border());
    auto* pBanners = new wxBoxSizer(wxHORIZONTAL);
    pBanners->Add(new wxStaticText(this, wxID_ANY, "Preview with:"), wxSizerFlags().CenterVertical().Border(wxRIGHT));
    const char* const labels[] = {"&Top banner", "S&ide banner", "&No banner"};
    // The loop index is at once the label, the offset from ID_TOP_BANNER and the stored preview
    // style, so the three orders must agree: i = 1 gives "Side banner", id 1889 and style 1.
    // wxRB_GROUP on the first button starts the group that the other two join.
    for (int i = 0; i < 3; ++i) {
        m_pBanners[i] = new wxRadioButton(this, ID_TOP_BANNER + i, labels[i], wxDefaultPosition, wxDefaultSize,
                                          i == 0 ? wxRB_GROUP : 0);
        pBanners->Add(m_pBanners[i], wxSizerFlags().CenterVertical().Border(wxRIGHT));
    }
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(new wxStaticText(this, wxID_ANY, "T&heme:"), wxSizerFlags().CenterVertical().Border(wxRIGHT));
    // The control sorts the names itself, so a position says nothing about the place in the theme
    // manager's list; the theme is taken from the item's client data.
    m_pThemes = new wxChoice(this, ID_THEME_LIST, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_SORT);
    pRow->Add(m_pThemes, wxSizerFlags(1).CenterVertical());
    struct SButton {
        int nId;
        const char* pszLabel;
        const char* pszArt;
        const char* pszTip;
    };
    const SButton buttons[] = {
        {ID_SAVE_AS_BUTTON, "&Save As...", wxART_FILE_SAVE_AS, "Create a new theme based on the current theme"},
        {ID_EDIT_BUTTON, "&Edit...", wxART_EDIT, "Edit the current theme"},
        {ID_REMOVE_BUTTON, "&Remove", wxART_DELETE, "Remove the current theme"},
    };
    for (const SButton& button : buttons) {
        auto* pButton = new wxButton(this, button.nId, button.pszLabel);
        pButton->SetBitmap(wxArtProvider::GetBitmap(button.pszArt, wxART_BUTTON, wxSize(16, 16)));
        pButton->SetToolTip(button.pszTip);
        pRow->Add(pButton, wxSizerFlags().Border(wxLEFT));
    }
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pGroup, wxSizerFlags(1).Expand().Border());
    pTop->Add(pBanners, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(pRow, wxSizerFlags().Expand().Border());
    SetSizer(pTop);
}

// Has to run again after a theme is created or deleted, as the items carry pointers taken from the
// theme manager's list. Clear also drops the selection, so callers follow with
// TransferDataToWindow.
void CAppearanceThemePage::FillThemes()
{
    m_pThemes->Clear();
    for (auto* pTheme : ObjectsOf<CTSYThemeData>(m_Doc.m_ThemeManager.GetList())) {
        m_pThemes->Append(ToWx(pTheme->m_Name), pTheme);
    }
}

// The sample is built in a local pointer and handed to m_pSample only when the header was read,
// the name is not empty and the screen loaded. On failure m_pSample stays null: RefreshPreview
// then shows no screen and EditTheme does nothing.
void CAppearanceThemePage::LoadSample()
{
    const CString strPath = JoinPath(m_Doc.GetDirectories().GetAppFolder(APP_FOLDER_SCREENS), kSampleFile);
    auto pSample = std::make_unique<CScreenGalleryData>();
    int nStages = 0;
    if (!pSample->ReadHeader(strPath, nStages) || pSample->m_strName.IsEmpty() || !pSample->LoadScreen(m_Doc))
        return;
    pSample->m_pScreen->m_OverrideProjTheme = FALSE;
    m_pSample = std::move(pSample);
}

// Null when nothing is selected, which happens when the project names a theme that the manager
// does not find; callers have to check.
CTSYThemeData* CAppearanceThemePage::GetSelectedTheme() const
{
    const int nSelected = m_pThemes->GetSelection();
    return nSelected == wxNOT_FOUND ? nullptr : static_cast<CTSYThemeData*>(m_pThemes->GetClientData(nSelected));
}

bool CAppearanceThemePage::TransferDataToWindow()
{
    m_pBanners[CThemePreviewStyle::Clamp(m_nPreviewStyle)]->SetValue(true);
    // An unknown name leaves the list as it is. After a refill that means no selection, and
    // TransferDataFromWindow then keeps the project's name until the user picks a theme.
    if (m_Doc.m_ThemeManager.FindTheme(m_strThemeName))
        m_pThemes->SetStringSelection(ToWx(m_strThemeName));
    return true;
}

bool CAppearanceThemePage::TransferDataFromWindow()
{
    for (int i = 0; i < 3; ++i)
        if (m_pBanners[i]->GetValue())
            m_nPreviewStyle = i;
    // Without a selection both the page's and the project's theme names stay as they were.
    if (const CTSYThemeData* pTheme = GetSelectedTheme()) {
        m_strThemeName = pTheme->m_Name;
        m_Doc.m_Parts.m_ProjectData.m_ProjectTheme = m_strThemeName;
    }
    return true;
}

bool CAppearanceThemePage::OnKillActive()
{
    (void)TransferDataFromWindow();
    // Written even when no theme is selected, and before ApplyProjectTheme, which gets no name
    // passed to it.
    m_Doc.m_Parts.m_ProjectData.m_ProjectTheme = m_strThemeName;
    m_Doc.ApplyProjectTheme();
    return true;
}

void CAppearanceThemePage::OnHelp()
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}

// Reads the controls first, so that the steps below work with the current choice, and drops the
// cache before the sample it points to is restyled. The same sample screen is reused for each
// theme and banner.
void CAppearanceThemePage::RefreshPreview()
{
    (void)TransferDataFromWindow();
    (void)GetAppProfile().WriteProfileInt(CThemePreviewStyle::kSection, CThemePreviewStyle::kKey, m_nPreviewStyle);
    m_pPreview->ClearCache();
    if (!m_pSample) {
        m_pPreview->ShowScreen(nullptr);
        return;
    }
    const CTSYThemeData* pTheme = GetSelectedTheme();
    if (!pTheme)
        return;
    CTSYScreenBase& screen = *m_pSample->m_pScreen;
    (void)m_Doc.m_ThemeManager.ApplyThemeToScreen(&screen, pTheme, m_Doc.m_Parts.m_ProjectData.m_ProjectTheme);
    // Set after the theme is applied, so the page's banner choice has the last word whatever the
    // theme did: style 0 gives BANNER_TOP, 2 gives BANNER_NONE.
    screen.m_BannerStyle = CThemePreviewStyle::ToBannerStyle(m_nPreviewStyle);
    // Images the screen still holds from its previous look are released before it is shown again.
    screen.FreePreviewImages();
    m_pPreview->ShowScreen(&screen);
}

void CAppearanceThemePage::SaveAs()
{
    const CTSYThemeData* pTheme = GetSelectedTheme();
    if (!pTheme)
        return;
    CNewThemeName dialog(this, m_Doc.GetDirectories());
    if (dialog.ShowModal() != wxID_OK)
        return;
    if (!m_Doc.m_ThemeManager.CreateThemeFromTheme(pTheme, dialog.m_strName)) {
        GetUserInterface().MessageBox("Failed to save theme: " + m_Doc.m_ThemeManager.GetLastErrorText(), "Error",
                                      MB_OK | MB_ICONERROR);
        return;
    }
    // The new name is set before the refill so that TransferDataToWindow selects the new theme.
    // RefreshPreview then reads the list back, which also makes it the project's theme.
    m_strThemeName = dialog.m_strName;
    FillThemes();
    (void)TransferDataToWindow();
    RefreshPreview();
}

// Editing a theme's style needs the style page of the Screen Properties sheet in its theme mode: a
// default theme is offered a copy, which can then be edited.
void CAppearanceThemePage::EditTheme()
{
    CTSYThemeData* pTheme = GetSelectedTheme();
    if (!m_pSample || !pTheme)
        return;
    if (pTheme->m_IsDefault) {
        const CString strQuestion = "The current theme is Tessaly's default setup theme and cannot be edited.\r\nWould "
                                    "you like to create a new theme based on " +
            pTheme->m_Name + ".";
        // Editing ends here even after a yes: SaveAs leaves the new copy selected, and a further
        // press of Edit opens it.
        if (GetUserInterface().MessageBox(strQuestion, "Cannot Edit Theme", MB_YESNO | MB_ICONQUESTION) == IDYES)
            SaveAs();
        return;
    }
    CMemoryBackup backup;
    // Without the copy Cancel could not put the style back, so the sheet is not shown.
    if (!backup.Store(pTheme->m_Style))
        return;
    // The sheet works directly on the theme's own style. OK therefore only has to save it, while
    // Cancel has to undo the edits from the backup.
    if (RunThemeSheet(*pTheme)) {
        if (!m_Doc.m_ThemeManager.SaveTheme(pTheme))
            GetUserInterface().MessageBox(kUpdateFailed + m_Doc.m_ThemeManager.GetLastErrorText(), "Error",
                                          MB_OK | MB_ICONERROR);
    } else {
        // The backup is read into a style reset to its defaults, not into the half-edited one.
        pTheme->m_Style.SetDefaults();
        (void)backup.Restore(pTheme->m_Style);
    }
    // The style page drew the sample with what it held; show the theme as it now is.
    RefreshPreview();
}

// Needs a loaded sample, since m_pSample is dereferenced; EditTheme checks that before calling.
bool CAppearanceThemePage::RunThemeSheet(CTSYThemeData& theme)
{
    CVLResizePropSheet sheet;
    sheet.Create(this, kThemeSheetCaption, 0, kThemeSheetWidth, kThemeSheetHeight);
    sheet.SetPlacementKey(kThemeSheetPlacement);
    sheet.SetTabBitmap(BITMAP_SCREEN_TABS);
    sheet.CreateButtons(wxOK | wxCANCEL | wxHELP);
    // The page is given the address of this local, which stays alive until ShowModal has returned.
    const CScreenPropsStyle::STheme info{theme.m_Name, theme.m_strThemeFolder};
    // Created with new and not deleted here: as a child of the sheet's book it is destroyed along
    // with it.
    auto* pPage = new CScreenPropsStyle(sheet.GetBookCtrl(), m_Doc, theme.m_Style, m_pSample->m_pScreen.get(), &info);
    sheet.AddPage(pPage);
    sheet.LayoutDialog();
    // The only page never hears of a page change, so it is made the active one here.
    pPage->OnSetActive();
    return sheet.ShowModal() == wxID_OK;
}

void CAppearanceThemePage::RemoveTheme()
{
    CTSYThemeData* pTheme = GetSelectedTheme();
    if (!pTheme)
        return;
    if (pTheme->m_IsDefault) {
        GetUserInterface().MessageBox("The default theme cannot be removed.", "Cannot Delete Theme",
                                      MB_OK | MB_ICONWARNING);
        return;
    }
    // Only OK goes on; with another answer the theme, the project and the list stay untouched.
    if (GetUserInterface().MessageBox("Deleting the selected theme will be permanent and cannot be undone.\r\nThe "
                                      "deleted theme will no longer be available to any setups\r\nthat you create "
                                      "or edit.",
                                      "Confirm", MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return;
    // Page and project move to the default name before the theme is deleted, so neither still
    // names it afterwards.
    m_strThemeName = kDefaultThemeName;
    m_Doc.m_Parts.m_ProjectData.m_ProjectTheme = kDefaultThemeName;
    m_pPreview->ClearCache();
    m_Doc.m_ThemeManager.DeleteTheme(pTheme);
    // The old items still hold the deleted theme's pointer, so the list is refilled before
    // GetSelectedTheme is used again, which RefreshPreview does.
    FillThemes();
    (void)TransferDataToWindow();
    RefreshPreview();
}
