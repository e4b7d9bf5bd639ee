// help-pages DATA_FOLDER: writes the help's generated pages into the program data folder's "Help": a
// page per action template of "Data/Actions" with the list of them, and a page per topic section of the
// contents page "Help/index.html".
#include "common/PathHelpers.h"
#include "common/VLTextFile.h"
#include "platform/mfc/ObjectsOf.h"
#include "scripting/ActionHelpPage.h"
#include "scripting/ActionTemplate.h"
#include "scripting/ActionTemplateManager.h"
#include "shell/HelpTopicPages.h"

#include <cstdio>
#include <filesystem>

namespace {

bool WritePage(const CString& strHelp, const CString& strRelative, const CString& strText)
{
    const CString strPath = JoinPath(strHelp, strRelative);
    std::error_code error;
    // The overload with an error code does not throw; if the folder cannot be made, the write
    // below fails and reports the page.
    std::filesystem::create_directories(std::filesystem::path(strPath.GetString()).parent_path(), error);
    if (CVLTextFile::WriteTextFile(strPath, strText) == 0)
        return true;
    std::fprintf(stderr, "%s: could not be written\n", strPath.GetString());
    return false;
}

// Loads the templates from the data folder, then writes the index and a page per template. Without
// templates nothing is written, not even the index.
bool WriteActionPages(const CString& strData, const CString& strHelp)
{
    CActionTemplateManager templates;
    if (!templates.LoadFromFolder(JoinPath(strData, "Data/Actions"))) {
        std::fprintf(stderr, "%s: the action templates could not be read\n", strData.GetString());
        return false;
    }
    bool bAll = WritePage(strHelp, CActionHelpPage::kIndexPage, CActionHelpPage::WriteIndex(templates.GetTemplates()));
    for (const auto* pAction : ObjectsOf<const CActionTemplate>(templates.GetTemplates())) {
        // The page is written whatever bAll holds, because &= does not short-circuit as && would.
        // One failed page lowers the result but does not hold back the others.
        bAll &=
            WritePage(strHelp, CActionHelpPage::GetPagePath(pAction->m_strName), CActionHelpPage::WritePage(*pAction));
    }
    return bAll;
}

// The contents page is read from the same folder the topic pages go to, so it has to be there
// beforehand; its sections decide which pages are written.
bool WriteTopicPages(const CString& strHelp)
{
    CString strContents;
    if (CVLTextFile::ReadTextFile(JoinPath(strHelp, CHelpTopicPages::kContentsPage), strContents) != TEXT_FILE_OK) {
        std::fprintf(stderr, "%s: the contents page could not be read\n", strHelp.GetString());
        return false;
    }
    bool bAll = true;
    for (const SHelpTopicSection& section : CHelpTopicPages::ReadSections(strContents))
        bAll &= WritePage(strHelp, CHelpTopicPages::GetPagePath(section.strId), CHelpTopicPages::WritePage(section));
    return bAll;
}

}  // namespace

int main(int argc, char** argv)
{
    // The count includes the program's own name, so 2 means exactly one folder. Exit code 2 stands
    // for wrong usage, 1 for anything that could not be read or written, and 0 for complete
    // success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: help-pages DATA_FOLDER\n");
        return 2;
    }
    const CString strData = argv[1];
    const CString strHelp = JoinPath(strData, "Help");
    // Both results are stored before they are combined, so the topic pages are written even when
    // the action pages failed.
    const bool bActions = WriteActionPages(strData, strHelp);
    const bool bTopics = WriteTopicPages(strHelp);
    return bActions && bTopics ? 0 : 1;
}
