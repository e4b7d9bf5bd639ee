/*
 * Checks how a custom screen control is turned into the contents of its property dialog and back.
 * Building CCustCtrlProps from a control picks the dialog, title, help topic and text fields by
 * the control's type and copies its values. Changes then stay in the props object until
 * ApplyToControl writes them to the control. The rules for opening fields, the file filters and
 * the import messages are static and need no control.
 */
#include "screendesign/CustCtrlProps.h"

#include "screens/ControlFactory.h"
#include "screens/TSYCtrlCheckBox.h"
#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlListBox.h"
#include "screens/TSYCtrlProgressBar.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYCtrlStaticText.h"

#include "common/VLTextFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Item number 2 is what puts the 02 into the message IDs expected below. The new control is used
// at once, so nType has to be a type the factory can create; the caller owns the result.
std::unique_ptr<CTSYCtrlBase> MakeSecond(int nType)
{
    std::unique_ptr<CTSYCtrlBase> pCtrl(CreateControlByType(nType));
    pCtrl->SetItemNumber(2);
    return pCtrl;
}

// Joins field ID and message ID into one string, such as "1891 IDS_CTRL_BUTTON_02", so that one
// vector comparison covers both IDs, their number and their order.
std::vector<std::string> FieldTexts(const CCustCtrlProps& props)
{
    std::vector<std::string> fields;
    for (const SCustCtrlTextField& field : props.GetTextFields())
        fields.push_back(std::to_string(field.nFieldId) + " " + static_cast<const char*>(field.strMessageID));
    return fields;
}

}  // namespace

TEST(CustCtrlPropsTest, EachTypeHasItsDialogTitleHelpTopicAndTextFields)
{
    // Types 1, 5 and 12 share dialog 1449 and differ in title, help topic and message ID. An ID of
    // 0 is expected where a type has no such field: the enabled ID of type 2, and both IDs of type
    // 8, which has no text fields either.
    struct {
        int nType;
        int nDialogId;
        const char* pszTitle;
        const char* pszHelp;
        int nVisibleId;
        int nEnabledId;
        std::vector<std::string> fields;
    } const rows[] = {
        {1, 1449, "Button Properties", "CUSTOM_BUTTON_PROPERTIES", 1364, 1363, {"1891 IDS_CTRL_BUTTON_02"}},
        {5,
         1449,
         "Radio Button Properties",
         "CUSTOM_RADIO_BUTTON_PROPERTIES",
         1364,
         1363,
         {"1891 IDS_CTRL_RADIO_BUTTON_02"}},
        {12, 1449, "Group Box Properties", "CUSTOM_GROUP_BOX_PROPERTIES", 1364, 1363, {"1891 IDS_CTRL_GROUP_BOX_02"}},
        {2, 1451, "Text Properties", "CUSTOM_STATIC_TEXT_PROPERTIES", 1364, 0, {"1891 IDS_CTRL_STATICTEXT_LABEL_02"}},
        {3,
         1455,
         "Scrollable Text Properties",
         "CUSTOM_SCROLLABLE_TEXT_PROPERTIES",
         1364,
         1363,
         {"1084 IDS_CTRL_SCROLLTEXT_BODY_02", "1545 IDS_CTRL_SCROLLTEXT_FILE_02"}},
        {4,
         1452,
         "Combo Box Properties",
         "CUSTOM_COMBO_BOX_PROPERTIES",
         1013,
         1012,
         {"1677 IDS_CTRL_COMBOBOX_02_DEFAULT", "1795 IDS_CTRL_COMBOBOX_02_ITEMS"}},
        {6,
         1453,
         "Edit Properties",
         "CUSTOM_EDIT_FIELD_PROPERTIES",
         1013,
         1012,
         {"1677 IDS_CTRL_EDIT_02", "1682 IDS_CTRL_EDIT_MASK_02", "1683 IDS_CTRL_EDIT_MASK_PLACE_HOLDER_02"}},
        {7,
         1456,
         "Progress Bar Properties",
         "CUSTOM_PROGRESS_BAR_PROPERTIES",
         1364,
         1363,
         {"1891 IDS_CTRL_PROGRESS_BAR_02"}},
        {8, 1459, "Select Package Tree Properties", "CUSTOM_SELECT_PACKAGES_PROPERTIES", 0, 0, {}},
        {10, 1458, "Check Box Properties", "CUSTOM_CHECK_BOX_PROPERTIES", 1013, 1012, {"1873 IDS_CTRL_CHECK_BOX_02"}},
        {11, 1450, "List Box Properties", "CUSTOM_LIST_BOX_PROPERTIES", 1013, 1012, {"1795 IDS_CTRL_LISTBOX_02"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nType);
        std::unique_ptr<CTSYCtrlBase> pCtrl = MakeSecond(row.nType);
        const CCustCtrlProps props(*pCtrl);
        EXPECT_NE(props.GetDialog(), CUSTDLG_NONE);
        EXPECT_EQ(props.GetDialogId(), row.nDialogId);
        EXPECT_EQ(props.GetTitle(), row.pszTitle);
        EXPECT_STREQ(props.GetHelpTopic(), row.pszHelp);
        EXPECT_EQ(props.GetVisibleId(), row.nVisibleId);
        EXPECT_EQ(props.GetEnabledId(), row.nEnabledId);
        EXPECT_EQ(FieldTexts(props), row.fields);
    }
    // Type 9 has no row above; the static lookup answers for it without a control being created.
    EXPECT_EQ(CCustCtrlProps::GetDialogOf(9), CUSTDLG_NONE);
}

TEST(CustCtrlPropsTest, ValuesComeFromTheControlAndGoBackAfterOk)
{
    auto pEdit = MakeSecond(6);
    auto& edit = static_cast<CTSYCtrlEditField&>(*pEdit);
    // These values are set before the props object is built, because the constructor copies them.
    // m_Enabled is left alone, so the 1 expected for it is the state of a new control.
    edit.m_Mode = 1;
    edit.m_TextAlign = 2;
    edit.m_Variable = "%Name%";
    edit.m_Visible = FALSE;
    CCustCtrlProps props(edit);
    EXPECT_EQ(props.m_Mode, 1);
    EXPECT_EQ(props.m_TextAlign, 2);
    EXPECT_EQ(props.m_Variable, "%Name%");
    EXPECT_EQ(props.m_Visible, 0);
    EXPECT_EQ(props.m_Enabled, 1);
    // Mode 2 is the one mode for which IsMaskEnabled opens the mask, so it is set together with
    // mask and placeholder. The control keeps its old values until ApplyToControl.
    props.m_Mode = 2;
    props.m_Enabled = 0;
    props.m_Variable = "%Other%";
    props.m_strMask = "###-###";
    props.m_strPlaceholder = "_";
    props.ApplyToControl(edit);
    EXPECT_EQ(edit.m_Mode, 2);
    EXPECT_FALSE(edit.m_Enabled);
    EXPECT_EQ(edit.m_Variable, "%Other%");
    EXPECT_EQ(edit.GetMask(), "###-###");
    EXPECT_EQ(edit.GetPlaceholder(), "_");
    // The alignment was not changed in the props object, so writing the values back must leave the
    // 2 from the start.
    EXPECT_EQ(edit.m_TextAlign, 2);
}

// The type number passed to MakeSecond decides the class behind each static_cast, so the two have
// to be changed together: 4 combo box, 11 list box, 7 progress bar, 3 scrolling text, 2 static
// text, 10 check box.
TEST(CustCtrlPropsTest, EveryTypeRoundTripsItsOwnValues)
{
    auto pCombo = MakeSecond(4);
    CCustCtrlProps combo(*pCombo);
    combo.m_ComboType = 0;
    combo.m_Sorted = 1;
    combo.m_Lines = 9;
    combo.ApplyToControl(*pCombo);
    const auto& comboCtrl = static_cast<CTSYCtrlComboBox&>(*pCombo);
    EXPECT_EQ(comboCtrl.m_ComboType, 0);
    EXPECT_TRUE(comboCtrl.m_Sorted);
    EXPECT_EQ(comboCtrl.m_Lines, 9);

    auto pList = MakeSecond(11);
    CCustCtrlProps list(*pList);
    list.m_MultiSelect = 1;
    list.m_ListType = 1;
    list.ApplyToControl(*pList);
    EXPECT_TRUE(static_cast<CTSYCtrlListBox&>(*pList).m_MultiSelect);
    EXPECT_EQ(static_cast<CTSYCtrlListBox&>(*pList).m_ListType, 1);

    auto pBar = MakeSecond(7);
    CCustCtrlProps bar(*pBar);
    // A new bar starts with 1; checking that first proves that the 0 found after ApplyToControl
    // was really written. The scrolling text below does the same with m_SpecifyType.
    EXPECT_EQ(bar.m_XPStyleBars, 1);
    bar.m_Style = 1;
    bar.m_XPStyleBars = 0;
    bar.ApplyToControl(*pBar);
    EXPECT_EQ(static_cast<CTSYCtrlProgressBar&>(*pBar).m_Style, 1);
    EXPECT_FALSE(static_cast<CTSYCtrlProgressBar&>(*pBar).m_XPStyleBars);

    auto pScrolling = MakeSecond(3);
    CCustCtrlProps scrolling(*pScrolling);
    EXPECT_EQ(scrolling.m_SpecifyType, 1);
    scrolling.m_IsHTML = 1;
    scrolling.m_SpecifyType = 0;
    scrolling.ApplyToControl(*pScrolling);
    EXPECT_TRUE(static_cast<CTSYCtrlScrollingText&>(*pScrolling).m_IsHTML);
    EXPECT_EQ(static_cast<CTSYCtrlScrollingText&>(*pScrolling).m_SpecifyType, 0);

    auto pText = MakeSecond(2);
    CCustCtrlProps text(*pText);
    text.m_IsHeading = 1;
    text.ApplyToControl(*pText);
    EXPECT_TRUE(static_cast<CTSYCtrlStaticText&>(*pText).m_IsHeading);

    auto pCheck = MakeSecond(10);
    // Set on the control itself, so the 1 read from the props object shows the way in and the 0
    // afterwards the way back.
    static_cast<CTSYCtrlCheckBox&>(*pCheck).m_Checked = 1;
    CCustCtrlProps check(*pCheck);
    EXPECT_EQ(check.m_Checked, 1);
    check.m_Checked = 0;
    check.m_Variable = "%Agreed%";
    check.ApplyToControl(*pCheck);
    EXPECT_EQ(static_cast<CTSYCtrlCheckBox&>(*pCheck).m_Checked, 0);
    EXPECT_EQ(static_cast<CTSYCtrlCheckBox&>(*pCheck).m_Variable, "%Agreed%");
}

TEST(CustCtrlPropsTest, TheFieldRulesOpenOnlyWhatTheChoiceUses)
{
    for (int nMode : {0, 1, 2}) {
        SCOPED_TRACE(nMode);
        EXPECT_EQ(CCustCtrlProps::IsMaskEnabled(nMode), nMode == 2);
    }
    // The two choices exclude each other: 0 opens the file source and closes the typed text, 1
    // does the reverse.
    EXPECT_TRUE(CCustCtrlProps::IsFileSourceEnabled(0));
    EXPECT_FALSE(CCustCtrlProps::IsTypedTextEnabled(0));
    EXPECT_FALSE(CCustCtrlProps::IsFileSourceEnabled(1));
    EXPECT_TRUE(CCustCtrlProps::IsTypedTextEnabled(1));
    // Both filters hold the same three entries and only the first two change places. Each entry is
    // a caption and its patterns parted by a bar, and a double bar ends the list, as the MFC file
    // dialog expects.
    EXPECT_EQ(CCustCtrlProps::GetTextFileFilter(1),
              "HTML Files (*.htm;*.html)|*.htm;*.html|Text Files (*.txt;*.text)|*.txt;*.text|All Files (*.*)|*.*||");
    EXPECT_EQ(CCustCtrlProps::GetTextFileFilter(0),
              "Text Files (*.txt;*.text)|*.txt;*.text|HTML Files (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*||");
}

// The message is chosen by the result code alone, so the path need not exist. Texts are compared
// letter by letter, and any rewording has to be made here as well.
TEST(CustCtrlPropsTest, ImportFailuresNameTheFileWithTheirOwnMessage)
{
    struct {
        int nResult;
        const char* pszText;
    } const rows[] = {
        {TEXT_FILE_NOT_FOUND, "Error: The specified file: '/t/a.txt' could not be found."},
        {TEXT_FILE_CANNOT_OPEN, "Error: The specified file: '/t/a.txt' could not be opened."},
        {TEXT_FILE_TOO_LARGE, "Error: The specified file: '/t/a.txt' is to large to read."},
        {TEXT_FILE_HAS_NUL, "Error: The specified file: '/t/a.txt' could not be read."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nResult);
        EXPECT_EQ(CCustCtrlProps::FormatImportError(row.nResult, "/t/a.txt"), row.pszText);
    }
}
