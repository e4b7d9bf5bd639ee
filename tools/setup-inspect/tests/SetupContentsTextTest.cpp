/*
 * Checks the wording of the listing lines that CSetupContentsText makes from project records.
 * Records are filled by hand and handed to a Describe method; a single record comes back as one
 * string, while a project or a screen fills a vector of lines. Fields that a test leaves alone
 * appear in the expected text with their initial values, so a changed default breaks these tests
 * as well.
 */
#include "tools/setup-inspect/SetupContentsText.h"

#include "project/ProjectData.h"
#include "project/SessionVar.h"
#include "project/SetupDependency.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYPackage.h"
#include "screens/TSYScreenBase.h"
#include "settings/UninstallData.h"

#include <gtest/gtest.h>

TEST(SetupContentsTextTest, EachRecordBecomesOneLineOfTheListing)
{
    CSetupFileData file;
    file.m_FileName = "readme.txt";
    file.m_Dest = "%AppFolder%\\Docs";
    EXPECT_EQ(CSetupContentsText::DescribeFile("archive file", file),
              CString("archive file: readme.txt -> %AppFolder%\\Docs"));
    // With no packages the line above ends at the destination. Two entries are joined by a comma
    // and a blank inside one pair of brackets.
    file.m_Packages.AddTail("Docs");
    file.m_Packages.AddTail("Extras");
    EXPECT_EQ(CSetupContentsText::DescribeFile("external file", file),
              CString("external file: readme.txt -> %AppFolder%\\Docs (packages: Docs, Extras)"));

    // The third argument, 10, does not show in the line.
    EXPECT_EQ(CSetupContentsText::DescribeSessionVariable(CSessionVar("%Edition%", "Pro", 10)),
              CString("session variable: %Edition% = Pro"));

    CTSYPackage package;
    package.m_ID = "Package01";
    package.m_Install = 0;
    // The test sets no enabled state, so the 1 is the value a new package starts with.
    EXPECT_EQ(CSetupContentsText::DescribePackage(package), CString("package: Package01 (install 0, enabled 1)"));

    CTSYLanguageFile table;
    table.m_Language.m_Name = "French";
    EXPECT_EQ(CSetupContentsText::DescribeLanguage(table), CString("language: French"));
    table.m_Language.m_Default = TRUE;
    EXPECT_EQ(CSetupContentsText::DescribeLanguage(table), CString("language: French (default)"));

    CUninstallData uninstall;
    uninstall.m_CPDesc = "Rocket 2";
    uninstall.m_LFFilename = "%AppFolder%\\uninstall.log";
    EXPECT_EQ(CSetupContentsText::DescribeUninstall(uninstall),
              CString("uninstall: create 1, Control Panel \"Rocket 2\", log 1 \"%AppFolder%\\uninstall.log\""));
}

TEST(SetupContentsTextTest, TheProjectGivesItsRequirementsLogWindowAndModules)
{
    CProjectData project;
    project.m_SetupRequirements.m_RAM = 1024;
    project.m_SetupRequirements.m_ScreenWidth = 800;
    project.m_SetupRequirements.m_ScreenHeight = 600;
    project.m_Filename = "%AppFolder%\\install.log";
    auto* pModule = new CSetupDependency;
    pModule->m_Name = "Visual Basic 6.0 Runtime";
    project.m_DependencyModules.AddTail(pModule);
    std::vector<CString> lines;
    CSetupContentsText::DescribeProject(project, lines);
    // Requirements, log and background window take a line each and the one module adds the fourth.
    // ASSERT ends the test before the indexes below could run past a shorter list.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              CString("requirements: RAM 1024 MB, screen 800x600, colour depth 0, administrator 1, action 0"));
    EXPECT_EQ(lines[1], CString("log: create 1, file \"%AppFolder%\\install.log\", mode 0"));
    // Find returning 0 means the line starts with this text; what follows it is left open.
    EXPECT_EQ(lines[2].Find("background window: shown 0"), 0);
    EXPECT_EQ(lines[3], CString("dependency module: Visual Basic 6.0 Runtime"));
}

TEST(SetupContentsTextTest, AScreenGivesItsStyleLineAndOneLinePerMessageOfEachTable)
{
    CTSYScreenBase screen;
    screen.m_Name = "Welcome";
    screen.m_OverrideProjTheme = TRUE;
    screen.m_StyleData.m_CstClrs = TRUE;
    // The listing prints the value's lower six hex digits as they stand, so 0x00FF8000 reads
    // FF8000.
    screen.m_StyleData.m_TBBG = 0x00FF8000;
    auto* pGerman = new CTSYLanguageFile;
    pGerman->m_Language.m_Name = "German";
    CTSYScreenBase::SetTableMessage(*pGerman, "IDS_CTRL_HEADINGTEXT_BODY", "Willkommen");
    // The line break has to come out as the visible characters \r\n, or one message would spread
    // over two lines of the listing.
    CTSYScreenBase::SetTableMessage(*pGerman, "IDS_CTRL_STATICTEXT_BODY", "Zeile 1\r\nZeile 2");
    screen.GetLanguageFiles().AddTail(pGerman);
    std::vector<CString> lines;
    CSetupContentsText::DescribeScreen(screen, lines);
    EXPECT_EQ(lines,
              (std::vector<CString>{
                  "screen \"Welcome\" style: override 1, custom colours 1, top banner FF8000, custom fonts 0",
                  "screen \"Welcome\" text (German) IDS_CTRL_HEADINGTEXT_BODY: Willkommen",
                  "screen \"Welcome\" text (German) IDS_CTRL_STATICTEXT_BODY: Zeile 1\\r\\nZeile 2",
              }));
}
