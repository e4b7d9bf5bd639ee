/*
 * Checks what a document holds after OnNewDocument, and how autosave and themes act on such a
 * project. The tests prepare the profile, the preferences file or a private copy of the program
 * folder first, because the document reads them while it starts the project. Results are then read
 * from the document's parts, from files in the temporary tree and from the boxes the recording
 * user interface collected. The autosave tests also need a saved project, since the copies go into
 * a folder beside it.
 */
#include "document/tests/DesignDocFixture.h"

#include "common/ObjectListFunctions.h"
#include "common/VLCopyFiles.h"
#include "document/AutoSaveCopies.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/FileSizeLimit.h"
#include "platform/tests/StringListTools.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYMessageID.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYScreenStaticText.h"

#include <ctime>
#include <filesystem>

namespace {

// Gives the names in list order, so one comparison checks which screens are there, how many and in
// what sequence.
std::vector<CString> ScreenNames(const CObList& list)
{
    std::vector<CString> names;
    for (const auto* pScreen : ObjectsOf<const CTSYScreenBase>(list))
        names.push_back(pScreen->m_Name);
    return names;
}

// Stands in for the real timer and keeps each interval it is asked for, so a test can check both
// the minutes and the number of restarts.
class CRecordingTimer : public IAutoSaveTimer {
public:
    void SetAutoSaveTimer(int nMinutes) override { m_minutes.push_back(nMinutes); }
    std::vector<int> m_minutes;
};

CString CurrentYear()
{
    const std::time_t tNow = std::time(nullptr);
    // tm_year counts from 1900, so 124 gives "2024".
    std::tm local{};
    localtime_r(&tNow, &local);
    CString strYear;
    strYear.Format("%d", local.tm_year + 1900);
    return strYear;
}

}  // namespace

// A program folder of its own: the shipped data, with a default screens file and gallery the test writes.
class DesignDocNewProjectTest : public CDesignDocFixture {
protected:
    // Copies the shipped data into the temporary tree, so that a test can change or delete program
    // files without touching the source tree. The tests call it before their first Doc(), so that
    // the document is built over the copy. A second call in the same test would throw, because the
    // copy does not overwrite existing files.
    void UseProgramFolder()
    {
        std::filesystem::copy(TESSALY_SOURCE_DATA_DIR, m_Tree.Native("program"),
                              std::filesystem::copy_options::recursive);
        m_Dirs = CDirectoryManager(m_Tree.Path("program"), m_Tree.Path("user"));
    }
    // Replaces the shipped list in the copied program folder, so UseProgramFolder has to run
    // first. The argument is the inner XML, one element per stage with its screen names.
    void WriteDefaultScreens(const std::string& strStages)
    {
        m_Tree.Write("program/Data/_DefaultScreens.xml", "<TSY7DefaultScreens>" + strStages + "</TSY7DefaultScreens>");
    }
};

TEST_F(DesignDocNewProjectTest, ANewProjectHasItsDefaultsAndTheDefaultScreens)
{
    ASSERT_TRUE(m_Profile.WriteProfileString("Preferences", "LastCompany", "Example Ltd"));
    ASSERT_TRUE(m_Profile.WriteProfileString("Preferences", "LastAuthor", "Ann"));
    CDesignDoc& doc = Doc();
    // Set beforehand, so that the check below shows OnNewDocument clearing the flag and not merely
    // a document that was never modified.
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(m_UI.Boxes().empty()) << m_UI.Boxes().front().strText;
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().IsEmpty());

    ASSERT_EQ(doc.m_Parts.m_Languages.GetCount(), 1);
    EXPECT_EQ(doc.GetDefaultLanguage()->m_Name, "English");
    ASSERT_EQ(doc.m_Parts.m_BuildConfigs.GetCount(), 1);
    EXPECT_NE(doc.m_Parts.m_BuildConfigs.FindConfig("Default"), nullptr);
    EXPECT_EQ(doc.m_Parts.m_SessionVars.GetValue("%ProductName%"), "My Product");
    EXPECT_EQ(doc.m_Parts.m_GlobalIncludes.GetCount(), 1);
    EXPECT_EQ(doc.m_Parts.m_UninstallData.m_CfgFile, "uninstall.xml");
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_ProjFileDesc, "New Project");
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_ProjFileAuthor, "Ann");
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_ProjFileCopyright, "Copyright " + CurrentYear() + " Example Ltd");
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_ProjFileCreatedVer, "8.0.0.1");
    EXPECT_TRUE(doc.m_Parts.m_ProjectData.m_ProjFileSavedVer.IsEmpty());
    // A fresh project already counts one undo state, not zero.
    EXPECT_EQ(doc.GetUndoCount(), 1);
    EXPECT_EQ(doc.m_ScreenDlgState[0], -1);

    EXPECT_EQ(ScreenNames(doc.m_Parts.m_BeforeScreens),
              (std::vector<CString>{"Welcome", "License Agreement", "Select Install Folder", "Ready to Install"}));
    EXPECT_EQ(ScreenNames(doc.m_Parts.m_DuringScreens.m_Screens), std::vector<CString>{"Progress"});
    EXPECT_EQ(ScreenNames(doc.m_Parts.m_AfterScreens), std::vector<CString>{"Finished"});
    EXPECT_EQ(ScreenNames(doc.m_Parts.m_UninstallData.m_BeforeScreens), std::vector<CString>{"Uninstall Welcome"});
    EXPECT_EQ(ScreenNames(doc.m_Parts.m_UninstallData.m_DuringScreens.m_Screens),
              std::vector<CString>{"Uninstall Progress"});
    EXPECT_EQ(ScreenNames(doc.m_Parts.m_UninstallData.m_AfterScreens), std::vector<CString>{"Uninstall Finished"});

    // The gallery's own texts, in the project's language.
    auto* pWelcome = static_cast<CTSYScreenBase*>(doc.m_Parts.m_BeforeScreens.GetHead());
    EXPECT_EQ(pWelcome->m_TemplateName, "Welcome");
    ASSERT_EQ(pWelcome->GetLanguageFiles().GetCount(), 1);
    const auto* pTable = static_cast<const CTSYLanguageFile*>(pWelcome->GetLanguageFiles().GetHead());
    // Asserted before the text is read, because FindMessage gives null for an ID the table lacks.
    ASSERT_NE(pTable->FindMessage("IDS_CTRL_HEADINGTEXT_BODY"), nullptr);
    EXPECT_EQ(pTable->FindMessage("IDS_CTRL_HEADINGTEXT_BODY")->m_Text, "Welcome to the %ProductName% Setup");
}

TEST_F(DesignDocNewProjectTest, ThePreferredLanguagesWithTheirDefaultGiveEveryScreenItsTexts)
{
    UseProgramFolder();
    CPreferences prefs(m_Dirs.GetAppFile(APP_FILE_PREFERENCES));
    // Klingon is no language the program knows, so three preferred names give two project
    // languages and no error.
    SetListItems(prefs.m_DefaultLanguages, {"English", "German", "Klingon"});
    prefs.m_DefaultLang = "German";
    ASSERT_TRUE(prefs.Save());
    CDesignDoc& doc = Doc();
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.m_Parts.m_Languages.GetCount(), 2);
    EXPECT_EQ(doc.GetDefaultLanguage()->m_Name, "German");
    auto* pWelcome = static_cast<CTSYScreenBase*>(doc.m_Parts.m_BeforeScreens.GetHead());
    ASSERT_EQ(pWelcome->GetLanguageFiles().GetCount(), 2);
    // The loop looks for the German table by name, so the test does not depend on the order of the
    // two tables. The flag stays false if the table, the message or the translated text is
    // missing.
    bool bGerman = false;
    for (const auto* pTable : ObjectsOf<const CTSYLanguageFile>(pWelcome->GetLanguageFiles())) {
        if (pTable->m_Language.m_Name == "German")
            bGerman = pTable->FindMessage("IDS_HEADER_TEXT") &&
                pTable->FindMessage("IDS_HEADER_TEXT")->m_Text == "Willkommen";
    }
    EXPECT_TRUE(bGerman);
}

TEST_F(DesignDocNewProjectTest, OnlyTheFirstWhileInstallingScreenIsKeptAndMissingGalleryScreensAreSkipped)
{
    UseProgramFolder();
    // The stage for the installation lists two screens and keeps Progress. Of the four names
    // before it, Nowhere has no gallery folder and ../Welcome is a path and not a plain name, so
    // Welcome and Finished remain. The skipped names raise no box, and the stage that is not
    // listed stays empty.
    WriteDefaultScreens(
        "<WhileInstalling><ScreenName>Progress</ScreenName><ScreenName>Uninstall Progress</ScreenName>"
        "</WhileInstalling><BeforeInstalling><ScreenName>Welcome</ScreenName><ScreenName>Nowhere</ScreenName>"
        "<ScreenName>../Welcome</ScreenName><ScreenName>Finished</ScreenName></BeforeInstalling>");
    CDesignDoc& doc = Doc();
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(ScreenNames(doc.m_Parts.m_DuringScreens.m_Screens), std::vector<CString>{"Progress"});
    EXPECT_EQ(ScreenNames(doc.m_Parts.m_BeforeScreens), (std::vector<CString>{"Welcome", "Finished"}));
    EXPECT_TRUE(doc.m_Parts.m_AfterScreens.IsEmpty());
    EXPECT_TRUE(m_UI.Boxes().empty());
}

TEST_F(DesignDocNewProjectTest, AMissingOrDamagedDefaultScreensFileIsSaidAndTheProjectHasNoScreens)
{
    // A null text means that no file is written, which gives the missing case. The other two rows
    // are XML that does not parse and XML that parses but has the wrong root element.
    struct {
        const char* pszName;
        const char* pszText;
        const char* pszStart;
    } const rows[] = {
        {"missing", nullptr, "Could not add default screens. File not found:\r\n"},
        {"broken", "<TSY7DefaultScreens>", "Could not add default screens. Invalid XML file:\r\n"},
        {"foreign", "<Screens/>", "Could not add default screens. Invalid default screens file:\r\n"},
    };
    UseProgramFolder();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // Removed in every round, as the first row must not find the shipped file. The same
        // document then starts its next project, so the file is read again on each OnNewDocument.
        std::filesystem::remove(m_Tree.Native("program/Data/_DefaultScreens.xml"));
        if (row.pszText)
            m_Tree.Write("program/Data/_DefaultScreens.xml", row.pszText);
        // The boxes pile up over the rows, so each round compares with the count it started from:
        // exactly one more is allowed.
        const size_t nBoxes = m_UI.Boxes().size();
        ASSERT_TRUE(Doc().OnNewDocument());
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strText, row.pszStart + m_Dirs.GetAppFile(APP_FILE_DEFAULT_SCREENS));
        EXPECT_EQ(m_UI.Boxes().back().strCaption, "Project Initialization Warning");
        EXPECT_TRUE(Doc().m_Parts.m_BeforeScreens.IsEmpty());
        // The warning does not stop the rest of the set-up, as the project still gets its build
        // configuration.
        EXPECT_EQ(Doc().m_Parts.m_BuildConfigs.GetCount(), 1);
    }
}

TEST_F(DesignDocNewProjectTest, AGalleryScreenAddedTwiceGetsANumberedName)
{
    CDesignDoc& doc = Doc();
    ASSERT_TRUE(doc.OnNewDocument());
    // The new project already has four screens before the installation, one of them named Welcome.
    // The two imports therefore land at the indexes 4 and 5, and the numbering begins at 01
    // because the plain name is taken.
    const CString strWelcome = m_Dirs.GetAppFolder(APP_FOLDER_SCREENS) + "/Welcome/Welcome.dat";
    ASSERT_TRUE(doc.ImportScreenFile(&doc.m_Parts.m_BeforeScreens, strWelcome));
    ASSERT_TRUE(doc.ImportScreenFile(&doc.m_Parts.m_BeforeScreens, strWelcome));
    const std::vector<CString> names = ScreenNames(doc.m_Parts.m_BeforeScreens);
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[4], "Welcome 01");
    EXPECT_EQ(names[5], "Welcome 02");
    // Four imports that must fail: no target list, no file, a screen type that does not exist, and
    // a screen without a type. The count at the end shows that none of them left a half-read
    // screen in the list.
    EXPECT_FALSE(doc.ImportScreenFile(nullptr, strWelcome));
    EXPECT_FALSE(doc.ImportScreenFile(&doc.m_Parts.m_BeforeScreens, m_Tree.Path("none.dat")));
    EXPECT_FALSE(doc.ImportScreenFile(&doc.m_Parts.m_BeforeScreens,
                                      m_Tree.Write("x.dat",
                                                   "<TSY7ScreenData><Screen><Type>999</Type>"
                                                   "<Name>x</Name></Screen></TSY7ScreenData>")));
    EXPECT_FALSE(doc.ImportScreenFile(&doc.m_Parts.m_BeforeScreens,
                                      m_Tree.Write("y.dat",
                                                   "<TSY7ScreenData><Screen><Name>y</Name>"
                                                   "</Screen></TSY7ScreenData>")));
    EXPECT_EQ(doc.m_Parts.m_BeforeScreens.GetCount(), 6);
}

TEST_F(DesignDocNewProjectTest, KeepFirstListItemDeletesAllButTheFirst)
{
    CObList list;
    for (int i = 0; i < 3; ++i)
        list.AddTail(new CTSYScreenStaticText);
    // Kept to compare pointers afterwards: the survivor must be the very object that was first,
    // not just any one of the three.
    CObject* pFirst = list.GetHead();
    CDesignDoc::KeepFirstListItem(&list);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetHead(), pFirst);
    // A null list is accepted and ignored. The survivor is then freed by DeleteAllObjects, and the
    // emptied list covers the case without a first item.
    CDesignDoc::KeepFirstListItem(nullptr);
    DeleteAllObjects(list);
    CDesignDoc::KeepFirstListItem(&list);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(DesignDocNewProjectTest, ANewProjectRestartsTheAutosaveTimerWhenAutosaveIsOn)
{
    CRecordingTimer timer;
    CDesignDoc& doc = Doc();
    doc.SetAutoSaveTimer(&timer);
    // This value exists in memory alone, so reading the preferences again replaces it and the
    // timer gets 15 and not 7.
    doc.m_Preferences.m_AutoSaveInterval = 7;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(timer.m_minutes, std::vector<int>{15});  // the preferences are read again for the languages
    // The switch has to go through the file for the same reason: a change to the document's own
    // preferences would be lost on the next new project. With autosave off the timer is not called
    // again, so the count stays at one.
    CPreferences prefs(m_Dirs.GetAppFile(APP_FILE_PREFERENCES));
    prefs.m_AutoSaveEnabled = 0;
    ASSERT_TRUE(prefs.Save());
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(timer.m_minutes.size(), 1u);
}

// ------------------------------------------------------------------------------------------------
// Autosave

TEST_F(DesignDocNewProjectTest, AnUntitledProjectIsNotAutosaved)
{
    // A new project has no path yet, and so no folder where a copy could go.
    CDesignDoc& doc = NewProjectWithFiles({"a.exe"});
    EXPECT_FALSE(doc.AutoSave());
}

TEST_F(DesignDocNewProjectTest, AutosaveWritesACopyBesideTheProjectAndKeepsThePurgeLevel)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe"});
    const CString strPath = m_Tree.Path("work/app.ty8");
    ASSERT_TRUE(CreateDirectoryTree(m_Tree.Path("work")));
    ASSERT_TRUE(doc.DoSave(strPath));
    const std::string strSaved = m_Tree.Read("work/app.ty8");
    // Twelve old copies and the new one make thirteen. Ten may stay, so those of the seconds 00,
    // 01 and 02 go and 03 becomes the oldest. The year 2001 puts them all before the copy made
    // now.
    for (int i = 0; i < 12; ++i) {
        char szName[64];
        std::snprintf(szName, sizeof(szName), "work/Autosave/autosave_2001-01-01_00-00-%02d.ty8", i);
        m_Tree.Write(szName, "old");
    }
    // Added after the save, so the name is in memory but not in the project file. Finding it in
    // the copy shows that the copy holds the current state, while the unchanged file shows that
    // the project itself was not written.
    AddFile("b.dll");
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.AutoSave());
    // A copy is no save: the document stays modified and keeps its path, so the user is still
    // asked to save.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), strPath);
    EXPECT_EQ(m_Tree.Read("work/app.ty8"), strSaved);
    const std::vector<CString> copies = ListAutoSaveCopies(m_Tree.Path("work/Autosave"));
    ASSERT_EQ(copies.size(), 10u);
    EXPECT_EQ(copies.front(), m_Tree.Path("work/Autosave/autosave_2001-01-01_00-00-03.ty8"));
    // Read takes a path relative to the tree, so the root and the separator behind it are cut off
    // the full path.
    EXPECT_NE(m_Tree.Read(std::string(copies.back().GetString()).substr(m_Tree.Root().GetLength() + 1)).find("b.dll"),
              std::string::npos);
}

TEST_F(DesignDocNewProjectTest, AFailedAutosaveSaysSoAndLeavesTheProjectAndTheOldCopies)
{
    CDesignDoc& doc = NewProjectWithFiles({"a.exe"});
    const CString strPath = m_Tree.Path("app.ty8");
    ASSERT_TRUE(doc.DoSave(strPath));
    const std::string strSaved = m_Tree.Read("app.ty8");
    // Ten copies fill the level already. Had the purge run in spite of the failed write, the
    // oldest would be gone and the count below ten.
    for (int i = 0; i < 10; ++i) {
        char szName[64];
        std::snprintf(szName, sizeof(szName), "Autosave/autosave_2001-01-01_00-00-%02d.ty8", i);
        m_Tree.Write(szName, "old");
    }
    doc.SetModifiedFlag();
    {
        // A hundred bytes are too few for a project, so the write breaks off. The limit is
        // confined to this block and does not affect the checks after it.
        CFileSizeLimit limit(100);
        EXPECT_FALSE(doc.AutoSave());
    }
    EXPECT_EQ(m_UI.Boxes().back().strCaption, "Error Saving Document");
    EXPECT_EQ(ListAutoSaveCopies(m_Tree.Path("Autosave")).size(), 10u);
    EXPECT_EQ(m_Tree.Read("app.ty8"), strSaved);
    EXPECT_TRUE(doc.IsModified());
}

// ------------------------------------------------------------------------------------------------
// Themes

// Without any theme an interactive session says so in a box; an unattended run and the build leave it to
// the build, which reports it as its error.
TEST_F(DesignDocNewProjectTest, AMissingDefaultThemeIsSaidInABoxOnlyWhereNoBuildReportsIt)
{
    UseProgramFolder();
    std::filesystem::remove_all(m_Tree.Native("program/Themes"));
    CDesignDoc& doc = Doc();
    ASSERT_TRUE(doc.OnNewDocument());
    // A box appears in just one of the three cases, the interactive run that asks for one. The
    // call returns false in all of them, so the caller learns of the missing theme either way.
    const struct {
        bool bUnattended;
        bool bSay;
        size_t nBoxes;
    } rows[] = {{false, true, 1}, {false, false, 0}, {true, true, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.bUnattended << row.bSay);
        GetDesignAppState().m_bUnattended = row.bUnattended;
        // Counted anew in each round, which also leaves out whatever was shown while the project
        // was started.
        const size_t nBefore = m_UI.Boxes().size();
        EXPECT_FALSE(doc.ApplyProjectTheme(row.bSay));
        EXPECT_EQ(m_UI.Boxes().size() - nBefore, row.nBoxes);
    }
}

TEST_F(DesignDocNewProjectTest, ScreensTakeTheProjectThemeUnlessTheyKeepTheirOwnStyle)
{
    UseProgramFolder();
    std::string strTheme = m_Tree.Read("program/Themes/TSY8 Default/TSY8 Default.xml");
    // Each length is that of the text searched for, 25, 24 and 34 characters. If the shipped theme
    // no longer held one of these texts, find would give npos and replace would throw, so the test
    // cannot go on with an unchanged theme.
    strTheme.replace(strTheme.find("<Name>TSY8 Default</Name>"), 25, "<Name>Blue</Name>");
    strTheme.replace(strTheme.find("<IsDefault>1</IsDefault>"), 24, "<IsDefault>0</IsDefault>");
    strTheme.replace(strTheme.find("<BDYBG format=\"hex\">f0f0f0</BDYBG>"), 34, "<BDYBG format=\"hex\">0000ff</BDYBG>");
    // Written to the user's folder before the document is built, so that its theme manager finds
    // Blue beside the shipped theme.
    m_Tree.Write("user/Themes/Blue/Blue.xml", strTheme);
    CDesignDoc& doc = Doc();
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_NE(doc.m_ThemeManager.FindTheme("Blue"), nullptr);
    auto* pFirst = static_cast<CTSYScreenBase*>(doc.m_Parts.m_BeforeScreens.GetHead());
    // Read while the default theme is still in force; it serves both the screen that keeps its
    // style and the fallback at the end.
    const COLORREF nDefault = pFirst->m_StyleData.m_BDYBG;
    doc.m_Parts.m_ProjectData.m_ProjectTheme = "Blue";
    pFirst->m_OverrideProjTheme = TRUE;
    doc.ApplyProjectTheme();
    EXPECT_EQ(pFirst->m_StyleData.m_BDYBG, nDefault);
    auto* pAfter = static_cast<CTSYScreenBase*>(doc.m_Parts.m_AfterScreens.GetHead());
    // The theme file writes red, green, blue, so 0000ff is blue. A COLORREF holds blue in its
    // highest colour byte, which turns the same colour into 0xFF0000.
    EXPECT_EQ(pAfter->m_StyleData.m_BDYBG, static_cast<COLORREF>(0xFF0000));  // RGB(0, 0, 255)

    // A theme that is not installed falls back to the default theme.
    doc.m_Parts.m_ProjectData.m_ProjectTheme = "Gone";
    // The fallback also writes the default theme's name back into the project, so a later save no
    // longer names the theme that is gone.
    doc.ApplyProjectTheme();
    EXPECT_EQ(doc.m_Parts.m_ProjectData.m_ProjectTheme, "TSY8 Default");
    EXPECT_EQ(pAfter->m_StyleData.m_BDYBG, nDefault);
    EXPECT_TRUE(m_UI.Boxes().empty());
}
