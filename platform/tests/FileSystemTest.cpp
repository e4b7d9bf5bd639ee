/*
 * Checks the Windows-style file calls against real files in a temporary tree. Several tests go
 * both ways: they change a file through the native call and read it through the Windows-style one,
 * or the reverse, so that a mistake made equally in setter and getter still shows. Failure is part
 * of each contract, so missing paths, occupied names and short buffers are tried next to the
 * working cases.
 */
#include "platform/win32/FileSystem.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <set>

TEST(FileSystemTest, AttributesMapReadOnlyHiddenAndFolders)
{
    CTempTree tree;
    tree.Write("plain.txt");
    tree.Write(".hidden");
    tree.Write("ro.txt");
    tree.MakeFolder("dir");
    chmod(tree.Native("ro.txt").c_str(), 0444);
    struct {
        const char* pszName;
        DWORD dwExpected;
    } const rows[] = {
        {"plain.txt", FILE_ATTRIBUTE_NORMAL}, {".hidden", FILE_ATTRIBUTE_HIDDEN},   {"ro.txt", FILE_ATTRIBUTE_READONLY},
        {"dir", FILE_ATTRIBUTE_DIRECTORY},    {"missing", INVALID_FILE_ATTRIBUTES},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // The whole value is compared, not single bits: FILE_ATTRIBUTE_NORMAL stands alone when
        // nothing else applies, and a writable folder carries the directory bit only. Hidden comes
        // from the leading dot of the name.
        EXPECT_EQ(GetFileAttributesA(tree.Path(row.pszName)), row.dwExpected);
    }
    EXPECT_EQ(GetFileAttributesA(""), INVALID_FILE_ATTRIBUTES);
}

TEST(FileSystemTest, SettingReadOnlyAndNormalChangesTheWriteBits)
{
    CTempTree tree;
    CString strFile = tree.Write("f.txt");
    // Starting from a group-writable mode shows that the round trip is not exact: read-only clears
    // every write bit (0664 to 0444), and normal gives back the owner's only (0644).
    chmod(tree.Native("f.txt").c_str(), 0664);
    EXPECT_TRUE(SetFileAttributesA(strFile, FILE_ATTRIBUTE_READONLY));
    struct stat st;
    stat(tree.Native("f.txt").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(GetFileAttributesA(strFile), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(SetFileAttributesA(strFile, FILE_ATTRIBUTE_NORMAL));
    stat(tree.Native("f.txt").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_FALSE(SetFileAttributesA(tree.Path("missing"), FILE_ATTRIBUTE_NORMAL));
}

TEST(FileSystemTest, TimesRoundTripAsFileTimes)
{
    CTempTree tree;
    CString strFile = tree.Write("f.txt", "12345");
    // 2020-01-02 03:04:05.5 UTC
    const FILETIME ftWrite = FileTimeFromTimespec(timespec{1577934245, 500000000});
    const FILETIME ftAccess = FileTimeFromTimespec(timespec{1577934000, 0});
    // A FILETIME counts 100 ns steps from 1601, which lies 11644473600 s before 1970: (1577934245
    // + 11644473600) * 10000000 + 5000000 for the half second gives this number.
    EXPECT_EQ(FileTimeToQuad(ftWrite), 132224078455000000ULL);
    ASSERT_TRUE(SetFileTimes(strFile, nullptr, &ftAccess, &ftWrite));
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExA(strFile, &data));
    EXPECT_EQ(FileTimeToQuad(data.ftLastWriteTime), FileTimeToQuad(ftWrite));
    EXPECT_EQ(FileTimeToQuad(data.ftLastAccessTime), FileTimeToQuad(ftAccess));
    EXPECT_NE(FileTimeToQuad(data.ftCreationTime), 0u);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.nFileSizeHigh, 0u);
    EXPECT_EQ(TimespecFromFileTime(ftWrite).tv_sec, 1577934245);
    EXPECT_EQ(TimespecFromFileTime(ftWrite).tv_nsec, 500000000);
    EXPECT_FALSE(SetFileTimes(tree.Path("missing"), nullptr, &ftAccess, &ftWrite));
    EXPECT_FALSE(GetFileAttributesExA(tree.Path("missing"), &data));
}

TEST(FileSystemTest, FreeSpaceOfAFolderIsReported)
{
    CTempTree tree;
    ULONGLONG nAvailable = 0, nTotal = 0, nFree = 0;
    ASSERT_TRUE(GetDiskFreeSpaceExA(tree.Root(), &nAvailable, &nTotal, &nFree));
    EXPECT_GT(nTotal, 0u);
    // The space available to the caller can be less than the free space, as file systems may
    // reserve blocks for root.
    EXPECT_LE(nAvailable, nFree);
    EXPECT_LE(nFree, nTotal);
    EXPECT_FALSE(GetDiskFreeSpaceExA(tree.Path("missing"), &nAvailable, nullptr, nullptr));
}

TEST(FileSystemTest, TempFileNamesAreCreatedOnceEach)
{
    CTempTree tree;
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        char szName[MAX_PATH];
        // With number 0 the call picks a number and creates the file, which reserves the name for
        // the next rounds. Only three letters of the prefix are used: "tsyLONG" becomes "tsy", and
        // the comparison below spans the root plus the 4 characters of "/tsy".
        UINT nNumber = GetTempFileNameA(tree.Root(), "tsyLONG", 0, szName);
        ASSERT_NE(nNumber, 0u);
        EXPECT_TRUE(names.insert(szName).second);
        EXPECT_EQ(std::strncmp(szName, tree.Root() + "/tsy", static_cast<size_t>(tree.Root().GetLength()) + 4), 0);
        EXPECT_EQ(GetFileAttributesA(szName), FILE_ATTRIBUTE_NORMAL);
    }
    char szName[MAX_PATH];
    // A given number is only formatted into the name, in hex, and returned; no file is created.
    EXPECT_EQ(GetTempFileNameA(tree.Root(), "ab", 0x1A2B, szName), 0x1A2Bu);
    EXPECT_STREQ(szName, tree.Root() + "/ab1A2B.TMP");
    EXPECT_FALSE(tree.Exists("ab1A2B.TMP"));
    EXPECT_EQ(GetTempFileNameA(tree.Path("missing"), "x", 0, szName), 0u);
}

TEST(FileSystemTest, TempPathEndsWithASlashAndReportsTheSizeNeeded)
{
    char szPath[MAX_PATH];
    DWORD n = GetTempPathA(MAX_PATH, szPath);
    ASSERT_GT(n, 0u);
    EXPECT_EQ(szPath[n - 1], '/');
    char szSmall[2];
    // On success the result leaves out the terminator, but for a short buffer it is the size
    // required, terminator included, hence n + 1.
    EXPECT_EQ(GetTempPathA(2, szSmall), n + 1);
}

TEST(FileSystemTest, DeleteCreateAndRemoveFolderCallsReportFailure)
{
    CTempTree tree;
    CString strFile = tree.Write("f.txt");
    EXPECT_TRUE(CreateDirectoryA(tree.Path("d")));
    // The steps build on each other: "d" now exists, so creating it again fails, and it must hold
    // a file before RemoveDirectoryA can refuse it and lose that file before the removal works.
    EXPECT_FALSE(CreateDirectoryA(tree.Path("d")));
    EXPECT_FALSE(CreateDirectoryA(tree.Path("x/y")));
    EXPECT_FALSE(DeleteFileA(tree.Path("d")));
    tree.Write("d/inside");
    EXPECT_FALSE(RemoveDirectoryA(tree.Path("d")));
    EXPECT_TRUE(DeleteFileA(tree.Path("d/inside")));
    EXPECT_TRUE(RemoveDirectoryA(tree.Path("d")));
    EXPECT_TRUE(DeleteFileA(strFile));
    EXPECT_FALSE(DeleteFileA(strFile));
}
