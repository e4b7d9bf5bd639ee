/*
 * Checks what CDesignDoc answers about a project: destination folders, totals, filters, typed
 * paths, build constants, previews, message files and suggested locations. A test takes its
 * document from the fixture through Doc() or NewProjectWithFiles(), puts entries into the m_Parts
 * lists directly or with AddFile(), then compares the exact answer, often including its order.
 * Files that have to exist are written below m_Tree, while m_Dirs supplies the program and user
 * folders. Build constants, the current filter and the current configuration are state held in the
 * document, so a test that depends on them sets or refreshes them before it asks.
 */
#include "document/tests/DesignDocFixture.h"

#include "document/IDesignFileView.h"
#include "platform/tests/StringListTools.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/SessionVar.h"
#include "project/TSYFilesFilter.h"
#include "project/TSYLanguageFile.h"
#include "screens/ScreenFactory.h"
#include "screens/ScreenKindSettings.h"
#include "screens/TSYScreenBase.h"

#include <filesystem>
#include <fstream>

namespace {

// Keeps what the document hands to the preview so the test can look at it after PreviewScreen()
// returns.
class CRecordingPreviewer : public IScreenPreviewer {
public:
    void Run(CObList& screens, void* pParent) override
    {
        // A fatal assertion leaves just this function, not the calling test. It guards GetHead()
        // below against an empty list, and the fields then keep their initial values.
        ASSERT_EQ(screens.GetCount(), 1);
        auto* pScreen = static_cast<CTSYScreenBase*>(screens.GetHead());
        m_strName = pScreen->m_Name;
        m_pShown = pScreen;
        m_pParent = pParent;
        const CTSYLanguageFile* pTable = pScreen->GetLanguageManager().GetCurrentLanguageFile();
        // -2 means no language table was current, and is also the value before any run, so neither
        // case can pass for a real language id.
        m_nPrimary = pTable ? pTable->m_Language.m_Primary : -2;
    }
    CString m_strName;
    // Held for comparing addresses; the test doesn't read through it once Run() has returned.
    const CTSYScreenBase* m_pShown = nullptr;
    void* m_pParent = nullptr;
    int m_nPrimary = -2;
};

}  // namespace

using DesignDocQueriesTest = CDesignDocFixture;

// The entries' own destinations come first, each listed once: a.exe and b.exe share %AppFolder%,
// so four entries give three folders. The 34 built-in variables follow without being checked
// against those, which is why %AppFolder% turns up a second time at index 3.
TEST_F(DesignDocQueriesTest, DestinationsAreTheEntriesOwnThenTheBuiltInFolderVariables)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe", "b.exe"});
    AddFile("c.dll", "%SystemFolder%");
    auto* pExternal = new CSetupFileData;
    pExternal->m_Dest = "%AppFolder%\\Data";
    doc.m_Parts.m_ExternalFiles.AddTail(pExternal);
    CStringList list;
    doc.GetDestinationFolders(list);
    const std::vector<CString> items = ListItems(list);
    ASSERT_EQ(items.size(), 3u + 34u);
    EXPECT_EQ(items[0], "%AppFolder%");
    EXPECT_EQ(items[1], "%SystemFolder%");
    EXPECT_EQ(items[2], "%AppFolder%\\Data");
    EXPECT_EQ(items[3], "%AppFolder%");  // again, as the first built-in variable
    EXPECT_EQ(items.back(), "%WindowsFolder%");
}

// Both queries append to the list they are given and skip a text that is already in it.
TEST_F(DesignDocQueriesTest, DescriptionsAndInstalledPathsAreListedOnce)
{
    CDesignDoc& doc = NewProjectWithFiles({});
    AddFile("a.exe").m_Desc = "Program";
    AddFile("b.exe").m_Desc = "Program";
    AddFile("a.exe").m_Desc = "Copy";
    CStringList descriptions;
    doc.GetFileDescriptions(descriptions);
    EXPECT_EQ(ListItems(descriptions), (std::vector<CString>{"Program", "Copy"}));
    CStringList paths;
    // The path present beforehand keeps its place at the front, so b.exe isn't added again and
    // a.exe, entered twice in the project, follows once.
    paths.AddTail("%AppFolder%\\b.exe");
    doc.GetInstalledFilePaths(paths, true);
    EXPECT_EQ(ListItems(paths), (std::vector<CString>{"%AppFolder%\\b.exe", "%AppFolder%\\a.exe"}));
    CStringList external;
    // With false the external entries are read instead, and this project has none.
    doc.GetInstalledFilePaths(external, false);
    EXPECT_TRUE(external.IsEmpty());
}

// An entry with m_FldRef set counts as a folder and its size stays out of dSize: 1000 + 24 = 1024
// for two files. GetTotalFileSize() includes it: 1024 + 5000 = 6024.
TEST_F(DesignDocQueriesTest, CountsAndSizesSeparateFilesFromFolderReferences)
{
    CDesignDoc& doc = NewProjectWithFiles({});
    AddFile("a.exe").m_Size = 1000;
    CSetupFileData& folder = AddFile("*.*");
    folder.m_FldRef = 1;
    folder.m_Size = 5000;
    auto* pExternal = new CSetupFileData;
    pExternal->m_Size = 24;
    doc.m_Parts.m_ExternalFiles.AddTail(pExternal);
    // Starting at -1 shows that the call stores its results rather than adding to what was there.
    double dFiles = -1, dFolders = -1, dSize = -1;
    doc.GetFileCounts(dFiles, dFolders, dSize);
    EXPECT_EQ(dFiles, 2);
    EXPECT_EQ(dFolders, 1);
    EXPECT_EQ(dSize, 1024);
    EXPECT_EQ(doc.GetTotalFileSize(), 6024u);
    doc.m_Parts.m_ProjectData.m_BaseFolderArchive = "/src";
    doc.m_Parts.m_ProjectData.m_BaseFolderExternal = "/ext";
    EXPECT_EQ(doc.GetBaseFolder(DESIGN_VIEW_EXTERNAL_FILES), "/ext");
    EXPECT_EQ(doc.GetBaseFolder(DESIGN_VIEW_ARCHIVE_FILES), "/src");
}

TEST_F(DesignDocQueriesTest, TheFileFilterAppliesOnlyWhenOnAndKnown)
{
    CDesignDoc& doc = NewProjectWithFiles({});
    CSetupFileData& dll = AddFile("x.dll");
    dll.m_Ext = "dll";
    CSetupFileData& exe = AddFile("y.exe");
    exe.m_Ext = "exe";
    ASSERT_TRUE(doc.m_FilterManager.AddFilter("Only DLLs", FILTERPROP_FILE_EXTENSION, FILTERRULE_EQUAL_TO, "dll"));
    // The spelling differs from the filter's name on purpose, as the lookup ignores case.
    doc.m_strCurrentFilter = "ONLY dlls";
    doc.m_bFilterOn = 0;
    EXPECT_TRUE(doc.PassesFileFilter(exe));
    doc.m_bFilterOn = 1;
    EXPECT_TRUE(doc.PassesFileFilter(dll));
    EXPECT_FALSE(doc.PassesFileFilter(exe));
    // A name that matches no filter lets every file through instead of hiding them all, so exe
    // passes again.
    doc.m_strCurrentFilter = "No such filter";
    EXPECT_TRUE(doc.PassesFileFilter(exe));
}

TEST_F(DesignDocQueriesTest, RefreshingAnEntryReadsItsFileOrLeavesItAlone)
{
    CDesignDoc& doc = NewProjectWithFiles({});
    CSetupFileData& entry = AddFile("data.bin");
    entry.m_FullName = m_Tree.Write("data.bin", std::string(1234, 'x'));
    // These values must not survive the refresh: the file is 1234 plain bytes without version
    // data, so the flag and the version both return to zero.
    entry.m_UseTrueVer = 1;
    entry.m_FileVerMS = 7;
    ASSERT_TRUE(doc.RefreshFileEntryInfo(entry));
    EXPECT_EQ(entry.m_Size, 1234u);
    EXPECT_EQ(entry.m_UseTrueVer, 0);
    EXPECT_EQ(entry.m_FileVerMS, 0u);
    EXPECT_GT(entry.m_TmModify.GetTime(), 0);

    entry.m_FullName = "#PROJECTFILEDIR#/missing.bin";
    // A size that the missing file couldn't have supplied. It is still 99 afterwards, so a failed
    // refresh leaves it untouched.
    entry.m_Size = 99;
    EXPECT_FALSE(doc.RefreshFileEntryInfo(entry));
    EXPECT_EQ(entry.m_Size, 99u);
}

TEST_F(DesignDocQueriesTest, SystemFoldersBecomeTheirVariablesTheSystemFolderFirst)
{
    CDesignDoc& doc = Doc();
    doc.m_strWindowsFolder = "/wine/drive_c/windows";
    // This folder lies inside the Windows folder, so it has to be tried first. In the other order
    // the driver path would become %WindowsFolder%\system32\drivers\x.sys.
    doc.m_strSystemFolder = "/wine/drive_c/windows/system32";
    EXPECT_EQ(doc.SubstituteSystemFolders("/wine/drive_c/windows/system32/drivers/x.sys"),
              "%SystemFolder%\\drivers\\x.sys");
    EXPECT_EQ(doc.SubstituteSystemFolders("/wine/drive_c/windows/fonts/a.ttf"), "%WindowsFolder%\\fonts\\a.ttf");
    // A path outside both folders comes back as it was, forward slashes included.
    EXPECT_EQ(doc.SubstituteSystemFolders("/home/me/a.ttf"), "/home/me/a.ttf");
    EXPECT_TRUE(doc.IsInWindowsOrSystemFolder("/WINE/drive_c/Windows/x"));
    // Matching ignores case but stops at whole folder names, so windowsx isn't taken for windows.
    EXPECT_FALSE(doc.IsInWindowsOrSystemFolder("/wine/drive_c/windowsx"));
    EXPECT_EQ(CDesignDoc::SubstituteFolderPrefix("C:\\Work\\Src\\bin", "C:\\Work\\Src\\", "%AppFolder%"),
              "%AppFolder%\\bin");
    // A path outside the given folder yields the bare variable, not the path itself.
    EXPECT_EQ(CDesignDoc::SubstituteFolderPrefix("D:\\Other", "C:\\Work\\Src\\", "%AppFolder%"), "%AppFolder%");
    // The variable brings its own trailing backslash and the folder has none; the join still holds
    // exactly one.
    EXPECT_EQ(CDesignDoc::SubstituteFolderPrefix("/src/bin", "/src", "%AppFolder%\\"), "%AppFolder%\\bin");
}

TEST_F(DesignDocQueriesTest, ShortcutExtensionsComeFromThePreference)
{
    CDesignDoc& doc = Doc();
    EXPECT_TRUE(doc.IsShortcutExtension("EXE"));
    EXPECT_TRUE(doc.IsShortcutExtension("chm"));
    EXPECT_FALSE(doc.IsShortcutExtension("dll"));
    // The new text replaces the default list, so exe stops matching. Entries are split at
    // semicolons and the spaces around them are ignored.
    doc.m_Preferences.m_CreateSCExtensions = " pdf ; txt";
    EXPECT_TRUE(doc.IsShortcutExtension("txt"));
    EXPECT_FALSE(doc.IsShortcutExtension("exe"));
}

TEST_F(DesignDocQueriesTest, TypedPathsAreCheckedInTheirOrder)
{
    CDesignDoc& doc = NewProjectWithFiles({});
    // The table below stores a plain pointer into this string, so it has to outlive the rows.
    const CString strExisting = m_Tree.Write("here.txt");
    // Flags are passed to ValidateFilePath() in this order. bVars admits a leading session
    // variable: %AppFolder%\x is valid with it and malformed without. bForm demands a full path:
    // relative\a.txt fails with it and passes without. bMustExist asks for the file on disk, yet
    // the path starting with a build constant is accepted although this test writes no such file.
    struct {
        const char* pszPath;
        bool bConstants;
        bool bMustExist;
        bool bVars;
        bool bForm;
        int nCode;
        const char* pszError;
    } const rows[] = {
        {"", true, false, true, true, FILEPATH_EMPTY, "The filename is empty."},
        {"a", true, false, true, true, FILEPATH_TOO_SHORT, "The filename must be at least two characters."},
        {"%AppFolder%\\x", false, false, true, true, FILEPATH_VALID, ""},
        {"%AppFolder%\\x", false, false, false, true, FILEPATH_NOT_FULL, "The path is malformed."},
        {"%Unknown%\\x", false, false, true, true, FILEPATH_NOT_FULL,
         "The path is malformed.\r\nIt appears to contain an unknown session variable."},
        {"#PROJECTFILEDIR#\\a", true, true, false, true, FILEPATH_VALID, ""},
        {"\\\\server\\share\\a.txt", false, false, false, true, FILEPATH_VALID, ""},
        {"C:\\folder\\", false, false, false, true, FILEPATH_NOT_FULL, "The path is malformed."},
        {"C:file", false, false, false, true, FILEPATH_NOT_FULL, "The path is malformed."},
        {"relative\\a.txt", false, false, false, true, FILEPATH_NOT_FULL, "The path is malformed."},
        {"relative\\a.txt", false, false, false, false, FILEPATH_VALID, ""},
        {"C:\\a*b.txt", false, false, false, true, FILEPATH_BAD_CHAR, "The filename contains invalid characters."},
        {"/home/a|b", false, false, false, true, FILEPATH_BAD_CHAR, "The filename contains invalid characters."},
        {"/nowhere/a.txt", false, true, false, true, FILEPATH_MISSING, "The file does not exist."},
        {strExisting, false, true, false, true, FILEPATH_VALID, ""},
    };
    // Defines #PROJECTFILEDIR# before the row that uses it is checked.
    doc.RefreshBuildConstants(nullptr, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        // The leftover text has to be gone after a valid path too, where the expected message is
        // empty.
        CString strError = "stale";
        EXPECT_EQ(doc.ValidateFilePath(row.pszPath, row.bConstants, row.bMustExist, row.bVars, row.bForm, strError),
                  row.nCode);
        EXPECT_EQ(strError, row.pszError);
    }
}

// Each match is taken out and the new name is appended, without merging duplicates: Debug,
// Release, Debug becomes Release, Test, Test. The include's list, which holds All, keeps its
// Debug.
TEST_F(DesignDocQueriesTest, RenamingAConfigurationMovesItToTheEndOfEveryListThatNamedIt)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe", "b.exe"});
    auto* pPrimer = new CPrimerFile;
    doc.m_Parts.m_ProjectData.m_PrimerFiles.AddTail(pPrimer);
    auto& first = *static_cast<CSetupFileData*>(doc.m_Parts.m_ArchiveFiles.GetHead());
    SetListItems(first.m_BuildConfigs, {"Debug", "Release", "Debug"});
    SetListItems(pPrimer->m_BuildConfigs, {"Debug"});
    auto& include = *static_cast<CGlobalIncludeLuaFile*>(doc.m_Parts.m_GlobalIncludes.GetHead());
    SetListItems(include.m_BuildConfigs, {"All", "Debug"});
    doc.RenameBuildConfigReferences("Debug", "Test");
    EXPECT_EQ(ListItems(first.m_BuildConfigs), (std::vector<CString>{"Release", "Test", "Test"}));
    EXPECT_EQ(ListItems(pPrimer->m_BuildConfigs), std::vector<CString>{"Test"});
    EXPECT_EQ(ListItems(include.m_BuildConfigs), (std::vector<CString>{"All", "Debug"}));
    auto& second = *static_cast<CSetupFileData*>(doc.m_Parts.m_ArchiveFiles.GetTail());
    EXPECT_EQ(ListItems(second.m_BuildConfigs), std::vector<CString>{"All"});

    // Removal takes out one occurrence per call, so one of the two Test entries remains.
    doc.RemoveBuildConfigReferences("Test");
    EXPECT_EQ(ListItems(first.m_BuildConfigs), (std::vector<CString>{"Release", "Test"}));
    // Removing All empties the lists altogether, even the one holding just Release and Test.
    doc.RemoveBuildConfigReferences("All");
    EXPECT_TRUE(first.m_BuildConfigs.IsEmpty());
    EXPECT_TRUE(second.m_BuildConfigs.IsEmpty());
    EXPECT_TRUE(include.m_BuildConfigs.IsEmpty());
}

TEST_F(DesignDocQueriesTest, VariableNamesForEditorsComeFromTheProjectTheConstantsAndTheGlobalsFile)
{
    // Works on a copy because the test deletes one of the data files further down.
    std::filesystem::copy(TESSALY_SOURCE_DATA_DIR, m_Tree.Native("program"), std::filesystem::copy_options::recursive);
    m_Dirs = CDirectoryManager(m_Tree.Path("program"), m_Tree.Path("user"));
    CDesignDoc& doc = NewProjectWithFiles({});
    doc.RefreshBuildConstants(nullptr, nullptr);
    CStringList names;
    doc.GetSessionVariableNames(names);
    const std::vector<CString> items = ListItems(names);
    EXPECT_EQ(items.front(), static_cast<const CSessionVar*>(doc.m_Parts.m_SessionVars.GetList().GetHead())->m_Name);
    EXPECT_NE(std::find(items.begin(), items.end(), "#PROJECTFILEDIR#"), items.end());

    CStringList globals;
    doc.GetGlobalVariableNames(globals);
    const size_t nFirst = static_cast<size_t>(globals.GetCount());
    ASSERT_GT(nFirst, 0u);
    EXPECT_EQ(globals.GetHead(), "_SourceFolder");
    std::filesystem::remove(m_Tree.Native("program/Data/_globalvars.xml"));
    doc.GetGlobalVariableNames(globals);  // from the cache: the file is read once
    // The list isn't cleared between calls, so the second answer doubles the count although the
    // file is gone.
    EXPECT_EQ(static_cast<size_t>(globals.GetCount()), 2 * nFirst);
}

// The previewer gets a different object with the same name, so nothing done during a preview can
// reach the project's own screen through that pointer.
TEST_F(DesignDocQueriesTest, APreviewShowsACopyInEnglishWhenNoLanguageIsChosen)
{
    CRecordingPreviewer previewer;
    CDesignDoc& doc = NewProjectWithFiles({});
    doc.SetScreenPreviewer(&previewer);
    auto* pScreen = static_cast<CTSYScreenBase*>(doc.m_Parts.m_BeforeScreens.GetHead());
    const CString strName = pScreen->m_Name;
    // Serves purely as a distinct address, to show that the parent pointer is passed on unchanged.
    int nParent = 0;
    doc.PreviewScreen(pScreen, &nParent);
    EXPECT_EQ(previewer.m_strName, strName);
    EXPECT_NE(previewer.m_pShown, pScreen);
    EXPECT_EQ(previewer.m_pParent, &nParent);
    // 9 is the Windows primary language id for English.
    EXPECT_EQ(previewer.m_nPrimary, 9);
    EXPECT_EQ(pScreen->m_Name, strName);
    // Without a screen the previewer isn't run, so the name recorded earlier stays.
    doc.PreviewScreen(nullptr, nullptr);
    EXPECT_EQ(previewer.m_strName, strName);
}

TEST_F(DesignDocQueriesTest, NewFilesAreSuggestedTheDestinationOfTheirNeighbours)
{
    CDesignDoc& doc = NewProjectWithFiles({});
    CSetupFileData& exe = AddFile("app.exe", "%AppFolder%");
    exe.m_FullName = "/src/app/app.exe";
    CSetupFileData& doc1 = AddFile("a.pdf", "%AppFolder%\\Docs");
    doc1.m_FullName = "/src/app/docs/a.pdf";
    CString strDest;
    // True means the file is already in the project, compared without regard to case. False marks
    // a new file, and strDest then carries the suggestion.
    EXPECT_TRUE(doc.SuggestArchiveFileLocation("/SRC/APP/APP.EXE", strDest));
    EXPECT_FALSE(doc.SuggestArchiveFileLocation("/src/app/docs/b.pdf", strDest));
    // The capital D comes from a.pdf's own destination; extending app.exe's folder would have
    // given docs.
    EXPECT_EQ(strDest, "%AppFolder%\\Docs");
    EXPECT_FALSE(doc.SuggestArchiveFileLocation("/src/app/lib/x/y.dll", strDest));
    // No entry shares the folder lib/x, so the nearest known folder above it, /src/app, is used
    // and the remaining lib\x is added to its destination.
    EXPECT_EQ(strDest, "%AppFolder%\\lib\\x");
    EXPECT_FALSE(doc.SuggestArchiveFileLocation("/elsewhere/z.dll", strDest));
    // Without a related entry the previous suggestion is cleared rather than left standing.
    EXPECT_TRUE(strDest.IsEmpty());

    auto* pExternal = new CSetupFileData;
    pExternal->m_FullName = "/media/cd/setup/readme.txt";
    pExternal->m_Dest = "%AppFolder%";
    pExternal->m_RTSource = "%SourceFolder%";
    doc.m_Parts.m_ExternalFiles.AddTail(pExternal);
    CString strRuntime;
    EXPECT_FALSE(doc.SuggestExternalFileLocation("/media/cd/setup/extra/x.txt", strDest, strRuntime));
    EXPECT_EQ(strDest, "%AppFolder%\\extra");
    // The runtime source grows by the same subfolder as the destination.
    EXPECT_EQ(strRuntime, "%SourceFolder%\\extra");
}

TEST_F(DesignDocQueriesTest, BuildConstantsComeFromTheCurrentOrElseTheFirstConfiguration)
{
    CDesignDoc& doc = NewProjectWithFiles({});
    CBuildConfig* pDebug = doc.m_Parts.m_BuildConfigs.AddConfig("Debug");
    pDebug->m_Vars.AddTail(new CBCVar("#OUT#", "debug"));
    doc.RefreshBuildConstants(nullptr, nullptr);
    // An undefined constant comes back as its own name.
    EXPECT_EQ(doc.m_BuildConstants.GetValue("#OUT#"), "#OUT#");  // the first configuration has none
    // The project has no path yet, so its folder falls back to the drive root.
    EXPECT_EQ(doc.m_BuildConstants.GetValue("#PROJECTFILEDIR#"), "C:\\");
    doc.m_strCurrentBuildConfig = "DEBUG";
    doc.SetPathName(m_Tree.Path("work/app.ty8"));
    // Constants are a snapshot, so a new path or configuration needs another refresh. DEBUG finds
    // Debug regardless of case.
    doc.RefreshBuildConstants(nullptr, nullptr);
    EXPECT_EQ(doc.m_BuildConstants.GetValue("#OUT#"), "debug");
    EXPECT_EQ(doc.m_BuildConstants.GetValue("#PROJECTFILEDIR#"), m_Tree.Path("work"));
    EXPECT_EQ(doc.m_BuildConstants.GetValue("#TSYDIR#"), doc.m_strProgramFolder);
}

TEST_F(DesignDocQueriesTest, GalleryScreensKeepTheirMessageFilesBesideThem)
{
    CDesignDoc& doc = Doc();
    CTSYLanguageMap german;
    // What counts here is the file name: german.xml is looked up in the gallery screen's own
    // folder.
    german.m_MsgFile = m_Dirs.GetAppFolder(APP_FOLDER_LANGUAGES) + "/german.xml";
    EXPECT_EQ(doc.GetTemplateMessageFile("Welcome", german),
              m_Dirs.GetAppFolder(APP_FOLDER_SCREENS) + "/Welcome/german.xml");
    EXPECT_EQ(doc.GetTemplateMessageFile("No Such Screen", german), "");
    // A screen name containing path steps gets an empty answer.
    EXPECT_EQ(doc.GetTemplateMessageFile("../Screens/Welcome", german), "");
    // a screen the author added to the gallery names its files after the language
    namespace fs = std::filesystem;
    const fs::path mine = fs::path(m_Dirs.GetAppFolder(APP_FOLDER_USER_SCREENS).GetString()) / "Mine";
    fs::create_directories(mine);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // lookup.
    std::ofstream(mine / "German.xml") << "<TSY70Messages/>";
    EXPECT_EQ(doc.GetTemplateMessageFile("Mine", german), CString((mine / "German.xml").string().c_str()));
    // A language without a message file gives no name to look for, even for a screen that has
    // translations.
    CTSYLanguageMap none;
    EXPECT_EQ(doc.GetTemplateMessageFile("Welcome", none), "");
}

TEST_F(DesignDocQueriesTest, ScreenKindsReadTheProjectsUserProfileAndTheControlIdsFile)
{
    ASSERT_TRUE(Doc().OnNewDocument());
    const IScreenKindSettings* pSettings = GetScreenKindSettings();
    // The cast turns the document's address into that of its interface part, so both sides compare
    // as the same pointer type.
    ASSERT_EQ(pSettings, static_cast<const IScreenKindSettings*>(&Doc()));
    EXPECT_EQ(pSettings->GetCtrlIDsFilePath(), m_Dirs.GetAppFile(APP_FILE_CONTROL_IDS));
    EXPECT_TRUE(std::filesystem::exists(pSettings->GetCtrlIDsFilePath().GetString()));
    // Changing the profile between calls shows that it is read from the project each time, not
    // remembered from the first call.
    for (BYTE nProfile : {BYTE(1), BYTE(0)}) {
        Doc().m_Parts.m_ProjectData.m_UserProfile = nProfile;
        EXPECT_EQ(pSettings->GetUserProfile(), nProfile);
    }
}
