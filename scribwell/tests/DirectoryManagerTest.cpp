/*
 * Checks which file and folder the directory manager gives for each kind, first by default and
 * then with a configuration file, and where a text goes in a sorted list. Each manager is built
 * over a temporary tree holding a data folder, a configuration home and a program path. The
 * constructor already creates the user folder and applies the configuration beside the program, so
 * a test must write such a file before it calls Make.
 */
#include "scribwell/DirectoryManager.h"

#include "platform/mfc/StringList.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

namespace {

using namespace scribwell;

class ScribwellDirectoryManagerTest : public testing::Test {
protected:
    ScribwellDirectoryManagerTest()
    {
        for (const char* pszFile : {"data/Data/_constants.xml", "data/Data/_globalvars.xml",
                                    "data/Data/_code_templates.xml", "data/Help/index.html"})
            m_Tree.Write(pszFile);
        m_Tree.MakeFolder("data/Data/Actions");
    }
    CDirectoryManager Make() const
    {
        // The program's file itself is not created by any test; its path serves to find the
        // configuration beside it.
        return CDirectoryManager(m_Tree.Path("data"), m_Tree.Path("config"), m_Tree.Path("bin/scribwell"));
    }

    CTempTree m_Tree;
};

}  // namespace

TEST_F(ScribwellDirectoryManagerTest, EveryKindHasItsDefaultAndOtherKindsAreEmpty)
{
    const CDirectoryManager dirs = Make();
    const CString strUser = m_Tree.Path("config/Velloran/Velloran Script Editor/1.0");
    // Nothing in the fixture makes this folder, so its presence shows that the constructor did.
    EXPECT_TRUE(m_Tree.Exists("config/Velloran/Velloran Script Editor/1.0"));
    // The kinds 8 and -1 stand for numbers without a file and must give "" like FILE_CONFIG, which
    // is empty while no configuration is loaded.
    struct {
        int nKind;
        CString strFile;
    } const files[] = {
        {FILE_PROFILE, strUser + "/AppData.ini"},
        {FILE_LAYOUT, strUser + "/XTP.xml"},
        {FILE_HELP, m_Tree.Path("data/Help/index.html")},
        {FILE_CONSTANTS, m_Tree.Path("data/Data/_constants.xml")},
        {FILE_GLOBAL_VARS, m_Tree.Path("data/Data/_globalvars.xml")},
        {FILE_CODE_PREFS, strUser + "/_codeprefs.xml"},
        {FILE_CODE_TEMPLATES, m_Tree.Path("data/Data/_code_templates.xml")},
        {FILE_CONFIG, ""},
        {8, ""},
        {-1, ""},
    };
    for (const auto& row : files) {
        SCOPED_TRACE(row.nKind);
        EXPECT_EQ(dirs.GetFile(row.nKind), row.strFile);
    }
    struct {
        int nKind;
        CString strFolder;
    } const folders[] = {
        {FOLDER_ACTIONS, m_Tree.Path("data/Data/Actions")},
        {FOLDER_PROGRAM, m_Tree.Path("data")},
        {FOLDER_USER, strUser},
        {FOLDER_FILE_DIALOGS, ""},
        {4, ""},
    };
    for (const auto& row : folders) {
        SCOPED_TRACE(row.nKind);
        EXPECT_EQ(dirs.GetFolder(row.nKind), row.strFolder);
    }
}

TEST_F(ScribwellDirectoryManagerTest, TheConfigurationReplacesWhatExistsAndKeepsTheRest)
{
    // The actions folder and the constants file exist and replace the defaults; "/no/such.xml"
    // does not, so the global variables stay with the data folder's file.
    m_Tree.MakeFolder("mine/Actions");
    m_Tree.Write("mine/consts.xml");
    const CString strConfig = m_Tree.Write("mine/my.config.xml",
                                           "<Scribwell><ActionsFolder Path=\"" + m_Tree.PathString("mine/Actions") +
                                               "\"/><ConstantsFile Path=\"" + m_Tree.PathString("mine/consts.xml") +
                                               "\"/><GlobalVarsFile Path=\"/no/such.xml\"/></Scribwell>");
    CDirectoryManager dirs = Make();
    dirs.LoadConfiguration(strConfig);
    EXPECT_EQ(dirs.GetFile(FILE_CONFIG), strConfig);
    EXPECT_EQ(dirs.GetFolder(FOLDER_ACTIONS), m_Tree.Path("mine/Actions"));
    EXPECT_EQ(dirs.GetFile(FILE_CONSTANTS), m_Tree.Path("mine/consts.xml"));
    EXPECT_EQ(dirs.GetFile(FILE_GLOBAL_VARS), m_Tree.Path("data/Data/_globalvars.xml"));
}

TEST_F(ScribwellDirectoryManagerTest, TheDefaultConfigurationBesideTheProgramApplies)
{
    m_Tree.MakeFolder("bin/Acts");
    m_Tree.Write("bin/scribwell.config.xml", "<Scribwell><ActionsFolder Path=\"Acts\"/></Scribwell>");
    // The path "/" exists, so the actions folder would change if a file with another root element
    // were taken in.
    const CString strOtherRoot = m_Tree.Write("other.xml", "<Other><ActionsFolder Path=\"/\"/></Other>");
    CDirectoryManager dirs = Make();
    EXPECT_EQ(dirs.GetFolder(FOLDER_ACTIONS), m_Tree.Path("bin/Acts"));
    dirs.LoadConfiguration(strOtherRoot);
    EXPECT_EQ(dirs.GetFolder(FOLDER_ACTIONS), m_Tree.Path("bin/Acts"));
}

TEST(FindSortedInsertPositionTest, FindsTheFirstEntryThatSortsAfterTheText)
{
    // The entries are already in order, with capitals before small letters: "Zoo" therefore goes
    // before "apple", while "b" sorts after every entry and gives null. An equal text goes behind
    // its twin, so "Pear" yields the position of "apple".
    CStringList list;
    for (const char* pszEntry : {"Apple", "Pear", "apple"})
        list.AddTail(pszEntry);
    struct {
        const char* pszText;
        const char* pszAt;
    } const rows[] = {
        {"Banana", "Pear"}, {"A", "Apple"}, {"Zoo", "apple"}, {"b", nullptr}, {"Pear", "apple"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        const POSITION pos = FindSortedInsertPosition(&list, row.pszText);
        if (!row.pszAt) {
            EXPECT_EQ(pos, nullptr);
            continue;
        }
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(list.GetAt(pos), row.pszAt);
    }
    EXPECT_EQ(FindSortedInsertPosition(nullptr, "x"), nullptr);
}
