/*
 * Checks that a backup of a project's resource lists can undo edits made to them. The fixture
 * fills a project and an include list; the tests call Store, change the live objects, then call
 * Restore or ask whether the plugin list changed. The backup works on the same two objects the
 * tests edit, so Store has to run before the first edit. Results are compared mainly as serialized
 * bytes, with bookmarks read directly from the events.
 */
#include "settings/ResourcesSheetBackup.h"

#include "common/VLEvent.h"
#include "common/tests/ArchiveTestSupport.h"
#include "platform/tests/StringListTools.h"
#include "project/DependencyFile.h"
#include "project/GlobalIncludeFileList.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/ProjectData.h"
#include "project/SetupDependency.h"

#include <gtest/gtest.h>

namespace {

class ResourcesSheetBackupTest : public testing::Test {
protected:
    ResourcesSheetBackupTest()
    {
        m_Includes.AddDefaultIncludes();
        // Allocated with new and never deleted by the fixture: once in the list, the entry belongs
        // to the project.
        auto* pModule = new CSetupDependency;
        pModule->m_Name = "Runtime";
        pModule->m_SupportFiles.AddTail(new CDependencyFile("/deps/r.exe"));
        m_Project.m_DependencyModules.AddTail(pModule);
        auto* pPrimer = new CPrimerFile;
        pPrimer->m_SourcePath = "/src/pre.dll";
        m_Project.m_PrimerFiles.AddTail(pPrimer);
        m_Project.m_ActionPlugins.AddTail("a.lmd");
        m_Project.m_RuntimeModules.AddTail("Module");
        m_Project.FindEvent("Global Functions")->m_Script = "function F() end";
        m_Project.FindEvent("On Startup")->m_BookMarks.Add(3);
        m_Project.FindEvent("On Startup")->m_BookMarks.Add(7);
    }

    // Everything the sheet may change, as bytes.
    std::vector<BYTE> State()
    {
        // StoreBytes takes one object with a Serialize method, so this struct joins three writes
        // into one stream. It holds references, so each call captures the present state.
        struct SAll {
            CProjectData& project;
            CGlobalIncludeFileList& includes;
            void Serialize(CArchive& ar)
            {
                project.Serialize(ar);
                project.SerializeDesignFields(ar);
                includes.Serialize(ar);
            }
        } all{m_Project, m_Includes};
        return StoreBytes(all);
    }

    CProjectData m_Project;
    CGlobalIncludeFileList m_Includes;
};

}  // namespace

TEST_F(ResourcesSheetBackupTest, RestoreBringsBackEachOfTheSixListsAsItWas)
{
    // Taken before Store, so the comparison after Restore would also show a change made by Store
    // itself.
    const std::vector<BYTE> before = State();
    CResourcesSheetBackup backup(m_Project, m_Includes);
    ASSERT_TRUE(backup.Store());

    // This edit goes inside an entry the list already holds. A backup that kept only the entry
    // pointers would miss it.
    static_cast<CSetupDependency*>(m_Project.m_DependencyModules.GetHead())
        ->m_SupportFiles.AddTail(new CDependencyFile("/deps/more.dll"));
    m_Project.m_DependencyModules.AddTail(new CSetupDependency);
    // RemoveHead only unlinks the entry, so it has to be deleted here.
    delete m_Project.m_PrimerFiles.RemoveHead();
    m_Project.m_ActionPlugins.AddTail("b.lmd");
    m_Project.m_RuntimeModules.RemoveAll();
    m_Project.FindEvent("Global Functions")->m_Script = "changed";
    static_cast<CGlobalIncludeLuaFile*>(m_Includes.GetHead())->m_Filename = "/other.lua";
    m_Includes.AddTail(new CGlobalIncludeLuaFile);
    // Without this check the test could pass even if State() missed the edits.
    EXPECT_NE(State(), before);

    ASSERT_TRUE(backup.Restore());
    EXPECT_EQ(State(), before);
    EXPECT_EQ(m_Project.FindEvent("Global Functions")->m_Script, "function F() end");
    EXPECT_EQ(ListStrings(m_Project.m_RuntimeModules), (std::vector<std::string>{"Module"}));
}

TEST_F(ResourcesSheetBackupTest, TheEventsKeepTheirBookmarksWhichTheirBinaryFormLeavesOut)
{
    CResourcesSheetBackup backup(m_Project, m_Includes);
    ASSERT_TRUE(backup.Store());
    m_Project.FindEvent("On Startup")->m_BookMarks.RemoveAll();
    ASSERT_TRUE(backup.Restore());
    const CDWordArray& lines = m_Project.FindEvent("On Startup")->m_BookMarks;
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines.GetAt(0), 3u);
    EXPECT_EQ(lines.GetAt(1), 7u);
    // An event that had no bookmarks must not end up with those of another.
    EXPECT_EQ(m_Project.FindEvent("Global Functions")->m_BookMarks.GetSize(), 0);
}

TEST_F(ResourcesSheetBackupTest, ThePluginListChangesWithAnotherCountOrANewEntry)
{
    CResourcesSheetBackup backup(m_Project, m_Includes);
    ASSERT_TRUE(backup.Store());
    EXPECT_FALSE(backup.HasPluginListChanged());
    m_Project.m_ActionPlugins.AddTail("b.lmd");
    EXPECT_TRUE(backup.HasPluginListChanged());
    // One entry again, as at Store, but a different one: equal counts must not pass for an
    // unchanged list.
    m_Project.m_ActionPlugins.RemoveAll();
    m_Project.m_ActionPlugins.AddTail("b.lmd");
    EXPECT_TRUE(backup.HasPluginListChanged());
    // Rebuilding the stored content counts as unchanged, because the entries are compared and past
    // edits are not remembered.
    m_Project.m_ActionPlugins.RemoveAll();
    m_Project.m_ActionPlugins.AddTail("a.lmd");
    EXPECT_FALSE(backup.HasPluginListChanged());
}
