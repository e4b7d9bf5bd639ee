#include "platform/win32/WindowsFolders.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Points WINEPREFIX and USER at a test prefix and restores both afterwards.
class WindowsFoldersTest : public testing::Test {
protected:
    void SetUp() override
    {
        Save("WINEPREFIX", m_prefix);
        Save("USER", m_user);
        setenv("USER", "author", 1);
        setenv("WINEPREFIX", m_tree.Path("prefix").GetString(), 1);
    }
    void TearDown() override
    {
        Restore("WINEPREFIX", m_prefix);
        Restore("USER", m_user);
        SetWindowsDriveFallback("");
    }
    static void Save(const char* pszName, std::optional<std::string>& saved)
    {
        if (const char* psz = std::getenv(pszName))
            saved = psz;
    }
    static void Restore(const char* pszName, const std::optional<std::string>& saved)
    {
        if (saved)
            setenv(pszName, saved->c_str(), 1);
        else
            unsetenv(pszName);
    }

    CTempTree m_tree;
    std::optional<std::string> m_prefix;
    std::optional<std::string> m_user;
};

}  // namespace

TEST_F(WindowsFoldersTest, NoDriveMeansNoFolders)
{
    EXPECT_EQ(GetWindowsDriveFolder(), "");
    EXPECT_EQ(GetWindowsFolderPath(), "");
    EXPECT_EQ(GetSystemFolderPath(), "");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PROGRAM_FILES), "");
}

TEST_F(WindowsFoldersTest, FoldersLieInThePrefixDrive)
{
    const CString strDrive = m_tree.MakeFolder("prefix/drive_c");
    m_tree.MakeFolder("prefix/drive_c/windows/system32");
    EXPECT_EQ(GetWindowsDriveFolder(), strDrive);
    EXPECT_EQ(GetWindowsFolderPath(), strDrive + "/windows");
    EXPECT_EQ(GetSystemFolderPath(), strDrive + "/windows/system32");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PROGRAM_FILES), strDrive + "/Program Files");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PROGRAM_FILES_COMMON), strDrive + "/Program Files/Common Files");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_APPDATA), strDrive + "/users/author/AppData/Roaming");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PERSONAL), strDrive + "/users/author/Documents");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_COMMON_DESKTOPDIRECTORY), strDrive + "/users/Public/Desktop");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_FONTS), strDrive + "/windows/Fonts");
    EXPECT_EQ(GetWindowsSpecialFolder(0x7F), "");
}

TEST_F(WindowsFoldersTest, ThirtyTwoBitFoldersOfASixtyFourBitPrefixWin)
{
    const CString strDrive = m_tree.MakeFolder("prefix/drive_c");
    m_tree.MakeFolder("prefix/drive_c/windows/system32");
    m_tree.MakeFolder("prefix/drive_c/windows/syswow64");
    m_tree.MakeFolder("prefix/drive_c/Program Files");
    m_tree.MakeFolder("prefix/drive_c/Program Files (x86)");
    m_tree.MakeFolder("prefix/drive_c/users/author/My Documents");
    EXPECT_EQ(GetSystemFolderPath(), strDrive + "/windows/syswow64");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PROGRAM_FILES), strDrive + "/Program Files (x86)");
    EXPECT_EQ(GetWindowsSpecialFolder(CSIDL_PERSONAL), strDrive + "/users/author/My Documents");
}

TEST_F(WindowsFoldersTest, ThePreferenceFolderStandsInWithoutAPrefix)
{
    const CString strFallback = m_tree.MakeFolder("windrive");
    SetWindowsDriveFallback(strFallback + "/");
    EXPECT_EQ(GetWindowsFolderPath(), strFallback + "/windows");
    m_tree.MakeFolder("prefix/drive_c");
    EXPECT_EQ(GetWindowsDriveFolder(), m_tree.Path("prefix/drive_c"));
    SetWindowsDriveFallback(m_tree.Path("missing"));
    unsetenv("WINEPREFIX");
    setenv("HOME", m_tree.Path("home").GetString(), 1);
    EXPECT_EQ(GetWindowsDriveFolder(), "");
}
