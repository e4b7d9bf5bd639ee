/*
 * Runs the layer check on small source trees and library lists made up for each test. The fixture
 * parses a four-row table and gives each test an empty folder, into which Write puts the sources.
 * Faults are compared as whole texts in their order, so a change of wording or sorting in the
 * check shows up here.
 */
#include "tools/layers/LayerCheck.h"

#include "tools/layers/LayerTable.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

constexpr const char* kTable = "## Layers\n\n| folder | holds | may use |\n|---|---|---|\n"
                               "| `base` | the bottom | |\n"
                               "| `low` | a library | `base` |\n"
                               "| `low/ui` | its windows | `low` |\n"
                               "| `side` | a neighbour | `base` |\n";

// The folder exists only once Write has made a file in it, so a test that calls CheckIncludes has
// to write first.
class LayerCheckTest : public testing::Test {
protected:
    LayerCheckTest()
    {
        std::string strError;
        // EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(m_Table.Parse(kTable, strError)) << strError;
        // The test's name is part of the path, so tests of this fixture that run at the same time
        // do not delete each other's files.
        m_Root = std::filesystem::path(testing::TempDir()) /
            ("layers-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, which would otherwise be checked along
        // with the new files.
        std::filesystem::remove_all(m_Root);
    }
    ~LayerCheckTest() override { std::filesystem::remove_all(m_Root); }

    void Write(const std::string& strPath, const std::string& strText)
    {
        std::filesystem::create_directories((m_Root / strPath).parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the check reads it.
        std::ofstream(m_Root / strPath, std::ios::binary) << strText;
    }

    CLayerTable m_Table;
    std::filesystem::path m_Root;
};

}  // namespace

TEST_F(LayerCheckTest, AnIncludeDownTheOrderPasses)
{
    Write("low/Model.h", "#pragma once\n#include \"base/Types.h\"\n#include <vector>\n#include \"Local.h\"\n");
    // Window.h is never written: an include is judged by its path alone, whether or not the file
    // exists. `base` is allowed through `low`, though the row of `low/ui` does not name it.
    Write("low/ui/Window.cpp", "#include \"low/ui/Window.h\"\n#include \"low/Model.h\"\n#include \"base/Types.h\"\n");
    Write("base/Types.h", "#pragma once\n");
    EXPECT_TRUE(CLayerCheck(m_Table).CheckIncludes(m_Root).empty());
}

TEST_F(LayerCheckTest, AnIncludeUpOrAcrossIsNamedWithItsFileAndLine)
{
    Write("base/Types.h", "#pragma once\n\n#include \"low/Model.h\"\n");
    Write("low/Model.cpp", "#include \"low/Model.h\"\n#include \"low/ui/Window.h\"\n  #  include \"side/Other.h\"\n");
    Write("side/Other.h", "#include \"nowhere/Thing.h\"\n");
    // This include would be allowed from a known folder; the fault is that `stray` has no row, and
    // it comes without a line number.
    Write("stray/File.cpp", "#include \"base/Types.h\"\n");
    EXPECT_EQ(CLayerCheck(m_Table).CheckIncludes(m_Root),
              (std::vector<std::string>{
                  "base/Types.h:3: includes \"low/Model.h\": base may not use low",
                  "low/Model.cpp:2: includes \"low/ui/Window.h\": low may not use low/ui",
                  "low/Model.cpp:3: includes \"side/Other.h\": low may not use side",
                  "side/Other.h:1: includes \"nowhere/Thing.h\", which is in no folder of the layer table",
                  "stray/File.cpp: its folder has no row in the layer table",
              }));
}

TEST_F(LayerCheckTest, TestsFuzzTargetsAndBuildTreesAreNotChecked)
{
    // Each of these files would give a fault if it were read, either for the include of `side` or
    // for a folder without a row. An empty result therefore proves that they were skipped.
    for (const char* pszPath :
         {"base/tests/TypesTest.cpp", "low/ui/tests/WindowTest.cpp", "base/fuzz/Fuzz.cpp", "_build/low/Generated.cpp",
          "build-asan/x.cpp", ".git/hook.c", "tools/npm/node_modules/x.c"})
        Write(pszPath, "#include \"side/Other.h\"\n");
    EXPECT_TRUE(CLayerCheck(m_Table).CheckIncludes(m_Root).empty());
}

TEST_F(LayerCheckTest, ALibraryLinksOnlyLibrariesOfFoldersItMayUse)
{
    // pthread and wx are not in the list and pass. The wrapped `side` is listed only in the line
    // below its use, so this also shows that the list is read whole before it is judged.
    const std::string strList = "base base pthread\n"
                                "low low base\n"
                                "low_ui low/ui low $<TARGET_NAME_IF_EXISTS:side> wx\n"
                                "side side low\n"
                                "stray stray base\n";
    EXPECT_EQ(CLayerCheck(m_Table).CheckLinks(strList),
              (std::vector<std::string>{
                  "library low_ui (low/ui) links side (side): low/ui may not use side",
                  "library side (side) links low (low): side may not use low",
                  "library stray: its folder stray has no row in the layer table",
              }));
}
