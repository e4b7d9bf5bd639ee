#pragma once
// Checks the sources and the libraries against the layer table: every `#include "folder/..."` of a source
// file, and every library a library links, must point to a folder that the including folder may use.
// Tests and fuzz targets are not checked: they may reach wherever their subject needs.

#include <filesystem>
#include <string>
#include <vector>

class CLayerTable;

class CLayerCheck {
public:
    explicit CLayerCheck(const CLayerTable& table) : m_Table(table) {}

    /// Every fault of the source files below the root, one text each: "file:line: ..." (the path relative
    /// to the root), in path order.
    std::vector<std::string> CheckIncludes(const std::filesystem::path& root) const;
    /// Every fault of a library list: one line per library, "name folder linked...", as the build
    /// configuration writes it. Links that are not libraries of the list (system libraries) are left alone.
    std::vector<std::string> CheckLinks(const std::string& strLibraryList) const;

private:
    void CheckFile(const std::filesystem::path& root, const std::string& strRelative,
                   std::vector<std::string>& faults) const;

    const CLayerTable& m_Table;
};
