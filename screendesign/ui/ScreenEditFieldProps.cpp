/*
 * Lets the user edit one edit field of a screen. Language texts are tied to message ids made from
 * the entry's number, and the other values pass through ExchangeValues to and from m_Entry. A
 * click on the Show button box or on an input style runs ApplyEnablingRule, which stores the
 * dialog and then enables the controls that now apply. The first load runs the same rule once, so
 * the dialog opens with the right controls enabled.
 */
#include "screendesign/ui/ScreenEditFieldProps.h"

#include "common/ui/SpinEdit.h"
#include "files/ui/TSYEdit.h"
#include "screens/TSYScreenEditFields.h"

#include "platform/ui/wx/WxText.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

constexpr int kFieldWidth = 260;
constexpr int kMinColumns = 1;
constexpr int kMaxColumns = 4;

wxCheckBox* Check(wxWindow* pDialog, int nId)
{
    return static_cast<wxCheckBox*>(pDialog->FindWindow(nId));
}

// Creates the buttons in the order given, adds them to the sizer and returns them in that order.
// ExchangeRadio later gets the returned list, so the order of the braces at the call is the order
// of the stored choices.
std::vector<wxRadioButton*> AddRadioGroup(wxWindow* pParent, wxSizer* pSizer,
                                          std::initializer_list<std::pair<int, const char*>> buttons)
{
    std::vector<wxRadioButton*> group;
    for (const auto& [nId, pszLabel] : buttons) {
        // Only the first button finds the group empty and gets wxRB_GROUP. With the flag on each
        // button, every one would be a group of its own and none would clear the others.
        group.push_back(new wxRadioButton(pParent, nId, pszLabel, wxDefaultPosition, wxDefaultSize,
                                          group.empty() ? wxRB_GROUP : 0));
        pSizer->Add(group.back(), wxSizerFlags().Border(wxALL, 2));
    }
    return group;
}

}  // namespace

CScreenEditFieldProps::CScreenEditFieldProps(wxWindow* pParent, CTSYScreenBase* pScreen, const CEditElement& entry)
    : CScreenEntryDlg(pParent, IDD, "Edit Field Properties", kHelpTopic, pScreen),
      m_Entry(entry)
{
    // The record holds the ids of all five texts: label, default text, button, mask and
    // placeholder.
    const EditFieldItemRecord ids = CTSYScreenEditFields::GetItemRecord(entry.m_ID);
    auto* pLeft = new wxBoxSizer(wxVERTICAL);
    AddLabelled(pLeft, "&Label:", AddText(ID_LABEL, ids.strLabelID));
    AddLabelled(pLeft, "&Default text:", AddText(ID_DEFAULT, ids.strEditID));
    pLeft->Add(new wxCheckBox(this, ID_SHOW_BUTTON, "Show &button"), wxSizerFlags().Border(wxTOP, 8));
    // This label gets an id of its own, as do the mask and placeholder labels, because
    // ApplyEnablingRule finds and disables them together with their fields.
    AddLabelled(pLeft, "Button te&xt:", AddText(ID_BUTTON_TEXT, ids.strButtonID), ID_BUTTON_TEXT_LABEL);
    m_pVariable = new wxTextCtrl(this, ID_VARIABLE);
    AddLabelled(pLeft, "&Session variable:", m_pVariable);
    AddLabelled(pLeft, "Input &mask:", AddText(ID_MASK, ids.strMaskID), ID_MASK_LABEL);
    AddLabelled(pLeft, "Mask &placeholder:", AddText(ID_PLACEHOLDER, ids.strPlaceholderID), ID_PLACEHOLDER_LABEL);
    for (int nId : {ID_LABEL, ID_DEFAULT, ID_BUTTON_TEXT, ID_MASK, ID_PLACEHOLDER})
        GetTextBox(nId)->SetMinSize(wxSize(kFieldWidth, -1));

    auto* pRight = new wxBoxSizer(wxVERTICAL);
    auto* pStyle = new wxStaticBoxSizer(wxVERTICAL, this, "Input style");
    // Standard is at index 0, Password at 1 and Input mask at 2 of the list exchanged with
    // m_InputStyle.
    m_Styles = AddRadioGroup(this, pStyle,
                             {{ID_STANDARD, "S&tandard"}, {ID_PASSWORD, "Pass&word"}, {ID_MASKED, "Input mas&k"}});
    pRight->Add(pStyle, wxSizerFlags().Expand());
    auto* pAlign = new wxStaticBoxSizer(wxVERTICAL, this, "Alignment");
    m_Alignments = AddRadioGroup(this, pAlign, {{ID_LEFT, "Le&ft"}, {ID_CENTRE, "&Centre"}, {ID_RIGHT, "&Right"}});
    pRight->Add(pAlign, wxSizerFlags().Expand().Border(wxTOP));
    auto* pLayout = new wxStaticBoxSizer(wxVERTICAL, this, "Layout");
    pLayout->Add(new wxCheckBox(this, ID_NEW_ROW, "Start a &new row"), wxSizerFlags().Border(wxALL, 2));
    auto* pColumns = new wxBoxSizer(wxHORIZONTAL);
    pColumns->Add(new wxStaticText(this, wxID_ANY, "C&olumns:"), wxSizerFlags().CentreVertical().Border(wxRIGHT));
    m_pColumns = new CSpinEdit(this, ID_COLUMNS, ID_COLUMNS_SPIN, kMinColumns, kMaxColumns);
    pColumns->Add(m_pColumns, wxSizerFlags(1));
    pLayout->Add(pColumns, wxSizerFlags().Expand().Border(wxALL, 2));
    pRight->Add(pLayout, wxSizerFlags().Expand().Border(wxTOP));
    pRight->Add(new wxCheckBox(this, ID_ENABLED, "&Enabled"), wxSizerFlags().Border(wxTOP, 8));
    pRight->Add(new wxCheckBox(this, ID_VISIBLE, "&Visible"), wxSizerFlags().Border(wxTOP, 4));

    auto* pContent = new wxBoxSizer(wxHORIZONTAL);
    pContent->Add(pLeft, wxSizerFlags(1).Expand());
    pContent->Add(pRight, wxSizerFlags().Expand().Border(wxLEFT, 12));
    CreateLayout(pContent);
    // Only the controls that the enabling rule reads are bound. The alignment buttons and the
    // other check boxes wait for the normal store.
    for (int nId : {ID_STANDARD, ID_PASSWORD, ID_MASKED})
        Bind(wxEVT_RADIOBUTTON, &CScreenEditFieldProps::OnRuleClick, this, nId);
    Bind(wxEVT_CHECKBOX, &CScreenEditFieldProps::OnRuleClick, this, ID_SHOW_BUTTON);
}

// The first load is the dialog's initialisation, which the rule follows.
bool CScreenEditFieldProps::TransferDataToWindow()
{
    (void)CScreenEntryDlg::TransferDataToWindow();
    // Setting a check box or radio button from code sends no click event, so the rule has to be
    // run by hand after the first load. The flag is set before the call and keeps later loads from
    // running the rule, and with it a store, again.
    if (!m_bRuleApplied) {
        m_bRuleApplied = true;
        ApplyEnablingRule();
    }
    return true;
}

// The dialog hands back the mask's message ids: the page keeps them and writes nothing of them.
bool CScreenEditFieldProps::ExchangeValues(bool bSave)
{
    if (bSave) {
        int nColumns = 0;
        // The columns are read before anything is stored, so a refused value leaves every field of
        // m_Entry as it was. The limits are those given to the spin control, 1 to 4.
        if (!m_pColumns->GetValue(nColumns, kMinColumns, kMaxColumns))
            return false;
        m_Entry.m_Columns = nColumns;
        m_Entry.m_Variable = FromWx(m_pVariable->GetValue());
        // The ids are worked out again from the entry's number, the same way as in the
        // constructor, so they match the ids the mask boxes were created with.
        const EditFieldItemRecord ids = CTSYScreenEditFields::GetItemRecord(m_Entry.m_ID);
        m_Entry.m_Mask = ids.strMaskID;
        m_Entry.m_Placeholder = ids.strPlaceholderID;
    } else {
        m_pColumns->SetValue(m_Entry.m_Columns);
        m_pVariable->ChangeValue(ToWx(m_Entry.m_Variable));
    }
    ExchangeCheck(bSave, Check(this, ID_SHOW_BUTTON), m_Entry.m_ShowButton);
    ExchangeCheck(bSave, Check(this, ID_NEW_ROW), m_Entry.m_StartNewRow);
    ExchangeCheck(bSave, Check(this, ID_ENABLED), m_Entry.m_Enabled);
    ExchangeCheck(bSave, Check(this, ID_VISIBLE), m_Entry.m_Visible);
    ExchangeRadio(bSave, m_Styles, m_Entry.m_InputStyle);
    ExchangeRadio(bSave, m_Alignments, m_Entry.m_Alignment);
    return true;
}

// Stores first and enables second. The enabling reads the controls themselves and not m_Entry, so
// it follows the click even when the store was refused.
void CScreenEditFieldProps::ApplyEnablingRule()
{
    (void)TransferDataFromWindow();
    const bool bButton = Check(this, ID_SHOW_BUTTON)->GetValue();
    // Label and field change together. Disabling leaves the text in the box, so it is there again
    // when the button is switched back on.
    for (int nId : {ID_BUTTON_TEXT_LABEL, ID_BUTTON_TEXT})
        FindWindow(nId)->Enable(bButton);
    // The mask fields follow the Input mask button alone: both Standard and Password disable them.
    const bool bMask = FindWindow(ID_MASKED) && static_cast<wxRadioButton*>(FindWindow(ID_MASKED))->GetValue();
    for (int nId : {ID_MASK_LABEL, ID_MASK, ID_PLACEHOLDER_LABEL, ID_PLACEHOLDER})
        FindWindow(nId)->Enable(bMask);
}

void CScreenEditFieldProps::OnRuleClick(wxCommandEvent&)
{
    ApplyEnablingRule();
}
