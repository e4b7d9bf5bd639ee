// The style page in the Screen Properties sheet (screen mode) and alone in a sheet of the tests as the
// theme page holds it (theme mode): which rows may change, the project theme's style and folder when the
// override changes, the offsets' summaries, the picked images and the help topics.

#include "screendesign/ui/ScreenPropsStyle.h"

#include "common/PathHelpers.h"
#include "common/ui/VLResizePropSheet.h"
#include "document/DesignDoc.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "screendesign/ui/NewThemeName.h"
#include "screendesign/ui/tests/ScreenPropsPagesFixture.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYThemeData.h"

#include <wx/propgrid/propgrid.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using R = CStyleGridRows;

// Checks the style page from both sides: the flags and values of its grid rows, and the CStyleData
// behind them. In screen mode an edit reaches the screen's m_StyleData while the sheet is still
// open, and Cancel puts the earlier style back. In theme mode the page edits a style owned by the
// test, and the sample screen follows it. Tests using the Screen Properties sheet reach the page
// through StylePage, and Change sends edits through the grid so that they act as a user's would.
class ScreenPropsStyleTest : public CScreenPropsPagesFixture {
protected:
    static CScreenPropsStyle& StylePage(CScreenPropsPropertySheet& sheet)
    {
        TurnTo(sheet, 2);
        return *Page<CScreenPropsStyle>(sheet, 2);
    }
    static bool IsReadOnly(const CScreenPropsStyle& page, int nId)
    {
        // Reads the flag of the row itself. Whether the whole grid is enabled is a separate state,
        // which the tests check on its own.
        return page.GetRow(nId)->HasFlag(wxPG_PROP_READONLY) != 0;
    }
    static void Change(CScreenPropsStyle& page, int nId, const wxVariant& value)
    {
        // ChangePropertyValue validates the value and sends the grid's change event, as typing
        // would. Setting the property's value directly would bypass the page's handling.
        page.GetGrid()->ChangePropertyValue(page.GetRow(nId), value);
    }
    const CTSYThemeData& ProjectTheme()
    {
        const CTSYThemeData* pTheme = Doc().m_ThemeManager.FindTheme(Doc().m_Parts.m_ProjectData.m_ProjectTheme);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(pTheme, nullptr);
        return *pTheme;
    }
};

}  // namespace

TEST_F(ScreenPropsStyleTest, WithoutTheOverrideEveryRowIsReadOnlyAndTheGridAndBannerChoiceAreOff)
{
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    // The rest of the test means something only if the sample screen starts without the override.
    ASSERT_FALSE(pWelcome->m_OverrideProjTheme);
    (void)Show(pWelcome, [](CScreenPropsPropertySheet& sheet) {
        CScreenPropsStyle& page = StylePage(sheet);
        // Category rows are only headings, so they are left out. The row's number is printed on
        // failure to show which one was editable.
        for (const R::SRow& row : R::GetRows())
            if (row.kind != R::ROW_CATEGORY) {
                EXPECT_TRUE(IsReadOnly(page, row.nId)) << row.nId;
            }
        EXPECT_FALSE(page.GetGrid()->IsThisEnabled());
        for (int nId : {CScreenPropsStyle::ID_TOP_BANNER, CScreenPropsStyle::ID_SIDE_BANNER,
                        CScreenPropsStyle::ID_NO_BANNER, CScreenPropsStyle::ID_BANNER_LABEL})
            EXPECT_FALSE(IsEnabled(page, nId)) << nId;
        EXPECT_STREQ(page.GetHelpTopic(), "STATIC_TEXT_STYLE");
        PressButton(sheet, wxID_CANCEL);
    });
}

TEST_F(ScreenPropsStyleTest, TheCustomSwitchesMakeTheirRowsEditableAtOnceAndTheSummariesFollowTheSpins)
{
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    (void)Show(pWelcome, [pWelcome](CScreenPropsPropertySheet& sheet) {
        CScreenPropsStyle& page = StylePage(sheet);
        Click(page, CScreenPropsStyle::ID_OVERRIDE, true);
        EXPECT_TRUE(pWelcome->m_OverrideProjTheme);
        EXPECT_TRUE(page.GetGrid()->IsThisEnabled());
        EXPECT_FALSE(IsReadOnly(page, R::ROW_CUSTOM_COLORS));
        // The override alone frees the switches, not the rows they govern: row 2 waits for the
        // custom colors and row 19, below, for the custom fonts.
        EXPECT_TRUE(IsReadOnly(page, 2));
        EXPECT_TRUE(IsReadOnly(page, 23));
        Change(page, R::ROW_CUSTOM_COLORS, true);
        EXPECT_TRUE(pWelcome->m_StyleData.m_CstClrs);
        for (int nId = 2; nId <= 16; ++nId)
            EXPECT_FALSE(IsReadOnly(page, nId)) << nId;
        // The two switches are independent: turning on the colors freed rows 2 to 16 but left this
        // font row locked.
        EXPECT_TRUE(IsReadOnly(page, 19));
        Change(page, R::ROW_CUSTOM_FONTS, true);
        EXPECT_FALSE(IsReadOnly(page, 19));
        // Rows 34 to 37 are the four parts of the top banner's offsets, in the order of the
        // summary: 10, 5, 10 and 0 give "10, 5, 10, 0" and the same four numbers in the style.
        const std::pair<int, long> spins[] = {{34, 10}, {35, 5}, {36, 10}, {37, 0}};
        for (const auto& [nId, nValue] : spins)
            Change(page, nId, wxVariant(nValue));
        EXPECT_EQ(page.GetRow(R::ROW_TOP_BANNER_OFFSETS)->GetValueAsString(), "10, 5, 10, 0");
        EXPECT_EQ(pWelcome->m_StyleData.m_CAOff[STYLE_OFFSETS_TOP_BANNER], CStyleControlAreaOffsets(10, 5, 10, 0));
        // The summary is derived from the four spins, so it stays read-only even though they can
        // be edited.
        EXPECT_TRUE(IsReadOnly(page, R::ROW_TOP_BANNER_OFFSETS));
        RunPending(8);
        EXPECT_TRUE(SaveWindowSnapshot(sheet, TESSALY_BINARY_DIR "/screenshots/ScreenPropsStyle_Override.png"));
        PressButton(sheet, wxID_CANCEL);
    });
}

TEST_F(ScreenPropsStyleTest, TurningTheOverrideOffPutsTheThemesStyleBackAndOnPointsBareImagesIntoItsFolder)
{
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    const CTSYThemeData& theme = ProjectTheme();
    // Set before the sheet opens, because opening the page on an overriding screen already
    // resolves the image names.
    pWelcome->m_OverrideProjTheme = TRUE;
    pWelcome->m_StyleData.m_CstClrs = TRUE;
    pWelcome->m_StyleData.m_TBBG = 0x00123456;
    // Three cases for the resolving: a bare file name, a name that already has a folder, and no
    // image.
    pWelcome->m_StyleData.m_TBIMG = "top_banner.bmp";
    pWelcome->m_StyleData.m_SBIMG = "art/side.bmp";
    pWelcome->m_StyleData.m_BDIMG.Empty();
    (void)Show(pWelcome, [&](CScreenPropsPropertySheet& sheet) {
        CScreenPropsStyle& page = StylePage(sheet);
        // Opening on an overriding screen resolves once already.
        EXPECT_EQ(pWelcome->m_StyleData.m_TBIMG, JoinPath(theme.m_strThemeFolder, "top_banner.bmp"));
        // Only the bare name gained the theme's folder. A name with a folder is left alone, and an
        // empty one stays empty instead of becoming the path of the folder.
        EXPECT_EQ(pWelcome->m_StyleData.m_SBIMG, "art/side.bmp");
        EXPECT_EQ(pWelcome->m_StyleData.m_BDIMG, "");
        EXPECT_EQ(page.GetRow(R::ROW_TOP_BANNER_IMAGE)->GetValueAsString(),
                  ToWx(JoinPath(theme.m_strThemeFolder, "top_banner.bmp")));
        // Turning the override off replaces the edited style with the theme's: the color, the
        // switch and the image name all come from theme.m_Style, the image just as the theme
        // stores it.
        Click(page, CScreenPropsStyle::ID_OVERRIDE, false);
        EXPECT_EQ(pWelcome->m_StyleData.m_TBBG, theme.m_Style.m_TBBG);
        EXPECT_EQ(pWelcome->m_StyleData.m_CstClrs, theme.m_Style.m_CstClrs);
        EXPECT_EQ(pWelcome->m_StyleData.m_TBIMG, theme.m_Style.m_TBIMG);
        EXPECT_FALSE(pWelcome->m_OverrideProjTheme);
        PressButton(sheet, wxID_CANCEL);
    });
    // The value from before the sheet opened, not the theme's color that was in the style when the
    // sheet was cancelled.
    EXPECT_EQ(pWelcome->m_StyleData.m_TBBG, 0x00123456u);  // Cancel
}

namespace {

// The page alone in a sheet as the theme page holds it.
class CTestThemeSheet : public CVLResizePropSheet {
public:
    CTestThemeSheet(CDesignDoc& doc, CStyleData& style, CTSYScreenBase& sample, const CString& strFolder)
    {
        // Create comes first, since the book control that becomes the page's parent exists only
        // after it.
        Create(nullptr, "Theme Properties");
        CreateButtons(wxOK | wxCANCEL | wxHELP);
        const CScreenPropsStyle::STheme theme{"Blue", strFolder};
        m_pPage = new CScreenPropsStyle(GetBookCtrl(), doc, style, &sample, &theme);
        AddPage(m_pPage);
        LayoutDialog();
        SetSize(wxSize(760, 560));
        // Called by hand, as the tests build this sheet without running it modally.
        m_pPage->OnSetActive();
    }
    CScreenPropsStyle& Page() const { return *m_pPage; }

private:
    // Owned by the book control, its wx parent, which destroys it with the sheet.
    CScreenPropsStyle* m_pPage = nullptr;
};

}  // namespace

TEST_F(ScreenPropsStyleTest, ThemeModeEditsEveryRowAndTheBannerChoiceOnlyChangesTheSample)
{
    CTSYScreenBase* pSample = AddScreen(SCREEN_KIND_STATIC_TEXT, "Sample");
    // Declared before the sheet, so it is destroyed after the page that edits it.
    CStyleData style;
    const CString strFolder = m_Tree.MakeFolder("themes/Blue");
    auto pSheet = std::make_unique<CTestThemeSheet>(Doc(), style, *pSample, strFolder);
    CScreenPropsStyle& page = pSheet->Page();
    EXPECT_FALSE(page.FindWindow(CScreenPropsStyle::ID_OVERRIDE)->IsShown());
    EXPECT_EQ(page.FindWindow(CScreenPropsStyle::ID_THEME_CAPTION)->GetLabel(), "Style Settings for Theme \"Blue\"");
    // With no override to turn on, the switches are editable from the start. Rows such as 2 still
    // wait for their switch, as in screen mode.
    EXPECT_FALSE(IsReadOnly(page, R::ROW_CUSTOM_COLORS));
    EXPECT_TRUE(IsReadOnly(page, 2));
    EXPECT_TRUE(IsEnabled(page, CScreenPropsStyle::ID_SIDE_BANNER));
    Click(page, CScreenPropsStyle::ID_SIDE_BANNER);
    // The banner choice lands on the sample screen.
    EXPECT_EQ(pSample->m_BannerStyle, BANNER_SIDE);
    Change(page, R::ROW_CUSTOM_COLORS, true);
    EXPECT_TRUE(style.m_CstClrs);
    EXPECT_TRUE(pSample->m_StyleData.m_CstClrs);  // the sample shows the edited style
    EXPECT_STREQ(page.GetHelpTopic(), "THEME_PROPERTIES");
    RunPending(8);
    EXPECT_TRUE(SaveWindowSnapshot(*pSheet, TESSALY_BINARY_DIR "/screenshots/ScreenPropsStyle_Theme.png"));
}

TEST_F(ScreenPropsStyleTest, ThemeModeKeepsPickedImagesInTheThemesFolderAndSaysWhenACopyFails)
{
    CTSYScreenBase* pSample = AddScreen(SCREEN_KIND_STATIC_TEXT, "Sample");
    CStyleData style;
    const CString strFolder = m_Tree.MakeFolder("themes/Blue");
    // The sibling's name begins with the theme folder's name, so a plain prefix comparison of
    // paths would wrongly take themes/Blue2/side.png for a file inside themes/Blue.
    m_Tree.MakeFolder("themes/Blue2");
    const CString strInside = m_Tree.Write("themes/Blue/top.png", "png");
    const CString strSibling = m_Tree.Write("themes/Blue2/side.png", "png");
    auto pSheet = std::make_unique<CTestThemeSheet>(Doc(), style, *pSample, strFolder);
    CScreenPropsStyle& page = pSheet->Page();

    // The fake interface hands out queued files and answers, so they must be queued before the
    // browse that uses them.
    m_UI.QueueFiles({strInside});
    page.BrowseImageRow(R::ROW_TOP_BANNER_IMAGE);
    // A file already in the theme's folder is stored by its bare name, and no answer needs to be
    // queued for it.
    EXPECT_EQ(style.m_TBIMG, "top.png");
    ASSERT_FALSE(m_UI.FileRequests().empty());
    EXPECT_EQ(m_UI.FileRequests().back().strInitialFolder, strFolder);
    EXPECT_EQ(m_UI.FileRequests().back().strTitle, "Select Image File");

    m_UI.QueueFiles({strSibling});
    // Declining the copy still takes the image, but under its full path, since it stays outside
    // the theme's folder.
    m_UI.QueueAnswer(IDNO);
    page.BrowseImageRow(R::ROW_SIDE_BANNER_IMAGE);
    EXPECT_EQ(style.m_SBIMG, strSibling);
    ASSERT_FALSE(m_UI.Boxes().empty());
    EXPECT_EQ(m_UI.Boxes().back().strCaption, "Confirm File Copy");

    m_UI.QueueFiles({strSibling});
    m_UI.QueueAnswer(IDYES);
    page.BrowseImageRow(R::ROW_BODY_IMAGE);
    // Once copied, the image is inside the theme's folder and is stored by its bare name, like the
    // first one.
    EXPECT_EQ(style.m_BDIMG, "side.png");
    EXPECT_TRUE(std::filesystem::exists(m_Tree.Native("themes/Blue/side.png")));

    m_Tree.MakeFolder("themes/Blue/body.png");  // a folder in the way: the copy cannot be written
    const CString strOther = m_Tree.Write("themes/Blue2/body.png", "png");
    m_UI.QueueFiles({strOther});
    m_UI.QueueAnswer(IDYES);
    // Counted beforehand because earlier steps left boxes in the list. The failing copy adds two:
    // the question, then the error.
    const size_t nBoxes = m_UI.Boxes().size();
    page.BrowseImageRow(R::ROW_BODY_IMAGE);
    ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 2);
    EXPECT_EQ(m_UI.Boxes().back().strCaption, "Error");
    // A failed copy ends like a declined one, with the full path. The style held "side.png" until
    // now, so this also shows that the pick was not dropped.
    EXPECT_EQ(style.m_BDIMG, strOther);
}

TEST_F(ScreenPropsStyleTest, EachKindShowsItsStyleTopic)
{
    const std::pair<int, const char*> rows[] = {{SCREEN_KIND_LICENSE_AGREEMENT, "LICENSE_AGREEMENT_STYLE"},
                                                {SCREEN_KIND_SCROLLING_TEXT_PROGRESS, "SCROLLING_TEXT_PROGRESS_STYLE"},
                                                {SCREEN_KIND_CUSTOM, "CUSTOM_STYLE"}};
    for (const auto& [nKind, pszTopic] : rows) {
        // The expected topic also serves as the screen's name.
        CTSYScreenBase* pScreen = AddScreen(nKind, pszTopic);
        // No theme is passed, which puts the page in screen mode. It stands directly on the frame
        // without a sheet, and as a local it is destroyed at the end of each round.
        CScreenPropsStyle page(m_pFrame, Doc(), pScreen->m_StyleData, pScreen);
        EXPECT_STREQ(page.GetHelpTopic(), pszTopic);
    }
}

TEST_F(ScreenPropsStyleTest, WithTheOverrideTheEditedStyleIsSavedAsANewTheme)
{
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    (void)Show(pWelcome, [this, pWelcome](CScreenPropsPropertySheet& sheet) {
        CScreenPropsStyle& page = StylePage(sheet);
        // Saving as a theme is offered through the context menu, which exists only while the
        // screen overrides the project's theme.
        EXPECT_FALSE(page.HasContextMenu());
        Click(page, CScreenPropsStyle::ID_OVERRIDE, true);
        EXPECT_TRUE(page.HasContextMenu());
        Change(page, R::ROW_CUSTOM_COLORS, true);
        // Written straight into the screen's style, past the grid. Finding this color in the new
        // theme shows that the save takes the style as it is at that moment.
        pWelcome->m_StyleData.m_TBBG = 0x00336699;
        AnswerModal<CNewThemeName>([](CNewThemeName& dialog) {
            dialog.GetNameEdit()->ChangeValue("Ocean");
            PressButton(dialog, wxID_OK);
        });
        // The command is sent directly to the page, so no popup menu has to be opened. The name
        // dialog it brings up is answered by the handler set above.
        wxCommandEvent command(wxEVT_MENU, CScreenPropsStyle::ID_SAVE_AS_THEME);
        page.ProcessWindowEvent(command);
        ASSERT_FALSE(m_UI.Boxes().empty());
        EXPECT_EQ(m_UI.Boxes().back().strText, "Theme added successfully.");
        EXPECT_EQ(m_UI.Boxes().back().strCaption, "Status");
        // The theme is found under the name typed in the dialog while the sheet is still open, so
        // the save does not wait for OK.
        const CTSYThemeData* pTheme = Doc().m_ThemeManager.FindTheme("Ocean");
        ASSERT_NE(pTheme, nullptr);
        EXPECT_EQ(pTheme->m_Style.m_TBBG, 0x00336699u);
        PressButton(sheet, wxID_CANCEL);
    });
}
