#pragma once
// The folder order of the repository's ARCHITECTURE.md. Each row of its layer table names a folder, what
// the folder holds and the folders it may use; the table runs bottom up, so a row may name only folders of
// the rows above it, and the uses cannot run in a circle. A folder may use what its uses may use.
//
//   | folder | holds | may use |
//   |---|---|---|
//   | `common` | the common library | `platform/win32`, `platform/image` |

#include <map>
#include <set>
#include <string>
#include <vector>

class CLayerTable {
public:
    /// Reads the table under the heading "## Layers". False, with the reason, when there is no table, a row
    /// has no folder, a folder has two rows, or a row names a folder that has no row above it.
    [[nodiscard]] bool Parse(const std::string& strMarkdown, std::string& strError);

    /// The table's folder that holds the path (a file or a folder): the longest folder that the path equals
    /// or starts with, up to a "/"; "" when no folder does.
    std::string FolderOf(const std::string& strPath) const;
    /// Whether code of one folder may use the other: itself, a folder it names, or one those may use.
    bool MayUse(const std::string& strFrom, const std::string& strTo) const;

    /// The folders, bottom up.
    const std::vector<std::string>& GetFolders() const { return m_Folders; }

private:
    [[nodiscard]] bool AddRow(const std::string& strRow, std::string& strError);

    std::vector<std::string> m_Folders;
    std::map<std::string, std::set<std::string>> m_Reach;  // each folder's uses, direct and indirect
};
