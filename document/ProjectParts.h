#pragma once
// The twelve parts of a project, in the order in which they follow the project's header in the document's
// binary form. The document, the build's copy of the project and the test projects each hold one; the
// screen lists of the install and uninstall stages are reached as rows.

#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/BuildConfigManager.h"
#include "project/DTSessionVarMgr.h"
#include "project/GlobalIncludeFileList.h"
#include "project/ProjectData.h"
#include "screens/DuringInstallingScreenData.h"
#include "settings/UninstallData.h"

#include <array>
#include <functional>
#include <vector>

class CArchive;
class CTSYScreenBase;

/// One stage's screens: its element in the default screens file and whether the stage keeps one screen.
struct SScreenStage {
    const char* pszElement;
    CObList* pScreens;  // of CTSYScreenBase
    bool bOneScreen;
};

class CProjectParts {
public:
    static constexpr std::size_t kStageCount = 6;

    CProjectParts() = default;
    CProjectParts(const CProjectParts&) = delete;
    CProjectParts& operator=(const CProjectParts&) = delete;
    /// Deletes the owned objects.
    ~CProjectParts();

    /// The parts in their stored order, the design-only fields of the uninstall and project settings
    /// beside their runtime layout (so that undo keeps them).
    void Serialize(CArchive& ar);
    /// Deletes every owned object and gives each part its defaults.
    void Clear();

    /// Before, while and after installing, then the same of uninstalling.
    std::array<SScreenStage, kStageCount> ScreenStages();
    /// The screen lists of ScreenStages, in its order.
    std::vector<CObList*> ScreenLists();
    /// Every screen of every stage, stage by stage.
    void ForEachScreen(const std::function<void(CTSYScreenBase&)>& fn);

    CObList m_ArchiveFiles;  // CSetupFileData, owned
    CObList m_ExternalFiles;  // CSetupFileData, owned
    CObList m_BeforeScreens;  // CTSYScreenBase, owned
    CDuringInstallingScreenData m_DuringScreens;
    CObList m_AfterScreens;  // CTSYScreenBase, owned
    CObList m_Packages;  // CTSYPackage, owned
    CDTSessionVarMgr m_SessionVars;
    CBuildConfigManager m_BuildConfigs;
    CUninstallData m_UninstallData;
    CProjectData m_ProjectData;
    CGlobalIncludeFileList m_GlobalIncludes;
    CObList m_Languages;  // CTSYLanguageMap, owned; one carries the default flag
};
