/*
 * Tests the checks and conversions for folder and file paths, plus a few queries on real files and
 * disks. The two validators return 0 for a good path and otherwise a reason number, and their
 * tables fix the number for each kind of bad path. Tests that need files build them in a temp
 * tree. Those for folder constants use a scoped build machine with a drive and registry of its
 * own, set up before the call under test.
 */
#include "common/PathFunctions.h"

#include "platform/tests/BuildMachineScope.h"
#include "platform/win32/FileSystem.h"

#include <gtest/gtest.h>

TEST(PathFunctionsTest, ValidateFolderPathGivesTheReasonNumbers)
{
    struct {
        const char* pszPath;
        BOOL bVariables;
        BOOL bRefuseRoots;
        int nResult;
    } const rows[] = {
        {"", TRUE, FALSE, 2},
        {"C:", TRUE, FALSE, 2},
        {"C:\\", FALSE, FALSE, 0},
        {"C:\\", FALSE, TRUE, 3},
        {"C:\\Temp\\", FALSE, FALSE, 1},
        {"C:\\Temp", FALSE, TRUE, 0},
        {"\\\\server\\share", FALSE, FALSE, 0},
        {"\\Temp", TRUE, FALSE, 3},
        {"Temp\\Sub", TRUE, FALSE, 3},
        {"%AppFolder%\\Sub", TRUE, FALSE, 0},
        {"%AppFolder%\\Sub", FALSE, FALSE, 3},
        {"%AppFolder%", TRUE, FALSE, 0},
        {"%AppFolder%", FALSE, FALSE, 3},
        {"%AppFolder\\Sub", TRUE, FALSE, 3},
        {"Cx\\Temp", TRUE, FALSE, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_EQ(ValidateFolderPath(row.pszPath, row.bVariables, row.bRefuseRoots), row.nResult);
    }
}

TEST(PathFunctionsTest, CheckFilePathGivesTheReasonNumbers)
{
    CTempTree tree;
    const CString strFile = tree.Write("a.txt");
    // Here 1 is an empty path, 2 a single character, 3 a path that is not absolute or names no
    // file, 4 a file that had to exist and does not, and 5 a forbidden character such as ? or |.
    // C:a.txt gives 3 because a drive letter without a backslash is relative to that drive's
    // current folder. Without bMustExist a path passes on its form alone.
    struct {
        CString strPath;
        BOOL bVariables;
        BOOL bMustExist;
        int nResult;
    } const rows[] = {
        {"", FALSE, FALSE, 1},
        {"a", FALSE, FALSE, 2},
        {"relative\\a.txt", FALSE, FALSE, 3},
        {"%AppFolder%\\a.txt", TRUE, FALSE, 0},
        {"%AppFolder%\\a.txt", FALSE, FALSE, 3},
        {"C:\\folder\\", FALSE, FALSE, 3},
        {"C:a.txt", FALSE, FALSE, 3},
        {"C:\\a?.txt", FALSE, FALSE, 5},
        {"C:\\a|b.txt", FALSE, FALSE, 5},
        {strFile, FALSE, TRUE, 0},
        {tree.Path("missing.txt"), FALSE, TRUE, 4},
        {"\\\\server\\share\\a.txt", FALSE, FALSE, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath.GetString());
        EXPECT_EQ(CheckFilePath(row.strPath, row.bVariables, row.bMustExist), row.nResult);
    }
}

TEST(PathFunctionsTest, SplitsAtTheLastSeparator)
{
    // The separator belongs to neither half, so a path ending in one has an empty file name.
    EXPECT_EQ(GetFileNameFromPath("C:\\Dir\\"), "");
    EXPECT_EQ(GetFileNameFromPath("file.txt"), "file.txt");
    EXPECT_EQ(GetFileNameFromPath("/home/u/a.txt"), "a.txt");
    EXPECT_EQ(GetFolderFromPath("file.txt"), "");
    EXPECT_EQ(GetFolderFromPath("C:\\Dir\\a.txt"), "C:\\Dir");
    // The root slash is dropped as well. GetFolderPart differs here: for a file in the root it
    // returns the slash.
    EXPECT_EQ(GetFolderFromPath("/a.txt"), "");
    CString strText = "\\\\x\\\\";
    // Both trims change strText in place and take off the whole run of the character, here two at
    // the end and then two at the start.
    TrimTrailingChar(strText, '\\');
    EXPECT_EQ(strText, "\\\\x");
    TrimLeadingChar(strText, '\\');
    EXPECT_EQ(strText, "x");
}

TEST(PathFunctionsTest, CreateFolderPathMakesEveryMissingFolder)
{
    CTempTree tree;
    // A trailing slash is accepted, and a folder that already exists counts as success, as the a/b
    // call shows. Relative and UNC paths are refused, and a file in the way makes the call fail.
    EXPECT_TRUE(CreateFolderPath(tree.Path("a/b/c/")));
    EXPECT_TRUE(tree.Exists("a/b/c"));
    EXPECT_TRUE(CreateFolderPath(tree.Path("a/b")));
    EXPECT_FALSE(CreateFolderPath("relative/folder"));
    EXPECT_FALSE(CreateFolderPath("\\\\server\\share\\x"));
    tree.Write("file");
    EXPECT_FALSE(CreateFolderPath(tree.Path("file/sub")));
}

TEST(PathFunctionsTest, EightDotThreeTests)
{
    // A part fits the short form with up to 8 characters, one dot and up to 3 more: LONGNAMEX has
    // 9, HTML has 4, and archive.tar.gzip has a second dot. A folder constant such as
    // %ProgramFilesFolder% is not measured, though it is longer than 8.
    EXPECT_FALSE(NeedsLongFileNames("C:\\PROGRA~1\\APP.EXE"));
    EXPECT_TRUE(NeedsLongFileNames("C:\\Program Files\\App.exe"));
    EXPECT_TRUE(NeedsLongFileNames("C:\\data\\archive.tar.gzip"));
    EXPECT_TRUE(NeedsLongFileNames("C:\\LONGNAMEX\\A"));
    EXPECT_TRUE(NeedsLongFileNames("C:\\A.HTML"));
    EXPECT_FALSE(NeedsLongFileNames("%ProgramFilesFolder%\\APP"));
    EXPECT_FALSE(NeedsLongFileNames(""));

    // The last argument lets long names pass, but not a forbidden character or a path without a
    // root. LONGFOLDER fails with 10 characters, while LONGFOLD.ER passes as 8 plus 2.
    EXPECT_TRUE(IsValidShortFolderPath("C:\\", FALSE));
    EXPECT_TRUE(IsValidShortFolderPath("C:\\APPS\\TOOLS", FALSE));
    EXPECT_TRUE(IsValidShortFolderPath("C:\\Program Files", TRUE));
    EXPECT_FALSE(IsValidShortFolderPath("C:\\Program Files", FALSE));
    EXPECT_FALSE(IsValidShortFolderPath("C:\\LONGFOLDER", FALSE));
    EXPECT_TRUE(IsValidShortFolderPath("C:\\LONGFOLD.ER", FALSE));
    EXPECT_FALSE(IsValidShortFolderPath("C:\\A*", TRUE));
    EXPECT_FALSE(IsValidShortFolderPath("APPS", TRUE));
}

TEST(PathFunctionsTest, ReplaceFolderConstantsPrefersTheDeepestFolder)
{
    CBuildMachineScope machine;
    const CString strDrive = machine.MakeDrive();
    // This folder and the registry value below name the same place. The value is a Windows path,
    // so it has to be mapped to the prefix's drive_c before a path on disk can match it.
    machine.Tree().MakeFolder("prefix/drive_c/Program Files/Common Files");
    machine.Registry().SetString(REG_ROOT_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion",
                                 "CommonFilesDir", "C:\\Program Files\\Common Files");
    const CString strWindows = strDrive + "/windows";
    // system32 lies in the Windows folder yet gives %SystemFolder%, as the deeper match. The inf
    // folder gets no constant and stays as text after %WindowsFolder%. Matching minds case, so
    // WINDOWS falls back, and the rest of a matched path comes out with backslashes.
    struct {
        CString strPath;
        const char* pszResult;
    } const rows[] = {
        {strWindows, "%WindowsFolder%"},
        {strWindows + "/system32/x.dll", "%SystemFolder%\\x.dll"},
        {strWindows + "/Fonts/a.ttf", "%FontsFolder%\\a.ttf"},
        {strWindows + "/inf/a.inf", "%WindowsFolder%\\inf\\a.inf"},
        {strDrive + "/Program Files/Common Files/Shared/a.dll", "%CommonFilesFolder%\\Shared\\a.dll"},
        {strDrive + "/WINDOWS/x.dll", "fallback"},
        {"/elsewhere/x.dll", "fallback"},
        {"relative", "fallback"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath.GetString());
        EXPECT_EQ(ReplaceFolderConstants(row.strPath, "fallback"), row.pszResult);
    }
}

// Without the key the Windows folder is also the Common Files folder, and the later match wins.
TEST(PathFunctionsTest, WithoutTheCommonFilesKeyTheWindowsFolderStandsIn)
{
    CBuildMachineScope machine;
    const CString strDrive = machine.MakeDrive();
    EXPECT_EQ(ReplaceFolderConstants(strDrive + "/windows/a.txt", "f"), "%CommonFilesFolder%\\a.txt");
    // The tie concerns the Windows folder alone; system32 is deeper than both candidates and still
    // wins.
    EXPECT_EQ(ReplaceFolderConstants(strDrive + "/windows/system32/a.dll", "f"), "%SystemFolder%\\a.dll");
}

TEST(PathFunctionsTest, DiskSizesOfAnExistingFolder)
{
    CTempTree tree;
    ULONGLONG nFree = 0, nTotal = 0;
    // The return value is 0 for success and 1 for failure; the size comes back through the
    // reference.
    EXPECT_EQ(GetDiskFreeBytes(tree.Root(), nFree), 0);
    EXPECT_EQ(GetDiskTotalBytes(tree.Root(), nTotal), 0);
    EXPECT_GT(nTotal, 0u);
    EXPECT_LE(nFree, nTotal);
    EXPECT_EQ(GetDiskFreeBytes(tree.Path("missing/folder"), nFree), 1);
    EXPECT_EQ(nFree, 0u);
    EXPECT_EQ(GetDiskTotalBytes(tree.Path("missing/folder"), nTotal), 1);
    // Failure overwrites the output: nTotal was above zero after the earlier call and is 0 now, so
    // no old size survives.
    EXPECT_EQ(nTotal, 0u);
}

TEST(PathFunctionsTest, ReadOnlyIsAFileWithoutWriteBits)
{
    CTempTree tree;
    const CString strFile = tree.Write("a.txt");
    EXPECT_FALSE(IsFileReadOnly(strFile));
    // The attribute is set through the platform call, so the test ties the two together: what
    // SetFileAttributesA marks, IsFileReadOnly has to see.
    ASSERT_TRUE(SetFileAttributesA(strFile, FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(IsFileReadOnly(strFile));
    // A missing file counts as not read-only, so a false result does not prove that the file
    // exists.
    EXPECT_FALSE(IsFileReadOnly(tree.Path("missing")));
}
