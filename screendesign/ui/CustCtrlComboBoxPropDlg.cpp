/*
 * Lays out the combo box settings and moves the non-text ones between the windows and m_Props. The
 * constructor creates the fields, and ExchangeValues later copies in the direction bSave gives,
 * called by the base's two transfer methods. The default text and the items are missing from
 * ExchangeValues because they differ by language: the base exchanges them with the screen's
 * language tables.
 */
#include "screendesign/ui/CustCtrlComboBoxPropDlg.h"

#include "files/ui/TSYEdit.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

CCustCtrlComboBoxPropDlg::CCustCtrlComboBoxPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen)
    : CCustCtrlPropDlg(pParent, ctrl, screen)
{
    // A spin field takes digits only: the number of lines always reads.
    m_pLines = new wxSpinCtrl(this, ID_LINES, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                              kMinLines, kMaxLines);
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    pContent->Add(MakeLabelled("&Default text:", MakeTextField(ID_DEFAULT_TEXT, false)), wxSizerFlags().Expand());
    pContent->Add(MakeLabelled("&Items (one per line):", MakeTextField(ID_ITEMS, true)),
                  wxSizerFlags(1).Expand().Border(wxTOP));
    pContent->Add(MakeRadios("Kind", {{ID_DROP_LIST, "Drop-down &list"}, {ID_DROP_EDIT, "Drop-down with &edit field"}},
                             wxHORIZONTAL),
                  wxSizerFlags().Expand().Border(wxTOP));
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(MakeCheck(ID_SORTED, "S&orted"), wxSizerFlags().CentreVertical().Border(wxRIGHT, 20));
    pRow->Add(MakeLabelled("Lines in the &list:", m_pLines));
    pContent->Add(pRow, wxSizerFlags().Border(wxTOP));
    pContent->Add(MakeLabelled("&Store the choice in the variable:", MakeTextField(ID_VARIABLE, false)),
                  wxSizerFlags().Expand().Border(wxTOP));
    // Comes last because it appends the Visible and Enabled row below whatever pContent already
    // holds.
    FinishLayout(pContent);
}

void CCustCtrlComboBoxPropDlg::ExchangeValues(bool bSave)
{
    // The order of the ids defines the stored number: ID_DROP_LIST is 0 and ID_DROP_EDIT is 1, so
    // swapping them would change the meaning of existing values.
    ExchangeRadio(bSave, {ID_DROP_LIST, ID_DROP_EDIT}, m_Props.m_ComboType);
    ExchangeCheck(bSave, ID_SORTED, m_Props.m_Sorted);
    ExchangeText(bSave, ID_VARIABLE, m_Props.m_Variable);
    if (bSave)
        m_Props.m_Lines = m_pLines->GetValue();
    else
        m_pLines->SetValue(m_Props.m_Lines);
}
