/*
 * Offers the document's themes in a sorted list and shows a sample screen dressed in the chosen
 * one. The constructor sets up the preview and reads the sample once; filling the page and each
 * new choice then go through UpdatePreview, which records the theme's name and redraws the sample.
 * The page owns the sample screen and the pane only shows it, so the pane is made to let go before
 * the screen is changed or deleted.
 */
#include "settings/ui/ProjectWizardThemePage.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/WxText.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYThemeData.h"
#include "settings/ProjectWizardAnswers.h"
#include "shell/DirectoryManager.h"

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

// Dialog units, used as a minimum size only; the sizers may stretch the preview further.
constexpr int kPreviewWidthDlu = 200;
constexpr int kPreviewHeightDlu = 110;

// The frame that stands where no preview can be made.
class CNoPreviewFrame : public wxWindow {
public:
    explicit CNoPreviewFrame(wxWindow* pParent) : wxWindow(pParent, CProjectWizardThemePage::ID_PREVIEW_FRAME)
    {
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
            const wxString strText = "No preview available";
            const wxSize text = dc.GetTextExtent(strText);
            const wxSize size = GetClientSize();
            // Half of the space left over goes before the text: in a client area 300 wide, a text
            // 120 wide starts at 90.
            dc.DrawText(strText, (size.x - text.x) / 2, (size.y - text.y) / 2);
        });
    }
};

}  // namespace

CProjectWizardThemePage::CProjectWizardThemePage(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers,
                                                 const CScreenPreviewPaneMaker& makePreview)
    : CProjectWizardPage(pWizard, doc, answers, "PROJ_WIZ_THEME")
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(new wxStaticText(this, wxID_ANY, "Choose the theme of your setup's screens:"), wxSizerFlags());
    // Sorting makes the row numbers differ from the order of the theme list, so each row carries
    // its theme as client data.
    m_pThemes = new wxChoice(this, ID_THEME_COMBO, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_SORT);
    pContent->Add(m_pThemes, wxSizerFlags().Expand().Border(wxTOP, 2));
    auto* pPreviewBox = new wxStaticBoxSizer(wxVERTICAL, this, "Preview");
    wxWindow* pFrame = nullptr;
    // The maker may be empty or may return no pane; both cases end in the plain frame below.
    // Either window gets the same ID and is a child of the static box.
    if (makePreview)
        m_pPreview = makePreview(pPreviewBox->GetStaticBox());
    if (m_pPreview) {
        pFrame = m_pPreview->GetWindow();
        pFrame->SetId(ID_PREVIEW_FRAME);
    } else {
        pFrame = new CNoPreviewFrame(pPreviewBox->GetStaticBox());
    }
    pFrame->SetMinSize(ConvertDialogToPixels(wxSize(kPreviewWidthDlu, kPreviewHeightDlu)));
    pPreviewBox->Add(pFrame, wxSizerFlags(1).Expand());
    pContent->Add(pPreviewBox, wxSizerFlags(1).Expand().Border(wxTOP, 8));
    LoadSampleScreen();
    SetContent(pContent);
    Bind(wxEVT_CHOICE, &CProjectWizardThemePage::OnThemeChanged, this, ID_THEME_COMBO);
}

CProjectWizardThemePage::~CProjectWizardThemePage()
{
    // The pane is a member and outlives this body, so it must drop the sample before the screens
    // are deleted, or it would hold a dangling pointer.
    if (m_pPreview)
        m_pPreview->ShowScreen(nullptr);
    DeleteAllObjects(m_Screens);
}

// A sample that cannot be read leaves the preview empty; the choice still works.
void CProjectWizardThemePage::LoadSampleScreen()
{
    const CString strScreens =
        JoinPath(TrimTrailingSeparators(m_Doc.GetDirectories().GetAppFolder(APP_FOLDER_PROGRAM)), "Screens");
    // A failed import and an empty list both leave m_pSampleScreen null, which UpdatePreview tests
    // before it touches the screen.
    if (!m_Doc.ImportScreenFile(&m_Screens, FindPathNoCase(strScreens, kSampleScreenFile)) || m_Screens.IsEmpty())
        return;
    m_pSampleScreen = static_cast<CTSYScreenBase*>(m_Screens.GetHead());
    m_pSampleScreen->m_OverrideProjTheme = FALSE;
    m_pSampleScreen->m_BannerStyle = BANNER_TOP;
}

bool CProjectWizardThemePage::TransferDataToWindow()
{
    // The list comes first because UpdatePreview works from its selection.
    FillThemeCombo();
    UpdatePreview();
    return true;
}

bool CProjectWizardThemePage::TransferDataFromWindow()
{
    const int nSelection = m_pThemes->GetSelection();
    // With no row selected the earlier theme name stays in the answers.
    if (nSelection != wxNOT_FOUND)
        m_Answers.m_ThemeName = FromWx(m_pThemes->GetString(static_cast<unsigned>(nSelection)));
    return true;
}

void CProjectWizardThemePage::FillThemeCombo()
{
    m_pThemes->Clear();
    const CObList& themes = m_Doc.m_ThemeManager.GetList();
    for (auto* pTheme : ObjectsOf<CTSYThemeData>(themes)) {
        // The row keeps the bare pointer, so the theme has to stay alive as long as the row does.
        m_pThemes->Append(ToWx(pTheme->m_Name), pTheme);
    }
    if (m_pThemes->IsEmpty())
        return;
    // The search ignores case, so "blue" finds "Blue". An unknown name selects row 0, and
    // UpdatePreview then stores that theme's name: merely showing the page can change the answer.
    int nRow = m_pThemes->FindString(ToWx(m_Answers.m_ThemeName), false);
    m_pThemes->SetSelection(nRow == wxNOT_FOUND ? 0 : nRow);
}

void CProjectWizardThemePage::UpdatePreview()
{
    TransferDataFromWindow();
    if (m_pPreview) {
        // Takes the sample off the pane before its images are freed below, and empties the pane's
        // cache before the new theme is shown.
        m_pPreview->ShowScreen(nullptr);
        m_pPreview->ClearCache();
    }
    const int nSelection = m_pThemes->GetSelection();
    if (nSelection == wxNOT_FOUND)
        return;
    const auto* pTheme = static_cast<const CTSYThemeData*>(m_pThemes->GetClientData(static_cast<unsigned>(nSelection)));
    if (!pTheme)
        return;
    m_Answers.m_ThemeName = pTheme->m_Name;
    // Has to be set before ApplyThemeToScreen, which is passed this name.
    m_Doc.m_Parts.m_ProjectData.m_ProjectTheme = pTheme->m_Name;
    if (!m_pSampleScreen)
        return;
    // The old images go before the theme is applied, and the new ones are prepared after it, so
    // that they belong to the new theme.
    m_pSampleScreen->FreePreviewImages();
    (void)m_Doc.m_ThemeManager.ApplyThemeToScreen(m_pSampleScreen, pTheme, m_Doc.m_Parts.m_ProjectData.m_ProjectTheme);
    m_pSampleScreen->PreparePreviewImages();
    if (m_pPreview)
        m_pPreview->ShowScreen(m_pSampleScreen);
}

void CProjectWizardThemePage::OnThemeChanged(wxCommandEvent&)
{
    UpdatePreview();
}
