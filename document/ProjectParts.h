#pragma once
// The order in which a project's parts follow its header in the document's binary form. The document, the
// build's copy of it and the test projects all hold members of these names: one order serves them all.

#include "platform/mfc/Archive.h"

template <class TProject>
void SerializeProjectParts(CArchive& ar, TProject& project)
{
    project.m_ArchiveFiles.Serialize(ar);
    project.m_ExternalFiles.Serialize(ar);
    project.m_BeforeScreens.Serialize(ar);
    project.m_DuringScreens.Serialize(ar);
    project.m_AfterScreens.Serialize(ar);
    project.m_Packages.Serialize(ar);
    project.m_SessionVars.Serialize(ar);
    project.m_BuildConfigs.Serialize(ar);
    project.m_UninstallData.Serialize(ar);
    project.m_UninstallData.SerializeDesignFields(ar);  // beside the runtime's layout, so undo keeps them
    project.m_ProjectData.Serialize(ar);
    project.m_ProjectData.SerializeDesignFields(ar);
    project.m_GlobalIncludes.Serialize(ar);
    project.m_Languages.Serialize(ar);
}
