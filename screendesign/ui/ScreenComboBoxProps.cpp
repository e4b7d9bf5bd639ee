/*
 * Lets the user edit one combo box of a screen. The label, default text and items are language
 * texts tied to message ids made from the entry's number. The other values pass through
 * ExchangeValues to and from m_Entry, a copy of the caller's entry, which the caller reads back
 * after OK.
 */
#include "screendesign/ui/ScreenComboBoxProps.h"

#include "common/ui/SpinEdit.h"
#include "files/ui/TSYEdit.h"
#include "screens/TSYScreenComboBoxes.h"

#include "platform/ui/wx/WxText.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {
constexpr int kFieldWidth = 300;
constexpr int kItemsHeight = 90;
constexpr int kMaxLines = 100;
}  // namespace

CScreenComboBoxProps::CScreenComboBoxProps(wxWindow* pParent, CTSYScreenBase* pScreen, const CComboElement& entry)
    : CScreenEntryDlg(pParent, IDD, "Combo Box Properties", kHelpTopic, pScreen),
      m_Entry(entry)
{
    // One call gives the ids of all three texts, so the boxes below belong to the same entry
    // number.
    const SComboBoxItemIDs ids = CTSYScreenComboBoxes::GetItemIDs(entry.m_ID);
    auto* pLeft = new wxBoxSizer(wxVERTICAL);
    AddLabelled(pLeft, "&Label:", AddText(ID_LABEL, ids.strLabelID));
    AddLabelled(pLeft, "&Default text:", AddText(ID_DEFAULT, ids.strDefaultID));
    CTSYEdit* pItems = AddText(ID_ITEMS, ids.strItemsID, wxTE_MULTILINE);
    pItems->SetMinSize(wxSize(kFieldWidth, kItemsHeight));
    AddLabelled(pLeft, "&Items (one a line):", pItems);
    // The label box was created inside the AddLabelled call, so it is fetched by its id to be
    // sized.
    GetTextBox(ID_LABEL)->SetMinSize(wxSize(kFieldWidth, -1));
    m_pVariable = new wxTextCtrl(this, ID_VARIABLE);
    AddLabelled(pLeft, "&Session variable:", m_pVariable);

    auto* pRight = new wxBoxSizer(wxVERTICAL);
    auto* pType = new wxStaticBoxSizer(wxVERTICAL, this, "Type");
    // Keep this order: ExchangeRadio gets the list with m_ComboType, the plain list at index 0 and
    // the one with an edit field at index 1. wxRB_GROUP starts a group of its own.
    m_Types = {new wxRadioButton(this, ID_LIST_TYPE, "Drop-down &list", wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
               new wxRadioButton(this, ID_EDIT_TYPE, "Drop-down with &edit field")};
    for (wxRadioButton* pButton : m_Types)
        pType->Add(pButton, wxSizerFlags().Border(wxALL, 2));
    pRight->Add(pType, wxSizerFlags().Expand());
    pRight->Add(new wxCheckBox(this, ID_SORTED, "S&orted"), wxSizerFlags().Border(wxTOP, 8));
    auto* pLines = new wxBoxSizer(wxHORIZONTAL);
    pLines->Add(new wxStaticText(this, wxID_ANY, "Li&nes:"), wxSizerFlags().CentreVertical().Border(wxRIGHT));
    // The edit field and its arrows are two controls with an id each; the last two arguments are
    // the bounds.
    m_pLines = new CSpinEdit(this, ID_LINES, ID_LINES_SPIN, 1, kMaxLines);
    pLines->Add(m_pLines, wxSizerFlags(1));
    pRight->Add(pLines, wxSizerFlags().Expand().Border(wxTOP, 8));
    pRight->Add(new wxCheckBox(this, ID_ENABLED, "E&nabled"), wxSizerFlags().Border(wxTOP, 8));
    pRight->Add(new wxCheckBox(this, ID_VISIBLE, "&Visible"), wxSizerFlags().Border(wxTOP, 4));

    auto* pContent = new wxBoxSizer(wxHORIZONTAL);
    pContent->Add(pLeft, wxSizerFlags(1).Expand());
    pContent->Add(pRight, wxSizerFlags().Expand().Border(wxLEFT, 12));
    CreateLayout(pContent);
}

// Lines is stored as typed: only its arrows keep it within 1 to 100.
bool CScreenComboBoxProps::ExchangeValues(bool bSave)
{
    if (bSave) {
        int nLines = 0;
        // The line count is read first because it is the one value here that can fail. On failure
        // the function leaves before it has changed a field of m_Entry.
        if (!m_pLines->GetValue(nLines))
            return false;
        m_Entry.m_Lines = nLines;
        m_Entry.m_Variable = FromWx(m_pVariable->GetValue());
    } else {
        // Both fields are filled from m_Entry, so a load replaces what was typed and not yet
        // stored.
        m_pLines->SetValue(m_Entry.m_Lines);
        m_pVariable->ChangeValue(ToWx(m_Entry.m_Variable));
    }
    ExchangeCheck(bSave, static_cast<wxCheckBox*>(FindWindow(ID_SORTED)), m_Entry.m_Sorted);
    ExchangeCheck(bSave, static_cast<wxCheckBox*>(FindWindow(ID_ENABLED)), m_Entry.m_Enabled);
    ExchangeCheck(bSave, static_cast<wxCheckBox*>(FindWindow(ID_VISIBLE)), m_Entry.m_Visible);
    ExchangeRadio(bSave, m_Types, m_Entry.m_ComboType);
    return true;
}
