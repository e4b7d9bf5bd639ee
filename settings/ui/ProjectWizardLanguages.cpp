/*
 * Shows the known languages as a check list and the checked ones as choices for the default
 * language. A click in the list goes through OnListChanged, which brings the answers into line
 * with the marks and then rebuilds the default combo from the answers. Picking a default writes it
 * straight to the answers, and OnWizardNext checks marks and default before the page is left.
 */
#include "settings/ui/ProjectWizardLanguages.h"

#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/TSYLanguageMap.h"
#include "settings/ProjectWizardAnswers.h"

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CProjectWizardLanguages::CProjectWizardLanguages(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers)
    : CProjectWizardPage(pWizard, doc, answers, "PROJ_WIZ_MULTILINGUAL")
{
    auto* pContent = new wxBoxSizer(wxVERTICAL);
    auto* pIntro = new wxStaticText(this, wxID_ANY,
                                    "Check the languages of your setup. Languages marked with an asterix (*) have "
                                    "a language file installed.");
    pIntro->Wrap(ConvertDialogToPixels(wxSize(210, 0)).x);
    pContent->Add(pIntro, wxSizerFlags());
    m_pList = new wxCheckListBox(this, ID_LANGUAGE_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(210, 84)));
    pContent->Add(m_pList, wxSizerFlags(1).Expand().Border(wxTOP, 4));
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(new wxStaticText(this, wxID_ANY, "&Default language:"), wxSizerFlags().CentreVertical());
    m_pDefault = new wxChoice(this, ID_DEFAULT_COMBO);
    pRow->Add(m_pDefault, wxSizerFlags(1).Border(wxLEFT, 6));
    pContent->Add(pRow, wxSizerFlags().Expand().Border(wxTOP, 6));
    // Fills the page through TransferDataToWindow, so the list and the combo must exist by now.
    SetContent(pContent);
    // Selecting or double-clicking a row runs the same handler as a check mark; it rereads the
    // marks of the whole list, so a repeated event does no harm.
    Bind(wxEVT_CHECKLISTBOX, &CProjectWizardLanguages::OnListChanged, this, ID_LANGUAGE_LIST);
    Bind(wxEVT_LISTBOX, &CProjectWizardLanguages::OnListChanged, this, ID_LANGUAGE_LIST);
    Bind(wxEVT_LISTBOX_DCLICK, &CProjectWizardLanguages::OnListChanged, this, ID_LANGUAGE_LIST);
    Bind(wxEVT_CHOICE, &CProjectWizardLanguages::OnDefaultChanged, this, ID_DEFAULT_COMBO);
}

bool CProjectWizardLanguages::TransferDataToWindow()
{
    FillLanguageList();
    FillDefaultCombo();
    return true;
}

void CProjectWizardLanguages::FillLanguageList()
{
    // Row i belongs to list item i, which ReadCheckMarks relies on; rows and list must be refilled
    // together and in the same order.
    m_Rows = CWizardLanguageChoice::MakeRows(m_Doc.m_LanguageMapManager.m_Languages, m_Answers.m_Languages);
    m_pList->Clear();
    for (const SWizardLanguageRow& row : m_Rows) {
        const unsigned nItem = m_pList->Append(ToWx(CWizardLanguageChoice::GetRowText(*row.pKnown)));
        m_pList->Check(nItem, row.bChecked);
    }
}

void CProjectWizardLanguages::FillDefaultCombo()
{
    m_pDefault->Clear();
    // Stays -1 unless MakeDefaultRows finds a default; the combo then has no selection, and
    // OnWizardNext passes false and null to the check.
    int nSelected = -1;
    // Each item carries its language entry as client data, which OnDefaultChanged and OnWizardNext
    // read back instead of looking up the name.
    for (CTSYLanguageMap* pEntry : CWizardLanguageChoice::MakeDefaultRows(m_Answers.m_Languages, nSelected))
        m_pDefault->Append(ToWx(pEntry->m_Name), pEntry);
    if (nSelected >= 0)
        m_pDefault->SetSelection(nSelected);
}

void CProjectWizardLanguages::ReadCheckMarks()
{
    for (size_t i = 0; i < m_Rows.size(); ++i)
        m_Rows[i].bChecked = m_pList->IsChecked(static_cast<unsigned>(i));
}

void CProjectWizardLanguages::SyncCheckedLanguages()
{
    ReadCheckMarks();
    CWizardLanguageChoice::SyncCheckedLanguages(m_Rows, m_Answers.m_Languages);
}

void CProjectWizardLanguages::OnListChanged(wxCommandEvent&)
{
    // The answers must be synced first, because the combo is filled from them and would otherwise
    // show the languages from before the click.
    SyncCheckedLanguages();
    FillDefaultCombo();
}

void CProjectWizardLanguages::OnDefaultChanged(wxCommandEvent&)
{
    const int nSelection = m_pDefault->GetSelection();
    if (nSelection == wxNOT_FOUND)
        return;
    if (const auto* pEntry =
            static_cast<const CTSYLanguageMap*>(m_pDefault->GetClientData(static_cast<unsigned>(nSelection))))
        CWizardLanguageChoice::SetDefault(m_Answers.m_Languages, pEntry);
}

bool CProjectWizardLanguages::OnWizardNext()
{
    // Refreshes the marks in m_Rows only; the answers were already synced when the marks changed.
    ReadCheckMarks();
    const int nSelection = m_pDefault->GetSelection();
    const auto* pDefault = nSelection == wxNOT_FOUND
        ? nullptr
        : static_cast<const CTSYLanguageMap*>(m_pDefault->GetClientData(static_cast<unsigned>(nSelection)));
    // An empty text means the page may be left; any other text is shown and keeps the user here.
    const CString strText = CWizardLanguageChoice::CheckNext(m_Rows, nSelection != wxNOT_FOUND, pDefault);
    if (strText.IsEmpty())
        return true;
    GetUserInterface().MessageBox(strText, "Notice", MB_OK | MB_ICONWARNING);
    return false;
}
