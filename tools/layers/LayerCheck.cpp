/*
 * Compares what sources include and what libraries link with the folders that the layer table
 * allows. For includes, the tree is walked into a sorted list of files, and each file is read line
 * by line. For links, the library list is read whole and then judged row by row. Both paths ask
 * the table for the folder of each side and then whether one may use the other, and they collect
 * faults as texts rather than stopping at the first.
 */
#include "tools/layers/LayerCheck.h"

#include "tools/layers/LayerTable.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {

// Build trees, outside packages and the harnesses that are not product code.
bool IsSkippedFolder(const std::string& strName)
{
    // The test for an empty name comes first because the next ones read the first character. The
    // rfind call at position 0 is a prefix test: "build-asan" is skipped, "build" is not.
    return strName.empty() || strName[0] == '.' || strName[0] == '_' || strName.rfind("build-", 0) == 0 ||
        strName == "node_modules" || strName == "tests" || strName == "fuzz" || strName == "out";
}

bool IsSourceFile(const std::filesystem::path& path)
{
    const std::string strExtension = path.extension().string();
    return strExtension == ".cpp" || strExtension == ".h" || strExtension == ".c";
}

std::vector<std::string> SourceFiles(const std::filesystem::path& root)
{
    std::vector<std::string> files;
    // The root's own name is never tested, only what lies below it, so a checkout in a folder
    // called "build-x" is still checked.
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::end(it); ++it) {
        if (it->is_directory() && IsSkippedFolder(it->path().filename().string()))
            it.disable_recursion_pending();
        else if (it->is_regular_file() && IsSourceFile(it->path()))
            files.push_back(std::filesystem::relative(it->path(), root).generic_string());
    }
    // The order of a directory walk is unspecified; sorting keeps the report the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// A library list's link, with the wrapper that names a library that may not be built.
std::string LinkedName(const std::string& strLink)
{
    static const std::string strWrapper = "$<TARGET_NAME_IF_EXISTS:";
    // "$<TARGET_NAME_IF_EXISTS:side>" gives "side": the prefix and the closing bracket are cut
    // off. Other links pass unchanged.
    if (strLink.rfind(strWrapper, 0) == 0 && strLink.back() == '>')
        return strLink.substr(strWrapper.size(), strLink.size() - strWrapper.size() - 1);
    return strLink;
}

}  // namespace

std::vector<std::string> CLayerCheck::CheckIncludes(const std::filesystem::path& root) const
{
    std::vector<std::string> faults;
    for (const std::string& strFile : SourceFiles(root))
        CheckFile(root, strFile, faults);
    return faults;
}

void CLayerCheck::CheckFile(const std::filesystem::path& root, const std::string& strRelative,
                            std::vector<std::string>& faults) const
{
    const std::string strFolder = m_Table.FolderOf(strRelative);
    if (strFolder.empty()) {
        // One fault stands for the whole file; without a folder of its own, none of its includes
        // could be judged.
        faults.push_back(strRelative + ": its folder has no row in the layer table");
        return;
    }
    // Needs quotes and a slash inside them, so <vector> and "Local.h" are left alone. Blanks
    // around the # are allowed.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+/[^"]+)")re");
    std::ifstream in(root / strRelative, std::ios::binary);
    std::string strLine;
    for (int nLine = 1; std::getline(in, strLine); ++nLine) {
        std::smatch match;
        if (!std::regex_search(strLine, match, include))
            continue;
        const std::string strWhere =
            strRelative + ":" + std::to_string(nLine) + ": includes \"" + match[1].str() + "\"";
        // The include's text is looked up as it stands, so it must be written from the root, like
        // the paths of the files themselves.
        const std::string strTarget = m_Table.FolderOf(match[1].str());
        if (strTarget.empty())
            faults.push_back(strWhere + ", which is in no folder of the layer table");
        else if (!m_Table.MayUse(strFolder, strTarget))
            faults.push_back(strWhere + ": " + strFolder + " may not use " + strTarget);
    }
}

std::vector<std::string> CLayerCheck::CheckLinks(const std::string& strLibraryList) const
{
    // Filled from the whole list before any link is judged, because a library may link one that is
    // listed below it.
    std::map<std::string, std::string> folderOf;
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(strLibraryList);
    for (std::string strLine; std::getline(in, strLine);) {
        std::istringstream words(strLine);
        std::vector<std::string> row;
        for (std::string strWord; words >> strWord;)
            row.push_back(strWord);
        // Blank lines and lines with a name but no folder are passed over.
        if (row.size() >= 2) {
            folderOf[row[0]] = row[1];
            rows.push_back(std::move(row));
        }
    }
    std::vector<std::string> faults;
    for (const std::vector<std::string>& row : rows) {
        const std::string strFolder = m_Table.FolderOf(row[1]);
        if (strFolder.empty()) {
            faults.push_back("library " + row[0] + ": its folder " + row[1] + " has no row in the layer table");
            continue;
        }
        for (size_t n = 2; n < row.size(); ++n) {
            // A name that is not in the list, such as pthread, is a system library and never a
            // fault.
            const auto it = folderOf.find(LinkedName(row[n]));
            if (it != folderOf.end() && !m_Table.MayUse(strFolder, m_Table.FolderOf(it->second)))
                faults.push_back("library " + row[0] + " (" + row[1] + ") links " + it->first + " (" + it->second +
                                 "): " + strFolder + " may not use " + m_Table.FolderOf(it->second));
        }
    }
    return faults;
}
