/*
 * Holds the parts of one project and treats them as a unit: stores or loads them, empties them,
 * and hands out the screen lists of the stages. ScreenStages is the one table of stages, and both
 * other screen functions walk its rows. The lists own their objects, so destruction goes through
 * Clear.
 */
#include "document/ProjectParts.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/Archive.h"
#include "screens/TSYScreenBase.h"

CProjectParts::~CProjectParts()
{
    Clear();
}

void CProjectParts::Serialize(CArchive& ar)
{
    // The order of these calls is the binary layout, for storing and loading alike: moving one
    // line makes data written before it unreadable.
    m_ArchiveFiles.Serialize(ar);
    m_ExternalFiles.Serialize(ar);
    m_BeforeScreens.Serialize(ar);
    m_DuringScreens.Serialize(ar);
    m_AfterScreens.Serialize(ar);
    m_Packages.Serialize(ar);
    m_SessionVars.Serialize(ar);
    m_BuildConfigs.Serialize(ar);
    m_UninstallData.Serialize(ar);
    m_UninstallData.SerializeDesignFields(ar);
    m_ProjectData.Serialize(ar);
    m_ProjectData.SerializeDesignFields(ar);
    m_GlobalIncludes.Serialize(ar);
    m_Languages.Serialize(ar);
}

void CProjectParts::Clear()
{
    DeleteAllObjects(m_ArchiveFiles);
    DeleteAllObjects(m_ExternalFiles);
    DeleteAllObjects(m_BeforeScreens);
    m_DuringScreens.Reset();
    DeleteAllObjects(m_AfterScreens);
    DeleteAllObjects(m_Packages);
    m_SessionVars.RemoveAll();
    m_BuildConfigs.RemoveAll();
    m_UninstallData.ClearAll();
    m_ProjectData.SetDefaults();
    m_GlobalIncludes.RemoveAll();
    DeleteAllObjects(m_Languages);
}

std::array<SScreenStage, CProjectParts::kStageCount> CProjectParts::ScreenStages()
{
    // The rows point into this object and its uninstall data, so they hold only as long as it
    // lives. "WhileInstalling" and "WhileUnInstalling" are the two stages marked as keeping one
    // screen.
    return {{
        {"BeforeInstalling", &m_BeforeScreens, false},
        {"WhileInstalling", &m_DuringScreens.m_Screens, true},
        {"AfterInstalling", &m_AfterScreens, false},
        {"BeforeUnInstalling", &m_UninstallData.m_BeforeScreens, false},
        {"WhileUnInstalling", &m_UninstallData.m_DuringScreens.m_Screens, true},
        {"AfterUnInstalling", &m_UninstallData.m_AfterScreens, false},
    }};
}

std::vector<CObList*> CProjectParts::ScreenLists()
{
    std::vector<CObList*> lists;
    for (const SScreenStage& stage : ScreenStages())
        lists.push_back(stage.pScreens);
    return lists;
}

void CProjectParts::ForEachScreen(const std::function<void(CTSYScreenBase&)>& fn)
{
    for (const SScreenStage& stage : ScreenStages())
        for (CTSYScreenBase* pScreen : ObjectsOf<CTSYScreenBase>(*stage.pScreens))
            fn(*pScreen);
}
