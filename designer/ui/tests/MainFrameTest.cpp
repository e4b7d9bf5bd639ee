// The main window over a real session: its start, the sample project opened, saved and built into the
// Output pane, a build stopped and the window's close refused meanwhile, the recent files, the modified
// mark and the layout kept between runs. Boxes and file dialogs are answered by the recorder.

#include "designer/ui/MainFrame.h"

#include "designer/ui/tests/DesignSessionFixture.h"

#include "common/ui/HistoryEdit.h"
#include "common/ui/VLResizeWizardSheet.h"
#include "designer/CommandLine.h"
#include "designer/ui/DesignSession.h"
#include "designer/ui/FileListPanes.h"
#include "designer/ui/MainFrameCommands.h"
#include "designer/ui/tests/DesignSessionFixture.h"
#include "document/DesignDoc.h"
#include "files/ui/DesignView.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/ScopedEnvironmentVariable.h"
#include "platform/ui/wx/tests/support/TopLevelSearch.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/BuildConfig.h"
#include "project/SetupFileData.h"
#include "project/TSYPackage.h"
#include "screendesign/ui/PackagePropertiesEditor.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYScreenBase.h"
#include "screens/ui/ScreenCanvasWnd.h"
#include "screens/ui/TSYButton.h"
#include "screens/ui/TSYEditScreenCtrl.h"
#include "scripting/ui/ActWizSelectActionPage.h"
#include "scripting/ui/ActWizSettingsPage.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "scripting/ui/ScriptPage.h"
#include "scripting/ui/TSYXTPPropertyGridItem.h"
#include "scripting/ui/VLActionSettingsGrid.h"
#include "scripting/ui/VLCodeEditorWnd.h"
#include "settings/ui/PackagePropertiesDlg.h"
#include "settings/ui/ProjectScriptsSheet.h"
#include "shell/AppProfile.h"
#include "shell/RecentFileList.h"
#include "shell/tests/PrivateHomeEnvironment.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/bitmap.h>
#include <wx/choice.h>
#include <wx/iconbndl.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The suite adds nothing to the session fixture but its own name. A session with its main window
// is already running when a test body begins; tests that need another start call StartSession
// again.
class MainFrameTest : public CDesignSessionFixture {};

}  // namespace

TEST_F(MainFrameTest, StartsWithANewProjectItsPanesAndTheBuildCommands)
{
    EXPECT_TRUE(Frame().IsShown());
    EXPECT_EQ(Frame().GetTitle(), wxString("Untitled - Tessaly"));
    EXPECT_FALSE(Frame().GetIcons().IsEmpty());
    EXPECT_FALSE(Doc().IsModified());
    for (const char* pszPane : {"ArchiveFiles", "ExternalFiles", CMainFrame::kOutputPaneName}) {
        SCOPED_TRACE(pszPane);
        EXPECT_TRUE(Frame().GetAuiManager().GetPane(pszPane).IsShown());
    }
    // A pane and its file view interface can have different addresses within one object, so the
    // pane is cast to the interface before the pointers are compared.
    EXPECT_EQ(Doc().FindDesignViewById(DESIGN_VIEW_ARCHIVE_FILES),
              dynamic_cast<IDesignFileView*>(Frame().GetFileListPane(DESIGN_VIEW_ARCHIVE_FILES)));
    EXPECT_EQ(Doc().FindDesignViewById(DESIGN_VIEW_EXTERNAL_FILES),
              dynamic_cast<IDesignFileView*>(Frame().GetFileListPane(DESIGN_VIEW_EXTERNAL_FILES)));
    EXPECT_TRUE(IsEnabled(ID_BUILD));
    EXPECT_FALSE(IsEnabled(ID_BUILD_STOP));  // nothing to stop
}

TEST_F(MainFrameTest, CommandsWithoutAHandlerAreDisabledUntilOneHooksInByNumber)
{
    // Every command of the menus has its handler now: three are unhooked to stand for one without.
    for (int nId : {ID_PROJECT_LANGUAGES, ID_SCREENS, ID_UNINSTALL_SCREENS}) {
        SCOPED_TRACE(nId);
        EXPECT_TRUE(IsEnabled(nId));
        // An empty handler unhooks the command. Its table entry and its menu item stay, as the
        // next checks show, and just the enabled state changes.
        Frame().SetCommandHandler(nId, {});
        EXPECT_NE(FindMainCommand(nId), nullptr);
        EXPECT_NE(Frame().GetMenuBar()->FindItem(ToWxId(nId)), nullptr);
        EXPECT_FALSE(IsEnabled(nId));
    }
    int nRuns = 0;
    // Hooking in a handler by number is enough to enable the command again; the menu needs no
    // change.
    Frame().SetCommandHandler(ID_SCREENS, [&] { ++nRuns; });
    EXPECT_TRUE(IsEnabled(ID_SCREENS));
    Command(ID_SCREENS);
    EXPECT_EQ(nRuns, 1);
    Command(ID_PROJECT_LANGUAGES);  // still nobody's: nothing runs
    EXPECT_EQ(nRuns, 1);
}

TEST_F(MainFrameTest, OpensTheSampleProjectIntoBothLists)
{
    const CString strPath = OpenSample();
    EXPECT_EQ(Doc().GetPathName(), strPath);
    EXPECT_EQ(Frame().GetTitle(), wxString("Sample.ty8 - Tessaly"));
    EXPECT_GT(Doc().m_Parts.m_ArchiveFiles.GetCount(), 0);
    // The lists are compared with the document's own counts, so the sample may gain or lose files
    // without breaking the test.
    EXPECT_EQ(ListCount(Frame().GetFileListPane(DESIGN_VIEW_ARCHIVE_FILES)), Doc().m_Parts.m_ArchiveFiles.GetCount());
    EXPECT_EQ(ListCount(Frame().GetFileListPane(DESIGN_VIEW_EXTERNAL_FILES)), Doc().m_Parts.m_ExternalFiles.GetCount());
    EXPECT_TRUE(m_Ui.Boxes().empty());
}

TEST_F(MainFrameTest, AFileAddedToTheArchiveListIsMarkedAndSavedWithTheProject)
{
    const CString strPath = OpenSample();
    const CString strAdded = Tree().Write("added/Notes.TXT", "notes");
    // The pane is used as the view it is known to be; the cast is unchecked.
    auto* pView = static_cast<CDesignView*>(Frame().GetFileListPane(DESIGN_VIEW_ARCHIVE_FILES));
    const int nBefore = ListCount(pView);
    // The chosen file is queued first, since the add command opens a file dialog that the recorder
    // answers.
    m_Ui.QueueFiles({strAdded});
    wxCommandEvent add(wxEVT_MENU, CDesignView::ID_ADD_FILES);
    // The command goes to the view's own handler and not through the main window's commands,
    // because adding files belongs to the list.
    pView->GetEventHandler()->ProcessEvent(add);
    // The title follows the modified flag in idle time, so one idle round is needed before it is
    // read.
    Idle();
    EXPECT_EQ(ListCount(pView), nBefore + 1);
    EXPECT_EQ(Frame().GetTitle(), wxString("Sample.ty8* - Tessaly"));

    Command(ID_FILE_SAVE);
    EXPECT_FALSE(Doc().IsModified());
    const std::string strSaved = ReadWholeFile(strPath.GetString());
    EXPECT_NE(strSaved.find("<FileName>Notes.TXT</FileName>"), std::string::npos);
    // The file name keeps its capital letters while the extension is stored in lower case:
    // "Notes.TXT" gives "txt".
    EXPECT_NE(strSaved.find("<Ext>txt</Ext>"), std::string::npos);
}

TEST_F(MainFrameTest, TheTitleMarksAModifiedProjectUntilItIsSaved)
{
    const CString strPath = OpenSample();
    const auto tBefore = fs::last_write_time(strPath.GetString());
    Doc().m_Parts.m_ProjectData.m_ProjFileDesc = "Changed by the test";
    // Writing to a member directly does not tell the document about it, so the flag is set by
    // hand.
    Doc().SetModifiedFlag(TRUE);
    Idle();
    EXPECT_EQ(Frame().GetTitle(), wxString("Sample.ty8* - Tessaly"));

    Command(ID_FILE_SAVE);
    EXPECT_TRUE(m_Ui.FileRequests().empty());  // a named project saves under its name
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Frame().GetTitle(), wxString("Sample.ty8 - Tessaly"));
    EXPECT_NE(ReadWholeFile(strPath.GetString()).find("Changed by the test"), std::string::npos);
    // Equal times are accepted, because a quick save can fall into the same tick of the file
    // system's clock. The changed text above is what proves the write.
    EXPECT_GE(fs::last_write_time(strPath.GetString()), tBefore);
}

TEST_F(MainFrameTest, NewAsksToSaveAModifiedProjectAndCancelKeepsIt)
{
    const CString strPath = OpenSample();
    Doc().SetModifiedFlag(TRUE);
    // The same question is answered in two ways. Cancel must keep the project together with its
    // modified mark, so the second New has something to ask about again.
    m_Ui.QueueAnswer(IDCANCEL);
    Command(ID_FILE_NEW);
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, CString("Save changes to Sample.ty8?"));
    EXPECT_EQ(Doc().GetPathName(), strPath);
    EXPECT_TRUE(Doc().IsModified());

    // No gives up the changes, and the new project starts unmodified and without a path.
    m_Ui.QueueAnswer(IDNO);
    Command(ID_FILE_NEW);
    EXPECT_TRUE(Doc().GetPathName().IsEmpty());
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Frame().GetTitle(), wxString("Untitled - Tessaly"));
}

TEST_F(MainFrameTest, SaveAsAndOpenGoThroughTheFileDialogs)
{
    OpenSample();
    const CString strCopy = Tree().Path(Folder() + "/Copy.ty8");
    m_Ui.QueueFiles({strCopy});
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(m_Ui.FileRequests().size(), 1u);
    // bOpen tells the two kinds of dialog apart: false for saving, true for opening.
    EXPECT_FALSE(m_Ui.FileRequests()[0].bOpen);
    EXPECT_TRUE(fs::exists(strCopy.GetString()));
    EXPECT_EQ(Frame().GetTitle(), wxString("Copy.ty8 - Tessaly"));

    m_Ui.QueueFiles({});  // the user cancels the open
    Command(ID_FILE_OPEN);
    // A cancelled dialog leaves the copy open, which is still the current project after Save As.
    EXPECT_EQ(Doc().GetPathName(), strCopy);
    const CString strSample = WriteSampleProject();
    m_Ui.QueueFiles({strSample});
    Command(ID_FILE_OPEN);
    // The requests add up over the test: Save As, the cancelled open and the open that succeeds,
    // which is why the last one has index 2.
    ASSERT_EQ(m_Ui.FileRequests().size(), 3u);
    EXPECT_TRUE(m_Ui.FileRequests()[2].bOpen);
    EXPECT_EQ(Doc().GetPathName(), strSample);
}

TEST_F(MainFrameTest, RecentFilesAreOfferedNewestFirstAndABrokenOneLeavesTheList)
{
    // The other project is opened first and the sample second, so newest first means the sample at
    // index 0 and the other at index 1.
    const CString strOther = WriteSampleProject("Other.ty8");
    ASSERT_TRUE(Frame().OpenProject(strOther));
    const CString strSample = OpenSample();
    // This is a reference to the session's own list and not a copy, so it shows later changes
    // without being fetched again.
    const std::vector<CString>& recent = m_pSession->GetRecentFiles().GetEntries();
    ASSERT_GE(recent.size(), 2u);
    EXPECT_EQ(recent[0], strSample);
    EXPECT_EQ(recent[1], strOther);
    // File: ..., Save As, a separator, the recent projects, a separator, Exit.
    wxMenu* pFile = nullptr;
    // FindItem also hands back the menu that holds the item, and the rest of the test works on
    // that menu.
    ASSERT_NE(Frame().GetMenuBar()->FindItem(ToWxId(ID_FILE_MRU_FIRST), &pFile), nullptr);
    const auto menuIds = [pFile] {
        std::vector<int> ids;
        // Separators are noted as 0, so the whole layout can be compared as one list of numbers.
        // The window library's ids are turned back into command numbers on the way.
        for (const wxMenuItem* pItem : pFile->GetMenuItems())
            ids.push_back(pItem->IsSeparator() ? 0 : FromWxId(pItem->GetId()));
        return ids;
    };
    // With two recent projects this gives New, Open, Save, Save As, 0, the first recent id, the
    // next one, 0 and Exit.
    const auto expectedIds = [](size_t nRecent) {
        std::vector<int> ids = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0};
        for (size_t i = 0; i < nRecent; ++i)
            ids.push_back(ID_FILE_MRU_FIRST + static_cast<int>(i));
        ids.insert(ids.end(), {0, ID_APP_EXIT});
        return ids;
    };
    EXPECT_EQ(menuIds(), expectedIds(recent.size()));
    // The help text of a recent entry holds the full path, so it can be compared with the list
    // directly.
    for (int nIndex : {0, 1})
        EXPECT_EQ(pFile->FindItem(ToWxId(ID_FILE_MRU_FIRST + nIndex))->GetHelp(),
                  ToWx(recent[static_cast<size_t>(nIndex)]));

    // The other project was damaged since: it does not open, the open one stays, and it leaves the list.
    Tree().Write(Folder() + "/Other.ty8", "this is no project file");
    // The size is copied, because the list behind the reference shrinks in the next call.
    const size_t nBefore = recent.size();
    // Index 1 is the damaged project; the sample at index 0 must be left alone.
    EXPECT_FALSE(Frame().OpenRecentFile(1));
    EXPECT_EQ(recent.size(), nBefore - 1);
    ASSERT_FALSE(m_Ui.Boxes().empty());
    EXPECT_EQ(m_Ui.Boxes().back().strCaption, CString("Error Loading Document"));
    EXPECT_EQ(Doc().GetPathName(), strSample);
    EXPECT_EQ(recent.front(), strSample);
    EXPECT_TRUE(std::find(recent.begin(), recent.end(), strOther) == recent.end());
    EXPECT_LE(recent.size(), static_cast<size_t>(CRecentFileList::kMaxEntries));
    // The menu has to follow the list, so it is compared again after the entry has gone.
    EXPECT_EQ(menuIds(), expectedIds(recent.size()));

    Command(ID_FILE_MRU_FIRST);
    EXPECT_EQ(Doc().GetPathName(), strSample);
}

TEST_F(MainFrameTest, BuildsTheSampleIntoTheOutputPaneAndASoundSetup)
{
    // A real build needs the runtime files that are put into the setup, so the test is skipped
    // where they were not built.
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    OpenSample();
    m_Ui.QueueAnswer(IDYES);  // "Are you sure you want to start the build process?"
    EXPECT_EQ(Frame().RunBuildCommand(), 0);
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, CString("Are you sure you want to start the build process?"));
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, CString("Confirm"));
    // Find returning 0 means that the line begins with this text. What follows the comma is left
    // open.
    EXPECT_EQ(Output().GetLastLine().Find("Build completed successfully - 0 Error(s), "), 0) << Output().GetLastLine();
    EXPECT_FALSE(Doc().m_Activity.IsBusy());
    EXPECT_FALSE(IsEnabled(ID_BUILD_STOP));

    const SInspection inspection = InspectSetup(SetupPath());
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    EXPECT_NE(inspection.strReport.find("Result: sound"), std::string::npos) << inspection.strReport;

    // The second build finds the setup of the first and asks before going on.
    m_Ui.QueueAnswer(IDYES);
    m_Ui.QueueAnswer(IDNO);
    EXPECT_EQ(Frame().RunBuildCommand(), kBuildNotStarted);
    // The recorder keeps the boxes of the whole test: one from the first build and two from the
    // second, so the overwrite question has index 2.
    ASSERT_EQ(m_Ui.Boxes().size(), 3u);
    EXPECT_EQ(m_Ui.Boxes()[2].strCaption, CString("Output File Exists"));
    EXPECT_EQ(m_Ui.Boxes()[2].strText,
              "The file:\n\n" + SetupPath() + "\n\nalready exists.  Do you want to overwrite it?");
    // Refusing to overwrite must leave the first setup on disk.
    EXPECT_TRUE(fs::exists(SetupPath().GetString()));
}

TEST_F(MainFrameTest, DecliningTheConfirmationStartsNoBuild)
{
    OpenSample();
    // The line stands for output of an earlier build. If it is still the last one afterwards, the
    // declined build wrote nothing to the pane.
    Output().AppendLine("from before", false);
    m_Ui.QueueAnswer(IDNO);
    EXPECT_EQ(Frame().RunBuildCommand(), kBuildNotStarted);
    EXPECT_EQ(Output().GetLastLine(), CString("from before"));
    EXPECT_FALSE(fs::exists(SetupPath().GetString()));
}

TEST_F(MainFrameTest, AProjectWithoutConfigurationsIsNotBuilt)
{
    Doc().m_Parts.m_BuildConfigs.RemoveAll();
    // The confirmation is asked before the configurations are looked at, so it needs a Yes, and
    // the complaint is the second box.
    m_Ui.QueueAnswer(IDYES);
    EXPECT_EQ(Frame().RunBuildCommand(), kBuildNotStarted);
    ASSERT_EQ(m_Ui.Boxes().size(), 2u);
    EXPECT_EQ(m_Ui.Boxes()[1].strText, CString("Invalid project - no build configurations"));
    // A build that could not start must not leave the document marked as busy, since a running
    // build disables commands such as Build and Open.
    EXPECT_FALSE(Doc().m_Activity.IsBusy());
}

TEST_F(MainFrameTest, StopBuildAsksAndAYesCancelsTheBuildWhileItCompresses)
{
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    OpenSample();
    bool bAsked = false;
    bool bStopWasEnabled = false;
    bool bBuildStayedDisabled = false;
    // The click comes once the compression has begun, at the build's next pumping of events.
    Output().Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
        // Skip lets the pane handle its own text event as usual.
        event.Skip();
        // The pane's text keeps containing the phrase once it was written, so without the flag
        // every later line would ask for another stop.
        if (bAsked || !Output().GetValue().Contains("> Compressing: "))
            return;
        bAsked = true;
        // The stop is put off to the build's next pumping of events, so it does not run in the
        // middle of the pane's own text change.
        Frame().CallAfter([&] {
            // The states are noted here and checked after the build, because they exist just while
            // it runs.
            bStopWasEnabled = IsEnabled(ID_BUILD_STOP) && !IsEnabled(ID_BUILD) && !IsEnabled(ID_FILE_OPEN);
            Command(ID_BUILD_STOP);
            // The stopped build still unwinds: nothing may start under it.
            bBuildStayedDisabled = !IsEnabled(ID_BUILD) && !IsEnabled(ID_FILE_NEW) && !IsEnabled(ID_BUILD_STOP);
        });
    });
    m_Ui.QueueAnswer(IDYES);  // start
    m_Ui.QueueAnswer(IDYES);  // "Are you sure that you want to abort the build?"
    // 1000 is the result of a cancelled build, the number that the pane shows in "Error 1000:
    // Build cancelled by user".
    EXPECT_EQ(Frame().RunBuildCommand(), 1000);
    EXPECT_TRUE(bAsked);
    EXPECT_TRUE(bStopWasEnabled);
    EXPECT_TRUE(bBuildStayedDisabled);
    EXPECT_TRUE(IsEnabled(ID_BUILD));
    ASSERT_EQ(m_Ui.Boxes().size(), 2u);
    EXPECT_EQ(m_Ui.Boxes()[1].strText, CString("Are you sure that you want to abort the build?"));
    EXPECT_EQ(m_Ui.Boxes()[1].strCaption, CString("Confirm"));
    const wxString log = Output().GetValue();
    // The order in the log proves that the build had reached the compression before it was
    // stopped.
    EXPECT_LT(log.Find("Compressing files..."), log.Find("Error 1000: Build cancelled by user"));
    EXPECT_NE(log.Find("Error 1000: Build cancelled by user"), wxNOT_FOUND);
    EXPECT_EQ(Output().GetLastLine().Find("Build failed - "), 0) << Output().GetLastLine();
    // A cancelled build must not leave a setup file behind.
    EXPECT_FALSE(fs::exists(SetupPath().GetString()));
    EXPECT_FALSE(Doc().m_Activity.IsBusy());
}

TEST_F(MainFrameTest, StopBuildAnsweredNoLetsTheBuildGoOn)
{
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    OpenSample();
    // The call is queued before the build starts and runs when the build first pumps events, after
    // the start was confirmed.
    Frame().CallAfter([&] { Command(ID_BUILD_STOP); });
    m_Ui.QueueAnswer(IDYES);
    m_Ui.QueueAnswer(IDNO);
    // After No the build goes on to the end, and its result is that of a build nobody interrupted.
    EXPECT_EQ(Frame().RunBuildCommand(), 0);
    EXPECT_EQ(m_Ui.Boxes().size(), 2u);
    EXPECT_TRUE(fs::exists(SetupPath().GetString()));
}

TEST_F(MainFrameTest, ClosingIsRefusedWhileABuildRuns)
{
    OpenSample();
    // The flag starts true and the refusal sets it to false, so the test also fails if the lambda
    // does not run.
    bool bClosed = true;
    Frame().CallAfter([&] {
        // Close without force can be vetoed by the window and then returns false. The stop follows
        // in the same lambda so that the test need not wait for a whole build.
        bClosed = Frame().Close();
        Command(ID_BUILD_STOP);
    });
    m_Ui.QueueAnswer(IDYES);  // start
    m_Ui.QueueAnswer(IDOK);  // the notice
    m_Ui.QueueAnswer(IDYES);  // stop
    EXPECT_EQ(Frame().RunBuildCommand(), 1000);
    EXPECT_FALSE(bClosed);
    ASSERT_EQ(m_Ui.Boxes().size(), 3u);
    EXPECT_EQ(m_Ui.Boxes()[1].strCaption, CString("Notice"));
    // The window must still exist and must not be waiting for its destruction either.
    ASSERT_NE(m_pSession->GetMainFrame(), nullptr);
    EXPECT_FALSE(Frame().IsBeingDeleted());

    EXPECT_TRUE(Frame().Close());  // the build is over
}

TEST_F(MainFrameTest, AForcedCloseDuringABuildStopsItAndTheWindowGoesAfterwards)
{
    OpenSample();
    // A forced Close cannot be vetoed, so the build has to give way without the question that Stop
    // Build asks. The start confirmation is the one box shown.
    Frame().CallAfter([&] { Frame().Close(true); });
    m_Ui.QueueAnswer(IDYES);
    EXPECT_EQ(Frame().RunBuildCommand(), 1000);  // the build ran on a window that was asked to go
    EXPECT_EQ(m_Ui.Boxes().size(), 1u);  // nothing could be asked
    // Top-level windows are destroyed in idle time, so the main window is gone after this call and
    // not directly after Close.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(m_pSession->GetMainFrame(), nullptr);
}

TEST_F(MainFrameTest, TheLayoutSavedOnCloseComesBack)
{
    // The output pane is shown at a first start, so hiding it makes a layout that a new session
    // would not have by itself. Update applies the change to the window.
    Frame().GetAuiManager().GetPane(CMainFrame::kOutputPaneName).Hide();
    Frame().GetAuiManager().Update();
    wxActivateEvent userHasTheWindow(wxEVT_ACTIVATE, true);  // no window manager here to activate it
    Frame().GetEventHandler()->ProcessEvent(userHasTheWindow);
    Frame().SetSize(120, 80, 900, 640);
    EXPECT_TRUE(Frame().Close());
    // The idle round lets the closed window be destroyed, so the next session does not start
    // beside the old one.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(m_pSession->GetMainFrame(), nullptr);
    EXPECT_FALSE(GetAppProfile().GetProfileString(CMainFrame::kProfileSection, "Perspective", "").IsEmpty());

    // The new session has just the profile to go by, so the hidden pane and the size of 900 by 640
    // must come from there.
    StartSession(CCommandLine());
    EXPECT_FALSE(Frame().GetAuiManager().GetPane(CMainFrame::kOutputPaneName).IsShown());
    EXPECT_EQ(Frame().GetSize(), wxSize(900, 640));
    // The pane that was hidden in the saved layout can still be brought back by its command.
    Command(ID_VIEW_OUTPUT);
    EXPECT_TRUE(Frame().GetAuiManager().GetPane(CMainFrame::kOutputPaneName).IsShown());
}

TEST_F(MainFrameTest, AProjectOnTheCommandLineOpensAtStart)
{
    const CString strPath = WriteSampleProject();
    CCommandLine commandLine;
    commandLine.m_strFileName = strPath;
    // This replaces the session the fixture started, since the command line is looked at when a
    // session starts.
    StartSession(commandLine);
    EXPECT_EQ(Doc().GetPathName(), strPath);
    EXPECT_EQ(Frame().GetTitle(), wxString("Sample.ty8 - Tessaly"));
}

TEST_F(MainFrameTest, TheStartMessageSetsTheAutosaveTimerAndOpensTheLastProjectWhenAsked)
{
    // Opening the sample makes it the last project on record. The session started next begins
    // empty, so a path found later must come from the start message.
    const CString strPath = OpenSample();
    StartSession(CCommandLine());
    EXPECT_TRUE(Doc().GetPathName().IsEmpty());
    // The preferences are set before the message is sent, because this is when they are read.
    Doc().m_Preferences.m_StartupAction = STARTUP_OPEN_LAST;
    Doc().m_Preferences.m_AutoSaveEnabled = 1;
    Doc().m_Preferences.m_AutoSaveInterval = 3;
    m_pSession->OnStartMessage();
    EXPECT_EQ(Doc().GetPathName(), strPath);
    EXPECT_TRUE(Frame().GetAutoSaveTimer().IsRunning());
    // The preference counts minutes and the timer milliseconds: 3 minutes are 180000.
    EXPECT_EQ(Frame().GetAutoSaveTimer().GetInterval(), 3 * 60000);

    // A second message that acted on this setting would replace the sample with a new project, so
    // the unchanged path shows that it is ignored.
    Doc().m_Preferences.m_StartupAction = STARTUP_NEW_PROJECT;
    m_pSession->OnStartMessage();  // once only
    EXPECT_EQ(Doc().GetPathName(), strPath);
    // An interval of 0 turns the timer off.
    Frame().SetAutoSaveTimer(0);
    EXPECT_FALSE(Frame().GetAutoSaveTimer().IsRunning());
}

TEST_F(MainFrameTest, SavesAScreenshotOfTheMainWindowWithTheSampleOpen)
{
    OpenSample();
    // The build fills the output pane for the picture. Without the runtime the picture is still
    // taken, with the pane as it is.
    if (HaveRuntime()) {
        m_Ui.QueueAnswer(IDYES);
        EXPECT_EQ(Frame().RunBuildCommand(), 0);
    }
    // The folder is made first; create_directories does not mind if it already exists.
    fs::create_directories(TESSALY_BINARY_DIR "/screenshots");
    EXPECT_TRUE(SaveWindowSnapshot(Frame(), TESSALY_BINARY_DIR "/screenshots/main_window.png"));
    const wxIcon icon = Frame().GetIcons().GetIcon(wxSize(128, 128));
    ASSERT_TRUE(icon.IsOk());
    EXPECT_TRUE(wxBitmap(icon).SaveFile(TESSALY_BINARY_DIR "/screenshots/designer_icon.png", wxBITMAP_TYPE_PNG));
}

TEST_F(MainFrameTest, TheAutosaveTimerWritesACopyBesideTheProjectButNotDuringABuild)
{
    const CString strPath = OpenSample();
    const fs::path autosave = fs::path(strPath.GetString()).parent_path() / "Autosave";
    // With an error code given, a folder that does not exist yields the end iterator instead of an
    // exception. The count is then 0, which is the expected state before the first autosave.
    const auto Copies = [&] {
        std::error_code ec;
        return std::distance(fs::directory_iterator(autosave, ec), fs::directory_iterator());
    };
    // The document is marked as building without a real build, which is all the timer's handler
    // has to respect.
    Doc().m_Activity.StartBuild();
    // The timer event is sent by hand, so the test does not wait for an interval to pass.
    wxTimerEvent during(Frame().GetAutoSaveTimer());
    Frame().ProcessWindowEvent(during);
    EXPECT_EQ(Copies(), 0);
    // The mark is taken away before the second event, which must then write exactly one copy.
    Doc().m_Activity.End();
    wxTimerEvent after(Frame().GetAutoSaveTimer());
    Frame().ProcessWindowEvent(after);
    EXPECT_EQ(Copies(), 1);
    EXPECT_TRUE(m_Ui.Boxes().empty());
}

TEST_F(MainFrameTest, ASuccessfulBuildOpensTheOutputFolderWhenThePreferencesAskForIt)
{
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    // The desktop's opener stands in as a script that notes what it was asked to open.
    const CString strNote = Tree().Path(Folder() + "/opened.txt");
    // printf writes the argument without a line break, so the note can be compared with the
    // folder's path exactly.
    Tree().Write(Folder() + "/bin/xdg-open",
                 "#!/bin/sh\nprintf '%s' \"$1\" > '" + std::string(strNote.GetString()) + "'\n");
    // The script is found through PATH and has to be executable to be run.
    fs::permissions(Tree().Native(Folder() + "/bin/xdg-open"), fs::perms::owner_all);
    // The value -1 cannot be taken for success. The variable stands outside the block so that the
    // result outlives the changed PATH.
    int nResult = -1;
    {
        // The script's folder goes in front of the old PATH, so it is found before a real xdg-open
        // while the shell and its tools stay reachable. The old value comes back at the end of the
        // block.
        const CScopedEnvironmentVariable path(
            "PATH", std::string(Tree().Path(Folder() + "/bin").GetString()) + ":" + std::getenv("PATH"));
        OpenSample();
        Doc().m_Preferences.m_OpenFolderAfterBuild = 1;
        // With the confirmation switched off no answer is queued, and an empty list of boxes
        // proves that nothing was asked.
        Doc().m_Preferences.m_BuildConfirm = 0;
        nResult = Frame().RunBuildCommand();
    }
    EXPECT_EQ(nResult, 0);
    EXPECT_TRUE(m_Ui.Boxes().empty());  // no confirmation asked
    EXPECT_EQ(ReadWholeFile(strNote.GetString()), Tree().Path(Folder() + "/out").GetString());
}

TEST_F(MainFrameTest, TheBuildQuestionsAndThePublishWizardComeFirst)
{
    OpenSample();
    int nWizardRuns = 0;
    Frame().SetPublishWizard([&] { ++nWizardRuns; });
    Doc().m_Preferences.m_BuildWithWizard = 1;
    // The wizard takes the place of the build: it runs once, no question is asked and the command
    // reports that no build was started.
    EXPECT_EQ(Frame().RunBuildCommand(), kBuildNotStarted);
    EXPECT_EQ(nWizardRuns, 1);
    EXPECT_TRUE(m_Ui.Boxes().empty());

    // Files above 2 GB in one setup file: the build asks first.
    Doc().m_Preferences.m_BuildWithWizard = 0;
    auto* pHuge = new CSetupFileData;
    pHuge->m_FileName = "huge.bin";
    // 3ULL << 30 is 3221225472 bytes, clearly above 2 GB. The size is just a number in the record,
    // so no such file is needed on disk. ULL keeps the shift from overflowing an int.
    pHuge->m_Size = 3ULL << 30;
    // The list is given the pointer, and the test does not delete it afterwards.
    Doc().m_Parts.m_ExternalFiles.AddTail(pHuge);
    m_Ui.QueueAnswer(IDYES);  // start
    m_Ui.QueueAnswer(IDNO);  // not as one file
    EXPECT_EQ(Frame().RunBuildCommand(), kBuildNotStarted);
    ASSERT_EQ(m_Ui.Boxes().size(), 2u);
    EXPECT_NE(m_Ui.Boxes()[1].strText.Find("larger than 2 GB"), -1);
    EXPECT_FALSE(fs::exists(SetupPath().GetString()));
    // The count is still 1, so the wizard stayed out of the way once its preference was off.
    EXPECT_EQ(nWizardRuns, 1);
}

TEST_F(MainFrameTest, AmongSeveralConfigurationsTheChooserDecidesElseTheLastOneBuilt)
{
    OpenSample();
    CBuildConfig* pSecond = Doc().m_Parts.m_BuildConfigs.AddConfig("Second", Doc().m_Parts.m_BuildConfigs.GetFirst());
    ASSERT_NE(pSecond, nullptr);
    // The second configuration gets its own file name, so the overwrite question tells which of
    // the two was going to be built.
    pSecond->m_Filename = "second.exe";
    // A file is put where the second setup would go. It brings up the overwrite question, and its
    // text shows later that nothing was written over it.
    const CString strSecondSetup = Tree().Write(Folder() + "/out/second.exe", "the setup of a build before");

    int nAsked = 0;
    // The chooser is asked after the start was confirmed, and a null pointer from it ends the
    // command without a build.
    Frame().SetConfigChooser([&](CDesignDoc&) -> CBuildConfig* {
        ++nAsked;
        return nullptr;  // the user cancels
    });
    m_Ui.QueueAnswer(IDYES);
    EXPECT_EQ(Frame().RunBuildCommand(), kBuildNotStarted);
    EXPECT_EQ(nAsked, 1);

    // Without a chooser the configuration built last is built again: its setup file is the one asked about.
    Frame().SetConfigChooser({});
    // The configuration is called "Second", so it has to be found without regard to upper and
    // lower case.
    Doc().m_strCurrentBuildConfig = "SECOND";
    m_Ui.QueueAnswer(IDYES);
    m_Ui.QueueAnswer(IDNO);
    EXPECT_EQ(Frame().RunBuildCommand(), kBuildNotStarted);
    // One box comes from the cancelled choice and two from this attempt, so the overwrite question
    // has index 2.
    ASSERT_EQ(m_Ui.Boxes().size(), 3u);
    EXPECT_EQ(m_Ui.Boxes()[2].strText,
              "The file:\n\n" + strSecondSetup + "\n\nalready exists.  Do you want to overwrite it?");
    EXPECT_EQ(ReadWholeFile(strSecondSetup.GetString()), "the setup of a build before");
}

// Every screen of the sample previews through the document with live controls: a click on its push
// button and typing into its edit field reach the screen as control messages, and closing the preview
// leaves the project as it was.
TEST_F(MainFrameTest, EverySampleScreenPreviewsWithLiveControlsAndLeavesTheProjectAsItWas)
{
    const CString strPath = OpenSample();
    const CString strBefore = Tree().Path(Folder() + "/before.ty8");
    // The project is saved by the document before and after the previews and the two copies are
    // compared. Both come from the same writer, so a difference can come from the previews alone.
    ASSERT_TRUE(Doc().OnSaveDocument(strBefore));
    const std::string strBytes = ReadWholeFile(strBefore.GetString());
    // The pointers are gathered first and still belong to the document's lists. The screens before
    // and after installing are covered, the progress screens are not.
    std::vector<CTSYScreenBase*> screens;
    for (CObList* pList : {&Doc().m_Parts.m_BeforeScreens, &Doc().m_Parts.m_AfterScreens})
        for (auto* pScreen : ObjectsOf<CTSYScreenBase>(*pList))
            screens.push_back(pScreen);
    ASSERT_FALSE(screens.empty());
    for (CTSYScreenBase* pScreen : screens) {
        SCOPED_TRACE(static_cast<const char*>(pScreen->m_Name));
        std::vector<std::string> messages;
        int nLiveWindows = 0;
        // PreviewScreen does not return until the preview is closed, so the clicking is queued
        // beforehand. The counters of this round outlive the lambda, because it runs within that
        // call.
        wxTheApp->CallAfter([&] {
            // The preview shown now; earlier ones may still wait for their idle-time destruction.
            CScreenCanvasWnd* pCanvas = nullptr;
            for (wxWindow* pTop : wxTopLevelWindows)
                if (pTop->GetName() == "ScreenPreview" && pTop->IsShown())
                    pCanvas = dynamic_cast<CScreenCanvasWnd*>(pTop->FindWindow("ScreenCanvas"));
            ASSERT_NE(pCanvas, nullptr);
            // The observer is set before the first click, or the messages of the first controls
            // would be missed.
            pCanvas->SetMessageObserver([&](const CScreenCtrlMsg& msg) {
                messages.emplace_back(static_cast<const char*>(msg.FormatLuaPreamble()));
            });
            for (wxWindow* pChild : pCanvas->GetChildren()) {
                // IsShown counts as 1 or 0, so this adds up the visible controls.
                nLiveWindows += pChild->IsShown();
                // Hidden buttons are passed over, since a user could not click them.
                if (auto* pButton = dynamic_cast<CTSYButton*>(pChild); pButton && pButton->IsShown()) {
                    pButton->Click();
                } else if (auto* pEdit = dynamic_cast<CTSYEditScreenCtrl*>(pChild)) {
                    // The insertion point is moved to the end, so the typed letter is added to the
                    // text instead of replacing a selection.
                    pEdit->SetInsertionPointEnd();
                    pEdit->WriteText("x");
                }
            }
            // This ends the preview; without it PreviewScreen would wait for a user.
            pCanvas->Close();
        });
        Doc().PreviewScreen(pScreen, &Frame());
        EXPECT_GT(nLiveWindows, 0);
        EXPECT_FALSE(messages.empty());
        // Messages with any other number fail the test, and the text of the message is printed to
        // show which one came.
        for (const std::string& strMessage : messages)
            EXPECT_TRUE(strMessage.find("e_MsgID=110") != std::string::npos ||
                        strMessage.find("e_MsgID=115") != std::string::npos)
                << strMessage;
    }
    const CString strAfter = Tree().Path(Folder() + "/after.ty8");
    ASSERT_TRUE(Doc().OnSaveDocument(strAfter));
    // Typing into the controls changed their windows, but none of it may reach the saved project.
    EXPECT_EQ(ReadWholeFile(strAfter.GetString()), strBytes);
    EXPECT_TRUE(fs::exists(strPath.GetString()));
}

namespace {

// The script sheet a command opened, while its modal loop runs.
CProjectScriptsSheet* OpenScriptsSheet()
{
    return FindModal<CProjectScriptsSheet>();
}

CVLCodeEditorWnd& ScriptEditor(CProjectScriptsSheet& sheet, size_t nPage)
{
    // The chain is followed without checks, so the sheet must be open and the page index must
    // exist.
    return *sheet.GetScriptPage(nPage)->GetEditor().GetEditorWindow();
}

}  // namespace

TEST_F(MainFrameTest, TheScriptCommandsOpenWhileNoBuildRuns)
{
    ExpectOnMenuAndEnabledWhileNoBuildRuns({ID_PROJECT_ACTIONS, ID_UNINSTALL_ACTIONS, ID_GLOBAL_FUNCTIONS});
}

TEST_F(MainFrameTest, AnOnStartupScriptWrittenInProjectActionsIsSavedAndReachesTheSetup)
{
    const CString strProject = OpenSample();
    // The script has a CR LF line break and the single byte E9, so saving, opening and building
    // must each carry both through.
    const CString strScript = "Dialog.Message(\"Sample\", \"Welcome to the setup.\");\r\n-- Caf\xE9";
    bool bSheetSeen = false;
    Frame().CallAfter([&] {
        CProjectScriptsSheet* pSheet = OpenScriptsSheet();
        ASSERT_NE(pSheet, nullptr);
        bSheetSeen = true;
        EXPECT_EQ(pSheet->GetTitle(), "Project Actions");
        EXPECT_EQ(pSheet->GetScriptPage(0)->GetTitle(), "On Startup");
        ScriptEditor(*pSheet, 0).SetAllText(strScript);
        ClickButton(*pSheet, wxID_OK);
    });
    Command(ID_PROJECT_ACTIONS);
    ASSERT_TRUE(bSheetSeen);
    EXPECT_TRUE(Doc().IsModified());
    // The title's mark is set in idle time, so one round is run before it is read.
    Idle();
    EXPECT_EQ(Frame().GetTitle(), wxString("Sample.ty8* - Tessaly"));
    ASSERT_TRUE(Frame().SaveProject());

    StartSession(CCommandLine());
    ASSERT_TRUE(Frame().OpenProject(strProject));
    // The event is looked up by name and may be missing, so the null check stops the test before
    // the script is read.
    ASSERT_NE(Doc().m_Parts.m_ProjectData.FindEvent("On Startup"), nullptr);
    // The whole script has to come back, with its CR LF and the byte E9 unchanged.
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.FindEvent("On Startup")->m_Script, strScript);

    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    m_Ui.QueueAnswer(IDYES);
    ASSERT_EQ(Frame().RunBuildCommand(), 0) << Output().GetLastLine();
    const SInspection inspection = InspectSetup(SetupPath());
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    // The report prints a line break as a backslash and an n, so the CR LF of the script appears
    // here as "\\n" in the source.
    EXPECT_NE(inspection.strReport.find("project event \"On Startup\": Dialog.Message(\"Sample\", \"Welcome to the "
                                        "setup.\");\\n-- Caf\xE9"),
              std::string::npos)
        << inspection.strReport;
}

TEST_F(MainFrameTest, AnOnPostUninstallScriptWrittenInUninstallActionsIsSavedAndReachesTheSetup)
{
    const CString strProject = OpenSample();
    // After the compiler's escapes the script holds two backslashes before Logs, which Lua reads
    // as one. The setup report shows the script's text, so two are expected there as well.
    const CString strScript = "-- Tidy up\r\nFolder.DeleteTree(SessionVar.Expand(\"%AppFolder%\\\\Logs\"));";
    bool bSheetSeen = false;
    Frame().CallAfter([&] {
        CProjectScriptsSheet* pSheet = OpenScriptsSheet();
        ASSERT_NE(pSheet, nullptr);
        bSheetSeen = true;
        EXPECT_EQ(pSheet->GetTitle(), "Uninstall Actions");
        // The title is asserted before anything is written, so a change in the order of pages
        // stops the test instead of putting the script into another event.
        ASSERT_EQ(pSheet->GetScriptPage(3)->GetTitle(), "On Post Uninstall");
        ScriptEditor(*pSheet, 3).SetAllText(strScript);
        ClickButton(*pSheet, wxID_OK);
    });
    Command(ID_UNINSTALL_ACTIONS);
    ASSERT_TRUE(bSheetSeen);
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_TRUE(Frame().SaveProject());

    StartSession(CCommandLine());
    ASSERT_TRUE(Frame().OpenProject(strProject));
    ASSERT_NE(Doc().m_Parts.m_UninstallData.FindEvent("On Post Uninstall"), nullptr);
    EXPECT_EQ(Doc().m_Parts.m_UninstallData.FindEvent("On Post Uninstall")->m_Script, strScript);
    // The installer has an event of a similar name. The script must not end up there, which would
    // happen if the sheet wrote to the project's events instead of the uninstaller's.
    EXPECT_NE(Doc().m_Parts.m_ProjectData.FindEvent("On Post Install")->m_Script, strScript);

    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    m_Ui.QueueAnswer(IDYES);
    ASSERT_EQ(Frame().RunBuildCommand(), 0) << Output().GetLastLine();
    const SInspection inspection = InspectSetup(SetupPath());
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    EXPECT_NE(inspection.strReport.find("uninstall event \"On Post Uninstall\": -- Tidy up\\nFolder.DeleteTree("
                                        "SessionVar.Expand(\"%AppFolder%\\\\Logs\"));\n"),
              std::string::npos)
        << inspection.strReport;
}

TEST_F(MainFrameTest, CancellingAnEditedScriptAsksAndYesLeavesTheProjectAsItWas)
{
    const CString strProject = OpenSample();
    // One reference serves both commands, as neither may leave a trace in the project.
    const std::string before = ProjectBytes(strProject);
    for (int nId : {ID_PROJECT_ACTIONS, ID_UNINSTALL_ACTIONS}) {
        SCOPED_TRACE(nId);
        // The boxes of both rounds add up in the recorder, so each round counts from where it
        // began.
        const size_t nBoxes = m_Ui.Boxes().size();
        // Cancelling an edited script brings up a question, and this Yes confirms that the edits
        // are to be dropped.
        m_Ui.QueueAnswer(IDYES);
        Frame().CallAfter([&] {
            CProjectScriptsSheet* pSheet = OpenScriptsSheet();
            ASSERT_NE(pSheet, nullptr);
            ScriptEditor(*pSheet, 0).SetAllText("-- thrown away");
            ClickButton(*pSheet, wxID_CANCEL);
        });
        Command(nId);
        ASSERT_EQ(m_Ui.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_Ui.Boxes().back().strCaption, "Confirm");
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_TRUE(ProjectBytes(strProject) == before) << "the project changed";
    }
}

TEST_F(MainFrameTest, TheGlobalFunctionsOpenInTheirOwnSheet)
{
    OpenSample();
    Frame().CallAfter([&] {
        CProjectScriptsSheet* pSheet = OpenScriptsSheet();
        ASSERT_NE(pSheet, nullptr);
        EXPECT_EQ(pSheet->GetTitle(), "Globals");
        ScriptEditor(*pSheet, 0).SetAllText("function Twice(n) return 2 * n end");
        ClickButton(*pSheet, wxID_OK);
    });
    Command(ID_GLOBAL_FUNCTIONS);
    // The functions are kept in the project's data as an event named "Global Functions", beside
    // the ordinary project events.
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.FindEvent("Global Functions")->m_Script,
              "function Twice(n) return 2 * n end");
    EXPECT_TRUE(Doc().IsModified());
}

namespace {

CVLResizeWizardSheet* OpenWizard()
{
    // The wizard is found as the modal window of its type, even while the script sheet is waiting
    // beneath it. The result is null when no wizard is open.
    return FindModal<CVLResizeWizardSheet>();
}

// What the user's clicks in the wizard tell it: a category, an action, a row's typed text, a button.
void ChooseInWizard(CActWizSelectActionPage& page, const char* pszCategory, const char* pszAction)
{
    wxChoice& categories = *page.GetCategoryList();
    // Setting a choice from code sends no event, so the one a user's click would cause is made by
    // hand below. The argument true makes the search for the name heed upper and lower case.
    categories.SetSelection(categories.FindString(pszCategory, true));
    wxCommandEvent category(wxEVT_CHOICE, categories.GetId());
    category.SetEventObject(&categories);
    // The category's handler has to run before the action is looked up, since the action list
    // depends on the chosen category.
    categories.ProcessWindowEvent(category);
    wxListBox& actions = *page.GetActionList();
    actions.SetSelection(actions.FindString(pszAction, true));
    wxCommandEvent action(wxEVT_LISTBOX, actions.GetId());
    action.SetEventObject(&actions);
    actions.ProcessWindowEvent(action);
}

void TypeInRow(CVLActionSettingsGrid& grid, const char* pszCaption, const char* pszText)
{
    CTSYXTPPropertyGridItem* pRow = grid.FindRow(pszCaption);
    ASSERT_NE(pRow, nullptr) << pszCaption;
    // The row is selected with its editor focused, because the edit field exists just while the
    // row is being edited. The next check makes sure it was created.
    ASSERT_TRUE(grid.GetGrid()->SelectProperty(pRow, true));
    ASSERT_NE(pRow->GetInplaceEdit().GetField(), nullptr);
    // SetValue is used and not ChangeValue, because it sends the text event that typing would
    // cause.
    pRow->GetInplaceEdit().GetField()->SetValue(pszText);
}

}  // namespace

TEST_F(MainFrameTest, AnActionWrittenWithTheWizardInProjectActionsIsSavedAndReachesTheSetup)
{
    const CString strProject = OpenSample();
    // Only the title and the text are typed in below. MB_OK, MB_ICONINFORMATION and the result
    // variable are what the wizard supplies by itself.
    const CString strLine =
        "result = Dialog.Message(\"Sample\", \"Welcome to the setup.\", MB_OK, MB_ICONINFORMATION);";
    bool bWizardSeen = false;
    Frame().CallAfter([&] {
        CProjectScriptsSheet* pSheet = OpenScriptsSheet();
        ASSERT_NE(pSheet, nullptr);
        CScriptEditorEmbedded& editor = pSheet->GetScriptPage(0)->GetEditor();
        editor.GetEditorWindow()->SetAllText("");
        // This second call is queued from inside the first. It runs in the wizard's modal loop,
        // which the New Action command starts further down.
        Frame().CallAfter([&] {
            CVLResizeWizardSheet* pWizard = OpenWizard();
            ASSERT_NE(pWizard, nullptr);
            bWizardSeen = true;
            auto* pSelect = dynamic_cast<CActWizSelectActionPage*>(pWizard->GetBookCtrl()->GetPage(0));
            ASSERT_NE(pSelect, nullptr);
            ChooseInWizard(*pSelect, "Dialog", "Dialog.Message");
            // The category and action must be chosen before Next, since the settings page shows
            // the parameters of the chosen action.
            ClickButton(*pWizard, CVLResizeWizardSheet::ID_WIZARD_NEXT);
            auto* pSettings = dynamic_cast<CActWizSettingsPage*>(pWizard->GetBookCtrl()->GetPage(1));
            ASSERT_NE(pSettings, nullptr);
            ASSERT_NE(pSettings->GetGrid(), nullptr);
            // The quotation marks are part of what is typed: the text goes into the script as it
            // stands and must be a string there.
            TypeInRow(*pSettings->GetGrid(), "Title", "\"Sample\"");
            TypeInRow(*pSettings->GetGrid(), "Text", "\"Welcome to the setup.\"");
            ClickButton(*pWizard, CVLResizeWizardSheet::ID_WIZARD_FINISH);
        });
        // The command returns after the wizard has finished, so the editor can be read in the next
        // line.
        EXPECT_TRUE(editor.RunCommand(CScriptEditorEmbedded::ID_NEW_ACTION));
        EXPECT_EQ(editor.GetEditorWindow()->GetLineText(0), strLine);
        ClickButton(*pSheet, wxID_OK);
    });
    Command(ID_PROJECT_ACTIONS);
    ASSERT_TRUE(bWizardSeen);
    // The category chosen last is remembered in the document.
    EXPECT_EQ(Doc().m_strLastActionCategory, "Dialog");
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_TRUE(Frame().SaveProject());

    StartSession(CCommandLine());
    ASSERT_TRUE(Frame().OpenProject(strProject));
    ASSERT_NE(Doc().m_Parts.m_ProjectData.FindEvent("On Startup"), nullptr);
    // The wizard ends its line with CR LF, so the saved script is longer than the line by these
    // two characters.
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.FindEvent("On Startup")->m_Script, strLine + "\r\n");

    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    m_Ui.QueueAnswer(IDYES);
    ASSERT_EQ(Frame().RunBuildCommand(), 0) << Output().GetLastLine();
    const SInspection inspection = InspectSetup(SetupPath());
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    // The search ends with the line itself, so the line break that follows it in the report does
    // not matter.
    EXPECT_NE(inspection.strReport.find(std::string("project event \"On Startup\": ") + strLine.GetString()),
              std::string::npos)
        << inspection.strReport;
}

TEST_F(MainFrameTest, TheScreenDesignWindowsEditAPackageThroughThePackageDialog)
{
    OpenSample();
    ASSERT_FALSE(Doc().m_Parts.m_Packages.IsEmpty());
    // GetHead needs a list that is not empty, which the assertion above makes sure of.
    auto* pPackage = static_cast<CTSYPackage*>(Doc().m_Parts.m_Packages.GetHead());
    const CPackagePropertiesEditor& editor = GetPackagePropertiesEditor();
    // The editor is a function object that the application hooks in. An empty one here would mean
    // that the session did not connect it to the package dialog.
    ASSERT_TRUE(editor);
    bool bShown = false;
    AnswerModal<CPackagePropertiesDlg>([&](CPackagePropertiesDlg& dialog) {
        bShown = true;
        PressButton(dialog, wxID_CANCEL);
    });
    // The dialog's outcome is handed back as an MFC result, so cancelling the window gives
    // IDCANCEL. The flag shows that the value came from a dialog that really opened.
    EXPECT_EQ(editor(&Frame(), *pPackage), IDCANCEL);
    EXPECT_TRUE(bShown);
}
