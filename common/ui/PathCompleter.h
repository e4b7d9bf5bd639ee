#pragma once
// Completes a typed path from the file system: the entries of the typed folder whose names begin with
// the typed rest, folders with a trailing "/". Hidden entries are offered only once their dot is typed.
// Texts the owner adds are offered too when they begin with what was typed (without regard to case).

#include <wx/textcompleter.h>

class CPathCompleter : public wxTextCompleterSimple {
public:
    static constexpr size_t kMaxCompletions = 500;

    explicit CPathCompleter(bool bFoldersOnly) : m_bFoldersOnly(bFoldersOnly) {}

    void GetCompletions(const wxString& strPrefix, wxArrayString& completions) override;
    void AddCandidate(const wxString& strText) { m_Candidates.Add(strText); }

private:
    void AddPathCompletions(const wxString& strPrefix, wxArrayString& completions) const;

    bool m_bFoldersOnly;
    wxArrayString m_Candidates;
};
