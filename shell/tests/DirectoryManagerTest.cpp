#include "shell/DirectoryManager.h"

#include <gtest/gtest.h>

#include "platform/tests/TempTree.h"

#include <cstdlib>
#include <filesystem>

TEST(DirectoryManagerTest, FoldersAndFilesSitInTheProgramOrUserFolder)
{
    CDirectoryManager dirs("/opt/t/share/tessaly/", "/home/u/.config/Tessaly");
    struct {
        bool bFile;
        int nId;
        const char* pszPath;
    } const rows[] = {
        {false, APP_FOLDER_PROGRAM, "/opt/t/share/tessaly"},
        {false, APP_FOLDER_THEMES, "/opt/t/share/tessaly/Themes"},
        {false, APP_FOLDER_USER_THEMES, "/home/u/.config/Tessaly/Themes"},
        {false, APP_FOLDER_USER_DATA, "/home/u/.config/Tessaly"},
        {false, APP_FOLDER_PLUGINS, "/opt/t/share/tessaly/Includes/Plugins"},
        {false, APP_FOLDER_IMPORTERS, "/opt/t/share/tessaly/Data/Importers"},
        {false, APP_FOLDER_LANGUAGES, "/opt/t/share/tessaly/Languages"},
        {false, APP_FOLDER_ACTIONS, "/opt/t/share/tessaly/Data/Actions"},
        {false, 99, ""},
        {false, -1, ""},
        {true, APP_FILE_HELP_MAP, "/opt/t/share/tessaly/Data/_help_map.xml"},
        {true, APP_FILE_DEFAULT_SCREENS, "/opt/t/share/tessaly/Data/_DefaultScreens.xml"},
        {true, APP_FILE_USER_FILTERS, "/home/u/.config/Tessaly/_filters.xml"},
        {true, APP_FILE_DEFAULT_FILTERS, "/opt/t/share/tessaly/Data/_def_filters.xml"},
        {true, APP_FILE_LANGUAGE_MAP, "/opt/t/share/tessaly/Languages/language_map.xml"},
        {true, APP_FILE_PREFERENCES, "/home/u/.config/Tessaly/Preferences.xml"},
        {true, APP_FILE_PROFILE, "/home/u/.config/Tessaly/AppData.ini"},
        {true, APP_FILE_REGISTRY, "/home/u/.config/Tessaly/registry.reg"},
        {true, 77, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nId);
        EXPECT_EQ(row.bFile ? dirs.GetAppFile(row.nId) : dirs.GetAppFolder(row.nId), row.pszPath);
    }
}

TEST(DirectoryManagerTest, BuildTreeUsesTheSourceDataFolderAndXdgConfigHome)
{
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
    ::unsetenv("TESSALY_PROGRAM_FOLDER");
    CDirectoryManager dirs;
    EXPECT_EQ(dirs.GetUserFolder(), "/tmp/xdg-test/Tessaly");
    EXPECT_EQ(dirs.GetProgramFolder(), TESSALY_SOURCE_DATA_DIR);
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(CDirectoryManager().GetUserFolder(), "/home/someone/.config/Tessaly");
}

TEST(DirectoryManagerTest, OutsideProgramsAreFoundOnThePath)
{
    CTempTree tree;
    for (const char* pszName : {"lzma_alone", "upx", "osslsigncode"}) {
        tree.Write(std::string("bin/") + pszName, "#!/bin/sh\n");
        std::filesystem::permissions(tree.Native(std::string("bin/") + pszName), std::filesystem::perms::owner_all);
    }
    const char* pszOld = std::getenv("PATH");
    const std::string strOld = pszOld ? pszOld : "";
    ::setenv("PATH", (tree.Path("empty").Str() + ":" + tree.Path("bin").Str()).c_str(), 1);
    CDirectoryManager dirs("/opt/t/share/tessaly", "/home/u/.config/Tessaly");
    EXPECT_EQ(dirs.GetAppFile(APP_FILE_LZMA), tree.Path("bin/lzma_alone"));
    EXPECT_EQ(dirs.GetAppFile(APP_FILE_PACKER), tree.Path("bin/upx"));
    EXPECT_EQ(dirs.GetAppFile(APP_FILE_SIGNING_TOOL), tree.Path("bin/osslsigncode"));
    ::setenv("PATH", tree.Path("empty").GetString(), 1);
    EXPECT_EQ(dirs.GetAppFile(APP_FILE_SIGNING_TOOL), "");
    ::setenv("PATH", strOld.c_str(), 1);
}

TEST(DirectoryManagerTest, TheUserFolderIsMadeWithTheFoldersAboveIt)
{
    CTempTree tree;
    const CDirectoryManager fresh(tree.Path("program"), tree.Path("home/.config/Tessaly"));
    EXPECT_TRUE(fresh.CreateUserFolder());
    EXPECT_TRUE(tree.Exists("home/.config/Tessaly"));
    EXPECT_TRUE(fresh.CreateUserFolder());  // there already

    tree.Write("blocked", "a file where a folder should be");
    EXPECT_FALSE(CDirectoryManager(tree.Path("program"), tree.Path("blocked/Tessaly")).CreateUserFolder());
    EXPECT_FALSE(CDirectoryManager(tree.Path("program"), "").CreateUserFolder());
}

TEST(DirectoryManagerTest, TheProjectsFolderIsTheDesktopsDocumentsFolderNotTheSettingsFolder)
{
    CTempTree tree;
    ::setenv("HOME", tree.Path("home").GetString(), 1);
    ::setenv("XDG_CONFIG_HOME", tree.Path("config").GetString(), 1);
    const CDirectoryManager dirs("/opt/t/share/tessaly", tree.Path("config/Tessaly"));
    struct {
        const char* pszCase;
        const char* pszVariable;  // null: unset
        const char* pszUserDirs;  // null: no file
        CString strFolder;
    } const rows[] = {
        {"no word of the desktop", nullptr, nullptr, tree.Path("home/Documents")},
        {"user-dirs.dirs", nullptr, "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", tree.Path("home/Papers")},
        {"the environment", "/srv/documents", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", "/srv/documents"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        if (row.pszVariable)
            ::setenv("XDG_DOCUMENTS_DIR", row.pszVariable, 1);
        else
            ::unsetenv("XDG_DOCUMENTS_DIR");
        std::filesystem::remove(tree.Native("config/user-dirs.dirs"));
        if (row.pszUserDirs)
            tree.Write("config/user-dirs.dirs", row.pszUserDirs);
        EXPECT_EQ(dirs.GetAppFolder(APP_FOLDER_USER_PROJECTS), row.strFolder);
    }
    ::unsetenv("XDG_DOCUMENTS_DIR");
    ::unsetenv("XDG_CONFIG_HOME");
}
