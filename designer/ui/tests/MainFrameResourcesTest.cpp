// The main window's Resources and Scan File Dependencies commands over a real session: a dependency module
// with a support file, a primer file of one configuration and the global functions put in through the
// sheet, saved, opened again and built into a setup that carries them; Cancel after changes leaving the
// project byte for byte; the scanner adding what the runtime's launcher imports as archive files.

#include "designer/ui/MainFrame.h"

#include "designer/ui/tests/DesignSessionFixture.h"

#include "common/tests/SyntheticImportImage.h"
#include "common/ui/ManagerListCtrl.h"
#include "designer/ui/MainFrameCommands.h"
#include "files/ui/TSYEdit.h"
#include "platform/tests/StringListTools.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/ScopedEnvironmentVariable.h"
#include "platform/ui/wx/tests/support/TopLevelSearch.h"
#include "project/DependencyFile.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/SetupDependency.h"
#include "project/SetupFileData.h"
#include "project/ui/BuildConfigCheckTreeCtrl.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "scripting/ui/ScriptPage.h"
#include "scripting/ui/VLCodeEditorWnd.h"
#include "settings/ui/AddDependencyModuleDlg.h"
#include "settings/ui/DependencyModulePropsSheet.h"
#include "settings/ui/DependencyModulesPropPage.h"
#include "settings/ui/DependencyPropsFiles.h"
#include "settings/ui/DependencyScannerDlg.h"
#include "settings/ui/GlobalIncludesScriptFilesPage.h"
#include "settings/ui/PrimerFilePropertiesDlg.h"
#include "settings/ui/PrimerFilesPage.h"
#include "settings/ui/ResourcesSheet.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/menu.h>

namespace fs = std::filesystem;

namespace {

// Takes the Resources sheet and the dependency scanner through whole user sessions. The helpers
// fill the sheet's pages and answer the dialogs these open; the tests then press OK or Cancel and
// compare the document, the project file and the setup reader's report with what was put in. The
// work on a sheet or on the scanner is queued with CallAfter before the command is sent, because
// the command returns only when its window closes. Files chosen in a file dialog are queued with
// the recorder beforehand.
class MainFrameResourcesTest : public CDesignSessionFixture {
protected:
    static CResourcesSheet* OpenResources() { return FindModal<CResourcesSheet>(); }
    // Made canonical because the tests compare it with the source paths kept in the project, where
    // a ".." left in the path would make equal files look different.
    static CString SampleFile(const char* pszName)
    {
        return (fs::weakly_canonical(fs::path(design_session_fixture::kSampleFolder) / "files" / pszName))
            .string()
            .c_str();
    }
    // Takes the head of the list without looking, so the caller must first have asserted that
    // there is a module.
    static const CSetupDependency& Module(CDesignDoc& doc)
    {
        return *static_cast<const CSetupDependency*>(doc.m_Parts.m_ProjectData.m_DependencyModules.GetHead());
    }

    /// The Visual Basic 6.0 module with one support file, added through the modules page and its sheet.
    void AddModuleWithSupportFile(CResourcesSheet& sheet, const CString& strSupportFile)
    {
        CDependencyModulesPropPage& modules = *sheet.GetDependencyModulesPage();
        // Both dialog answers in this helper are arranged before the command that opens the
        // dialog, since the command blocks until it closes.
        AnswerModal<CAddDependencyModuleDlg>([](CAddDependencyModuleDlg& dlg) {
            dlg.GetTemplateList()->SetStringSelection("Visual Basic 6.0 Runtime");
            PressButton(dlg, wxID_OK);
        });
        modules.RunCommand(ID_LIST_ADD);
        // The properties command works on the selected row. Row 0 is the new module as long as the
        // project had none before.
        modules.GetList()->SelectAndFocusRow(0);
        AnswerModal<CDependencyModulePropsSheet>([this, strSupportFile](CDependencyModulePropsSheet& props) {
            props.GetBookCtrl()->SetSelection(3);
            // The queued path is what the file dialog returns, so it must be there before the page
            // asks for files.
            m_Ui.QueueFiles({strSupportFile});
            EXPECT_TRUE(props.GetFilesPage()->AddFilesFromDialog());
            PressButton(props, wxID_OK);
        });
        modules.RunCommand(ID_LIST_PROPERTIES);
    }
    /// A primer file in the "Default" configuration alone, added through the primer files page.
    void AddPrimerFile(CResourcesSheet& sheet, const CString& strPath)
    {
        sheet.GetBookCtrl()->SetSelection(1);
        AnswerModal<CPrimerFilePropertiesDlg>([strPath](CPrimerFilePropertiesDlg& dlg) {
            // ChangeValue sets the text without sending a text event, unlike SetValue.
            dlg.GetPathEdit()->ChangeValue(strPath.GetString());
            CBuildConfigCheckTreeCtrl& tree = *dlg.GetConfigTree();
            wxTreeItemIdValue cookie;
            // Walks the configurations directly under the root and clears "Debug". If there is no
            // such item, nothing is cleared.
            for (wxTreeItemId item = tree.GetFirstChild(tree.GetRootItem(), cookie); item.IsOk();
                 item = tree.GetNextChild(tree.GetRootItem(), cookie))
                if (tree.GetItemText(item) == "Debug") {
                    tree.SetCheckState(item, TREE_CHECK_UNCHECKED);
                    // The state was set by code and not by a click, so the tree is told of the
                    // change by hand.
                    tree.OnCheckChanged(item);
                }
            PressButton(dlg, wxID_OK);
        });
        sheet.GetPrimerFilesPage()->RunCommand(ID_LIST_ADD);
    }
};

}  // namespace

TEST_F(MainFrameResourcesTest, TheResourceCommandsOpenWhileNoBuildRuns)
{
    ExpectOnMenuAndEnabledWhileNoBuildRuns({ID_RESOURCES, ID_SCAN_FILE_DEPENDENCIES});
}

TEST_F(MainFrameResourcesTest, AModuleAPrimerFileAndTheGlobalFunctionsAreSavedAndReachTheSetup)
{
    const CString strProject = OpenSample();
    // Added before the sheet opens so that the primer file's dialog has a second configuration to
    // clear. With one configuration alone, the later check for just "Default" would prove little.
    // Its own file name keeps its setup apart from the first one's.
    Doc().m_Parts.m_BuildConfigs.AddConfig("Debug", Doc().m_Parts.m_BuildConfigs.GetFirst())->m_Filename =
        "DebugSetup.exe";
    // The tab and the CR LF line ends matter: after saving and opening again the script must equal
    // this text exactly.
    const CString strFunctions = "function Greet(strName)\r\n\treturn \"Hello, \" .. strName;\r\nend\r\n";
    bool bSheetSeen = false;
    Frame().CallAfter([&] {
        CResourcesSheet* pSheet = OpenResources();
        ASSERT_NE(pSheet, nullptr);
        bSheetSeen = true;
        EXPECT_EQ(pSheet->GetTitle(), "Resources");
        AddModuleWithSupportFile(*pSheet, SampleFile("bin/tool.dat"));
        AddPrimerFile(*pSheet, SampleFile("bin/settings.ini"));
        pSheet->GetBookCtrl()->SetSelection(2);
        pSheet->GetGlobalFunctionsPage()->GetEditor().GetEditorWindow()->SetAllText(strFunctions);
        PressButton(*pSheet, wxID_OK);
    });
    Command(ID_RESOURCES);
    ASSERT_TRUE(bSheetSeen);
    EXPECT_TRUE(Doc().IsModified());
    // No event loop is running here, so the idle event is sent by hand before the title is read;
    // the star in it marks the unsaved change.
    Idle();
    EXPECT_EQ(Frame().GetTitle(), wxString("Sample.ty8* - Tessaly"));
    ASSERT_TRUE(Frame().SaveProject());

    // From here on everything is read back from the saved file by a new session.
    StartSession(CCommandLine());
    ASSERT_TRUE(Frame().OpenProject(strProject));
    ASSERT_EQ(Doc().m_Parts.m_ProjectData.m_DependencyModules.GetCount(), 1);
    EXPECT_EQ(Module(Doc()).m_Name, "Visual Basic 6.0 Runtime");
    ASSERT_EQ(Module(Doc()).m_SupportFiles.GetCount(), 1);
    EXPECT_EQ(static_cast<const CDependencyFile*>(Module(Doc()).m_SupportFiles.GetHead())->m_SourcePath,
              SampleFile("bin/tool.dat"));
    ASSERT_EQ(Doc().m_Parts.m_ProjectData.m_PrimerFiles.GetCount(), 1);
    const auto& primer = *static_cast<const CPrimerFile*>(Doc().m_Parts.m_ProjectData.m_PrimerFiles.GetHead());
    EXPECT_EQ(primer.m_SourcePath, SampleFile("bin/settings.ini"));
    EXPECT_EQ(ListStrings(primer.m_BuildConfigs), (std::vector<std::string>{"Default"}));
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.FindEvent("Global Functions")->m_Script, strFunctions);

    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    // The project now has two configurations, so the test says which one to build. It has to be
    // the one that holds the primer file, and also the first, because SetupPath takes the file
    // name from the first configuration.
    Frame().SetConfigChooser([](CDesignDoc& doc) { return doc.m_Parts.m_BuildConfigs.FindConfig("Default"); });
    m_Ui.QueueAnswer(IDYES);
    ASSERT_EQ(Frame().RunBuildCommand(), 0) << Output().GetLastLine();
    const SInspection inspection = InspectSetup(SetupPath());
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    EXPECT_NE(inspection.strReport.find("settings.ini: "), std::string::npos) << inspection.strReport;
    // The size is read from the sample file itself, so the expected line stays right when that
    // file changes.
    const uintmax_t nToolSize = fs::file_size(SampleFile("bin/tool.dat").GetString());
    EXPECT_NE(inspection.strReport.find("Data sizes: 1 dependency files " + std::to_string(nToolSize) + " bytes"),
              std::string::npos)
        << inspection.strReport;
    // The report keeps the script on one line: its line break appears as a backslash and an n,
    // directly after the closing bracket, with no sign of the carriage return.
    EXPECT_NE(inspection.strReport.find("project event \"Global Functions\": function Greet(strName)\\n"),
              std::string::npos)
        << inspection.strReport;
}

TEST_F(MainFrameResourcesTest, CancelAfterChangesLeavesTheProjectByteForByte)
{
    const CString strProject = OpenSample();
    // Taken before the sheet opens and written by the same code as the later bytes, so the two can
    // differ only through the sheet.
    const std::string before = ProjectBytes(strProject);
    Frame().CallAfter([&] {
        CResourcesSheet* pSheet = OpenResources();
        ASSERT_NE(pSheet, nullptr);
        AddModuleWithSupportFile(*pSheet, SampleFile("bin/tool.dat"));
        AddPrimerFile(*pSheet, SampleFile("bin/settings.ini"));
        pSheet->GetBookCtrl()->SetSelection(0);
        PressButton(*pSheet, wxID_CANCEL);
    });
    Command(ID_RESOURCES);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(ProjectBytes(strProject) == before) << "the project changed";
}

TEST_F(MainFrameResourcesTest, TheScannerAddsWhatTheRuntimesLauncherImportsAsArchiveFiles)
{
    // Checked first here, because the launcher is itself the file to be scanned.
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    OpenSample();
    const std::string strApp = Tree().MakeFolder(Folder() + "/app").GetString();
    fs::copy_file(fs::path(TESSALY_SOURCE_DATA_DIR) / "Data" / "w32wiz.da1", strApp + "/setup.exe");
    const std::string strSystem = Tree().MakeFolder(Folder() + "/prefix/drive_c/windows/system32").GetString();
    for (const char* pszName : {"kernel32.dll", "msvcrt.dll"})
        synthetic_import::WriteImportingImage(strSystem + "/" + pszName, {});
    const int nUndo = Doc().GetUndoCount();
    const int nFiles = static_cast<int>(Doc().m_Parts.m_ArchiveFiles.GetCount());
    {
        // The scanner has to find the libraries under this prefix, so the variable must hold for
        // the whole command; the closing brace ends it before the results are checked.
        const CScopedEnvironmentVariable prefix("WINEPREFIX", Tree().Path(Folder() + "/prefix").GetString());
        Frame().CallAfter([&] {
            CDependencyScannerDlg* pDlg = nullptr;
            // Only a scanner dialog that is running modally counts.
            for (wxWindow* pWindow : wxTopLevelWindows)
                if (auto* pScanner = dynamic_cast<CDependencyScannerDlg*>(pWindow); pScanner && pScanner->IsModal())
                    pDlg = pScanner;
            ASSERT_NE(pDlg, nullptr);
            m_Ui.QueueFiles({(strApp + "/setup.exe").c_str()});
            ASSERT_TRUE(pDlg->Browse());
            // The launcher needs only Windows' own libraries, which the negative list leaves out.
            EXPECT_EQ(pDlg->GetFoundList()->GetCount(), 1u);
            pDlg->GetApplyCheck()->SetValue(false);
            // Setting the check box from code sends no event, so the new scan is asked for
            // explicitly. The list grows from the program alone to the program and its two
            // libraries, 1 + 2 = 3.
            pDlg->Rescan();
            EXPECT_EQ(pDlg->GetFoundList()->GetCount(), 3u);
            PressButton(*pDlg, wxID_OK);
        });
        Command(ID_SCAN_FILE_DEPENDENCIES);
    }
    ASSERT_EQ(static_cast<int>(Doc().m_Parts.m_ArchiveFiles.GetCount()), nFiles + 3);
    std::vector<std::string> added;
    // FindIndex counts from zero, so the old count is the index of the first new entry: with 4
    // files before, index 4 is the fifth. The loop ends when GetNext has set pos to null.
    POSITION pos = Doc().m_Parts.m_ArchiveFiles.FindIndex(nFiles);
    while (pos)
        added.push_back(
            static_cast<CSetupFileData*>(Doc().m_Parts.m_ArchiveFiles.GetNext(pos))->m_FullName.GetString());
    // In the list's (sorted) order; the first file's folder becomes the archive base folder.
    EXPECT_EQ(
        added,
        (std::vector<std::string>{strApp + "/setup.exe", strSystem + "/kernel32.dll", strSystem + "/msvcrt.dll"}));
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_BaseFolderArchive, strApp.c_str());
    EXPECT_TRUE(Doc().IsModified());
    // Three files and a new base folder make one undo step, not one for each file.
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);
}
