// The in-place edit of a grid row: its context menu, the keys that insert variables, file and folder
// paths (escaped for Lua when the row asks) and project-file references, the clipboard through the user
// interface, and the spelling check with its dictionaries' messages and its settings written back.

#include "scripting/ui/TSYXTPPropertyGridInplaceEdit.h"

#include "common/SpellChecker.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/ui/TSYXTPPropertyGridItem.h"
#include "scripting/ui/tests/TestScriptHost.h"
#include "shell/AppProfile.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using CEdit = CTSYXTPPropertyGridInplaceEdit;

// Keeps one row selected in a real grid, so that its in-place edit has a live field. The row gets
// the host under both of its interfaces and has escaping on; tests that want plain text switch it
// off.
class TSYXTPPropertyGridInplaceEditTest : public testing::Test {
protected:
    // The profile's path comes from the host's temporary tree, so m_Host has to be declared before
    // m_Profile: members are initialised in the order of their declaration.
    TSYXTPPropertyGridInplaceEditTest() : m_Profile(m_Host.m_Tree.Path("user/AppData.ini"))
    {
        SetAppProfile(&m_Profile);
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "edit", wxDefaultPosition, wxSize(400, 300));
        m_pGrid = new wxPropertyGrid(m_pFrame, wxID_ANY);
        m_pItem = new CTSYXTPPropertyGridItem("Path", "");
        m_pItem->SetHosts(&m_Host, &m_Host);
        m_pItem->SetEscape(true);
        // From here on the grid owns the row and deletes it with itself, so the destructor deletes
        // only the frame.
        m_pGrid->Append(m_pItem);
        m_pFrame->Show();
        // Selecting the row is what makes its text field. Field() dereferences that field, so
        // nothing below works without this step.
        EXPECT_TRUE(m_pGrid->SelectProperty(m_pItem, true));
    }
    ~TSYXTPPropertyGridInplaceEditTest() override
    {
        m_pFrame->Hide();
        // Takes the grid, the row and the field with it. The profile is unset only afterwards, so
        // it is still in place while they go.
        delete m_pFrame;
        SetAppProfile(nullptr);
    }

    CEdit& Edit() const { return m_pItem->GetInplaceEdit(); }
    // Valid only while the row is selected; once the grid has let go of the field, GetField gives
    // null.
    wxTextCtrl& Field() const { return *Edit().GetField(); }
    // ChangeValue puts the text in without sending a text event, so the grid does not take it for
    // typing. Equal positions set only the caret.
    void SetText(const char* pszText, long nFrom, long nTo) const
    {
        Field().ChangeValue(pszText);
        Field().SetSelection(nFrom, nTo);
    }
    CString Text() const { return FromWx(Field().GetValue()); }
    // Sends the key straight to the field's event handlers. No real key is pressed, so what
    // changes in the text is the work of the handlers.
    void PressCtrl(int nKey) const
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = nKey;
        key.SetControlDown(true);
        key.SetEventObject(&Field());
        Field().ProcessWindowEvent(key);
    }
    // Gives null for a command the menu does not hold, which is how the tests tell a left-out
    // entry from a greyed one. Submenus are searched too.
    static wxMenuItem* Item(wxMenu& menu, int nCommand) { return menu.FindItem(ToWxMenuId(nCommand)); }

    CRecordingUserInterface m_Ui;
    CTestScriptHost m_Host;
    CAppProfile m_Profile;
    wxFrame* m_pFrame = nullptr;
    wxPropertyGrid* m_pGrid = nullptr;
    CTSYXTPPropertyGridItem* m_pItem = nullptr;
};

}  // namespace

TEST_F(TSYXTPPropertyGridInplaceEditTest, TheRowsFieldIsTheEditsWhileTheRowIsEdited)
{
    ASSERT_NE(Edit().GetField(), nullptr);
    EXPECT_EQ(Edit().GetField(), m_pGrid->GetEditorControl());
    m_pGrid->ClearSelection();
    wxTheApp->ProcessIdle();  // the grid deletes the field it let go of at idle time
    // Null only after the idle call: ClearSelection lets go of the field, but the window lives on
    // until then.
    EXPECT_EQ(Edit().GetField(), nullptr);
    EXPECT_TRUE(m_pGrid->SelectProperty(m_pItem, true));
    EXPECT_EQ(Edit().GetField(), m_pGrid->GetEditorControl());  // a new field each time
}

TEST_F(TSYXTPPropertyGridInplaceEditTest, TheMenuGreysWhatCannotRunAndShowsTheInsertsThatAreOn)
{
    // A caret without a selection, so cutting, copying and deleting have nothing to work on, while
    // Select All still does.
    SetText("abc", 1, 1);
    std::unique_ptr<wxMenu> pMenu = Edit().BuildContextMenu();
    EXPECT_FALSE(Item(*pMenu, CEdit::ID_EDIT_CUT)->IsEnabled());
    EXPECT_FALSE(Item(*pMenu, CEdit::ID_EDIT_COPY)->IsEnabled());
    EXPECT_FALSE(Item(*pMenu, CEdit::ID_EDIT_DELETE)->IsEnabled());
    EXPECT_FALSE(Item(*pMenu, CEdit::ID_EDIT_PASTE)->IsEnabled());  // nothing on the clipboard
    EXPECT_TRUE(Item(*pMenu, CEdit::ID_EDIT_SELECT_ALL)->IsEnabled());
    for (int nCommand : {CEdit::ID_INSERT_VARIABLE, CEdit::ID_INSERT_FILE_PATH, CEdit::ID_INSERT_FOLDER_PATH,
                         CEdit::ID_INSERT_FILE_REFERENCE})
        EXPECT_NE(Item(*pMenu, nCommand), nullptr) << nCommand;
    EXPECT_EQ(Item(*pMenu, CEdit::ID_CHECK_SPELLING), nullptr);  // the host gives no spelling

    ASSERT_TRUE(m_Ui.SetClipboardText("x"));
    SetText("abc", 0, 2);
    // A menu shows the state at the moment it was built, so it is built anew after each change of
    // the text, the clipboard or the settings.
    pMenu = Edit().BuildContextMenu();
    EXPECT_TRUE(Item(*pMenu, CEdit::ID_EDIT_CUT)->IsEnabled());
    EXPECT_TRUE(Item(*pMenu, CEdit::ID_EDIT_COPY)->IsEnabled());
    EXPECT_TRUE(Item(*pMenu, CEdit::ID_EDIT_PASTE)->IsEnabled());

    Edit().EnableSetting(CEdit::EDIT_INSERT_FILE_PATH, false);
    pMenu = Edit().BuildContextMenu();
    EXPECT_EQ(Item(*pMenu, CEdit::ID_INSERT_FILE_PATH), nullptr);
    EXPECT_NE(Item(*pMenu, CEdit::ID_INSERT_VARIABLE), nullptr);
    // The flags can be combined, and what was switched off before stays off: with the file path
    // gone since the earlier call, all three are now off.
    Edit().EnableSetting(CEdit::EDIT_INSERT_VARIABLE | CEdit::EDIT_INSERT_FOLDER_PATH, false);
    pMenu = Edit().BuildContextMenu();
    EXPECT_EQ(Item(*pMenu, CEdit::ID_INSERT_FILE_REFERENCE), nullptr);  // the submenu goes with the three
}

TEST_F(TSYXTPPropertyGridInplaceEditTest, CtrlIInsertsTheEscapedPathAndTheNextDialogStartsInItsFolder)
{
    // Position 5 lies between the two quotes: x, blank, equals sign, blank and the opening quote
    // come before it. The path therefore lands inside the Lua string.
    SetText("x = \"\"", 5, 5);
    m_Ui.QueueFiles({"/data/My \"best\" file's.txt"});
    PressCtrl('I');
    // A backslash is put before each double quote and before the apostrophe of the file name;
    // forward slashes stay as they are. Without that, the first quote in the name would end the
    // Lua string early.
    EXPECT_EQ(Text(), "x = \"/data/My \\\"best\\\" file\\'s.txt\"");
    long nFrom = 0;
    long nTo = 0;
    Field().GetSelection(&nFrom, &nTo);
    // One short of the length is just before the closing quote, so typing goes on inside the
    // string.
    EXPECT_EQ(nTo, static_cast<long>(Text().GetLength()) - 1);  // after the inserted text
    ASSERT_EQ(m_Ui.FileRequests().size(), 1u);
    EXPECT_EQ(m_Ui.FileRequests()[0].strFilter, "All Files (*.*)|*.*||");
    // The folder of the chosen file is remembered with its closing slash; the file name is cut
    // off.
    EXPECT_EQ(m_Profile.GetProfileString("Prefs", "LastVLBrowseFolder", ""), "/data/");

    m_Ui.QueueFiles({});  // cancelled
    PressCtrl('I');
    // The second request is recorded although it was cancelled, which lets the test see the folder
    // it started in.
    ASSERT_EQ(m_Ui.FileRequests().size(), 2u);
    EXPECT_EQ(m_Ui.FileRequests()[1].strInitialFolder, "/data/");
    EXPECT_EQ(Text(), "x = \"/data/My \\\"best\\\" file\\'s.txt\"");

    m_pItem->SetEscape(false);  // a row of a setting takes the path as it is
    SetText("", 0, 0);
    m_Ui.QueueFiles({"/data/a\\b.txt"});
    PressCtrl('I');
    EXPECT_EQ(Text(), "/data/a\\b.txt");
}

TEST_F(TSYXTPPropertyGridInplaceEditTest, CtrlDInsertsTheFolderAndCtrlBTheVariableAsTheyAre)
{
    // A known value is stored first, so that the check below can tell that choosing a folder
    // leaves the remembered browse folder alone.
    ASSERT_TRUE(m_Profile.WriteProfileString("Prefs", "LastVLBrowseFolder", "/kept/"));
    SetText("ab", 1, 1);
    m_Ui.QueueFolder("C:\\Program Files");
    PressCtrl('D');
    // The caret was between a and b, so the folder goes there, with its single backslash doubled
    // for Lua.
    EXPECT_EQ(Text(), "aC:\\\\Program Filesb");
    EXPECT_EQ(m_Profile.GetProfileString("Prefs", "LastVLBrowseFolder", ""), "/kept/");

    SetText("", 0, 0);
    m_Host.m_strVariable = "%AppFolder%\\x";
    PressCtrl('B');
    // The variable goes in with its single backslash although the row's escaping is on: unlike a
    // path, it is taken as the host gives it.
    EXPECT_EQ(Text(), "%AppFolder%\\x");

    Edit().EnableSetting(CEdit::EDIT_INSERT_VARIABLE, false);
    SetText("", 0, 0);
    // Called directly to see the return value: with the setting off the key is not handled, and
    // the host's variable, still set, is not inserted.
    EXPECT_FALSE(Edit().OnCtrlKey('B'));
    EXPECT_EQ(Text(), "");
}

TEST_F(TSYXTPPropertyGridInplaceEditTest, AFileReferenceIsInsertedEscapedWithoutTheExpandCall)
{
    SetText("", 0, 0);
    // The reference has two single backslashes, and both come out doubled. Only the reference
    // itself is inserted, whereas the button of a file argument wraps it in SessionVar.Expand.
    m_Host.m_strReference = "%AppFolder%\\Data\\tool.dat";
    EXPECT_TRUE(Edit().RunCommand(CEdit::ID_INSERT_FILE_REFERENCE));
    EXPECT_EQ(Text(), "%AppFolder%\\\\Data\\\\tool.dat");
}

TEST_F(TSYXTPPropertyGridInplaceEditTest, TheClipboardGoesThroughTheUserInterface)
{
    SetText("hello world", 0, 5);
    PressCtrl('X');
    EXPECT_EQ(Text(), " world");
    CString strClip;
    ASSERT_TRUE(m_Ui.GetClipboardText(strClip));
    EXPECT_EQ(strClip, "hello");
    // Six characters are left, the blank included, so position 6 is the end of the text and the
    // pasted word goes behind it.
    Field().SetSelection(6, 6);
    PressCtrl('V');
    EXPECT_EQ(Text(), " worldhello");
    Field().SetSelection(0, 6);
    // Copying leaves both the text and the selection as they were, so the delete command that
    // follows removes the same six characters.
    EXPECT_TRUE(Edit().RunCommand(CEdit::ID_EDIT_COPY));
    ASSERT_TRUE(m_Ui.GetClipboardText(strClip));
    EXPECT_EQ(strClip, " world");
    EXPECT_TRUE(Edit().RunCommand(CEdit::ID_EDIT_DELETE));
    EXPECT_EQ(Text(), "hello");
    PressCtrl('A');
    EXPECT_EQ(FromWx(Field().GetStringSelection()), "hello");
}

TEST_F(TSYXTPPropertyGridInplaceEditTest, TheSpellingCheckIsOfferedWithADictionaryAndSaysWhenItIsDone)
{
    m_Host.m_bSpelling = true;
    // The fixture's own call was made while the host still gave no spelling preferences. The hosts
    // are set again so that the edit sees the ones it gives now.
    m_pItem->SetHosts(&m_Host, &m_Host);
    SetText("The house", 0, 0);
    std::unique_ptr<wxMenu> pMenu = Edit().BuildContextMenu();
    ASSERT_NE(Item(*pMenu, CEdit::ID_CHECK_SPELLING), nullptr);
    EXPECT_TRUE(Edit().RunCommand(CEdit::ID_CHECK_SPELLING));
    ASSERT_EQ(m_Ui.Boxes().size(), 1u);
    EXPECT_EQ(m_Ui.Boxes()[0].strText, "The spelling check is complete.");
    EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Tessaly 8.0");
    EXPECT_EQ(m_Ui.Boxes()[0].nType, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    // The check ends with the caret at the start, where it was before.
    EXPECT_EQ(Field().GetInsertionPoint(), 0);

    // The setting wins over the dictionary: the command returns false when run directly, and the
    // menu leaves it out.
    Edit().EnableSetting(CEdit::EDIT_SPELLING, false);
    EXPECT_FALSE(Edit().RunCommand(CEdit::ID_CHECK_SPELLING));
    EXPECT_EQ(Item(*Edit().BuildContextMenu(), CEdit::ID_CHECK_SPELLING), nullptr);
}

// Sets up one missing and one unreadable file for each of the two lists. Each failure gives its
// own box, yet the spelling check is still offered.
TEST_F(TSYXTPPropertyGridInplaceEditTest, EachListedDictionaryThatCannotBeOpenedIsSaidWithItsPathAsCaption)
{
    CTempTree& tree = m_Host.m_Tree;
    // The affix file is there and readable, so the fault reported for this dictionary lies in the
    // word list.
    tree.Write("words/bad.aff", "SET UTF-8\n");
    const CString strBad = tree.Write("words/bad.dic", "not a word list\n");
    // The length is given because the text has a zero byte in the middle; made from the bare
    // literal, the string would stop after the first letter.
    const CString strBinary = tree.Write("words/binary.dic", std::string("a\0b", 3));
    CPreferences& prefs = m_Host.m_Preferences;
    prefs.m_SpellDictionaries.RemoveAll();
    prefs.m_SpellDictionaries.AddTail("/nowhere/main.dic");
    prefs.m_SpellDictionaries.AddTail(strBad);
    prefs.m_SpellCustomDictionaries.AddTail("/nowhere/custom.dic");
    prefs.m_SpellCustomDictionaries.AddTail(strBinary);
    ASSERT_TRUE(prefs.Save());  // the set-up reads the preferences as saved
    m_Host.m_bSpelling = true;
    m_pItem->SetHosts(&m_Host, &m_Host);

    const std::unique_ptr<wxMenu> pMenu = Edit().BuildContextMenu();
    EXPECT_NE(Item(*pMenu, CEdit::ID_CHECK_SPELLING), nullptr) << "the system's dictionary stands in";
    struct {
        const char* pszText;
        CString strCaption;
    } const expected[] = {
        {"Specified dictionary file does not exist.", "/nowhere/main.dic"},
        {"Specified dictionary file is not a valid LEX dictionary.", strBad},
        {"Specified custom dictionary file does not exist.", "/nowhere/custom.dic"},
        {"Specified custom dictionary file is not a valid LEX dictionary.", strBinary},
    };
    // Checked before the loop, which indexes the boxes by position. They come in list order, the
    // main dictionaries before the custom ones.
    ASSERT_EQ(m_Ui.Boxes().size(), std::size(expected));
    for (size_t n = 0; n < std::size(expected); ++n) {
        SCOPED_TRACE(expected[n].pszText);
        EXPECT_EQ(m_Ui.Boxes()[n].strText, expected[n].pszText);
        EXPECT_EQ(m_Ui.Boxes()[n].strCaption, expected[n].strCaption);
        EXPECT_EQ(m_Ui.Boxes()[n].nType, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    }
}

TEST_F(TSYXTPPropertyGridInplaceEditTest, TheSpellingSettingsGoBackIntoThePreferencesFileWhenTheFieldEnds)
{
    CPreferences& prefs = m_Host.m_Preferences;
    // These two are set to 0 so that the write-back can be seen to keep the user's choices and not
    // put other values in their place.
    prefs.m_SpellIgnoreUppercase = 0;
    prefs.m_SpellCapitalizeSentence = 0;
    ASSERT_TRUE(prefs.Save());
    m_Host.m_bSpelling = true;
    m_pItem->SetHosts(&m_Host, &m_Host);
    ASSERT_NE(Item(*Edit().BuildContextMenu(), CEdit::ID_CHECK_SPELLING), nullptr);
    EXPECT_TRUE(m_Ui.Boxes().empty()) << "the program's own dictionary is the system's";

    m_pGrid->ClearSelection();
    wxTheApp->ProcessIdle();  // the field ends
    // Read from the file into a second object, because the host's own preferences would show the
    // values even if nothing had been saved.
    CPreferences saved(prefs.GetPath());
    ASSERT_TRUE(saved.Load());
    std::vector<CString> dictionaries;
    // GetNext gives the entry at the position and moves on; after the last entry the position is
    // null and the loop ends.
    for (POSITION pos = saved.m_SpellDictionaries.GetHeadPosition(); pos;)
        dictionaries.push_back(saved.m_SpellDictionaries.GetNext(pos));
    EXPECT_EQ(dictionaries, std::vector<CString>{CSpellChecker::GetDefaultDictionaryPath()});
    EXPECT_EQ(saved.m_SpellLastCustomDictionary, m_Host.m_Dirs.GetAppFile(APP_FILE_USER_DICTIONARY));
    EXPECT_EQ(saved.m_SpellIgnoreUppercase, 0);
    EXPECT_EQ(saved.m_SpellCapitalizeSentence, 0);
    EXPECT_EQ(saved.m_SpellAlwaysSuggest, 1);
}
