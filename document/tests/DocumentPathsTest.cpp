/*
 * Checks the free functions that compare and take apart paths, with tables of Windows and
 * slash-style paths and a few single calls. They work on the text of a path, except where a real
 * file is asked for its version or its properties.
 */
#include "document/DocumentPaths.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

TEST(DocumentPathsTest, SameOrSubFolderComparesWithoutCaseAndWholeParts)
{
    // A match must end at a separator, so C:\AB is not inside C:\A. A separator at the end of the
    // folder makes no difference, and a folder counts as being inside itself.
    struct {
        const char* pszPath;
        const char* pszFolder;
        bool bResult;
    } const rows[] = {
        {"C:\\A\\B", "c:\\a\\", true},
        {"C:\\AB", "C:\\A", false},
        {"C:\\A", "C:\\A", true},
        {"/home/u/src/bin/x.exe", "/home/u/src", true},
        {"/home/u/srcx/a", "/home/u/src", false},
        {"/home/u", "/home/u/src", false},
        {"/a/b", "/", true},
        {"relative", "/a", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pszPath) + " in " + row.pszFolder);
        EXPECT_EQ(IsSameOrSubFolder(row.pszPath, row.pszFolder), row.bResult);
    }
}

TEST(DocumentPathsTest, ThePartBelowAFolderBeginsWithABackslash)
{
    // Slashes become backslashes and one at the end is dropped, so /src/app/bin/ below /src/app
    // gives \bin. An empty result stands both for the folder itself and for a path outside it.
    struct {
        const char* pszPath;
        const char* pszFolder;
        const char* pszBelow;
    } const rows[] = {
        {"C:\\A\\B\\C", "C:\\A", "\\B\\C"}, {"C:\\A", "C:\\A", ""},       {"/src/app/bin/", "/src/app", "\\bin"},
        {"/src/app/bin", "/SRC/APP", ""},  // the folder's text must occur in the path
        {"/other/bin", "/src", ""},         {"/a/b/c", "/", "\\a\\b\\c"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.pszPath) + " below " + row.pszFolder);
        EXPECT_EQ(GetPathBelowFolder(row.pszPath, row.pszFolder), row.pszBelow);
    }
}

TEST(DocumentPathsTest, FileExtensionsAreLowerCase)
{
    EXPECT_EQ(GetFileExtension("Setup.EXE"), "exe");
    EXPECT_EQ(GetFileExtension("README"), "");
    EXPECT_EQ(GetFileExtension("/a.b/file"), "");
    EXPECT_EQ(GetFileExtension("archive.tar.GZ"), "gz");
}

TEST(DocumentPathsTest, AShortcutToAFileWithoutVersionIsNamedAfterTheFile)
{
    CTempTree tree;
    // Only the part after the last dot is cut, so My.Tool.exe keeps its first dot.
    EXPECT_EQ(GetShortcutDescriptionForFile(tree.Write("tools/My.Tool.exe", "not a program")), "My.Tool");
    EXPECT_EQ(GetShortcutDescriptionForFile("plain.bat"), "plain");
    // Long names are cut: 300 characters become 260.
    EXPECT_EQ(GetShortcutDescriptionForFile(CString('x', 300)).GetLength(), 260);
}

TEST(DocumentPathsTest, PropertiesOfAMissingFileAreNotShown)
{
    EXPECT_FALSE(ShowShellFileProperties(""));
    EXPECT_FALSE(ShowShellFileProperties("/nonexistent/file.txt"));
}
