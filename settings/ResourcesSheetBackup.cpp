/*
 * Takes a snapshot of the project's lists by archiving them into a memory file, and loads it back
 * over the live lists. One Serialize serves both directions, so the order of writing and reading
 * stays the same. Two things are kept beside the archive: a copy of the plug-in names for
 * comparison, and the bookmarks, matched to the events by position. Store has to run before
 * Restore or HasPluginListChanged, which rely on what it kept.
 */
#include "settings/ResourcesSheetBackup.h"

#include "common/ObjectListFunctions.h"
#include "common/VLEvent.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/ArchiveFields.h"
#include "project/GlobalIncludeFileList.h"
#include "project/PrimerFile.h"
#include "project/ProjectData.h"
#include "project/SetupDependency.h"
#include "settings/PluginSelection.h"

bool CResourcesSheetBackup::Store()
{
    m_Plugins.RemoveAll();
    m_Plugins.AddTail(&m_Project.m_ActionPlugins);
    KeepBookmarks();
    m_File.SeekToBegin();
    CArchive ar(&m_File, CArchive::store, kArchiveBufferBytes);
    return ArchiveSafely(ar, [this](CArchive& a) { Serialize(a); });
}

bool CResourcesSheetBackup::Restore()
{
    // Storing leaves the file position behind the data, so a load has to rewind first.
    m_File.SeekToBegin();
    CArchive ar(&m_File, CArchive::load, kArchiveBufferBytes);
    const bool bRead = ArchiveSafely(ar, [this](CArchive& a) { Serialize(a); });
    // Has to follow the load, which replaces the event objects that carry the bookmarks.
    RestoreBookmarks();
    return bRead;
}

bool CResourcesSheetBackup::HasPluginListChanged() const
{
    return CPluginSelection::HasChanged(m_Plugins, m_Project.m_ActionPlugins);
}

void CResourcesSheetBackup::KeepBookmarks()
{
    m_Bookmarks.clear();
    for (const auto* pEvent : ObjectsOf<const CVLEvent>(m_Project.m_Events)) {
        const CDWordArray& lines = pEvent->m_BookMarks;
        // An event without bookmarks gets an empty entry too, so that index n stays with the nth
        // event.
        std::vector<DWORD>& kept = m_Bookmarks.emplace_back();
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            kept.push_back(lines.GetAt(i));
    }
}

void CResourcesSheetBackup::RestoreBookmarks()
{
    size_t nEvent = 0;
    // Ends with the shorter side: with three kept entries and two events, the third entry is not
    // used.
    for (POSITION pos = m_Project.m_Events.GetHeadPosition(); pos && nEvent < m_Bookmarks.size(); ++nEvent) {
        CDWordArray& lines = static_cast<CVLEvent*>(m_Project.m_Events.GetNext(pos))->m_BookMarks;
        lines.RemoveAll();
        for (DWORD nLine : m_Bookmarks[nEvent])
            lines.Add(nLine);
    }
}

// Loading empties each list before it reads it.
void CResourcesSheetBackup::Serialize(CArchive& ar)
{
    m_Includes.Serialize(ar);
    ArchiveFields(ar, m_Project.m_ActionPlugins, m_Project.m_RuntimeModules);
    SerializeOwnedObjectList(ar, m_Project.m_PrimerFiles, RUNTIME_CLASS(CPrimerFile));
    SerializeOwnedObjectList(ar, m_Project.m_Events, RUNTIME_CLASS(CVLEvent));
    SerializeOwnedObjectList(ar, m_Project.m_DependencyModules, RUNTIME_CLASS(CSetupDependency));
}
