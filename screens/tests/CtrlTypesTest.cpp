#include "screens/CtrlTypes.h"

#include <gtest/gtest.h>

TEST(CtrlTypesTest, TablesGiveNamesFirstIDsAndSizesByType)
{
    struct {
        int nType;
        const char* pszName;
        const char* pszDisplay;
        int nFirstID;
        int cx;
        int cy;
    } const rows[] = {
        {1, "Button", "Button", 121, 90, 25},
        {2, "StaticText", "Text", 211, 175, 50},
        {3, "ScrollingText", "Scrollable Text", 400, 200, 200},
        {4, "ComboBox", "Combo Box", 502, 90, 21},
        {5, "RadioButton", "Radio Button", 604, 90, 18},
        {6, "EditField", "Edit", 821, 150, 20},
        {7, "ProgressBar", "Progress Bar", 900, 175, 16},
        {8, "SelectPackages", "Select Package Tree", 1000, 200, 200},
        {9, "Category", "", -99, 50, 16},
        {10, "CheckBox", "Check Box", 1300, 90, 18},
        {11, "ListBox", "List Box", 1400, 200, 200},
        {12, "GroupBox", "Group Box", 1600, 100, 100},
        {13, "NOT_FOUND", "", -99, 50, 16},
        {0, "NOT_FOUND", "", -99, 50, 16},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nType);
        EXPECT_STREQ(GetCtrlTypeName(row.nType), row.pszName);
        EXPECT_STREQ(GetCtrlTypeDisplayName(row.nType), row.pszDisplay);
        EXPECT_EQ(GetCtrlTypeFirstID(row.nType), row.nFirstID);
        EXPECT_EQ(GetCtrlTypeDefaultSize(row.nType), CSize(row.cx, row.cy));
    }
}

TEST(CtrlTypesTest, ItemNumbersCountFromTheFirstIDAndMayBeNegative)
{
    EXPECT_EQ(GetCtrlItemNumber(CTRL_TYPE_BUTTON, 121), 1);
    EXPECT_EQ(GetCtrlItemNumber(CTRL_TYPE_BUTTON, 125), 5);
    EXPECT_EQ(GetCtrlItemNumber(CTRL_TYPE_BUTTON, 100), -20);
    EXPECT_EQ(GetCtrlItemNumber(CTRL_TYPE_CATEGORY, 5), -99);
    EXPECT_EQ(GetCtrlIDFromItemNumber(CTRL_TYPE_EDIT_FIELD, 3), 823);
    EXPECT_EQ(GetCtrlIDFromItemNumber(CTRL_TYPE_CATEGORY, 3), -99);
}

TEST(CtrlTypesTest, PatternsAreFormattedWithTheItemNumberOnlyWhenTheyHoldOne)
{
    EXPECT_STREQ(FormatCtrlPattern(GetCtrlTypeMessageIDPattern(CTRL_TYPE_BUTTON), 1), "IDS_CTRL_BUTTON_01");
    EXPECT_STREQ(FormatCtrlPattern(GetCtrlTypeMessageIDPattern(CTRL_TYPE_BUTTON), -20), "IDS_CTRL_BUTTON_-20");
    EXPECT_STREQ(FormatCtrlPattern(GetCtrlTypeConstantPattern(CTRL_TYPE_EDIT_FIELD), 3), "CTRL_EDIT_03");
    EXPECT_STREQ(FormatCtrlPattern(GetCtrlTypeMessageIDPattern(CTRL_TYPE_LIST_BOX), 2), "IDS_CTRL_LISTBOX_02");
    EXPECT_STREQ(FormatCtrlPattern(GetCtrlTypeConstantPattern(CTRL_TYPE_LIST_BOX), 2), "CTRL_LIST_BOX_02");
    EXPECT_STREQ(FormatCtrlPattern(GetCtrlTypeMessageIDPattern(CTRL_TYPE_COMBO_BOX), 1),
                 "IDS_CTRL_COMBOBOX_01_DEFAULT");
    EXPECT_STREQ(FormatCtrlPattern("IDS_CTRL_BUTTON_%02d", -99), "IDS_CTRL_BUTTON_%02d");
    EXPECT_STREQ(FormatCtrlPattern(GetCtrlTypeMessageIDPattern(CTRL_TYPE_CATEGORY), 1), "");
}

TEST(CtrlTypesTest, DefaultTextsByType)
{
    struct {
        int nType;
        int nID;
        const char* pszText;
    } const rows[] = {
        {CTRL_TYPE_BUTTON, 121, "Button 01"},
        {CTRL_TYPE_RADIO_BUTTON, 606, "Option 03"},
        {CTRL_TYPE_CHECK_BOX, 1300, "Option 01"},
        {CTRL_TYPE_STATIC_TEXT, 211, "Your text goes here."},
        {CTRL_TYPE_SCROLLING_TEXT, 400, "Insert your text here..."},
        {CTRL_TYPE_GROUP_BOX, 1600, "GroupBox"},
        {CTRL_TYPE_EDIT_FIELD, 821, ""},
        {CTRL_TYPE_CATEGORY, 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nType);
        EXPECT_STREQ(GetCtrlTypeDefaultText(row.nType, row.nID), row.pszText);
    }
}
