// The property dialogs of a Custom screen's controls under Xvfb: their titles and topics, the texts of
// each language through the language selector, the values they hand the editor, the enabling rules and
// the scrolling text's file choices, and a picture of each.

#include "screendesign/ui/CustCtrlPropDlg.h"

#include "document/ui/LanguageSelectorComboBox.h"
#include "files/ui/TSYEdit.h"
#include "screendesign/ui/CustCtrlCheckBoxPropDlg.h"
#include "screendesign/ui/CustCtrlComboBoxPropDlg.h"
#include "screendesign/ui/CustCtrlEditFieldPropDlg.h"
#include "screendesign/ui/CustCtrlScrollingTextPropDlg.h"
#include "screendesign/ui/ScreenEditorWnd.h"
#include "screendesign/ui/tests/ScreenEditorFixture.h"
#include "screens/ControlFactory.h"
#include "screens/TSYCtrlCheckBox.h"
#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/tests/ScreenFixture.h"
#include "screens/ui/ScreenController.h"

#include "common/VLTextFile.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/radiobut.h>
#include <wx/spinctrl.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test drives one control's property dialog by sending it the events a user would cause. A
// control is put on the fixture's screen, the factory builds the dialog for it and InitDialog
// loads the fields. Values then travel by two routes: texts are stored in the screen's table of
// the language in use, while ApplyToControl hands the other settings to the control. So a test has
// to call TransferDataFromWindow and then ApplyToControl before it reads the control's members.
// The last test goes through the editor and a modal dialog instead, where OK does both.
class CustCtrlPropDlgTest : public CScreenEditorFixture {
protected:
    // The cast is unchecked, so TCtrl must be the class the factory makes for nType; the default
    // base suits every type. The type must be one the factory knows, because the pointer is used
    // at once. The test keeps a plain reference and never deletes the control, which stays on the
    // screen.
    template <typename TCtrl = CTSYCtrlBase>
    TCtrl& Add(int nType)
    {
        CTSYCtrlBase* pCtrl = CreateControlByType(nType);
        pCtrl->SetRect(CRect(10, 70, 150, 100));
        m_pScreen->AddControl(pCtrl);
        return static_cast<TCtrl&>(*pCtrl);
    }
    template <typename TDialog>
    std::unique_ptr<TDialog> Open(CTSYCtrlBase& ctrl)
    {
        std::unique_ptr<CCustCtrlPropDlg> pDialog =
            CCustCtrlPropDlg::Create(nullptr, ctrl, *m_pScreen, Doc().m_Parts.m_Packages);
        EXPECT_NE(dynamic_cast<TDialog*>(pDialog.get()), nullptr);
        // A modal show would send this by itself. These dialogs are never shown, so without the
        // call their fields would stay unfilled.
        pDialog->InitDialog();
        // A unique_ptr does not convert from base to derived, so ownership is released and taken
        // up again under the derived type.
        return std::unique_ptr<TDialog>(static_cast<TDialog*>(pDialog.release()));
    }
    // The event carries the selector's id but goes straight to the dialog, and it is handled
    // before this returns.
    static void Notify(wxWindow& dialog, wxEventType type)
    {
        wxCommandEvent event(type, CScreenLanguageDlg::ID_LANGUAGE_SELECTOR);
        dialog.ProcessWindowEvent(event);
    }
    /// The selector chooses the language, as the user's choice in its list does.
    void Choose(CCustCtrlPropDlg& dialog, int nPrimary)
    {
        // This notice must come while the old language is still selected: the dialog answers it by
        // storing its fields. Sent after the switch, the English text would end up in the German
        // table.
        Notify(dialog, WM_LANGSEL_DROPDOWN);
        dialog.GetLanguageSelector()->SelectLanguageById(nPrimary, CByteArray());
        dialog.GetLanguageSelector()->ApplySelectedLanguage();
        // Now the dialog reloads its fields from the table of the new language.
        Notify(dialog, WM_LANGSEL_CHANGED);
    }
    // The std::string is built before the converted temporary goes away, so callers may keep the
    // result.
    static std::string Field(CCustCtrlPropDlg& dialog, int nId)
    {
        return static_cast<const char*>(FromWx(dialog.GetTextField(nId)->GetValue()));
    }
    // SetValue on a wxRadioButton sends no event, so the event is made by hand. As a command event
    // it climbs from the button to the dialog, whose handler applies the enabling rules.
    static void Click(wxWindow& dialog, int nRadio)
    {
        auto* pRadio = static_cast<wxRadioButton*>(dialog.FindWindow(nRadio));
        pRadio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, nRadio);
        event.SetEventObject(pRadio);
        pRadio->ProcessWindowEvent(event);
    }
};

}  // namespace

TEST_F(CustCtrlPropDlgTest, EachTypeOpensItsDialogWithTheTitleAndTopicOfItsType)
{
    // Types 1, 5 and 12 share dialog 1449, so the title and help topic are what tell them apart. A
    // row with a null picture name is checked without saving an image.
    struct {
        int nType;
        int nDialogId;
        const char* pszTitle;
        const char* pszTopic;
        const char* pszPicture;
    } const rows[] = {
        {1, 1449, "Button Properties", "CUSTOM_BUTTON_PROPERTIES", "CustCtrlButtonPropDlg"},
        {5, 1449, "Radio Button Properties", "CUSTOM_RADIO_BUTTON_PROPERTIES", nullptr},
        {12, 1449, "Group Box Properties", "CUSTOM_GROUP_BOX_PROPERTIES", nullptr},
        {2, 1451, "Text Properties", "CUSTOM_STATIC_TEXT_PROPERTIES", "CustCtrlStaticTextPropDlg"},
        {3, 1455, "Scrollable Text Properties", "CUSTOM_SCROLLABLE_TEXT_PROPERTIES", "CustCtrlScrollingTextPropDlg"},
        {4, 1452, "Combo Box Properties", "CUSTOM_COMBO_BOX_PROPERTIES", "CustCtrlComboBoxPropDlg"},
        {6, 1453, "Edit Properties", "CUSTOM_EDIT_FIELD_PROPERTIES", "CustCtrlEditFieldPropDlg"},
        {7, 1456, "Progress Bar Properties", "CUSTOM_PROGRESS_BAR_PROPERTIES", "CustCtrlProgressBarPropDlg"},
        {10, 1458, "Check Box Properties", "CUSTOM_CHECK_BOX_PROPERTIES", "CustCtrlCheckBoxPropDlg"},
        {11, 1450, "List Box Properties", "CUSTOM_LIST_BOX_PROPERTIES", "CustCtrlListBoxPropDlg"},
        {8, 1459, "Select Package Tree Properties", "CUSTOM_SELECT_PACKAGES_PROPERTIES", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTitle);
        CTSYCtrlBase& ctrl = Add(row.nType);
        std::unique_ptr<CCustCtrlPropDlg> pDialog = Open<CCustCtrlPropDlg>(ctrl);
        EXPECT_EQ(pDialog->GetTitle(), row.pszTitle);
        EXPECT_STREQ(pDialog->GetHelpTopic(), row.pszTopic);
        EXPECT_EQ(pDialog->GetId(), row.nDialogId);
        EXPECT_NE(pDialog->FindWindow(CScreenLanguageDlg::ID_HELP_BUTTON), nullptr);
        EXPECT_NE(pDialog->FindWindow(CScreenLanguageDlg::ID_SEPARATOR), nullptr);
        if (row.pszPicture) {
            EXPECT_TRUE(
                SaveWindowSnapshot(*pDialog, wxString(TESSALY_BINARY_DIR "/screenshots/") + row.pszPicture + ".png"));
        }
    }
    // Type 9 lies inside the range of used numbers but has no control, and the factory answers
    // null. The unique_ptr would free a control if one were ever returned.
    std::unique_ptr<CTSYCtrlBase> pNoType(CreateControlByType(9));
    EXPECT_EQ(pNoType, nullptr);
}

TEST_F(CustCtrlPropDlgTest, TextsAreReadAndWrittenInTheLanguageChosenAndTheDropDownSavesFirst)
{
    CTSYCtrlBase& button = Add(CTRL_TYPE_BUTTON);
    // The German text differs from the English default, so the field shows which table it was read
    // from.
    CTSYScreenBase::SetTableMessage(*Table(kGerman), "IDS_CTRL_BUTTON_01", "Knopf");
    auto pDialog = Open<CCustCtrlPropDlg>(button);
    EXPECT_EQ(Field(*pDialog, 1891), "Button 01");
    // ChangeValue sends no text event, so the new text reaches the table through the dialog's own
    // storing step and not while typing.
    pDialog->GetTextField(1891)->ChangeValue("Start");
    Choose(*pDialog, kGerman);
    // Nothing has pressed OK yet: the drop-down notice alone stored "Start" under English.
    EXPECT_EQ(TableText(*Table(kEnglish), "IDS_CTRL_BUTTON_01"), "Start");
    EXPECT_EQ(Field(*pDialog, 1891), "Knopf");
    pDialog->GetTextField(1891)->ChangeValue("Los");
    EXPECT_TRUE(pDialog->TransferDataFromWindow());
    EXPECT_EQ(TableText(*Table(kGerman), "IDS_CTRL_BUTTON_01"), "Los");
    // The choice also changes the document's current language, so the next dialog in this test
    // opens in German.
    EXPECT_EQ(Doc().m_CurrentLanguage.m_Primary, kGerman);
    // A message the table lacks shows as its id, and is stored so.
    auto& text = Add<CTSYCtrlBase>(CTRL_TYPE_STATIC_TEXT);
    // With the message gone the field falls back to the id itself, and storing the untouched field
    // then creates a message whose text is that id.
    m_pScreen->RemoveMessageID("IDS_CTRL_STATICTEXT_LABEL_01");
    auto pText = Open<CCustCtrlPropDlg>(text);
    EXPECT_EQ(Field(*pText, 1891), "IDS_CTRL_STATICTEXT_LABEL_01");
    EXPECT_TRUE(pText->TransferDataFromWindow());
    EXPECT_EQ(TableText(*Table(kGerman), "IDS_CTRL_STATICTEXT_LABEL_01"), "IDS_CTRL_STATICTEXT_LABEL_01");
}

TEST_F(CustCtrlPropDlgTest, WithoutALanguageChosenTheTextsStayAndTheValuesStillApply)
{
    auto& check = Add<CTSYCtrlCheckBox>(CTRL_TYPE_CHECK_BOX);
    auto pDialog = Open<CCustCtrlCheckBoxPropDlg>(check);
    // With no language selected there is no table to write to. The transfer still succeeds, but
    // the typed label is dropped and "Option 01" stays.
    pDialog->GetLanguageSelector()->SetSelection(wxNOT_FOUND);
    pDialog->GetTextField(CCustCtrlCheckBoxPropDlg::ID_LABEL)->ChangeValue("Typed");
    Click(*pDialog, CCustCtrlCheckBoxPropDlg::ID_CHECKED);
    pDialog->GetTextField(CCustCtrlCheckBoxPropDlg::ID_VARIABLE)->ChangeValue("%Agree%");
    EXPECT_TRUE(pDialog->TransferDataFromWindow());
    EXPECT_EQ(TableText(*Table(kEnglish), "IDS_CTRL_CHECK_BOX_01"), "Option 01");
    // The check state and the variable do not depend on a language, so they reach the control all
    // the same.
    pDialog->ApplyToControl(check);
    EXPECT_EQ(check.m_Checked, 1);
    EXPECT_EQ(check.m_Variable, "%Agree%");
}

TEST_F(CustCtrlPropDlgTest, TheMaskOfAnEditFieldOpensOnlyForMaskedInputAndReachesTheControl)
{
    auto& edit = Add<CTSYCtrlEditField>(CTRL_TYPE_EDIT_FIELD);
    auto pDialog = Open<CCustCtrlEditFieldPropDlg>(edit);
    auto enabled = [&](int nId) { return pDialog->FindWindow(nId)->IsEnabled(); };
    for (int nId : {CCustCtrlEditFieldPropDlg::ID_MASK, CCustCtrlEditFieldPropDlg::ID_PLACEHOLDER_LABEL})
        EXPECT_FALSE(enabled(nId));
    // Choosing masked input opens both fields together with their labels; the loop above found two
    // of these four disabled.
    Click(*pDialog, CCustCtrlEditFieldPropDlg::ID_MASKED);
    for (int nId : {CCustCtrlEditFieldPropDlg::ID_MASK, CCustCtrlEditFieldPropDlg::ID_MASK_LABEL,
                    CCustCtrlEditFieldPropDlg::ID_PLACEHOLDER, CCustCtrlEditFieldPropDlg::ID_PLACEHOLDER_LABEL})
        EXPECT_TRUE(enabled(nId));
    pDialog->GetTextField(CCustCtrlEditFieldPropDlg::ID_MASK)->ChangeValue("###-##");
    pDialog->GetTextField(CCustCtrlEditFieldPropDlg::ID_PLACEHOLDER)->ChangeValue("_");
    Click(*pDialog, CCustCtrlEditFieldPropDlg::ID_PASSWORD);  // the click stores the dialog first
    EXPECT_FALSE(enabled(CCustCtrlEditFieldPropDlg::ID_MASK));
    // The mask was stored by the click that left masked input, so it is kept although its field is
    // now disabled.
    EXPECT_EQ(TableText(*Table(kEnglish), "IDS_CTRL_EDIT_MASK_01"), "###-##");
    // Returning to masked input needs no retyping: the mask and placeholder entered earlier are
    // what the control reports below.
    Click(*pDialog, CCustCtrlEditFieldPropDlg::ID_MASKED);
    Click(*pDialog, CCustCtrlEditFieldPropDlg::ID_ALIGN_RIGHT);
    EXPECT_TRUE(pDialog->TransferDataFromWindow());
    pDialog->ApplyToControl(edit);
    // Masked input is stored as mode 2, and right alignment is also stored as 2.
    EXPECT_EQ(edit.m_Mode, 2);
    EXPECT_EQ(edit.m_TextAlign, 2);
    EXPECT_EQ(edit.GetMask(), "###-##");
    EXPECT_EQ(edit.GetPlaceholder(), "_");
}

TEST_F(CustCtrlPropDlgTest, AScrollingTextOpensItsFileOrItsTextAndImportsWithinTheLimit)
{
    auto& scrolling = Add<CTSYCtrlScrollingText>(CTRL_TYPE_SCROLLING_TEXT);
    auto pDialog = Open<CCustCtrlScrollingTextPropDlg>(scrolling);
    using D = CCustCtrlScrollingTextPropDlg;
    // A new scrolling text starts with typed text, so the path is closed and the import open;
    // choosing the file source turns this round.
    EXPECT_FALSE(pDialog->FindWindow(D::ID_FILE_PATH)->IsEnabled());
    EXPECT_TRUE(pDialog->FindWindow(D::ID_IMPORT)->IsEnabled());
    Click(*pDialog, D::ID_FROM_FILE);
    EXPECT_TRUE(pDialog->FindWindow(D::ID_BROWSE)->IsEnabled());
    EXPECT_FALSE(pDialog->FindWindow(D::ID_TEXT)->IsEnabled());
    Click(*pDialog, D::ID_HTML);
    // The answer has to be queued before the button is pressed, because the file request is made
    // and answered during the press.
    m_UI.QueueFiles({"/docs/readme.html"});
    PressButton(*pDialog, D::ID_BROWSE);
    EXPECT_EQ(Field(*pDialog, D::ID_FILE_PATH), "/docs/readme.html");
    // Browsing stores the path in the table at once, without an OK.
    EXPECT_EQ(TableText(*Table(kEnglish), "IDS_CTRL_SCROLLTEXT_FILE_01"), "/docs/readme.html");
    ASSERT_FALSE(m_UI.FileRequests().empty());
    // Position 0 means that the HTML filter is offered first, following the HTML choice made
    // above. After the plain choice the import offers text files first.
    EXPECT_EQ(m_UI.FileRequests().back().strFilter.Find("HTML Files"), 0);

    Click(*pDialog, D::ID_TYPED);
    Click(*pDialog, D::ID_PLAIN);
    pDialog->GetTextField(D::ID_TEXT)->ChangeValue("Kept");
    const CString strSmall = m_Tree.Write("small.txt", "Imported\r\ntext");
    // One byte above the limit is the smallest file that must be refused.
    const CString strOver = m_Tree.Write("over.txt", std::string(static_cast<size_t>(kMaxTextFileSize) + 1, 'a'));
    struct {
        CString strPath;
        const char* pszBox;
    } const rows[] = {
        {strOver, "is to large to read."},
        {m_Tree.Path("gone.txt"), "could not be found."},
        {strSmall, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath.GetString());
        // Counting from here lets each row demand exactly one new box, or none, whatever earlier
        // rows have shown.
        const size_t nBoxes = m_UI.Boxes().size();
        m_UI.QueueFiles({row.strPath});
        PressButton(*pDialog, D::ID_IMPORT);
        EXPECT_EQ(m_UI.FileRequests().back().strFilter.Find("Text Files"), 0);
        if (!row.pszBox) {
            EXPECT_EQ(m_UI.Boxes().size(), nBoxes);
            EXPECT_EQ(TableText(*Table(kEnglish), "IDS_CTRL_SCROLLTEXT_BODY_01"), "Imported\r\ntext");
            continue;
        }
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strText, "Error: The specified file: '" + row.strPath + "' " + row.pszBox);
        EXPECT_EQ(m_UI.Boxes().back().strCaption, "Error");
        EXPECT_EQ(Field(*pDialog, D::ID_TEXT), "Kept");
    }
}

TEST_F(CustCtrlPropDlgTest, TheComboBoxLinesAndKindGoToTheControl)
{
    auto& combo = Add<CTSYCtrlComboBox>(CTRL_TYPE_COMBO_BOX);
    auto pDialog = Open<CCustCtrlComboBoxPropDlg>(combo);
    auto* pLines = static_cast<wxSpinCtrl*>(pDialog->FindWindow(CCustCtrlComboBoxPropDlg::ID_LINES));
    EXPECT_EQ(pLines->GetValue(), 4);
    pLines->SetValue(12);
    Click(*pDialog, CCustCtrlComboBoxPropDlg::ID_DROP_LIST);
    // The items are one message with a line break between entries, and the table gets it back in
    // that form.
    pDialog->GetTextField(CCustCtrlComboBoxPropDlg::ID_ITEMS)->ChangeValue("One\nTwo");
    EXPECT_TRUE(pDialog->TransferDataFromWindow());
    pDialog->ApplyToControl(combo);
    EXPECT_EQ(combo.m_Lines, 12);
    // The drop list kind is stored as 0.
    EXPECT_EQ(combo.m_ComboType, 0);
    EXPECT_EQ(TableText(*Table(kEnglish), "IDS_CTRL_COMBOBOX_01_ITEMS"), "One\nTwo");
}

TEST_F(CustCtrlPropDlgTest, TheCheckStateChosenReachesTheLiveWindowAfterOk)
{
    auto* pEditor = new CScreenEditorWnd(m_pFrame, *m_pScreen, Doc().m_Parts.m_Packages, Doc().m_CurrentLanguage,
                                         CScreenController::kScreenWidth, CScreenController::kScreenHeight);
    pEditor->EnsureLayout();
    // Left equals right and top equals bottom, so this is an empty rectangle that gives the place
    // (20, 80) and no size.
    pEditor->InsertControl(CRect(20, 80, 20, 80), CTRL_TYPE_CHECK_BOX);
    // The inserted control is the last in the screen's list.
    auto* pCheck = static_cast<CTSYCtrlCheckBox*>(m_pScreen->GetControlList().GetTail());
    ASSERT_NE(pCheck->GetWnd(), nullptr);
    EXPECT_EQ(pCheck->GetWnd()->GetCheck(), 0);
    // The answer must be set before the properties are opened, since that call returns only after
    // the dialog has closed.
    AnswerModal<CCustCtrlCheckBoxPropDlg>([this](CCustCtrlCheckBoxPropDlg& dialog) {
        Click(dialog, CCustCtrlCheckBoxPropDlg::ID_CHECKED);
        PressButton(dialog, wxID_OK);
    });
    pEditor->ShowControlProperties(pCheck);
    EXPECT_EQ(pCheck->m_Checked, 1);
    // The editor has passed the new state on to the window that already exists, with no further
    // call from the test.
    EXPECT_EQ(pCheck->GetWnd()->GetCheck(), 1);
}
