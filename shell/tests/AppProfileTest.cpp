#include "shell/AppProfile.h"
#include "shell/RecentFileList.h"

#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

TEST(AppProfileTest, ValuesComeBackBySectionAndKeyAndTheFolderIsCreated)
{
    CTempTree tree;
    CAppProfile profile(tree.Path("Tessaly/AppData.ini"));
    EXPECT_EQ(profile.GetProfileString("Preferences", "LastAuthor", "nobody"), "nobody");
    EXPECT_EQ(profile.GetProfileInt("Preferences", "FilterOn", 7), 7);
    ASSERT_TRUE(profile.WriteProfileString("Preferences", "LastAuthor", "Ann"));
    ASSERT_TRUE(profile.WriteProfileInt("Preferences", "FilterOn", -2));
    EXPECT_EQ(profile.GetProfileString("preferences", "lastauthor", ""), "Ann");
    EXPECT_EQ(profile.GetProfileInt("Preferences", "FilterOn", 0), -2);
    ASSERT_TRUE(profile.WriteProfileString("Preferences", "LastAuthor", nullptr));
    EXPECT_EQ(profile.GetProfileString("Preferences", "LastAuthor", "gone"), "gone");
}

TEST(AppProfileTest, BinaryEntriesRoundTripAndBadTextIsRefused)
{
    CTempTree tree;
    CAppProfile profile(tree.Path("AppData.ini"));
    const std::vector<BYTE> placement = {0x2C, 0x00, 0xFF, 0x10};
    ASSERT_TRUE(profile.WriteProfileBinary("ResourcesDialog", "WindowPlacement", placement));
    std::vector<BYTE> read;
    ASSERT_TRUE(profile.GetProfileBinary("ResourcesDialog", "WindowPlacement", read));
    EXPECT_EQ(read, placement);
    for (const char* pszBad : {"ABC", "zz", ""}) {
        SCOPED_TRACE(pszBad);
        ASSERT_TRUE(profile.WriteProfileString("S", "K", pszBad));
        EXPECT_FALSE(profile.GetProfileBinary("S", "K", read));
        EXPECT_TRUE(read.empty());
    }
}

TEST(RecentFileListTest, NewestFirstWithoutDuplicatesAndAtMostSixteen)
{
    CTempTree tree;
    CAppProfile profile(tree.Path("AppData.ini"));
    CRecentFileList list(profile);
    for (int i = 0; i < 20; ++i) {
        CString strPath;
        strPath.Format("/p/project%d.ty8", i);
        list.Add(strPath);
    }
    list.Add("/P/PROJECT5.TY8");
    CRecentFileList reread(profile);
    reread.Load();
    ASSERT_EQ(reread.GetEntries().size(), 16u);
    EXPECT_EQ(reread.GetEntries()[0], "/P/PROJECT5.TY8");
    EXPECT_EQ(reread.GetEntries()[1], "/p/project19.ty8");
    EXPECT_EQ(std::count_if(reread.GetEntries().begin(), reread.GetEntries().end(),
                            [](const CString& s) { return s.CompareNoCase("/p/project5.ty8") == 0; }),
              1);
    reread.Remove("/p/project19.ty8");
    CRecentFileList after(profile);
    after.Load();
    EXPECT_EQ(after.GetEntries().size(), 15u);
    EXPECT_EQ(after.GetEntries()[1], "/p/project18.ty8");
}

TEST(RecentFileListTest, ARelativePathIsKeptAsTheFileItNamesFromTheCurrentFolder)
{
    CTempTree tree;
    CAppProfile profile(tree.Path("AppData.ini"));
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(tree.NativeRoot());
    struct {
        std::string strGiven;
        std::string strKept;
    } const rows[] = {
        {"app.ty8", tree.Root().Str() + "/app.ty8"},
        {"./sub/./app.ty8", tree.Root().Str() + "/sub/app.ty8"},
        {"../" + std::filesystem::path(tree.Root().Str()).filename().string() + "/app.ty8",
         tree.Root().Str() + "/app.ty8"},
        {"sub/../app.ty8", tree.Root().Str() + "/sub/../app.ty8"},  // "sub" may be a link: it stays
        {"/abs/app.ty8", "/abs/app.ty8"},
        {"C:\\Setups\\app.ty8", "C:\\Setups\\app.ty8"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strGiven);
        CRecentFileList list(profile);
        list.Add(row.strGiven.c_str());
        CRecentFileList reread(profile);
        reread.Load();
        ASSERT_FALSE(reread.GetEntries().empty());
        EXPECT_EQ(reread.GetEntries()[0], row.strKept.c_str());
    }
    std::filesystem::current_path(before);
}

TEST(RecentFileListTest, ProgramsThatAddAtOnceNeitherDoubleNorLoseEntries)
{
    CTempTree tree;
    const CString strIni = tree.Path("config/AppData.ini");
    constexpr int kWriters = 8;
    constexpr int kRounds = 6;
    std::vector<std::thread> writers;
    for (int nWriter = 0; nWriter < kWriters; ++nWriter)
        writers.emplace_back([&strIni, nWriter] {
            // Each its own profile and list, as each build program has.
            CAppProfile profile(strIni);
            for (int nRound = 0; nRound < kRounds; ++nRound) {
                CRecentFileList list(profile);
                list.Load();
                list.Add("/shared/app.ty8");
                CString strOwn;
                strOwn.Format("/own/writer%d.ty8", nWriter);
                list.Add(strOwn);
            }
        });
    for (std::thread& writer : writers)
        writer.join();
    CAppProfile profile(strIni);
    CRecentFileList list(profile);
    list.Load();
    const std::vector<CString>& entries = list.GetEntries();
    std::set<std::string> distinct;
    for (const CString& strEntry : entries)
        distinct.insert(strEntry.Str());
    EXPECT_EQ(distinct.size(), entries.size()) << "an entry is listed twice";
    EXPECT_EQ(entries.size(), static_cast<size_t>(kWriters + 1)) << "an entry was lost";
}
