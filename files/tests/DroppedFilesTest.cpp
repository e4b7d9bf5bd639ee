#include "files/DroppedFiles.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DroppedFilesTest : public ::testing::Test {
protected:
    DroppedFilesTest()
    {
        m_Tree.Write("drop/single.txt");
        m_Tree.Write("drop/docs/b.txt");
        m_Tree.Write("drop/docs/a.txt");
        m_Tree.Write("drop/docs/deeper/c.txt");
        m_Tree.Write("drop/flat/only.txt");
    }

    std::vector<std::string> Relative(const std::vector<CString>& paths) const
    {
        std::vector<std::string> names;
        const std::string strRoot = m_Tree.PathString("drop/");
        for (const CString& strPath : paths)
            names.push_back(std::string(strPath.GetString()).substr(strRoot.size()));
        return names;
    }

    CTempTree m_Tree;
};

}  // namespace

TEST_F(DroppedFilesTest, FilesComeAsDroppedAndFoldersGiveTheirFilesWithTheSubfoldersOnlyWhenAsked)
{
    const CDroppedFiles dropped(
        {m_Tree.Path("drop/single.txt"), m_Tree.Path("drop/docs"), m_Tree.Path("drop/gone.txt")});
    struct {
        bool bSubfolders;
        std::vector<std::string> files;
    } const rows[] = {
        {false, {"single.txt", "docs/a.txt", "docs/b.txt", "gone.txt"}},
        {true, {"single.txt", "docs/a.txt", "docs/b.txt", "docs/deeper/c.txt", "gone.txt"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bSubfolders);
        EXPECT_EQ(Relative(dropped.GetFiles(row.bSubfolders)), row.files);
    }
}

TEST_F(DroppedFilesTest, OnlyADroppedFolderWithASubfolderRaisesTheQuestion)
{
    struct {
        const char* pszTrace;
        std::vector<std::string> paths;
        bool bAsks;
    } const rows[] = {
        {"files only", {"drop/single.txt", "drop/docs/a.txt"}, false},
        {"a folder without sub-folders", {"drop/flat"}, false},
        {"a folder with one", {"drop/flat", "drop/docs"}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTrace);
        std::vector<CString> paths;
        for (const std::string& strPath : row.paths)
            paths.push_back(m_Tree.Path(strPath));
        EXPECT_EQ(CDroppedFiles(paths).HasSubfolders(), row.bAsks);
    }
}
