/*
 * Checks what the script window's insert, import and export commands put into the editor and what
 * they say when something goes wrong. A test sets the text and caret, queues the answers of the
 * dialogs in m_Ui or m_Host, runs a command through m_Commands and then compares the text, the
 * recorded file requests and the message boxes. The queued answers must be in place before the
 * command runs, because it asks for them while it runs.
 */
#include "platform/tests/TempTree.h"
#include "platform/win32/MemoryRegistryStore.h"
#include "scribwell/ScriptWindowCommandIds.h"
#include "scribwell/tests/ScriptWindowFixture.h"

namespace {

class ScriptWindowInsertTest : public ScriptWindowFixture {};

// An import that breaks off halfway: one line has already reached the target when false is
// returned. With it a test can tell text that is kept from text that is rolled back.
class CFailingImporter : public IRegFileImporter {
public:
    int* GetCancelFlag() override { return &m_nCancel; }
    bool ImportFile(const CString&, IEditorBuffer& target, IWorkingWithCancel&) override
    {
        target.ReplaceSelection("-- first line\r\n");
        return false;
    }
    CString GetErrorText() const override { return "The file is not a registry file."; }

    int m_nCancel = 0;
};

// The chosen path is escaped for a Lua string, but the quotes are left to the script's author.
// C:\Temp has 7 characters and becomes 8 with its backslash doubled, so the caret, which starts at
// column 4 before the semicolon, ends at column 12.
TEST_F(ScriptWindowInsertTest, PathsAreInsertedEscapedWithoutQuotesAndTheCaretBehind)
{
    struct SCase {
        int nCommand;
        const char* pszChosen;
        const char* pszInserted;
    };
    const SCase cases[] = {
        {ID_SCRIPT_INSERT_FOLDER_PATH, "C:\\Temp", "C:\\\\Temp"},
        {ID_SCRIPT_INSERT_FILE_PATH, "C:\\It's \"here\".txt", "C:\\\\It\\'s \\\"here\\\".txt"},
        {ID_SCRIPT_INSERT_FILE_PATH, "a\r\nb\tc", "a\\r\\nb\\tc"},
    };
    for (const SCase& c : cases) {
        // The text is set anew for each case, so the caret column does not depend on the case
        // before.
        SetText("x = ;", 0, 4);
        if (c.nCommand == ID_SCRIPT_INSERT_FOLDER_PATH)
            m_Ui.QueueFolder(c.pszChosen);
        else
            m_Ui.QueueFiles({c.pszChosen});
        ASSERT_TRUE(m_Commands.RunCommand(c.nCommand));
        EXPECT_EQ(m_Control.GetAllText(), CString("x = ") + c.pszInserted + ";") << c.pszChosen;
        EXPECT_EQ(Caret(), (SEditorPosition{0, 4 + CString(c.pszInserted).GetLength()}));
    }
    // The folder case goes through the folder dialog, so only the two file cases leave a file
    // request. The assertion stops the test before an index could run past the end.
    ASSERT_EQ(m_Ui.FileRequests().size(), 2u);
    EXPECT_EQ(m_Ui.FileRequests()[0].strFilter, "All Files (*.*)|*.*||");
    EXPECT_EQ(m_Ui.FileRequests()[0].strInitialName, "*.*");
}

// An empty folder and an empty file list stand for cancelled dialogs. The host is given no
// variable, so its untouched answer has to leave the text alone as well.
TEST_F(ScriptWindowInsertTest, CancelledDialogsInsertNothing)
{
    SetText("keep", 0, 2);
    m_Ui.QueueFolder("");
    m_Ui.QueueFiles({});
    m_Commands.RunCommand(ID_SCRIPT_INSERT_FOLDER_PATH);
    m_Commands.RunCommand(ID_SCRIPT_INSERT_FILE_PATH);
    m_Commands.RunCommand(ID_SCRIPT_INSERT_VARIABLE);
    EXPECT_EQ(m_Control.GetAllText(), "keep");
}

TEST_F(ScriptWindowInsertTest, InsertVariableOffersTheGlobalVariablesAndInsertsTheNameAsItIs)
{
    SetText("a = ", 0, 4);
    m_Host.m_strVariable = "_TempFolder";
    m_Commands.RunCommand(ID_SCRIPT_INSERT_VARIABLE);
    EXPECT_EQ(m_Host.m_Offered, (std::vector<CString>{"_SourceFolder", "_TempFolder"}));
    EXPECT_EQ(m_Control.GetAllText(), "a = _TempFolder");
}

TEST_F(ScriptWindowInsertTest, ExportAndImportGoThroughFilesWithTheirMessages)
{
    CTempTree tree;
    const CString strFile = tree.Path("script.lua");
    SetText("x = 1\r\ny = 2", 0, 0);
    m_Ui.QueueFiles({strFile});
    m_Commands.RunCommand(ID_SCRIPT_EXPORT);
    // The control is overwritten between the two commands; otherwise the comparison below would
    // pass even if the import did nothing.
    m_Control.SetAllText("other");
    m_Ui.QueueFiles({strFile});
    m_Commands.RunCommand(ID_SCRIPT_IMPORT);
    EXPECT_EQ(m_Control.GetAllText(), "x = 1\r\ny = 2");
    ASSERT_EQ(m_Ui.FileRequests().size(), 2u);
    EXPECT_FALSE(m_Ui.FileRequests()[0].bOpen);
    EXPECT_EQ(m_Ui.FileRequests()[0].strFilter, "Lua Files (*.lua)|*.lua|All files (*.*)|*.*||");
    EXPECT_EQ(m_Ui.FileRequests()[0].strDefaultExt, "lua");
    EXPECT_TRUE(m_Ui.FileRequests()[1].bOpen);

    struct SCase {
        int nCommand;
        const char* pszText;
    };
    const CString strMissing = tree.Path("missing.lua");
    const CString strBadFolder = tree.Path("no/such/folder/out.lua");
    const SCase failures[] = {
        {ID_SCRIPT_IMPORT, "Failed to open text file:\n\n"},
        {ID_SCRIPT_OPEN, "Failed to load text file:\n\n"},
        {ID_SCRIPT_EXPORT, "Failed to save text file:\n\n"},
        {ID_SCRIPT_SAVE, "Failed to save text file:\n\n"},
    };
    for (const SCase& c : failures) {
        // Loading fails on a file that does not exist, but saving would simply create it. The save
        // commands therefore get a path in a folder that does not exist.
        const bool bSave = c.nCommand == ID_SCRIPT_EXPORT || c.nCommand == ID_SCRIPT_SAVE;
        const CString strPath = bSave ? strBadFolder : strMissing;
        m_Ui.QueueFiles({strPath});
        m_Commands.RunCommand(c.nCommand);
        ASSERT_FALSE(m_Ui.Boxes().empty());
        EXPECT_EQ(m_Ui.Boxes().back().strText, c.pszText + strPath);
        EXPECT_EQ(m_Ui.Boxes().back().strCaption, "Export Error");
        EXPECT_EQ(m_Ui.Boxes().back().nType, UINT{MB_ICONWARNING});
    }
    // None of the four failed commands may have touched the text that the import brought back.
    EXPECT_EQ(m_Control.GetAllText(), "x = 1\r\ny = 2");
}

TEST_F(ScriptWindowInsertTest, AFailedRegImportKeepsWhatWasAddedAndSaysWhy)
{
    SetText("", 0, 0);
    m_Ui.QueueFiles({"/tmp/some.reg"});
    m_Commands.RunCommand(ID_SCRIPT_IMPORT_REG_FILE);
    EXPECT_TRUE(m_Ui.Boxes().empty());  // no importer, no dialog
    EXPECT_TRUE(m_Ui.FileRequests().empty());

    m_Host.m_MakeImporter = [] { return std::make_unique<CFailingImporter>(); };
    // The path queued above is still waiting, since the first run asked for no file. This run
    // takes it, and exactly one request is recorded.
    m_Commands.RunCommand(ID_SCRIPT_IMPORT_REG_FILE);
    ASSERT_EQ(m_Ui.FileRequests().size(), 1u);
    EXPECT_EQ(m_Ui.FileRequests()[0].strFilter, "Registration Entries (*.reg)|*.reg|All files (*.*)|*.*||");
    EXPECT_EQ(m_Ui.FileRequests()[0].strInitialName, "*.reg");
    EXPECT_EQ(m_Control.GetAllText(), "-- first line\r\n");
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "Failed to import REG file:\r\nThe file is not a registry file.");
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Error");
}

TEST_F(ScriptWindowInsertTest, RegistryValuesComeAfterTheHeadingInTheChosenMode)
{
    CMemoryRegistryStore store;
    store.AddKey(REG_ROOT_CURRENT_USER, "Software\\Empty");
    store.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\Foo", "Ver", "1.0");
    SetRegistryStore(&store);
    SetText("", 0, 0);
    m_Commands.RunCommand(ID_SCRIPT_IMPORT_REGISTRY);
    EXPECT_EQ(m_Host.m_nOfferedMode, REG_IMPORT_KEYS_AND_VALUES);
    EXPECT_EQ(m_Control.GetAllText(), "");  // cancelled

    // A key without values still gets the heading, and nothing after it.
    m_Host.m_RegistryChoice = SRegistryKeyChoice{REG_ROOT_CURRENT_USER, "Software\\Empty", REG_IMPORT_VALUES, false};
    m_Commands.RunCommand(ID_SCRIPT_IMPORT_REGISTRY);
    EXPECT_EQ(m_Control.GetAllText(), "\r\n-- Values imported from the Registry:\r\n\r\n");

    m_Control.SetAllText("");
    m_Host.m_RegistryChoice = SRegistryKeyChoice{REG_ROOT_LOCAL_MACHINE, "Software\\Foo", REG_IMPORT_VALUES, false};
    m_Commands.RunCommand(ID_SCRIPT_IMPORT_REGISTRY);
    // The backslash of the key is doubled in the script too, so the text reads Software\\Foo and
    // Lua sees a single backslash.
    EXPECT_EQ(m_Control.GetAllText(),
              "\r\n-- Values imported from the Registry:\r\n\r\n"
              "Registry.SetValue(HKEY_LOCAL_MACHINE, \"Software\\\\Foo\", \"Ver\", \"1.0\", "
              "REG_SZ);\r\n");
    // The store is a local object, so the pointer to it must be taken back before the test ends.
    // The checks above are EXPECTs, which let the test run on to this line even when one fails; an
    // ASSERT among them could skip it.
    SetRegistryStore(nullptr);
}

}  // namespace
