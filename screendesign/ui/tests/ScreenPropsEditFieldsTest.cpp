// The Edit Fields settings page in the Screen Properties sheet under Xvfb: the author's flow from adding
// fields to the built setup, and the edit field dialog's enabling rule.

#include "screendesign/ui/ScreenPropsEditFields.h"

#include "document/ui/LanguageSelectorComboBox.h"
#include "files/ui/TSYEdit.h"
#include "screendesign/ui/EditElementsListCtrl.h"
#include "screendesign/ui/ScreenEditFieldProps.h"
#include "screendesign/ui/ScreenEntriesListCtrl.h"
#include "screendesign/ui/tests/EntryPageFixture.h"
#include "screendesign/ui/tests/SetupInspection.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYScreenEditFields.h"

#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <gtest/gtest.h>

namespace {

using Dlg = CScreenEditFieldProps;

// Follows edit fields from the page through the saved project into a built setup, and checks
// separately which controls the field dialog enables. In the first test the page runs in the real
// modal sheet, and each Add or Properties command opens a second modal dialog on top of it, so the
// answer for that dialog is queued before the command runs. The changes are then looked for in the
// list, the screen, the reopened document and the setup's report, in that order. The second test
// opens the dialog on its own with an entry made by hand.
class ScreenPropsEditFieldsTest : public CEntryPageFixture<CTSYScreenEditFields> {
protected:
    ScreenPropsEditFieldsTest() : CEntryPageFixture("Details") {}

    /// The dialog's language switched as the selector does it: the list opened, a language chosen.
    static void SwitchLanguage(CScreenLanguageDlg& dialog, int nPrimary)
    {
        // The dialog hears of a switch in two notices, the list opening and the language changing,
        // with the choice made in between. The label typed before the switch is kept under the old
        // language: the first test finds the English one again after reopening.
        wxCommandEvent dropped(WM_LANGSEL_DROPDOWN, CScreenLanguageDlg::ID_LANGUAGE_SELECTOR);
        dialog.ProcessWindowEvent(dropped);
        dialog.GetLanguageSelector()->SelectLanguageById(nPrimary, CByteArray());
        wxCommandEvent changed(WM_LANGSEL_CHANGED, CScreenLanguageDlg::ID_LANGUAGE_SELECTOR);
        dialog.ProcessWindowEvent(changed);
        YieldTurns(3);
    }
    static void AddField(CScreenPropsEditFields& page, const char* pszLabel, const char* pszVariable)
    {
        // The pointers are captured as they are, so the texts have to live until the dialog has
        // been answered; the string literals passed here do. ChangeValue() sends no text event, so
        // the values count only when the dialog reads them on OK.
        AnswerModal<Dlg>([pszLabel, pszVariable](Dlg& dialog) {
            dialog.GetTextBox(Dlg::ID_LABEL)->ChangeValue(pszLabel);
            static_cast<wxTextCtrl*>(dialog.FindWindow(Dlg::ID_VARIABLE))->ChangeValue(pszVariable);
            PressButton(dialog, wxID_OK);
        });
        // Opens the dialog and returns once the queued answer has closed it, so the new row can be
        // read at once.
        page.RunCommand(ID_LIST_ADD);
    }
    static std::string Cell(CScreenPropsEditFields& page, int nRow, int nColumn)
    {
        return page.GetList()->GetCellText(nRow, nColumn).utf8_string();
    }
};

}  // namespace

TEST_F(ScreenPropsEditFieldsTest, AnAuthorsFieldsReachTheSavedProjectAndTheBuiltSetup)
{
    const int nResult =
        ShowSheet<CScreenPropsEditFields>([](CScreenPropsPropertySheet& sheet, CScreenPropsEditFields& page) {
            AddField(page, "Name", "%UserName%");
            AddField(page, "Email", "%UserEmail%");
            AddField(page, "Company", "%UserCompany%");
            ExpectList<CEditElementsListCtrl>(page, {"ID", "Label", "Session Variable"});
            // Rows and columns count from 0: row 1 is Email and column 2 its session variable.
            EXPECT_EQ(page.GetList()->GetCellText(1, 2), "%UserEmail%");
            page.GetList()->SelectAndFocusRow(2);
            AnswerModal<Dlg>([](Dlg& dialog) {
                dialog.GetTextBox(Dlg::ID_LABEL)->ChangeValue("Company name");
                SwitchLanguage(dialog, kGerman);
                // The German table has its own text for the third field, so the English label just
                // typed does not show through.
                EXPECT_EQ(dialog.GetTextBox(Dlg::ID_LABEL)->GetValue().utf8_string(), "Prompt 03:");
                EXPECT_TRUE(SaveWindowSnapshot(dialog, TESSALY_BINARY_DIR "/screenshots/ScreenEditFieldProps.png"));
                dialog.GetTextBox(Dlg::ID_LABEL)->ChangeValue("Firma");
                PressButton(dialog, wxID_OK);
            });
            page.RunCommand(ID_LIST_PROPERTIES);
            // The selected row moves along with its selection: Name, Email, Company becomes Name,
            // Company, Email and then Company, Name, Email.
            page.RunCommand(ID_LIST_MOVE_UP);
            page.RunCommand(ID_LIST_MOVE_UP);
            // The field keeps its id when it moves: it was added third and stays CTRL_EDIT_03 in
            // the first row.
            EXPECT_EQ(Cell(page, 0, 0), "CTRL_EDIT_03");
            EXPECT_EQ(Cell(page, 0, 1), "Firma");  // the dialog left the project in German
            EXPECT_EQ(Cell(page, 1, 2), "%UserName%");
            // The field is in the top row now and cannot go higher.
            EXPECT_FALSE(page.IsCommandEnabled(ID_LIST_MOVE_UP));
            EXPECT_TRUE(page.IsCommandEnabled(ID_LIST_UNDO));
            EXPECT_TRUE(SaveWindowSnapshot(sheet, TESSALY_BINARY_DIR "/screenshots/ScreenPropsEditFields.png"));
            PressButton(sheet, wxID_OK);
        });
    ASSERT_EQ(nResult, IDOK);
    // The items are the fields' numbers from 0 in the order shown: Company is 2, Name 0 and Email
    // 1.
    EXPECT_EQ(m_pScreen->GetItems().GetUsed(), (std::vector<int>{2, 0, 1}));

    const CString strSaved = m_Tree.Path("Saved.ty8");
    ASSERT_TRUE(Doc().OnSaveDocument(strSaved));
    ASSERT_TRUE(Doc().OnOpenDocument(strSaved));
    CTSYScreenEditFields* pReopened = FindScreen("Details");
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(pReopened->GetItems().GetUsed(), (std::vector<int>{2, 0, 1}));
    // Text ids follow the field's number and not its row, so item 2 still has its label under 03.
    EXPECT_EQ(Text(*pReopened, kEnglish, "IDS_CTRL_STATICTEXT_LABEL_03"), "Company name");
    EXPECT_EQ(Text(*pReopened, kGerman, "IDS_CTRL_STATICTEXT_LABEL_03"), "Firma");
    // The first edit id belongs to item 0, which is Name, although Name now stands in the second
    // row.
    auto* pEdit = dynamic_cast<CTSYCtrlEditField*>(pReopened->FindControlByID(CTSYScreenEditFields::kFirstEditID));
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->m_Variable, "%UserName%");
    EXPECT_TRUE(pEdit->m_Visible);

    // Skipped only here, so the checks of the saved project above run even where no setup can be
    // built.
    if (!CanBuildSetups())
        GTEST_SKIP() << "the setup runtime stand-ins are not built";
    const SInspection inspection = BuildAndInspect(Doc(), m_Tree);
    EXPECT_EQ(inspection.dwExit, 0u) << inspection.strReport;
    EXPECT_NE(inspection.strReport.find("    items: 2 0 1\n"), std::string::npos) << inspection.strReport;
    // The labels appear in the order of the items, 2 0 1, with their English texts.
    EXPECT_NE(inspection.strReport.find("\"Company name\" \"Name\" \"Email\"\n"), std::string::npos)
        << inspection.strReport;
    EXPECT_NE(inspection.strReport.find("(German): \"Firma\""), std::string::npos) << inspection.strReport;
}

TEST_F(ScreenPropsEditFieldsTest, TheDialogEnablesTheButtonTextAndTheMaskFieldsByWhatApplies)
{
    CEditElement entry;
    // Counts from 0, while the text ids count from 1: entry 4 has its mask under
    // IDS_CTRL_EDIT_MASK_05.
    entry.m_ID = 4;
    entry.m_Columns = 2;
    AnswerModal<Dlg>([](Dlg& dialog) {
        // SetValue() sends no event for either kind of control, so the matching one is made by
        // hand; without it the dialog's enabling rule would not run.
        auto click = [&dialog](int nId, bool bValue) {
            wxWindow* pWindow = dialog.FindWindow(nId);
            if (auto* pRadio = dynamic_cast<wxRadioButton*>(pWindow)) {
                pRadio->SetValue(bValue);
                wxCommandEvent event(wxEVT_RADIOBUTTON, nId);
                pRadio->ProcessWindowEvent(event);
            } else {
                static_cast<wxCheckBox*>(pWindow)->SetValue(bValue);
                wxCommandEvent event(wxEVT_CHECKBOX, nId);
                pWindow->ProcessWindowEvent(event);
            }
        };
        EXPECT_FALSE(dialog.FindWindow(Dlg::ID_BUTTON_TEXT)->IsEnabled());
        click(Dlg::ID_MASKED, true);
        EXPECT_TRUE(dialog.FindWindow(Dlg::ID_MASK)->IsEnabled());
        EXPECT_TRUE(dialog.FindWindow(Dlg::ID_PLACEHOLDER)->IsEnabled());
        // Choosing the password style turns the mask field off again, although the masked style
        // had enabled it just before.
        click(Dlg::ID_PASSWORD, true);
        EXPECT_FALSE(dialog.FindWindow(Dlg::ID_MASK)->IsEnabled());
        click(Dlg::ID_SHOW_BUTTON, true);
        EXPECT_TRUE(dialog.FindWindow(Dlg::ID_BUTTON_TEXT)->IsEnabled());
        click(Dlg::ID_SHOW_BUTTON, false);
        // The label of the button text goes on and off together with its text box.
        EXPECT_FALSE(dialog.FindWindow(Dlg::ID_BUTTON_TEXT_LABEL)->IsEnabled());
        PressButton(dialog, wxID_OK);
    });
    Dlg dialog(m_pFrame, m_pScreen, entry);
    ASSERT_EQ(dialog.ShowModal(), wxID_OK);
    // The password style was clicked last, and it is stored as 1.
    EXPECT_EQ(dialog.m_Entry.m_InputStyle, 1);
    EXPECT_EQ(dialog.m_Entry.m_Mask, "IDS_CTRL_EDIT_MASK_05");
    // Opening stored the dialog once: the table got the ids it lacked.
    EXPECT_EQ(Text(*m_pScreen, kEnglish, "IDS_CTRL_EDIT_MASK_05"), "");
}
