/*
 * Checks the container that owns the parts of a project: the order of its screen stages, the visit
 * of its screens, clearing, and the round trip through the binary form. Fill puts one object in
 * each of the ten owned lists, and the table of owned lists lets clearing and reading back be
 * checked list by list. Stored turns a container into bytes, so two containers can also be
 * compared as a whole.
 */
#include "document/ProjectParts.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYPackage.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kScreenKind = 100;

// The screen is allocated by the factory and passes to the caller, who puts it in a list that the
// container owns.
CTSYScreenBase* NewScreen(const char* pszName)
{
    CTSYScreenBase* pScreen = CreateScreenByType(kScreenKind);
    pScreen->m_Name = pszName;
    return pScreen;
}

// One object in each owned list, one screen per stage named after it.
void Fill(CProjectParts& parts)
{
    // These four lists are filled by hand. The loop over the stages below fills the other six,
    // which makes up the ten rows of the table of owned lists.
    parts.m_ArchiveFiles.AddTail(new CSetupFileData);
    parts.m_ExternalFiles.AddTail(new CSetupFileData);
    parts.m_Packages.AddTail(new CTSYPackage);
    parts.m_Languages.AddTail(new CTSYLanguageMap);
    for (const SScreenStage& stage : parts.ScreenStages())
        stage.pScreens->AddTail(NewScreen(stage.pszElement));
}

// The parts are not const because Serialize is one function for both directions, and loading
// changes them. The archive is closed before the buffer is read, since closing flushes what it
// still holds.
std::vector<BYTE> Stored(CProjectParts& parts)
{
    CMemFile file(4096);
    CArchive ar(&file, CArchive::store);
    parts.Serialize(ar);
    ar.Close();
    return std::vector<BYTE>(file.GetBuffer(), file.GetBuffer() + file.GetLength());
}

// The list is named by a function and not by a pointer, so one row can pick the same list out of
// two different containers, as the round trip test does.
struct SOwnedList {
    const char* pszName;
    CObList& (*pfnList)(CProjectParts&);
};

const SOwnedList kOwnedLists[] = {
    {"archive files", [](CProjectParts& p) -> CObList& { return p.m_ArchiveFiles; }},
    {"external files", [](CProjectParts& p) -> CObList& { return p.m_ExternalFiles; }},
    {"before screens", [](CProjectParts& p) -> CObList& { return p.m_BeforeScreens; }},
    {"while screens", [](CProjectParts& p) -> CObList& { return p.m_DuringScreens.m_Screens; }},
    {"after screens", [](CProjectParts& p) -> CObList& { return p.m_AfterScreens; }},
    {"packages", [](CProjectParts& p) -> CObList& { return p.m_Packages; }},
    {"uninstall before screens", [](CProjectParts& p) -> CObList& { return p.m_UninstallData.m_BeforeScreens; }},
    {"uninstall while screens",
     [](CProjectParts& p) -> CObList& { return p.m_UninstallData.m_DuringScreens.m_Screens; }},
    {"uninstall after screens", [](CProjectParts& p) -> CObList& { return p.m_UninstallData.m_AfterScreens; }},
    {"languages", [](CProjectParts& p) -> CObList& { return p.m_Languages; }},
};

}  // namespace

TEST(ProjectPartsTest, TheStagesAreTheSixScreenListsInInstallThenUninstallOrder)
{
    CProjectParts parts;
    // Addresses are compared, so a stage must refer to the container's own list and not to a copy
    // of it.
    const CObList* expected[] = {
        &parts.m_BeforeScreens,
        &parts.m_DuringScreens.m_Screens,
        &parts.m_AfterScreens,
        &parts.m_UninstallData.m_BeforeScreens,
        &parts.m_UninstallData.m_DuringScreens.m_Screens,
        &parts.m_UninstallData.m_AfterScreens,
    };
    const auto stages = parts.ScreenStages();
    const std::vector<CObList*> lists = parts.ScreenLists();
    ASSERT_EQ(lists.size(), stages.size());
    for (size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE(stages[i].pszElement);
        EXPECT_EQ(stages[i].pScreens, expected[i]);
        EXPECT_EQ(lists[i], expected[i]);
        // Only the while-stages keep a single screen.
        EXPECT_EQ(stages[i].bOneScreen, i % 3 == 1);
    }
}

TEST(ProjectPartsTest, EveryScreenOfEveryStageIsVisitedOnceInStageOrder)
{
    CProjectParts parts;
    Fill(parts);
    // A second screen in the third stage shows that a whole list is walked before the next stage
    // begins: it must come between AfterInstalling and BeforeUnInstalling.
    parts.m_AfterScreens.AddTail(NewScreen("second after"));
    std::vector<std::string> visited;
    parts.ForEachScreen([&](CTSYScreenBase& screen) { visited.emplace_back(screen.m_Name.GetString()); });
    const std::vector<std::string> expected = {"BeforeInstalling", "WhileInstalling",    "AfterInstalling",
                                               "second after",     "BeforeUnInstalling", "WhileUnInstalling",
                                               "AfterUnInstalling"};
    EXPECT_EQ(visited, expected);
}

TEST(ProjectPartsTest, ClearingEmptiesEveryOwnedList)
{
    CProjectParts parts;
    Fill(parts);
    // The theme is changed first so that the comparison with a newly made CProjectData shows a
    // reset. The default is not written out here and may change without touching this test.
    parts.m_ProjectData.m_ProjectTheme = "Changed";
    parts.Clear();
    for (const SOwnedList& row : kOwnedLists) {
        SCOPED_TRACE(row.pszName);
        EXPECT_TRUE(row.pfnList(parts).IsEmpty());
    }
    CProjectData defaults;
    EXPECT_EQ(parts.m_ProjectData.m_ProjectTheme, defaults.m_ProjectTheme);
}

TEST(ProjectPartsTest, TheBinaryFormReadsBackWholeAndStoresTheSameBytes)
{
    CProjectParts parts;
    Fill(parts);
    parts.m_ProjectData.m_UserPrivilegeLevel = PRIVILEGE_AS_INVOKER;  // a design-only field
    const std::vector<BYTE> bytes = Stored(parts);

    CMemFile file(4096);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    // Writing leaves the position at the end of the file, so without this step the archive would
    // find nothing to read.
    file.SeekToBegin();
    CProjectParts copy;
    CArchive ar(&file, CArchive::load);
    copy.Serialize(ar);
    ar.Close();

    // The counts name the list that went wrong, which the comparison of bytes at the end cannot
    // do.
    for (const SOwnedList& row : kOwnedLists) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(row.pfnList(copy).GetCount(), row.pfnList(parts).GetCount());
    }
    EXPECT_EQ(copy.m_ProjectData.m_UserPrivilegeLevel, PRIVILEGE_AS_INVOKER);
    // Storing the copy again covers the fields not checked above: a value lost in reading would
    // change these bytes.
    EXPECT_EQ(Stored(copy), bytes);
}
