/*
 * Runs CTSYThemeManager against real files in a temporary tree: loading, lookup, path resolution,
 * theming of screens, saving, creating and deleting. The fixture passes the tree's "user" folder
 * to the manager, and Load() reads "program" first and "user" second, so a test has to write its
 * theme files before it calls Load(). Results are checked in the manager's list and, where files
 * are written or removed, on disk as well. The test of the binary form works on theme objects
 * alone, and the last test reads the source data's themes instead of the tree.
 */
#include "screens/TSYThemeManager.h"

#include "common/ObjectListFunctions.h"
#include "common/tests/ArchiveTestSupport.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYThemeData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The strings go in unescaped, so names and banners must not contain XML markup characters.
std::string ThemeXml(const std::string& strName, int nDefault, const std::string& strBanner = "")
{
    return "<TSY7ThemeData><Name>" + strName + "</Name><IsDefault>" + std::to_string(nDefault) +
        "</IsDefault><StyleData><TBIMG>" + strBanner + "</TBIMG></StyleData></TSY7ThemeData>";
}

class TSYThemeManagerTest : public testing::Test {
protected:
    TSYThemeManagerTest() : m_manager(m_tree.Path("user")) {}

    // A failed ASSERT_TRUE in here leaves only this helper; the calling test carries on with
    // whatever was loaded.
    void Load()
    {
        CStringList folders;
        folders.AddTail(m_tree.Path("program"));
        folders.AddTail(m_tree.Path("user"));
        ASSERT_TRUE(m_manager.LoadThemes(folders));
    }
    // Keeps the list's own order, so comparing the result checks the order of the themes as well
    // as their names.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto* pTheme : ObjectsOf<const CTSYThemeData>(m_manager.GetList()))
            names.emplace_back(pTheme->m_Name.GetString());
        return names;
    }

    // Must stay declared before m_manager: members are built in declaration order, and the
    // manager's constructor argument is a path taken from this tree.
    CTempTree m_tree;
    CTSYThemeManager m_manager;
};

}  // namespace

TEST_F(TSYThemeManagerTest, LaterFoldersReplaceThemesOfTheSameName)
{
    m_tree.Write("program/A/A.xml", ThemeXml("A", 1, "program.png"));
    m_tree.Write("program/B/B.xml", ThemeXml("B", 1));
    // Three files that must yield no theme without failing the load: XML that is cut off, a
    // foreign root element, and a theme without a name.
    m_tree.Write("program/broken/broken.xml", "<TSY7ThemeData><Name>x</Name>");
    m_tree.Write("program/other/other.xml", "<Settings><Name>y</Name></Settings>");
    m_tree.Write("program/noname/noname.xml", "<TSY7ThemeData><StyleData/></TSY7ThemeData>");
    // Same name as the program's A but in the later folder, with another banner and no default
    // mark.
    m_tree.Write("user/A/A.xml", ThemeXml("A", 0, "user.png"));
    Load();
    // The replaced A gives up its place: the user's A now comes after B.
    EXPECT_EQ(Names(), (std::vector<std::string>{"B", "A"}));
    const CTSYThemeData* pA = m_manager.FindTheme("A");
    ASSERT_NE(pA, nullptr);
    EXPECT_EQ(pA->m_Style.m_TBIMG, "user.png");
    EXPECT_EQ(pA->m_strThemeFolder, m_tree.Path("user/A"));
    // Lookup by name is case-sensitive.
    EXPECT_EQ(m_manager.FindTheme("a"), nullptr);
    // Only the first theme marked default keeps the mark; it was the program's A.
    EXPECT_FALSE(m_manager.FindTheme("B")->m_IsDefault);
    // The first folder handed to LoadThemes is reported, not the user folder given to the
    // constructor.
    EXPECT_EQ(m_manager.GetThemesFolder(), m_tree.Path("program"));
}

TEST_F(TSYThemeManagerTest, ThemeFilePathsResolveOnlyPlainNamesInTheProjectTheme)
{
    m_tree.Write("user/Blue/Blue.xml", ThemeXml("Blue", 0));
    m_tree.Write("user/Blue/banner.png");
    m_tree.Write("user/secret.txt");
    Load();
    // With FALSE, a name that exists in the named theme's folder becomes a full path. In the other
    // cases below the name comes back unchanged.
    EXPECT_EQ(m_manager.GetThemeFilePath("banner.png", FALSE, "Blue"), m_tree.Path("user/Blue/banner.png"));
    // TRUE switches the lookup off, even though Blue does have this file.
    EXPECT_EQ(m_manager.GetThemeFilePath("banner.png", TRUE, "Blue"), "banner.png");
    EXPECT_EQ(m_manager.GetThemeFilePath("missing.png", FALSE, "Blue"), "missing.png");
    EXPECT_EQ(m_manager.GetThemeFilePath("banner.png", FALSE, "Unknown"), "banner.png");
    // The file really exists one level above Blue, so it is the form of the name that keeps it
    // from resolving, not a missing file.
    EXPECT_EQ(m_manager.GetThemeFilePath("../secret.txt", FALSE, "Blue"), "../secret.txt");
    EXPECT_EQ(m_manager.GetThemeFilePath("", FALSE, "Blue"), "");
}

TEST_F(TSYThemeManagerTest, ThemingAllScreensFallsBackToTheDefaultTheme)
{
    m_tree.Write("program/Default/Default.xml", ThemeXml(kDefaultThemeName, 1, "default.png"));
    Load();
    CObList before;
    CObList after;
    auto* pPlain = new CTSYScreenBase;
    auto* pOwn = new CTSYScreenBase;
    // The override flag is what makes this screen keep "own.png" when the theme is applied.
    pOwn->m_OverrideProjTheme = TRUE;
    pOwn->m_StyleData.m_TBIMG = "own.png";
    before.AddTail(pPlain);
    after.AddTail(pOwn);
    // No theme has this name, so the call falls back to the default theme and writes that name
    // back into the string.
    CString strProjectTheme = "Gone";
    // The null entry stands for an absent list; it is skipped, and the list after it is still
    // processed.
    EXPECT_TRUE(m_manager.ApplyThemeToAllScreens("", strProjectTheme, {&before, nullptr, &after}));
    EXPECT_EQ(strProjectTheme, kDefaultThemeName);
    EXPECT_EQ(pPlain->m_StyleData.m_TBIMG, "default.png");
    EXPECT_EQ(pOwn->m_StyleData.m_TBIMG, "own.png");
    EXPECT_FALSE(m_manager.ApplyThemeToScreen(nullptr, nullptr, strProjectTheme));
    // Theming a single screen has no fallback: an unknown name simply fails.
    EXPECT_FALSE(m_manager.ApplyThemeToScreen(pPlain, nullptr, "Unknown"));

    CRecordingUserInterface ui;
    // LoadThemes is never called on this manager, so it finds neither the project theme nor the
    // default one.
    CTSYThemeManager empty(m_tree.Path("user"));
    // A marker value: if it survives, the failed call has not touched the style.
    pPlain->m_StyleData.m_TBIMG = "kept.png";
    // Set again because the successful call above replaced it with the default name.
    strProjectTheme = "Gone";
    EXPECT_FALSE(empty.ApplyThemeToAllScreens("", strProjectTheme, {&before}));
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(
        ui.Boxes()[0].strText,
        "Error: Could not locate project theme or Default theme. You should re-install the program and try again.");
    EXPECT_EQ(ui.Boxes()[0].strCaption, "Error");
    EXPECT_EQ(pPlain->m_StyleData.m_TBIMG, "kept.png");
    // The build says it as its own error instead.
    EXPECT_FALSE(empty.ApplyThemeToAllScreens("", strProjectTheme, {&before}, false));
    // Still the one box from the earlier call: with false as the last argument the failure is told
    // only by the return value.
    EXPECT_EQ(ui.Boxes().size(), 1u);
    // The screens were created with new and the lists are plain CObList objects, so they are
    // deleted here, after their last use.
    DeleteAllObjects(before);
    DeleteAllObjects(after);
}

TEST_F(TSYThemeManagerTest, SavedThemesReadBack)
{
    CTSYThemeData theme;
    theme.m_Name = "Saved";
    theme.m_strThemeFolder = m_tree.Path("user/Saved");
    theme.m_strThemeFile = m_tree.Path("user/Saved/Saved.xml");
    theme.m_Style.m_TBBG = 0x00336699;
    // Saving does not create the theme's folder; it fails until the folder exists.
    EXPECT_FALSE(m_manager.SaveTheme(&theme));
    EXPECT_EQ(m_manager.GetLastErrorText(), "Could not locate theme folder: \"" + m_tree.Path("user/Saved") + "\"");
    m_tree.MakeFolder("user/Saved");
    ASSERT_TRUE(m_manager.SaveTheme(&theme));
    // A successful save also clears the error text left by the failed one.
    EXPECT_EQ(m_manager.GetLastErrorText(), "");
    // The local theme object was never added to the set, so finding "Saved" afterwards proves that
    // the file was written and can be read.
    Load();
    const CTSYThemeData* pRead = m_manager.FindTheme("Saved");
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->m_Style.m_TBBG, 0x00336699u);
    EXPECT_FALSE(m_manager.SaveTheme(nullptr));
}

TEST_F(TSYThemeManagerTest, ANewThemeFromAThemeTakesItsImagesButNotItsFile)
{
    m_tree.Write("program/Blue/Blue.xml", ThemeXml("Blue", 1, "banner.png"));
    m_tree.Write("program/Blue/banner.png", "png");
    m_tree.Write("program/Blue/notes.xml", "<x/>");
    Load();
    // The source lies in the program folder, yet the new theme goes to the user folder given to
    // the constructor.
    ASSERT_TRUE(m_manager.CreateThemeFromTheme(m_manager.FindTheme("Blue"), "My Blue"));
    const CTSYThemeData* pNew = m_manager.FindTheme("My Blue");
    ASSERT_NE(pNew, nullptr);
    // Blue carries the default mark; the copy must not take it over.
    EXPECT_FALSE(pNew->m_IsDefault);
    EXPECT_EQ(pNew->m_strThemeFile, m_tree.Path("user/My Blue/My Blue.xml"));
    EXPECT_EQ(m_tree.Read("user/My Blue/banner.png"), "png");
    EXPECT_FALSE(m_tree.Exists("user/My Blue/Blue.xml"));
    // notes.xml is not Blue's own theme file, yet it is left behind too, while the image is
    // copied.
    EXPECT_FALSE(m_tree.Exists("user/My Blue/notes.xml"));
    EXPECT_TRUE(m_tree.Exists("user/My Blue/My Blue.xml"));
    EXPECT_EQ(Names().back(), "My Blue");
}

TEST_F(TSYThemeManagerTest, ThemeNamesThatWouldLeaveTheUserFolderAreRefused)
{
    m_tree.Write("user/Blue/Blue.xml", ThemeXml("Blue", 0));
    Load();
    const CStyleData style;
    // Empty, the two dot names, and names with either kind of slash, relative or absolute.
    for (const char* pszName : {"", ".", "..", "../Escaped", "a/b", "a\\b", "/tmp/x"}) {
        SCOPED_TRACE(pszName);
        EXPECT_FALSE(m_manager.CreateThemeFromTheme(m_manager.FindTheme("Blue"), pszName));
        EXPECT_EQ(m_manager.GetLastErrorText(), CString("Invalid theme name: \"") + pszName + "\"");
        // Creating from a screen refuses the same names as creating from a theme.
        EXPECT_FALSE(m_manager.CreateThemeFromScreen(&style, pszName));
    }
    // "../Escaped" seen from "user" would have landed directly in the root of the tree.
    EXPECT_FALSE(m_tree.Exists("Escaped"));
    EXPECT_EQ(Names(), std::vector<std::string>{"Blue"});
}

TEST_F(TSYThemeManagerTest, ANewThemeFromAScreenCopiesItsImages)
{
    m_tree.Write("user/Blue/Blue.xml", ThemeXml("Blue", 0));
    m_tree.Write("user/Blue/side.png", "side");
    Load();
    CStyleData style;
    style.m_TBIMG = m_tree.Write("pictures/top.png", "top");
    style.m_SBIMG = "side.png";  // a name of the project theme
    // The third argument names the theme whose folder supplies images given by plain name, here
    // side.png from Blue.
    ASSERT_TRUE(m_manager.CreateThemeFromScreen(&style, "Mine", "Blue"));
    const CTSYThemeData* pNew = m_manager.FindTheme("Mine");
    ASSERT_NE(pNew, nullptr);
    // The new theme stores the bare file name, although the screen gave a full path.
    EXPECT_EQ(pNew->m_Style.m_TBIMG, "top.png");
    EXPECT_EQ(pNew->m_Style.m_SBIMG, "side.png");
    EXPECT_EQ(m_tree.Read("user/Mine/top.png"), "top");
    EXPECT_EQ(m_tree.Read("user/Mine/side.png"), "side");
    EXPECT_EQ(style.m_TBIMG, m_tree.Path("pictures/top.png"));  // the screen's own style is left alone

    style.m_BDIMG = m_tree.Path("pictures/missing.png");
    EXPECT_FALSE(m_manager.CreateThemeFromScreen(&style, "Broken", "Blue"));
    EXPECT_EQ(m_manager.GetLastErrorText(),
              "Failed to copy file: " + m_tree.Path("pictures/missing.png") + " > " +
                  m_tree.Path("user/Broken/missing.png"));
    // A failed copy keeps the theme out of the set, but the folder already made for it stays on
    // disk.
    EXPECT_EQ(m_manager.FindTheme("Broken"), nullptr);
    EXPECT_TRUE(m_tree.Exists("user/Broken"));
}

TEST_F(TSYThemeManagerTest, DeletingAThemeTouchesOnlyItsOwnFolder)
{
    m_tree.Write("user/Own/Own.xml", ThemeXml("Own", 0));
    m_tree.Write("user/Own/banner.png");
    // Lies directly in the user folder, so this theme's folder is the themes folder itself and
    // must not be removed with it.
    m_tree.Write("user/Loose.xml", ThemeXml("Loose", 0));
    m_tree.Write("user/keep.png");
    // Two themes share one folder, so deleting the first may remove only its own file.
    m_tree.Write("user/Pair/First.xml", ThemeXml("First", 0));
    m_tree.Write("user/Pair/Second.xml", ThemeXml("Second", 0));
    m_tree.Write("outside/precious.txt");
    std::filesystem::create_directory_symlink(m_tree.Native("outside"), m_tree.Native("user/Link"));
    Load();
    // Own, Loose, First and Second; the linked folder holds no theme yet.
    ASSERT_EQ(m_manager.GetList().GetCount(), 4);
    // A theme whose folder is a link to elsewhere: its folder lies outside the themes folders.
    const CStyleData style;
    // Link.xml is written through the link and so ends up in "outside".
    ASSERT_TRUE(m_manager.CreateThemeFromScreen(&style, "Link"));

    m_manager.DeleteTheme(m_manager.FindTheme("Own"));
    EXPECT_FALSE(m_tree.Exists("user/Own"));
    m_manager.DeleteTheme(m_manager.FindTheme("Loose"));
    EXPECT_FALSE(m_tree.Exists("user/Loose.xml"));
    EXPECT_TRUE(m_tree.Exists("user/keep.png"));
    m_manager.DeleteTheme(m_manager.FindTheme("First"));
    EXPECT_FALSE(m_tree.Exists("user/Pair/First.xml"));
    EXPECT_TRUE(m_tree.Exists("user/Pair/Second.xml"));
    // The theme leaves the list, but nothing behind the link is deleted, not even its own
    // Link.xml.
    m_manager.DeleteTheme(m_manager.FindTheme("Link"));
    EXPECT_TRUE(m_tree.Exists("outside/precious.txt"));
    EXPECT_TRUE(m_tree.Exists("outside/Link.xml"));
    EXPECT_EQ(Names(), std::vector<std::string>{"Second"});

    CTSYThemeData foreign;
    m_manager.DeleteTheme(&foreign);  // not in the set: nothing happens
    m_manager.DeleteTheme(nullptr);
    EXPECT_EQ(m_manager.GetList().GetCount(), 1);
}

TEST_F(TSYThemeManagerTest, BinaryFormOfATheme)
{
    CTSYThemeData theme;
    theme.m_IsDefault = TRUE;
    theme.m_Name = "Blue";
    theme.m_strThemeFile = "/t/Blue/Blue.xml";
    theme.m_strThemeFolder = "/t/Blue";
    theme.m_Style.m_TBIMG = "banner.png";
    // Fixes the byte layout: two 32-bit ones, then name, file and folder, then the bytes of the
    // style. Reordering the fields in Serialize would fail here even if a round trip still worked.
    std::vector<BYTE> expected =
        CExpectedBytes().U32(1).U32(1).Str("Blue").Str("/t/Blue/Blue.xml").Str("/t/Blue").Bytes();
    const std::vector<BYTE> style = StoreBytes(theme.m_Style);
    expected.insert(expected.end(), style.begin(), style.end());
    EXPECT_EQ(StoreBytes(theme), expected);
    CTSYThemeData copy;
    ASSERT_TRUE(BinaryCopy(theme, copy));
    EXPECT_EQ(copy.m_Name, "Blue");
    EXPECT_EQ(copy.m_strThemeFolder, "/t/Blue");
    EXPECT_EQ(copy.m_Style.m_TBIMG, "banner.png");
}

TEST_F(TSYThemeManagerTest, TheShippedDefaultThemeLoads)
{
    CStringList folders;
    folders.AddTail(CString(TESSALY_SOURCE_DATA_DIR) + "/Themes");
    ASSERT_TRUE(m_manager.LoadThemes(folders));
    const CTSYThemeData* pDefault = m_manager.FindTheme(kDefaultThemeName);
    ASSERT_NE(pDefault, nullptr);
    EXPECT_TRUE(pDefault->m_IsDefault);
}
