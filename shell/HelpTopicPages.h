#pragma once
// The help topics' own pages, cut from the contents page "index.html": each of its sections
// (<section id="name"><h3>Title</h3>...</section>) becomes the page "Topics/name.htm", which the topic
// map names and which links back to the contents.

#include "platform/mfc/String.h"

#include <vector>

struct SHelpTopicSection {
    CString strId;
    CString strTitle;  // the section's heading, as written
    CString strBody;  // everything inside the section
};

class CHelpTopicPages {
public:
    static constexpr const char* kFolder = "Topics";
    static constexpr const char* kContentsPage = "index.html";

    /// The sections in their order; one without an id or an end is left out.
    static std::vector<SHelpTopicSection> ReadSections(const CString& strContents);
    /// The page's path below the help folder: "Topics/name.htm".
    static CString GetPagePath(const CString& strId);
    /// The page of one section.
    static CString WritePage(const SHelpTopicSection& section);
};
