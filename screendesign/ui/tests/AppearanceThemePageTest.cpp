#include "screendesign/ui/AppearanceThemePage.h"

#include "common/ui/VLResizePropSheet.h"
#include "document/tests/DesignDocFixture.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WholeFile.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "screendesign/StyleGridRows.h"
#include "screendesign/ui/NewThemeName.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screendesign/ui/ScreenPropsStyle.h"
#include "screens/TSYThemeData.h"
#include "screens/TSYThemeManager.h"

#include <wx/choice.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>

namespace {

class AppearanceThemePageTest : public CDesignDocFixture {
protected:
    AppearanceThemePageTest()
    {
        EXPECT_TRUE(Doc().OnNewDocument());
        m_pSheet = new CVLResizePropSheet;
        m_pSheet->Create(nullptr, "Screens", 0, 700, 520);
        m_pSheet->CreateButtons(wxOK | wxCANCEL);
    }
    ~AppearanceThemePageTest() override { m_pSheet->Destroy(); }

    CAppearanceThemePage& MakePage()
    {
        m_pPage = new CAppearanceThemePage(m_pSheet->GetBookCtrl(), Doc());
        m_pSheet->AddPage(m_pPage);
        m_pSheet->LayoutDialog();
        return *m_pPage;
    }

    CVLResizePropSheet* m_pSheet = nullptr;
    CAppearanceThemePage* m_pPage = nullptr;
};

}  // namespace

TEST_F(AppearanceThemePageTest, TheStoredBannerStyleIsClampedAndTheProjectsThemeIsChosen)
{
    for (int nStored : {7, -3}) {
        SCOPED_TRACE(nStored);
        ASSERT_TRUE(m_Profile.WriteProfileInt("Preferences", "ThemePrevStyle", nStored));
        auto* pPage = new CAppearanceThemePage(m_pSheet->GetBookCtrl(), Doc());
        EXPECT_EQ(pPage->m_nPreviewStyle, nStored > 0 ? 2 : 0);
        EXPECT_EQ(pPage->GetThemeList()->GetStringSelection(),
                  wxString(Doc().m_Parts.m_ProjectData.m_ProjectTheme.GetString()));
        EXPECT_EQ(m_Profile.GetProfileInt("Preferences", "ThemePrevStyle", -1), nStored > 0 ? 2 : 0);
        pPage->Destroy();
    }
}

TEST_F(AppearanceThemePageTest, SaveAsMakesTheCopyTheProjectsThemeAndRemoveFallsBackToTheDefault)
{
    CAppearanceThemePage& page = MakePage();
    m_pSheet->Show();
    ASSERT_NE(page.GetSelectedTheme(), nullptr);
    ASSERT_TRUE(page.GetSelectedTheme()->m_IsDefault);
    EXPECT_TRUE(SaveWindowSnapshot(*m_pSheet, TESSALY_BINARY_DIR "/screenshots/screens_theme_page.png"));

    AnswerModal<CNewThemeName>([](CNewThemeName& dlg) {
        dlg.GetNameEdit()->ChangeValue("Ocean");
        PressButton(dlg, wxID_OK);
    });
    m_UI.QueueAnswer(IDYES);
    page.EditTheme();  // a default theme offers a copy
    EXPECT_EQ(m_UI.Boxes().back().strCaption, "Cannot Edit Theme");
    EXPECT_EQ(page.GetThemeList()->GetStringSelection(), "Ocean");
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_ProjectTheme, "Ocean");
    const CTSYThemeData* pOcean = Doc().m_ThemeManager.FindTheme("Ocean");
    ASSERT_NE(pOcean, nullptr);
    const std::string strFolder = pOcean->m_strThemeFolder.GetString();
    EXPECT_TRUE(std::filesystem::exists(strFolder));

    page.GetThemeList()->SetStringSelection(kDefaultThemeName);
    page.RemoveTheme();
    EXPECT_EQ(m_UI.Boxes().back().strText, "The default theme cannot be removed.");
    page.GetThemeList()->SetStringSelection("Ocean");
    m_UI.QueueAnswer(IDCANCEL);
    page.RemoveTheme();
    EXPECT_NE(Doc().m_ThemeManager.FindTheme("Ocean"), nullptr);
    m_UI.QueueAnswer(IDOK);
    page.RemoveTheme();
    EXPECT_EQ(Doc().m_ThemeManager.FindTheme("Ocean"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(strFolder));
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_ProjectTheme, kDefaultThemeName);
    EXPECT_EQ(page.GetThemeList()->GetStringSelection(), kDefaultThemeName);
}

TEST_F(AppearanceThemePageTest, EditSavesTheThemesStyleOnOKAndPutsItBackOnCancel)
{
    CAppearanceThemePage& page = MakePage();
    m_pSheet->Show();
    AnswerModal<CNewThemeName>([](CNewThemeName& dlg) {
        dlg.GetNameEdit()->ChangeValue("Ocean");
        PressButton(dlg, wxID_OK);
    });
    page.SaveAs();
    CTSYThemeData* pOcean = Doc().m_ThemeManager.FindTheme("Ocean");
    ASSERT_NE(pOcean, nullptr);
    ASSERT_FALSE(pOcean->m_Style.m_CstClrs);
    const std::string strSavedBefore = ReadWholeFile(pOcean->m_strThemeFile.GetString());

    auto switchCustomColours = [](int nButton) {
        return [nButton](CVLResizePropSheet& sheet) {
            EXPECT_EQ(sheet.GetTitle(), "Theme Properties");
            auto* pStyle = dynamic_cast<CScreenPropsStyle*>(sheet.GetBookCtrl()->GetPage(0));
            ASSERT_NE(pStyle, nullptr);
            pStyle->GetGrid()->ChangePropertyValue(pStyle->GetRow(CStyleGridRows::ROW_CUSTOM_COLORS), true);
            if (nButton == wxID_OK) {
                RunPendingRounds(8);
                EXPECT_NE(pStyle->GetPreview()->GetCurrent(), nullptr) << "the sample shows the edited theme";
                EXPECT_TRUE(SaveWindowSnapshot(sheet, TESSALY_BINARY_DIR "/screenshots/screens_theme_properties.png"));
            }
            PressButton(sheet, nButton);
        };
    };
    AnswerModal<CVLResizePropSheet>(switchCustomColours(wxID_CANCEL));
    page.EditTheme();
    EXPECT_FALSE(pOcean->m_Style.m_CstClrs);
    EXPECT_EQ(ReadWholeFile(pOcean->m_strThemeFile.GetString()), strSavedBefore);

    AnswerModal<CVLResizePropSheet>(switchCustomColours(wxID_OK));
    page.EditTheme();
    EXPECT_TRUE(pOcean->m_Style.m_CstClrs);
    EXPECT_NE(ReadWholeFile(pOcean->m_strThemeFile.GetString()), strSavedBefore);
    CStringList folders;
    folders.AddTail(m_Dirs.GetAppFolder(APP_FOLDER_USER_THEMES));
    CTSYThemeManager reread;
    ASSERT_TRUE(reread.LoadThemes(folders));
    ASSERT_NE(reread.FindTheme("Ocean"), nullptr);
    EXPECT_TRUE(reread.FindTheme("Ocean")->m_Style.m_CstClrs);
}
