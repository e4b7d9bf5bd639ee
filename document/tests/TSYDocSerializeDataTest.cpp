/*
 * Checks that a bundle of pointers built from a project's container points at the container's own
 * parts, one table row for each of its twelve pointers.
 */
#include "document/TSYDocSerializeData.h"

#include "document/ProjectParts.h"

#include <gtest/gtest.h>

// A pointer left out would make the serializer refuse the whole project.
TEST(TSYDocSerializeDataTest, BindingToThePartsPointsAtEveryOne)
{
    CProjectParts parts;
    const CTSYDocSerializeData data(parts);
    // Addresses are held as untyped pointers so that parts of different classes fit in one table.
    // A new pointer in the bundle needs a row here, as the loop sees only what is listed. For the
    // while screens the whole settings object is bound, not the list inside it.
    const struct {
        const char* pszName;
        const void* pBound;
        const void* pPart;
    } rows[] = {
        {"archive files", data.m_pArchiveFiles, &parts.m_ArchiveFiles},
        {"external files", data.m_pExternalFiles, &parts.m_ExternalFiles},
        {"before screens", data.m_pBeforeScreens, &parts.m_BeforeScreens},
        {"while screens", data.m_pDuringScreens, &parts.m_DuringScreens},
        {"after screens", data.m_pAfterScreens, &parts.m_AfterScreens},
        {"packages", data.m_pPackages, &parts.m_Packages},
        {"session variables", data.m_pSessionVars, &parts.m_SessionVars},
        {"build configurations", data.m_pBuildConfigs, &parts.m_BuildConfigs},
        {"uninstall settings", data.m_pUninstallData, &parts.m_UninstallData},
        {"project settings", data.m_pProjectData, &parts.m_ProjectData},
        {"global includes", data.m_pGlobalIncludes, &parts.m_GlobalIncludes},
        {"languages", data.m_pLanguages, &parts.m_Languages},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(row.pBound, row.pPart);
    }
}
