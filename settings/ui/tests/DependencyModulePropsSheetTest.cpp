// The Dependency Module Properties sheet over one module: the pages show the module's values, OK copies
// them back and replaces the support files only when the Files page was shown, Cancel leaves the support
// files as they were, the detection script's syntax is checked when its page is left, and pictures of the
// four pages.

#include "settings/ui/DependencyModulePropsSheet.h"

#include "files/ui/TSYEdit.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/StringListTools.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/DependencyFile.h"
#include "project/SetupDependency.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "scripting/ui/ScriptPage.h"
#include "scripting/ui/VLCodeEditorWnd.h"
#include "scripting/ui/tests/TestScriptHost.h"
#include "settings/ui/DependencyPropsDetectionScript.h"
#include "settings/ui/DependencyPropsFiles.h"
#include "settings/ui/DependencyPropsInfo.h"

#include <wx/arrstr.h>
#include <wx/bookctrl.h>
#include <wx/editlbox.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

class DependencyModulePropsSheetTest : public testing::Test {
protected:
    DependencyModulePropsSheetTest()
    {
        m_Module.m_Name = "Visual Basic 6.0 Runtime";
        m_Module.m_Description = "Detects the run time.\r\nInstalls it when it is missing.";
        m_Module.m_RevisionDate = "Saturday, December 26, 2026";
        m_Module.m_DetectScript = "function Detect_VB6Runtime()\r\n\treturn File.DoesExist(\"x\");\r\nend\r\n";
        m_Module.m_DetectFunction = "Detect_VB6Runtime";
        m_Module.m_InstallScript = "File.Run(\"vbrun60sp6.exe\", \"/Q\", \"\", SW_SHOWNORMAL, true);";
        m_Module.m_RuntimeTempFolder = "%TempFolder%";
        auto* pFile = new CDependencyFile("/deps/vbrun60sp6.exe");
        pFile->m_Size = 1000;
        m_Module.m_SupportFiles.AddTail(pFile);
    }
    ~DependencyModulePropsSheetTest() override
    {
        if (m_pSheet)
            m_pSheet->Destroy();
        m_pFrame->Destroy();
        wxTheApp->ProcessIdle();
    }
    CDependencyModulePropsSheet& Sheet()
    {
        if (!m_pSheet) {
            m_pSheet = new CDependencyModulePropsSheet(m_pFrame, m_Module, m_Host);
            m_pSheet->InitDialog();
        }
        return *m_pSheet;
    }
    void ShowPage(size_t nPage) { Sheet().GetBookCtrl()->SetSelection(nPage); }
    std::vector<CString> SupportPaths() const
    {
        std::vector<CString> paths;
        for (const auto* pDependencyFile : ObjectsOf<const CDependencyFile>(m_Module.m_SupportFiles))
            paths.push_back(pDependencyFile->m_SourcePath);
        return paths;
    }
    void AddSupportFile(const char* pszPath)
    {
        m_UI.QueueFiles({pszPath});
        ASSERT_TRUE(Sheet().GetFilesPage()->AddFilesFromDialog());
    }

    CRecordingUserInterface m_UI;
    CTestScriptHost m_Host;
    CSetupDependency m_Module;
    wxFrame* m_pFrame = new wxFrame(nullptr, wxID_ANY, "modules");
    CDependencyModulePropsSheet* m_pSheet = nullptr;
};

}  // namespace

TEST_F(DependencyModulePropsSheetTest, ThePagesShowTheModuleAndTheScriptsUnderTheirCaptions)
{
    EXPECT_EQ(Sheet().GetTitle(), "Dependency Module Properties");
    wxBookCtrlBase& book = *Sheet().GetBookCtrl();
    ASSERT_EQ(book.GetPageCount(), 4u);
    const char* const titles[] = {"Information", "Detection", "Installation", "Files"};
    for (size_t n = 0; n < 4; ++n)
        EXPECT_EQ(book.GetPageText(n), titles[n]);
    EXPECT_EQ(FromWx(Sheet().GetInfoPage()->GetNameEdit()->GetValue()), m_Module.m_Name);
    EXPECT_EQ(FromWx(Sheet().GetInfoPage()->GetDescriptionEdit()->GetValue()), m_Module.m_Description);
    CDependencyPropsDetectionScript& detection = *Sheet().GetDetectionPage();
    EXPECT_EQ(detection.GetDetectFunctionEdit()->GetValue(), "Detect_VB6Runtime");
    EXPECT_EQ(detection.GetEditor().GetEditorWindow()->GetAllText(), m_Module.m_DetectScript);
    EXPECT_EQ(detection.GetEditor().GetArgumentsLabel()->GetLabel(), "Dependency detection script:");
    EXPECT_EQ(detection.m_strHelpTopic, "DEPENDENCY_DETECTION");
    CScriptPage& installation = *Sheet().GetInstallationPage();
    EXPECT_EQ(installation.GetEditor().GetArgumentsLabel()->GetLabel(), "Dependency installation script:");
    EXPECT_EQ(installation.m_strHelpTopic, "DEPENDENCY_INSTALLATION");
    wxArrayString files;
    Sheet().GetFilesPage()->GetFileList()->GetStrings(files);
    EXPECT_EQ(files, wxArrayString(1, "/deps/vbrun60sp6.exe"));
    EXPECT_EQ(Sheet().GetFilesPage()->GetTempFolderEdit()->GetValue(), "%TempFolder%");
}

TEST_F(DependencyModulePropsSheetTest, OkCopiesEveryValueBackButTheRevisionDateAndAnEmptyNameIsTaken)
{
    Sheet().CallAfter([this] {
        Sheet().GetInfoPage()->GetNameEdit()->ChangeValue("");
        Sheet().GetInfoPage()->GetDescriptionEdit()->ChangeValue("Another description");
        Sheet().GetDetectionPage()->GetDetectFunctionEdit()->ChangeValue("Detect_Other");
        Sheet().GetDetectionPage()->GetEditor().GetEditorWindow()->SetAllText(
            "function Detect_Other() return true end");
        Sheet().GetInstallationPage()->GetEditor().GetEditorWindow()->SetAllText("-- nothing to install");
        Sheet().GetFilesPage()->GetTempFolderEdit()->ChangeValue("%AppFolder%\\Temp");
        PressButton(Sheet(), wxID_OK);
    });
    EXPECT_TRUE(Sheet().RunModal());
    EXPECT_EQ(m_Module.m_Name, "");
    EXPECT_EQ(m_Module.m_Description, "Another description");
    EXPECT_EQ(m_Module.m_DetectFunction, "Detect_Other");
    EXPECT_EQ(m_Module.m_DetectScript, "function Detect_Other() return true end");
    EXPECT_EQ(m_Module.m_InstallScript, "-- nothing to install");
    EXPECT_EQ(m_Module.m_RuntimeTempFolder, "%AppFolder%\\Temp");
    EXPECT_EQ(m_Module.m_RevisionDate, "Saturday, December 26, 2026");
    // The Files page was never shown: the support file keeps what the build had filled in.
    ASSERT_EQ(SupportPaths(), (std::vector<CString>{"/deps/vbrun60sp6.exe"}));
    EXPECT_EQ(static_cast<const CDependencyFile*>(m_Module.m_SupportFiles.GetHead())->m_Size, 1000u);
}

TEST_F(DependencyModulePropsSheetTest, OkAfterTheFilesPageReplacesEverySupportFileByItsPathAlone)
{
    Sheet().CallAfter([this] {
        ShowPage(3);
        AddSupportFile("/deps/extra.dll");
        PressButton(Sheet(), wxID_OK);
    });
    EXPECT_TRUE(Sheet().RunModal());
    EXPECT_EQ(SupportPaths(), (std::vector<CString>{"/deps/vbrun60sp6.exe", "/deps/extra.dll"}));
    EXPECT_EQ(static_cast<const CDependencyFile*>(m_Module.m_SupportFiles.GetHead())->m_Size, 0u);
    EXPECT_EQ(m_UI.FileRequests().back().strFilter, "All Files (*.*)|*.*||");
}

TEST_F(DependencyModulePropsSheetTest, CancelAfterAddingFilesLeavesTheSupportFilesAsTheyWere)
{
    Sheet().CallAfter([this] {
        ShowPage(3);
        AddSupportFile("/deps/extra.dll");
        PressButton(Sheet(), wxID_CANCEL);
    });
    EXPECT_FALSE(Sheet().RunModal());
    EXPECT_EQ(SupportPaths(), (std::vector<CString>{"/deps/vbrun60sp6.exe"}));
    EXPECT_EQ(static_cast<const CDependencyFile*>(m_Module.m_SupportFiles.GetHead())->m_Size, 1000u);
    EXPECT_EQ(m_Module.m_Name, "Visual Basic 6.0 Runtime");
}

TEST_F(DependencyModulePropsSheetTest, CancelWithAChangedScriptAsksOnEveryPageAndNoKeepsTheSheetOpen)
{
    Sheet().GetInstallationPage()->GetEditor().GetEditorWindow()->SetAllText("-- changed");
    m_UI.QueueAnswer(IDNO);
    EXPECT_FALSE(Sheet().GetInfoPage()->OnQueryCancel());
    m_UI.QueueAnswer(IDYES);
    EXPECT_TRUE(Sheet().GetFilesPage()->OnQueryCancel());
    ASSERT_EQ(m_UI.Boxes().size(), 2u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, CScriptChangeDetector::kConfirmText);
}

TEST_F(DependencyModulePropsSheetTest, ADetectionScriptWithASyntaxErrorKeepsItsPage)
{
    ShowPage(1);
    Sheet().GetDetectionPage()->GetEditor().GetEditorWindow()->SetAllText("function Detect(\r\n");
    EXPECT_FALSE(Sheet().GetDetectionPage()->OnKillActive());
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Syntax Error");
    Sheet().GetDetectionPage()->GetEditor().GetEditorWindow()->SetAllText("function Detect() return true end");
    EXPECT_TRUE(Sheet().GetDetectionPage()->OnKillActive());
}

TEST_F(DependencyModulePropsSheetTest, SavesAPictureOfEveryPage)
{
    m_Module.m_SupportFiles.AddTail(new CDependencyFile("/deps/msvbvm60.dll"));
    Sheet().SetSize(wxRect(40, 40, 720, 560));
    Sheet().Show();
    const char* const names[] = {"information", "detection", "installation", "files"};
    for (size_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(names[n]);
        ShowPage(n);
        EXPECT_TRUE(SaveWindowSnapshot(
            Sheet(),
            wxString::Format(TESSALY_BINARY_DIR "/screenshots/settings_ui_dependency_module_%s.png", names[n])));
    }
    Sheet().Hide();
}
