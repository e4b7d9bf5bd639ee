/*
 * Lets the user edit one check box of a screen. The caption is tied to a message id made from the
 * entry's number; the variable, the flags and the state at start are moved by ExchangeValues to
 * and from m_Entry, a copy of the caller's entry.
 */
#include "screendesign/ui/ScreenCheckBoxProps.h"

#include "files/ui/TSYEdit.h"
#include "screens/TSYScreenCheckBoxes.h"

#include "platform/ui/wx/WxText.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {
constexpr int kFieldWidth = 300;
}  // namespace

CScreenCheckBoxProps::CScreenCheckBoxProps(wxWindow* pParent, CTSYScreenBase* pScreen, const CCheckBoxInfo& entry)
    : CScreenEntryDlg(pParent, IDD, "Check Box Properties", kHelpTopic, pScreen),
      m_Entry(entry)
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    CTSYEdit* pCaption = AddText(ID_CAPTION, CTSYScreenCheckBoxes::GetCheckBoxMessageID(entry.m_ID));
    pCaption->SetMinSize(wxSize(kFieldWidth, -1));
    AddLabelled(pContent, "&Caption:", pCaption);
    m_pVariable = new wxTextCtrl(this, ID_VARIABLE);
    AddLabelled(pContent, "&Variable:", m_pVariable);
    auto* pState = new wxStaticBoxSizer(wxHORIZONTAL, this, "State at start");
    // The order counts: Not checked is at index 0 and Checked at index 1 of the list that
    // ExchangeRadio gets along with m_Checked. wxRB_GROUP on the first button starts the group, so
    // that choosing one clears the other.
    m_States = {new wxRadioButton(this, ID_UNCHECKED, "&Not checked", wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
                new wxRadioButton(this, ID_CHECKED, "C&hecked")};
    for (wxRadioButton* pButton : m_States)
        pState->Add(pButton, wxSizerFlags().Border(wxALL, 4));
    pContent->Add(pState, wxSizerFlags().Expand().Border(wxTOP, 8));
    auto* pChecks = new wxBoxSizer(wxHORIZONTAL);
    pChecks->Add(new wxCheckBox(this, ID_ENABLED, "&Enabled"), wxSizerFlags().Border(wxRIGHT, 20));
    pChecks->Add(new wxCheckBox(this, ID_VISIBLE, "V&isible"));
    pContent->Add(pChecks, wxSizerFlags().Border(wxTOP, 8));
    CreateLayout(pContent);
}

bool CScreenCheckBoxProps::ExchangeValues(bool bSave)
{
    // Storing takes the field as typed. Loading uses ChangeValue, which sends no text event.
    if (bSave)
        m_Entry.m_Variable = FromWx(m_pVariable->GetValue());
    else
        m_pVariable->ChangeValue(ToWx(m_Entry.m_Variable));
    ExchangeCheck(bSave, static_cast<wxCheckBox*>(FindWindow(ID_ENABLED)), m_Entry.m_Enabled);
    ExchangeCheck(bSave, static_cast<wxCheckBox*>(FindWindow(ID_VISIBLE)), m_Entry.m_Visible);
    ExchangeRadio(bSave, m_States, m_Entry.m_Checked);
    return true;
}
