/*
 * Lets the user edit one category of a package tree. Both transfer functions end in Exchange,
 * which moves the three flags between the check boxes and the public members and then leaves the
 * texts to ExchangeTexts. The texts go through CScreenCategoryTexts, addressed by tree and
 * category number, so m_pScreen and m_nNumber must be set before the dialog loads.
 */
#include "screendesign/ui/ScreenCategoryProps.h"

#include "files/ui/TSYEdit.h"
#include "screendesign/ScreenCategoryTexts.h"
#include "screens/TSYScreenBase.h"

#include "platform/ui/wx/WxText.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int kFieldWidth = 320;
constexpr int kDescriptionHeight = 90;

wxCheckBox* Check(wxWindow* pDialog, int nId)
{
    return static_cast<wxCheckBox*>(pDialog->FindWindow(nId));
}

}  // namespace

CScreenCategoryProps::CScreenCategoryProps(wxWindow* pParent, int nTree)
    : CScreenLanguageDlg(pParent, IDD, "Category Properties", kHelpTopic),
      m_nTree(nTree)
{
    m_pName = new CTSYEdit(this, ID_NAME);
    m_pName->SetMinSize(wxSize(kFieldWidth, -1));
    m_pDescription = new CTSYEdit(this, ID_DESCRIPTION, wxEmptyString, wxTE_MULTILINE);
    m_pDescription->SetMinSize(wxSize(kFieldWidth, kDescriptionHeight));
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(new wxStaticText(this, wxID_ANY, "&Name:"), wxSizerFlags().Border(wxBOTTOM, 2));
    pContent->Add(m_pName, wxSizerFlags().Expand());
    pContent->Add(new wxStaticText(this, wxID_ANY, "&Description:"), wxSizerFlags().Border(wxTOP | wxBOTTOM, 2));
    pContent->Add(m_pDescription, wxSizerFlags(1).Expand());
    auto* pChecks = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& [nId, pszLabel] : {std::pair<int, const char*>{ID_ENABLED, "&Enabled"},
                                        {ID_INSTALL, "&Install (checked)"},
                                        {ID_EXPANDED, "E&xpanded"}})
        pChecks->Add(new wxCheckBox(this, nId, pszLabel), wxSizerFlags().Border(wxRIGHT, 20));
    pContent->Add(pChecks, wxSizerFlags().Border(wxTOP));
    CreateLayout(pContent);
}

bool CScreenCategoryProps::TransferDataToWindow()
{
    Exchange(false);
    return true;
}

bool CScreenCategoryProps::TransferDataFromWindow()
{
    Exchange(true);
    return true;
}

void CScreenCategoryProps::Exchange(bool bSave)
{
    for (const auto& [nId, pValue] :
         {std::pair<int, int*>{ID_ENABLED, &m_Enabled}, {ID_INSTALL, &m_Install}, {ID_EXPANDED, &m_Expanded}}) {
        // A flag other than 0 shows as checked and is stored as exactly 1: a value of 2 loads as
        // checked and comes back as 1 after OK.
        if (bSave)
            *pValue = Check(this, nId)->GetValue() ? 1 : 0;
        else
            Check(this, nId)->SetValue(*pValue != 0);
    }
    ExchangeTexts(bSave);
}

// Without a screen or a chosen language the texts are neither shown nor stored.
void CScreenCategoryProps::ExchangeTexts(bool bSave)
{
    // The null test comes first because SelectTextLanguage needs a real screen. The flags are
    // already exchanged by now, so they work without one.
    if (!m_pScreen || !SelectTextLanguage(*m_pScreen))
        return;
    // Both strings are read in either direction: they are the input when storing and are there to
    // be replaced when loading.
    CString strName = FromWx(m_pName->GetValue());
    CString strDescription = FromWx(m_pDescription->GetValue());
    CScreenCategoryTexts(*m_pScreen, m_nTree, m_nNumber).Exchange(bSave, strName, strDescription);
    // The fields get the strings back after a store as well. ChangeValue, unlike SetValue, sends
    // no text event.
    m_pName->ChangeValue(ToWx(strName));
    m_pDescription->ChangeValue(ToWx(strDescription));
}
