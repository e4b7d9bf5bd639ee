#include "settings/DependencyScanResult.h"

#include "platform/tests/StringListTools.h"
#include "project/ProjectData.h"

#include <gtest/gtest.h>

TEST(DependencyScanResultTest, EachFileIsAddedInOrderAndTheFirstFolderBecomesTheBaseFolder)
{
    CProjectData project;
    CStringList paths;
    SetListItems(paths, {"/app/bin/scanme.exe", "/app/lib/depa.dll", "/app/bin/listed.dll"});
    std::vector<CString> asked;
    const int nAdded = CDependencyScanResult::AddToArchiveFiles(paths, project, [&asked](const CString& strPath) {
        asked.push_back(strPath);
        return strPath.Find("listed") < 0;
    });
    EXPECT_EQ(nAdded, 2);
    EXPECT_EQ(asked, ListItems(paths));
    EXPECT_EQ(project.m_BaseFolderArchive, "/app/bin");
}

TEST(DependencyScanResultTest, ABaseFolderAlreadySetStaysAndAnEmptyResultChangesNothing)
{
    CProjectData project;
    project.m_BaseFolderArchive = "/mine";
    CStringList paths;
    SetListItems(paths, {"/app/bin/scanme.exe"});
    EXPECT_EQ(CDependencyScanResult::AddToArchiveFiles(paths, project, [](const CString&) { return true; }), 1);
    EXPECT_EQ(project.m_BaseFolderArchive, "/mine");

    CProjectData empty;
    paths.RemoveAll();
    EXPECT_EQ(CDependencyScanResult::AddToArchiveFiles(paths, empty, [](const CString&) { return true; }), 0);
    EXPECT_TRUE(empty.m_BaseFolderArchive.IsEmpty());
}
