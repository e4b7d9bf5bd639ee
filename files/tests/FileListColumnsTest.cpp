#include "files/FileListColumns.h"

#include "document/IDesignFileView.h"
#include "platform/tests/TempTree.h"
#include "project/SetupFileData.h"
#include "project/TSYFilesFilter.h"
#include "shell/DirectoryManager.h"

#include <gtest/gtest.h>

namespace {

std::vector<CString> Titles(const CFileListColumns& columns)
{
    std::vector<CString> titles;
    for (size_t n = 0; n < columns.Columns().size(); ++n)
        titles.push_back(columns.GetTitle(n));
    return titles;
}

constexpr const char* kTwoColumns = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<FileListColumns>\r\n"
                                    "<Column>\r\n<Property>Filename</Property>\r\n<Width>150</Width>\r\n</Column>\r\n"
                                    "<Column>\r\n<Property>Size</Property>\r\n<Width>60</Width>\r\n</Column>\r\n"
                                    "</FileListColumns>\r\n";

class FileListColumnsTest : public testing::Test {
protected:
    CTempTree m_Tree;
    CDirectoryManager m_Dirs{TESSALY_SOURCE_DATA_DIR, m_Tree.MakeFolder("user")};
};

}  // namespace

TEST_F(FileListColumnsTest, EachListReadsItsOwnProgramFile)
{
    CFileListColumns archive;
    CFileListColumns external;
    ASSERT_TRUE(archive.LoadForList(m_Dirs, DESIGN_VIEW_ARCHIVE_FILES));
    ASSERT_TRUE(external.LoadForList(m_Dirs, DESIGN_VIEW_EXTERNAL_FILES));
    EXPECT_EQ(Titles(archive).front(), "Filename");
    EXPECT_EQ(Titles(external).front(), "Filename");
    EXPECT_NE(Titles(archive), Titles(external));  // only the external list has a runtime folder
    const auto& extTitles = Titles(external);
    EXPECT_NE(std::find(extTitles.begin(), extTitles.end(), CString("Runtime Folder")), extTitles.end());
}

TEST_F(FileListColumnsTest, TheUsersCopyComesBeforeTheProgramsAndABrokenOneFallsBack)
{
    m_Tree.Write("user/_cols_arc.xml", kTwoColumns);
    CFileListColumns columns;
    ASSERT_TRUE(columns.LoadForList(m_Dirs, DESIGN_VIEW_ARCHIVE_FILES));
    EXPECT_EQ(Titles(columns), (std::vector<CString>{"Filename", "Size"}));
    EXPECT_EQ(columns.Columns()[1].nWidth, 60);

    m_Tree.Write("user/_cols_arc.xml", "<FileListColumns><Column><Property>Colour</Property></Column>");
    ASSERT_TRUE(columns.LoadForList(m_Dirs, DESIGN_VIEW_ARCHIVE_FILES));
    EXPECT_GT(columns.Columns().size(), 2u);  // the program's set
}

TEST_F(FileListColumnsTest, WithNoColumnFileTheListStillShowsTheFileNames)
{
    CDirectoryManager nowhere(m_Tree.Path("no-program"), m_Tree.Path("no-user"));
    CFileListColumns columns;
    EXPECT_FALSE(columns.LoadForList(nowhere, DESIGN_VIEW_EXTERNAL_FILES));
    EXPECT_EQ(Titles(columns), (std::vector<CString>{"Filename"}));
}

TEST_F(FileListColumnsTest, UnknownPropertiesAreLeftOutAndBadWidthsTakeTheDefault)
{
    const CString strPath =
        m_Tree.Write("cols.xml",
                     "<FileListColumns><Column><Property>Colour</Property><Width>10</Width></Column>"
                     "<Column><Property>destination</Property><Width>-5</Width></Column></FileListColumns>");
    CFileListColumns columns;
    ASSERT_TRUE(columns.LoadFile(strPath));
    ASSERT_EQ(columns.Columns().size(), 1u);
    EXPECT_EQ(columns.Columns()[0].nProperty, FILTERPROP_DESTINATION);
    EXPECT_EQ(columns.Columns()[0].nWidth, CFileListColumns::kDefaultWidth);
}

TEST_F(FileListColumnsTest, ASavedSetReadsBackAndHasTheKnownText)
{
    CFileListColumns columns;
    columns.Columns() = {{FILTERPROP_FILENAME, 150}, {FILTERPROP_SIZE, 60}};
    const CString strPath = m_Tree.Path("new-user/saved.xml");  // the folder is made first
    ASSERT_TRUE(columns.SaveFile(strPath));
    EXPECT_EQ(m_Tree.Read("new-user/saved.xml"), kTwoColumns);

    CFileListColumns reread;
    ASSERT_TRUE(reread.LoadFile(strPath));
    EXPECT_EQ(Titles(reread), Titles(columns));
    EXPECT_EQ(reread.Columns()[0].nWidth, 150);
}

TEST_F(FileListColumnsTest, CellsShowTheEntrysPropertyTexts)
{
    CFileListColumns columns;
    columns.Columns() = {{FILTERPROP_FILENAME, 150}, {FILTERPROP_DESTINATION, 100}, {FILTERPROP_SIZE, 60}};
    CSetupFileData entry;
    entry.m_FileName = "tool.dat";
    entry.m_Dest = "%AppFolder%\\bin";
    entry.m_Size = 1234;
    EXPECT_EQ(columns.GetCellText(0, entry), "tool.dat");
    EXPECT_EQ(columns.GetCellText(1, entry), "%AppFolder%\\bin");
    EXPECT_EQ(columns.GetCellText(2, entry), "1234");
    EXPECT_EQ(columns.GetCellText(3, entry), "");
}
