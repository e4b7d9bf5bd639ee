/*
 * Moves one entry's values and texts between the dialog's controls and their storage, with one
 * bSave flag giving the direction. Text boxes have to be registered through AddText before the
 * first transfer, because ExchangeTexts walks only what was registered. Both transfers run
 * ExchangeValues before ExchangeTexts.
 */
#include "screendesign/ui/ScreenEntryDlg.h"

#include "document/ui/LanguageSelectorComboBox.h"
#include "files/ui/TSYEdit.h"
#include "project/TSYLanguageMap.h"

#include "platform/ui/wx/WxText.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CScreenEntryDlg::CScreenEntryDlg(wxWindow* pParent, int nId, const wxString& strTitle, const char* pszHelpTopic,
                                 CTSYScreenBase* pScreen)
    : CScreenLanguageDlg(pParent, nId, strTitle, pszHelpTopic),
      m_pScreen(pScreen)
{}

CTSYEdit* CScreenEntryDlg::AddText(int nId, const CString& strMessageID, long nStyle)
{
    auto* pEdit = new CTSYEdit(this, nId, wxEmptyString, nStyle);
    // The binding keeps a bare character pointer, so the string is stored first and must not move
    // afterwards. A deque's push_back leaves its elements in place, while a growing vector would
    // move them and leave earlier bindings dangling.
    m_MessageIDs.push_back(strMessageID);
    m_Bindings.push_back({nId, m_MessageIDs.back().GetString()});
    m_TextBoxes[nId] = pEdit;
    return pEdit;
}

CTSYEdit* CScreenEntryDlg::GetTextBox(int nId) const
{
    const auto it = m_TextBoxes.find(nId);
    return it == m_TextBoxes.end() ? nullptr : it->second;
}

void CScreenEntryDlg::AddLabelled(wxSizer* pSizer, const char* pszLabel, wxWindow* pBox, int nLabelId)
{
    pSizer->Add(new wxStaticText(this, nLabelId, pszLabel), wxSizerFlags().Border(wxTOP, 4));
    pSizer->Add(pBox, wxSizerFlags().Expand().Border(wxTOP, 2));
}

bool CScreenEntryDlg::TransferDataToWindow()
{
    (void)ExchangeValues(false);
    ExchangeTexts(false);
    return true;
}

bool CScreenEntryDlg::TransferDataFromWindow()
{
    // A refused value returns before any text is written to the screen's tables.
    if (!ExchangeValues(true))
        return false;
    ExchangeTexts(true);
    return true;
}

// Without a screen or a chosen language the texts are neither shown nor stored.
void CScreenEntryDlg::ExchangeTexts(bool bSave)
{
    if (!m_pScreen)
        return;
    const CTSYLanguageMap* pLanguage = GetLanguageSelector()->ApplySelectedLanguage();
    SScreenPageValues values;
    if (bSave)
        for (const auto& [nId, pEdit] : m_TextBoxes)
            values.texts[nId] = FromWx(pEdit->GetValue());
    if (!CScreenTextBindings(m_Bindings).ExchangeMessages(bSave, *m_pScreen, pLanguage, values) || bSave)
        return;
    // ChangeValue sends no text event, so loading does not look like typing.
    for (const auto& [nId, pEdit] : m_TextBoxes)
        pEdit->ChangeValue(ToWx(values.texts[nId]));
}

// Any nonzero byte shows as checked but is stored as 1: a 2 that is loaded and stored comes back
// as 1.
void CScreenEntryDlg::ExchangeCheck(bool bSave, wxCheckBox* pCheck, BYTE& value)
{
    if (bSave)
        value = pCheck->GetValue() ? 1 : 0;
    else
        pCheck->SetValue(value != 0);
}

void CScreenEntryDlg::ExchangeCheck(bool bSave, wxCheckBox* pCheck, BOOL& value)
{
    if (bSave)
        value = pCheck->GetValue() ? TRUE : FALSE;
    else
        pCheck->SetValue(value != 0);
}

void CScreenEntryDlg::ExchangeRadio(bool bSave, const std::vector<wxRadioButton*>& buttons, std::int32_t& value)
{
    if (!bSave) {
        // With three buttons and value 1 only the second is set; -1 matches no index.
        for (size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->SetValue(static_cast<std::int32_t>(i) == value);
        return;
    }
    value = -1;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->GetValue())
            value = static_cast<std::int32_t>(i);
}
