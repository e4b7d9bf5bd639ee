/*
 * Edits a copy of one radio button entry: the constructor copies the entry into m_Entry, and
 * ExchangeValues moves the two flags between that copy and the check boxes. The caller's entry is
 * never touched, so the result has to be read from m_Entry.
 */
#include "screendesign/ui/ScreenRadioButtonProps.h"

#include "files/ui/TSYEdit.h"
#include "screens/TSYScreenRadioButtons.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

namespace {
constexpr int kFieldWidth = 300;
}  // namespace

CScreenRadioButtonProps::CScreenRadioButtonProps(wxWindow* pParent, CTSYScreenBase* pScreen, const CRadioElement& entry)
    : CScreenEntryDlg(pParent, IDD, "Radio Button Properties", kHelpTopic, pScreen),
      m_Entry(entry)
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    // The text does not travel through m_Entry: its box is tied to a message id computed from the
    // entry's m_ID.
    CTSYEdit* pText = AddText(ID_TEXT, CTSYScreenRadioButtons::GetRadioMessageID(entry.m_ID));
    pText->SetMinSize(wxSize(kFieldWidth, -1));
    AddLabelled(pContent, "&Text:", pText);
    auto* pChecks = new wxBoxSizer(wxHORIZONTAL);
    pChecks->Add(new wxCheckBox(this, ID_ENABLED, "&Enabled"), wxSizerFlags().Border(wxRIGHT, 20));
    pChecks->Add(new wxCheckBox(this, ID_VISIBLE, "&Visible"));
    pContent->Add(pChecks, wxSizerFlags().Border(wxTOP, 8));
    CreateLayout(pContent);
}

bool CScreenRadioButtonProps::ExchangeValues(bool bSave)
{
    ExchangeCheck(bSave, static_cast<wxCheckBox*>(FindWindow(ID_ENABLED)), m_Entry.m_Enabled);
    ExchangeCheck(bSave, static_cast<wxCheckBox*>(FindWindow(ID_VISIBLE)), m_Entry.m_Visible);
    return true;
}
