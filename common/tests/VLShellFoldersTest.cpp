/*
 * Checks which path each folder query returns: user folders come from the desktop's environment
 * variables and user-dirs.dirs, system folders from the Wine drive, and registry values stand in
 * when those sources are missing. The tests that arrange folders create a CBuildMachineScope
 * first, which gives them a temporary tree, a registry and, on request, a drive, and then set the
 * environment before they ask. The last two tests look at the program's own folder and at the
 * rights of the current user.
 */
#include "common/VLShellFolders.h"

#include "common/UserRights.h"
#include "platform/tests/BuildMachineScope.h"
#include "platform/win32/ShellFolders.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The path is relative to a root key; the tests use it under both the current user and the local
// machine.
constexpr char kShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

}  // namespace

TEST(VLShellFoldersTest, UserFoldersAreTheDesktopsAndSystemFoldersWines)
{
    CBuildMachineScope machine;
    const CString strDrive = machine.MakeDrive();
    const CString strHome = machine.Tree().Path("home");
    // This variable does two jobs: it says where user-dirs.dirs is found, and it is itself the
    // answer for the application data folder.
    setenv("XDG_CONFIG_HOME", machine.Tree().Path("config").GetString(), 1);
    // With this variable unset the local data folder falls back to .local/share in the home
    // folder, as expected below.
    unsetenv("XDG_DATA_HOME");
    machine.Tree().Write("config/user-dirs.dirs",
                         "# written by xdg-user-dirs-update\n"
                         "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                         "XDG_MUSIC_DIR=\"/srv/music/\"\n");
    CVLShellFolders folders;
    EXPECT_EQ(folders.GetSpecialFolder(CSIDL_PERSONAL), strHome + "/Dokumente");
    // The line in user-dirs.dirs reads "/srv/music/"; the separator at the end is cut off.
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_MYMUSIC), "/srv/music");
    // The file has no line for the desktop or the pictures. The desktop then is the folder Desktop
    // in the home folder, while the pictures fall back to the home folder itself.
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_DESKTOP), strHome + "/Desktop");
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_MYPICTURES), strHome);
    EXPECT_EQ(folders.GetAppDataFolder(), machine.Tree().Path("config"));
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_LOCAL_APPDATA), strHome + "/.local/share");
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_FONTS), strDrive + "/windows/Fonts");
    EXPECT_EQ(folders.GetCommonAppDataFolder(), strDrive + "/ProgramData");
    EXPECT_EQ(GetMyDocumentsFolder(), strHome + "/Dokumente");
    // An identifier that is not known gives an empty path.
    EXPECT_EQ(GetSpecialFolderPath(0x7F), "");
    unsetenv("XDG_CONFIG_HOME");
}

TEST(VLShellFoldersTest, TheDocumentsFolderIsTheVariableElseTheUserDirsLineElseTheHomeOrDocumentsInIt)
{
    struct {
        const char* pszCase;
        const char* pszVariable;  // null: unset
        bool bUserDirsLine;
        const char* pszPersonal;  // CSIDL_PERSONAL below the test's root, null: the variable
        const char* pszDocuments;  // the folder to keep documents in, likewise
    } const rows[] = {
        {"the variable first", "/docs", true, nullptr, nullptr},
        {"a relative variable is no folder", "docs", true, "home/Dokumente", "home/Dokumente"},
        {"the line of user-dirs.dirs", nullptr, true, "home/Dokumente", "home/Dokumente"},
        {"neither", nullptr, false, "home", "home/Documents"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CBuildMachineScope machine;
        setenv("XDG_CONFIG_HOME", machine.Tree().Path("config").GetString(), 1);
        if (row.pszVariable)
            setenv("XDG_DOCUMENTS_DIR", row.pszVariable, 1);
        machine.Tree().Write("config/user-dirs.dirs",
                             row.bUserDirsLine ? "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n" : "# no folders\n");
        // A null in the table means that the variable's own value is expected: the first row
        // expects "/docs", while "home/Dokumente" is taken as a path below the tree's root.
        auto expected = [&](const char* pszBelowRoot) {
            return pszBelowRoot ? machine.Tree().Path(pszBelowRoot) : CString(row.pszVariable);
        };
        EXPECT_EQ(GetSpecialFolderPath(CSIDL_PERSONAL), expected(row.pszPersonal));
        // The two functions differ only when nothing names a folder: the first gives the home
        // folder, this one the folder Documents inside it.
        EXPECT_EQ(GetDocumentsFolderPath(), expected(row.pszDocuments));
    }
}

TEST(VLShellFoldersTest, RegistryStandsInForMissingFolders)
{
    CBuildMachineScope machine;  // no drive
    // Together with the missing drive this removes the sources that come before the registry. As
    // it is still empty, two queries give nothing and the documents folder falls back to "C:".
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    CVLShellFolders folders;
    EXPECT_EQ(folders.GetAppDataFolder(), "");
    EXPECT_EQ(folders.GetCommonAppDataFolder(), "");
    EXPECT_EQ(GetMyDocumentsFolder(), "C:");
    machine.Registry().SetString(REG_ROOT_CURRENT_USER, kShellFolders, "AppData", "C:\\users\\a\\AppData\\Roaming\\");
    machine.Registry().SetString(REG_ROOT_CURRENT_USER, kShellFolders, "Personal", "D:");
    machine.Registry().SetString(REG_ROOT_LOCAL_MACHINE, kShellFolders, "Common AppData", "C:\\ProgramData");
    // The same object now answers from values stored after it was created, so it looks them up at
    // each call. The backslash at the end of the stored path is cut off.
    EXPECT_EQ(folders.GetAppDataFolder(), "C:\\users\\a\\AppData\\Roaming");
    EXPECT_EQ(folders.GetCommonAppDataFolder(), "C:\\ProgramData");
    EXPECT_EQ(GetMyDocumentsFolder(), "C:");  // a value shorter than three characters
    machine.Registry().SetString(REG_ROOT_CURRENT_USER, kShellFolders, "Personal", "D:\\Docs\\");
    EXPECT_EQ(GetMyDocumentsFolder(), "D:\\Docs");
}

TEST(VLShellFoldersTest, ProgramFolderHoldsTheTestProgram)
{
    const CString strFolder = GetProgramFolder();
    ASSERT_FALSE(strFolder.IsEmpty());
    // Callers add the separator themselves, as the next check does.
    EXPECT_NE(strFolder.Right(1), "/");
    EXPECT_EQ(access((strFolder + "/common_tests").GetString(), X_OK), 0);
}

TEST(UserRightsTest, RootIsAnElevatedAdministrator)
{
    // The rights of an ordinary account are not known in advance, so only consistency is checked:
    // nobody is a full and a limited administrator at once, and the two token queries must give
    // opposite answers.
    if (geteuid() != 0) {
        EXPECT_FALSE(IsRunningAsAdministrator() && IsLimitedAdministrator());
        EXPECT_NE(IsTokenLimited(), IsTokenNotLimited());
        return;
    }
    EXPECT_TRUE(IsRunningAsAdministrator());
    EXPECT_FALSE(IsLimitedAdministrator());
    EXPECT_TRUE(IsTokenNotLimited());
    EXPECT_FALSE(IsTokenLimited());
}
