#include "common/PathHelpers.h"

#include "platform/base/CodePage.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(PathHelpersTest, NamePartSplitsAtEitherSeparator)
{
    // The cut is at the last separator of either kind, so mixed paths work, and a path ending in a
    // separator has an empty name.
    struct {
        const char* pszPath;
        const char* pszName;
    } const rows[] = {
        {"C:\\Apps\\setup.ini", "setup.ini"},
        {"/home/u/setup.ini", "setup.ini"},
        {"data\\mixed/x.dll", "x.dll"},
        {"plain", "plain"},
        {"folder/", ""},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_STREQ(GetNamePart(row.pszPath), row.pszName);
    }
}

TEST(PathHelpersTest, FolderPartKeepsTheRootAndDropsTrailingSeparators)
{
    // A separator that belongs to the root stays, so /setup.ini gives / and C:\setup.ini gives
    // C:\, which are still absolute. Elsewhere the whole run goes: a//b gives a. Text without a
    // separator has an empty folder part, while folder/ is read as an empty name inside folder.
    struct {
        const char* pszPath;
        const char* pszFolder;
    } const rows[] = {
        {"/home/u/setup.ini", "/home/u"},
        {"/setup.ini", "/"},
        {"/", "/"},
        {"C:\\Apps\\setup.ini", "C:\\Apps"},
        {"C:\\setup.ini", "C:\\"},
        {"\\\\server\\share\\x.txt", "\\\\server\\share"},
        {"a//b", "a"},
        {"a\\b/c", "a\\b"},
        {"plain", ""},
        {"folder/", "folder"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_STREQ(GetFolderPart(row.pszPath), row.pszFolder);
    }
}

TEST(PathHelpersTest, ExtensionIsTheTextAfterTheLastDotOfTheName)
{
    // Only the name part is searched, so the dot in /a.b/noext makes no extension. A leading dot
    // counts like any other: .profile has the extension profile.
    struct {
        const char* pszPath;
        const char* pszExt;
    } const rows[] = {
        {"/a/setup.exe", "exe"}, {"archive.tar.gz", "gz"}, {"/a.b/noext", ""},
        {"C:\\a.b\\noext", ""},  {"trailing.", ""},        {"/home/u/.profile", "profile"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_STREQ(GetExtension(row.pszPath), row.pszExt);
    }
}

TEST(PathHelpersTest, NameWithoutExtensionCutsTheLastDotOfTheNamePart)
{
    // Just the last extension goes, so App.setup.ty8 keeps App.setup, and the dot in the folder
    // u.v plays no part.
    struct {
        const char* pszPath;
        const char* pszName;
    } const rows[] = {
        {"/home/u/MyApp.ty8", "MyApp"},
        {"C:\\Work\\App.setup.ty8", "App.setup"},
        {"/home/u.v/archive", "archive"},
        {"plain", "plain"},
        {"folder/", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_STREQ(GetNameWithoutExtension(row.pszPath), row.pszName);
    }
}

TEST(PathHelpersTest, AbsoluteTestKnowsSlashRootDriveLettersAndUncNames)
{
    struct {
        const char* pszPath;
        bool bAbsolute;
        int nRoot;
    } const rows[] = {
        {"/usr/share", true, 1}, {"\\Data\\upx.exe", true, 1},
        {"C:\\Apps", true, 3},   {"c:/Apps", true, 3},
        {"C:", true, 2},         {"\\\\server\\share\\dir", true, 14},
        {"\\\\server", true, 8}, {"relative/path", false, 0},
        {"1:\\x", false, 0},     {"", false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_EQ(IsAbsolutePath(row.pszPath), row.bAbsolute);
        EXPECT_EQ(GetRootLength(row.pszPath), row.nRoot);
    }
}

TEST(PathHelpersTest, JoinUsesOneSlashAndNativeSeparatorsInTheName)
{
    // A leading separator in the name is dropped, so such a name still lands below the folder
    // instead of replacing it. An empty folder adds no slash, which keeps a relative name
    // relative, and an empty name adds none either.
    struct {
        const char* pszFolder;
        const char* pszName;
        const char* pszJoined;
    } const rows[] = {
        {"/opt/t", "Data\\upx.exe", "/opt/t/Data/upx.exe"},
        {"/opt/t/", "\\Data\\upx.exe", "/opt/t/Data/upx.exe"},
        {"/opt/t//", "x", "/opt/t/x"},
        {"/", "etc", "/etc"},
        {"", "a\\b", "a/b"},
        {"/opt/t", "", "/opt/t"},
        {"rel", "x y/z", "rel/x y/z"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pszFolder) + " + " + row.pszName);
        EXPECT_STREQ(JoinPath(row.pszFolder, row.pszName), row.pszJoined);
    }
}

TEST(PathHelpersTest, SplitFolderAndNameCutsAtTheLastSeparator)
{
    struct {
        const char* pszPath;
        const char* pszFolder;
        const char* pszName;
    } const rows[] = {
        {"/t/a/*.txt", "/t/a", "*.txt"},
        {"/x.txt", "/", "x.txt"},
        {"C:\\t\\*.xml", "C:\\t", "*.xml"},
        {"/t/", "/t", ""},
        {"plain", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        // The starting text shows that both outputs are overwritten even where the result is
        // empty, as for the folder of plain.
        CString strFolder = "old", strName = "old";
        SplitFolderAndName(row.pszPath, strFolder, strName);
        EXPECT_STREQ(strFolder, row.pszFolder);
        EXPECT_STREQ(strName, row.pszName);
    }
}

TEST(PathHelpersTest, TrimTrailingSeparatorsKeepsTheRoot)
{
    struct {
        const char* pszPath;
        const char* pszTrimmed;
    } const rows[] = {
        {"/a/b//", "/a/b"}, {"/", "/"}, {"C:\\", "C:\\"}, {"C:\\x\\", "C:\\x"}, {"x", "x"}, {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_STREQ(TrimTrailingSeparators(row.pszPath), row.pszTrimmed);
    }
}

TEST(PathHelpersTest, DoubleByteTrailBytesAreNotSeparators)
{
    // Which bytes count as separators depends on the code page, so it has to be switched before
    // the calls.
    ASSERT_TRUE(CCodePage::SetACP(932));
    // 0x83 0x5C is one Shift-JIS character whose second byte equals "\".
    const CString strPath("dir\\\x83\x5C.txt");
    // Index 3 is the real backslash after dir. The 0x5C at index 5 is the second half of a
    // character, and cutting or converting there would break that character.
    EXPECT_EQ(FindLastPathSeparator(strPath), 3);
    EXPECT_STREQ(GetNamePart(strPath), "\x83\x5C.txt");
    EXPECT_STREQ(ToNativeSeparators(strPath), "dir/\x83\x5C.txt");
    EXPECT_STREQ(TrimTrailingSeparators("a\x83\x5C"), "a\x83\x5C");
    // Tests that run later, such as the non-ASCII look-up, count on Windows-1252. The checks above
    // are EXPECTs, which do not leave the test, so a failure there still reaches this line.
    ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
}

TEST(PathHelpersTest, FindPathNoCaseMatchesEachPartWithoutCase)
{
    CTempTree tree;
    tree.Write("Data/w32wiz.da1");
    tree.Write("Data/UPX.EXE");
    // These two names differ in case alone, so the tree needs a case-sensitive file system. F is
    // 0x46 and f is 0x66, which puts File.txt first in byte order.
    tree.Write("exact/File.txt");
    tree.Write("exact/file.txt");
    // A part that matches is returned as it is spelled on disk. From the first part without a
    // match on, the text stays as asked: data/missing/New.txt gives Data/missing/New.txt, so a
    // path comes back even when the file is not there.
    struct {
        const char* pszRelative;
        const char* pszFound;
    } const rows[] = {
        {"\\Data\\upx.exe", "Data/UPX.EXE"},
        {"\\data\\w32wiz.da1", "Data/w32wiz.da1"},
        {"DATA/W32WIZ.DA1", "Data/w32wiz.da1"},
        {"exact/file.txt", "exact/file.txt"},  // an exact spelling wins over another one
        {"exact/FILE.TXT", "exact/File.txt"},  // several spellings: the first in byte order
        {"data/missing/New.txt", "Data/missing/New.txt"},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszRelative);
        EXPECT_STREQ(FindPathNoCase(tree.Root(), row.pszRelative), JoinPath(tree.Root(), row.pszFound));
    }
}

TEST(PathHelpersTest, FindPathNoCaseMatchesNonAsciiNamesInTheCodePage)
{
    CTempTree tree;
    tree.Write("\xC3\x89t\xC3\xA9/a.txt");  // "Été" in UTF-8 on disk
    // The code page's "été" (Windows-1252) matches it without case.
    EXPECT_STREQ(FindPathNoCase(tree.Root(), "\xE9t\xE9\\A.TXT"), JoinPath(tree.Root(), "\xC9t\xE9/a.txt"));
}

TEST(PathHelpersTest, CompactPathPutsAnEllipsisForTheFoldersNearestTheFile)
{
    // nMax counts characters. The first path has 28 and fits whole; at 26 the form with alpha and
    // beta fits exactly; at 25 beta goes as well, which leaves 21. The root and the file name are
    // kept, so a result can exceed nMax: at 5 the answer still has 15 characters, and
    // C:\a\file.txt even grows from 13 to 15.
    struct {
        const char* pszPath;
        int nMax;
        const char* pszCompact;
    } const rows[] = {
        {"C:\\alpha\\beta\\gamma\\file.txt", 28, "C:\\alpha\\beta\\gamma\\file.txt"},
        {"C:\\alpha\\beta\\gamma\\file.txt", 26, "C:\\alpha\\beta\\...\\file.txt"},
        {"C:\\alpha\\beta\\gamma\\file.txt", 25, "C:\\alpha\\...\\file.txt"},
        {"C:\\alpha\\beta\\gamma\\file.txt", 20, "C:\\...\\file.txt"},
        {"C:\\alpha\\beta\\gamma\\file.txt", 5, "C:\\...\\file.txt"},
        {"C:\\a\\file.txt", 10, "C:\\...\\file.txt"},
        {"C:\\file.txt", 5, "C:\\file.txt"},
        {"\\\\server\\share\\dir\\f.txt", 20, "\\\\server\\...\\f.txt"},
        {"\\\\server", 3, "\\\\server"},
        {"/home/u/a/b/f.txt", 17, "/home/u/a/b/f.txt"},
        {"/home/u/a/b/f.txt", 16, "/home/.../f.txt"},
        {"/home/u/a/b/f.txt", 4, "/.../f.txt"},
        {"nofolders.txt", 3, "nofolders.txt"},
    };
    // On a UNC path the share can go while \\server stays. For /home/u/a/b/f.txt at 16, keeping u
    // would take 17 characters, so u goes too and 15 remain.
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pszPath << " " << row.nMax);
        EXPECT_STREQ(CompactPath(row.pszPath, row.nMax), row.pszCompact);
    }
}

TEST(PathHelpersTest, PlainFileNamesStayInTheirFolder)
{
    // A separator of either kind makes a name not plain, wherever it stands, and so do an empty
    // name and the exact names . and .. themselves. ..x passes, since it merely starts with dots
    // and leads to no parent folder.
    struct {
        const char* pszName;
        bool bPlain;
    } const rows[] = {
        {"Blue Sky", true}, {"banner.png", true}, {"..x", true},   {"", false},     {".", false},
        {"..", false},      {"../x", false},      {"a\\b", false}, {"/etc", false}, {"x/", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(IsPlainFileName(row.pszName), row.bPlain);
    }
}

TEST(PathHelpersTest, ExistenceTestsTellFilesFromFoldersAndFollowLinks)
{
    CTempTree tree;
    tree.Write("file.txt");
    tree.MakeFolder("folder");
    // The link row is answered for the link's target, so it counts as a folder and not as a file.
    std::filesystem::create_symlink(tree.Path("folder").GetString(), tree.Path("link").GetString());
    struct {
        const char* pszRelative;
        bool bPath, bFolder, bFile;
    } const rows[] = {
        {"file.txt", true, false, true},
        {"folder", true, true, false},
        {"link", true, true, false},
        {"missing", false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszRelative);
        const CString strPath = tree.Path(row.pszRelative);
        EXPECT_EQ(IsExistingPath(strPath), row.bPath);
        EXPECT_EQ(IsExistingFolder(strPath), row.bFolder);
        EXPECT_EQ(IsExistingFile(strPath), row.bFile);
    }
    EXPECT_FALSE(IsExistingPath(""));
}

TEST(PathHelpersTest, InsideAFolderIsBelowItOnceDotsAndLinksAreResolved)
{
    CTempTree tree;
    tree.Write("runtimes/info.html");
    tree.Write("runtimes/sub/more.html");
    // The name begins with the text runtimes, so a bare prefix comparison would wrongly take this
    // file for one inside that folder.
    tree.Write("runtimes2/other.html");
    tree.Write("secret.txt");
    // The link lies in the folder but leads to secret.txt outside it, and the target decides the
    // answer.
    std::filesystem::create_symlink(tree.Native("secret.txt"), tree.Native("runtimes/link.txt"));
    const CString strFolder = tree.Path("runtimes");
    // sub/../info.html comes back into the folder and is inside, while ../secret.txt leaves it.
    // missing.html is inside although there is no such file, so true does not mean that the file
    // can be opened. The folder does not count as inside itself.
    struct {
        CString strPath;
        bool bInside;
    } const rows[] = {
        {tree.Path("runtimes/info.html"), true},
        {tree.Path("runtimes/sub/more.html"), true},
        {tree.Path("runtimes/sub/../info.html"), true},
        {tree.Path("runtimes\\info.html"), true},
        {tree.Path("runtimes/missing.html"), true},
        {tree.Path("runtimes/../secret.txt"), false},
        {tree.Path("runtimes/link.txt"), false},
        {tree.Path("runtimes2/other.html"), false},
        {strFolder, false},
        {"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath.GetString());
        EXPECT_EQ(IsInsideFolder(row.strPath, strFolder), row.bInside);
        // A trailing slash on the folder must not change an answer, not even for the folder
        // itself.
        EXPECT_EQ(IsInsideFolder(row.strPath, strFolder + "/"), row.bInside);
    }
    // With an empty folder name the answer is false even for an existing file.
    EXPECT_FALSE(IsInsideFolder(tree.Path("runtimes/info.html"), ""));
}
