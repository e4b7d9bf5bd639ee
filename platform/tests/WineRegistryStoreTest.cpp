/*
 * Checks a registry store that lays one hive file of its own over the hives of a Wine prefix:
 * reads look in the own file first, while writes and deletions touch nothing else. The tests build
 * a store, call Load() and then use it; a second store on the same file shows what really reached
 * the disk. The data comes from checked-in hives, from small hives written into a temporary tree,
 * or, in the last test, from an installed Wine.
 */
#include "platform/win32/WineRegistryStore.h"

#include "platform/tests/TempTree.h"
#include "platform/win32/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Lies in the source tree and is shared by several tests, so nothing may write to it. Tests that
// need a damaged or special hive put one into m_tree.
const CString kFixturePrefix = CString(TESSALY_TEST_SOURCE_DIR) + "/tests/registry/prefix";

// A file that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CString ReadText(const IRegistryStore& store, int nRoot, const char* pszKey, const char* pszName)
{
    CString strValue;
    return store.ReadString(nRoot, pszKey, pszName, strValue) ? strValue : CString("<none>");
}

// Uses EXPECT because the ASSERT macros return without a value and so do not compile in a function
// that returns one.
std::vector<CString> Subkeys(const IRegistryStore& store, int nRoot, const char* pszKey)
{
    std::vector<CString> names;
    EXPECT_TRUE(store.ListSubkeys(nRoot, pszKey, names)) << pszKey;
    return names;
}

class WineRegistryStoreTest : public ::testing::Test {
protected:
    // No test creates this file beforehand, so Load() has to accept its absence and the first
    // write has to make it.
    CString OwnHive() const { return m_tree.Path("config/Tessaly/registry.reg"); }

    CTempTree m_tree;
};

}  // namespace

TEST_F(WineRegistryStoreTest, MapsTheRootsOntoWinesHives)
{
    CWineRegistryStore store(kFixturePrefix, OwnHive());
    ASSERT_EQ(store.Load(), HIVE_OK);
    // Several rows reach one value by different roots: the user's SID under the users root leads
    // to the same data as the current user. Lookups ignore case and outer backslashes, so "\.TXT\"
    // finds ".txt". The last row keeps roots apart, as the fixture key belongs to the local
    // machine.
    struct {
        int nRoot;
        const char* pszKey;
        const char* pszName;
        const char* pszValue;
    } const rows[] = {
        {REG_ROOT_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", "CommonFilesDir",
         "C:\\Program Files\\Common Files"},
        {REG_ROOT_CLASSES_ROOT, ".txt", "", "txtfile"},
        {REG_ROOT_CLASSES_ROOT, "\\.TXT\\", "content type", "text/plain"},
        {REG_ROOT_LOCAL_MACHINE, "Software\\Wow6432Node\\Classes\\.txt", "", "txtfile"},
        {REG_ROOT_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Session Manager\\Environment", "OS",
         "Windows_NT"},
        {REG_ROOT_CURRENT_USER, "Software\\Wine", "Version", "win10"},
        {REG_ROOT_USERS, "S-1-5-21-0-0-0-1000\\Software\\Wine", "Version", "win10"},
        {REG_ROOT_USERS, ".Default\\Control Panel\\Desktop", "Wallpaper", ""},
        {REG_ROOT_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Personal",
         "C:\\users\\author\\Documents"},
        {REG_ROOT_CURRENT_USER, "Software\\Tessaly Fixture", "plain", "<none>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszKey);
        EXPECT_EQ(ReadText(store, row.nRoot, row.pszKey, row.pszName), row.pszValue);
    }
    SRegistryValue value;
    ASSERT_TRUE(store.ReadValue(REG_ROOT_CURRENT_CONFIG, "Software\\Fonts", "LogPixels", value));
    EXPECT_EQ(value, SRegistryValue::Dword(96));
    // An empty path means the root itself, which exists. The root number 7 is unknown and simply
    // has no keys.
    EXPECT_TRUE(store.KeyExists(REG_ROOT_LOCAL_MACHINE, ""));
    EXPECT_FALSE(store.KeyExists(REG_ROOT_LOCAL_MACHINE, "Software\\Missing"));
    EXPECT_FALSE(store.KeyExists(7, "Software"));

    EXPECT_EQ(Subkeys(store, REG_ROOT_USERS, ""), (std::vector<CString>{".Default", "S-1-5-21-0-0-0-1000"}));
    EXPECT_EQ(Subkeys(store, REG_ROOT_CLASSES_ROOT, ""), (std::vector<CString>{".txt", "txtfile"}));
    std::vector<CString> names;
    ASSERT_TRUE(store.ListValues(REG_ROOT_LOCAL_MACHINE, "Software\\Tessaly Fixture", names));
    EXPECT_EQ(names.size(), 12u);
    // The unnamed default value is counted among the twelve and comes first.
    EXPECT_EQ(names.front(), "");
}

TEST_F(WineRegistryStoreTest, WritesGoToOurOwnFileAndReadsSeeThemFirst)
{
    // Taken before any write, to show that overriding .txt leaves Wine's own hive unchanged.
    const std::string strSystemBefore = ReadText(fs::path(kFixturePrefix.Str()) / "system.reg");
    {
        // The block ends this store before the file is opened again, so the reads further down can
        // only see what was saved.
        CWineRegistryStore store(kFixturePrefix, OwnHive());
        ASSERT_EQ(store.Load(), HIVE_OK);
        EXPECT_TRUE(store.WriteValue(REG_ROOT_CLASSES_ROOT, ".txt", "", SRegistryValue::Text("ours")));
        EXPECT_TRUE(store.WriteValue(REG_ROOT_LOCAL_MACHINE, "Software\\Tessaly", "Count", SRegistryValue::Dword(3)));
        EXPECT_TRUE(store.CreateKey(REG_ROOT_CURRENT_USER, "Software\\Tessaly\\Empty"));
        // Written by way of the SID and read back below as the current user: both names lead to
        // one key.
        EXPECT_TRUE(store.WriteValue(REG_ROOT_USERS, "S-1-5-21-0-0-0-1000\\Software\\Tessaly", "Via",
                                     SRegistryValue::Text("users")));
        EXPECT_EQ(ReadText(store, REG_ROOT_CLASSES_ROOT, ".txt", ""), "ours");
        // The classes root is a view of Software\Classes on the local machine, so the value shows
        // up there too.
        EXPECT_EQ(ReadText(store, REG_ROOT_LOCAL_MACHINE, "Software\\Classes\\.txt", ""), "ours");
    }
    EXPECT_EQ(ReadText(fs::path(kFixturePrefix.Str()) / "system.reg"), strSystemBefore);

    CWineRegistryStore reopened(kFixturePrefix, OwnHive());
    ASSERT_EQ(reopened.Load(), HIVE_OK);
    EXPECT_EQ(ReadText(reopened, REG_ROOT_CLASSES_ROOT, ".txt", ""), "ours");
    // The overlay works value by value: our default hides Wine's "txtfile", while Content Type
    // still comes from Wine's hive.
    EXPECT_EQ(ReadText(reopened, REG_ROOT_CLASSES_ROOT, ".txt", "Content Type"), "text/plain");
    EXPECT_EQ(ReadText(reopened, REG_ROOT_CURRENT_USER, "Software\\Tessaly", "Via"), "users");
    EXPECT_TRUE(reopened.KeyExists(REG_ROOT_CURRENT_USER, "Software\\Tessaly\\Empty"));
    // Subkeys of both sources are merged in order. Classes exists in both and is listed once;
    // Tessaly comes from our file alone.
    EXPECT_EQ(Subkeys(reopened, REG_ROOT_LOCAL_MACHINE, "Software"),
              (std::vector<CString>{"Classes", "Microsoft", "Tessaly", "Tessaly Fixture", "Wow6432Node"}));
    std::vector<CString> names;
    ASSERT_TRUE(reopened.ListValues(REG_ROOT_CLASSES_ROOT, ".txt", names));
    EXPECT_EQ(names, (std::vector<CString>{"", "Content Type"}));

    CRegistryKey own;
    // Reads the file without the store to check where keys are kept: the classes write lies under
    // HKEY_LOCAL_MACHINE and the SID write under HKEY_CURRENT_USER.
    ASSERT_EQ(CRegistryHiveFile::Load(OwnHive(), own), HIVE_OK);
    EXPECT_NE(own.FindPath({"HKEY_LOCAL_MACHINE", "Software", "Classes", ".txt"}), nullptr);
    EXPECT_NE(own.FindPath({"HKEY_CURRENT_USER", "Software", "Tessaly"}), nullptr);
}

TEST_F(WineRegistryStoreTest, DeletesOnlyWhatIsOurOwn)
{
    CWineRegistryStore store(kFixturePrefix, OwnHive());
    ASSERT_EQ(store.Load(), HIVE_OK);
    // Adds our value to a key that Wine's hive also has, so the key holds values from both
    // sources.
    ASSERT_TRUE(store.WriteValue(REG_ROOT_CURRENT_USER, "Software\\Wine", "Ours", SRegistryValue::Dword(1)));
    ASSERT_TRUE(store.WriteValue(REG_ROOT_CURRENT_USER, "Software\\Tessaly\\A\\B", "v", SRegistryValue::Dword(1)));

    // This value belongs to Wine. Removing it would mean changing Wine's hive, so the call fails
    // and leaves an error text.
    EXPECT_FALSE(store.DeleteValue(REG_ROOT_CURRENT_USER, "Software\\Wine", "Version"));
    EXPECT_FALSE(store.GetError().IsEmpty());
    EXPECT_TRUE(store.DeleteValue(REG_ROOT_CURRENT_USER, "Software\\Wine", "Ours"));
    // The first call removed our value, so there is nothing left to delete.
    EXPECT_FALSE(store.DeleteValue(REG_ROOT_CURRENT_USER, "Software\\Wine", "Ours"));
    // Refused although we had written into the key, because the key itself is Wine's. A root and a
    // missing key are refused as well.
    EXPECT_FALSE(store.DeleteKey(REG_ROOT_CURRENT_USER, "Software\\Wine"));
    EXPECT_FALSE(store.DeleteKey(REG_ROOT_CURRENT_USER, ""));
    EXPECT_FALSE(store.DeleteKey(REG_ROOT_CURRENT_USER, "Software\\Missing"));
    // Takes the whole subtree with it, here A and A\B.
    EXPECT_TRUE(store.DeleteKey(REG_ROOT_CURRENT_USER, "Software\\Tessaly"));
    EXPECT_FALSE(store.KeyExists(REG_ROOT_CURRENT_USER, "Software\\Tessaly\\A"));
    EXPECT_EQ(ReadText(store, REG_ROOT_CURRENT_USER, "Software\\Wine", "Version"), "win10");

    // Deletions must reach the file too, or the removed entries would come back at the next start.
    CWineRegistryStore reopened(kFixturePrefix, OwnHive());
    ASSERT_EQ(reopened.Load(), HIVE_OK);
    EXPECT_FALSE(reopened.KeyExists(REG_ROOT_CURRENT_USER, "Software\\Tessaly"));
    SRegistryValue value;
    EXPECT_FALSE(reopened.ReadValue(REG_ROOT_CURRENT_USER, "Software\\Wine", "Ours", value));
}

TEST_F(WineRegistryStoreTest, AChangeThatCannotBeWrittenIsNotKept)
{
    // Nothing here makes the folder, so the first successful write has to create it.
    const CString strHive = m_tree.Path("folder/registry.reg");
    CWineRegistryStore store("", strHive);
    ASSERT_EQ(store.Load(), HIVE_OK);
    ASSERT_TRUE(store.WriteValue(REG_ROOT_CURRENT_USER, "Software\\Kept", "v", SRegistryValue::Dword(1)));
    // A file where the folder was: nothing can be written there, not even by root.
    fs::remove_all(m_tree.Native("folder"));
    m_tree.Write("folder", "a file");
    // The change has to be undone in memory when saving fails. Otherwise this store would show a
    // key that the next one could not find. The error names the file concerned.
    EXPECT_FALSE(store.WriteValue(REG_ROOT_CURRENT_USER, "Software\\A", "v", SRegistryValue::Dword(1)));
    EXPECT_NE(store.GetError().Find("registry.reg"), -1);
    EXPECT_FALSE(store.KeyExists(REG_ROOT_CURRENT_USER, "Software\\A"));
    EXPECT_FALSE(store.CreateKey(REG_ROOT_CURRENT_USER, "Software\\B"));
    EXPECT_FALSE(store.KeyExists(REG_ROOT_CURRENT_USER, "Software\\B"));
}

TEST_F(WineRegistryStoreTest, WithoutAPrefixOnlyOurOwnKeysExist)
{
    CWineRegistryStore store("", OwnHive());
    ASSERT_EQ(store.Load(), HIVE_OK);
    EXPECT_FALSE(store.KeyExists(REG_ROOT_CLASSES_ROOT, ".txt"));
    EXPECT_TRUE(store.WriteValue(REG_ROOT_CLASSES_ROOT, ".ty8", "", SRegistryValue::Text("Tessaly.Project")));
    // The mapping of classes onto the local machine does not depend on a prefix.
    EXPECT_EQ(ReadText(store, REG_ROOT_LOCAL_MACHINE, "Software\\Classes\\.ty8", ""), "Tessaly.Project");
    // The names under the users root come from Wine's hives, so without a prefix the list is
    // empty, yet listing succeeds.
    EXPECT_EQ(Subkeys(store, REG_ROOT_USERS, ""), std::vector<CString>{});

    // With no file to save to, loading still succeeds, but each write is refused and leaves no
    // trace in memory.
    CWineRegistryStore noFile("", "");
    ASSERT_EQ(noFile.Load(), HIVE_OK);
    EXPECT_FALSE(noFile.WriteValue(REG_ROOT_CURRENT_USER, "Software\\A", "v", SRegistryValue::Dword(1)));
    EXPECT_FALSE(noFile.KeyExists(REG_ROOT_CURRENT_USER, "Software\\A"));
}

TEST_F(WineRegistryStoreTest, ABrokenHiveIsReportedAndTheOthersStillLoad)
{
    m_tree.Write("prefix/system.reg", "not a hive\n");
    // Has to follow the write above, which creates the prefix folder; copy_file does not make
    // missing folders.
    fs::copy_file(fs::path(kFixturePrefix.Str()) / "user.reg", m_tree.Native("prefix/user.reg"));
    CWineRegistryStore store(m_tree.Path("prefix"), OwnHive());
    // The result and the error text tell of the broken system.reg, while user.reg beside it is
    // still loaded and can be read.
    EXPECT_EQ(store.Load(), HIVE_NOT_A_HIVE);
    EXPECT_NE(store.GetError().Find("system.reg"), -1);
    EXPECT_EQ(ReadText(store, REG_ROOT_CURRENT_USER, "Software\\Wine", "Version"), "win10");
}

TEST_F(WineRegistryStoreTest, ALinkLoopEndsAsAMissingKey)
{
    // Two keys marked as links: following Loop never arrives at a real key, and Dangling has no
    // SymbolicLinkValue to follow.
    const char* const kLoop = "WINE REGISTRY Version 2\n"
                              "[Software\\\\Loop]\n#link\n"
                              "\"SymbolicLinkValue\"=hex(6):5c,00,52,00,45,00,47,00,49,00,53,00,54,00,52,00,59,00,"
                              "5c,00,4d,00,61,00,63,00,68,00,69,00,6e,00,65,00,5c,00,53,00,6f,00,66,00,74,00,77,00,"
                              "61,00,72,00,65,00,5c,00,4c,00,6f,00,6f,00,70,00\n"
                              "[Software\\\\Dangling]\n#link\n";
    m_tree.Write("prefix/system.reg", kLoop);
    CWineRegistryStore store(m_tree.Path("prefix"), OwnHive());
    // Bad links do not make the hive invalid; they matter only when a path goes through them.
    ASSERT_EQ(store.Load(), HIVE_OK);
    EXPECT_FALSE(store.KeyExists(REG_ROOT_LOCAL_MACHINE, "Software\\Loop"));
    EXPECT_FALSE(store.KeyExists(REG_ROOT_LOCAL_MACHINE, "Software\\Dangling\\X"));
    // A write through the loop has no key to land in, so it must fail and not create one.
    EXPECT_FALSE(store.WriteValue(REG_ROOT_LOCAL_MACHINE, "Software\\Loop", "v", SRegistryValue::Dword(1)));
    EXPECT_TRUE(store.KeyExists(REG_ROOT_LOCAL_MACHINE, "Software"));
}

namespace {

// Wine's programs: on the PATH, or where Debian's wine64 package puts them.
CString FindWineProgram(const char* pszName, const char* pszDebianPath)
{
    if (const char* pszPath = std::getenv("PATH")) {
        std::string strPath = pszPath;
        // For "a:b" the starts are 0 and 2, then 4, which is past the size 3 and ends the loop.
        // The "<=" also lets an empty last entry through, which is skipped below.
        for (size_t nStart = 0; nStart <= strPath.size();) {
            size_t nEnd = strPath.find(':', nStart);
            if (nEnd == std::string::npos)
                nEnd = strPath.size();
            const fs::path candidate = fs::path(strPath.substr(nStart, nEnd - nStart)) / pszName;
            // An empty PATH entry would mean the current folder; the length check leaves it out.
            if (nEnd > nStart && access(candidate.c_str(), X_OK) == 0)
                return CString(candidate.string());
            nStart = nEnd + 1;
        }
    }
    return access(pszDebianPath, X_OK) == 0 ? CString(pszDebianPath) : CString();
}

// Changes environment variables for as long as the object lives, so that child processes inherit
// them, and puts the old state back at the end.
class CEnvironmentScope {
public:
    void Set(const char* pszName, const char* pszValue)
    {
        const char* pszOld = std::getenv(pszName);
        // The old value is copied because a later setenv can invalidate the pointer from getenv.
        // An empty optional records "was not set", which differs from set to an empty string.
        m_saved.push_back({pszName, pszOld ? std::optional<std::string>(pszOld) : std::nullopt});
        if (pszValue)
            setenv(pszName, pszValue, 1);
        else
            unsetenv(pszName);
    }
    ~CEnvironmentScope()
    {
        // Undone from last to first: if a variable goes from 1 to 2 to 3, the saved values are 1
        // and 2, and only the reverse order ends at 1.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// True only if the program starts, ends within the wait limit and returns 0. Its output is thrown
// away.
bool RunToEnd(const CString& strProgram, const std::vector<CString>& arguments)
{
    CChildProcess process;
    if (process.Start(strProgram, arguments, "", CChildProcess::kNullDevice, CChildProcess::kNullDevice) != 0)
        return false;
    if (process.Wait(240000) != CChildProcess::EWait::Ended) {
        // A program that hangs is stopped, so it cannot outlive the test and keep using the
        // temporary prefix.
        process.Terminate();
        return false;
    }
    process.WaitForEnd();
    return process.GetExitCode() == 0;
}

}  // namespace

TEST_F(WineRegistryStoreTest, ReadsTheHivesThatWineWrites)
{
    CString strWine = FindWineProgram("wine", "/usr/lib/wine/wine64");
    // Both searches share the Debian path, so this second one can only add a wine64 found on the
    // PATH.
    if (strWine.IsEmpty())
        strWine = FindWineProgram("wine64", "/usr/lib/wine/wine64");
    const CString strServer = FindWineProgram("wineserver", "/usr/lib/wine/wineserver");
    if (strWine.IsEmpty() || strServer.IsEmpty())
        GTEST_SKIP() << "wine is not installed: only the checked-in fixture hives are read";

    // Declared before the first Wine program runs. A failing ASSERT returns from the test early,
    // and the destructor restores the environment then too.
    CEnvironmentScope env;
    env.Set("WINEPREFIX", m_tree.Path("prefix").GetString());
    env.Set("WINEDEBUG", "-all");
    // An empty load order disables both libraries, which keeps wineboot from asking to install
    // Mono and Gecko.
    env.Set("WINEDLLOVERRIDES", "mscoree,mshtml=");
    env.Set("LC_ALL", "C.UTF-8");
    // Removes the variable, so Wine finds no X display to open windows on.
    env.Set("DISPLAY", nullptr);
    ASSERT_TRUE(RunToEnd(strWine, {"wineboot", "-i"}));
    const char* const kKey = "HKCU\\Software\\Tessaly Test";
    // Covers the value types along with awkward text: brackets and backslashes in data, a
    // backslash in a name, non-ASCII letters, empty data and the unnamed default (/ve). 305419896
    // is 0x12345678 in decimal.
    const std::vector<std::vector<CString>> adds = {
        {"/v", "plain", "/t", "REG_SZ", "/d", "hello [world] \\ back"},
        {"/v", "name\\x", "/t", "REG_SZ", "/d",
         "Gr\xfc\xdf"
         "e \x80"},  // Windows-1252
        {"/v", "exp", "/t", "REG_EXPAND_SZ", "/d", "%SystemRoot%\\x"},
        {"/v", "multi", "/t", "REG_MULTI_SZ", "/d", "one\\0two\\0three"},
        {"/v", "dw", "/t", "REG_DWORD", "/d", "305419896"},
        {"/v", "qw", "/t", "REG_QWORD", "/d", "0x123456789abcdef0"},
        {"/v", "bin", "/t", "REG_BINARY", "/d", "00ff10"},
        {"/v", "empty", "/t", "REG_SZ", "/d", ""},
        {"/ve", "/t", "REG_SZ", "/d", "default"},
    };
    for (const auto& arguments : adds) {
        std::vector<CString> command = {"reg", "add", kKey};
        command.insert(command.end(), arguments.begin(), arguments.end());
        // Makes reg overwrite without asking, since nobody is there to answer.
        command.push_back("/f");
        ASSERT_TRUE(RunToEnd(strWine, command)) << arguments[1];
    }
    // Waits until the Wine server has ended. It holds the registry in memory and writes the hives
    // out on its way down, so loading earlier could miss the new values.
    ASSERT_TRUE(RunToEnd(strServer, {"-w"}));

    CWineRegistryStore store(m_tree.Path("prefix"), OwnHive());
    ASSERT_EQ(store.Load(), HIVE_OK) << store.GetError();
    // Numbers are stored lowest byte first, so the 64-bit value runs from f0 to 12. In the
    // multi-string each part ends with a NUL and one more NUL closes the list.
    struct {
        const char* pszName;
        SRegistryValue value;
    } const rows[] = {
        {"plain", SRegistryValue::Text("hello [world] \\ back")},
        {"name\\x",
         SRegistryValue::Text("Gr\xfc\xdf"
                              "e \x80")},
        {"exp", SRegistryValue::Text("%SystemRoot%\\x", REG_EXPAND_SZ)},
        {"multi", {REG_MULTI_SZ, {'o', 'n', 'e', 0, 't', 'w', 'o', 0, 't', 'h', 'r', 'e', 'e', 0, 0}}},
        {"dw", SRegistryValue::Dword(0x12345678)},
        {"qw", {REG_QWORD, {0xf0, 0xde, 0xbc, 0x9a, 0x78, 0x56, 0x34, 0x12}}},
        {"bin", {REG_BINARY, {0x00, 0xff, 0x10}}},
        {"empty", SRegistryValue::Text("")},
        {"", SRegistryValue::Text("default")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        SRegistryValue value;
        ASSERT_TRUE(store.ReadValue(REG_ROOT_CURRENT_USER, "Software\\Tessaly Test", row.pszName, value));
        EXPECT_EQ(value, row.value);
    }
    EXPECT_EQ(ReadText(store, REG_ROOT_CLASSES_ROOT, ".ini", ""), "inifile");
    // Two links: Software\Wow6432Node\Classes, then Software\Classes\Wow6432Node\AppId.
    EXPECT_TRUE(store.KeyExists(REG_ROOT_LOCAL_MACHINE, "Software\\Wow6432Node\\Classes\\AppId"));
    EXPECT_EQ(ReadText(store, REG_ROOT_LOCAL_MACHINE,
                       "System\\CurrentControlSet\\Control\\Session Manager\\Environment", "OS"),
              "Windows_NT");
    EXPECT_TRUE(store.KeyExists(REG_ROOT_USERS, ".Default\\Software"));
    std::vector<CString> users;
    ASSERT_TRUE(store.ListSubkeys(REG_ROOT_USERS, "", users));
    // The default user and the one user of the new prefix.
    EXPECT_EQ(users.size(), 2u);
}
