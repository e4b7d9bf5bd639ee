/*
 * Edits the background-window settings: whether the window is shown, its style, its fill and three
 * lines of text. The three lines share one table, m_Lines, that pairs pointers to the setting
 * fields with the controls that edit them; the constructor fills in the fields and CreateLine the
 * controls. Loading and storing go through the two Transfer methods. A click that can affect other
 * controls first stores the page and then has CSettingsPageRules decide what is enabled. The page
 * writes directly into the settings object it was given, which must outlive it.
 */
#include "settings/ui/AppearanceBGWindowPage.h"

#include "common/FontServices.h"
#include "common/VLFont.h"
#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/VLColorPicker.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/LogFont.h"
#include "project/MainWindowSettings.h"
#include "settings/SettingsPageRules.h"
#include "settings/ui/ImageFileChoice.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Offers screen fonts, TrueType only, together with the strikeout, underline and colour controls.
constexpr DWORD kFontDialogFlags = CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY;
// The position in this array is the line number in m_Lines: 0 headline, 1 subheading, 2 footer.
// CreateLine and OnFont both rely on that order.
constexpr int kFontButtonIds[] = {CAppearanceBGWindowPage::ID_HEADLINE_FONT_BUTTON,
                                  CAppearanceBGWindowPage::ID_SUBHEADING_FONT_BUTTON,
                                  CAppearanceBGWindowPage::ID_FOOTER_FONT_BUTTON};

// The colours each button offers as its default choice.
constexpr COLORREF kSolidDefault = 0x808000;
// A COLORREF holds blue, green and red from the high byte to the low one, so 0xE3C2B4 is red 180,
// green 194, blue 227: a light blue.
constexpr COLORREF kGradientBottomDefault = 0xE3C2B4;
constexpr COLORREF kGradientTopDefault = 0xB67159;
constexpr COLORREF kTextDefault = 0xFFFFFF;
constexpr COLORREF kShadowDefault = 0;

// The default is only what the picker offers; the current colour comes from the settings in
// TransferDataToWindow. The parent window deletes the picker.
CVLColorPicker* NewColorPicker(wxWindow* pParent, int nId, COLORREF defaultColor, const char* pszTip)
{
    auto* pPicker = new CVLColorPicker(pParent, nId);
    pPicker->SetDefaultColor(defaultColor);
    pPicker->SetToolTip(pszTip);
    return pPicker;
}

// CONTROL_UNCHANGED leaves the control as it is, which a plain bool could not express.
void SetState(wxWindow* pWindow, EControlState nState)
{
    if (nState != CONTROL_UNCHANGED)
        pWindow->Enable(nState == CONTROL_ENABLED);
}

}  // namespace

// pCreateUninstall may be null, which the rules are told as a separate argument. Otherwise it is
// read again at each update and must stay valid as long as the page.
CAppearanceBGWindowPage::CAppearanceBGWindowPage(wxWindow* pBook, CDesignDoc& doc, CMainWindowSettings& window,
                                                 const BOOL* pCreateUninstall)
    : CSettingsPage(pBook, "Background Window", doc, "BACKGROUND_WINDOW"),
      m_Window(window),
      m_pCreateUninstall(pCreateUninstall)
{
    // The initializers follow the member order of SLine: text, font, text colour, shadow colour,
    // alignment, 3D flag. This has to happen before CreateControls, because assigning a whole
    // entry later would discard the control pointers stored in it.
    m_Lines[0] = {&window.m_Headline,        &window.m_HeadingFont,   &window.m_HeadlineTextColor,
                  &window.m_Headline3DColor, &window.m_HeadlineAlign, &window.m_Headline3d};
    m_Lines[1] = {&window.m_SubHeading,        &window.m_SubHeadingFont,  &window.m_SubHeadingTextColor,
                  &window.m_SubHeading3DColor, &window.m_SubHeadingAlign, &window.m_SubHeading3d};
    m_Lines[2] = {&window.m_Footer,        &window.m_FooterFont,  &window.m_FooterTextColor,
                  &window.m_Footer3DColor, &window.m_FooterAlign, &window.m_Footer3d};
    CreateControls();
    // Only controls whose state the rules use are bound to OnUpdate. The style and alignment
    // buttons enable or disable nothing, so they are left out.
    for (int nId : {ID_SHOW_CHECK, ID_HEADLINE_3D_CHECK, ID_SUBHEADING_3D_CHECK, ID_FOOTER_3D_CHECK})
        Bind(wxEVT_CHECKBOX, &CAppearanceBGWindowPage::OnUpdate, this, nId);
    for (int nId : {ID_SOLID_RADIO, ID_GRADIENT_RADIO, ID_IMAGE_RADIO})
        Bind(wxEVT_RADIOBUTTON, &CAppearanceBGWindowPage::OnUpdate, this, nId);
    Bind(wxEVT_BUTTON, &CAppearanceBGWindowPage::OnBrowseImage, this, ID_BROWSE_IMAGE_BUTTON);
    // One handler serves all three buttons and tells them apart by id.
    for (int nId : kFontButtonIds)
        Bind(wxEVT_BUTTON, &CAppearanceBGWindowPage::OnFont, this, nId);
}

void CAppearanceBGWindowPage::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pShow = new wxCheckBox(this, ID_SHOW_CHECK, "&Show a background window");
    pTop->Add(m_pShow, wxSizerFlags().Border());
    pTop->Add(CreateFillControls(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pTop->Add(CreateTextControls(), AnchorFlags(0, 0, 1, 1).Border());
    SetSizer(pTop);
}

wxSizer* CAppearanceBGWindowPage::CreateFillControls()
{
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    auto* pStyle = new wxStaticBoxSizer(wxVERTICAL, this, "Style");
    m_pStyleGroup = pStyle->GetStaticBox();
    // The box needs its own id and pointer because UpdateControls enables it separately from the
    // buttons in it.
    m_pStyleGroup->SetId(ID_STYLE_GROUP);
    const char* styles[] = {"&Full screen", "&Maximized window", "&Normal window"};
    // The index is also the value stored in m_WindowStyle, so reordering the labels would change
    // the meaning of existing settings. "&Normal window" is stored as 2 and has the id
    // ID_STYLE_FIRST_RADIO + 2.
    for (size_t i = 0; i < m_Styles.size(); ++i) {
        // wxRB_GROUP on the first button starts the group that the next two join.
        m_Styles[i] = new wxRadioButton(m_pStyleGroup, ID_STYLE_FIRST_RADIO + static_cast<int>(i), styles[i],
                                        wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        pStyle->Add(m_Styles[i], wxSizerFlags().Border(wxALL, 3));
    }
    pRow->Add(pStyle, wxSizerFlags().Expand().Border(wxRIGHT));

    auto* pFill = new wxStaticBoxSizer(wxVERTICAL, this, "Appearance");
    m_pFillGroup = pFill->GetStaticBox();
    m_pFillGroup->SetId(ID_APPEARANCE_GROUP);
    wxWindow* pBox = m_pFillGroup;
    auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 4));
    // The second column takes the spare width, which lets the image file edit stretch.
    pGrid->AddGrowableCol(1);
    // The index in m_Fills is the stored m_WindowAppearance: 0 solid colour, 1 gradient, 2 image.
    m_Fills[0] = new wxRadioButton(pBox, ID_SOLID_RADIO, "S&olid color", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pSolidColor = NewColorPicker(pBox, ID_SOLID_COLOR, kSolidDefault, "Select solid color");
    pGrid->Add(m_Fills[0], wxSizerFlags().CentreVertical());
    pGrid->Add(m_pSolidColor);
    m_Fills[1] = new wxRadioButton(pBox, ID_GRADIENT_RADIO, "&Gradient");
    auto* pColors = new wxBoxSizer(wxHORIZONTAL);
    m_pGradientTop = NewColorPicker(pBox, ID_GRADIENT_TOP_COLOR, kGradientTopDefault, "Select top gradient color");
    m_pGradientBottom =
        NewColorPicker(pBox, ID_GRADIENT_BOTTOM_COLOR, kGradientBottomDefault, "Select bottom gradient color");
    pColors->Add(m_pGradientTop);
    pColors->Add(m_pGradientBottom, wxSizerFlags().Border(wxLEFT, 4));
    pGrid->Add(m_Fills[1], wxSizerFlags().CentreVertical());
    pGrid->Add(pColors);
    m_Fills[2] = new wxRadioButton(pBox, ID_IMAGE_RADIO, "&Image");
    auto* pImageRow = new wxBoxSizer(wxHORIZONTAL);
    m_pImage = new wxTextCtrl(pBox, ID_IMAGE_EDIT);
    auto* pBrowse =
        new wxBitmapButton(pBox, ID_BROWSE_IMAGE_BUTTON, CProgramPictureLoader::LoadIconPicture(ICON_BROWSE));
    pBrowse->SetToolTip("Browse for image file");
    m_pBrowseImage = pBrowse;
    pImageRow->Add(m_pImage, wxSizerFlags(1).CentreVertical());
    pImageRow->Add(m_pBrowseImage, wxSizerFlags().Border(wxLEFT, 4));
    pGrid->Add(m_Fills[2], wxSizerFlags().CentreVertical());
    pGrid->Add(pImageRow, wxSizerFlags().Expand());
    pFill->Add(pGrid, wxSizerFlags().Expand().Border(wxALL, 4));
    pRow->Add(pFill, wxSizerFlags(1).Expand());
    return pRow;
}

wxSizer* CAppearanceBGWindowPage::CreateTextControls()
{
    auto* pTexts = new wxStaticBoxSizer(wxVERTICAL, this, "Texts");
    m_pTextGroup = pTexts->GetStaticBox();
    m_pTextGroup->SetId(ID_TEXTS_GROUP);
    auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 2));
    pGrid->AddGrowableCol(1);
    CreateLine(m_pTextGroup, pGrid, 0, "&Headline:");
    CreateLine(m_pTextGroup, pGrid, 1, "Su&bheading:");
    CreateLine(m_pTextGroup, pGrid, 2, "Foo&ter:");
    pTexts->Add(pGrid, wxSizerFlags().Expand().Border(wxALL, 4));
    return pTexts;
}

// Builds the controls of one text line and stores them in m_Lines[nLine]. nLine indexes all the id
// tables here, so it must be 0, 1 or 2, and each table must keep the order headline, subheading,
// footer.
void CAppearanceBGWindowPage::CreateLine(wxWindow* pBox, wxSizer* pGrid, size_t nLine, const char* pszLabel)
{
    static constexpr int kEditIds[] = {ID_HEADLINE_EDIT, ID_SUBHEADING_EDIT, ID_FOOTER_EDIT};
    static constexpr int kColorIds[] = {ID_HEADLINE_COLOR, ID_SUBHEADING_COLOR, ID_FOOTER_COLOR};
    static constexpr int k3DIds[] = {ID_HEADLINE_3D_CHECK, ID_SUBHEADING_3D_CHECK, ID_FOOTER_3D_CHECK};
    static constexpr int kShadowIds[] = {ID_HEADLINE_SHADOW_COLOR, ID_SUBHEADING_SHADOW_COLOR, ID_FOOTER_SHADOW_COLOR};
    static constexpr const char* kFontTips[] = {"Choose headline font", "Choose subheading font", "Choose footer font"};
    // A reference, not a copy: the pointers assigned below must end up in m_Lines, where the
    // Transfer methods and UpdateControls look for them.
    SLine& line = m_Lines[nLine];
    pGrid->Add(new wxStaticText(pBox, wxID_ANY, pszLabel), wxSizerFlags().Border(wxTOP, 6));
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    line.pEdit = new wxTextCtrl(pBox, kEditIds[nLine]);
    pColumn->Add(line.pEdit, wxSizerFlags().Expand());
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    auto* pFont = new wxBitmapButton(pBox, kFontButtonIds[nLine], CProgramPictureLoader::LoadIconPicture(ICON_FONT));
    pFont->SetToolTip(kFontTips[nLine]);
    line.pFontButton = pFont;
    line.pColorButton = NewColorPicker(pBox, kColorIds[nLine], kTextDefault, "Select font color");
    pRow->Add(line.pFontButton, wxSizerFlags().CentreVertical());
    pRow->Add(line.pColorButton, wxSizerFlags().CentreVertical().Border(wxLEFT, 4));
    // The order is the stored alignment value: 0 left, 1 center, 2 right.
    const char* aligns[] = {"Left", "Center", "Right"};
    for (size_t i = 0; i < 3; ++i) {
        // All three lines put their buttons in the same box, so each line has to start a group of
        // its own. Without wxRB_GROUP, choosing "Right" for the footer would clear the choice made
        // for the headline.
        line.aligns[i] = new wxRadioButton(pBox, kAlignIds[nLine][i], aligns[i], wxDefaultPosition, wxDefaultSize,
                                           i == 0 ? wxRB_GROUP : 0);
        pRow->Add(line.aligns[i], wxSizerFlags().CentreVertical().Border(wxLEFT, 8));
    }
    line.p3DCheck = new wxCheckBox(pBox, k3DIds[nLine], "3D");
    line.pShadowButton = NewColorPicker(pBox, kShadowIds[nLine], kShadowDefault, "Select shadow color");
    pRow->Add(line.p3DCheck, wxSizerFlags().CentreVertical().Border(wxLEFT, 12));
    pRow->Add(line.pShadowButton, wxSizerFlags().CentreVertical().Border(wxLEFT, 4));
    pColumn->Add(pRow, wxSizerFlags().Border(wxTOP | wxBOTTOM, 2));
    pGrid->Add(pColumn, wxSizerFlags().Expand());
}

// Copies the settings into the controls. None of these wxWidgets setters sends the event of a
// user's change, so loading does not run OnUpdate; enabling is left to UpdateControls.
bool CAppearanceBGWindowPage::TransferDataToWindow()
{
    m_pShow->SetValue(m_Window.m_ShowBackGroundWindow != 0);
    // A stored value outside 0 to 2 matches no button, and the buttons then stay as they were.
    for (size_t i = 0; i < m_Styles.size(); ++i)
        if (m_Window.m_WindowStyle == static_cast<int>(i))
            m_Styles[i]->SetValue(true);
    for (size_t i = 0; i < m_Fills.size(); ++i)
        if (m_Window.m_WindowAppearance == static_cast<int>(i))
            m_Fills[i]->SetValue(true);
    m_pImage->ChangeValue(ToWx(m_Window.m_ImageFile));
    m_pSolidColor->SetColor(m_Window.m_SolidBackColor);
    // The back colour is the bottom of the gradient and the fore colour the top.
    // TransferDataFromWindow uses the same pairing, and the two must stay in step.
    m_pGradientBottom->SetColor(m_Window.m_GradientBackColor);
    m_pGradientTop->SetColor(m_Window.m_GradientForeColor);
    for (SLine& line : m_Lines) {
        line.pEdit->ChangeValue(ToWx(*line.pText));
        line.pColorButton->SetColor(*line.pColor);
        for (size_t i = 0; i < 3; ++i)
            if (*line.pAlign == static_cast<int>(i))
                line.aligns[i]->SetValue(true);
        line.p3DCheck->SetValue(*line.p3D != 0);
        line.pShadowButton->SetColor(*line.p3DColor);
    }
    return true;
}

// Writes all controls back to the settings. It checks nothing and always succeeds, so
// UpdateControls and OnBrowseImage can call it at any moment to bring the settings up to date.
bool CAppearanceBGWindowPage::TransferDataFromWindow()
{
    m_Window.m_ShowBackGroundWindow = m_pShow->GetValue() ? 1 : 0;
    // If no button is set, the stored style keeps its old value.
    for (size_t i = 0; i < m_Styles.size(); ++i)
        if (m_Styles[i]->GetValue())
            m_Window.m_WindowStyle = static_cast<int>(i);
    for (size_t i = 0; i < m_Fills.size(); ++i)
        if (m_Fills[i]->GetValue())
            m_Window.m_WindowAppearance = static_cast<int>(i);
    m_Window.m_ImageFile = FromWx(m_pImage->GetValue());
    m_Window.m_SolidBackColor = m_pSolidColor->GetColor();
    m_Window.m_GradientBackColor = m_pGradientBottom->GetColor();
    m_Window.m_GradientForeColor = m_pGradientTop->GetColor();
    for (SLine& line : m_Lines) {
        *line.pText = FromWx(line.pEdit->GetValue());
        *line.pColor = line.pColorButton->GetColor();
        // Writes the index of the set button, for example 2 for "Right", through the pointer into
        // the settings field of this line.
        for (size_t i = 0; i < 3; ++i)
            if (line.aligns[i]->GetValue())
                *line.pAlign = static_cast<int>(i);
        *line.p3D = line.p3DCheck->GetValue() ? 1 : 0;
        *line.p3DColor = line.pShadowButton->GetColor();
    }
    return true;
}

// The uninstall flag can only change outside this page, so the states are worked out again each
// time the page is shown.
void CAppearanceBGWindowPage::OnSetActive()
{
    CSettingsPage::OnSetActive();
    UpdateControls();
}

void CAppearanceBGWindowPage::UpdateControls()
{
    // The rules below read the fill and the 3D flags from m_Window, so the click has to be stored
    // first. After a click on "&Gradient", m_WindowAppearance must already be 1 here, or the
    // controls of the previous fill would be the ones enabled.
    TransferDataFromWindow();
    // The order matches m_Lines, because shadowColors is read back with the same index.
    const std::array<bool, 3> shadows = {m_Window.m_Headline3d != 0, m_Window.m_SubHeading3d != 0,
                                         m_Window.m_Footer3d != 0};
    // The second argument tests the pointer before reading it, so a null pointer gives false for
    // both arguments.
    const SBackgroundStates states = CSettingsPageRules::GetBackgroundStates(
        m_pCreateUninstall != nullptr, m_pCreateUninstall && *m_pCreateUninstall, m_pShow->GetValue(),
        m_Window.m_WindowAppearance, shadows);
    m_pShow->Enable(states.bShowCheck);
    // A disabled box also disables the controls inside it, so the box and the buttons in it get
    // the same state.
    for (wxWindow* pWindow : {static_cast<wxWindow*>(m_pStyleGroup), static_cast<wxWindow*>(m_pFillGroup)})
        pWindow->Enable(states.bStyle);
    for (wxRadioButton* pRadio : m_Styles)
        pRadio->Enable(states.bStyle);
    for (wxRadioButton* pRadio : m_Fills)
        pRadio->Enable(states.bStyle);
    // These states can also be CONTROL_UNCHANGED, so they go through SetState and not straight to
    // Enable.
    SetState(m_pSolidColor, states.nSolidColor);
    SetState(m_pGradientTop, states.nGradientColors);
    SetState(m_pGradientBottom, states.nGradientColors);
    SetState(m_pImage, states.nImage);
    SetState(m_pBrowseImage, states.nImage);
    // The shadow pickers sit inside this box and could not be used if it were disabled. With
    // bTexts false and only shadowColors[1] true, the box is enabled, the edits are disabled and
    // the subheading's shadow picker works.
    m_pTextGroup->Enable(states.bTexts || states.shadowColors[0] || states.shadowColors[1] || states.shadowColors[2]);
    for (size_t n = 0; n < m_Lines.size(); ++n) {
        SLine& line = m_Lines[n];
        for (wxWindow* pWindow : {static_cast<wxWindow*>(line.pEdit), line.pFontButton,
                                  static_cast<wxWindow*>(line.pColorButton), static_cast<wxWindow*>(line.p3DCheck)})
            pWindow->Enable(states.bTexts);
        for (wxRadioButton* pRadio : line.aligns)
            pRadio->Enable(states.bTexts);
        // The shadow picker follows its own flag, not bTexts like the rest of the line.
        line.pShadowButton->Enable(states.shadowColors[n]);
    }
}

void CAppearanceBGWindowPage::OnUpdate(wxCommandEvent&)
{
    UpdateControls();
}

void CAppearanceBGWindowPage::OnBrowseImage(wxCommandEvent&)
{
    // A successful choice reloads every control from the settings, so what the user has typed must
    // be stored first or it would be lost. It also means that Browse receives the file name as it
    // now stands in the edit.
    TransferDataFromWindow();
    // Without a new file nothing is reloaded.
    if (CImageFileChoice::Browse(m_Window.m_ImageFile))
        TransferDataToWindow();
}

// No control shows the font: the controls are not reloaded.
void CAppearanceBGWindowPage::OnFont(wxCommandEvent& event)
{
    // The index links button and line: the subheading button is entry 1, so m_Lines[1].pFont is
    // used, which points to m_SubHeadingFont in the settings.
    for (size_t i = 0; i < m_Lines.size(); ++i)
        if (event.GetId() == kFontButtonIds[i])
            (void)ChooseFontFor(*m_Lines[i].pFont, kFontDialogFlags);
}
