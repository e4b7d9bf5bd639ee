/*
 * Builds the question about one word and ends the modal loop with the id of the button pressed.
 * The replacement field alone holds the text for Change: picking a suggestion copies it there,
 * typing edits it, and GetReplacement reads it. The caller must therefore read it while the dialog
 * object still exists, after ShowModal has returned.
 */
#include "common/ui/SpellCheckDlg.h"

#include "platform/ui/wx/WxText.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CSpellCheckDlg::CSpellCheckDlg(wxWindow* pParent, const CString& strWord, const std::vector<CString>& suggestions)
    : wxDialog(pParent, wxID_ANY, "Spelling")
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(new wxStaticText(this, wxID_ANY, "Not in the dictionary: " + ToWx(strWord)), wxSizerFlags().Border());
    pTop->Add(new wxStaticText(this, wxID_ANY, "C&hange to:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    // Without suggestions the field starts with the unknown word itself, ready to be corrected by
    // hand.
    m_pReplacement = new wxTextCtrl(this, ID_REPLACEMENT, suggestions.empty() ? ToWx(strWord) : ToWx(suggestions[0]));
    pTop->Add(m_pReplacement, wxSizerFlags().Expand().Border());
    m_pSuggestions = new wxListBox(this, ID_SUGGESTIONS, wxDefaultPosition, wxSize(260, 160));
    for (const CString& strSuggestion : suggestions)
        m_pSuggestions->Append(ToWx(strSuggestion));
    if (!suggestions.empty())
        m_pSuggestions->SetSelection(0);
    pTop->Add(m_pSuggestions, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT));
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(new wxButton(this, ID_CHANGE, "&Change"), wxSizerFlags().Border());
    pButtons->Add(new wxButton(this, ID_IGNORE, "&Ignore"), wxSizerFlags().Border());
    pButtons->Add(new wxButton(this, ID_ADD_WORD, "&Add to Dictionary"), wxSizerFlags().Border());
    pButtons->Add(new wxButton(this, wxID_CANCEL), wxSizerFlags().Border());
    pTop->Add(pButtons, wxSizerFlags().Right());
    SetSizerAndFit(pTop);
    static_assert(ID_LAST_ANSWER - ID_FIRST_ANSWER + 1 == 3, "Change, Ignore and Add to Dictionary");
    static_assert(ID_SUGGESTIONS > ID_LAST_ANSWER && ID_REPLACEMENT > ID_LAST_ANSWER, "no other control answers");
    // One binding covers the three consecutive answer ids. wxID_CANCEL lies outside the range, so
    // wxDialog's own handling ends the dialog for it.
    Bind(wxEVT_BUTTON, &CSpellCheckDlg::OnAnswer, this, ID_FIRST_ANSWER, ID_LAST_ANSWER);
    Bind(wxEVT_LISTBOX, &CSpellCheckDlg::OnSuggestion, this, ID_SUGGESTIONS);
    Bind(wxEVT_UPDATE_UI, &CSpellCheckDlg::OnUpdateChange, this, ID_CHANGE);
}

CString CSpellCheckDlg::GetReplacement() const
{
    return FromWx(m_pReplacement->GetValue());
}

void CSpellCheckDlg::OnAnswer(wxCommandEvent& event)
{
    EndModal(event.GetId());
}

void CSpellCheckDlg::OnSuggestion(wxCommandEvent& event)
{
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_pReplacement->ChangeValue(event.GetString());
}

void CSpellCheckDlg::OnUpdateChange(wxUpdateUIEvent& event)
{
    // Change is greyed while the field is empty, so this button cannot replace a word with
    // nothing.
    event.Enable(!m_pReplacement->IsEmpty());
}
