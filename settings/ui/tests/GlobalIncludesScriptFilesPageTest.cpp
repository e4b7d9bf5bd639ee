// The global include script files page of the Resources sheet over the sample project: the product's own
// include asks before it goes, the properties dialog checks the name and offers to replace an entry of the
// same name, pasted copies keep the page, undo goes back step by step, and the script editor is started on
// the selected entries (and said missing when it is not there).

#include "settings/ui/GlobalIncludesScriptFilesPage.h"

#include "files/ui/TSYEdit.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/ui/ScriptFilesListCtrl.h"
#include "settings/ui/GlobalScriptIncludeProperties.h"
#include "settings/ui/tests/ResourcesFixture.h"
#include "shell/DirectoryManager.h"

#include <wx/utils.h>

#include <filesystem>
#include <fstream>

namespace {

// Runs the page's list commands against the opened sample project and checks the resulting order
// of names, the message boxes and the button states. Commands go through RunCommand(), while
// Names() and Entry() read the document's own list, so a check sees what the command stored and
// not just what the control shows. Answers have to be set up before the command: AnswerWith() for
// the properties dialog, m_UI.QueueAnswer() for a message box. SetUp() opens the sample before it
// shows the page and writes two real script files, because the dialog refuses names of files that
// do not exist.
class GlobalIncludesScriptFilesPageTest : public CResourcesFixture {
protected:
    void SetUp() override
    {
        OpenSample();
        ShowPage(PAGE_INCLUDES);
        m_strScript = m_Tree.Write("scripts/mine.lua", "function Mine() end");
        m_strOther = m_Tree.Write("scripts/other.lua", "function Other() end");
    }

    CGlobalIncludesScriptFilesPage& Page() { return *Sheet().GetIncludeScriptsPage(); }
    CScriptFilesListCtrl& List() { return *Page().GetScriptList(); }
    std::vector<CString> Names()
    {
        std::vector<CString> names;
        for (auto* pInclude : ObjectsOf<CGlobalIncludeLuaFile>(Doc().m_Parts.m_GlobalIncludes))
            names.push_back(pInclude->m_Filename);
        return names;
    }
    // The index must lie within the list, as neither the position nor the type of the entry is
    // checked.
    CGlobalIncludeLuaFile& Entry(int nIndex)
    {
        return *static_cast<CGlobalIncludeLuaFile*>(
            Doc().m_Parts.m_GlobalIncludes.GetAt(Doc().m_Parts.m_GlobalIncludes.FindIndex(nIndex)));
    }
    /// The properties dialog is answered with the name; a refused name or replacement ends in Cancel.
    void AnswerWith(const CString& strName)
    {
        AnswerModal<CGlobalScriptIncludeProperties>([strName](CGlobalScriptIncludeProperties& dlg) {
            dlg.GetFilenameEdit()->ChangeValue(strName.GetString());
            PressButton(dlg, wxID_OK);
            // A refused OK leaves the dialog modal. Without this Cancel the command that opened it
            // would never return.
            if (dlg.IsModal())
                PressButton(dlg, wxID_CANCEL);
        });
    }
    void Add(const CString& strName)
    {
        // The answer comes first, because RunCommand() opens the dialog and returns only after it
        // has closed.
        AnswerWith(strName);
        Page().RunCommand(ID_LIST_ADD);
    }

    // Stored with the constant unexpanded and with backslashes, just as the sample project lists
    // it. Names() is compared with this text exactly, so the spelling matters.
    static constexpr const char* kDefaultInclude = "#TSYDIR#\\Includes\\Scripts\\_TSY70_Global_Functions.lua";
    CString m_strScript;
    CString m_strOther;
};

}  // namespace

TEST_F(GlobalIncludesScriptFilesPageTest, RemovingTheProductsIncludeAsksAndNoKeepsEveryRow)
{
    Add(m_strScript);
    SelectRows(List(), {0, 1});
    m_UI.QueueAnswer(IDNO);
    Page().RunCommand(ID_LIST_REMOVE);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Confirm");
    // A result of 0 from Find() means that the message begins with this text; what follows is left
    // open.
    EXPECT_EQ(m_UI.Boxes()[0].strText.Find(CString("The file '") + kDefaultInclude +
                                           "'\r\nis an automatically included file"),
              0);
    // No refuses the whole removal: the user's own script in row 1 stays too, although the
    // question named just the product's include.
    EXPECT_EQ(Names(), (std::vector<CString>{kDefaultInclude, m_strScript}));
    m_UI.QueueAnswer(IDYES);
    // The rows are not selected again, so this also relies on the selection surviving the No.
    Page().RunCommand(ID_LIST_REMOVE);
    EXPECT_TRUE(Names().empty());
}

TEST_F(GlobalIncludesScriptFilesPageTest, TheProductsIncludeListedTwiceGoesWithoutAQuestion)
{
    auto* pCopy = new CGlobalIncludeLuaFile;
    pCopy->m_Filename = kDefaultInclude;
    pCopy->m_VLReq = 1;
    // Goes into the document's list directly, past the dialog that would offer to replace the
    // entry of the same name. RefreshList() then makes the control show it.
    Doc().m_Parts.m_GlobalIncludes.AddTail(pCopy);
    List().RefreshList();
    SelectRows(List(), {1});
    Page().RunCommand(ID_LIST_REMOVE);
    EXPECT_TRUE(m_UI.Boxes().empty());
    // One of the two entries is left, so the product's include is still listed and there was
    // nothing to ask.
    EXPECT_EQ(Names(), (std::vector<CString>{kDefaultInclude}));
}

TEST_F(GlobalIncludesScriptFilesPageTest, AnAddedNameAlreadyListedReplacesThatEntryAndClearsItsMark)
{
    m_UI.QueueAnswer(IDYES);
    // The same path in other capitals has to count as already listed. The one entry left carries
    // the new spelling, which shows that the old one was replaced and not kept.
    Add("#TSYDIR#\\INCLUDES\\scripts\\_tsy70_global_functions.LUA");
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "File Already Exists");
    EXPECT_EQ(Names(), (std::vector<CString>{"#TSYDIR#\\INCLUDES\\scripts\\_tsy70_global_functions.LUA"}));
    EXPECT_EQ(Entry(0).m_VLReq, 0);
}

TEST_F(GlobalIncludesScriptFilesPageTest, AMissingFileIsRefusedAsAnInvalidFilename)
{
    Add(m_Tree.Path("scripts/missing.lua"));
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Invalid Filename");
    // The refused entry was cancelled by AnswerWith(), so nothing was added.
    EXPECT_EQ(Names(), (std::vector<CString>{kDefaultInclude}));
}

TEST_F(GlobalIncludesScriptFilesPageTest, EditingAnEntryToAnotherEntrysNameAndYesRemovesTheOther)
{
    Add(m_strScript);
    Add(m_strOther);
    // The rows are now the product's include (0), mine.lua (1) and other.lua (2). Renaming row 1
    // to other.lua and answering Yes drops the old row 2, and the edited entry keeps place 1 and
    // its selection.
    SelectRows(List(), {1});
    m_UI.QueueAnswer(IDYES);
    AnswerWith(m_strOther);
    Page().RunCommand(ID_LIST_PROPERTIES);
    EXPECT_EQ(Names(), (std::vector<CString>{kDefaultInclude, m_strOther}));
    EXPECT_EQ(List().GetSelectedRows(), (std::vector<int>{1}));
}

TEST_F(GlobalIncludesScriptFilesPageTest, PastingTwiceGivesDuplicatesThatKeepThePage)
{
    Add(m_strScript);
    SelectRows(List(), {1});
    Page().RunCommand(ID_LIST_COPY);
    List().DeselectAll();
    Page().RunCommand(ID_LIST_PASTE);
    // Unlike adding through the dialog, pasting does not ask about a name already listed; the
    // check waits until the page is left.
    EXPECT_EQ(Names(), (std::vector<CString>{kDefaultInclude, m_strScript, m_strScript}));
    // False keeps the page active until the duplicates are resolved.
    EXPECT_FALSE(Page().OnKillActive());
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Duplicates Are Not Allowed");
    EXPECT_EQ(m_UI.Boxes()[0].strText,
              "The file '" + m_strScript +
                  "'\r\nappears more than once in the list.\r\n\r\nPlease correct the selected items.");
    // Both rows of the pair are selected, the first as well as the pasted one, so the user can
    // choose which goes.
    EXPECT_EQ(List().GetSelectedRows(), (std::vector<int>{1, 2}));
}

TEST_F(GlobalIncludesScriptFilesPageTest, UndoGoesBackOneAdditionAtATimeButNotBehindTheStart)
{
    EXPECT_FALSE(Page().IsCommandEnabled(ID_LIST_UNDO));
    Add(m_strScript);
    Add(m_strOther);
    Page().RunCommand(ID_LIST_UNDO);
    EXPECT_EQ(Names(), (std::vector<CString>{kDefaultInclude, m_strScript}));
    Page().RunCommand(ID_LIST_UNDO);
    EXPECT_EQ(Names(), (std::vector<CString>{kDefaultInclude}));
    // Two additions were made, so this third undo has nothing to take back. It must neither empty
    // the list nor disturb the steps waiting for redo.
    Page().RunCommand(ID_LIST_UNDO);
    EXPECT_EQ(Names(), (std::vector<CString>{kDefaultInclude}));
    Page().RunCommand(ID_LIST_REDO);
    // One redo brings back the first addition only, which shows that the steps are replayed singly
    // and in their order.
    EXPECT_EQ(Names(), (std::vector<CString>{kDefaultInclude, m_strScript}));
}

TEST_F(GlobalIncludesScriptFilesPageTest, TheMovesWantOneRowThatCanMove)
{
    Add(m_strScript);
    using P = CGlobalIncludesScriptFilesPage;
    // Row 0 of two can go down but not up.
    SelectRows(List(), {0});
    Page().UpdateButtons();
    EXPECT_FALSE(IsEnabled(Page(), P::ID_MOVE_UP_BUTTON));
    EXPECT_TRUE(IsEnabled(Page(), P::ID_MOVE_DOWN_BUTTON));
    EXPECT_TRUE(IsEnabled(Page(), P::ID_EDIT_SCRIPTS));
    Page().RunCommand(ID_LIST_MOVE_DOWN);
    EXPECT_EQ(Names(), (std::vector<CString>{m_strScript, kDefaultInclude}));
    // With two rows selected, moving and editing are off, while the script editor takes several
    // files and stays available.
    SelectRows(List(), {0, 1});
    Page().UpdateButtons();
    EXPECT_FALSE(IsEnabled(Page(), P::ID_MOVE_DOWN_BUTTON));
    EXPECT_FALSE(IsEnabled(Page(), P::ID_EDIT_BUTTON));
    EXPECT_TRUE(IsEnabled(Page(), P::ID_EDIT_SCRIPTS));
}

TEST_F(GlobalIncludesScriptFilesPageTest, TheScriptEditorStartsOnTheSelectedFilesWithTheConstantsExpanded)
{
    const CString strEditor = Doc().GetDirectories().GetAppFile(APP_FILE_SCRIPT_EDITOR);
    SelectRows(List(), {0});
    ASSERT_FALSE(std::filesystem::exists(strEditor.GetString())) << "no script editor stands beside the tests";
    Page().RunCommand(CGlobalIncludesScriptFilesPage::ID_EDIT_SCRIPTS);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "The script editor was not found:\r\n" + strEditor);

    // A stand-in beside the tests for the length of this test: it notes its arguments.
    const CString strNote = m_Tree.Path("editor-arguments.txt");
    // Prints one argument per line into a .part file and then renames it, so the wait below cannot
    // see a half-written note. The unnamed stream closes at the end of this statement, before the
    // script is started.
    std::ofstream(strEditor.GetString()) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << strNote.GetString() << ".part'\n"
                                         << "mv '" << strNote.GetString() << ".part' '" << strNote.GetString() << "'\n";
    // A newly written file is not executable, and the editor could not be started without this
    // permission.
    std::filesystem::permissions(strEditor.GetString(), std::filesystem::perms::owner_all);
    Add(m_strScript);
    SelectRows(List(), {0, 1});
    Page().RunCommand(CGlobalIncludesScriptFilesPage::ID_EDIT_SCRIPTS);
    // Waits at most 500 times 10 ms, about five seconds; if no note has come by then, the
    // comparison below fails.
    for (int i = 0; i < 500 && !m_Tree.Exists("editor-arguments.txt"); ++i)
        wxMilliSleep(10);  // the editor runs on its own: wait for its note, not for a time
    std::filesystem::remove(strEditor.GetString());
    const CString strProgramFolder = Doc().m_BuildConstants.ExpandVariables("#TSYDIR#");
    // If the constant stayed unexpanded, the expected text would hold it too, and the comparison
    // could pass without any expansion.
    ASSERT_NE(strProgramFolder, "#TSYDIR#");
    // Each selected file arrives as an argument of its own, in list order, with the backslashes of
    // the stored name turned into slashes.
    EXPECT_EQ(m_Tree.Read("editor-arguments.txt"),
              std::string(strProgramFolder.GetString()) + "/Includes/Scripts/_TSY70_Global_Functions.lua\n" +
                  m_strScript.GetString() + "\n");
    // Still the one box from the first attempt: the second start reported nothing.
    EXPECT_EQ(m_UI.Boxes().size(), 1u);
}

TEST_F(GlobalIncludesScriptFilesPageTest, SavesAPictureOfThePropertiesDialog)
{
    SelectRows(List(), {0});
    AnswerModal<CGlobalScriptIncludeProperties>([](CGlobalScriptIncludeProperties& dlg) {
        EXPECT_TRUE(
            SaveWindowSnapshot(dlg, TESSALY_BINARY_DIR "/screenshots/settings_ui_global_script_properties.png"));
        PressButton(dlg, wxID_CANCEL);
    });
    Page().RunCommand(ID_LIST_PROPERTIES);
    EXPECT_EQ(Names(), (std::vector<CString>{kDefaultInclude}));
}
