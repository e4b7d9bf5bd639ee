/*
 * Runs folder searches over small trees built on disk and compares the entries found, their order
 * and their attributes with fixed tables. A search has two results: the listed entries, whose
 * number AddDir returns, and the entries kept apart, each with a native path and a reason. The
 * helpers Relative and Unlisted turn these into plain names, with a final slash for folders, so
 * one comparison covers content and order. Most searches start from a fresh array, because AddDir
 * and AddFile append to what is there.
 */
#include "platform/win32/FileInfoArray.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace {

// The entries relative to the root, folders marked with a final "/".
std::vector<std::string> Relative(const CFileInfoArray& files, const CTempTree& tree)
{
    std::vector<std::string> names;
    for (int i = 0; i < files.GetSize(); ++i) {
        // The extra 1 skips the separator after the root, so this relies on Root() having no final
        // slash and on each path starting with it.
        std::string path = files[i].GetFilePath().Str().substr(static_cast<size_t>(tree.Root().GetLength()) + 1);
        names.push_back(path + (files[i].IsDirectory() ? "/" : ""));
    }
    return names;
}

}  // namespace

TEST(FileInfoArrayTest, MasksMatchLikeWindowsWithoutCase)
{
    struct {
        const char* pszName;
        const char* pszMask;
        bool bMatch;
    } const rows[] = {
        {"readme.TXT", "*.txt", true},
        {"readme.txt", "*.TXT", true},
        {"readme", "*.*", true},
        {"a.txt.bak", "*.txt", false},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abc", "*", true},
        {"x.xml", "*.xml", true},
        {"x.xm", "*.xml", false},
        {"data1.da1", "*.da?", true},
        {"", "*", true},
        {"caf\xE9.txt", "CAF\xC9*", true},
        {"aXbXc", "a*b*c", true},
        {"aXbX", "a*b*c", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pszName) + " ~ " + row.pszMask);
        // Three rows are easy to break: "*.*" also takes a name without a dot, "?" needs exactly
        // one character ("a?c" refuses "ac"), and case folding covers accented code page letters,
        // so byte E9 matches C9.
        EXPECT_EQ(CFileInfoArray::MatchMask(row.pszName, row.pszMask), row.bMatch);
    }
}

TEST(FileInfoArrayTest, SearchListsMatchingFilesInNameOrderFoldersBeforeTheirContents)
{
    CTempTree tree;
    tree.Write("b.txt");
    tree.Write("A.TXT");
    tree.Write("c.xml");
    tree.Write("sub/z.txt");
    tree.Write("sub/deeper/y.txt");
    tree.Write("Sub2/x.txt");
    tree.MakeFolder("empty");
    // A link to a folder is listed as a folder but not entered: the last row expects "link/" and
    // no "link/z.txt". Following it would list the files of "sub" twice, and a link to a parent
    // could recurse without end.
    std::filesystem::create_directory_symlink(tree.Native("sub"), tree.Native("link"));

    struct {
        bool bRecurse;
        bool bAddFolders;
        std::vector<std::string> expected;
    } const rows[] = {
        {false, false, {"A.TXT", "b.txt"}},
        {true, false, {"A.TXT", "b.txt", "sub/z.txt", "sub/deeper/y.txt", "Sub2/x.txt"}},
        {true,
         true,
         {"A.TXT", "b.txt", "empty/", "link/", "sub/", "sub/z.txt", "sub/deeper/", "sub/deeper/y.txt", "Sub2/",
          "Sub2/x.txt"}},
    };
    // In each folder the matching files come first, then the subfolders, each followed by its own
    // contents. Order ignores case: "A.TXT" precedes "b.txt", and "sub" precedes "Sub2", which
    // plain byte order would reverse. The mask applies to files only, so with bAddFolders even
    // "empty/" appears.
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.bRecurse << row.bAddFolders);
        CFileInfoArray files;
        EXPECT_EQ(files.AddDir(tree.Root(), "*.txt", row.bRecurse, row.bAddFolders),
                  static_cast<int>(row.expected.size()));
        EXPECT_EQ(Relative(files, tree), row.expected);
    }
}

TEST(FileInfoArrayTest, EntriesCarrySizeAndAttributes)
{
    CTempTree tree;
    tree.Write("five.bin", "12345");
    tree.Write(".hidden.bin");
    CFileInfoArray files;
    // The root is given with a final slash here, which must not disturb the search. Name order
    // puts ".hidden.bin" at index 0, since "." sorts before "f", and "five.bin" at index 1.
    ASSERT_EQ(files.AddDir(tree.Root() + "/", "*.bin", false, false), 2);
    EXPECT_TRUE(files[0].IsHidden());
    EXPECT_STREQ(files[1].GetFileName(), "five.bin");
    EXPECT_EQ(files[1].GetLength(), 5u);
    EXPECT_NE(FileTimeToQuad(files[1].GetLastWriteTime()), 0u);
    // AddFile does not look for duplicates: "five.bin" is already listed and is added again, while
    // the missing file adds nothing, which makes 2 + 1 = 3 entries.
    EXPECT_TRUE(files.AddFile(tree.Path("five.bin")));
    EXPECT_FALSE(files.AddFile(tree.Path("missing")));
    EXPECT_EQ(files.GetSize(), 3);
}

TEST(FileInfoArrayTest, MissingFoldersAddNothingAndACancelStopsTheSearch)
{
    CTempTree tree;
    tree.Write("a.txt");
    tree.Write("b.txt");
    CFileInfoArray files;
    EXPECT_EQ(files.AddDir(tree.Path("missing"), "*.*", true, true), 0);
    // The flag is already non-zero when the search starts, so not even the two matching files in
    // the root may be added.
    int nCancel = 1;
    EXPECT_EQ(files.AddDir(tree.Root(), "*.*", true, true, &nCancel), 0);
}

TEST(FileInfoArrayTest, NamesWithSpacesQuotesDashesAndNonAsciiBytesAreFound)
{
    CTempTree tree;
    tree.Write("-lead dash.txt");
    tree.Write("say \"hi\".txt");
    tree.Write("caf\xC3\xA9.txt");  // UTF-8 on disk
    CFileInfoArray files;
    // The order is that of the first characters "-", "c" and "s". The two UTF-8 bytes C3 A9 come
    // back as the single byte E9.
    ASSERT_EQ(files.AddDir(tree.Root(), "*.txt", false, false), 3);
    EXPECT_STREQ(files[0].GetFileName(), "-lead dash.txt");
    EXPECT_STREQ(files[1].GetFileName(), "caf\xE9.txt");  // the code page's form
    EXPECT_STREQ(files[2].GetFileName(), "say \"hi\".txt");
}

namespace {

// The entries kept apart, relative to the root in the file system's bytes, folders marked with a final "/".
std::vector<std::string> Unlisted(const CFileInfoArray& files, const CTempTree& tree)
{
    std::vector<std::string> names;
    for (const CFileInfoArray::SUnlisted& unlisted : files.GetUnlisted()) {
        // A non-fatal EXPECT is needed, as the fatal ASSERT macros of GoogleTest only compile in
        // functions returning void.
        EXPECT_EQ(unlisted.nReason, CFileInfoArray::SUnlisted::NAME_NOT_HELD) << unlisted.strNativePath;
        names.push_back(unlisted.strNativePath.substr(tree.NativeRoot().string().size() + 1) +
                        (unlisted.bFolder ? "/" : ""));
    }
    return names;
}

}  // namespace

// In Windows-1252 none of these names can be held: "?" in their place, or a "\" taken for a separator,
// would name another file (here "?.txt" and "back/slash.txt" exist as well).
TEST(FileInfoArrayTest, NamesTheCodePageCannotHoldAreKeptApartNeverListedAsAnotherFile)
{
    CTempTree tree;
    // The literals are split after "\xAC" because a hex escape takes as many hex digits as follow,
    // and the "d" of "dir" is one.
    for (const char* pszName :
         {"plain.txt", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt", "\xCE\xB5\xCE\xBB\xCE\xBB.txt",
          "\xE4\xB8\xAD.dat", "back\\slash.txt", "?.txt", "back/slash.txt",
          "\xE6\x97\xA5\xE6\x9C\xAC"
          "dir/inner.txt",
          "\xE6\x97\xA5\xE6\x9C\xAC"
          "dir/deeper/x.txt",
          "ok/\xE4\xB8\xAD.txt"})
        tree.Write(pszName);
    // The mask applies to entries kept apart too: the ".dat" file appears in no row. A folder
    // whose name cannot be held is still searched, and its files are kept apart although their own
    // names are plain, since their full path cannot be held either. The folder itself is reported
    // only with bAddFolders. "ok/" shows the opposite case, a listed folder with a file kept
    // apart.
    struct {
        bool bRecurse;
        bool bAddFolders;
        std::vector<std::string> listed;
        std::vector<std::string> unlisted;
    } const rows[] = {
        {false,
         false,
         {"?.txt", "plain.txt"},
         {"\xCE\xB5\xCE\xBB\xCE\xBB.txt", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt", "back\\slash.txt"}},
        {true,
         false,
         {"?.txt", "plain.txt", "back/slash.txt"},
         {"\xCE\xB5\xCE\xBB\xCE\xBB.txt", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt", "back\\slash.txt",
          "\xE6\x97\xA5\xE6\x9C\xAC"
          "dir/inner.txt",
          "\xE6\x97\xA5\xE6\x9C\xAC"
          "dir/deeper/x.txt",
          "ok/\xE4\xB8\xAD.txt"}},
        {true,
         true,
         {"?.txt", "plain.txt", "back/", "back/slash.txt", "ok/"},
         {"\xCE\xB5\xCE\xBB\xCE\xBB.txt", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt", "back\\slash.txt",
          "\xE6\x97\xA5\xE6\x9C\xAC"
          "dir/",
          "\xE6\x97\xA5\xE6\x9C\xAC"
          "dir/inner.txt",
          "\xE6\x97\xA5\xE6\x9C\xAC"
          "dir/deeper/",
          "\xE6\x97\xA5\xE6\x9C\xAC"
          "dir/deeper/x.txt",
          "ok/\xE4\xB8\xAD.txt"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.bRecurse << row.bAddFolders);
        CFileInfoArray files;
        // The return value counts listed entries only; those kept apart show up in GetUnlisted()
        // alone.
        EXPECT_EQ(files.AddDir(tree.Root(), "*.txt", row.bRecurse, row.bAddFolders),
                  static_cast<int>(row.listed.size()));
        EXPECT_EQ(Relative(files, tree), row.listed);
        EXPECT_EQ(Unlisted(files, tree), row.unlisted);
    }
}

TEST(FileInfoArrayTest, AFolderThatCannotBeReadIsKeptApartWithItsReason)
{
    CTempTree tree;
    tree.Write("a-file");
    struct {
        const char* pszFolder;
        int nErrno;
    } const rows[] = {{"missing", ENOENT}, {"a-file", ENOTDIR}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszFolder);
        CFileInfoArray files;
        // The result is 0 as for an empty folder, so only the entry kept apart tells a caller that
        // the search failed. It is recorded even though bAddFolders is false.
        EXPECT_EQ(files.AddDir(tree.Path(row.pszFolder), "*.*", true, false), 0);
        ASSERT_EQ(files.GetUnlisted().size(), 1u);
        EXPECT_EQ(files.GetUnlisted()[0].strNativePath, tree.PathString(row.pszFolder));
        EXPECT_EQ(files.GetUnlisted()[0].nReason, CFileInfoArray::SUnlisted::NOT_READABLE);
        EXPECT_EQ(files.GetUnlisted()[0].nErrno, row.nErrno);
        EXPECT_TRUE(files.GetUnlisted()[0].bFolder);
        // RemoveAll has to empty both lists, or a reused array would report failures of an earlier
        // search.
        files.RemoveAll();
        EXPECT_TRUE(files.GetUnlisted().empty());
    }
}

TEST(FileInfoArrayTest, ASubfolderWithoutPermissionsIsKeptApartAndTheRestListed)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads a folder without permissions anyway";
    CTempTree tree;
    tree.Write("locked/a.txt");
    tree.Write("b.txt");
    std::filesystem::permissions(tree.Native("locked"), std::filesystem::perms::none);
    CFileInfoArray files;
    // One unreadable subfolder does not end the search: "b.txt" is still counted, and "locked" is
    // recorded with EACCES.
    EXPECT_EQ(files.AddDir(tree.Root(), "*.*", true, false), 1);
    ASSERT_EQ(files.GetUnlisted().size(), 1u);
    EXPECT_EQ(files.GetUnlisted()[0].strNativePath, tree.PathString("locked"));
    EXPECT_EQ(files.GetUnlisted()[0].nErrno, EACCES);
    // The permissions are given back because a folder without them cannot be emptied, and so not
    // removed, by an ordinary user.
    std::filesystem::permissions(tree.Native("locked"), std::filesystem::perms::owner_all);
}
