/*
 * Checks the builder steps that collect banner and background images, language tables and fonts.
 * Tests describe screens, windows and languages in m_Builder.m_Parts, with real image and font
 * files where conversion or embedding matters, then compare m_Images, m_LanguageFiles or m_Fonts
 * and the log. Many problems are only logged while the step still returns 0, so the return value
 * and the lines are checked separately. The code page and the registered fonts belong to the whole
 * process, and the tests that change them restore them before they end.
 */
#include "builder/SetupBuilderBase.h"

#include "builder/BuildTimeImageConverter.h"
#include "builder/tests/BuildTestSupport.h"
#include "common/ISImageEx.h"
#include "common/VLTTFInfo.h"
#include "platform/base/CodePage.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/FontTestTools.h"
#include "platform/win32/SystemFonts.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "screens/TSYScreenBase.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Reads the raw bytes of any file; the language test also uses it for XML. The stream is binary
// and istreambuf_iterator skips no whitespace, so nothing is altered. A file that cannot be opened
// gives an empty vector.
std::vector<BYTE> ReadFontBytes(const char* pszPath)
{
    std::ifstream in(pszPath, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SetupBuilderBaseResourcesTest : public CBuildFixture {
protected:
    // The build folder receives the converted images, so it has to exist before a step is called.
    SetupBuilderBaseResourcesTest()
    {
        m_Builder.m_pSettings = &m_Settings;
        m_strBuildFolder = m_Tree.MakeFolder("build");
    }

    // The caller picks the list, because before, after and uninstall screens are collected under
    // different conditions.
    CTSYScreenBase* AddScreen(CObList& list, const char* pszName, int nBannerStyle)
    {
        auto* pScreen = new CTSYScreenBase;
        pScreen->m_Name = pszName;
        pScreen->m_BannerStyle = nBannerStyle;
        list.AddTail(pScreen);
        return pScreen;
    }
    // Writes a plain one-colour picture of the given size. EXPECT is used because ASSERT returns
    // without a value and cannot stand in a function that returns a CString.
    CString WriteImage(const std::string& name, int nWidth, int nHeight) const
    {
        CISImageEx image;
        EXPECT_EQ(image.Create(nWidth, nHeight, 24), 0u);
        EXPECT_EQ(image.Fill(RGB(10, 200, 30)), 0u);
        const CString strPath = m_Tree.Path(name);
        // The name may contain a folder, as in "themes/banner.png", which has to exist before the
        // image is saved.
        std::filesystem::create_directories(m_Tree.Native(name).parent_path());
        EXPECT_EQ(image.SaveFile(strPath, ISFMT_NONE), 0u);
        return strPath;
    }
    // Gives source path and use code in list order. In these tests code 1 goes with m_TBIMG, 2
    // with m_SBIMG and 3 with m_BDIMG.
    std::vector<std::pair<std::string, int>> Images() const
    {
        std::vector<std::pair<std::string, int>> images;
        for (const auto* pImage : ObjectsOf<const CImageInfo>(m_Builder.m_Images)) {
            images.emplace_back(pImage->m_strSourcePath.GetString(), pImage->m_nUseCode);
        }
        return images;
    }
    std::vector<std::string> TableNames() const
    {
        std::vector<std::string> names;
        for (const auto* pTable : ObjectsOf<const CTSYLanguageFile>(m_Builder.m_LanguageFiles))
            names.emplace_back(pTable->m_Language.m_Name);
        return names;
    }
    // An empty strMsgFile stands for a language without a message file of its own. The list keeps
    // the returned pointer.
    CTSYLanguageMap* AddBuildLanguage(const char* pszName, int nPrimary, BOOL bDefault, const CString& strMsgFile)
    {
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = pszName;
        pLanguage->m_Primary = nPrimary;
        pLanguage->m_Default = bDefault;
        pLanguage->m_MsgFile = strMsgFile;
        m_Builder.m_Parts.m_Languages.AddTail(pLanguage);
        return pLanguage;
    }

    CString m_strBuildFolder;
};

}  // namespace

TEST_F(SetupBuilderBaseResourcesTest, BannerImagesFollowTheBannerStyle)
{
    const CString strTop = WriteImage("top.png", 600, 400);
    CTSYScreenBase* pTopWithout = AddScreen(m_Builder.m_Parts.m_BeforeScreens, "Welcome", BANNER_TOP);
    CTSYScreenBase* pSideWithout = AddScreen(m_Builder.m_Parts.m_BeforeScreens, "Folder", BANNER_SIDE);
    CTSYScreenBase* pSideWithTop = AddScreen(m_Builder.m_Parts.m_BeforeScreens, "License", BANNER_SIDE);
    // The screen uses the side style, so this missing top image is not the one checked for
    // existence. It is collected all the same and fails only later, when it is converted.
    pSideWithTop->m_StyleData.m_TBIMG = m_Tree.Path("missing-top.png");
    pSideWithTop->m_StyleData.m_SBIMG = strTop;
    CTSYScreenBase* pTopMissing = AddScreen(m_Builder.m_Parts.m_AfterScreens, "Finish", BANNER_TOP);
    pTopMissing->m_StyleData.m_TBIMG = m_Tree.Path("gone.png");
    (void)pTopWithout;
    (void)pSideWithout;

    // Missing images are logged as errors, but they do not stop the step or change its result.
    ASSERT_EQ(m_Builder.ProcessUninstallImages(m_strBuildFolder), 0);
    EXPECT_TRUE(
        m_Builder.HasLine("Warning 7000: Screen \"Welcome\" uses top banner style but no image file specified"));
    EXPECT_TRUE(
        m_Builder.HasLine("Warning 7001: Screen \"Folder\" uses side banner style but no image file specified"));
    EXPECT_EQ(m_Builder.CountLinesWith("Warning 700"), 2);
    EXPECT_TRUE(m_Builder.HasLine("Error 2053: Image file not found (screen: Finish): " +
                                  std::string(m_Tree.Path("gone.png"))));
    EXPECT_TRUE(m_Builder.HasLine("Error 2057: Error saving converted image: " +
                                  std::string(m_Tree.Path("missing-top.png")) + " :: File not found."));
    // The image that failed to convert keeps its entry, while gone.png, missing for the style its
    // screen uses, never gets one.
    const std::vector<std::pair<std::string, int>> images = {{std::string(m_Tree.Path("missing-top.png")), 1},
                                                             {std::string(strTop), 2}};
    EXPECT_EQ(Images(), images);
    const auto* pConverted = static_cast<const CImageInfo*>(m_Builder.m_Images.GetTail());
    // The failed conversion used up no number: the second entry in the list is the first file
    // written, VLIMG1.BMP.
    EXPECT_STREQ(pConverted->m_strConvertedPath, m_Tree.Path("build/VLIMG1.BMP"));
}

TEST_F(SetupBuilderBaseResourcesTest, OneEntryPerImageAndKind)
{
    const CString strImage = WriteImage("shared.png", 50, 40);
    for (const char* pszName : {"One", "Two"}) {
        CTSYScreenBase* pScreen = AddScreen(m_Builder.m_Parts.m_BeforeScreens, pszName, BANNER_TOP);
        pScreen->m_StyleData.m_TBIMG = strImage;
        pScreen->m_StyleData.m_BDIMG = strImage;
    }
    ASSERT_EQ(m_Builder.ProcessUninstallImages(m_strBuildFolder), 0);
    // Two screens use the picture in two roles each. The four uses shrink to two entries because
    // path and use code together identify an image, and each entry has its own converted file.
    const std::vector<std::pair<std::string, int>> images = {{std::string(strImage), 1}, {std::string(strImage), 3}};
    EXPECT_EQ(Images(), images);
    EXPECT_TRUE(m_Tree.Exists("build/VLIMG1.BMP"));
    EXPECT_TRUE(m_Tree.Exists("build/VLIMG2.BMP"));
}

TEST_F(SetupBuilderBaseResourcesTest, ThemeFilesReplaceTheImageNames)
{
    const CString strThemeImage = WriteImage("themes/banner.png", 20, 20);
    // Maps the bare name used by the screens to the file the theme supplies.
    m_Document.m_ThemeFiles["banner.png"] = strThemeImage.GetString();
    AddScreen(m_Builder.m_Parts.m_BeforeScreens, "Themed", BANNER_TOP)->m_StyleData.m_TBIMG = "banner.png";
    CTSYScreenBase* pOwn = AddScreen(m_Builder.m_Parts.m_BeforeScreens, "Own", BANNER_TOP);
    pOwn->m_StyleData.m_TBIMG = "banner.png";
    // This screen opts out of the project theme, so its "banner.png" is taken literally and not
    // found, although the other screen resolves the same name.
    pOwn->m_OverrideProjTheme = TRUE;
    ASSERT_EQ(m_Builder.ProcessUninstallImages(m_strBuildFolder), 0);
    EXPECT_EQ(Images().front(), std::make_pair(std::string(strThemeImage), 1));
    EXPECT_TRUE(m_Builder.HasLine("Error 2053: Image file not found (screen: Own): banner.png"));
}

TEST_F(SetupBuilderBaseResourcesTest, UninstallScreensCountOnlyWithAnUninstaller)
{
    // A top banner without an image would raise warning 7000 if this screen were visited, so the
    // warning count of 0 below proves that it was skipped.
    AddScreen(m_Builder.m_Parts.m_UninstallData.m_BeforeScreens, "Bye", BANNER_TOP);
    m_Builder.m_Parts.m_UninstallData.m_CreateUninstall = FALSE;
    m_Builder.m_Parts.m_DuringScreens.m_ShowProgress = 0;
    ASSERT_EQ(m_Builder.ProcessUninstallImages(m_strBuildFolder), 0);
    // With the uninstaller and the progress display both switched off, two groups of screens are
    // still gone through.
    EXPECT_EQ(m_Builder.CountLinesWith("> Collecting images from "), 2);
    EXPECT_EQ(m_Builder.GetWarningCount(), 0);
}

TEST_F(SetupBuilderBaseResourcesTest, BackgroundImageMustExistAndIsNotCut)
{
    CMainWindowSettings& window = m_Builder.m_Parts.m_UninstallData.m_WindowSettings;
    window.m_ShowBackGroundWindow = 1;
    window.m_WindowAppearance = WINDOW_APPEARANCE_IMAGE;
    window.m_ImageFile = m_Tree.Path("none.png");
    // Unlike a missing banner image, a missing background image ends the step with its error
    // number.
    EXPECT_EQ(m_Builder.ProcessUninstallImages(m_strBuildFolder), 2054);
    EXPECT_EQ(m_Builder.m_Lines.back(),
              "Error 2054: Uninstall Background image was not found: " + std::string(m_Tree.Path("none.png")));

    window.m_ImageFile = WriteImage("background.png", 600, 400);
    m_Builder.m_Lines.clear();
    ASSERT_EQ(m_Builder.ProcessUninstallImages(m_strBuildFolder), 0);
    CISImageEx converted;
    // Taking the head relies on the failed first run having left no entry in front of the
    // background image.
    ASSERT_EQ(converted.LoadFile(static_cast<const CImageInfo*>(m_Builder.m_Images.GetHead())->m_strConvertedPath), 0u);
    // The width of the source, 600, must come through the conversion unchanged.
    EXPECT_EQ(converted.GetWidth(), 600);
}

TEST_F(SetupBuilderBaseResourcesTest, LanguageWithoutItsOwnMessagesSpeaksWithTheDefaultTexts)
{
    AddBuildLanguage("English", 9, TRUE, TESSALY_SOURCE_DATA_DIR "/Languages/english.xml");
    AddBuildLanguage("German", 7, FALSE, TESSALY_SOURCE_DATA_DIR "/Languages/german.xml");
    CTSYLanguageMap* pDutch = AddBuildLanguage("Dutch", 19, FALSE, "");
    // A second language marked as default, and without messages, gets no table; it is absent from
    // the names expected below.
    AddBuildLanguage("Second default", 12, TRUE, "");
    ASSERT_EQ(m_Builder.ProcessLanguages(m_strBuildFolder), 0);
    EXPECT_EQ(TableNames(), (std::vector<std::string>{"English", "German", "Dutch"}));
    const auto* pDefault = static_cast<const CTSYLanguageFile*>(m_Builder.m_LanguageFiles.GetHead());
    const auto* pCopy = static_cast<const CTSYLanguageFile*>(m_Builder.m_LanguageFiles.GetTail());
    EXPECT_TRUE(pDefault->m_Language.m_Default);
    // The Dutch table is a copy of the default texts but keeps its own identity. If the default
    // flag were copied as well, two tables would claim to be the default.
    EXPECT_FALSE(pCopy->m_Language.m_Default);
    EXPECT_EQ(pCopy->m_Language.m_Primary, pDutch->m_Primary);
    // Compared with the default table instead of a fixed number, so the test holds when messages
    // are added to english.xml.
    ASSERT_EQ(pCopy->m_Messages.GetCount(), pDefault->m_Messages.GetCount());
    EXPECT_STREQ(pCopy->FindMessage("IDS_HEADER_TEXT")->m_Text, "Header");
    EXPECT_TRUE(m_Builder.HasLine("> Language added: Dutch (Using default language strings)"));
}

TEST_F(SetupBuilderBaseResourcesTest, FontsAreCollectedOnceAndExcludedFacesNever)
{
    // The test needs a real installed font, so a machine without it skips the test instead of
    // failing.
    if (!std::filesystem::exists(fonttest::kDejaVuSans))
        GTEST_SKIP() << fonttest::kDejaVuSans << " is missing (Debian's fonts-dejavu-core)";
    CMainWindowSettings& window = m_Builder.m_Parts.m_ProjectData.m_MainWindowSettings;
    window.m_ShowBackGroundWindow = 1;
    window.m_Headline = "Title";
    // An empty text needs no font, so the subheading's font, which is not set here, must not add
    // to the count.
    window.m_SubHeading.Empty();
    window.m_Footer = "Footer";
    window.m_HeadingFont.m_FaceName = "DejaVu Sans";
    window.m_FooterFont.m_FaceName = "DejaVu Sans";
    // The same face in another weight is a separate font. The heading and the footer therefore
    // give the two expected entries.
    window.m_FooterFont.m_Weight = 700;
    CTSYScreenBase* pScreen = AddScreen(m_Builder.m_Parts.m_BeforeScreens, "Welcome", BANNER_TOP);
    pScreen->m_StyleData.m_CstFnts = TRUE;
    for (CVLFont& font : pScreen->m_StyleData.m_Fonts) {
        // Repeats the heading font for the screen, which must not add further entries.
        font = window.m_HeadingFont;
    }
    pScreen->m_StyleData.m_Fonts[4].m_FaceName = "Excluded Face";
    // Written in lower case on purpose: the screen asks for "Excluded Face", and the exclusion has
    // to match without regard to case.
    m_Document.m_ExcludedFonts.AddTail("excluded face");

    ASSERT_EQ(m_Builder.CollectFonts(), 0);
    EXPECT_EQ(m_Builder.m_Fonts.m_Fonts.GetCount(), 2);
    EXPECT_EQ(m_Builder.CountLinesWith("> Font added: DejaVu Sans"), 2);
    EXPECT_EQ(m_Builder.CountLinesWith("Excluded"), 0);
}

TEST_F(SetupBuilderBaseResourcesTest, NonEmbeddableFontIsAWarning)
{
    if (!std::filesystem::exists(fonttest::kDejaVuSans))
        GTEST_SKIP() << fonttest::kDejaVuSans << " is missing (Debian's fonts-dejavu-core)";
    const std::string strFile = m_Tree.Path("restricted.ttf").GetString();
    // Builds a font with a family name of its own, so that the lookup cannot fall back on the
    // installed DejaVu Sans. The value 0x0002 in the embedding flags marks a font whose licence
    // forbids embedding.
    std::vector<BYTE> font = fonttest::WithEmbeddingFlags(
        fonttest::RenameFamily(ReadFontBytes(fonttest::kDejaVuSans), "DejaVu Sans", "TessaPipeNE"), 0x0002);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the font is registered from it.
    std::ofstream(strFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    ASSERT_TRUE(CSystemFonts::AddProcessFont(strFile.c_str()));
    CTSYScreenBase* pScreen = AddScreen(m_Builder.m_Parts.m_BeforeScreens, "Welcome", BANNER_TOP);
    pScreen->m_StyleData.m_CstFnts = TRUE;
    for (CVLFont& screenFont : pScreen->m_StyleData.m_Fonts)
        screenFont.m_FaceName = "TessaPipeNE";
    // EXPECT and not ASSERT, so that the cleanup on the next line runs even if this check fails.
    // The registered font would otherwise stay visible to later tests in the process.
    EXPECT_EQ(m_Builder.CollectFonts(), 0);
    CSystemFonts::RemoveProcessFonts();
    EXPECT_TRUE(m_Builder.HasLine("Warning 7002: Cannot include font \"TessaPipeNE\" with this application. It is a "
                                  "non-embeddable font."));
    // The font is left out entirely, though the step itself succeeds.
    EXPECT_EQ(m_Builder.m_Fonts.m_Fonts.GetCount(), 0);
}

TEST_F(SetupBuilderBaseResourcesTest, AMessageFileReadInAPageThatLacksSomeOfItsCharactersSaysHowMany)
{
    const std::string strEnglish = TESSALY_SOURCE_DATA_DIR "/Languages/english.xml";
    const std::string strGerman = TESSALY_SOURCE_DATA_DIR "/Languages/german.xml";
    AddBuildLanguage("English", 9, TRUE, strEnglish.c_str());
    AddBuildLanguage("German", 7, FALSE, strGerman.c_str());
    // Code page 1251 is Cyrillic. The setting applies to the whole process, so it must be put back
    // before the test can end early.
    ASSERT_TRUE(CCodePage::SetACP(1251));
    // The result is only stored here; asserting it at once could leave the test with 1251 still
    // active.
    const int nResult = m_Builder.ProcessLanguages(m_strBuildFolder);
    int nLost = 0;  // the file's UTF-8 characters that 1251 lacks: its umlauts and sharp s
    // The expected number is worked out from the file itself while 1251 is still active, so it
    // follows later edits of german.xml. This must stay ahead of the switch back to 1252.
    const std::vector<BYTE> german = ReadFontBytes(strGerman.c_str());
    (void)CCodePage::FromUtf8(std::string(german.begin(), german.end()), &nLost);
    ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
    ASSERT_EQ(nResult, 0);
    // Guards against an empty test: with no lost characters the German line would have nothing to
    // report.
    EXPECT_GT(nLost, 0);
    // The English file loses nothing in 1251, so its line carries the path alone, with no count.
    EXPECT_TRUE(m_Builder.HasLine("> Default language added: English (" + strEnglish + ")"));
    EXPECT_TRUE(m_Builder.HasLine("> Language added: German (" + strGerman + "; " + std::to_string(nLost) +
                                  " character(s) that code page 1251 cannot hold became \"?\")"));
}
