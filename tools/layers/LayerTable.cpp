/*
 * Turns the layer table of a Markdown text into the set of folders that each folder may use, and
 * answers questions from those sets. Parse finds the section and hands its rows one by one to
 * AddRow, which checks a row against the rows already stored. Since a row can build only on
 * earlier rows, each set is complete as soon as it is stored, and MayUse needs one lookup instead
 * of a search. FolderOf maps a path to the folder name that MayUse expects.
 */
#include "tools/layers/LayerTable.h"

#include <sstream>

namespace {

constexpr const char* kHeading = "## Layers";

// The texts between backticks of one table cell.
std::vector<std::string> QuotedNames(const std::string& strCell)
{
    std::vector<std::string> names;
    for (size_t nOpen = strCell.find('`'); nOpen != std::string::npos; nOpen = strCell.find('`', nOpen + 1)) {
        const size_t nClose = strCell.find('`', nOpen + 1);
        if (nClose == std::string::npos)
            break;
        names.push_back(strCell.substr(nOpen + 1, nClose - nOpen - 1));
        // Continues behind the closing backtick. Otherwise "`a`, `b`" would also yield the ", "
        // between the names.
        nOpen = nClose;
    }
    return names;
}

std::vector<std::string> Cells(const std::string& strRow)
{
    std::vector<std::string> cells;
    std::string strCell;
    // The row must not be empty; Parse passes only rows that start with "|". The closing "|" adds
    // no further cell, so "| `low` | a library | `base` |" gives three.
    std::istringstream in(strRow.substr(1));  // past the leading "|"
    while (std::getline(in, strCell, '|'))
        cells.push_back(strCell);
    return cells;
}

bool IsSeparatorRow(const std::string& strRow)
{
    return strRow.find_first_not_of("|-: \t") == std::string::npos;
}

}  // namespace

bool CLayerTable::Parse(const std::string& strMarkdown, std::string& strError)
{
    // Emptied before reading, so after a failure the table holds the rows above the refused one
    // and nothing of an earlier text.
    m_Folders.clear();
    m_Reach.clear();
    std::istringstream in(strMarkdown);
    std::string strLine;
    bool bInSection = false;
    bool bHeaderSeen = false;
    while (std::getline(in, strLine)) {
        if (strLine.rfind("## ", 0) == 0) {
            // The next heading of the same level ends the section; a "### " heading does not match
            // and is passed over.
            if (bInSection)
                break;
            bInSection = strLine == kHeading;
            continue;
        }
        if (!bInSection || strLine.empty() || strLine[0] != '|' || IsSeparatorRow(strLine))
            continue;
        if (!bHeaderSeen) {
            bHeaderSeen = true;  // the column names
            continue;
        }
        if (!AddRow(strLine, strError))
            return false;
    }
    if (m_Folders.empty()) {
        strError = "no layer table under \"" + std::string(kHeading) + "\"";
        return false;
    }
    return true;
}

bool CLayerTable::AddRow(const std::string& strRow, std::string& strError)
{
    const std::vector<std::string> cells = Cells(strRow);
    // The empty case is handled here because cells[0] is read before the count is checked below.
    const std::vector<std::string> folder = cells.empty() ? std::vector<std::string>() : QuotedNames(cells[0]);
    if (cells.size() < 3 || folder.size() != 1) {
        strError = "a row without one folder in its first cell: " + strRow;
        return false;
    }
    const std::string& strFolder = folder[0];
    if (m_Reach.count(strFolder)) {
        strError = "two rows for " + strFolder;
        return false;
    }
    std::set<std::string> reach;
    for (const std::string& strUse : QuotedNames(cells[2])) {
        // The row's own folder is not stored yet, so a folder that names itself is refused like
        // one that names a later row.
        const auto it = m_Reach.find(strUse);
        if (it == m_Reach.end()) {
            strError = strFolder + " may use " + strUse + ", which has no row above it";
            return false;
        }
        reach.insert(strUse);
        // The used folder's set already holds its indirect uses, so copying it one level deep is
        // enough: `low/ui` naming `low` also gets `base`.
        reach.insert(it->second.begin(), it->second.end());
    }
    // Stored only after every check has passed, so a refused row leaves no trace.
    m_Folders.push_back(strFolder);
    m_Reach[strFolder] = std::move(reach);
    return true;
}

std::string CLayerTable::FolderOf(const std::string& strPath) const
{
    std::string strBest;
    for (const std::string& strFolder : m_Folders) {
        // The name must end at the path's end or at a "/", which keeps "lower/File.h" out of
        // `low`.
        const bool bInside = strPath.compare(0, strFolder.size(), strFolder) == 0 &&
            (strPath.size() == strFolder.size() || strPath[strFolder.size()] == '/');
        if (bInside && strFolder.size() > strBest.size())
            strBest = strFolder;
    }
    return strBest;
}

bool CLayerTable::MayUse(const std::string& strFrom, const std::string& strTo) const
{
    // True even for a folder without a row; anything else asked of such a folder is refused.
    if (strFrom == strTo)
        return true;
    const auto it = m_Reach.find(strFrom);
    return it != m_Reach.end() && it->second.count(strTo) > 0;
}
