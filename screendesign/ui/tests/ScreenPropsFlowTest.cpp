// The author's flow through the Screen Properties sheet: the sample's Welcome screen gets a German heading
// and its own top-banner colour, OK, the project is saved and opened again, and the built setup's German
// table and the screen's style carry both.

#include "screendesign/ui/tests/ScreenPropsPagesFixture.h"
#include "screendesign/ui/tests/SetupInspection.h"

#include "common/ui/VLPropertyGridItemColor.h"
#include "screendesign/ScreenKindBindings.h"
#include "screendesign/StyleGridRows.h"
#include "screendesign/ui/ScreenPropsStyle.h"

#include <wx/propgrid/propgrid.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr COLORREF kBannerColor = 0x00FF8000;  // COLORREF: 0x00BBGGRR
constexpr const char* kHeading = "Willkommen bei My Product";

class ScreenPropsFlowTest : public CScreenPropsPagesFixture {};

}  // namespace

TEST_F(ScreenPropsFlowTest, AGermanHeadingAndABannerColourReachTheSavedProjectAndTheBuiltSetup)
{
    if (!std::filesystem::exists(std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "Data" / "w32wiz.da1"))
        GTEST_SKIP() << "the setup runtime stand-ins are not built";
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    const std::string strEnglishHeading = TableTextOf(*pWelcome, kEnglish, "IDS_CTRL_HEADINGTEXT_BODY");
    const int nResult = Show(pWelcome, [](CScreenPropsPropertySheet& sheet) {
        wxWindow& settings = *sheet.GetBookCtrl()->GetPage(0);
        ChooseLanguage(settings, kGerman);
        Type(settings, STATIC_HEADING, kHeading);
        TurnTo(sheet, 2);
        auto& style = *Page<CScreenPropsStyle>(sheet, 2);
        Click(style, CScreenPropsStyle::ID_OVERRIDE, true);
        style.GetGrid()->ChangePropertyValue(style.GetRow(CStyleGridRows::ROW_CUSTOM_COLORS), true);
        auto* pBanner = dynamic_cast<CVLPropertyGridItemColor*>(style.GetRow(2));
        ASSERT_NE(pBanner, nullptr);
        pBanner->SetColor(kBannerColor);
        PressButton(sheet, wxID_OK);
    });
    ASSERT_EQ(nResult, IDOK);

    const CString strSaved = m_Tree.Path("Saved.ty8");
    ASSERT_TRUE(Doc().OnSaveDocument(strSaved));
    ASSERT_TRUE(Doc().OnOpenDocument(strSaved));
    CTSYScreenBase* pReopened = FindScreen("Welcome");
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(TableTextOf(*pReopened, kGerman, "IDS_CTRL_HEADINGTEXT_BODY"), kHeading);
    EXPECT_EQ(TableTextOf(*pReopened, kEnglish, "IDS_CTRL_HEADINGTEXT_BODY"), strEnglishHeading);
    EXPECT_TRUE(pReopened->m_OverrideProjTheme);
    EXPECT_TRUE(pReopened->m_StyleData.m_CstClrs);
    EXPECT_EQ(pReopened->m_StyleData.m_TBBG, kBannerColor);

    const SInspection inspection = BuildAndInspect(Doc(), m_Tree, true);
    EXPECT_EQ(inspection.dwExit, 0u) << inspection.strReport;
    EXPECT_NE(inspection.strReport.find("screen \"Welcome\" style: override 1, custom colours 1, top banner FF8000"),
              std::string::npos)
        << inspection.strReport;
    EXPECT_NE(inspection.strReport.find(std::string("screen \"Welcome\" text (German) IDS_CTRL_HEADINGTEXT_BODY: ") +
                                        kHeading + "\n"),
              std::string::npos)
        << inspection.strReport;
}
