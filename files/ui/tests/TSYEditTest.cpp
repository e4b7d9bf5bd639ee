#include "files/ui/TSYEdit.h"

#include "common/ui/SpellCheckDlg.h"
#include "common/ui/VarListDlg.h"
#include "files/ui/InsertFileReferenceDlg.h"
#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/TopLevelSearch.h"

#include <wx/clipbrd.h>
#include <wx/listbox.h>
#include <wx/menu.h>

#include <gtest/gtest.h>

namespace {

class TSYEditTest : public CSampleProjectFixture {
protected:
    TSYEditTest() { m_pEdit = new CTSYEdit(m_pFrame, wxID_ANY); }

    void Send(int nId)
    {
        wxCommandEvent command(wxEVT_MENU, CTSYEdit::MenuId(nId));
        m_pEdit->ProcessWindowEvent(command);
    }

    /// Whether the item is in the menu (or a submenu), and whether it is enabled.
    static bool Has(wxMenu& menu, int nId) { return menu.FindItem(CTSYEdit::MenuId(nId)) != nullptr; }
    static bool Enabled(wxMenu& menu, int nId)
    {
        wxMenuItem* pItem = menu.FindItem(CTSYEdit::MenuId(nId));
        return pItem && pItem->IsEnabled();
    }

    /// Answers the modal dialog of type T that the command opens, once it is up.
    template <typename T>
    void AnswerDialog(const std::function<void(T&)>& fnAnswer)
    {
        m_pEdit->CallAfter([fnAnswer] {
            if (T* pDialog = FindModal<T>())
                fnAnswer(*pDialog);
            else
                ADD_FAILURE() << "no dialog";
        });
    }

    static void PressOK(wxDialog& dlg)
    {
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dlg.ProcessWindowEvent(ok);
    }

    CTSYEdit* m_pEdit = nullptr;
};

// Answers each spelling question in turn, in the idle time of its modal loop, and notes the word asked.
class CSpellingAnswers {
public:
    struct SAnswer {
        int nId;
        const char* pszReplacement;
    };
    CSpellingAnswers(CTSYEdit& edit, std::vector<SAnswer> answers) : m_Edit(edit), m_answers(std::move(answers))
    {
        wxTheApp->Bind(wxEVT_IDLE, &CSpellingAnswers::OnIdle, this);
    }
    ~CSpellingAnswers() { wxTheApp->Unbind(wxEVT_IDLE, &CSpellingAnswers::OnIdle, this); }

    std::vector<CString> m_Asked;

private:
    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();
        for (wxWindow* pWindow : wxTopLevelWindows) {
            auto* pDialog = dynamic_cast<CSpellCheckDlg*>(pWindow);
            if (!pDialog || !pDialog->IsModal())
                continue;
            m_Asked.push_back(FromWx(m_Edit.GetStringSelection()));
            const SAnswer answer =
                m_Asked.size() <= m_answers.size() ? m_answers[m_Asked.size() - 1] : SAnswer{wxID_CANCEL, nullptr};
            if (answer.pszReplacement)
                pDialog->GetReplacementEdit()->ChangeValue(answer.pszReplacement);
            wxCommandEvent press(wxEVT_BUTTON, answer.nId);
            pDialog->ProcessWindowEvent(press);
            return;
        }
    }

    CTSYEdit& m_Edit;
    std::vector<SAnswer> m_answers;
};

constexpr int kExtras[] = {CTSYEdit::ID_INSERT_VARIABLE, CTSYEdit::ID_INSERT_FILE_PATH, CTSYEdit::ID_INSERT_FOLDER_PATH,
                           CTSYEdit::ID_INSERT_FILE_REFERENCE, CTSYEdit::ID_SPELL_CHECK};

}  // namespace

TEST_F(TSYEditTest, TheMenuHoldsTheEditCommandsAndEveryExtraByDefault)
{
    std::unique_ptr<wxMenu> pMenu = m_pEdit->BuildContextMenu();
    for (int nId : {wxID_UNDO, wxID_CUT, wxID_COPY, wxID_PASTE, wxID_DELETE, wxID_SELECTALL})
        EXPECT_TRUE(Has(*pMenu, nId)) << nId;
    for (int nId : kExtras)
        EXPECT_TRUE(Has(*pMenu, nId)) << nId;
    EXPECT_TRUE(Enabled(*pMenu, CTSYEdit::ID_INSERT_VARIABLE));
    EXPECT_FALSE(Enabled(*pMenu, CTSYEdit::ID_SPELL_CHECK));  // nothing to check yet
    m_pEdit->ChangeValue("words");
    EXPECT_TRUE(Enabled(*m_pEdit->BuildContextMenu(), CTSYEdit::ID_SPELL_CHECK));
}

TEST_F(TSYEditTest, EachExtraCanBeSwitchedOffAlone)
{
    struct {
        unsigned nFeature;
        int nId;
    } const rows[] = {
        {TSYEDIT_INSERT_VARIABLE, CTSYEdit::ID_INSERT_VARIABLE},
        {TSYEDIT_INSERT_FILE_PATH, CTSYEdit::ID_INSERT_FILE_PATH},
        {TSYEDIT_INSERT_FOLDER_PATH, CTSYEdit::ID_INSERT_FOLDER_PATH},
        {TSYEDIT_INSERT_FILE_REFERENCE, CTSYEdit::ID_INSERT_FILE_REFERENCE},
        {TSYEDIT_SPELL_CHECK, CTSYEdit::ID_SPELL_CHECK},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nId);
        m_pEdit->EnableFeatures(TSYEDIT_ALL_FEATURES, true);
        m_pEdit->EnableFeatures(row.nFeature, false);
        EXPECT_FALSE(m_pEdit->IsFeatureEnabled(row.nFeature));
        std::unique_ptr<wxMenu> pMenu = m_pEdit->BuildContextMenu();
        for (int nId : kExtras)
            EXPECT_EQ(Has(*pMenu, nId), nId != row.nId) << nId;
    }
}

TEST_F(TSYEditTest, WithEveryInsertExtraOffTheInsertMenuGoes)
{
    m_pEdit->EnableFeatures(TSYEDIT_INSERT_VARIABLE | TSYEDIT_INSERT_FILE_PATH | TSYEDIT_INSERT_FOLDER_PATH |
                                TSYEDIT_INSERT_FILE_REFERENCE,
                            false);
    std::unique_ptr<wxMenu> pMenu = m_pEdit->BuildContextMenu();
    EXPECT_EQ(pMenu->FindItem("Insert"), wxNOT_FOUND);
    EXPECT_TRUE(Has(*pMenu, CTSYEdit::ID_SPELL_CHECK));
    // A switched-off command does nothing even when it is sent.
    m_UI.QueueFolder("/srv/data");
    Send(CTSYEdit::ID_INSERT_FOLDER_PATH);
    EXPECT_TRUE(m_pEdit->IsEmpty());
}

TEST_F(TSYEditTest, TheEditCommandsAreGreyedAsTheTextAllows)
{
    struct {
        const char* pszText;
        long nFrom, nTo;
        bool bEditable, bClipboard;
        bool bCut, bCopy, bPaste, bSelectAll;
    } const rows[] = {
        {"", 0, 0, true, false, false, false, false, false},
        {"hello", 0, 0, true, true, false, false, true, true},
        {"hello", 1, 3, true, false, true, true, false, true},
        {"hello", 1, 3, false, true, false, true, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pszText << " " << row.nFrom << "-" << row.nTo << " " << row.bEditable);
        CRecordingUserInterface ui;
        if (row.bClipboard) {
            ASSERT_TRUE(ui.SetClipboardText("clip"));
        }
        m_pEdit->SetEditable(true);
        m_pEdit->ChangeValue(row.pszText);
        m_pEdit->SetSelection(row.nFrom, row.nTo);
        m_pEdit->SetEditable(row.bEditable);
        std::unique_ptr<wxMenu> pMenu = m_pEdit->BuildContextMenu();
        EXPECT_EQ(Enabled(*pMenu, wxID_CUT), row.bCut);
        EXPECT_EQ(Enabled(*pMenu, wxID_DELETE), row.bCut);
        EXPECT_EQ(Enabled(*pMenu, wxID_COPY), row.bCopy);
        EXPECT_EQ(Enabled(*pMenu, wxID_PASTE), row.bPaste);
        EXPECT_EQ(Enabled(*pMenu, wxID_SELECTALL), row.bSelectAll);
        EXPECT_EQ(Enabled(*pMenu, CTSYEdit::ID_INSERT_FILE_PATH), row.bEditable);
    }
}

TEST_F(TSYEditTest, CutCopyPasteAndDeleteGoThroughTheUserInterfacesClipboard)
{
    m_pEdit->ChangeValue("hello world");
    m_pEdit->SetSelection(0, 5);
    Send(wxID_COPY);
    CString strClip;
    ASSERT_TRUE(m_UI.GetClipboardText(strClip));
    EXPECT_EQ(strClip, "hello");

    m_pEdit->SetSelection(5, 11);
    Send(wxID_CUT);
    EXPECT_EQ(m_pEdit->GetValue(), "hello");
    ASSERT_TRUE(m_UI.GetClipboardText(strClip));
    EXPECT_EQ(strClip, " world");

    m_pEdit->SetInsertionPoint(0);
    Send(wxID_PASTE);
    EXPECT_EQ(m_pEdit->GetValue(), " worldhello");

    m_pEdit->SetSelection(0, 1);
    Send(wxID_DELETE);
    EXPECT_EQ(m_pEdit->GetValue(), "worldhello");
    Send(wxID_SELECTALL);
    EXPECT_EQ(m_pEdit->GetStringSelection(), "worldhello");
}

TEST_F(TSYEditTest, TheClipboardKeysTakeTheSameWay)
{
    m_pEdit->ChangeValue("abc");
    m_pEdit->SetSelection(1, 2);
    wxClipboardTextEvent copy(wxEVT_TEXT_COPY, m_pEdit->GetId());
    copy.SetEventObject(m_pEdit);
    m_pEdit->ProcessWindowEvent(copy);
    CString strClip;
    ASSERT_TRUE(m_UI.GetClipboardText(strClip));
    EXPECT_EQ(strClip, "b");

    ASSERT_TRUE(m_UI.SetClipboardText("XY"));
    wxClipboardTextEvent paste(wxEVT_TEXT_PASTE, m_pEdit->GetId());
    paste.SetEventObject(m_pEdit);
    m_pEdit->ProcessWindowEvent(paste);
    EXPECT_EQ(m_pEdit->GetValue(), "aXYc");
}

TEST_F(TSYEditTest, InsertVariableOffersTheProjectsSessionVariables)
{
    OpenSample();
    m_pEdit->ChangeValue("[] Setup");
    m_pEdit->SetSelection(1, 1);
    AnswerDialog<CVarListDlg>([](CVarListDlg& dlg) {
        EXPECT_EQ(dlg.GetTitle(), "Insert Variable");
        EXPECT_TRUE(dlg.SelectName("%ProductName%"));
        PressOK(dlg);
    });
    Send(CTSYEdit::ID_INSERT_VARIABLE);
    EXPECT_EQ(m_pEdit->GetValue(), "[%ProductName%] Setup");
}

TEST_F(TSYEditTest, InsertFilePathStartsInTheLastFolderAndRemembersTheNewOne)
{
    ASSERT_TRUE(m_Profile.WriteProfileString("Prefs", "LastVLBrowseFolder", "/srv/old/"));
    m_pEdit->ChangeValue("run REPLACE now");
    m_pEdit->SetSelection(4, 11);
    m_UI.QueueFiles({"/srv/new/tool.exe"});
    Send(CTSYEdit::ID_INSERT_FILE_PATH);
    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    EXPECT_EQ(m_UI.FileRequests()[0].strInitialFolder, "/srv/old/");
    EXPECT_EQ(m_UI.FileRequests()[0].strFilter, "All Files (*.*)|*.*||");
    EXPECT_TRUE(m_UI.FileRequests()[0].bOpen);
    EXPECT_EQ(m_pEdit->GetValue(), "run /srv/new/tool.exe now");
    EXPECT_EQ(m_Profile.GetProfileString("Prefs", "LastVLBrowseFolder"), "/srv/new/");

    m_UI.QueueFiles({});  // cancelled
    Send(CTSYEdit::ID_INSERT_FILE_PATH);
    EXPECT_EQ(m_pEdit->GetValue(), "run /srv/new/tool.exe now");
}

TEST_F(TSYEditTest, InsertFolderPathPutsTheChosenFolderAtTheCaret)
{
    m_pEdit->ChangeValue("/docs");
    m_pEdit->SetInsertionPoint(0);
    m_UI.QueueFolder("/srv/app");
    Send(CTSYEdit::ID_INSERT_FOLDER_PATH);
    EXPECT_EQ(m_pEdit->GetValue(), "/srv/app/docs");
}

TEST_F(TSYEditTest, InsertFileReferenceWritesTheChosenFilesInstalledPath)
{
    OpenSample();
    AnswerDialog<CInsertFileReferenceDlg>([](CInsertFileReferenceDlg& dlg) {
        const int nIndex = dlg.GetFileList()->FindString("%AppFolder%\\bin\\settings.ini");
        ASSERT_NE(nIndex, wxNOT_FOUND);
        dlg.GetFileList()->SetSelection(nIndex);
        PressOK(dlg);
    });
    Send(CTSYEdit::ID_INSERT_FILE_REFERENCE);
    EXPECT_EQ(m_pEdit->GetValue(), "%AppFolder%\\bin\\settings.ini");
}

TEST_F(TSYEditTest, PathCompletionIsChosenByTheOwnerAndTakesAddedTextsOnlyWhileOn)
{
    CStringList folders;
    folders.AddTail("Accessories");
    EXPECT_EQ(m_pEdit->GetPathCompletion(), TSYEDIT_COMPLETE_NONE);
    m_pEdit->AddAutoCompleteStrings(folders);  // completion off: nothing to add to
    m_pEdit->SetPathCompletion(TSYEDIT_COMPLETE_FOLDERS);
    EXPECT_EQ(m_pEdit->GetPathCompletion(), TSYEDIT_COMPLETE_FOLDERS);
    m_pEdit->AddAutoCompleteStrings(folders);
    m_pEdit->SetPathCompletion(TSYEDIT_COMPLETE_NONE);
    EXPECT_EQ(m_pEdit->GetPathCompletion(), TSYEDIT_COMPLETE_NONE);
}

TEST_F(TSYEditTest, SpellCheckAsksAboutEachUnknownWordAndChangesWhatTheAuthorSays)
{
    Doc();
    m_pEdit->ChangeValue("This is a tset of speling.");
    CSpellingAnswers answers(*m_pEdit, {{CSpellCheckDlg::ID_CHANGE, "test"}, {CSpellCheckDlg::ID_IGNORE, nullptr}});
    Send(CTSYEdit::ID_SPELL_CHECK);
    EXPECT_EQ(answers.m_Asked, (std::vector<CString>{"tset", "speling"}));
    EXPECT_EQ(m_pEdit->GetValue(), "This is a test of speling.");
    ASSERT_FALSE(m_UI.Boxes().empty());
    EXPECT_EQ(m_UI.Boxes().back().strText, "The spelling check is complete.");
}

TEST_F(TSYEditTest, SpellCheckStopsOnCancel)
{
    Doc();
    m_pEdit->ChangeValue("tset speling");
    CSpellingAnswers answers(*m_pEdit, {{wxID_CANCEL, nullptr}});
    EXPECT_TRUE(m_pEdit->CheckSpelling());
    EXPECT_EQ(answers.m_Asked, (std::vector<CString>{"tset"}));
    EXPECT_EQ(m_pEdit->GetValue(), "tset speling");
    EXPECT_TRUE(m_UI.Boxes().empty());
}

TEST_F(TSYEditTest, AWordAddedToTheDictionaryIsNotAskedAgain)
{
    Doc();
    m_pEdit->ChangeValue("Tessaly builds setups");
    {
        CSpellingAnswers answers(*m_pEdit, {{CSpellCheckDlg::ID_ADD_WORD, nullptr}});
        m_pEdit->CheckSpelling();
        EXPECT_EQ(answers.m_Asked, (std::vector<CString>{"Tessaly"}));
    }
    EXPECT_NE(m_Tree.Read("user/custom.dic").find("Tessaly"), std::string::npos);
    CSpellingAnswers none(*m_pEdit, {});
    m_pEdit->CheckSpelling();
    EXPECT_TRUE(none.m_Asked.empty());
}
