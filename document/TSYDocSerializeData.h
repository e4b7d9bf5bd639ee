#pragma once
// The parts of a project that the project file serializer writes or fills, by pointer (none owned). The
// document's save, load and autosave bind one to the document's parts.

#include "platform/mfc/Object.h"

class CBuildConfigManager;
class CDTSessionVarMgr;
class CDuringInstallingScreenData;
class CGlobalIncludeFileList;
class CObList;
class CProjectParts;
class CProjectData;
class CUninstallData;

class CTSYDocSerializeData : public CObject {
    DECLARE_DYNCREATE(CTSYDocSerializeData)
public:
    CTSYDocSerializeData() = default;
    /// Bound to every part.
    explicit CTSYDocSerializeData(CProjectParts& parts);

    CObList* m_pArchiveFiles = nullptr;  // CSetupFileData
    CDuringInstallingScreenData* m_pDuringScreens = nullptr;
    CObList* m_pExternalFiles = nullptr;  // CSetupFileData
    CObList* m_pBeforeScreens = nullptr;  // CTSYScreenBase
    CObList* m_pAfterScreens = nullptr;  // CTSYScreenBase
    CObList* m_pPackages = nullptr;  // CTSYPackage
    CUninstallData* m_pUninstallData = nullptr;
    CProjectData* m_pProjectData = nullptr;
    CObList* m_pLanguages = nullptr;  // CTSYLanguageMap
    CDTSessionVarMgr* m_pSessionVars = nullptr;
    CBuildConfigManager* m_pBuildConfigs = nullptr;
    CGlobalIncludeFileList* m_pGlobalIncludes = nullptr;  // CGlobalIncludeLuaFile
};
