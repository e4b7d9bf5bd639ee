#include "screendesign/ui/ScreenPropsAttributesPage.h"

#include "files/ui/TSYEdit.h"
#include "platform/mfc/StringList.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "screendesign/ScreenKindBindings.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

enum { ID_WINDOW_TITLE_LABEL = 1499, ID_SCREEN_ID_LABEL = 1498 };

// The banner buttons' indexes run opposite to BannerStyle: top (0) is 2, side (1) is 1, none (2) is 0.
constexpr int kBannerStyles = 3;
int BannerIndexOf(int nBannerStyle)
{
    return kBannerStyles - 1 - nBannerStyle;
}

}  // namespace

CScreenPropsAttributesPage::CScreenPropsAttributesPage(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen,
                                                       const CStringList* pStageNames, const char* pszHelpTopic,
                                                       const CScreenTextBindings& bindings)
    : CScreenSettingsPage(pBook, "Attributes", doc, screen, pszHelpTopic, bindings),
      m_pStageNames(pStageNames)
{
    for (int nId : {ATTR_TOP_BANNER, ATTR_SIDE_BANNER, ATTR_NO_BANNER})
        Bind(wxEVT_RADIOBUTTON, &CScreenPropsAttributesPage::OnBanner, this, nId);
}

void CScreenPropsAttributesPage::CreateControls()
{
    auto* pLeft = new wxBoxSizer(wxVERTICAL);
    pLeft->Add(CreateScreenGroup(), wxSizerFlags().Expand());
    pLeft->Add(CreateBannerGroup(), wxSizerFlags(1).Expand().Border(wxTOP));
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(pLeft, wxSizerFlags(1).Expand().Border(wxRIGHT));
    pRow->Add(CreateButtonGroup(), wxSizerFlags().Expand());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pRow, wxSizerFlags(1).Expand().Border());
    pTop->Add(CreateLanguageRow(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

wxSizer* CScreenPropsAttributesPage::CreateScreenGroup()
{
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, ID_SCREEN_GROUP, "Screen"), wxVERTICAL);
    wxWindow* pBox = pGroup->GetStaticBox();
    auto* pFields = new wxBoxSizer(wxVERTICAL);
    AddLabelledText(pBox, pFields, ID_SCREEN_ID_LABEL, "Screen &ID:", ATTR_SCREEN_ID)->SetMaxLength(kMaxScreenID);
    AddLabelledText(pBox, pFields, ID_WINDOW_TITLE_LABEL, "&Window title:", ATTR_WINDOW_TITLE);
    pGroup->Add(pFields, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    return pGroup;
}

wxSizer* CScreenPropsAttributesPage::CreateBannerGroup()
{
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, ID_BANNER_GROUP, "Banner"), wxVERTICAL);
    wxWindow* pBox = pGroup->GetStaticBox();
    auto* pTopBanner =
        new wxRadioButton(pBox, ATTR_TOP_BANNER, "&Top banner", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* pSideBanner = new wxRadioButton(pBox, ATTR_SIDE_BANNER, "&Side banner");
    auto* pNoBanner = new wxRadioButton(pBox, ATTR_NO_BANNER, "N&o banner");
    AddRadioGroup({pTopBanner, pSideBanner, pNoBanner});
    auto* pRadios = new wxBoxSizer(wxHORIZONTAL);
    for (wxRadioButton* pRadio : {pTopBanner, pSideBanner, pNoBanner})
        pRadios->Add(pRadio, wxSizerFlags().Border(wxRIGHT, 12));
    auto* pFields = new wxBoxSizer(wxVERTICAL);
    pFields->Add(pRadios, wxSizerFlags().Border(wxTOP, 4));
    AddLabelledText(pBox, pFields, ATTR_HEADER_LABEL, "&Header:", ATTR_HEADER);
    AddLabelledText(pBox, pFields, ATTR_SUBHEADER_LABEL, "S&ubheader:", ATTR_SUBHEADER, wxTE_MULTILINE);
    pGroup->Add(pFields, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    return pGroup;
}

wxSizer* CScreenPropsAttributesPage::CreateButtonGroup()
{
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, ID_BUTTONS_GROUP, "Buttons"), wxVERTICAL);
    auto* pGrid = new wxFlexGridSizer(2, wxSize(6, 2));
    pGrid->AddGrowableCol(0);
    AddButtonRows(pGroup->GetStaticBox(), pGrid);
    pGroup->Add(pGrid, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    return pGroup;
}

void CScreenPropsAttributesPage::AddButtonRow(wxWindow* pParent, wxSizer* pGrid, int nLabelId, const char* pszLabel,
                                              int nText, int nEnabled, int nVisible)
{
    pGrid->Add(AddLabel(pParent, nLabelId, pszLabel), wxSizerFlags().Bottom().Border(wxTOP, 6));
    pGrid->AddSpacer(0);
    pGrid->Add(AddTextBox(pParent, nText), wxSizerFlags().Expand().CentreVertical());
    auto* pChecks = new wxBoxSizer(wxHORIZONTAL);
    pChecks->Add(AddCheckBox(pParent, nEnabled, "Enabled"), wxSizerFlags().CentreVertical().Border(wxRIGHT, 6));
    pChecks->Add(AddCheckBox(pParent, nVisible, "Visible"), wxSizerFlags().CentreVertical());
    pGrid->Add(pChecks, wxSizerFlags().CentreVertical());
}

void CScreenPropsAttributesPage::ExchangeScreenControls(bool bSave)
{
    CScreenSettingsPage::ExchangeScreenControls(bSave);
    if (!bSave && m_bFirstLoad) {
        m_strInitialScreenID = m_Screen.m_Name;
        m_bFirstLoad = false;
    }
    if (!bSave) {
        if (m_Screen.m_BannerStyle >= BANNER_NONE && m_Screen.m_BannerStyle <= BANNER_TOP)
            m_Values.numbers[ATTR_TOP_BANNER] = BannerIndexOf(m_Screen.m_BannerStyle);
        return;
    }
    if (const auto it = m_Values.numbers.find(ATTR_TOP_BANNER); it != m_Values.numbers.end() && it->second >= 0)
        m_Screen.m_BannerStyle = BannerIndexOf(it->second);
}

void CScreenPropsAttributesPage::UpdateControlStates()
{
    const bool bTop = GetShownNumber(ATTR_TOP_BANNER) == 0;
    for (int nId : {ATTR_HEADER_LABEL, ATTR_HEADER, ATTR_SUBHEADER_LABEL, ATTR_SUBHEADER})
        FindWindow(nId)->Enable(bTop);
}

void CScreenPropsAttributesPage::OnBanner(wxCommandEvent&)
{
    SaveAndUpdate();
}

bool CScreenPropsAttributesPage::IsDuplicateScreenID(const CString& strID) const
{
    return m_pStageNames && !m_strInitialScreenID.IsEmpty() && strID != m_strInitialScreenID &&
        m_pStageNames->Find(strID) != nullptr;
}

bool CScreenPropsAttributesPage::OnKillActive()
{
    auto* pScreenID = static_cast<wxTextCtrl*>(FindWindow(ATTR_SCREEN_ID));
    if (IsDuplicateScreenID(FromWx(pScreenID->GetValue()))) {
        GetUserInterface().MessageBox(kDuplicateText, kDuplicateCaption, MB_OK | MB_ICONWARNING);
        pScreenID->SetFocus();
        pScreenID->SelectAll();
        return false;
    }
    return CScreenSettingsPage::OnKillActive();
}
