// The repository itself against its layer table.
#include "tools/layers/LayerCheck.h"
#include "tools/layers/LayerTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string ReadWhole(const std::string& strPath)
{
    // A file that cannot be opened gives an empty text and no error, so the callers have to notice
    // that themselves.
    std::ifstream in(strPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

CLayerTable RepositoryTable()
{
    CLayerTable table;
    std::string strError;
    // An unreadable ARCHITECTURE.md fails here too, because an empty text has no layer table.
    EXPECT_TRUE(table.Parse(ReadWhole(std::string(TESSALY_SOURCE_ROOT) + "/ARCHITECTURE.md"), strError)) << strError;
    return table;
}

std::string Joined(const std::vector<std::string>& faults)
{
    std::string strText;
    for (const std::string& strFault : faults)
        strText += strFault + "\n";
    return strText;
}

}  // namespace

TEST(SourceTreeLayersTest, EveryIncludeOfTheSourcesPointsDownTheOrder)
{
    const CLayerTable table = RepositoryTable();
    // Stops here if the table could not be read; otherwise each source file would be reported as
    // having no row, hiding the real cause.
    ASSERT_FALSE(table.GetFolders().empty());
    const std::vector<std::string> faults = CLayerCheck(table).CheckIncludes(TESSALY_SOURCE_ROOT);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(SourceTreeLayersTest, EveryLibraryOfThisBuildLinksDownTheOrder)
{
    const CLayerTable table = RepositoryTable();
    const std::string strLinks = ReadWhole(TESSALY_LIBRARY_LINKS);
    // CheckLinks finds no faults in an empty list, so a missing file would pass unnoticed. Looking
    // for one library that must be listed proves that the list was really read.
    ASSERT_NE(strLinks.find("\nscreens screens "), std::string::npos) << "no library list at " << TESSALY_LIBRARY_LINKS;
    const std::vector<std::string> faults = CLayerCheck(table).CheckLinks(strLinks);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}
