#include "shell/Preferences.h"

#include "platform/tests/StringListTools.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "shell/DirectoryManager.h"

#include <gtest/gtest.h>

TEST(PreferencesTest, DefaultsAreThoseTheDesignerReads)
{
    CPreferences prefs("/nonexistent/Preferences.xml");
    EXPECT_EQ(prefs.m_AutoSaveEnabled, 1);
    EXPECT_EQ(prefs.m_AutoSaveInterval, 15);
    EXPECT_EQ(prefs.m_AutoSavePurgeLevel, 10);
    EXPECT_EQ(prefs.m_DefaultLang, "English");
    EXPECT_EQ(ListItems(prefs.m_DefaultLanguages), std::vector<CString>{"English"});
    EXPECT_EQ(prefs.m_CreateSCExtensions, "exe;hlp;chm;bat;com");
    EXPECT_EQ(prefs.m_VersionFileExtensions, "exe,dll,ocx");
    EXPECT_EQ(prefs.m_SaveFileTimeStatInfo, 0);
    EXPECT_EQ(prefs.m_SaveFileVersionInfo, 0);
    EXPECT_EQ(ListItems(prefs.m_IgnoreDLLs), (std::vector<CString>{"msvcr80d.dll", "msvcm80d.dll", "msvcp80d.dll"}));
    EXPECT_EQ(prefs.m_DoubleClickEditsAction, 1);
    EXPECT_EQ(prefs.m_AutoSyntaxCheck, 1);
    EXPECT_EQ(prefs.m_ShowProjWizard, 1);
    EXPECT_EQ(prefs.m_SupressResourceStampError, 0);
    EXPECT_EQ(ListItems(prefs.m_SpellDictionaries), std::vector<CString>{"\\Data\\SpellUS.lex"});
    EXPECT_FALSE(prefs.m_ProjectsFolder.IsEmpty());
    EXPECT_EQ(prefs.m_CodeSignLocation, GetAppFile(APP_FILE_SIGNING_TOOL)) << "the installed signing program";
}

TEST(PreferencesTest, AMissingFileKeepsTheDefaultsSilently)
{
    CRecordingUserInterface ui;
    CTempTree tree;
    CPreferences prefs(tree.Path("Preferences.xml"));
    prefs.m_AutoSaveInterval = 3;
    EXPECT_FALSE(prefs.Load());
    EXPECT_EQ(prefs.m_AutoSaveInterval, 15);
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST(PreferencesTest, AFileThatDoesNotParseSaysSoAndKeepsTheDefaults)
{
    struct {
        const char* pszName;
        const char* pszText;
    } const rows[] = {
        {"broken markup", "<TSYPreferences><AutoSave><AutoSaveInterval>3</AutoSave>"},
        {"another root", "<Settings><AutoSave><AutoSaveInterval>3</AutoSaveInterval></AutoSave></Settings>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CRecordingUserInterface ui;
        CTempTree tree;
        CPreferences prefs(tree.Write("Preferences.xml", row.pszText));
        EXPECT_FALSE(prefs.Load());
        EXPECT_EQ(prefs.m_AutoSaveInterval, 15);
        ASSERT_EQ(ui.Boxes().size(), 1u);
        EXPECT_EQ(ui.Boxes()[0].strText, "Could not parse preferences file.  Using default settings.");
    }
}

TEST(PreferencesTest, AHandWrittenFileSetsWhatItNamesAndLeavesTheRest)
{
    CTempTree tree;
    CPreferences prefs(tree.Write("Preferences.xml",
                                  "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
                                  "<TSYPreferences>\r\n"
                                  "<General><DefaultLang>Deutsch</DefaultLang><NumDefLangs>2</NumDefLangs>"
                                  "<Lang01>French</Lang01><Lang00>German</Lang00></General>\r\n"
                                  "<AutoSave><AutoSavePurgeLevel>4</AutoSavePurgeLevel></AutoSave>\r\n"
                                  "<AddingFiles><IgnoreDLLs><Item>a.dll</Item></IgnoreDLLs></AddingFiles>\r\n"
                                  "<Folders><ProjectsFolder>/home/me/Setups \xE9t\xE9</ProjectsFolder></Folders>\r\n"
                                  "</TSYPreferences>\r\n"));
    EXPECT_TRUE(prefs.Load());
    EXPECT_EQ(prefs.m_DefaultLang, "Deutsch");
    EXPECT_EQ(ListItems(prefs.m_DefaultLanguages), (std::vector<CString>{"German", "French"}));
    EXPECT_EQ(prefs.m_AutoSavePurgeLevel, 4);
    EXPECT_EQ(prefs.m_AutoSaveInterval, 15);
    EXPECT_EQ(ListItems(prefs.m_IgnoreDLLs), std::vector<CString>{"a.dll"});
    EXPECT_EQ(prefs.m_ProjectsFolder, "/home/me/Setups \xE9t\xE9");
    EXPECT_EQ(prefs.m_CreateSCExtensions, "exe;hlp;chm;bat;com");
}

TEST(PreferencesTest, SavedPreferencesLoadBackTheSame)
{
    CTempTree tree;
    const CString strPath = tree.Path("sub/folder/Preferences.xml");
    CPreferences saved(strPath);
    saved.m_AutoSaveEnabled = 0;
    saved.m_AutoSaveInterval = 7;
    saved.m_OutputFolder = "/out/setups";
    saved.m_ExcludeFonts = "Wingdings, Tahoma";
    saved.m_DefaultLanguages.RemoveAll();
    saved.m_DefaultLanguages.AddTail("English");
    saved.m_DefaultLanguages.AddTail("Spanish");
    saved.m_IgnoreDLLs.RemoveAll();
    saved.m_SpellCustomDictionaries.AddTail("/home/me/custom.dic");
    saved.m_CodeSignArguments = "sign -n \"<name>\"";
    ASSERT_TRUE(saved.Save());

    CPreferences loaded(strPath);
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.m_AutoSaveEnabled, 0);
    EXPECT_EQ(loaded.m_AutoSaveInterval, 7);
    EXPECT_EQ(loaded.m_OutputFolder, "/out/setups");
    EXPECT_EQ(loaded.m_ExcludeFonts, "Wingdings, Tahoma");
    EXPECT_EQ(ListItems(loaded.m_DefaultLanguages), (std::vector<CString>{"English", "Spanish"}));
    EXPECT_TRUE(loaded.m_IgnoreDLLs.IsEmpty());
    EXPECT_EQ(ListItems(loaded.m_SpellCustomDictionaries), std::vector<CString>{"/home/me/custom.dic"});
    EXPECT_EQ(loaded.m_CodeSignArguments, "sign -n \"<name>\"");
    EXPECT_NE(tree.Read("sub/folder/Preferences.xml").find("<AutoSaveInterval>7</AutoSaveInterval>\r\n"),
              std::string::npos);
}

TEST(PreferencesTest, ASaveThatCannotWriteLeavesTheOldFile)
{
    CTempTree tree;
    tree.Write("blocker", "a file where the folder should be");
    CPreferences prefs(tree.Path("blocker/Preferences.xml"));
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(tree.Read("blocker"), "a file where the folder should be");
}

TEST(PreferencesTest, ExcludedFontsAreTrimmedAndAddedOnce)
{
    CPreferences prefs("/nonexistent/Preferences.xml");
    prefs.m_ExcludeFonts = " Wingdings , Tahoma,,Wingdings ,";
    CStringList list;
    list.AddTail("Tahoma");
    prefs.GetExcludedFonts(list);
    EXPECT_EQ(ListItems(list), (std::vector<CString>{"Tahoma", "Wingdings"}));
}

TEST(PreferencesTest, TheDefaultsAreWrittenInTheGoldenForm)
{
    CTempTree tree;
    CPreferences prefs(tree.Path("Preferences.xml"));
    prefs.m_ProjectsFolder = "/home/user/.config/Tessaly/Projects";
    prefs.m_NoUPX = 1;
    prefs.m_CodeSignLocation.Empty();  // the machine's signing program
    ASSERT_TRUE(prefs.Save());
    std::ifstream golden(TESSALY_TEST_SOURCE_DIR "/tests/data/DefaultPreferences.xml", std::ios::binary);
    const std::string strGolden((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
    EXPECT_EQ(tree.Read("Preferences.xml"), strGolden);
}
