/*
 * Checks that constants in the output folder and file name are replaced and the two joined into
 * one path.
 */
#include "builder/DesignDocBuild.h"

#include "project/SessionVariableManager.h"

#include <gtest/gtest.h>

TEST(DesignDocBuildTest, TheOutputFolderAndTheSetupPathAreExpandedAsTheBuildWritesThem)
{
    CSessionVariableManager constants;
    constants.SetValue("#OUTDIR#", "/srv/builds/", 0);
    constants.SetValue("#NAME#", "MyApp", 0);
    struct {
        const char* pszFolder;
        const char* pszFile;
        // Slashes at the end are dropped, typed or from a constant: "/out//" becomes "/out". The
        // root keeps its only slash, and the path does not double it.
        const char* pszFolderExpanded;
        const char* pszPath;
    } const rows[] = {
        {"#OUTDIR#", "#NAME#Setup.exe", "/srv/builds", "/srv/builds/MyAppSetup.exe"},
        {"/out//", "setup.exe", "/out", "/out/setup.exe"},
        {"/", "setup.exe", "/", "/setup.exe"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszFolder);
        EXPECT_EQ(ExpandOutputFolder(constants, row.pszFolder), row.pszFolderExpanded);
        EXPECT_EQ(ExpandSetupFilePath(constants, row.pszFolder, row.pszFile), row.pszPath);
    }
}
