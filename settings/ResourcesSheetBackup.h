#pragma once
// What the "Resources" sheet's pages change in place, kept in memory while the sheet is open: the global
// include scripts, the action plug-ins, the primer files, the project events (the global functions among
// them), the dependency modules and the runtime-module names. Cancel puts every list back as it was, the
// events' bookmarks too, which their binary form leaves out.

#include "platform/mfc/MemFile.h"
#include "platform/mfc/StringList.h"

#include <vector>

class CArchive;
class CGlobalIncludeFileList;
class CProjectData;

class CResourcesSheetBackup {
public:
    static constexpr UINT kGrowBytes = 32768;
    static constexpr UINT kArchiveBufferBytes = 4096;

    CResourcesSheetBackup(CProjectData& project, CGlobalIncludeFileList& includes)
        : m_Project(project),
          m_Includes(includes)
    {}

    /// Keeps the six lists; false when they could not be kept.
    [[nodiscard]] bool Store();
    /// Empties the six lists and reads the kept ones back; false when they did not read back whole.
    [[nodiscard]] bool Restore();
    /// The project's plug-in list is not the kept one: another count, or an entry the kept one lacks.
    bool HasPluginListChanged() const;

private:
    void Serialize(CArchive& ar);
    void KeepBookmarks();
    void RestoreBookmarks();

    CProjectData& m_Project;
    CGlobalIncludeFileList& m_Includes;
    CMemFile m_File{kGrowBytes};
    CStringList m_Plugins;  // as kept
    std::vector<std::vector<DWORD>> m_Bookmarks;  // each event's, in the events' order
};
