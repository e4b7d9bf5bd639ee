#pragma once
// Completes a typed path from the file system: the entries of the typed folder whose names begin with
// the typed rest, folders with a trailing "/". Hidden entries are offered only once their dot is typed.

#include <wx/textcompleter.h>

class CPathCompleter : public wxTextCompleterSimple {
public:
    static constexpr size_t kMaxCompletions = 500;

    explicit CPathCompleter(bool bFoldersOnly) : m_bFoldersOnly(bFoldersOnly) {}

    void GetCompletions(const wxString& strPrefix, wxArrayString& completions) override;

private:
    bool m_bFoldersOnly;
};
