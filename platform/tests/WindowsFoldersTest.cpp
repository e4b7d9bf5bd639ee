/*
 * Checks which Unix paths stand for the Windows folders when the C: drive is a folder inside a
 * Wine prefix. Each test first makes a CBuildMachineScope, whose tree holds the prefix and home
 * folders. The lookups follow the folders on disk and the environment at the time of the call, so
 * a test can create a folder midway and expect the next answer to change.
 */
#include "platform/win32/WindowsFolders.h"

#include "platform/tests/BuildMachineScope.h"

#include <gtest/gtest.h>

TEST(WindowsFoldersTest, NoDriveMeansNoFolders)
{
    // No drive has been made yet. The answers must be empty, not paths such as "/windows" built on
    // an empty drive.
    CBuildMachineScope machine;
    EXPECT_EQ(GetWindowsDriveFolder(), "");
    EXPECT_EQ(GetWindowsFolderPath(), "");
    EXPECT_EQ(GetSystemFolderPath(), "");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PROGRAM_FILES), "");
}

TEST(WindowsFoldersTest, FoldersLieInThePrefixDrive)
{
    CBuildMachineScope machine;
    const CString strDrive = machine.MakeDrive();
    EXPECT_EQ(GetWindowsDriveFolder(), strDrive);
    EXPECT_EQ(GetWindowsFolderPath(), strDrive + "/windows");
    EXPECT_EQ(GetSystemFolderPath(), strDrive + "/windows/system32");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PROGRAM_FILES), strDrive + "/Program Files");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PROGRAM_FILES_COMMON), strDrive + "/Program Files/Common Files");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_APPDATA), strDrive + "/users/author/AppData/Roaming");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PERSONAL), strDrive + "/users/author/Documents");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_COMMON_DESKTOPDIRECTORY), strDrive + "/users/Public/Desktop");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_FONTS), strDrive + "/windows/Fonts");
    // An id without a mapping gives an empty string even though the drive exists.
    EXPECT_EQ(GetWindowsSpecialFolder(0x7F), "");
}

TEST(WindowsFoldersTest, ThirtyTwoBitFoldersOfASixtyFourBitPrefixWin)
{
    CBuildMachineScope machine;
    const CString strDrive = machine.MakeDrive();
    CTempTree& tree = machine.Tree();
    // Existing folders decide: syswow64 is taken over system32, and "Program Files (x86)" over
    // "Program Files", though both of the latter exist. An existing "My Documents" likewise
    // replaces the Documents path.
    tree.MakeFolder("prefix/drive_c/windows/syswow64");
    tree.MakeFolder("prefix/drive_c/Program Files");
    tree.MakeFolder("prefix/drive_c/Program Files (x86)");
    tree.MakeFolder("prefix/drive_c/users/author/My Documents");
    EXPECT_EQ(GetSystemFolderPath(), strDrive + "/windows/syswow64");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PROGRAM_FILES), strDrive + "/Program Files (x86)");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PERSONAL), strDrive + "/users/author/My Documents");
}

TEST(WindowsFoldersTest, ThePreferenceFolderStandsInWithoutAPrefix)
{
    CBuildMachineScope machine;
    CTempTree& tree = machine.Tree();
    const CString strFallback = tree.MakeFolder("windrive");
    // The slash at the end must be dropped, or the next result would hold a double slash.
    SetWindowsDriveFallback(strFallback + "/");
    EXPECT_EQ(GetWindowsFolderPath(), strFallback + "/windows");
    // The fallback is still set here, but a real drive in the prefix goes before it.
    tree.MakeFolder("prefix/drive_c");
    EXPECT_EQ(GetWindowsDriveFolder(), tree.Path("prefix/drive_c"));
    // A fallback folder that does not exist counts as none. With WINEPREFIX gone too, only .wine
    // in the home folder is left, and it has no drive yet.
    SetWindowsDriveFallback(tree.Path("missing"));
    unsetenv("WINEPREFIX");
    EXPECT_EQ(GetWindowsDriveFolder(), "");
    tree.MakeFolder("home/.wine/drive_c");
    EXPECT_EQ(GetWindowsDriveFolder(), tree.Path("home/.wine/drive_c"));
}
