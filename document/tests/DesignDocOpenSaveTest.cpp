/*
 * Checks opening, saving and upgrading project files through the document, with real files in a
 * temporary tree. The failure tests compare the state before and after: a refused open must leave
 * the earlier project in place, and a failed save must leave the old file and the modified flag.
 * The recording user interface supplies answers and file names, which have to be queued before the
 * call that asks for them. In an unattended run the result shows in the exit code and, if asked
 * for, on standard output. The upgrade tests build old project files from text and check what the
 * document makes of them.
 */
#include "document/tests/DesignDocFixture.h"

#include "common/VLCopyFiles.h"
#include "common/VLEvent.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/FileSizeLimit.h"
#include "platform/win32/FileSystem.h"
#include "project/BuildConfig.h"
#include "project/TSYLanguageMap.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"
#include "shell/RecentFileList.h"

#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace {

// The opening that a project file needs to be accepted: the root element and the expected
// ProductID. The root is left open, so whoever appends to it must close it, unless the file is
// meant to be broken.
constexpr const char* kHeader = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<DocumentData>\r\n"
                                "<ProductID>{C81040FA-F9D0-4DDB-AB0B-F2696E33974F}</ProductID>\r\n";

std::vector<CString> FileNames(const CObList& list)
{
    std::vector<CString> names;
    for (const auto* pFile : ObjectsOf<const CSetupFileData>(list))
        names.push_back(pFile->m_FileName);
    return names;
}

// Counting by caption keeps a check independent of other boxes shown along the way.
int CountBoxes(const CRecordingUserInterface& ui, const char* pszCaption)
{
    int nCount = 0;
    for (const SRecordedBox& box : ui.Boxes())
        nCount += box.strCaption == pszCaption ? 1 : 0;
    return nCount;
}

}  // namespace

using DesignDocOpenSaveTest = CDesignDocFixture;

TEST_F(DesignDocOpenSaveTest, AProjectSurvivesSaveOpenAndSaveByteForByte)
{
    CDesignDoc& doc = NewProjectWithFiles({"app.exe", "help.chm"});
    // The two \xE9 bytes are an accented letter in a single-byte code page, so the round trip
    // covers text beyond ASCII as well.
    doc.m_Parts.m_ProjectData.m_ProjFileNotes = "Notes \xE9t\xE9";
    const CString strFirst = m_Tree.Path("projects/first.ty8");
    ASSERT_TRUE(CreateDirectoryTree(m_Tree.Path("projects")));
    ASSERT_TRUE(doc.DoSave(strFirst));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), strFirst);
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_ProjFileSavedVer, "8.0.0.1");

    ASSERT_TRUE(doc.OnOpenDocument(strFirst));
    EXPECT_EQ(FileNames(doc.m_Parts.m_ArchiveFiles), (std::vector<CString>{"app.exe", "help.chm"}));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetUndoCount(), 1);
    const CString strSecond = m_Tree.Path("projects/second.ty8");
    ASSERT_TRUE(doc.DoSave(strSecond));
    // Equal bytes show that opening neither lost, added nor reordered anything that saving writes,
    // and that the file does not depend on its own name.
    EXPECT_EQ(m_Tree.Read("projects/second.ty8"), m_Tree.Read("projects/first.ty8"));

    CRecentFileList recent(m_Profile);
    recent.Load();
    // The newest file comes first, so the second save has to be at the front.
    ASSERT_GE(recent.GetEntries().size(), 2u);
    EXPECT_EQ(recent.GetEntries()[0], strSecond);
}

TEST_F(DesignDocOpenSaveTest, AFailedOpenGivesBackTheProjectThatWasOpen)
{
    CDesignDoc& doc = NewProjectWithFiles({"keep.exe"});
    const CString strGood = m_Tree.Path("good.ty8");
    ASSERT_TRUE(doc.DoSave(strGood));
    // Not saved on purpose: this entry exists in memory alone, so the document cannot get it back
    // by reading good.ty8 again.
    AddFile("unsaved.dll");
    doc.SetModifiedFlag();
    const CString strBad = m_Tree.Write("bad.ty8", "<DocumentData><ProductID>wrong</ProductID></DocumentData>");

    EXPECT_FALSE(doc.OnOpenDocument(strBad));
    ASSERT_EQ(CountBoxes(m_UI, "Error Loading Document"), 1);
    EXPECT_EQ(m_UI.Boxes().back().strText, "Not a Tessaly 8.0 project file.");
    EXPECT_EQ(doc.GetPathName(), strGood);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(FileNames(doc.m_Parts.m_ArchiveFiles), (std::vector<CString>{"keep.exe", "unsaved.dll"}));
    // A later Save writes the project the user had, not an emptied one.
    ASSERT_TRUE(doc.DoSave(doc.GetPathName()));
    EXPECT_NE(m_Tree.Read("good.ty8").find("unsaved.dll"), std::string::npos);
    EXPECT_EQ(m_Tree.Read("bad.ty8"), "<DocumentData><ProductID>wrong</ProductID></DocumentData>");
}

TEST_F(DesignDocOpenSaveTest, AFileThatIsNoProjectIsRefusedBeforeTheOpenProjectIsLetGo)
{
    // Breaks off inside an element, as a file does whose writing was interrupted.
    const std::string strTruncated = std::string(kHeader) + "<ArchiveFiles>\r\n<FileData>\r\n<FullName>/src/a";
    struct {
        const char* pszName;
        std::string content;
        const char* pszText;
    } const rows[] = {
        {"truncated.ty8", strTruncated, "Invalid XML file."},
        {"notes.ty8", "Remember to sign the setup.\r\n", "Invalid XML file."},
        {"templates.ty8", "<ActionTemplates>\r\n</ActionTemplates>\r\n", "Failed to find main document element."},
        {"headless.ty8", "<DocumentData>\r\n</DocumentData>\r\n", "Failed to find ProductID tag."},
        {"foreign.ty8", "<DocumentData><ProductID>wrong</ProductID></DocumentData>", "Not a Tessaly 8.0 project file."},
    };
    // Saved before the rows run, so the document has a path and a clear modified flag, and any
    // change to either by a refused open would show.
    CDesignDoc& doc = NewProjectWithFiles({"keep.exe"});
    const CString strGood = m_Tree.Path("good.ty8");
    ASSERT_TRUE(doc.DoSave(strGood));
    CFakeView archive(DESIGN_VIEW_ARCHIVE_FILES);
    doc.AddDesignView(&archive);
    // What the user sees behind the box while reading it.
    std::vector<CString> filesBehindBox;
    // Starts at a value the view's counter never has, so a 0 below can only come from a box that
    // was really shown.
    int nClearedBehindBox = -1;
    size_t nStatusTextsBehindBox = 0;
    // Runs while a box is up and notes what the document and its view hold at that moment. Checks
    // after the call could not tell a project that was never let go from one that was emptied and
    // then restored.
    m_UI.SetOnBox([&](const SRecordedBox&) {
        filesBehindBox = FileNames(doc.m_Parts.m_ArchiveFiles);
        nClearedBehindBox = archive.m_nCleared;
        nStatusTextsBehindBox = m_UI.StatusTexts().size();
    });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        const size_t nStatusTexts = m_UI.StatusTexts().size();
        EXPECT_FALSE(doc.OnOpenDocument(m_Tree.Write(row.pszName, row.content)));
        ASSERT_FALSE(m_UI.Boxes().empty());
        EXPECT_EQ(m_UI.Boxes().back().strCaption, "Error Loading Document");
        EXPECT_EQ(m_UI.Boxes().back().strText, row.pszText);
        EXPECT_EQ(filesBehindBox, std::vector<CString>{"keep.exe"});
        EXPECT_EQ(nClearedBehindBox, 0);
        EXPECT_EQ(nStatusTextsBehindBox, nStatusTexts);  // no "Loading project..."
        EXPECT_EQ(doc.GetPathName(), strGood);
        EXPECT_FALSE(doc.IsModified());
    }
    // The view is a local object and the document belongs to the fixture and outlives it, so the
    // view must be taken out before it goes.
    doc.RemoveDesignView(&archive);
}

TEST_F(DesignDocOpenSaveTest, AnUnattendedBuildOfAMissingProjectEndsWithMinusFourAndNoBox)
{
    // The exit code must be the same in both rounds; the message is printed only if standard
    // output was asked for.
    for (bool bStdOut : {false, true}) {
        SCOPED_TRACE(bStdOut);
        CDesignDoc& doc = Doc();
        ASSERT_TRUE(doc.OnNewDocument());
        GetDesignAppState().m_bUnattended = true;
        GetDesignAppState().m_bStdOut = bStdOut;
        // Reset in each round, otherwise the -4 of the first would satisfy the second.
        GetDesignAppState().m_nExitCode = 0;
        const size_t nBoxes = m_UI.Boxes().size();
        const CString strPath = m_Tree.Path("missing.ty8");
        testing::internal::CaptureStdout();
        EXPECT_FALSE(doc.OnOpenDocument(strPath));
        const std::string strOut = testing::internal::GetCapturedStdout();
        EXPECT_EQ(GetDesignAppState().m_nExitCode, -4);
        EXPECT_EQ(strOut,
                  bStdOut ? "Error (-4): Unattended build failed.  Could not open project file: " +
                          std::string(strPath) + "\r\n"
                          : "");
        EXPECT_EQ(m_UI.Boxes().size(), nBoxes);
        // An interactive open would start a new project under the missing name. Here the document
        // must not take the path, and no file may appear.
        EXPECT_NE(doc.GetPathName(), strPath);
        EXPECT_FALSE(m_Tree.Exists("missing.ty8"));
    }
}

TEST_F(DesignDocOpenSaveTest, AnUnattendedBuildOfAnUnreadableProjectEndsWithMinusFour)
{
    CDesignDoc& doc = Doc();
    ASSERT_TRUE(doc.OnNewDocument());
    GetDesignAppState().m_bUnattended = true;
    GetDesignAppState().m_bStdOut = true;
    // This file exists but its root is never closed, so the failure comes from reading it and not
    // from looking for it. It ends with the same code.
    const CString strPath = m_Tree.Write("broken.ty8", "<DocumentData>");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(doc.OnOpenDocument(strPath));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Error (-4)"), std::string::npos);
    EXPECT_EQ(GetDesignAppState().m_nExitCode, -4);
    EXPECT_EQ(CountBoxes(m_UI, "Error Loading Document"), 0);
}

TEST_F(DesignDocOpenSaveTest, AnUnattendedBuildOfAFifoProjectEndsWithMinusFourInsteadOfWaiting)
{
    CDesignDoc& doc = Doc();
    ASSERT_TRUE(doc.OnNewDocument());
    GetDesignAppState().m_bUnattended = true;
    const CString strPath = m_Tree.Path("pipe.ty8");
    // Opening a FIFO for reading normally blocks until someone opens the other end. Nobody does
    // here, so a plain open would hang the test and not fail it.
    ASSERT_EQ(mkfifo(strPath.GetString(), 0600), 0);
    EXPECT_FALSE(doc.OnOpenDocument(strPath));
    EXPECT_EQ(GetDesignAppState().m_nExitCode, -4);
}

TEST_F(DesignDocOpenSaveTest, AnUnattendedBuildRefusesAProjectWhoseFileHeldCharactersOutsideTheCodePage)
{
    // The saved project with an output folder that names a character Windows-1252 lacks.
    struct {
        const char* pszCase;
        std::function<void(std::string&)> edit;
        int nCount;  // of the characters named in the message; 0: not counted here
    } const rows[] = {
        {"a UTF-8 file",
         [](std::string& strText) {
             // The declared encoding and the bytes have to change together: D0 B6 is U+0436 in
             // UTF-8, a letter Windows-1252 does not have. The second case names the same
             // character by reference and leaves the encoding alone, so exactly one character is
             // lost.
             strText.replace(strText.find("iso-8859-1"), 10, "UTF-8");
             strText.replace(strText.find("/tmp/out-@"), 10, "/tmp/out-\xD0\xB6");
         },
         0},  // the default texts hold Windows-1252 bytes too, which are no UTF-8: they count as well
        {"a character reference",
         [](std::string& strText) { strText.replace(strText.find("/tmp/out-@"), 10, "/tmp/out-&#x436;"); }, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CDesignDoc& doc = NewProjectWithFiles({"a.exe"});
        // The @ marks the spot that the edits look for, and the whole text is 10 characters long,
        // as the replace calls expect.
        doc.m_Parts.m_BuildConfigs.GetFirst()->m_OutputFolder = "/tmp/out-@";
        ASSERT_TRUE(doc.DoSave(m_Tree.Path("p.ty8")));
        std::string strText = m_Tree.Read("p.ty8");
        row.edit(strText);
        const CString strEdited = m_Tree.Write("edited.ty8", strText);
        GetDesignAppState().m_bUnattended = true;
        GetDesignAppState().m_bStdOut = true;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(doc.OnOpenDocument(strEdited));
        const std::string strOut = testing::internal::GetCapturedStdout();
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the output begins with the message.
        EXPECT_EQ(strOut.rfind("Error (-4): Unattended build failed.  The project file holds ", 0), 0u) << strOut;
        EXPECT_NE(strOut.find(" character(s) that the code page cannot hold: " + strEdited.Str() + "\r\n"),
                  std::string::npos);
        if (row.nCount) {
            EXPECT_NE(strOut.find(" holds " + std::to_string(row.nCount) + " character(s) "), std::string::npos)
                << strOut;
        }
        EXPECT_EQ(GetDesignAppState().m_nExitCode, -4);
        // Back to the interactive mode for the same file: now it opens, and the character that was
        // lost reads as a question mark.
        GetDesignAppState().m_bUnattended = false;
        GetDesignAppState().m_bStdOut = false;
        ASSERT_TRUE(doc.OnOpenDocument(strEdited)) << "the designer opens it; the user sees what was lost";
        EXPECT_STREQ(doc.m_Parts.m_BuildConfigs.GetFirst()->m_OutputFolder, "/tmp/out-?");
    }
}

TEST_F(DesignDocOpenSaveTest, OpeningAMissingFileInTheDesignerStartsANewProjectUnderThatName)
{
    CDesignDoc& doc = Doc();
    const CString strPath = m_Tree.Path("planned.ty8");
    // Unlike the unattended run, this counts as success. The user gets a notice and an unmodified
    // new project that already bears the name, so the next save can go there without asking.
    ASSERT_TRUE(doc.OnOpenDocument(strPath));
    ASSERT_EQ(CountBoxes(m_UI, "Notice"), 1);
    EXPECT_EQ(m_UI.Boxes().back().strText, "Failed to find project file: " + strPath);
    EXPECT_EQ(doc.GetPathName(), strPath);
    EXPECT_EQ(doc.m_Parts.m_BuildConfigs.GetCount(), 1);
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_ProjFileDesc, "New Project");
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DesignDocOpenSaveTest, AReadOnlyProjectOpensOnlyWhenTheUserSaysYes)
{
    CDesignDoc& doc = NewProjectWithFiles({"first.exe"});
    ASSERT_TRUE(doc.DoSave(m_Tree.Path("first.ty8")));
    NewProjectWithFiles({"other.exe"});
    const CString strOther = m_Tree.Path("other.ty8");
    ASSERT_TRUE(doc.DoSave(strOther));
    // Opened again so that first.ty8 is the current project, which makes it visible whether a
    // refused open of the other one changed anything.
    ASSERT_TRUE(doc.OnOpenDocument(m_Tree.Path("first.ty8")));
    ASSERT_TRUE(SetFileAttributesA(strOther, FILE_ATTRIBUTE_READONLY));

    // The answer is queued before the open, because the box asks in the middle of the call. With
    // No the current project and its path stay; with Yes the same file opens normally.
    m_UI.QueueAnswer(IDNO);
    EXPECT_FALSE(doc.OnOpenDocument(strOther));
    EXPECT_EQ(m_UI.Boxes().back().strCaption, "File is Read-Only");
    EXPECT_EQ(FileNames(doc.m_Parts.m_ArchiveFiles), std::vector<CString>{"first.exe"});
    EXPECT_EQ(doc.GetPathName(), m_Tree.Path("first.ty8"));

    m_UI.QueueAnswer(IDYES);
    EXPECT_TRUE(doc.OnOpenDocument(strOther));
    EXPECT_EQ(FileNames(doc.m_Parts.m_ArchiveFiles), std::vector<CString>{"other.exe"});
}

TEST_F(DesignDocOpenSaveTest, AFailedSaveKeepsTheOldFileAndTheModifiedFlagAndSaysSo)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe"});
    const CString strPath = m_Tree.Path("p.ty8");
    ASSERT_TRUE(doc.DoSave(strPath));
    const std::string strOld = m_Tree.Read("p.ty8");
    // Fifty more entries make the new text longer than the old one. As the limit is the old size,
    // the new file cannot be written in full.
    for (int i = 0; i < 50; ++i)
        AddFile("more.dll");
    doc.SetModifiedFlag();
    {
        CFileSizeLimit limit(strOld.size());
        EXPECT_FALSE(doc.DoSave(strPath));
    }
    ASSERT_EQ(CountBoxes(m_UI, "Error Saving Document"), 1);
    EXPECT_NE(m_UI.Boxes().back().strText.Find("XML save to file failed."), -1);
    EXPECT_NE(m_UI.Boxes().back().strText.Find("left as it was"), -1);
    // The old content must be there byte for byte, so a failed write may not have reached the file
    // under its own name.
    EXPECT_EQ(m_Tree.Read("p.ty8"), strOld);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DesignDocOpenSaveTest, SaveAsAsksForTheNameInTheLastFolderAndRemembersIt)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe"});
    // The folder remembered from last time takes part as the start folder of the dialog, and the
    // folder of the chosen file replaces it afterwards.
    ASSERT_TRUE(m_Profile.WriteProfileString("Defaults", "LastFileOpenDir", m_Tree.MakeFolder("last")));
    const CString strChosen = m_Tree.Path("chosen/setup.ty8");
    ASSERT_TRUE(CreateDirectoryTree(m_Tree.Path("chosen")));
    m_UI.QueueFiles({strChosen});
    // A null path makes DoSave ask for a name.
    ASSERT_TRUE(doc.DoSave(nullptr));
    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    const SFileDialogRequest& request = m_UI.FileRequests()[0];
    EXPECT_FALSE(request.bOpen);
    EXPECT_EQ(request.strInitialFolder, m_Tree.Path("last"));
    EXPECT_EQ(request.strInitialName, "Untitled.ty8");
    EXPECT_EQ(request.strDefaultExt, "ty8");
    EXPECT_EQ(request.strFilter, "Project Files (*.ty8)|*.ty8|All files (*.*)|*.*||");
    EXPECT_EQ(doc.GetPathName(), strChosen);
    EXPECT_EQ(m_Profile.GetProfileString("Defaults", "LastFileOpenDir", ""), m_Tree.Path("chosen"));

    // Cancel saves nothing; a copy keeps the document's own name.
    m_UI.QueueFiles({});
    EXPECT_FALSE(doc.DoSave(nullptr));
    m_UI.QueueFiles({m_Tree.Path("chosen/copy.ty8")});
    ASSERT_TRUE(doc.DoSave(nullptr, FALSE));
    EXPECT_TRUE(m_Tree.Exists("chosen/copy.ty8"));
    EXPECT_EQ(doc.GetPathName(), strChosen);
}

TEST_F(DesignDocOpenSaveTest, WithoutALastFolderTheDialogStartsInTheProjectsFolderWhichIsMade)
{
    CDesignDoc& doc = NewProjectWithFiles({});
    // The profile of this test has no last folder, so the dialog falls back to this one. It does
    // not exist yet and is made before the dialog opens, so it remains even though the user
    // cancels.
    doc.m_Preferences.m_ProjectsFolder = m_Tree.Path("my projects");
    m_UI.QueueFiles({});
    EXPECT_FALSE(doc.DoSave(nullptr));
    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    EXPECT_EQ(m_UI.FileRequests()[0].strInitialFolder, m_Tree.Path("my projects"));
    EXPECT_TRUE(m_Tree.Exists("my projects"));
}

TEST_F(DesignDocOpenSaveTest, WriteProjectFileLeavesThePathAndTheModifiedFlag)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe"});
    doc.SetModifiedFlag();
    // Writes the content alone, without the bookkeeping of a save: an untitled document stays
    // untitled and modified.
    ASSERT_TRUE(doc.WriteProjectFile(m_Tree.Path("converted.ty8")));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());
    EXPECT_NE(m_Tree.Read("converted.ty8").find("<FileName>a.exe</FileName>"), std::string::npos);
}

TEST_F(DesignDocOpenSaveTest, TheFileEntryOptionsOfThePreferencesDecideTheOptionalChildren)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe"});
    doc.m_Preferences.m_SaveFileTimeStatInfo = 0;
    EXPECT_EQ(SavedText("plain.ty8").find("<Attrib>"), std::string::npos);
    doc.m_Preferences.m_SaveFileTimeStatInfo = 1;
    EXPECT_NE(SavedText("stats.ty8").find("<Attrib>"), std::string::npos);
    doc.m_Preferences.m_SaveFileTimeStatInfo = 0;
    // The options are set on the class and not on one document, so they would carry over into
    // later tests of the same run.
    CSetupFileData::SetXmlOptions({});
}

// ------------------------------------------------------------------------------------------------
// Upgrades of older project files

namespace {

// A project file of the given versions whose first screen's "On Cancel" calls the plain exit.
std::string OldProject(const char* pszProductVersion, const char* pszSavedVersion, int nDetailLevel)
{
    // The script calls the exit twice, once in lower case inside a line and once at the start of a
    // line, so an upgrade has to ignore case and replace more than the first match. There are no
    // language settings, which the test of projects without languages relies on.
    return std::string(kHeader) + "<ProductVersion>" + pszProductVersion +
        "</ProductVersion>\r\n"
        "<BeforeInstallingScreens><Screen><Type>100</Type><Name>Welcome</Name>"
        "<Events><Event><Name>On Cancel</Name><Args/><Script>if x then application.exit() end\r\n"
        "Application.Exit()</Script></Event></Events></Screen></BeforeInstallingScreens>\r\n"
        "<ProjectData><LogFile><ActionDetailLevel>" +
        std::to_string(nDetailLevel) +
        "</ActionDetailLevel></LogFile>"
        "<ProjFileSavedVer>" +
        pszSavedVersion + "</ProjFileSavedVer></ProjectData>\r\n</DocumentData>\r\n";
}

CString CancelScript(const CDesignDoc& doc)
{
    // Returns a telling text where the screen or the event is missing, so the comparison fails
    // with a readable message and no null pointer is followed.
    if (doc.m_Parts.m_BeforeScreens.IsEmpty())
        return "no screen";
    const auto* pScreen = static_cast<const CTSYScreenBase*>(doc.m_Parts.m_BeforeScreens.GetHead());
    const CVLEvent* pEvent = pScreen->FindEvent("On Cancel");
    return pEvent ? pEvent->m_Script : CString("no event");
}

}  // namespace

TEST_F(DesignDocOpenSaveTest, ExitCallsAreUpgradedInProjectsOfSevenZeroTwoOrEarlier)
{
    struct {
        const char* pszSaved;
        bool bUpgraded;
    } const rows[] = {
        {"7.0.2.0", true}, {"7.0.1.5", true}, {"", true}, {"7.0.2.1", false}, {"8.0.0.1", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszSaved);
        const CString strPath = m_Tree.Write("old.ty8", OldProject("7.0.2.0", row.pszSaved, 1));
        ASSERT_TRUE(Doc().OnOpenDocument(strPath));
        // The upgrade also brings the lower-case call into the standard spelling; without it the
        // script stays exactly as it was written.
        EXPECT_EQ(CancelScript(Doc()),
                  row.bUpgraded ? "if x then Application.Exit(EXIT_REASON_USER_ABORTED) "
                                  "end\r\nApplication.Exit(EXIT_REASON_USER_ABORTED)"
                                : "if x then application.exit() end\r\nApplication.Exit()");
    }
}

TEST_F(DesignDocOpenSaveTest, AProjectOfSevenZeroZeroWithoutActionDetailsGetsErrorDetails)
{
    struct {
        const char* pszVersion;
        int nLevel;
        int nOpened;
    } const rows[] = {
        {"7.0.0.0", 0, 1},
        {"7.0.0.0", 2, 2},
        {"7.0.0.1", 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszVersion);
        ASSERT_TRUE(Doc().OnOpenDocument(m_Tree.Write("old.ty8", OldProject(row.pszVersion, "7.0.0.0", row.nLevel))));
        EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_ActionDetailLevel, row.nOpened);
    }
}

TEST_F(DesignDocOpenSaveTest, AProjectWithoutLanguagesOpensWithEnglishAsItsDefault)
{
    // The file names no language at all, so English and its default flag must both come from the
    // opening.
    ASSERT_TRUE(Doc().OnOpenDocument(m_Tree.Write("nolang.ty8", OldProject("7.0.2.0", "7.0.2.0", 1))));
    ASSERT_EQ(Doc().m_Parts.m_Languages.GetCount(), 1);
    const auto* pLanguage = static_cast<const CTSYLanguageMap*>(Doc().m_Parts.m_Languages.GetHead());
    EXPECT_EQ(pLanguage->m_Name, "English");
    EXPECT_TRUE(pLanguage->m_Default);
    EXPECT_EQ(Doc().GetDefaultLanguage(), pLanguage);
    // Every screen has a table for it.
    const auto* pScreen = static_cast<CTSYScreenBase*>(Doc().m_Parts.m_BeforeScreens.GetHead());
    EXPECT_EQ(const_cast<CTSYScreenBase*>(pScreen)->GetLanguageFiles().GetCount(), 1);
}

TEST_F(DesignDocOpenSaveTest, ProjectLanguagesTakeTheLanguageMapsDataAndKeepTheirDefaultFlag)
{
    // The name Deutsch (alt) is not in the language map, but the primary ID 7 with the secondary
    // ID 1 is German, so the entry is found by its numbers and takes the map's name. Neither
    // language is marked as the default.
    const CString strPath = m_Tree.Write(
        "langs.ty8",
        std::string(kHeader) +
            "<LangSettings><Language><Name>Deutsch (alt)</Name><Default>0</Default><Primary>7</Primary>"
            "<Secondary><ID>1</ID></Secondary></Language>"
            "<Language><Name>English</Name><Default>0</Default><Primary>9</Primary><Secondary><ID>1</ID></Secondary>"
            "</Language></LangSettings>\r\n</DocumentData>\r\n");
    ASSERT_TRUE(Doc().OnOpenDocument(strPath));
    ASSERT_EQ(Doc().m_Parts.m_Languages.GetCount(), 2);
    const auto* pFirst = static_cast<const CTSYLanguageMap*>(Doc().m_Parts.m_Languages.GetHead());
    EXPECT_EQ(pFirst->m_Name, "German");
    EXPECT_TRUE(pFirst->m_Default);  // none was the default: the first became it
    // The project file gives no message file, so a value here must come from the language map.
    EXPECT_FALSE(pFirst->m_MsgFile.IsEmpty());
    EXPECT_FALSE(static_cast<const CTSYLanguageMap*>(Doc().m_Parts.m_Languages.GetTail())->m_Default);
}

TEST_F(DesignDocOpenSaveTest, PluginsWhoseActionsAreBuiltInNowAreNamedInOneNotice)
{
    std::filesystem::copy(TESSALY_SOURCE_DATA_DIR, m_Tree.Native("program"), std::filesystem::copy_options::recursive);
    // Each plugin gets a library and a file with its display name. One lies in a subfolder, which
    // the project writes with a backslash, so the path has to be translated to be found.
    for (const auto& [strFile, strName] :
         {std::pair<std::string, std::string>{"xml", "XML"}, {"Tools/crypto", "crypto"}, {"other", "Other"}}) {
        m_Tree.Write("program/Includes/Plugins/" + strFile + ".lmd", "library");
        m_Tree.Write("program/Includes/Plugins/" + strFile + ".name", strName);
    }
    m_Dirs = CDirectoryManager(m_Tree.Path("program"), m_Tree.Path("user"));
    const CString strPath = m_Tree.Write(
        "plugins.ty8",
        std::string(kHeader) +
            "<ProjectData><ActionPlugins><Plugin>xml.lmd</Plugin><Plugin>Tools\\crypto.lmd</Plugin>"
            "<Plugin>other.lmd</Plugin><Plugin>gone.lmd</Plugin></ActionPlugins></ProjectData>\r\n</DocumentData>\r\n");
    ASSERT_TRUE(Doc().OnOpenDocument(strPath));
    ASSERT_EQ(CountBoxes(m_UI, "Notice"), 1);
    const SRecordedBox& box = m_UI.Boxes().back();
    EXPECT_EQ(box.nType, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    // The text from the heading to Although is matched as one piece, so nothing may stand beside
    // the two names: not Other, which is no built-in, and not gone.lmd, which has no file. The
    // plugin calls itself crypto, the notice writes Crypto.
    EXPECT_NE(box.strText.Find("built into this product:\r\n\r\nXML\r\nCrypto\r\n\r\nAlthough"), -1);
    EXPECT_EQ(box.strText.Find("Other"), -1);

    // An unattended build says nothing of them.
    GetDesignAppState().m_bUnattended = true;
    ASSERT_TRUE(Doc().OnOpenDocument(strPath));
    EXPECT_EQ(CountBoxes(m_UI, "Notice"), 1);
}

TEST_F(DesignDocOpenSaveTest, AFailedSaveOfAReadOnlyProjectLeavesItReadOnly)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe"});
    const CString strPath = m_Tree.Path("p.ty8");
    ASSERT_TRUE(doc.DoSave(strPath));
    const std::string strOld = m_Tree.Read("p.ty8");
    // Set after the first save, so the second one meets a file without write permission.
    std::filesystem::permissions(m_Tree.Native("p.ty8"), std::filesystem::perms(0444));
    for (int i = 0; i < 50; ++i)
        AddFile("more.dll");
    doc.SetModifiedFlag();
    {
        CFileSizeLimit limit(strOld.size());
        // The save fails for lack of room, as the text has outgrown the old size. Whatever it did
        // to the permissions on the way must be undone, so the mode is still 0444 afterwards.
        EXPECT_FALSE(doc.DoSave(strPath));
    }
    EXPECT_EQ(m_Tree.Read("p.ty8"), strOld);
    EXPECT_EQ(std::filesystem::status(m_Tree.Native("p.ty8")).permissions(), std::filesystem::perms(0444));
}
