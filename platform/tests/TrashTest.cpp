#include "platform/win32/Trash.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The trash lives in the test's own tree ($XDG_DATA_HOME/Trash), on the same file system as the files.
TEST(TrashTest, AFileMovesIntoTheTrashAndAMissingOneReportsWhy)
{
    CTempTree tree;
    tree.MakeFolder("data");
    setenv("XDG_DATA_HOME", tree.Native("data").c_str(), 1);
    CString strFile = tree.Write("gone soon \xC3\xA9.txt", "content");
    CString strError;
    ASSERT_TRUE(MoveToTrash(CString("") + tree.Root() + "/gone soon \xE9.txt", &strError)) << strError.GetString();
    EXPECT_FALSE(tree.Exists("gone soon \xC3\xA9.txt"));
    EXPECT_EQ(tree.Read("data/Trash/files/gone soon \xC3\xA9.txt"), "content");
    EXPECT_FALSE(MoveToTrash(tree.Path("missing"), &strError));
    EXPECT_FALSE(strError.IsEmpty());
    unsetenv("XDG_DATA_HOME");
}
