/*
 * Checks the two lookups behind the insert commands: from a control name to its type number, and
 * from a command ID to its name and type. The two must agree for the whole range of insert
 * commands. A type of 0 means that the name or command inserts nothing.
 */
#include "screendesign/ScreenEditorCommands.h"

#include <gtest/gtest.h>

TEST(ScreenEditorCommandsTest, InsertNamesGiveTheirTypesComparedExactly)
{
    // The comparison is exact: pushbutton in lower case gives 0, as do the empty string and names
    // such as Bitmap, which have a command but no type.
    struct {
        const char* pszName;
        int nType;
    } const rows[] = {
        {"PushButton", 1},
        {"Text", 2},
        {"ScrollableText", 3},
        {"ComboBox", 4},
        {"RadioButton", 5},
        {"Edit", 6},
        {"ProgressBar", 7},
        {"SelectionTree", 8},
        {"CheckBox", 10},
        {"ListBox", 11},
        {"GroupBox", 12},
        {"Bitmap", 0},
        {"Line", 0},
        {"Icon", 0},
        {"DirectoryCombo", 0},
        {"DirectoryList", 0},
        {"ListView", 0},
        {"MaskedEdit", 0},
        {"PathEdit", 0},
        {"VolumeCostList", 0},
        {"VolumeSelectCombo", 0},
        {"RadioButtonGroup", 0},
        {"pushbutton", 0},
        {"Pointer", 0},
        {"", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(CtrlTypeFromName(row.pszName), row.nType);
    }
}

TEST(ScreenEditorCommandsTest, EachInsertCommandNamesItsTypeAndOnlyTheMenuOnesInsert)
{
    int nInserting = 0;
    // Relies on consecutive insert IDs: a number in the range without a name would give null and
    // stop the test.
    for (int nCommand = ID_INSERT_BITMAP; nCommand <= ID_INSERT_VOLUME_SELECT_COMBO; ++nCommand) {
        SCOPED_TRACE(nCommand);
        const char* pszName = CScreenEditorCommands::GetInsertTypeName(nCommand);
        ASSERT_NE(pszName, nullptr);
        EXPECT_EQ(CScreenEditorCommands::GetInsertType(nCommand), CtrlTypeFromName(pszName));
        nInserting += CScreenEditorCommands::GetInsertType(nCommand) != 0;
    }
    // Equals the number of names with a nonzero type in the test above.
    EXPECT_EQ(nInserting, 11);
    for (int nCommand : CScreenEditorCommands::kInsertMenu)
        EXPECT_NE(CScreenEditorCommands::GetInsertType(nCommand), 0);
    EXPECT_STREQ(CScreenEditorCommands::GetInsertTypeName(ID_INSERT_SELECTION_TREE), "SelectionTree");
    EXPECT_STREQ(CScreenEditorCommands::GetInsertTypeName(ID_INSERT_BITMAP), "Bitmap");
    // Outside the insert range the name is null and the type is 0.
    EXPECT_EQ(CScreenEditorCommands::GetInsertTypeName(ID_ORDER_TO_END), nullptr);
    EXPECT_EQ(CScreenEditorCommands::GetInsertType(ID_CTRL_PASTE), 0);
}
