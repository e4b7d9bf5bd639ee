// The author's flow through the Screen Properties sheet: the sample's Welcome screen gets a German heading
// and its own top-banner colour, OK, the project is saved and opened again, and the built setup's German
// table and the screen's style carry both.

#include "screendesign/ui/tests/ScreenPropsPagesFixture.h"
#include "screendesign/ui/tests/SetupInspection.h"

#include "common/ui/VLPropertyGridItemColor.h"
#include "platform/base/CodePage.h"
#include "platform/ui/UnheldText.h"
#include "screendesign/ScreenKindBindings.h"
#include "screendesign/StyleGridRows.h"
#include "screendesign/ui/ScreenPropsStyle.h"

#include <wx/propgrid/propgrid.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The bytes run blue, green, red, so this is red 00, green 80, blue FF. The build report below is
// expected to print the same digits, "top banner FF8000", not the RRGGBB order 0080FF; that text
// is written out by hand, so change both together.
constexpr COLORREF kBannerColor = 0x00FF8000;  // COLORREF: 0x00BBGGRR
constexpr const char* kHeading = "Willkommen bei My Product";

class ScreenPropsFlowTest : public CScreenPropsPagesFixture {};

}  // namespace

TEST_F(ScreenPropsFlowTest, AGermanHeadingAndABannerColourReachTheSavedProjectAndTheBuiltSetup)
{
    // The skip comes before any work and leaves the whole test body, so without this data the
    // sheet, save and reopen checks do not run either.
    if (!std::filesystem::exists(std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "Data" / "w32wiz.da1"))
        GTEST_SKIP() << "the setup runtime stand-ins are not built";
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    // Read before the sheet opens and kept as a copy, so that after reopening it can prove the
    // edit went into the German table and left the English one alone.
    const std::string strEnglishHeading = TableTextOf(*pWelcome, kEnglish, "IDS_CTRL_HEADINGTEXT_BODY");
    const int nResult = Show(pWelcome, [](CScreenPropsPropertySheet& sheet) {
        wxWindow& settings = *sheet.GetBookCtrl()->GetPage(0);
        // The language is chosen before typing because choosing one stores the shown texts under
        // the language being left. Typed first, the German heading would land in the previous
        // language's table.
        ChooseLanguage(settings, kGerman);
        Type(settings, STATIC_HEADING, kHeading);
        TurnTo(sheet, 2);
        auto& style = *Page<CScreenPropsStyle>(sheet, 2);
        Click(style, CScreenPropsStyle::ID_OVERRIDE, true);
        // ChangePropertyValue runs the grid's validation and sends its change event as an author's
        // edit does; merely setting the value would bypass the page's handler.
        style.GetGrid()->ChangePropertyValue(style.GetRow(CStyleGridRows::ROW_CUSTOM_COLORS), true);
        // The cast proves only that row 2 holds a colour. That it is the top banner's colour is
        // proved later, when m_TBBG is compared with kBannerColor.
        auto* pBanner = dynamic_cast<CVLPropertyGridItemColor*>(style.GetRow(2));
        ASSERT_NE(pBanner, nullptr);
        pBanner->SetColor(kBannerColor);
        PressButton(sheet, wxID_OK);
    });
    ASSERT_EQ(nResult, IDOK);

    const CString strSaved = m_Tree.Path("Saved.ty8");
    ASSERT_TRUE(Doc().OnSaveDocument(strSaved));
    ASSERT_TRUE(Doc().OnOpenDocument(strSaved));
    // The screen is looked up again because pWelcome points into the content held before the
    // project was loaded.
    CTSYScreenBase* pReopened = FindScreen("Welcome");
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(TableTextOf(*pReopened, kGerman, "IDS_CTRL_HEADINGTEXT_BODY"), kHeading);
    EXPECT_EQ(TableTextOf(*pReopened, kEnglish, "IDS_CTRL_HEADINGTEXT_BODY"), strEnglishHeading);
    EXPECT_TRUE(pReopened->m_OverrideProjTheme);
    EXPECT_TRUE(pReopened->m_StyleData.m_CstClrs);
    EXPECT_EQ(pReopened->m_StyleData.m_TBBG, kBannerColor);

    // The build works on the reopened document, so the report covers what was read back from
    // Saved.ty8 and not what the sheet left in memory.
    const SInspection inspection = BuildAndInspect(Doc(), m_Tree, true);
    EXPECT_EQ(inspection.dwExit, 0u) << inspection.strReport;
    EXPECT_NE(inspection.strReport.find("screen \"Welcome\" style: override 1, custom colours 1, top banner FF8000"),
              std::string::npos)
        << inspection.strReport;
    // The closing line break pins the end of the text; without it a longer heading that merely
    // starts with kHeading would pass too.
    EXPECT_NE(inspection.strReport.find(std::string("screen \"Welcome\" text (German) IDS_CTRL_HEADINGTEXT_BODY: ") +
                                        kHeading + "\n"),
              std::string::npos)
        << inspection.strReport;
}

namespace {

// "Установка" in Windows-1251 and in UTF-8; "安装" (U+5B89 U+88C5), which 1251 lacks.
constexpr const char* kRussian1251 = "\xD3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0";
// The nine letters take 9 bytes in 1251 and 18 here. This form is typed into the box and expected
// in the UTF-8 report, while the 1251 form is expected in the language table and the saved
// project.
constexpr const char* kRussianUtf8 = "\xD0\xA3\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0";
constexpr const char* kChineseUtf8 = "\xE5\xAE\x89\xE8\xA3\x85";

// The author's desktop runs in Russian: the process works in code page 1251.
class ScreenPropsRussianFlowTest : public CScreenPropsPagesFixture {
protected:
    // The base fixture is set up before the code page changes. If the switch fails, the fatal
    // assertion keeps the test body from running in the wrong code page.
    void SetUp() override
    {
        CScreenPropsPagesFixture::SetUp();
        ASSERT_TRUE(CCodePage::SetACP(1251));
    }
    // The code page belongs to the process, so it is put back here or later tests in the same run
    // would work in 1251. The value restored is fixed at 1252, not the one found in SetUp.
    void TearDown() override
    {
        ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
        CScreenPropsPagesFixture::TearDown();
    }

    // The fixture's Type hands over a narrow string, which wxWidgets converts by the current
    // locale. Converting from UTF-8 explicitly puts the same characters in the box whatever the
    // locale is, including ones that 1251 cannot hold.
    static void TypeUtf8(wxWindow& page, int nId, const std::string& strUtf8)
    {
        wxTextCtrl* pText = Text(page, nId);
        ASSERT_NE(pText, nullptr) << nId;
        pText->ChangeValue(wxString::FromUTF8(strUtf8.c_str()));
    }
    // Counting by caption leaves other message boxes out of the number.
    long CountUnheldBoxes() const
    {
        return std::count_if(m_UI.Boxes().begin(), m_UI.Boxes().end(),
                             [](const SRecordedBox& box) { return box.strCaption == CUnheldText::kCaption; });
    }
};

}  // namespace

TEST_F(ScreenPropsRussianFlowTest, AChineseHeadingIsRefusedAndNothingIsKeptUntilItIsChanged)
{
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    const std::string strSavedBefore = SavedText("before.ty8");
    bool bStayedOpen = false;
    std::string strSavedWhileRefused;
    const int nResult = Show(pWelcome, [&](CScreenPropsPropertySheet& sheet) {
        wxWindow& settings = *sheet.GetBookCtrl()->GetPage(0);
        ChooseLanguage(settings, kEnglish);
        // The text mixes letters that 1251 holds with two that it lacks. The message expected
        // below lists just 0x5B89 and 0x88C5, so the Russian letters and the space must not be
        // reported.
        TypeUtf8(settings, STATIC_HEADING, std::string(kRussianUtf8) + " " + kChineseUtf8);
        PressButton(sheet, wxID_OK);
        // Both values are taken between the two OK presses, since the second press closes the
        // sheet. They are kept in outer variables and compared after Show returns.
        bStayedOpen = sheet.IsModal();
        strSavedWhileRefused = SavedText("refused.ty8");
        TypeUtf8(settings, STATIC_HEADING, kRussianUtf8);
        PressButton(sheet, wxID_OK);
    });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_TRUE(bStayedOpen);
    EXPECT_EQ(strSavedWhileRefused, strSavedBefore) << "the refused text reached the project";
    // One box in all means the corrected heading raised no second one. The fatal form also guards
    // the back() call that follows, which needs a recorded box.
    ASSERT_EQ(CountUnheldBoxes(), 1);
    EXPECT_EQ(m_UI.Boxes().back().strText, CUnheldText::Message("Show heading", {0x5B89, 0x88C5}));
    EXPECT_EQ(TableTextOf(*pWelcome, kEnglish, "IDS_CTRL_HEADINGTEXT_BODY"), kRussian1251);
}

TEST_F(ScreenPropsRussianFlowTest, ChoosingAnotherLanguageKeepsAChineseHeadingInItsBoxAndItsLanguage)
{
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    const std::string strGermanBefore = TableTextOf(*pWelcome, kGerman, "IDS_CTRL_HEADINGTEXT_BODY");
    const std::string strEnglishBefore = TableTextOf(*pWelcome, kEnglish, "IDS_CTRL_HEADINGTEXT_BODY");
    const int nResult = Show(pWelcome, [&](CScreenPropsPropertySheet& sheet) {
        wxWindow& settings = *sheet.GetBookCtrl()->GetPage(0);
        ChooseLanguage(settings, kEnglish);
        TypeUtf8(settings, STATIC_HEADING, kChineseUtf8);
        // Leaving English has to store the Chinese text first, which 1251 cannot hold, so the
        // switch is undone: the box keeps its text, and both the selector and the document's
        // current language stay English.
        ChooseLanguage(settings, kGerman);
        EXPECT_EQ(Text(settings, STATIC_HEADING)->GetValue(), wxString::FromUTF8(kChineseUtf8));
        auto* pSelector = dynamic_cast<CLanguageSelectorComboBox*>(settings.FindWindow(1276));
        ASSERT_NE(pSelector, nullptr);
        EXPECT_EQ(pSelector->GetStringSelection(), "English");
        EXPECT_EQ(Doc().m_CurrentLanguage.m_Primary, kEnglish);
        PressButton(sheet, wxID_CANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    // The count is still one after Cancel, so cancelling does not check the unheld text again.
    EXPECT_EQ(CountUnheldBoxes(), 1);
    EXPECT_EQ(TableTextOf(*pWelcome, kGerman, "IDS_CTRL_HEADINGTEXT_BODY"), strGermanBefore);
    EXPECT_EQ(TableTextOf(*pWelcome, kEnglish, "IDS_CTRL_HEADINGTEXT_BODY"), strEnglishBefore);
}

TEST_F(ScreenPropsRussianFlowTest, ARussianHeadingIsSavedReopenedAndBuiltInCodePage1251)
{
    if (!CanBuildSetups())
        GTEST_SKIP() << "the setup runtime stand-ins are not built";
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    ASSERT_EQ(Show(pWelcome,
                   [](CScreenPropsPropertySheet& sheet) {
                       wxWindow& settings = *sheet.GetBookCtrl()->GetPage(0);
                       ChooseLanguage(settings, kEnglish);
                       TypeUtf8(settings, STATIC_HEADING, kRussianUtf8);
                       PressButton(sheet, wxID_OK);
                   }),
              IDOK);
    const CString strSaved = m_Tree.Path("Russian.ty8");
    ASSERT_TRUE(Doc().OnSaveDocument(strSaved));
    // The raw file is searched for the 1251 bytes between the tag and the next "<", which proves
    // both the encoding on disk and that nothing follows the heading.
    EXPECT_NE(m_Tree.Read("Russian.ty8").find(std::string("<IDS_CTRL_HEADINGTEXT_BODY>") + kRussian1251 + "<"),
              std::string::npos);
    ASSERT_TRUE(Doc().OnOpenDocument(strSaved));
    CTSYScreenBase* pReopened = FindScreen("Welcome");
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(TableTextOf(*pReopened, kEnglish, "IDS_CTRL_HEADINGTEXT_BODY"), kRussian1251);

    // The inspection is given a UTF-8 Russian locale, so its report is compared with kRussianUtf8,
    // although the table and the saved file were compared with the 1251 bytes.
    const SInspection inspection = BuildAndInspect(Doc(), m_Tree, true, "ru_RU.UTF-8");
    EXPECT_EQ(inspection.dwExit, 0u) << inspection.strReport;
    EXPECT_NE(inspection.strReport.find(std::string("screen \"Welcome\" text (English) IDS_CTRL_HEADINGTEXT_BODY: ") +
                                        kRussianUtf8 + "\n"),
              std::string::npos)
        << inspection.strReport;
}
