/*
 * Points a serializer's data object at the members of one CProjectParts, so that reading through
 * it changes those parts in place; the parts must outlive it.
 */
#include "document/TSYDocSerializeData.h"

#include "document/ProjectParts.h"

// Supplies the runtime class that the serializer's SetData tests with IsKindOf before its cast.
IMPLEMENT_DYNCREATE(CTSYDocSerializeData, CObject)

CTSYDocSerializeData::CTSYDocSerializeData(CProjectParts& parts)
    : m_pArchiveFiles(&parts.m_ArchiveFiles),
      m_pDuringScreens(&parts.m_DuringScreens),
      m_pExternalFiles(&parts.m_ExternalFiles),
      m_pBeforeScreens(&parts.m_BeforeScreens),
      m_pAfterScreens(&parts.m_AfterScreens),
      m_pPackages(&parts.m_Packages),
      m_pUninstallData(&parts.m_UninstallData),
      m_pProjectData(&parts.m_ProjectData),
      m_pLanguages(&parts.m_Languages),
      m_pSessionVars(&parts.m_SessionVars),
      m_pBuildConfigs(&parts.m_BuildConfigs),
      m_pGlobalIncludes(&parts.m_GlobalIncludes)
{}
