/*
 * Checks that CDesignBuildDocument gives a build what it needs from an open design document. One
 * test sends the document through a memory file into the builder's own copy, and the other changes
 * the document, its preferences and the application state and reads the results through the view.
 * The view is created before those changes, so it must look at the live objects and not at values
 * kept from its construction.
 */
#include "project/DesignBuildDocument.h"

#include "project/tests/DesignDocFixture.h"

#include "build/SetupBuilderBase.h"
#include "common/XMLDocument.h"
#include "platform/mfc/MemFile.h"
#include "screens/TSYScreenBase.h"

using DesignBuildDocumentTest = CDesignDocFixture;

TEST_F(DesignBuildDocumentTest, TheBuildCopyReadsTheDocumentsBinaryFormWhole)
{
    CDesignDoc& doc = NewProjectWithFiles({"app.exe", "lib.dll"});
    doc.m_ProjectData.m_UserPrivilegeLevel = PRIVILEGE_HIGHEST_AVAILABLE;
    doc.m_UninstallData.m_LFActionDetailLevel = UNINSTALL_LOG_EXTENDED_ERRORS;
    CDesignBuildDocument view(doc);
    CSetupBuilderBase builder(view);
    CMemFile file(CDesignDoc::kUndoGrowBytes);
    // The snapshot has to come first, because LoadBuildCopy reads back the same file. The two must
    // agree on the order and size of each field; a mismatch would shift everything after it.
    builder.SnapshotProject(file);
    ASSERT_TRUE(builder.LoadBuildCopy(file));
    EXPECT_EQ(builder.m_ArchiveFiles.GetCount(), 2);
    // Screens are kept in two separate lists, one for the install and one for the uninstall, so
    // both are compared with the document.
    EXPECT_EQ(builder.m_BeforeScreens.GetCount(), doc.m_BeforeScreens.GetCount());
    EXPECT_EQ(builder.m_UninstallData.m_BeforeScreens.GetCount(), doc.m_UninstallData.m_BeforeScreens.GetCount());
    EXPECT_EQ(builder.m_ProjectData.m_UserPrivilegeLevel, PRIVILEGE_HIGHEST_AVAILABLE);
    EXPECT_EQ(builder.m_UninstallData.m_LFActionDetailLevel, UNINSTALL_LOG_EXTENDED_ERRORS);
    EXPECT_EQ(builder.m_Languages.GetCount(), doc.m_Languages.GetCount());
    EXPECT_EQ(builder.m_BuildConfigs.GetCount(), 1);
}

TEST_F(DesignBuildDocumentTest, TheBuildSeesTheDocumentsStateAndServices)
{
    CDesignDoc& doc = NewProjectWithFiles({});
    CDesignBuildDocument view(doc);
    doc.SetPathName(m_Tree.Path("work/app.ty8"));
    doc.m_bBuilding = 1;
    doc.m_Preferences.m_TempFilesFolder = "/var/tmp/builds";
    // The preference is one comma-separated string, which the view splits into two list entries.
    doc.m_Preferences.m_ExcludeFonts = "Tahoma, Wingdings";
    GetDesignAppState().m_strConstFile = "/etc/consts.txt";
    EXPECT_EQ(view.GetPathName(), m_Tree.Path("work/app.ty8"));
    EXPECT_TRUE(view.IsBuildInProgress());
    EXPECT_EQ(view.GetTempFilesFolder(), "/var/tmp/builds");
    CStringList fonts;
    view.GetExcludedFonts(fonts);
    EXPECT_EQ(fonts.GetCount(), 2);
    EXPECT_EQ(view.GetUnattendedConstantsFile(), "/etc/consts.txt");
    EXPECT_EQ(view.GetAppFile(APP_FILE_DEFAULT_SCREENS), m_Dirs.GetAppFile(APP_FILE_DEFAULT_SCREENS));
    // The constant is the folder of the project path, with "app.ty8" removed.
    EXPECT_EQ(view.GetBuildConstants().GetValue("#PROJECTFILEDIR#"), m_Tree.Path("work"));
    EXPECT_TRUE(view.FindActionPlugin("none.lmd").IsEmpty());
    CXMLDocument project("<DocumentData><ProductID>{C81040FA-F9D0-4DDB-AB0B-F2696E33974F}</ProductID></DocumentData>");
    ASSERT_TRUE(project.FindNextElement("DocumentData"));
    EXPECT_TRUE(view.ReadProjectHeader(project));
    CXMLDocument foreign("<DocumentData><ProductID>other</ProductID></DocumentData>");
    // The document must stand on DocumentData before the header is read. The two headers differ in
    // their ProductID alone, so that value decides whether a project is accepted.
    ASSERT_TRUE(foreign.FindNextElement("DocumentData"));
    EXPECT_FALSE(view.ReadProjectHeader(foreign));
}
