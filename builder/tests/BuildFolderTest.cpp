#include "builder/BuildFolder.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(BuildFolderTest, FirstBuildUsesNumberZeroAndCreatesTheBase)
{
    CTempTree tree;
    const CString strFolder = MakeUniqueBuildFolder(tree.Path("temp/files/"), "_vl_ty_build");
    EXPECT_STREQ(strFolder, tree.Path("temp/files/_vl_ty_build_0"));
    EXPECT_TRUE(fs::is_directory(tree.Native("temp/files/_vl_ty_build_0")));
}

TEST(BuildFolderTest, NamesInUseAreSkippedWhateverTheyAre)
{
    CTempTree tree;
    tree.MakeFolder("_vl_ty_build_0");
    tree.Write("_vl_ty_build_1", "a file");
    tree.MakeFolder("elsewhere");
    fs::create_directory_symlink(tree.Native("elsewhere"), tree.Native("_vl_ty_build_2"));
    fs::create_symlink(tree.Native("nowhere"), tree.Native("_vl_ty_build_3"));

    const CString strFolder = MakeUniqueBuildFolder(tree.Root(), "_vl_ty_build");
    EXPECT_STREQ(strFolder, tree.Path("_vl_ty_build_4"));
    EXPECT_TRUE(fs::is_empty(tree.Native("elsewhere")));
    EXPECT_FALSE(tree.Exists("nowhere"));
}

TEST(BuildFolderTest, FolderIsPrivateToItsUser)
{
    CTempTree tree;
    const CString strFolder = MakeUniqueBuildFolder(tree.Root(), "_vl_ty_build");
    struct stat info = {};
    ASSERT_EQ(::stat(strFolder, &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(BuildFolderTest, BaseThatCannotBeCreatedGivesNoFolder)
{
    CTempTree tree;
    tree.Write("file");
    EXPECT_TRUE(MakeUniqueBuildFolder(tree.Path("file/sub"), "_vl_ty_build").IsEmpty());
}

TEST(BuildFolderTest, RemovalTakesEverythingButNeverFollowsLinks)
{
    CTempTree tree;
    tree.Write("kept/precious.txt");
    const CString strFolder = MakeUniqueBuildFolder(tree.Root(), "_vl_ty_build");
    tree.Write("_vl_ty_build_0/VLDATA.ARC");
    tree.Write("_vl_ty_build_0/deep/er/file.tmp");
    fs::create_directory_symlink(tree.Native("kept"), tree.Native("_vl_ty_build_0/link"));

    EXPECT_TRUE(RemoveBuildFolder(strFolder));
    EXPECT_FALSE(tree.Exists("_vl_ty_build_0"));
    EXPECT_TRUE(tree.Exists("kept/precious.txt"));
    EXPECT_TRUE(RemoveBuildFolder(strFolder));
}

TEST(BuildFolderTest, AFolderIsLockedWhileItsObjectLivesAndGoesWithIt)
{
    CTempTree tree;
    CString strPath;
    {
        CBuildFolder folder;
        ASSERT_TRUE(folder.Create(tree.Root(), "_vl_ty_build"));
        strPath = folder.GetPath();
        EXPECT_STREQ(strPath, tree.Path("_vl_ty_build_0"));
        // A second build while the first runs leaves the first one's folder alone.
        CBuildFolder second;
        ASSERT_TRUE(second.Create(tree.Root(), "_vl_ty_build"));
        EXPECT_STREQ(second.GetPath(), tree.Path("_vl_ty_build_1"));
        EXPECT_TRUE(tree.Exists("_vl_ty_build_0"));
    }
    EXPECT_FALSE(tree.Exists("_vl_ty_build_0"));
    EXPECT_FALSE(tree.Exists("_vl_ty_build_1"));
}

TEST(BuildFolderTest, TheNextBuildRemovesTheFoldersOfKilledBuildsOnly)
{
    CTempTree tree;
    // Killed builds: their lock files are there and no one holds them.
    for (const char* pszName : {"_vl_ty_build_0", "_vl_ty_build_7"}) {
        tree.Write(std::string(pszName) + "/" + CBuildFolder::kLockName, "");
        tree.Write(std::string(pszName) + "/tmp0.tmp", "compressed data");
    }
    // Not a build's: no lock, another prefix, a link to a folder that holds a lock.
    tree.Write("_vl_ty_build_1/kept.txt", "someone's file");
    tree.Write("_other_build_2/" + std::string(CBuildFolder::kLockName), "");
    tree.Write("elsewhere/" + std::string(CBuildFolder::kLockName), "");
    fs::create_directory_symlink(tree.Native("elsewhere"), tree.Native("_vl_ty_build_3"));

    CBuildFolder folder;
    ASSERT_TRUE(folder.Create(tree.Root(), "_vl_ty_build"));
    EXPECT_STREQ(folder.GetPath(), tree.Path("_vl_ty_build_0"));
    EXPECT_FALSE(tree.Exists("_vl_ty_build_7"));
    EXPECT_FALSE(tree.Exists("_vl_ty_build_0/tmp0.tmp"));
    EXPECT_TRUE(tree.Exists("_vl_ty_build_1/kept.txt"));
    EXPECT_TRUE(tree.Exists("_other_build_2"));
    EXPECT_TRUE(fs::is_symlink(tree.Native("_vl_ty_build_3")));
    EXPECT_TRUE(tree.Exists("elsewhere/" + std::string(CBuildFolder::kLockName)));
}
