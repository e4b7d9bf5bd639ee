/*
 * Applies wizard answers to a new project and checks both places where they end up: the document
 * and the profile keys that remember the last run. SetUp makes the document first and then seeds
 * m_Answers, because seeding reads that document's theme, languages and OS condition. A test
 * changes some answers and calls Apply, which builds a fresh applier over the same document, file
 * adder and busy window. Message boxes are recorded, so notices and failures can be checked as
 * well.
 */
#include "reports/ProjectWizardApplier.h"

#include "document/tests/DesignDocFixture.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/BuildMachineScope.h"
#include "project/SessionVar.h"
#include "project/SetupDependency.h"
#include "project/TSYLanguageMap.h"
#include "reports/DocumentFileAdder.h"
#include "reports/tests/ReportTestSupport.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYThemeData.h"
#include "settings/ProjectWizardAnswers.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

class ProjectWizardApplierTest : public CDesignDocFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Doc().OnNewDocument());
        Seed();
    }
    void Seed()
    {
        m_Answers.Seed(m_Profile, Doc().m_Parts.m_ProjectData.m_ProjectTheme, Doc().m_Parts.m_Languages,
                       Doc().m_Parts.m_ProjectData.m_SetupRequirements.m_OSCond);
    }
    void Apply()
    {
        CProjectWizardApplier applier(Doc(), m_Profile, m_Adder, &m_Busy);
        applier.ApplyWizardAnswers(m_Answers);
    }
    // Fills the answers with copies of known language maps, in the order of the names given and
    // not that of the known list. A name that is not known is skipped silently.
    void ChooseLanguages(std::initializer_list<const char*> names)
    {
        m_Answers.DeleteLanguages();
        const CObList& known = Doc().m_LanguageMapManager.m_Languages;
        for (const char* pszName : names)
            for (const auto* pKnown : ObjectsOf<const CTSYLanguageMap>(known)) {
                if (pKnown->m_Name != pszName)
                    continue;
                auto* pCopy = new CTSYLanguageMap(*pKnown);
                // Has to run before AddTail: the list is empty for the first copy only, so the
                // first name becomes the default. {"French", "English"} makes French the default.
                pCopy->m_Default = m_Answers.m_Languages.IsEmpty();
                m_Answers.m_Languages.AddTail(pCopy);
            }
    }
    // The set makes the order of adding irrelevant and shows a name once even if it was added
    // twice; LanguageNames keeps a vector because there the order is checked.
    std::set<std::string> ArchiveNames()
    {
        std::set<std::string> names;
        for (const auto* pFile : ObjectsOf<const CSetupFileData>(Doc().m_Parts.m_ArchiveFiles))
            names.insert(pFile->m_FileName.Str());
        return names;
    }
    std::vector<std::string> LanguageNames()
    {
        std::vector<std::string> names;
        for (const auto* pLanguage : ObjectsOf<const CTSYLanguageMap>(Doc().m_Parts.m_Languages))
            names.push_back(pLanguage->m_Name.Str());
        return names;
    }
    // The default "missing" tells a key that was never written from one stored empty.
    CString Key(const char* pszKey) { return m_Profile.GetProfileString("Preferences", pszKey, "missing"); }

    CProjectWizardAnswers m_Answers;
    CDocumentFileAdder m_Adder{Doc()};
    CScriptedBusyWindow m_Busy;
};

}  // namespace

TEST_F(ProjectWizardApplierTest, FinishAppliesEveryAnswerToTheNewProject)
{
    ASSERT_TRUE(Doc().m_ThemeManager.CreateThemeFromTheme(Doc().m_ThemeManager.FindTheme("TSY8 Default"), "Blue"));
    CTSYThemeData* pBlue = Doc().m_ThemeManager.FindTheme("Blue");
    ASSERT_NE(pBlue, nullptr);
    // This colour sets Blue apart from the theme it was copied from, so finding it on the first
    // screen below shows that the chosen theme reached that screen.
    pBlue->m_Style.m_BDYBG = RGB(0, 0, 200);
    m_Tree.Write("src/setup.exe");
    m_Tree.Write("src/readme.txt");
    m_Tree.Write("src/license.txt");
    m_Tree.Write("src/docs/manual.pdf");
    m_Tree.Write("src/docs/images/logo.png");
    m_Answers.m_CompanyName = "Acme";
    m_Answers.m_ProductName = "Rocket";
    m_Answers.m_ProductVersion = "2.5";
    m_Answers.m_CompanyURL = "https://acme.example";
    m_Answers.m_WindowMode = WIZARD_WINDOW_WITH_BACKGROUND;
    m_Answers.m_BackgroundStyle = WINDOW_APPEARANCE_GRADIENT;
    // The two colours differ so that a swap would be noticed: the top one must arrive as the fore
    // colour and the bottom one as the back colour.
    m_Answers.m_GradientTop = RGB(1, 2, 3);
    m_Answers.m_GradientBottom = RGB(4, 5, 6);
    m_Answers.m_ThemeName = "Blue";
    ChooseLanguages({"French", "English"});
    m_Answers.m_SelectedModules.AddTail("Visual Basic 6.0 Runtime");
    // An unknown module costs one notice and does not keep the known one before it from being
    // added.
    m_Answers.m_SelectedModules.AddTail("No Such Module");
    m_Answers.m_CreateUninstall = 0;
    m_Answers.m_CreateLogs = 0;
    m_Answers.m_RequireAdmin = 0;
    m_Answers.m_OSCondition.SetSize(kOSConditionWords);
    m_Answers.m_OSCondition[0] = 0;
    m_Answers.m_OSCondition[5] = 0x0003;
    // The trailing slash is dropped for the project's base folder but kept in the
    // LastProjWiz_SrcDir key, as the checks below show.
    m_Answers.m_SourceFolder = m_Tree.Path("src") + "/";
    m_Answers.m_IncludeSubfolders = 1;
    Apply();

    CDesignDoc& doc = Doc();
    const char* values[] = {"Acme", "Rocket", "2.5", "https://acme.example"};
    // The index pairs each value with its session variable, so values must keep the order of
    // kProductSessionVars.
    for (size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(CProjectWizardApplier::kProductSessionVars[i]);
        const CSessionVar* pVar = doc.m_Parts.m_SessionVars.Find(CProjectWizardApplier::kProductSessionVars[i]);
        ASSERT_NE(pVar, nullptr);
        EXPECT_EQ(pVar->m_Value, CString(values[i]));
    }
    const CMainWindowSettings& window = doc.m_Parts.m_ProjectData.m_MainWindowSettings;
    EXPECT_EQ(window.m_ShowBackGroundWindow, 1);
    EXPECT_EQ(window.m_WindowAppearance, WINDOW_APPEARANCE_GRADIENT);
    EXPECT_EQ(window.m_GradientForeColor, RGB(1, 2, 3));
    EXPECT_EQ(window.m_GradientBackColor, RGB(4, 5, 6));
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_ProjectTheme, CString("Blue"));
    auto* pScreen = static_cast<CTSYScreenBase*>(doc.m_Parts.m_BeforeScreens.GetHead());
    EXPECT_EQ(pScreen->m_StyleData.m_BDYBG, RGB(0, 0, 200));
    EXPECT_EQ(LanguageNames(), (std::vector<std::string>{"French", "English"}));
    ASSERT_EQ(doc.m_Parts.m_ProjectData.m_DependencyModules.GetCount(), 1);
    EXPECT_EQ(static_cast<const CSetupDependency*>(doc.m_Parts.m_ProjectData.m_DependencyModules.GetHead())->m_Name,
              CString("Visual Basic 6.0 Runtime"));
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, CString("Failed to add dependency module to project: No Such Module"));
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, CString("Notice"));
    EXPECT_FALSE(doc.m_Parts.m_UninstallData.m_CreateUninstall);
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_Create, 0);
    EXPECT_EQ(doc.m_Parts.m_UninstallData.m_LFCreate, 0);
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_SetupRequirements.m_AdminReq, 0);
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_SetupRequirements.m_OSCond[5], 0x0003);
    // Every screen got texts for the two languages.
    EXPECT_EQ(pScreen->GetLanguageFiles().GetCount(), 2);
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_BaseFolderArchive, m_Tree.Path("src"));
    EXPECT_EQ(ArchiveNames(),
              (std::set<std::string>{"setup.exe", "readme.txt", "license.txt", "manual.pdf", "logo.png"}));
    // One opening and one closing cover the whole source folder, subfolders included.
    EXPECT_EQ(m_Busy.m_nOpens, 1);
    EXPECT_EQ(m_Busy.m_nCloses, 1);
    EXPECT_TRUE(doc.IsModified());

    EXPECT_EQ(Key("LastProjWiz_Company"), CString("Acme"));
    EXPECT_EQ(Key("LastProjWiz_AppStyle"), CString("1"));
    EXPECT_EQ(Key("LastProjWiz_Theme"), CString("Blue"));
    EXPECT_EQ(Key("LastProjWiz_Logs"), CString("0"));
    EXPECT_EQ(Key("LastProjWiz_SrcDir"), m_Tree.Path("src") + "/");
}

TEST_F(ProjectWizardApplierTest, WithoutSubfoldersOnlyTheFolderItselfIsAdded)
{
    m_Tree.Write("src/a.txt");
    m_Tree.Write("src/b.txt");
    m_Tree.Write("src/sub/c.txt");
    // Given without a trailing slash, the folder leads to the same form of base folder as one
    // given with it.
    m_Answers.m_SourceFolder = m_Tree.Path("src");
    m_Answers.m_IncludeSubfolders = 0;
    Apply();
    EXPECT_EQ(ArchiveNames(), (std::set<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_BaseFolderArchive, m_Tree.Path("src"));
}

TEST_F(ProjectWizardApplierTest, AMissingSourceFolderAndTheSetupWindowAloneChangeNeitherFilesNorColours)
{
    CMainWindowSettings& window = Doc().m_Parts.m_ProjectData.m_MainWindowSettings;
    // Starts at 1 so that the 0 checked below must come from Apply. The reference follows the
    // document's changes, while top is a copy taken beforehand.
    window.m_ShowBackGroundWindow = 1;
    const COLORREF top = window.m_GradientForeColor;
    m_Answers.m_WindowMode = WIZARD_WINDOW_ONLY;
    m_Answers.m_BackgroundStyle = WINDOW_APPEARANCE_GRADIENT;
    m_Answers.m_GradientTop = RGB(9, 9, 9);
    m_Answers.m_SourceFolder = m_Tree.Path("absent");
    Apply();
    EXPECT_EQ(window.m_ShowBackGroundWindow, 0);
    EXPECT_EQ(window.m_GradientForeColor, top);
    EXPECT_TRUE(Doc().m_Parts.m_ProjectData.m_BaseFolderArchive.IsEmpty());
    EXPECT_TRUE(Doc().m_Parts.m_ArchiveFiles.IsEmpty());
    EXPECT_EQ(m_Busy.m_nOpens, 0);
    // The step's keys are not written; the window's still are.
    EXPECT_EQ(Key("LastProjWiz_SrcDir"), CString("missing"));
    EXPECT_EQ(Key("LastProjWiz_IncSubFld"), CString("missing"));
    // The gradient answer is remembered although this window mode did not use it. RGB(9, 9, 9) is
    // 9 + 9 * 256 + 9 * 65536 = 592137.
    EXPECT_EQ(Key("LastProjWiz_GradTop"), CString("592137"));
}

TEST_F(ProjectWizardApplierTest, TheVisualBasicScanAddsTheRuntimeFilesAndItsModule)
{
    CBuildMachineScope machine;
    const CString strSystem = machine.MakeDrive() + "/windows/system32";
    m_Tree.Write("vb/app.vbp", "Type=Exe\r\nForm=Form1.frm\r\n");
    // An output stream creates no folders, so windows/system32 must already exist under the drive.
    // The temporary closes the file at the end of the statement, before the scan looks for it.
    std::ofstream((strSystem + "/msvbvm60.dll").Str()) << "runtime";
    m_Answers.m_ScanVBProject = 1;
    m_Answers.m_VBProjectFile = m_Tree.Path("vb/app.vbp");
    m_Answers.m_VBVersion = WIZARD_VB6;
    // Leaves the scan as the only source of files, so the archive must hold just the runtime
    // library.
    m_Answers.m_SourceFolder.Empty();
    Apply();
    EXPECT_EQ(ArchiveNames(), (std::set<std::string>{"msvbvm60.dll"}));
    ASSERT_EQ(Doc().m_Parts.m_ProjectData.m_DependencyModules.GetCount(), 1);
    EXPECT_EQ(static_cast<const CSetupDependency*>(Doc().m_Parts.m_ProjectData.m_DependencyModules.GetHead())->m_Name,
              CString("Visual Basic 6.0 Runtime"));
    EXPECT_TRUE(m_UI.Boxes().empty());
    EXPECT_EQ(Key("LastProjWiz_ScanVB"), CString("1"));

    // A project file that cannot be read is a failed scan, said once; the module is not added.
    ASSERT_TRUE(Doc().OnNewDocument());
    // The other scan answers stay as they were; just the path changes. The first run raised no box
    // and the new document starts without modules, so the single box and the empty module list
    // below belong to this run.
    m_Answers.m_VBProjectFile = m_Tree.Path("vb/none.vbp");
    Apply();
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, CString("Failed to scan Visual Basic project."));
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, CString("Status"));
    EXPECT_TRUE(Doc().m_Parts.m_ProjectData.m_DependencyModules.IsEmpty());
}
