// The guard of typed text, as the programs install it (the gui tests' main installs it too): a dialog of
// Russian fields under code page 1251 into which Chinese is typed.

#include "platform/ui/wx/UnheldTextGuard.h"

#include "platform/base/CodePage.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/UnheldText.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

const wxString kRussian =
    wxString::FromUTF8("\xD0\xA3\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0");
const wxString kChinese = wxString::FromUTF8("\xE5\xAE\x89\xE8\xA3\x85");  // U+5B89 U+88C5

// Fields labelled in each way a dialog of the programs labels them, on two pages of a book.
class CFieldsDialog : public wxDialog {
public:
    enum { ID_NAME = 100, ID_HEADING, ID_BODY, ID_UNLABELLED, ID_DETAILS, ID_BOOK, ID_GRID };

    CFieldsDialog() : wxDialog(nullptr, wxID_ANY, "Screen Settings")
    {
        auto* pTop = new wxBoxSizer(wxVERTICAL);
        pTop->Add(new wxStaticText(this, wxID_ANY, "&Product name:"));
        pTop->Add(new wxTextCtrl(this, ID_NAME));
        pTop->Add(new wxCheckBox(this, wxID_ANY, "Show &heading:"));
        pTop->Add(new wxTextCtrl(this, ID_HEADING));
        auto* pBody = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, "Body text"), wxVERTICAL);
        pBody->Add(new wxTextCtrl(pBody->GetStaticBox(), ID_BODY));
        pTop->Add(pBody);
        pTop->Add(new wxTextCtrl(this, ID_UNLABELLED));
        m_pBook = new wxNotebook(this, ID_BOOK);
        auto* pFirst = new wxPanel(m_pBook);
        new wxTextCtrl(pFirst, ID_DETAILS);
        m_pBook->AddPage(pFirst, "&Details");
        auto* pSecond = new wxPanel(m_pBook);
        m_pGrid = new wxPropertyGrid(pSecond, ID_GRID, wxDefaultPosition, wxSize(300, 120));
        m_pCaption = m_pGrid->Append(new wxStringProperty("Caption", wxPG_LABEL, kRussian));
        m_pBook->AddPage(pSecond, "Style");
        pTop->Add(m_pBook, wxSizerFlags(1).Expand());
        pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL));
        SetSizerAndFit(pTop);
    }

    wxTextCtrl* Field(int nId) const { return dynamic_cast<wxTextCtrl*>(FindWindow(nId)); }

    wxNotebook* m_pBook = nullptr;
    wxPropertyGrid* m_pGrid = nullptr;
    wxPGProperty* m_pCaption = nullptr;
};

class UnheldTextGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CCodePage::SetACP(1251));
        m_pDialog = new CFieldsDialog;
        for (int nId : {CFieldsDialog::ID_NAME, CFieldsDialog::ID_HEADING, CFieldsDialog::ID_BODY,
                        CFieldsDialog::ID_UNLABELLED, CFieldsDialog::ID_DETAILS})
            m_pDialog->Field(nId)->ChangeValue(kRussian);
    }
    void TearDown() override
    {
        m_pDialog->Destroy();
        ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
    }

    static CString MessageOf(const char* pszField) { return CUnheldText::Message(pszField, {0x5B89, 0x88C5}); }

    CRecordingUserInterface m_UI;
    CFieldsDialog* m_pDialog = nullptr;
};

}  // namespace

TEST_F(UnheldTextGuardTest, OkIsRefusedNamingTheFieldAndItsCharactersUntilTheyAreChanged)
{
    const struct {
        int nId;
        const char* pszField;
    } rows[] = {
        {CFieldsDialog::ID_NAME, "Product name"}, {CFieldsDialog::ID_HEADING, "Show heading"},
        {CFieldsDialog::ID_BODY, "Body text"},    {CFieldsDialog::ID_UNLABELLED, "Screen Settings"},
        {CFieldsDialog::ID_DETAILS, "Details"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszField);
        wxTextCtrl* pField = m_pDialog->Field(row.nId);
        pField->ChangeValue(kRussian + " " + kChinese);
        const size_t nBoxes = m_UI.Boxes().size();
        bool bStayedOpen = false;
        AnswerModal<CFieldsDialog>([&](CFieldsDialog& dialog) {
            PressButton(dialog, wxID_OK);
            bStayedOpen = dialog.IsModal();
            pField->ChangeValue(kRussian);
            PressButton(dialog, wxID_OK);
        });
        EXPECT_EQ(m_pDialog->ShowModal(), wxID_OK);
        EXPECT_TRUE(bStayedOpen);
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strText, MessageOf(row.pszField));
        EXPECT_EQ(m_UI.Boxes().back().strCaption, CUnheldText::kCaption);
    }
}

TEST_F(UnheldTextGuardTest, FieldsThatFitPassAndCancelIsNeverRefused)
{
    AnswerModal<CFieldsDialog>([](CFieldsDialog& dialog) { PressButton(dialog, wxID_OK); });
    EXPECT_EQ(m_pDialog->ShowModal(), wxID_OK);
    m_pDialog->Field(CFieldsDialog::ID_NAME)->ChangeValue(kChinese);
    AnswerModal<CFieldsDialog>([](CFieldsDialog& dialog) { PressButton(dialog, wxID_CANCEL); });
    EXPECT_EQ(m_pDialog->ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(m_UI.Boxes().empty());
}

TEST_F(UnheldTextGuardTest, APageIsNotLeftWhileItsFieldHoldsWhatThePageCannot)
{
    m_pDialog->Field(CFieldsDialog::ID_DETAILS)->ChangeValue(kChinese);
    m_pDialog->m_pBook->SetSelection(1);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(m_pDialog->m_pBook->GetSelection(), 0);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, MessageOf("Details"));
    m_pDialog->Field(CFieldsDialog::ID_DETAILS)->ChangeValue(kRussian);
    m_pDialog->m_pBook->SetSelection(1);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(m_pDialog->m_pBook->GetSelection(), 1);
    EXPECT_EQ(m_UI.Boxes().size(), 1u);
}

TEST_F(UnheldTextGuardTest, AGridCellRefusesTheValueWhenItIsEnteredAndOkLooksAtTheCellsToo)
{
    m_pDialog->m_pBook->SetSelection(1);
    wxPropertyGrid& grid = *m_pDialog->m_pGrid;
    ASSERT_TRUE(grid.SelectProperty(m_pDialog->m_pCaption, true));
    auto* pEditor = dynamic_cast<wxTextCtrl*>(grid.GetEditorControl());
    ASSERT_NE(pEditor, nullptr);
    pEditor->SetValue(kChinese);
    EXPECT_FALSE(grid.CommitChangesFromEditor());
    EXPECT_EQ(m_pDialog->m_pCaption->GetValueAsString(), kRussian);
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, MessageOf("Caption"));

    // A value set without the editor is still looked at when the dialog is committed.
    grid.ClearSelection();
    m_pDialog->m_pCaption->SetValueFromString(kChinese);
    EXPECT_FALSE(CUnheldTextGuard::CheckFields(*m_pDialog));
    ASSERT_EQ(m_UI.Boxes().size(), 2u);
    EXPECT_EQ(m_UI.Boxes()[1].strText, MessageOf("Caption"));
}

TEST_F(UnheldTextGuardTest, CheckTextNamesTheFieldItIsGiven)
{
    EXPECT_TRUE(CUnheldTextGuard::CheckText(kRussian, "setup.lua"));
    EXPECT_TRUE(m_UI.Boxes().empty());
    EXPECT_FALSE(CUnheldTextGuard::CheckText(kChinese + kChinese, "setup.lua"));
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, MessageOf("setup.lua"));
}

TEST_F(UnheldTextGuardTest, EachButtonThatCommitsTheFieldsIsRefusedAndTheOthersAreNot)
{
    m_pDialog->Field(CFieldsDialog::ID_NAME)->ChangeValue(kChinese);
    const struct {
        int nId;
        bool bRefused;
    } rows[] = {
        {wxID_APPLY, true},       {wxID_FORWARD, true}, {wxID_FIND, true},      {wxID_REPLACE, true},
        {wxID_REPLACE_ALL, true}, {wxID_HELP, false},   {wxID_BACKWARD, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nId);
        const size_t nBoxes = m_UI.Boxes().size();
        PressButton(*m_pDialog, row.nId);
        EXPECT_EQ(m_UI.Boxes().size(), nBoxes + (row.bRefused ? 1 : 0));
    }
}
