// The Buttons, Check Boxes, Combo Boxes and Radio Buttons settings pages in the Screen Properties sheet
// under Xvfb: each page's own values, its entry dialog and a picture of each; copy and paste of entries
// between two screens through the clipboard; each page's list control with the columns of its kind.

#include "screendesign/ui/ScreenPropsButtons.h"
#include "screendesign/ui/ScreenPropsCheckBoxes.h"
#include "screendesign/ui/ScreenPropsComboBoxes.h"
#include "screendesign/ui/ScreenPropsRadioButtons.h"

#include "files/ui/TSYEdit.h"
#include "screendesign/ui/ButtonInfoListCtrl.h"
#include "screendesign/ui/CheckBoxInfoListCtrl.h"
#include "screendesign/ui/ComboElementsListCtrl.h"
#include "screendesign/ui/RadioElementsListCtrl.h"
#include "screendesign/ui/ScreenButtonProps.h"
#include "screendesign/ui/ScreenCheckBoxProps.h"
#include "screendesign/ui/ScreenComboBoxProps.h"
#include "screendesign/ui/ScreenEntriesListCtrl.h"
#include "screendesign/ui/ScreenRadioButtonProps.h"
#include "screendesign/ui/tests/EntryPageFixture.h"
#include "screens/TSYCtrlCheckBox.h"
#include "screens/TSYScreenButtons.h"
#include "screens/TSYScreenCheckBoxes.h"
#include "screens/TSYScreenComboBoxes.h"
#include "screens/TSYScreenRadioButtons.h"

#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

/// Adds an entry whose dialog gets the caption typed into its text box of that id.
template <typename TDialog>
void AddEntry(CScreenPropsEntryList& page, int nTextId, const char* pszText, std::function<void(TDialog&)> more = {})
{
    // The extra step runs before the caption is typed, so it sees the dialog as it opened.
    // Everything is captured by value, because the answer runs later, inside the command below.
    // Without an extra step the function is empty and tests as false.
    AnswerModal<TDialog>([nTextId, pszText, more](TDialog& dialog) {
        if (more)
            more(dialog);
        dialog.GetTextBox(nTextId)->ChangeValue(pszText);
        PressButton(dialog, wxID_OK);
    });
    // Does not return until the dialog is closed, so the callers can count the entries right after
    // it.
    page.RunCommand(ID_LIST_ADD);
}

class ScreenPropsButtonsTest : public CEntryPageFixture<CTSYScreenButtons> {
protected:
    ScreenPropsButtonsTest() : CEntryPageFixture("Choices") {}
    CRecordingUserInterface m_UI;
};

class ScreenPropsCheckBoxesTest : public CEntryPageFixture<CTSYScreenCheckBoxes> {
protected:
    ScreenPropsCheckBoxesTest() : CEntryPageFixture("Options") {}
    // Records the message boxes, so the test can read the text of a refusal back from Boxes().
    CRecordingUserInterface m_UI;
};

class ScreenPropsComboBoxesTest : public CEntryPageFixture<CTSYScreenComboBoxes> {
protected:
    ScreenPropsComboBoxesTest() : CEntryPageFixture("Lists") {}
    CRecordingUserInterface m_UI;
};

class ScreenPropsRadioButtonsTest : public CEntryPageFixture<CTSYScreenRadioButtons> {
protected:
    ScreenPropsRadioButtonsTest() : CEntryPageFixture("Kinds") {}
    CRecordingUserInterface m_UI;
};

}  // namespace

TEST_F(ScreenPropsButtonsTest, ButtonsAndTheirSizeReachTheScreenAndAFullListRefusesMore)
{
    const int nResult = ShowSheet<CScreenPropsButtons>([](CScreenPropsPropertySheet& sheet, CScreenPropsButtons& page) {
        // Five entries go in through the helper. The sixth, which fills the list, has its own
        // answer because it also types a description.
        for (const char* pszCaption : {"Typical", "Compact", "Custom", "Full", "Minimal"})
            AddEntry<CScreenButtonProps>(page, CScreenButtonProps::ID_CAPTION, pszCaption);
        AnswerModal<CScreenButtonProps>([](CScreenButtonProps& dialog) {
            EXPECT_TRUE(SaveWindowSnapshot(dialog, TESSALY_BINARY_DIR "/screenshots/ScreenButtonProps.png"));
            dialog.GetTextBox(CScreenButtonProps::ID_CAPTION)->ChangeValue("Everything");
            dialog.GetTextBox(CScreenButtonProps::ID_DESCRIPTION)->ChangeValue("Installs every part.");
            PressButton(dialog, wxID_OK);
        });
        page.RunCommand(ID_LIST_ADD);
        EXPECT_EQ(page.GetEntryList().GetCount(), 6);
        ExpectList<CButtonInfoListCtrl>(page, {"ID", "Label", "Description"});
        // Row 5 is the sixth button and column 2 its description.
        EXPECT_EQ(page.GetList()->GetCellText(5, 2), "Installs every part.");
        EXPECT_FALSE(page.IsCommandEnabled(ID_LIST_ADD));
        EXPECT_FALSE(page.FindWindow(CScreenPropsEntryList::ID_ADD)->IsEnabled());
        // No answer is queued for this call, so it has to return without opening a dialog. The
        // command checks the limit itself and does not rely on the disabled button.
        page.RunCommand(ID_LIST_ADD);  // the Insert key: nothing
        EXPECT_EQ(page.GetEntryList().GetCount(), 6);
        EXPECT_TRUE(SaveWindowSnapshot(sheet, TESSALY_BINARY_DIR "/screenshots/ScreenPropsButtons.png"));
        // The height typed here reaches the screen when OK leaves the page.
        TypeIn(page, CScreenPropsButtons::ID_HEIGHT, "30");
        PressButton(sheet, wxID_OK);
    });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(m_pScreen->m_Height, 30);
    EXPECT_EQ(m_pScreen->GetItems().GetCount(), 6);
    EXPECT_EQ(Text(*m_pScreen, kEnglish, "IDS_CTRL_BUTTON_06"), "Everything");
    EXPECT_EQ(Text(*m_pScreen, kEnglish, "IDS_CTRL_STATICTEXT_LABEL_06"), "Installs every part.");
}

TEST_F(ScreenPropsCheckBoxesTest, AddStartsFromTheUnusedCheckBoxAndTheColumnsAreRangeChecked)
{
    // The first check box exists on the screen before an entry uses it. It is given a state and a
    // variable here so that the test can tell whether Add takes them over.
    auto* pCheck = dynamic_cast<CTSYCtrlCheckBox*>(m_pScreen->FindControlByID(CTSYScreenCheckBoxes::kFirstCheckBoxID));
    ASSERT_NE(pCheck, nullptr);
    pCheck->m_Checked = 1;
    pCheck->m_Variable = "%WantDocs%";
    const int nResult =
        ShowSheet<CScreenPropsCheckBoxes>([this](CScreenPropsPropertySheet& sheet, CScreenPropsCheckBoxes& page) {
            AddEntry<CScreenCheckBoxProps>(
                page, CScreenCheckBoxProps::ID_CAPTION, "Documentation", [](CScreenCheckBoxProps& dialog) {
                    // The new entry opens with what the unused check box held, its variable and
                    // its checked state, and not with blank values.
                    EXPECT_EQ(dialog.m_Entry.m_Variable, "%WantDocs%");
                    EXPECT_TRUE(
                        static_cast<wxRadioButton*>(dialog.FindWindow(CScreenCheckBoxProps::ID_CHECKED))->GetValue());
                    EXPECT_TRUE(SaveWindowSnapshot(dialog, TESSALY_BINARY_DIR "/screenshots/ScreenCheckBoxProps.png"));
                });
            ExpectList<CCheckBoxInfoListCtrl>(page, {"ID", "Label", "Lua Variable"});
            EXPECT_EQ(page.GetList()->GetCellText(0, 2), "%WantDocs%");
            EXPECT_TRUE(SaveWindowSnapshot(sheet, TESSALY_BINARY_DIR "/screenshots/ScreenPropsCheckBoxes.png"));
            static_cast<wxRadioButton*>(page.FindWindow(CScreenPropsEntryList::ID_ACROSS_ROWS))->SetValue(true);
            // 5 lies outside the allowed range of 1 to 4, so the page refuses to hand its values
            // over.
            TypeIn(page, CScreenPropsEntryList::ID_COLUMNS, "5");
            EXPECT_FALSE(page.TransferDataFromWindow());
            EXPECT_EQ(m_UI.Boxes().back().strText, CString("Please enter an integer between 1 and 4."));
            // The distribution was switched to across rows before the refusal, yet the screen
            // still has 0: a refused page does not store it either.
            EXPECT_EQ(m_pScreen->m_Distribute, 0);
            // With 2 columns the range check passes, and OK now stores both the columns and the
            // distribution.
            TypeIn(page, CScreenPropsEntryList::ID_COLUMNS, "2");
            PressButton(sheet, wxID_OK);
        });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(m_pScreen->m_Cols, 2);
    EXPECT_EQ(m_pScreen->m_Distribute, 1);
    // Item 0 is the formerly unused check box, which Add has also made visible.
    EXPECT_EQ(m_pScreen->GetItems().GetUsed(), std::vector<int>{0});
    EXPECT_TRUE(pCheck->m_Visible);
    EXPECT_EQ(Text(*m_pScreen, kEnglish, "IDS_CTRL_CHECK_BOX_01"), "Documentation");
}

TEST_F(ScreenPropsComboBoxesTest, FourComboBoxesFillTheListAndPasteAddsNothingThen)
{
    const int nResult = ShowSheet<CScreenPropsComboBoxes>([](CScreenPropsPropertySheet& sheet,
                                                             CScreenPropsComboBoxes& page) {
        // Three entries leave room for one more; the fourth, added below with its own list items,
        // fills the list.
        for (const char* pszLabel : {"Country:", "Region:", "City:"})
            AddEntry<CScreenComboBoxProps>(page, CScreenComboBoxProps::ID_LABEL, pszLabel);
        ExpectList<CComboElementsListCtrl>(page, {"ID", "Label", "Session Variable"});
        AddEntry<CScreenComboBoxProps>(page, CScreenComboBoxProps::ID_LABEL, "Size:", [](CScreenComboBoxProps& dialog) {
            EXPECT_TRUE(SaveWindowSnapshot(dialog, TESSALY_BINARY_DIR "/screenshots/ScreenComboBoxProps.png"));
            dialog.GetTextBox(CScreenComboBoxProps::ID_ITEMS)->ChangeValue("Small\r\nLarge");
        });
        // Four combo boxes are the limit, so Add is off.
        EXPECT_FALSE(page.IsCommandEnabled(ID_LIST_ADD));
        page.GetList()->SelectAndFocusRow(0);
        page.RunCommand(ID_LIST_COPY);
        // Unlike Add, Paste stays enabled while the list is full; running it then leaves the count
        // at 4.
        EXPECT_TRUE(page.IsCommandEnabled(ID_LIST_PASTE));
        page.RunCommand(ID_LIST_PASTE);
        EXPECT_EQ(page.GetEntryList().GetCount(), 4);
        EXPECT_TRUE(SaveWindowSnapshot(sheet, TESSALY_BINARY_DIR "/screenshots/ScreenPropsComboBoxes.png"));
        PressButton(sheet, wxID_OK);
    });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_EQ(m_pScreen->GetItems().GetUsed(), (std::vector<int>{0, 1, 2, 3}));
    // The items are kept as one text with a carriage return and line feed between them, just as
    // typed.
    EXPECT_EQ(Text(*m_pScreen, kEnglish, "IDS_CTRL_COMBOBOX_04_ITEMS"), "Small\r\nLarge");
}

TEST_F(ScreenPropsRadioButtonsTest, TheDefaultFollowsTheButtonsAndRemovingItGoesBackToNone)
{
    const int nResult =
        ShowSheet<CScreenPropsRadioButtons>([](CScreenPropsPropertySheet& sheet, CScreenPropsRadioButtons& page) {
            ExpectList<CRadioElementsListCtrl>(page, {"ID", "Label"});
            wxChoice& defaults = *page.GetDefaultList();
            // The list of defaults has this entry even while the screen has no radio button.
            EXPECT_EQ(defaults.GetStringSelection(), "NONE");
            for (const char* pszText : {"Typical", "Complete", "Custom"})
                AddEntry<CScreenRadioButtonProps>(page, CScreenRadioButtonProps::ID_TEXT, pszText);
            // NONE and one entry for each of the three buttons. NONE takes index 0, so button 02
            // is at index 2.
            ASSERT_EQ(defaults.GetCount(), 4u);
            EXPECT_EQ(defaults.GetString(0), "NONE");
            EXPECT_EQ(defaults.GetString(2), "CTRL_RADIO_BUTTON_02");
            defaults.SetSelection(2);
            // SetSelection() above sends no event, so the page is told of the new default by hand.
            wxCommandEvent chosen(wxEVT_CHOICE, CScreenPropsRadioButtons::ID_DEFAULT);
            defaults.ProcessWindowEvent(chosen);
            // Row 2 is the third button, which is not the default, so removing it leaves the
            // chosen default alone.
            page.GetList()->SelectAndFocusRow(2);
            page.RunCommand(ID_LIST_REMOVE);
            EXPECT_EQ(defaults.GetStringSelection(), "CTRL_RADIO_BUTTON_02");
            // Clears whatever selection the removal left behind, so that the next Remove takes row
            // 1 alone.
            page.GetList()->DeselectAll();
            page.GetList()->SelectAndFocusRow(1);
            page.RunCommand(ID_LIST_REMOVE);
            // The default itself was removed, so the choice falls back to NONE.
            EXPECT_EQ(defaults.GetStringSelection(), "NONE");
            // Undo brings back only the last removed button: 3 - 2 + 1 = 2 entries. The default
            // stays at NONE, as the value on the screen shows after OK.
            page.RunCommand(ID_LIST_UNDO);
            EXPECT_EQ(page.GetEntryList().GetCount(), 2);
            EXPECT_TRUE(SaveWindowSnapshot(sheet, TESSALY_BINARY_DIR "/screenshots/ScreenPropsRadioButtons.png"));
            TypeIn(page, CScreenPropsRadioButtons::ID_VARIABLE, "%SetupType%");
            PressButton(sheet, wxID_OK);
        });
    ASSERT_EQ(nResult, IDOK);
    // -99 is how NONE is stored. 0 could not serve, as the items count from 0.
    EXPECT_EQ(m_pScreen->m_DefaultSelection, -99);
    EXPECT_EQ(m_pScreen->m_Variable, "%SetupType%");
    // Item 1 came back with the undo, and item 2, removed first, stays gone.
    EXPECT_EQ(m_pScreen->GetItems().GetUsed(), (std::vector<int>{0, 1}));
    // The restored button still has its own text.
    EXPECT_EQ(Text(*m_pScreen, kEnglish, "IDS_CTRL_RADIO_BUTTON_02"), "Complete");
}
