#include "settings/ResourcesSheetBackup.h"

#include "common/ObjectListFunctions.h"
#include "common/VLEvent.h"
#include "platform/mfc/Archive.h"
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
    m_File.SeekToBegin();
    CArchive ar(&m_File, CArchive::store, kArchiveBufferBytes);
    return ArchiveSafely(ar, [this](CArchive& a) { Serialize(a); });
}

bool CResourcesSheetBackup::Restore()
{
    m_File.SeekToBegin();
    CArchive ar(&m_File, CArchive::load, kArchiveBufferBytes);
    return ArchiveSafely(ar, [this](CArchive& a) { Serialize(a); });
}

bool CResourcesSheetBackup::HasPluginListChanged() const
{
    return CPluginSelection::HasChanged(m_Plugins, m_Project.m_ActionPlugins);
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
