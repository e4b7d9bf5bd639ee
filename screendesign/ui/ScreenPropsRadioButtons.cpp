/*
 * Adds the radio button screen's own settings to the generic entry list page: columns, fill
 * direction, starting choice and session variable. Values pass through members on their way
 * between the controls and m_Radios: TransferDataFromWindow reads the columns and the variable,
 * OnDefaultChosen keeps the default up to date, and ExchangeScreenControls copies the members to
 * or from the screen. OnRowsRefreshed rebuilds the default list from the current entries.
 */
#include "screendesign/ui/ScreenPropsRadioButtons.h"

#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/WxText.h"
#include "screendesign/RadioButtonEntryKind.h"
#include "screendesign/ui/RadioElementsListCtrl.h"
#include "screendesign/ui/ScreenRadioButtonProps.h"
#include "screens/ScreenItemSlots.h"
#include "screens/TSYScreenRadioButtons.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

CScreenPropsRadioButtons::CScreenPropsRadioButtons(wxWindow* pBook, CDesignDoc& doc, CTSYScreenRadioButtons& screen)
    : CScreenPropsEntryList(pBook, "Radio Buttons", doc, screen, std::make_unique<CRadioButtonEntryKind>(),
                            {ID_INSTRUCTIONS_FRAME, ID_LIST_FRAME, ID_LIST}),
      m_Radios(screen),
      m_nDefault(screen.m_DefaultSelection)
{
    SetId(IDD);
    // The argument is evaluated first, so the default list and the variable field exist before
    // CreatePage starts. m_nDefault already holds the screen's value by then, so a refresh of the
    // rows compares with that and not with the initial -99.
    CreatePage(CreateSettingsControls());
    Bind(wxEVT_CHOICE, &CScreenPropsRadioButtons::OnDefaultChosen, this, ID_DEFAULT);
}

wxSizer* CScreenPropsRadioButtons::CreateSettingsControls()
{
    wxSizer* pGroup = CreateColumnControls();
    // The cast is unchecked: CreateColumnControls has to return a wxStaticBoxSizer, or the
    // behaviour is undefined.
    wxWindow* pBox = static_cast<wxStaticBoxSizer*>(pGroup)->GetStaticBox();
    pGroup->Add(new wxStaticText(pBox, ID_DEFAULT_LABEL, "&Selected at start:"),
                wxSizerFlags().Border(wxLEFT | wxTOP, 4));
    m_pDefault = new wxChoice(pBox, ID_DEFAULT);
    pGroup->Add(m_pDefault, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 4));
    pGroup->Add(new wxStaticText(pBox, ID_VARIABLE_LABEL, "Session &variable:"),
                wxSizerFlags().Border(wxLEFT | wxTOP, 4));
    m_pVariable = new CTSYEdit(pBox, ID_VARIABLE);
    pGroup->Add(m_pVariable, wxSizerFlags().Expand().Border(wxALL, 4));
    return pGroup;
}

bool CScreenPropsRadioButtons::TransferDataFromWindow()
{
    // The columns are checked before anything else, so a refused value ends the transfer before
    // the base class takes part.
    if (!ExchangeColumns(true, m_nCols, m_nDistribute))
        return false;
    m_strVariable = FromWx(m_pVariable->GetValue());
    return CScreenPropsEntryList::TransferDataFromWindow();
}

void CScreenPropsRadioButtons::ExchangeScreenControls(bool bSave)
{
    // Loading comes before the base call, so rows refreshed during it are matched against the
    // screen's current default. Saving comes after it.
    if (!bSave) {
        m_nCols = m_Radios.m_Cols;
        m_nDistribute = m_Radios.m_Distribute;
        m_nDefault = m_Radios.m_DefaultSelection;
        m_strVariable = m_Radios.m_Variable;
    }
    CScreenPropsEntryList::ExchangeScreenControls(bSave);
    if (bSave) {
        m_Radios.m_Cols = m_nCols;
        m_Radios.m_Distribute = m_nDistribute;
        m_Radios.m_DefaultSelection = m_nDefault;
        m_Radios.m_Variable = m_strVariable;
        return;
    }
    if (!m_pVariable)
        return;
    (void)ExchangeColumns(false, m_nCols, m_nDistribute);
    // ChangeValue, unlike SetValue, sends no text event, so loading is not taken for typing.
    m_pVariable->ChangeValue(ToWx(m_strVariable));
}

void CScreenPropsRadioButtons::OnRowsRefreshed()
{
    if (!m_pDefault)
        return;
    std::vector<int> numbers;
    for (int nRow = 0; nRow < m_Entries.GetCount(); ++nRow)
        numbers.push_back(m_pKind->GetNumber(*m_Entries.GetAt(nRow)));
    std::sort(numbers.begin(), numbers.end());
    m_pDefault->Clear();
    // The client data is the control id itself stored in the pointer, not an address, so there is
    // nothing to free. This entry always has index 0.
    m_pDefault->Append(kNoDefault, reinterpret_cast<void*>(static_cast<intptr_t>(kEmptySlot)));
    int nSelection = 0;
    for (int nNumber : numbers) {
        // The screen stores the default as a control id, not a row or a number: the button
        // numbered 3 is kFirstRadioID + 3. Reordering the rows therefore does not change the
        // default.
        const int nID = CTSYScreenRadioButtons::kFirstRadioID + nNumber;
        const int nIndex = m_pDefault->Append(ToWx(m_pKind->GetConstantName(nNumber)),
                                              reinterpret_cast<void*>(static_cast<intptr_t>(nID)));
        if (nID == m_nDefault)
            nSelection = nIndex;
    }
    m_pDefault->SetSelection(nSelection);
    // Index 0 means that no button matched. The old id is dropped here, so adding a button with
    // the same number later does not select it again.
    if (nSelection == 0)
        m_nDefault = kEmptySlot;
}

void CScreenPropsRadioButtons::OnDefaultChosen(wxCommandEvent&)
{
    const int nSelection = m_pDefault->GetSelection();
    // Without a selection there is no client data to read. The new default stays in the member
    // until the next save copies it to the screen.
    if (nSelection != wxNOT_FOUND)
        m_nDefault = static_cast<std::int32_t>(reinterpret_cast<intptr_t>(m_pDefault->GetClientData(nSelection)));
}

CScreenEntriesListCtrl* CScreenPropsRadioButtons::CreateList(wxWindow* pParent, int nId)
{
    return new CRadioElementsListCtrl(pParent, nId, *m_pKind);
}

bool CScreenPropsRadioButtons::RunEntryDialog(CObject& entry)
{
    return RunDialogOn<CScreenRadioButtonProps, CRadioElement>(entry);
}
