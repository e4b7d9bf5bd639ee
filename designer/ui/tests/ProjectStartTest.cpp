// Starting a project from the main window: File > New through the Project Wizard to a setup that builds,
// the wizard cancelled, the theme page's preview of the chosen theme, the Visual Basic scan command, an opened project whose files moved and are found
// again, and a project of another kind opened through its importer.

#include "designer/ui/MainFrame.h"

#include "common/ui/HistoryEdit.h"
#include "common/ui/WxImageConversion.h"
#include "designer/ui/tests/DesignSessionFixture.h"
#include "platform/ui/wx/tests/support/ImageCompare.h"
#include "platform/ui/wx/tests/support/TopLevelSearch.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/SetupDependency.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageMap.h"
#include "reports/ImporterLibraryLoader.h"
#include "reports/ProjectImportManager.h"
#include "reports/ProjectImporterInterface.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screens/TSYThemeData.h"
#include "screens/ui/ScreenController.h"
#include "settings/ui/MissingFilesDialog.h"
#include "settings/ui/ProjectWizard.h"
#include "settings/ui/ProjectWizardLanguages.h"
#include "settings/ui/ProjectWizardRuntimesPage.h"
#include "settings/ui/ProjectWizardSessionVariables.h"
#include "settings/ui/ProjectWizardSourceDirPage.h"
#include "settings/ui/ProjectWizardThemePage.h"
#include "settings/ui/ScanVBProjectDlg.h"
#include "shell/AppProfile.h"

#include <wx/app.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <fstream>
#include <functional>
#include <map>

namespace {

using design_session_fixture::InspectSetup;
using design_session_fixture::SInspection;

// wxWidgets setters such as SetStringSelection and Check change a control without raising an
// event. This sends the event a user's action would have caused; its handlers have run by the time
// the call returns, so their effect can be checked at once.
void Notify(wxWindow& control, wxEventType type, int nInt = 0)
{
    wxCommandEvent event(type, control.GetId());
    event.SetEventObject(&control);
    event.SetInt(nInt);
    control.ProcessWindowEvent(event);
}

// Checks the row with that exact text and tells the page about it. The search result is tested
// before the cast, as wxNOT_FOUND is negative and would become a huge row number. A failed
// assertion leaves just this function, and the caller goes on.
void CheckRow(wxCheckListBox& list, const wxString& strText)
{
    const int nRow = list.FindString(strText);
    ASSERT_NE(nRow, wxNOT_FOUND) << strText;
    list.Check(static_cast<unsigned>(nRow));
    Notify(list, wxEVT_CHECKLISTBOX, nRow);
}

// A 24-bit picture whose file size shows where it went: 100 x 200 pixels, 60054 bytes.
void WriteBanner(const std::string& strPath)
{
    constexpr int kWidth = 100;
    constexpr int kHeight = 200;
    // A row takes 100 * 3 = 300 bytes, already a multiple of 4, so the format needs no padding
    // between rows. The data is 300 * 200 = 60000 bytes; with 54 bytes of headers the file has
    // 60054.
    constexpr unsigned kData = kWidth * 3 * kHeight;
    // Writes the lowest byte first, as the bitmap format wants it on any machine: 60054 is 0xEA96
    // and goes out as 96 EA 00 00.
    auto le = [](std::ofstream& out, unsigned nValue, int nBytes) {
        for (int i = 0; i < nBytes; ++i)
            out.put(static_cast<char>((nValue >> (8 * i)) & 0xFF));
    };
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    out << "BM";
    le(out, 54 + kData, 4);
    le(out, 0, 4);
    le(out, 54, 4);
    // The second header starts here, with its own size of 40. Width, height, one plane and 24 bits
    // follow.
    le(out, 40, 4);
    le(out, kWidth, 4);
    le(out, kHeight, 4);
    le(out, 1, 2);
    le(out, 24, 2);
    // Six zero fields of 4 bytes fill the rest of the headers: 14 bytes of file header, 16 written
    // since and these 24 make the 54 named above as the start of the data.
    for (int i = 0; i < 6; ++i)
        le(out, 0, 4);
    // Every third byte, starting with the first, is 200 and the others 60, which gives all pixels
    // the same colour.
    for (unsigned n = 0; n < kData; ++n)
        out.put(static_cast<char>(n % 3 == 0 ? 200 : 60));
}

// The pixels of the picture in the colour.
int CountPixels(const wxImage& image, COLORREF color)
{
    // wxImage keeps three bytes to a pixel, red, green and blue, without gaps between rows, so one
    // pointer can run through width times height pixels. Each comparison is exact and adds 0 or 1.
    int nCount = 0;
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3)
        nCount += p[0] == GetRValue(color) && p[1] == GetGValue(color) && p[2] == GetBValue(color);
    return nCount;
}

// Importer libraries by their path, each converting into a copy of a project text.
class CTestImporterLoader : public IImporterLibraryLoader {
public:
    class CLibrary : public IImporterLibrary {
    public:
        explicit CLibrary(std::string strProject) : m_strProject(std::move(strProject)) {}
        ImporterConvertFn FindConvertFile() override
        {
            // The function returned uses the library's text through this, so the library must stay
            // alive until the conversion is over. The input's path is ignored: whatever the old
            // file holds, the output is the stored project, and the 1 reports success.
            return [this](const char*, const char* pszOutput, CProjectImporterInterface* pCallback) {
                pCallback->OnMessage("Converting the old project");
                std::ofstream(pszOutput, std::ios::binary | std::ios::trunc) << m_strProject;
                return 1;
            };
        }
        std::string m_strProject;
    };

    // Registers itself for the whole program while it lives and leaves no loader behind when it is
    // destroyed, so the registered pointer does not outlast the object.
    CTestImporterLoader() { SetImporterLibraryLoader(this); }
    ~CTestImporterLoader() override { SetImporterLibraryLoader(nullptr); }
    // Looks the library up by its path, without touching the file. An unknown path gives null and
    // a reason; a known one gives a new library with its own copy of the project text.
    std::unique_ptr<IImporterLibrary> Load(const CString& strPath, CString& strReason) override
    {
        const auto it = m_Libraries.find(strPath.Str());
        if (it == m_Libraries.end()) {
            strReason = "not a library";
            return nullptr;
        }
        return std::make_unique<CLibrary>(it->second);
    }

    std::map<std::string, std::string> m_Libraries;  // path -> the project it writes
};

class ProjectStartTest : public CDesignSessionFixture {
protected:
    // The preference is in a file and would make the wizard open in whatever runs next from it, so
    // it is switched off first, while the document needed for saving is still there.
    void TearDown() override
    {
        ShowWizard(false);
        CDesignSessionFixture::TearDown();
    }
    /// The preference lives in the preferences file: a new project reads it again.
    void ShowWizard(bool bShow)
    {
        Doc().m_Preferences.m_ShowProjWizard = bShow ? 1 : 0;
        ASSERT_TRUE(Doc().m_Preferences.Save());
    }
    /// Runs the command; the modal window it opens is driven by fnDrive, which must have run when the
    /// command returns.
    void DriveModal(int nCommand, const std::function<void()>& fnDrive)
    {
        bool bDriven = false;
        // Posted before the command, as the command blocks while its window is open; the window's
        // own event loop then runs the call. The lambda refers to locals of this function, so it
        // must not stay pending after the return.
        Frame().CallAfter([&] {
            bDriven = true;
            fnDrive();
        });
        Command(nCommand);
        wxTheApp->ProcessPendingEvents();  // a window that never opened leaves the call behind: run it now
        EXPECT_TRUE(bDriven);
    }
    // Points the first configuration to a new folder and to the fixed name setup.exe, where
    // BuiltSetup looks for it. Callers check HaveRuntime first, since the build has to succeed.
    void BuildInto(const std::string& strFolder)
    {
        Doc().m_Parts.m_BuildConfigs.GetFirst()->m_OutputFolder = Tree().MakeFolder(strFolder);
        Doc().m_Parts.m_BuildConfigs.GetFirst()->m_Filename = "setup.exe";
        m_Ui.QueueAnswer(IDYES);  // start the build
        EXPECT_EQ(Frame().RunBuildCommand(), 0) << Frame().GetOutputPane()->GetValue();
    }
    CString BuiltSetup(const std::string& strFolder) const { return Tree().Path(strFolder + "/setup.exe"); }
};

}  // namespace

TEST_F(ProjectStartTest, FileNewWalksTheWizardToAProjectThatBuildsIntoASoundSetup)
{
    // Five files on three folder levels. The counts of 5 after the wizard show that subfolders
    // were taken in too.
    const std::string strSource = Folder() + "/product";
    for (const char* pszFile : {"app.exe", "readme.txt", "app.ini", "docs/manual.html", "docs/img/logo.png"})
        Tree().Write(strSource + "/" + pszFile, std::string("content of ") + pszFile);
    CTSYThemeManager& themes = Doc().m_ThemeManager;
    ASSERT_TRUE(themes.CreateThemeFromTheme(themes.FindTheme("TSY8 Default"), "Autumn"));
    // The copied theme gets a banner of a known size. The line "60054 decompressed" in the setup's
    // report later shows that the picture of this theme, not the default one, went into the setup.
    WriteBanner(std::string(themes.FindTheme("Autumn")->m_strThemeFolder.GetString()) + "/side_banner.bmp");
    ShowWizard(true);

    // An assertion that fails inside the lambda leaves just the lambda. The flag is set at the
    // last page, so the test stops if the walk ended early.
    bool bWalked = false;
    DriveModal(ID_FILE_NEW, [&] {
        auto* pWizard = FindShownTopLevel<CProjectWizard>();
        ASSERT_NE(pWizard, nullptr);
        // Presses the wizard's forward button; on the last page the same button is Finish.
        auto next = [pWizard] { SendButtonCommand(*pWizard, wxID_FORWARD); };
        wxWindow* pPage = pWizard->GetWizardPage(0);
        // The pages are fetched by their position, so the numbers here depend on the wizard's
        // order of pages.
        static_cast<wxTextCtrl*>(pPage->FindWindow(CProjectWizardSessionVariables::ID_COMPANY_EDIT))
            ->ChangeValue("Acme");
        static_cast<wxTextCtrl*>(pPage->FindWindow(CProjectWizardSessionVariables::ID_PRODUCT_EDIT))
            ->ChangeValue("Rocket");
        next();
        pPage = pWizard->GetWizardPage(1);
        static_cast<wxTextCtrl*>(pPage->FindWindow(CProjectWizardSourceDirPage::ID_FOLDER_EDIT))
            ->ChangeValue(Tree().Path(strSource).GetString());
        next();
        next();  // the window settings as they are
        pPage = pWizard->GetWizardPage(3);
        auto* pThemes = static_cast<wxChoice*>(pPage->FindWindow(CProjectWizardThemePage::ID_THEME_COMBO));
        pThemes->SetStringSelection("Autumn");
        // Needed after the selection, which alone raises no event: the theme page acts on the
        // choice when it hears of it.
        Notify(*pThemes, wxEVT_CHOICE);
        next();
        pPage = pWizard->GetWizardPage(4);
        CheckRow(*static_cast<wxCheckListBox*>(pPage->FindWindow(CProjectWizardLanguages::ID_LANGUAGE_LIST)),
                 "French *");
        next();
        pPage = pWizard->GetWizardPage(5);
        auto* pTemplates =
            static_cast<wxCheckListBox*>(pPage->FindWindow(CProjectWizardRuntimesPage::ID_TEMPLATE_LIST));
        // Checked without an event, unlike the language above, so the page must read the marks
        // from the list itself.
        pTemplates->Check(static_cast<unsigned>(pTemplates->FindString("Visual Basic 6.0 Runtime")));
        next();
        // Makes sure the walk has reached the last page before Finish; a page that refused to be
        // left would show here.
        EXPECT_EQ(pWizard->GetCurrentPage(), pWizard->GetWizardPage(6));
        bWalked = true;
        next();  // Finish
    });
    ASSERT_TRUE(bWalked);
    EXPECT_TRUE(m_Ui.Boxes().empty()) << m_Ui.Boxes()[0].strText.Str();

    CDesignDoc& doc = Doc();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_Parts.m_ArchiveFiles.GetCount(), 5);
    // The pane is counted as well as the document, so a wizard that adds files without refreshing
    // the window fails.
    EXPECT_EQ(ListCount(Frame().GetFileListPane(DESIGN_VIEW_ARCHIVE_FILES)), 5);
    // The default English and the French chosen in the wizard.
    EXPECT_EQ(doc.m_Parts.m_Languages.GetCount(), 2);
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_ProjectTheme, CString("Autumn"));
    EXPECT_EQ(doc.m_Parts.m_SessionVars.GetValue("%CompanyName%"), CString("Acme"));
    // The company is also kept in the profile, apart from the project.
    EXPECT_EQ(GetAppProfile().GetProfileString("Preferences", "LastProjWiz_Company", ""), CString("Acme"));

    const CString strProject = Tree().Path(Folder() + "/Rocket.ty8");
    // Save As asks for a path, so the answer is queued before the call.
    m_Ui.QueueFiles({strProject});
    ASSERT_TRUE(Frame().SaveProjectAs());
    ASSERT_TRUE(Frame().OpenProject(strProject));
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_ProjectTheme, CString("Autumn"));
    // Skipped as late as this so that the wizard, saving and reopening are tested even where no
    // setup can be built.
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    BuildInto(Folder() + "/out");
    const SInspection inspection = InspectSetup(BuiltSetup(Folder() + "/out"), "--contents");
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    // Each value entered in the wizard is looked for in the finished setup: files, both languages,
    // the runtime module, the theme's banner and the session variables.
    ExpectLines(inspection.strReport,
                {"Result: sound", "archive file: app.exe", "archive file: logo.png", "language: English (default)",
                 "language: French", "dependency module: Visual Basic 6.0 Runtime", "60054 decompressed",
                 "session variable: %CompanyName% = Acme", "session variable: %ProductName% = Rocket"});
}

// Compares the profile's whole file and the project's theme from before and after, so a key
// written early by any page is found even if its name is not known here.
TEST_F(ProjectStartTest, ACancelledWizardWritesNoKeyAndLeavesTheProjectAndItsThemeAsTheyWere)
{
    CTSYThemeManager& themes = Doc().m_ThemeManager;
    ASSERT_TRUE(themes.CreateThemeFromTheme(themes.FindTheme("TSY8 Default"), "Winter"));
    ShowWizard(true);
    const CString strTheme = Doc().m_Parts.m_ProjectData.m_ProjectTheme;
    // Read after the theme is made and the preference saved, so that a difference at the end can
    // come just from the wizard.
    const std::string strProfile = ReadWholeFile(GetAppProfile().GetPath().GetString());
    DriveModal(ID_FILE_NEW, [&] {
        auto* pWizard = FindShownTopLevel<CProjectWizard>();
        ASSERT_NE(pWizard, nullptr);
        // The theme page is used without walking to it, as the wizard's pages can be reached
        // before they are shown.
        wxWindow* pPage = pWizard->GetWizardPage(3);
        auto* pThemes = static_cast<wxChoice*>(pPage->FindWindow(CProjectWizardThemePage::ID_THEME_COMBO));
        pThemes->SetStringSelection("Winter");
        Notify(*pThemes, wxEVT_CHOICE);
        // The choice goes into the project immediately, before Finish. Cancel therefore has to put
        // the old theme back, and this check makes sure there was something to put back.
        EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_ProjectTheme, CString("Winter"));
        SendButtonCommand(*pWizard, wxID_CANCEL);
    });
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_ProjectTheme, strTheme);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(Doc().m_Parts.m_ArchiveFiles.IsEmpty());
    EXPECT_EQ(ReadWholeFile(GetAppProfile().GetPath().GetString()), strProfile);  // no key written

    // Without the preference File > New makes the new project only.
    ShowWizard(false);
    // No window is driven here: with the preference off the command must come back by itself.
    Command(ID_FILE_NEW);
    EXPECT_EQ(FindShownTopLevel<CProjectWizard>(), nullptr);
}

TEST_F(ProjectStartTest, TheThemePagePreviewsTheChosenThemeOnTheSampleScreen)
{
    // A colour picked for counting: the default theme's picture must contain none of it, so each
    // pixel found later comes from the changed theme.
    constexpr COLORREF kHarvestBody = RGB(250, 214, 160);
    CTSYThemeManager& themes = Doc().m_ThemeManager;
    ASSERT_TRUE(themes.CreateThemeFromTheme(themes.FindTheme("TSY8 Default"), "Harvest"));
    CTSYThemeData& harvest = *themes.FindTheme("Harvest");
    // The theme is changed through the manager's own object and the test saves nothing of it, so
    // the preview must draw from the theme in memory.
    harvest.m_Style.m_CstClrs = TRUE;
    harvest.m_Style.m_BDYBG = kHarvestBody;
    harvest.m_Style.m_FTBG = kHarvestBody;
    ShowWizard(true);
    DriveModal(ID_FILE_NEW, [&] {
        auto* pWizard = FindShownTopLevel<CProjectWizard>();
        ASSERT_NE(pWizard, nullptr);
        wxWindow* pPage = pWizard->GetWizardPage(3);
        // Goes straight to the theme page, without filling in those before it.
        ASSERT_TRUE(pWizard->ShowPage(static_cast<wxWizardPage*>(pPage)));
        auto* pPreview =
            dynamic_cast<CScreenPreviewWindow*>(pPage->FindWindow(CProjectWizardThemePage::ID_PREVIEW_FRAME));
        ASSERT_NE(pPreview, nullptr);
        auto* pThemes = static_cast<wxChoice*>(pPage->FindWindow(CProjectWizardThemePage::ID_THEME_COMBO));
        // Runs the posted requests first, since the choice just asks for a picture and the old one
        // could still be current. With no picture it gives an empty wxImage, which the IsOk checks
        // catch.
        auto shown = [pPreview] {
            wxTheApp->ProcessPendingEvents();  // the requests are posted
            const CScreenPreviewData* pData = pPreview->GetCurrent();
            return pData ? ToWxImage(pData->m_Picture) : wxImage();
        };
        pThemes->SetStringSelection("TSY8 Default");  // the seeded theme is the last project's
        Notify(*pThemes, wxEVT_CHOICE);
        const wxImage standard = shown();
        ASSERT_TRUE(standard.IsOk()) << "no picture of the sample screen";
        // The picture has the size of the whole sample screen, not that of the preview window.
        EXPECT_EQ(standard.GetWidth(), CScreenController::kScreenWidth);
        EXPECT_EQ(standard.GetHeight(), CScreenController::kScreenHeight);
        // Without this the count for Harvest would prove nothing, as the colour might belong to
        // the default theme too.
        EXPECT_EQ(CountPixels(standard, kHarvestBody), 0);

        pThemes->SetStringSelection("Harvest");
        Notify(*pThemes, wxEVT_CHOICE);
        const wxImage themed = shown();
        ASSERT_TRUE(themed.IsOk());
        // More than a quarter of all pixels must have the exact colour. That asks for a filled
        // area, while texts, pictures and blended edges may still cover the rest.
        EXPECT_GT(CountPixels(themed, kHarvestBody), themed.GetWidth() * themed.GetHeight() / 4)
            << "the body is not in the theme's colour";
        EXPECT_EQ(pPreview->GetCacheSize(), 1);  // the old theme's picture is gone

        pThemes->SetStringSelection("TSY8 Default");
        Notify(*pThemes, wxEVT_CHOICE);
        // Going back must give the first picture pixel for pixel, so nothing of the other theme
        // may remain in the preview.
        const SImageDifference back = CompareImages(shown(), standard);
        EXPECT_TRUE(back.bSameSize);
        EXPECT_EQ(back.nDifferingPixels, 0);

        pThemes->SetStringSelection("Harvest");
        Notify(*pThemes, wxEVT_CHOICE);
        (void)shown();
        // Taken after the posted requests have run, so the screenshot shows the theme just chosen.
        EXPECT_TRUE(
            SaveWindowSnapshot(*pWizard, TESSALY_BINARY_DIR "/screenshots/designer_ui_wizard_theme_preview.png"));
        SendButtonCommand(*pWizard, wxID_CANCEL);
    });
    // The theme was switched several times in the open wizard; after Cancel the new project must
    // count as untouched.
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(ProjectStartTest, TheVisualBasicScanCommandAddsTheRuntimeModule)
{
    // A minimal project file, an executable with one form and no references. The runtime module
    // must be added for the project as such.
    const CString strProject = Tree().Write(Folder() + "/vb/app.vbp", "Type=Exe\r\nForm=Form1.frm\r\n");
    ASSERT_TRUE(IsEnabled(ID_SCAN_VB_PROJECT));
    DriveModal(ID_SCAN_VB_PROJECT, [&] {
        auto* pDialog = FindShownTopLevel<CScanVBProjectDlg>();
        ASSERT_NE(pDialog, nullptr);
        // The test leaves the version as the dialog proposes it, so this choice has to be the
        // preset one for the module's name below to fit.
        EXPECT_TRUE(static_cast<wxRadioButton*>(pDialog->FindWindow(CScanVBProjectDlg::ID_VB6_RADIO))->GetValue());
        static_cast<wxTextCtrl*>(pDialog->FindWindow(CScanVBProjectDlg::ID_PROJECT_FILE_EDIT))
            ->ChangeValue(strProject.GetString());
        SendButtonCommand(*pDialog, wxID_OK);
    });
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, CString("Visual Basic project scan successful."));
    // An assertion, not an expectation, because the next statement takes the head of the list and
    // needs an entry there.
    ASSERT_EQ(Doc().m_Parts.m_ProjectData.m_DependencyModules.GetCount(), 1);
    EXPECT_EQ(static_cast<const CSetupDependency*>(Doc().m_Parts.m_ProjectData.m_DependencyModules.GetHead())->m_Name,
              CString("Visual Basic 6.0 Runtime"));
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(ProjectStartTest, AnOpenedProjectsMovedFilesAreLocatedAndTheProjectBuilds)
{
    // The sample's files in the test's folder; two of them move away afterwards.
    const std::string strFolder = Folder();
    Tree().MakeFolder(strFolder);
    // A copy is used because files are moved away below; the sample folder itself stays as it is
    // for the other tests.
    std::filesystem::copy(std::filesystem::path(design_session_fixture::kSampleFolder) / "files",
                          Tree().Native(strFolder + "/files"), std::filesystem::copy_options::recursive);
    std::string text = ReadWholeFile(std::filesystem::path(design_session_fixture::kSampleFolder) / "Sample.ty8.in");
    // The placeholders stand inside XML, so the paths are escaped before they go in; an ampersand
    // in the test's folder would otherwise spoil the file.
    design_session_fixture::ReplaceAll(
        text, "@SAMPLE_DIR@", design_session_fixture::XmlEscaped(Tree().Path(strFolder + "/files").GetString()));
    design_session_fixture::ReplaceAll(
        text, "@OUTPUT_DIR@", design_session_fixture::XmlEscaped(Tree().MakeFolder(strFolder + "/out").GetString()));
    const CString strProject = Tree().Write(strFolder + "/Sample.ty8", text);
    // Moved after the project text is written, so the project still names the old places of both
    // files.
    Tree().MakeFolder(strFolder + "/moved");
    for (const char* pszName : {"ReadMe.txt", "License.txt"})
        std::filesystem::rename(Tree().Native(strFolder + "/files/" + pszName),
                                Tree().Native(strFolder + "/moved/" + pszName));

    std::vector<wxString> shown;
    bool bDriven = false;
    // Posted before OpenProject, which opens the dialog itself and waits for it. DriveModal is no
    // help here, as it starts its window through a command.
    Frame().CallAfter([&] {
        bDriven = true;
        auto* pDialog = FindShownTopLevel<CMissingFilesDialog>();
        ASSERT_NE(pDialog, nullptr);
        wxListBox* pList = pDialog->GetFileList();
        // The names are copied out now, since the dialog closes in the same call once the files
        // are found.
        for (unsigned i = 0; i < pList->GetCount(); ++i)
            shown.push_back(pList->GetString(i));
        // Just ReadMe.txt is located by hand. License.txt lies in the same new folder, and the
        // dialog must find it there without asking.
        pList->SetSelection(0);
        m_Ui.QueueFiles({Tree().Path(strFolder + "/moved/ReadMe.txt")});
        SendButtonCommand(*pDialog, CMissingFilesDialog::ID_LOCATE_BUTTON);  // both are found; the dialog closes
    });
    ASSERT_TRUE(Frame().OpenProject(strProject));
    // Runs the posted call now if no dialog ever took it, while the locals it refers to still
    // exist.
    wxTheApp->ProcessPendingEvents();
    ASSERT_TRUE(bDriven);
    EXPECT_EQ(shown, (std::vector<wxString>{"ReadMe.txt", "License.txt"}));
    // A single request shows that the second file was found without another question.
    ASSERT_EQ(m_Ui.FileRequests().size(), 1u);
    EXPECT_EQ(m_Ui.FileRequests()[0].strTitle, CString("Locate File"));
    EXPECT_EQ(m_Ui.FileRequests()[0].strFilter, CString("ReadMe.txt|ReadMe.txt||"));
    const auto* pFirst = static_cast<const CSetupFileData*>(Doc().m_Parts.m_ArchiveFiles.GetHead());
    // The entry itself must carry the new path. Finding the file for the dialog alone would not
    // let the project build.
    EXPECT_EQ(pFirst->m_FullName, Tree().Path(strFolder + "/moved/ReadMe.txt"));
    EXPECT_TRUE(Doc().IsModified());
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    BuildInto(strFolder + "/built");
    const SInspection inspection = InspectSetup(BuiltSetup(strFolder + "/built"));
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    // All five files must be in the setup, including the two that were moved.
    ExpectLines(inspection.strReport, {"Archive files: 5 decode", "Result: sound"});
}

TEST_F(ProjectStartTest, FileOpenHandsAFileOfAnImportersTypeToItsImporterAndOpensTheConversion)
{
    // Lives until the end of the test, as the importers ask the registered loader for their
    // library when a file is opened.
    CTestImporterLoader loader;
    // Set before the session starts, so that its document gets a real import manager, and cleared
    // straight after so that later sessions do not.
    CDesignDoc::SetImportManagerMaker([] { return std::make_unique<CProjectImportManager>(); });
    StartSession(CCommandLine());
    CDesignDoc::SetImportManagerMaker({});
    const std::string strFolder = Folder();
    Tree().Write(strFolder + "/importers/old.xml",
                 "<TSY7Importer><Extension>old</Extension><Description>Old Projects</Description>"
                 "<DLL>oldimp.dll</DLL></TSY7Importer>");
    // The file is no real library. It just has to exist at the path that the test's loader knows.
    const CString strDll = Tree().Write(strFolder + "/importers/oldimp.dll", "MZ");
    ASSERT_TRUE(Doc().m_ImportManager->LoadImporters(Tree().Path(strFolder + "/importers")));
    // The conversion writes the sample project, so the opened document can be checked by the
    // sample's 5 archive files. The key has to be the same path the import manager passes to Load.
    loader.m_Libraries[strDll.Str()] = ReadWholeFile(WriteSampleProject("Converted.source").Str());

    // The extension is in capitals while the importer names it in small letters: the match must
    // not depend on case.
    const CString strOld = Tree().Write(strFolder + "/Legacy.OLD", "an old project");
    const CString strConverted = Tree().Path(strFolder + "/Legacy.ty8");
    // Two questions come in this order: which file to open, then where to save the converted
    // project.
    m_Ui.QueueFiles({strOld});
    m_Ui.QueueFiles({strConverted});
    Command(ID_FILE_OPEN);
    ASSERT_EQ(m_Ui.FileRequests().size(), 2u);
    EXPECT_NE(m_Ui.FileRequests()[0].strFilter.Find("|Old Projects (*.old)|*.old|"), -1)
        << m_Ui.FileRequests()[0].strFilter.Str();
    EXPECT_EQ(m_Ui.FileRequests()[1].strTitle, CString("Save As Tessaly 8.0 Project File"));
    // The proposed name is made from the old file's, with the extension replaced: Legacy.OLD
    // becomes Legacy.ty8.
    EXPECT_EQ(m_Ui.FileRequests()[1].strInitialName, CString("Legacy.ty8"));
    EXPECT_EQ(Doc().GetPathName(), strConverted);
    EXPECT_EQ(Doc().m_Parts.m_ArchiveFiles.GetCount(), 5);
    const wxString strOutput = Frame().GetOutputPane()->GetValue();
    EXPECT_NE(strOutput.Find("Converting the old project"), wxNOT_FOUND) << strOutput;
    EXPECT_NE(strOutput.Find("Project import successful."), wxNOT_FOUND) << strOutput;

    // Without a loader that can load it, the importer's library cannot run here, and nothing is opened.
    SetImporterLibraryLoader(nullptr);
    // The same two answers again, with another target, so the outcome can differ just through the
    // loader.
    m_Ui.QueueFiles({strOld});
    m_Ui.QueueFiles({Tree().Path(strFolder + "/Again.ty8")});
    Command(ID_FILE_OPEN);
    // The empty path shows that the project opened before is gone as well: a failed import does
    // not leave Legacy.ty8 open.
    EXPECT_EQ(Doc().GetPathName(), CString());
    EXPECT_NE(Frame().GetOutputPane()->GetValue().Find("cannot be loaded on this system"), wxNOT_FOUND);
    EXPECT_NE(Frame().GetOutputPane()->GetValue().Find("Project import failed."), wxNOT_FOUND);
}

TEST_F(ProjectStartTest, TheStartUpChoiceOfANewProjectRunsTheWizard)
{
    ShowWizard(true);
    bool bShown = false;
    // Posted before the choice is applied, which blocks while the wizard is up.
    Frame().CallAfter([&] {
        auto* pWizard = FindShownTopLevel<CProjectWizard>();
        ASSERT_NE(pWizard, nullptr);
        // Set after the assertion, so a call that ran without finding the wizard leaves the flag
        // false.
        bShown = true;
        SendButtonCommand(*pWizard, wxID_CANCEL);
    });
    m_pSession->ApplyStartupChoice(START_NEW_PROJECT);
    // If the wizard never opened, the posted call is still waiting; it runs here and fails at its
    // assertion, before bShown goes out of scope.
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(bShown);
}
