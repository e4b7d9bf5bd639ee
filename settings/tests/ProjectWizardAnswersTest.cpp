#include "settings/ProjectWizardAnswers.h"

#include "common/ObjectListFunctions.h"
#include "platform/tests/TempTree.h"
#include "project/TSYLanguageMap.h"
#include "shell/AppProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class ProjectWizardAnswersTest : public ::testing::Test {
protected:
    ProjectWizardAnswersTest() : m_Profile(m_Tree.Path("AppData.ini"))
    {
        for (const char* pszName : {"English", "French"}) {
            auto* pLanguage = new CTSYLanguageMap;
            pLanguage->m_Name = pszName;
            pLanguage->m_Primary = m_Languages.GetCount() + 9;
            pLanguage->m_Default = m_Languages.IsEmpty();
            m_Languages.AddTail(pLanguage);
        }
        m_OS.SetSize(kOSConditionWords);
        m_OS[0] = kOSConditionFuture;
        m_OS[3] = 0x00F0;
    }
    ~ProjectWizardAnswersTest() override { DeleteAllObjects(m_Languages); }

    CTempTree m_Tree;
    CAppProfile m_Profile;
    CObList m_Languages;
    OSCondition m_OS;
};

}  // namespace

TEST_F(ProjectWizardAnswersTest, TheConstructorsStartingValuesAreThePagesOwn)
{
    const CProjectWizardAnswers answers;
    EXPECT_TRUE(answers.m_CompanyName.IsEmpty());
    EXPECT_EQ(answers.m_IncludeSubfolders, 0);
    EXPECT_EQ(answers.m_BackgroundStyle, -1);
    EXPECT_EQ(answers.m_WindowMode, -1);
    EXPECT_EQ(answers.m_VBVersion, -1);
    EXPECT_EQ(answers.m_SolidColor, 0x808000u);
    EXPECT_EQ(answers.m_GradientBottom, 0xE3C2B4u);
    EXPECT_EQ(answers.m_GradientTop, 0xB67159u);
    EXPECT_EQ(answers.m_RequireAdmin + answers.m_CreateUninstall + answers.m_CreateLogs, 0);
}

TEST_F(ProjectWizardAnswersTest, AFirstRunOffersTheDefaultsAndCopiesTheProjectsLanguagesAndSystems)
{
    setenv("XDG_DOCUMENTS_DIR", m_Tree.Path("documents").GetString(), 1);
    CProjectWizardAnswers answers;
    answers.Seed(m_Profile, "TSY8 Default", m_Languages, m_OS);
    unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(answers.m_CompanyName, CString("Your Company"));
    EXPECT_EQ(answers.m_CompanyURL, CString("http://www.yourcompany.com"));
    EXPECT_EQ(answers.m_ProductName, CString("Your Product"));
    EXPECT_EQ(answers.m_ProductVersion, CString("1.0"));
    EXPECT_EQ(answers.m_SourceFolder, m_Tree.Path("documents/My Project"));
    EXPECT_EQ(answers.m_IncludeSubfolders, 1);
    EXPECT_EQ(answers.m_WindowMode, WIZARD_WINDOW_ONLY);
    EXPECT_EQ(answers.m_BackgroundStyle, 0);
    EXPECT_TRUE(answers.m_ImagePath.IsEmpty());
    EXPECT_EQ(answers.m_SolidColor, RGB(0, 128, 128));
    EXPECT_EQ(answers.m_GradientBottom, RGB(180, 194, 227));
    EXPECT_EQ(answers.m_GradientTop, RGB(89, 113, 182));
    EXPECT_EQ(answers.m_ThemeName, CString("TSY8 Default"));
    EXPECT_EQ(answers.m_ScanVBProject, 0);
    EXPECT_TRUE(answers.m_VBProjectFile.IsEmpty());
    EXPECT_EQ(answers.m_VBVersion, WIZARD_VB6);
    EXPECT_TRUE(answers.m_SelectedModules.IsEmpty());
    EXPECT_EQ(answers.m_RequireAdmin, 1);
    EXPECT_EQ(answers.m_CreateUninstall, 1);
    EXPECT_EQ(answers.m_CreateLogs, 1);
    ASSERT_EQ(answers.m_OSCondition.GetSize(), kOSConditionWords);
    EXPECT_EQ(answers.m_OSCondition[3], 0x00F0);

    ASSERT_EQ(answers.m_Languages.GetCount(), 2);
    const auto* pFirst = static_cast<const CTSYLanguageMap*>(answers.m_Languages.GetHead());
    EXPECT_NE(pFirst, m_Languages.GetHead());  // a copy the wizard owns
    EXPECT_EQ(pFirst->m_Name, CString("English"));
    EXPECT_TRUE(pFirst->m_Default);
    // Seeding reads the profile only.
    EXPECT_FALSE(std::filesystem::exists(m_Tree.Native("AppData.ini")));
}

TEST_F(ProjectWizardAnswersTest, StoredAnswersSeedTheNextWizard)
{
    CProjectWizardAnswers answers;
    answers.Seed(m_Profile, "TSY8 Default", m_Languages, m_OS);
    answers.m_CompanyName = "Acme";
    answers.m_CompanyURL = "https://acme.example";
    answers.m_ProductName = "Rocket";
    answers.m_ProductVersion = "2.5";
    answers.m_WindowMode = WIZARD_WINDOW_WITH_BACKGROUND;
    answers.m_BackgroundStyle = 2;
    answers.m_ImagePath = "/pics/back.png";
    answers.m_SolidColor = RGB(1, 2, 3);
    answers.m_GradientTop = RGB(4, 5, 6);
    answers.m_GradientBottom = RGB(7, 8, 9);
    answers.m_ThemeName = "Blue";
    answers.m_ScanVBProject = 1;
    answers.m_VBProjectFile = "/vb/app.vbp";
    answers.m_VBVersion = WIZARD_VB5;
    answers.m_RequireAdmin = 0;
    answers.m_CreateUninstall = 0;
    answers.m_CreateLogs = 0;
    answers.m_SourceFolder = "/src/app";
    answers.m_IncludeSubfolders = 0;
    for (auto pfnStore : {&CProjectWizardAnswers::StoreGeneral, &CProjectWizardAnswers::StoreWindow,
                          &CProjectWizardAnswers::StoreTheme, &CProjectWizardAnswers::StoreScan,
                          &CProjectWizardAnswers::StoreOptions, &CProjectWizardAnswers::StoreSourceFolder})
        EXPECT_TRUE((answers.*pfnStore)(m_Profile));

    CProjectWizardAnswers next;
    next.Seed(m_Profile, "TSY8 Default", m_Languages, m_OS);
    EXPECT_EQ(next.m_CompanyName, CString("Acme"));
    EXPECT_EQ(next.m_CompanyURL, CString("https://acme.example"));
    EXPECT_EQ(next.m_ProductName, CString("Rocket"));
    EXPECT_EQ(next.m_ProductVersion, CString("2.5"));
    EXPECT_EQ(next.m_WindowMode, WIZARD_WINDOW_WITH_BACKGROUND);
    EXPECT_EQ(next.m_BackgroundStyle, 2);
    EXPECT_EQ(next.m_ImagePath, CString("/pics/back.png"));
    EXPECT_EQ(next.m_SolidColor, RGB(1, 2, 3));
    EXPECT_EQ(next.m_GradientTop, RGB(4, 5, 6));
    EXPECT_EQ(next.m_GradientBottom, RGB(7, 8, 9));
    EXPECT_EQ(next.m_ThemeName, CString("Blue"));
    EXPECT_EQ(next.m_ScanVBProject, 1);
    EXPECT_EQ(next.m_VBProjectFile, CString("/vb/app.vbp"));
    EXPECT_EQ(next.m_VBVersion, WIZARD_VB5);
    EXPECT_EQ(next.m_RequireAdmin + next.m_CreateUninstall + next.m_CreateLogs, 0);
    EXPECT_EQ(next.m_SourceFolder, CString("/src/app"));
    EXPECT_EQ(next.m_IncludeSubfolders, 0);
    // The colours are kept as the decimal value of their 0x00BBGGRR form.
    EXPECT_EQ(m_Profile.GetProfileString("Preferences", "LastProjWiz_SolidClr"), CString("197121"));
}
