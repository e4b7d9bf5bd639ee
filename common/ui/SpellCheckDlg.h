#pragma once
// The question the spelling check asks about one unknown word: change it (to a suggestion or to what the
// author types), leave it, add it to the author's dictionary, or stop checking.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

#include <vector>

class wxListBox;
class wxTextCtrl;

class CSpellCheckDlg : public wxDialog {
public:
    /// The answers; ShowModal returns one of them (wxID_CANCEL stops the check).
    enum {
        ID_CHANGE = wxID_HIGHEST + 1,
        ID_IGNORE,
        ID_ADD_WORD,
        ID_SUGGESTIONS,
        ID_REPLACEMENT,
        ID_FIRST_ANSWER = ID_CHANGE,  // the buttons that end the dialog with their id
        ID_LAST_ANSWER = ID_ADD_WORD,
    };

    CSpellCheckDlg(wxWindow* pParent, const CString& strWord, const std::vector<CString>& suggestions);

    /// The text that replaces the word on Change: the first suggestion until the author picks or types.
    CString GetReplacement() const;
    wxListBox* GetSuggestionList() const { return m_pSuggestions; }
    wxTextCtrl* GetReplacementEdit() const { return m_pReplacement; }

private:
    void OnAnswer(wxCommandEvent& event);
    void OnSuggestion(wxCommandEvent& event);
    void OnUpdateChange(wxUpdateUIEvent& event);

    wxListBox* m_pSuggestions = nullptr;
    wxTextCtrl* m_pReplacement = nullptr;
};
