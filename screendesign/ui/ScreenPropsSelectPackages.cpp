/*
 * Edits a package selection screen through two routes. The texts and flags go through the binding
 * tables below and the base page, while the package tree and its show mode live in m_Edit, which
 * m_Controls displays and changes. The constructor loads the tree; after that,
 * ExchangeScreenControls stores it on each save and copies the mode in both directions.
 * ReselectLanguage is the callback by which m_Controls has the page return to the document's
 * current language.
 */
#include "screendesign/ui/ScreenPropsSelectPackages.h"

#include "document/DesignDoc.h"
#include "document/ui/LanguageSelectorComboBox.h"
#include "files/ui/TSYEdit.h"
#include "screens/KindControls.h"
#include "screens/TSYScreenSelectPackages.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <array>

namespace {

using Page = CScreenPropsSelectPackages;
using Screen = CTSYScreenSelectPackages;

constexpr int kTopTextHeight = 48;

// Pairs a text box with the name of the message it edits.
constexpr std::array<SScreenMessageBinding, 2> kTexts{{
    {Page::ID_TOP_TEXT, kKindTopTextMessage},
    {Page::ID_SIZE_TEXT, "IDS_CTRL_STATICTEXT_SPACEREQUIRED"},
}};

// Pairs a check box with an accessor generated for one member of the screen, so the table is
// constant and works for any screen object.
constexpr std::array<SScreenNumberBinding, 2> kFlags{{
    {Page::ID_SHOW_SIZE, 0, &KindNumber<Screen, &Screen::m_TotalSize>},
    {Page::ID_SHOW_DESCRIPTIONS, 0, &KindNumber<Screen, &Screen::m_Descriptions>},
}};

}  // namespace

// m_Controls receives m_Edit, so the class has to declare m_Edit first: members are built in
// declaration order, whatever order is written here. The callback captures this, which ties the
// page to its address.
CScreenPropsSelectPackages::CScreenPropsSelectPackages(wxWindow* pBook, CDesignDoc& doc,
                                                       CTSYScreenSelectPackages& screen)
    : CScreenSettingsPage(pBook, "Select Packages", doc, screen, kHelpTopic, CScreenTextBindings(kTexts, kFlags)),
      m_SelectScreen(screen),
      m_Edit(screen, doc.m_Parts.m_Packages),
      m_Controls(*this, m_Edit, [this] { ReselectLanguage(); })
{
    SetId(IDD);
    CreateControls();
    // Only the size box has a control that depends on it, so the descriptions box needs no
    // handler.
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { SaveAndUpdate(); }, ID_SHOW_SIZE);
    // The tree as the project's packages still allow it, stored once, so a lost package leaves the screen.
    m_Edit.m_nShowMode = screen.m_PackageShowType;
    m_Edit.Load();
    m_Edit.Store();
}

void CScreenPropsSelectPackages::CreateControls()
{
    auto* pTexts = new wxStaticBoxSizer(new wxStaticBox(this, ID_TEXTS_FRAME, "Texts"), wxVERTICAL);
    wxWindow* pBox = pTexts->GetStaticBox();
    pTexts->Add(AddLabel(pBox, ID_TOP_LABEL, "&Top text:"), wxSizerFlags().Border(wxLEFT | wxTOP, 4));
    CTSYEdit* pTop = AddTextBox(pBox, ID_TOP_TEXT, wxTE_MULTILINE);
    // Width -1 leaves the default width; the height is a lower limit of 48 pixels for the top
    // text.
    pTop->SetMinSize(wxSize(-1, kTopTextHeight));
    pTexts->Add(pTop, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 4));
    pTexts->Add(AddCheckBox(pBox, ID_SHOW_SIZE, "Show the &space required:"), wxSizerFlags().Border(wxLEFT | wxTOP, 4));
    pTexts->Add(AddTextBox(pBox, ID_SIZE_TEXT), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 4));
    pTexts->Add(AddCheckBox(pBox, ID_SHOW_DESCRIPTIONS, "Show package &descriptions"), wxSizerFlags().Border(wxALL, 4));

    auto* pPage = new wxBoxSizer(wxVERTICAL);
    // The texts stretch in width only, so added height goes to the package controls below, which
    // have proportion 1.
    pPage->Add(pTexts, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_NEAR).Border(wxLEFT | wxRIGHT | wxTOP));
    pPage->Add(m_Controls.CreateControls(), wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxTOP));
    pPage->Add(CreateLanguageRow(), wxSizerFlags().Expand().Border());
    SetSizer(pPage);
}

bool CScreenPropsSelectPackages::TransferDataToWindow()
{
    (void)CScreenSettingsPage::TransferDataToWindow();
    m_Controls.ShowMode();
    m_Controls.Refresh();
    // This comes after the base call because it depends on the state of the size box, which has to
    // be loaded first.
    UpdateControlStates();
    return true;
}

void CScreenPropsSelectPackages::ExchangeScreenControls(bool bSave)
{
    CScreenSettingsPage::ExchangeScreenControls(bSave);
    if (bSave) {
        m_Edit.Store();
        m_SelectScreen.m_PackageShowType = m_Edit.m_nShowMode;
    } else {
        // Loading takes back only the mode; the tree in m_Edit stays as it is and is not read
        // again from the screen.
        m_Edit.m_nShowMode = m_SelectScreen.m_PackageShowType;
    }
}

void CScreenPropsSelectPackages::UpdateControlStates()
{
    EnableWhileChecked(ID_SHOW_SIZE, {ID_SIZE_TEXT});
}

void CScreenPropsSelectPackages::ReselectLanguage()
{
    // The selector and the screen's language manager are set from the same pair of ids. Setting
    // just one would let the language shown differ from the language of the texts in use.
    const CTSYLanguageMap& current = m_Doc.m_CurrentLanguage;
    GetLanguageSelector()->SelectLanguageById(current.m_Primary, current.m_Secondary);
    m_Screen.GetLanguageManager().SelectLanguage(current.m_Primary, current.m_Secondary);
}
