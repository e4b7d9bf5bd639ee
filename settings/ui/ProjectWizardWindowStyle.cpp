/*
 * Asks how the setup window appears and how a background window is filled. There are two
 * independent radio groups, one for the window mode and one for the fill. A click on any of the
 * radios runs UpdateControls, which saves the controls into the shared answers and then enables
 * controls by the states that CProjectWizardRules works out from those answers. Browsing for an
 * image also goes through the answers, with a save before it and a reload after it.
 */
#include "settings/ui/ProjectWizardWindowStyle.h"

#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/VLColorPicker.h"
#include "platform/ui/wx/WxText.h"
#include "settings/ProjectWizardAnswers.h"
#include "settings/ProjectWizardRules.h"
#include "settings/ui/ImageFileChoice.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <tuple>

CProjectWizardWindowStyle::CProjectWizardWindowStyle(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers)
    : CProjectWizardPage(pWizard, doc, answers, "PROJ_WIZ_WINDOW_SETTINGS")
{
    // Has to come first: the control pointers are null until it has run, and UpdateControls uses
    // them unchecked.
    CreateControls();
    // One handler serves all five radios. It need not know which was clicked, because
    // UpdateControls reads the state of the whole page.
    for (int nId : {ID_WINDOW_ONLY_RADIO, ID_BACKGROUND_RADIO, ID_SOLID_RADIO, ID_GRADIENT_RADIO, ID_IMAGE_RADIO})
        Bind(wxEVT_RADIOBUTTON, &CProjectWizardWindowStyle::OnRadio, this, nId);
    Bind(wxEVT_BUTTON, &CProjectWizardWindowStyle::OnBrowseImage, this, ID_BROWSE_IMAGE_BUTTON);
    UpdateControls();
}

void CProjectWizardWindowStyle::CreateControls()
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(new wxStaticText(this, wxID_ANY, "How should your setup appear on the screen?"),
                  wxSizerFlags().Border(wxBOTTOM, 4));
    // wxRB_GROUP starts a group and the next radio joins it by not having the flag, so choosing
    // one clears the other.
    m_pWindowOnly = new wxRadioButton(this, ID_WINDOW_ONLY_RADIO, "Show the setup &window only", wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP);
    m_pBackground = new wxRadioButton(this, ID_BACKGROUND_RADIO, "Show the setup window over a &background window");
    // Each mode beside the icon that pictures it.
    const wxSize iconSize(CProgramPictures::kLargeIconSize, CProgramPictures::kLargeIconSize);
    // The radios already exist here; the sizer row, and not the order of creation, puts each icon
    // to the left of its radio.
    for (auto [pRadio, nIconWindowId, nIconId] :
         {std::tuple{m_pWindowOnly, ID_WINDOW_ONLY_ICON, ICON_OWN_WINDOW},
          std::tuple{m_pBackground, ID_BACKGROUND_ICON, ICON_BACKGROUND_WINDOW}}) {
        auto* pRow = new wxBoxSizer(wxHORIZONTAL);
        pRow->Add(new wxStaticBitmap(this, nIconWindowId,
                                     CProgramPictureLoader::LoadIconPicture(nIconId).GetBitmap(iconSize)),
                  wxSizerFlags().CentreVertical().Border(wxRIGHT, 6));
        pRow->Add(pRadio, wxSizerFlags().CentreVertical());
        pContent->Add(pRow, wxSizerFlags().Border(wxTOP, 2));
    }

    auto* pStyle = new wxStaticBoxSizer(wxVERTICAL, this, "Background window");
    m_pStyleGroup = pStyle->GetStaticBox();
    m_pStyleGroup->SetId(ID_STYLE_GROUP);
    // The fill controls are children of the static box and not of the page. Their command events
    // still travel up to the page, where the constructor bound the handlers.
    wxWindow* pBox = m_pStyleGroup;
    // The grid fills row by row, a radio in the first column and its controls in the second. Only
    // column 1 grows, which gives the image path the spare width.
    auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 4));
    pGrid->AddGrowableCol(1);
    // A second wxRB_GROUP keeps the fill apart from the window mode; the gradient and image radios
    // join this group.
    m_pSolid = new wxRadioButton(pBox, ID_SOLID_RADIO, "&Solid color", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pSolidColor = new CVLColorPicker(pBox, ID_SOLID_COLOR);
    pGrid->Add(m_pSolid, wxSizerFlags().CentreVertical());
    pGrid->Add(m_pSolidColor, wxSizerFlags());
    m_pGradient = new wxRadioButton(pBox, ID_GRADIENT_RADIO, "&Gradient");
    // Two pickers share one grid cell through this sizer. Added singly, the second would take the
    // next row's first cell and shift everything after it.
    auto* pColors = new wxBoxSizer(wxHORIZONTAL);
    m_pGradientTop = new CVLColorPicker(pBox, ID_GRADIENT_TOP_COLOR);
    m_pGradientBottom = new CVLColorPicker(pBox, ID_GRADIENT_BOTTOM_COLOR);
    // The tips of the background window page's buttons for the same colours.
    m_pSolidColor->SetToolTip("Select solid color");
    m_pGradientTop->SetToolTip("Select top gradient color");
    m_pGradientBottom->SetToolTip("Select bottom gradient color");
    pColors->Add(m_pGradientTop, wxSizerFlags());
    pColors->Add(m_pGradientBottom, wxSizerFlags().Border(wxLEFT, 4));
    pGrid->Add(m_pGradient, wxSizerFlags().CentreVertical());
    pGrid->Add(pColors, wxSizerFlags());
    m_pImage = new wxRadioButton(pBox, ID_IMAGE_RADIO, "&Image");
    auto* pImageRow = new wxBoxSizer(wxHORIZONTAL);
    m_pImagePath = new wxTextCtrl(pBox, ID_IMAGE_EDIT);
    m_pBrowseImage =
        new wxBitmapButton(pBox, ID_BROWSE_IMAGE_BUTTON, CProgramPictureLoader::LoadIconPicture(ICON_BROWSE));
    m_pBrowseImage->SetToolTip("Browse for image file");
    pImageRow->Add(m_pImagePath, wxSizerFlags(1).CentreVertical());
    pImageRow->Add(m_pBrowseImage, wxSizerFlags().Border(wxLEFT, 4));
    pGrid->Add(m_pImage, wxSizerFlags().CentreVertical());
    pGrid->Add(pImageRow, wxSizerFlags().Expand());
    pStyle->Add(pGrid, wxSizerFlags().Expand().Border());
    pContent->Add(pStyle, wxSizerFlags().Expand().Border(wxTOP, 8));
    SetContent(pContent);
}

bool CProjectWizardWindowStyle::TransferDataToWindow()
{
    m_pWindowOnly->SetValue(m_Answers.m_WindowMode == WIZARD_WINDOW_ONLY);
    m_pBackground->SetValue(m_Answers.m_WindowMode == WIZARD_WINDOW_WITH_BACKGROUND);
    // The style is stored as a number: 0 is solid, 1 gradient and 2 image. With 1, only the
    // gradient radio is set.
    m_pSolid->SetValue(m_Answers.m_BackgroundStyle == 0);
    m_pGradient->SetValue(m_Answers.m_BackgroundStyle == 1);
    m_pImage->SetValue(m_Answers.m_BackgroundStyle == 2);
    m_pSolidColor->SetColor(m_Answers.m_SolidColor);
    m_pGradientTop->SetColor(m_Answers.m_GradientTop);
    m_pGradientBottom->SetColor(m_Answers.m_GradientBottom);
    m_pImagePath->ChangeValue(ToWx(m_Answers.m_ImagePath));
    return true;
}

bool CProjectWizardWindowStyle::TransferDataFromWindow()
{
    m_Answers.m_WindowMode = m_pBackground->GetValue() ? WIZARD_WINDOW_WITH_BACKGROUND : WIZARD_WINDOW_ONLY;
    // Image is tested first, then gradient, and solid is what remains, so a group with nothing
    // selected is saved as 0.
    m_Answers.m_BackgroundStyle = m_pImage->GetValue() ? 2 : m_pGradient->GetValue() ? 1 : 0;
    // The colours and the path are saved whichever fill is chosen, so trying another fill does not
    // lose what was entered for the first.
    m_Answers.m_SolidColor = m_pSolidColor->GetColor();
    m_Answers.m_GradientTop = m_pGradientTop->GetColor();
    m_Answers.m_GradientBottom = m_pGradientBottom->GetColor();
    m_Answers.m_ImagePath = FromWx(m_pImagePath->GetValue());
    return true;
}

// Saves before it decides, because the rules are asked about the answers and not about the
// controls.
void CProjectWizardWindowStyle::UpdateControls()
{
    TransferDataFromWindow();
    const SWizardWindowStates states =
        CProjectWizardRules::GetWindowStates(m_Answers.m_WindowMode, m_Answers.m_BackgroundStyle);
    // The box and its three radios follow one state together. The casts give the list a single
    // element type, which the loop needs to deduce it.
    for (wxWindow* pWindow : {static_cast<wxWindow*>(m_pStyleGroup), static_cast<wxWindow*>(m_pSolid),
                              static_cast<wxWindow*>(m_pGradient), static_cast<wxWindow*>(m_pImage)})
        pWindow->Enable(states.bBackgroundGroup);
    // From here each fill's own controls follow that fill's state; the two gradient pickers share
    // one, as do the image path and its browse button.
    m_pSolidColor->Enable(states.bSolidColor);
    m_pGradientTop->Enable(states.bGradientColors);
    m_pGradientBottom->Enable(states.bGradientColors);
    m_pImagePath->Enable(states.bImage);
    m_pBrowseImage->Enable(states.bImage);
}

void CProjectWizardWindowStyle::OnRadio(wxCommandEvent&)
{
    UpdateControls();
}

// An empty or missing image file is accepted.
void CProjectWizardWindowStyle::OnBrowseImage(wxCommandEvent&)
{
    // The reload after a successful choice refills every control, so colours and radios not yet
    // saved would fall back to older answers without this step. It also hands Browse the path as
    // it is typed now.
    TransferDataFromWindow();
    if (CImageFileChoice::Browse(m_Answers.m_ImagePath))
        TransferDataToWindow();
}
