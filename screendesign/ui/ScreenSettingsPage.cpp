/*
 * Carries a screen's texts and fields between the live screen and the page's controls, with
 * m_Values as the stop between them. Derived pages register their boxes, checks and radio groups
 * by id; loading then runs from screen to values to controls, and saving runs the same path
 * backwards. The texts belong to one language at a time, so m_ShownLanguage remembers which one
 * the boxes hold, and a change of language saves under it before the new one is loaded.
 */
#include "screendesign/ui/ScreenSettingsPage.h"

#include "document/DesignDoc.h"
#include "document/ui/LanguageSelectorComboBox.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/UnheldTextGuard.h"
#include "platform/ui/wx/WxText.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// The stored texts break their lines with CR LF (the list box splits its items there); a text box breaks
// them with LF, which is also what typing Enter gives.
wxString ToBoxLines(const CString& strText)
{
    wxString strBox = ToWx(strText);
    strBox.Replace("\r\n", "\n");
    return strBox;
}

CString ToStoredLines(const wxString& strBox)
{
    wxString strText = strBox;
    // Reducing to LF first keeps an existing CR LF from gaining a second CR: "a\r\nb" becomes
    // "a\nb" and then "a\r\nb" again, where the second replacement alone would give "a\r\r\nb".
    strText.Replace("\r\n", "\n");
    strText.Replace("\n", "\r\n");
    return FromWx(strText);
}

}  // namespace

CScreenSettingsPage::CScreenSettingsPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc,
                                         CTSYScreenBase& screen, const char* pszHelpTopic,
                                         const CScreenTextBindings& bindings)
    : CVLResizePropPage(pBook, strTitle),
      m_Doc(doc),
      m_Screen(screen),
      m_pszHelpTopic(pszHelpTopic),
      m_Bindings(bindings)
{
    Bind(WM_LANGSEL_CHANGED, &CScreenSettingsPage::OnLanguageChanged, this);
    Bind(WM_LANGSEL_DROPDOWN, &CScreenSettingsPage::OnLanguageDropDown, this);
    Bind(wxEVT_HELP, &CScreenSettingsPage::OnHelpKey, this);
}

wxSizer* CScreenSettingsPage::CreateLanguageRow()
{
    // The selector stays null on a page that never calls this, and the exchanges then pass a null
    // language.
    m_pLanguages = new CLanguageSelectorComboBox(this, ID_LANGUAGE_SELECTOR);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->AddStretchSpacer();
    pRow->Add(new wxStaticText(this, ID_LANGUAGE_LABEL, "&Language:"),
              wxSizerFlags().CentreVertical().Border(wxRIGHT, 4));
    pRow->Add(m_pLanguages, wxSizerFlags().CentreVertical());
    return pRow;
}

CTSYEdit* CScreenSettingsPage::AddTextBox(wxWindow* pParent, int nId, long nStyle)
{
    auto* pEdit = new CTSYEdit(pParent, nId, wxEmptyString, nStyle);
    // The id is the key for the exchange; registering a second box under the same id would replace
    // the first in the map.
    m_TextBoxes[nId] = pEdit;
    return pEdit;
}

wxCheckBox* CScreenSettingsPage::AddCheckBox(wxWindow* pParent, int nId, const wxString& strLabel)
{
    auto* pCheck = new wxCheckBox(pParent, nId, strLabel);
    m_CheckBoxes[nId] = pCheck;
    return pCheck;
}

void CScreenSettingsPage::AddRadioGroup(std::initializer_list<wxRadioButton*> buttons)
{
    // The first button's id names the whole group, so an empty list has no key and is ignored.
    if (buttons.size() > 0)
        m_RadioGroups[(*buttons.begin())->GetId()] = std::vector<wxRadioButton*>(buttons);
}

wxStaticText* CScreenSettingsPage::AddLabel(wxWindow* pParent, int nId, const wxString& strLabel)
{
    return new wxStaticText(pParent, nId, strLabel);
}

CTSYEdit* CScreenSettingsPage::AddLabelledText(wxWindow* pParent, wxSizer* pSizer, int nLabelId,
                                               const wxString& strLabel, int nId, long nStyle)
{
    if (nLabelId != 0)
        pSizer->Add(AddLabel(pParent, nLabelId, strLabel), wxSizerFlags().Border(wxTOP, 4));
    CTSYEdit* pEdit = AddTextBox(pParent, nId, nStyle);
    // A multi-line box gets a share of the spare height; a single-line box keeps its own.
    pSizer->Add(pEdit, wxSizerFlags((nStyle & wxTE_MULTILINE) ? 1 : 0).Expand().Border(wxTOP, 2));
    return pEdit;
}

bool CScreenSettingsPage::TransferDataToWindow()
{
    ExchangeScreenControls(false);
    // The selector's language becomes the project's, so the next page shows the same one.
    const CTSYLanguageMap* pLanguage = m_pLanguages ? m_pLanguages->ApplySelectedLanguage() : nullptr;
    // The dereference below counts on ExchangeMessages returning true only when it was given a
    // language. Otherwise primary -1 records that the boxes hold no language's texts, and
    // OnLanguageChanged will not save them.
    if (m_Bindings.ExchangeMessages(false, m_Screen, pLanguage, m_Values))
        m_ShownLanguage = *pLanguage;
    else
        m_ShownLanguage.m_Primary = -1;
    // The enabling rules read the controls, so the controls are filled before the rules run.
    ValuesToControls();
    UpdateControlStates();
    return true;
}

bool CScreenSettingsPage::TransferDataFromWindow()
{
    // Both exchanges below write out m_Values, so the controls are collected first. The texts go
    // to the language the selector names now, which is why this must not be the save used after
    // another language has been chosen.
    ControlsToValues();
    (void)m_Bindings.ExchangeMessages(true, m_Screen, m_pLanguages ? m_pLanguages->ApplySelectedLanguage() : nullptr,
                                      m_Values);
    ExchangeScreenControls(true);
    return true;
}

void CScreenSettingsPage::ExchangeScreenControls(bool bSave)
{
    m_Bindings.ExchangeFields(bSave, m_Screen, m_Values);
}

void CScreenSettingsPage::ValuesToControls()
{
    // A control whose id has no value keeps what it shows.
    for (const auto& [nId, pEdit] : m_TextBoxes)
        if (const auto it = m_Values.texts.find(nId); it != m_Values.texts.end())
            pEdit->ChangeValue(pEdit->IsMultiLine() ? ToBoxLines(it->second) : ToWx(it->second));
    for (const auto& [nId, pCheck] : m_CheckBoxes)
        if (const auto it = m_Values.numbers.find(nId); it != m_Values.numbers.end())
            pCheck->SetValue(it->second != 0);
    // A stored index outside the group, such as -1 or 2 for two buttons, leaves the buttons as
    // they are.
    for (const auto& [nId, buttons] : m_RadioGroups)
        if (const auto it = m_Values.numbers.find(nId);
            it != m_Values.numbers.end() && it->second >= 0 && static_cast<size_t>(it->second) < buttons.size())
            buttons[static_cast<size_t>(it->second)]->SetValue(true);
}

void CScreenSettingsPage::ControlsToValues()
{
    for (const auto& [nId, pEdit] : m_TextBoxes)
        m_Values.texts[nId] = pEdit->IsMultiLine() ? ToStoredLines(pEdit->GetValue()) : FromWx(pEdit->GetValue());
    for (const auto& [nId, pCheck] : m_CheckBoxes)
        m_Values.numbers[nId] = pCheck->GetValue() ? 1 : 0;
    // A group with no button checked is stored as -1, which the next load passes over.
    for (const auto& [nId, buttons] : m_RadioGroups)
        m_Values.numbers[nId] = GetShownNumber(nId);
}

int CScreenSettingsPage::GetShownNumber(int nPageCtrl) const
{
    // Check boxes give 0 or 1, radio groups the index of the checked button. The result -1 stands
    // both for an id that is not registered and for a group with nothing checked.
    if (const auto it = m_CheckBoxes.find(nPageCtrl); it != m_CheckBoxes.end())
        return it->second->GetValue() ? 1 : 0;
    const auto it = m_RadioGroups.find(nPageCtrl);
    if (it == m_RadioGroups.end())
        return -1;
    for (size_t i = 0; i < it->second.size(); ++i)
        if (it->second[i]->GetValue())
            return static_cast<int>(i);
    return -1;
}

void CScreenSettingsPage::SaveAndUpdate()
{
    TransferDataFromWindow();
    UpdateControlStates();
}

bool CScreenSettingsPage::IsChecked(int nCheckBox) const
{
    const auto it = m_CheckBoxes.find(nCheckBox);
    return it != m_CheckBoxes.end() && it->second->GetValue();
}

void CScreenSettingsPage::EnableWhileChecked(int nCheckBox, std::initializer_list<int> ids)
{
    const bool bOn = IsChecked(nCheckBox);
    for (int nId : ids)
        if (wxWindow* pWindow = FindWindow(nId))
            pWindow->Enable(bOn);
}

void CScreenSettingsPage::SelectCurrentLanguage()
{
    if (!m_pLanguages)
        return;
    const CTSYLanguageMap& current = m_Doc.m_CurrentLanguage;
    m_pLanguages->SelectLanguageById(current.m_Primary, current.m_Secondary);
}

void CScreenSettingsPage::OnSetActive()
{
    // The selector is set first because the reload takes its language from it. The first
    // activation only raises the flag and does not load.
    SelectCurrentLanguage();
    if (m_bActivated)
        TransferDataToWindow();
    m_bActivated = true;
}

bool CScreenSettingsPage::OnKillActive()
{
    // The transfer returns true in this class, so leaving the page is not held up here.
    return TransferDataFromWindow();
}

void CScreenSettingsPage::OnLanguageChanged(wxCommandEvent&)
{
    // The selector already names the new language here, while the boxes still hold the old one's
    // texts. They are therefore saved under m_ShownLanguage and not through
    // TransferDataFromWindow, which would write them into the new language.
    if (m_ShownLanguage.m_Primary != -1) {
        // The texts stay in their language until they fit the code page.
        if (!CUnheldTextGuard::CheckFields(*this)) {
            // Nothing has been reloaded yet, so putting the selector back and applying it is
            // enough to match the boxes again.
            m_pLanguages->SelectLanguageById(m_ShownLanguage.m_Primary, m_ShownLanguage.m_Secondary);
            (void)m_pLanguages->ApplySelectedLanguage();
            return;
        }
        ControlsToValues();
        (void)m_Bindings.ExchangeMessages(true, m_Screen, &m_ShownLanguage, m_Values);
        ExchangeScreenControls(true);
    }
    TransferDataToWindow();
}

// A text that does not fit is said when another language is chosen; until then it stays in its box.
void CScreenSettingsPage::OnLanguageDropDown(wxCommandEvent&)
{
    // While the list is only opening, the selector still names the language of the boxes, so the
    // ordinary save writes to the right one.
    if (CUnheldTextGuard::FieldsFit(*this))
        TransferDataFromWindow();
}

void CScreenSettingsPage::OnHelp()
{
    if (m_pszHelpTopic && *m_pszHelpTopic)
        (void)m_Doc.m_HelpTopics.DisplayTopic(m_pszHelpTopic);
}

void CScreenSettingsPage::OnHelpKey(wxHelpEvent& event)
{
    OnHelp();
    // Skipping lets other handlers of the help event run too.
    event.Skip();
}
