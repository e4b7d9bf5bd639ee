/*
 * Offers the screen kinds by name and takes the chosen kind and a screen name. The caller fills
 * m_TakenNames and, if wanted, m_strName before the dialog is shown; TransferDataToWindow puts
 * them into the controls, and TransferDataFromWindow writes m_strName and m_nKind only once the
 * name has passed.
 */
#include "screendesign/ui/CreateScreenDialog.h"

#include "common/VLUniqueNameGenerator.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "screens/ScreenKinds.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every kind but Custom, the last.
constexpr int kFirstKind = 100;
constexpr int kLastOfferedKind = 165;
constexpr int kKindStep = 5;

}  // namespace

CCreateScreenDialog::CCreateScreenDialog(wxWindow* pParent) : wxDialog(pParent, IDD, "Create Screen")
{
    CreateControls();
}

void CCreateScreenDialog::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 8));
    pGrid->AddGrowableCol(1);
    m_pKinds = new wxChoice(this, ID_KIND_LIST, wxDefaultPosition, wxSize(280, -1));
    m_pNameEdit = new wxTextCtrl(this, ID_NAME_EDIT);
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Screen &type:"), wxSizerFlags().CenterVertical());
    pGrid->Add(m_pKinds, wxSizerFlags().Expand());
    pGrid->Add(new wxStaticText(this, wxID_ANY, "Screen &ID:"), wxSizerFlags().CenterVertical());
    pGrid->Add(m_pNameEdit, wxSizerFlags().Expand());
    pTop->Add(pGrid, wxSizerFlags().Expand().Border());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

bool CCreateScreenDialog::TransferDataToWindow()
{
    std::vector<int> kinds;
    // Runs from 100 to 165 in steps of 5, which gives (165 - 100) / 5 + 1 = 14 kinds.
    for (int nKind = kFirstKind; nKind <= kLastOfferedKind; nKind += kKindStep)
        kinds.push_back(nKind);
    // The choice control does not sort, so the order is made here. The names are compared as text
    // by character code, which puts capitals before small letters.
    std::sort(kinds.begin(), kinds.end(),
              [](int a, int b) { return std::string(GetScreenKindName(a)) < GetScreenKindName(b); });
    m_pKinds->Clear();
    // The client data is the kind number itself, not an address: kind 110 is stored as the pointer
    // value 110 and cast back on OK. It must not be dereferenced.
    for (int nKind : kinds)
        m_pKinds->Append(GetScreenKindName(nKind), reinterpret_cast<void*>(static_cast<intptr_t>(nKind)));
    m_pKinds->SetSelection(0);
    // ChangeValue, unlike SetValue, sends no text event.
    m_pNameEdit->ChangeValue(ToWx(m_strName));
    return true;
}

bool CCreateScreenDialog::TransferDataFromWindow()
{
    const CString strName = FromWx(m_pNameEdit->GetValue());
    // Checked before anything is stored, so a refused name leaves both results unchanged; false
    // keeps the dialog open.
    if (CVLUniqueNameGenerator::IsInListExact(strName, m_TakenNames)) {
        GetUserInterface().MessageBox(kNameTaken, "Notice", MB_OK);
        m_pNameEdit->SetFocus();
        return false;
    }
    m_strName = strName;
    if (const int nSelected = m_pKinds->GetSelection(); nSelected != wxNOT_FOUND)
        m_nKind = static_cast<int>(reinterpret_cast<intptr_t>(m_pKinds->GetClientData(nSelected)));
    return true;
}
