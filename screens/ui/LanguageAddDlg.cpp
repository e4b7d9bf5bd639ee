/*
 * Fills a list box with the addable languages in the order of m_Addable and, on OK, uses the
 * selected row number to find the language again.
 */
#include "screens/ui/LanguageAddDlg.h"

#include "platform/ui/wx/WxText.h"
#include "project/TSYLanguageMap.h"
#include "screens/LanguageListRules.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CLanguageAddDlg::CLanguageAddDlg(wxWindow* pParent, const CObList& known, const CObList& project)
    : wxDialog(pParent, wxID_ANY, "Add Language"),
      m_Addable(CLanguageListRules::GetAddableLanguages(known, project))
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(new wxStaticText(this, wxID_ANY, "&Languages:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    m_pList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(260, 260));
    for (const CTSYLanguageMap* pLanguage : m_Addable)
        m_pList->Append(ToWx(pLanguage->m_Name));
    // An empty list has no row 0 to select.
    if (!m_Addable.empty())
        m_pList->SetSelection(0);
    pTop->Add(m_pList, wxSizerFlags(1).Expand().Border());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

bool CLanguageAddDlg::TransferDataFromWindow()
{
    const int nSelected = m_pList->GetSelection();
    // wxNOT_FOUND is -1, so it is caught before the cast, which would make a huge index of it. The
    // list box is not sorted, so row 2 is m_Addable[2].
    m_pChosen = nSelected == wxNOT_FOUND ? nullptr : m_Addable[static_cast<size_t>(nSelected)];
    return true;
}
