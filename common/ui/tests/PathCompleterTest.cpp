/*
 * Checks what CPathCompleter offers for a typed prefix, from the entries of a folder on disk and
 * from texts added beforehand. The disk cases build a temporary tree and go through Complete,
 * while the test of added texts keeps its own completer, because the texts must be added before
 * the query.
 */
#include "common/ui/PathCompleter.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

namespace {

// Uses a new completer for each call, so nothing carries over from one row to the next.
std::vector<wxString> Complete(bool bFoldersOnly, const wxString& strPrefix)
{
    CPathCompleter completer(bFoldersOnly);
    wxArrayString completions;
    completer.GetCompletions(strPrefix, completions);
    return std::vector<wxString>(completions.begin(), completions.end());
}

}  // namespace

TEST(PathCompleterTest, OffersTheTypedFoldersEntriesFoldersMarked)
{
    CTempTree tree;
    tree.Write("a/alpha.txt");
    tree.MakeFolder("a/albums");
    tree.Write("a/beta");
    tree.Write("a/.hidden");
    // The slash ends the folder part: what follows it filters the entries, and offers come back as
    // full paths beginning with strA.
    const wxString strA = wxString(tree.Path("a").GetString()) + "/";
    struct {
        bool bFoldersOnly;
        const char* pszTyped;
        std::vector<const char*> completions;
    } const rows[] = {
        {false, "al", {"albums/", "alpha.txt"}},
        {true, "al", {"albums/"}},
        {false, "", {"albums/", "alpha.txt", "beta"}},  // hidden entries wait for their dot
        {false, ".", {".hidden"}},
        {false, "z", {}},
        {false, "missing/", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTyped);
        std::vector<wxString> expected;
        for (const char* psz : row.completions)
            expected.push_back(strA + psz);
        // Compares order as well as content: "al" must give "albums/" before "alpha.txt". A folder
        // that does not exist gives an empty list.
        EXPECT_EQ(Complete(row.bFoldersOnly, strA + row.pszTyped), expected);
    }
}

TEST(PathCompleterTest, AWordWithoutASlashIsNoPathYet)
{
    EXPECT_TRUE(Complete(false, "usr").empty());
}

TEST(PathCompleterTest, AddedTextsAreOfferedWhenTheyBeginWithWhatWasTyped)
{
    CPathCompleter completer(true);
    completer.AddCandidate("Accessories");
    completer.AddCandidate("Administrative Tools");
    completer.AddCandidate("Games");
    wxArrayString completions;
    // The lower-case "a" finds both capitalised texts and leaves out "Games". Asking for folders
    // only does not hold back added texts.
    completer.GetCompletions("a", completions);
    EXPECT_EQ(std::vector<wxString>(completions.begin(), completions.end()),
              (std::vector<wxString>{"Accessories", "Administrative Tools"}));
}
