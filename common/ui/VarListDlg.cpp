/*
 * Fills a sorted list box with names and copies the selected one to m_strChosen when the dialog is
 * accepted. OK and a double click both go through TransferDataFromWindow, which refuses while
 * nothing is selected.
 */
#include "common/ui/VarListDlg.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

CVarListDlg::CVarListDlg(wxWindow* pParent, const CString& strTitle)
    : wxDialog(pParent, wxID_ANY, ToWx(strTitle), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pNames =
        new wxListBox(this, ID_NAME_LIST, wxDefaultPosition, wxSize(300, 320), 0, nullptr, wxLB_SINGLE | wxLB_SORT);
    pTop->Add(m_pNames, wxSizerFlags(1).Expand().Border());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
    m_pNames->SetFocus();  // not the default OK, greyed until a name is chosen, which would drop the keys
    Bind(wxEVT_LISTBOX_DCLICK, &CVarListDlg::OnDoubleClick, this, ID_NAME_LIST);
    Bind(wxEVT_UPDATE_UI, &CVarListDlg::OnUpdateOK, this, wxID_OK);
}

void CVarListDlg::SetNames(const CStringList& names)
{
    // Clearing also drops the selection, so OK is greyed again at the next UI update.
    m_pNames->Clear();
    for (POSITION pos = names.GetHeadPosition(); pos;)
        m_pNames->Append(ToWx(names.GetNext(pos)));
}

int CVarListDlg::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

bool CVarListDlg::SelectName(const CString& strName)
{
    // The match is case-sensitive. The index comes from the list box, as sorting makes it differ
    // from the position in the names passed in.
    const int nIndex = m_pNames->FindString(ToWx(strName), true);
    if (nIndex == wxNOT_FOUND)
        return false;
    m_pNames->SetSelection(nIndex);
    return true;
}

bool CVarListDlg::TransferDataFromWindow()
{
    const int nIndex = m_pNames->GetSelection();
    // Returning false keeps the dialog open when OK is pressed; m_strChosen stays as it was.
    if (nIndex == wxNOT_FOUND)
        return false;
    m_strChosen = FromWx(m_pNames->GetString(nIndex));
    return true;
}

void CVarListDlg::OnDoubleClick(wxCommandEvent&)
{
    // EndModal does not transfer data by itself, so the name is fetched first.
    if (TransferDataFromWindow())
        EndModal(wxID_OK);
}

void CVarListDlg::OnUpdateOK(wxUpdateUIEvent& event)
{
    event.Enable(m_pNames->GetSelection() != wxNOT_FOUND);
}
