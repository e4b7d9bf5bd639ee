/*
 * Cuts a help text into its sections by plain text search and wraps a section's body in a complete
 * HTML page. ReadSections yields id, title and body for each section; GetPagePath names the page
 * file for an id, and WritePage returns the page's text without saving it.
 */
#include "shell/HelpTopicPages.h"

namespace {

constexpr const char* kSectionStart = "<section id=\"";
constexpr const char* kSectionEnd = "</section>";

// The text between the first pszOpen and the pszClose after it; "" when either is missing.
CString Between(const CString& strText, const char* pszOpen, const char* pszClose)
{
    const int nOpen = strText.Find(pszOpen);
    if (nOpen < 0)
        return CString();
    const int nFrom = nOpen + static_cast<int>(CString(pszOpen).GetLength());
    const int nClose = strText.Find(pszClose, nFrom);
    return nClose < 0 ? CString() : strText.Mid(nFrom, nClose - nFrom);
}

}  // namespace

std::vector<SHelpTopicSection> CHelpTopicPages::ReadSections(const CString& strContents)
{
    std::vector<SHelpTopicSection> sections;
    const int nStartLength = CString(kSectionStart).GetLength();
    for (int nAt = strContents.Find(kSectionStart); nAt >= 0; nAt = strContents.Find(kSectionStart, nAt + 1)) {
        // For <section id="a"><h3>T</h3></section> at 0, the id starts at 13 and nIdEnd is 14,
        // nOpenEnd 15 and nEnd 26, so the body is the 10 characters from 16.
        const int nIdEnd = strContents.Find('"', nAt + nStartLength);
        const int nOpenEnd = nIdEnd < 0 ? -1 : strContents.Find('>', nIdEnd);
        const int nEnd = nOpenEnd < 0 ? -1 : strContents.Find(kSectionEnd, nOpenEnd);
        // A -1 from any search carries through to nEnd, so an unclosed section ends the reading
        // and those found before it are kept.
        if (nEnd < 0)
            break;
        SHelpTopicSection section;
        section.strId = strContents.Mid(nAt + nStartLength, nIdEnd - nAt - nStartLength);
        section.strBody = strContents.Mid(nOpenEnd + 1, nEnd - nOpenEnd - 1);
        section.strTitle = Between(section.strBody, "<h3>", "</h3>");
        if (!section.strId.IsEmpty())
            sections.push_back(section);
    }
    return sections;
}

CString CHelpTopicPages::GetPagePath(const CString& strId)
{
    return CString(kFolder) + "/" + strId + ".htm";
}

CString CHelpTopicPages::WritePage(const SHelpTopicSection& section)
{
    // Title and body go in unescaped, as they were cut from HTML already.
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + section.strTitle +
        "</title>\n<style>body{font-family:sans-serif;max-width:48em;margin:2em auto;line-height:1.4}</style>\n"
        "</head>\n<body>\n<p><a href=\"../" +
        kContentsPage + "\">Tessaly 8.0 Help</a></p>\n" + section.strBody + "\n</body>\n</html>\n";
}
