/*
 * Collects the owner's matching candidates and then the matching folder entries in one array, and
 * sorts them together at the end. A folder that cannot be read adds nothing and raises no error.
 */
#include "common/ui/PathCompleter.h"

#include <filesystem>
#include <system_error>

void CPathCompleter::GetCompletions(const wxString& strPrefix, wxArrayString& completions)
{
    for (const wxString& strCandidate : m_Candidates)
        if (strCandidate.Lower().StartsWith(strPrefix.Lower()))
            completions.Add(strCandidate);
    // The limit counts what is already in the array: after 20 candidates, the scan adds at most
    // 480 entries.
    AddPathCompletions(strPrefix, completions);
    completions.Sort();
}

void CPathCompleter::AddPathCompletions(const wxString& strPrefix, wxArrayString& completions) const
{
    namespace fs = std::filesystem;
    const size_t nSlash = strPrefix.rfind('/');
    if (nSlash == wxString::npos)
        return;  // only absolute or folder-relative paths complete; a bare word is no path yet
    // The slash stays with the folder, so "/usr/lo" splits into "/usr/" and "lo", and "/lo" still
    // searches the root.
    const wxString strFolder = strPrefix.Left(nSlash + 1);
    const wxString strStart = strPrefix.Mid(nSlash + 1);
    std::error_code ec;
    fs::directory_iterator it(fs::path(strFolder.utf8_string()), fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator() && completions.size() < kMaxCompletions; it.increment(ec)) {
        const wxString strName = wxString::FromUTF8(it->path().filename().string());
        if (!strName.StartsWith(strStart) || (strStart.empty() && strName.StartsWith(".")))
            continue;
        // A separate error code keeps a failed type query from ending the scan; such an entry
        // counts as no folder.
        std::error_code ecType;
        const bool bFolder = it->is_directory(ecType);
        if (m_bFoldersOnly && !bFolder)
            continue;
        completions.Add(strFolder + strName + (bFolder ? "/" : ""));
    }
}
