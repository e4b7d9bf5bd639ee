/*
 * Tests the check boxes screen: defaults, layout in columns, removal of a number, and both stored
 * forms. Number n stands for control 1300 + n and for the caption numbered n + 1, so number 4 is
 * control 1304 with "Option 05". The order in which Use gets the numbers matters, since it sets
 * the place on the screen, the tab order and the order in the stored list.
 */
#include "screens/TSYScreenCheckBoxes.h"

#include "screens/TSYCtrlCheckBox.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/ItemKindFixture.h"

#include <gtest/gtest.h>

namespace {

class CheckBoxesScreenTest : public ItemKindFixtureT<CTSYScreenCheckBoxes, 1300> {};

}  // namespace

TEST_F(CheckBoxesScreenTest, ANewScreenHasThirtyTwoHiddenCheckBoxesWithTheirOwnVariables)
{
    // 32 check boxes plus the top and bottom texts make 34, with tab orders 0 for the top text, 1
    // to 32 for the boxes and 33 for the bottom text.
    EXPECT_EQ(m_Screen.GetControlList().GetCount(), 4 + 34);
    EXPECT_EQ(m_Screen.m_Cols, 1);
    EXPECT_EQ(m_Screen.m_Distribute, 0);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(203).m_TabOrder, 0);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).m_TabOrder, 33);
    for (int n = 0; n < 32; ++n) {
        SCOPED_TRACE(n);
        const auto& check = Ctrl<CTSYCtrlCheckBox>(1300 + n);
        EXPECT_EQ(check.m_TabOrder, 1 + n);
        EXPECT_FALSE(check.m_Visible);
        EXPECT_FALSE(check.m_Enabled);
        EXPECT_EQ(check.m_Checked, 0);
        // The precision .2 pads with a zero, so the names run from check01 to check32.
        EXPECT_STREQ(check.m_Variable, FormatKindID("check%.2d", n + 1));
    }
    EXPECT_EQ(Text("IDS_CTRL_CHECK_BOX_01"), "Option 01");
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS"), "Top");
    // The fixture's own screen has "Top" as its top text, so the default wording is checked on a
    // separate screen that fills its own table.
    CTSYScreenCheckBoxes fresh;
    CTSYLanguageFile table;
    fresh.SetDefaultMessages(table);
    EXPECT_EQ(TableText(table, "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS"), "Please select from the following options:");
}

TEST_F(CheckBoxesScreenTest, CheckBoxesAreLaidOutInColumnsAndLimitedToTheirColumnsWidth)
{
    m_Screen.m_Cols = 2;
    m_Screen.m_Distribute = 1;
    Use({3, 0, 7});
    Ctrl<CTSYCtrlCheckBox>(1300).m_Checked = 1;
    LayOutArea(CRect(0, 0, 405, 300));
    // Two columns with a gap of 5 share the width: (405 - 5) / 2 = 200, so the second starts at
    // 205. With m_Distribute at 1 the list fills a row before going down: 3 and 0 side by side,
    // then 7 at 25 + 12 + 5 = 42.
    EXPECT_EQ(Rect(1303), CRect(0, 25, 200, 37));
    EXPECT_EQ(Rect(1300), CRect(205, 25, 405, 37));
    EXPECT_EQ(Rect(1307), CRect(0, 42, 200, 54));
    EXPECT_EQ(Rect(204), CRect(0, 290, 405, 300));
    EXPECT_EQ(Ctrl<CTSYCtrlCheckBox>(1300).m_TabOrder, 2);
    EXPECT_EQ(Ctrl<CTSYCtrlCheckBox>(1300).m_Checked, 1);  // its own state stays
    EXPECT_TRUE(Ctrl<CTSYCtrlCheckBox>(1307).m_bWidthLimit);
    EXPECT_EQ(Ctrl<CTSYCtrlCheckBox>(1307).m_nWidthLimit, 200);
    EXPECT_STREQ(Ctrl<CTSYCtrlCheckBox>(1307).GetText(), "Option 08");
    EXPECT_FALSE(Ctrl<CTSYCtrlCheckBox>(1301).m_bWidthLimit);  // not in use
}

TEST_F(CheckBoxesScreenTest, DownTheColumnsIsTheDefaultAndAColumnCountOfZeroIsOne)
{
    m_Screen.m_Cols = 0;
    Use({0, 1});
    LayOutArea(CRect(0, 0, 300, 300));
    // The corrected count is written back to the field, not just used for the layout.
    EXPECT_EQ(m_Screen.m_Cols, 1);
    EXPECT_EQ(Rect(1300), CRect(0, 25, 300, 37));
    EXPECT_EQ(Rect(1301), CRect(0, 42, 300, 54));
}

TEST_F(CheckBoxesScreenTest, RemovingANumberGivesItsCheckBoxItsCaptionBack)
{
    Use({4, 9});
    auto& check = Ctrl<CTSYCtrlCheckBox>(1304);
    check.SetText("changed");
    check.m_Enabled = FALSE;
    // The argument is the number itself, not its position in the list: 4 stands at position 0
    // here. The control outlives the removal, so the reference taken above can still be read.
    m_Screen.RemoveItemIndex(4);
    EXPECT_EQ(m_Screen.GetItems().GetUsed(), std::vector<int>{9});
    EXPECT_STREQ(check.GetText(), "Option 05");
    EXPECT_TRUE(check.m_Enabled);
    // A box that was removed ends up visible and enabled, unlike the boxes of a new screen.
    EXPECT_TRUE(check.m_Visible);
    EXPECT_EQ(m_Screen.GetItems().GetFreeNumber(), 0);
}

TEST_F(CheckBoxesScreenTest, SavingKeepsOnlyTheCaptionsOfUsedCheckBoxesInTheFile)
{
    Use({1});
    const std::string strXML = ScreenXML(m_Screen);
    EXPECT_NE(strXML.find("<IDS_CTRL_CHECK_BOX_02>Option 02</IDS_CTRL_CHECK_BOX_02>"), std::string::npos);
    EXPECT_EQ(strXML.find("IDS_CTRL_CHECK_BOX_01"), std::string::npos);
    EXPECT_EQ(Text("IDS_CTRL_CHECK_BOX_01"), "Option 01");
    // The last caption is checked too, as unused texts must survive a save at both ends of the
    // range.
    EXPECT_EQ(Text("IDS_CTRL_CHECK_BOX_32"), "Option 32");
}

TEST_F(CheckBoxesScreenTest, ItsFieldsTravelInBothFormsInTheirOrder)
{
    Use({6, 2});
    m_Screen.m_Cols = 3;
    m_Screen.m_Distribute = 1;
    EXPECT_NE(ScreenXML(m_Screen).find("<NumCheckBoxes>2</NumCheckBoxes>\r\n<CheckBox0>6</CheckBox0>\r\n"
                                       "<CheckBox1>2</CheckBox1>\r\n<Cols>3</Cols>\r\n<Distribute>1</Distribute>\r\n"
                                       "<Events>"),
              std::string::npos);
    // The list is stored as 6, 2 and not sorted, followed by the columns and then m_Distribute.
    EXPECT_EQ(TailBytes(m_Screen, 24), Int32Bytes({1, 2, 6, 2, 3, 1}));
    for (const auto& pRead : {ReadBackXML(m_Screen), ReadBackBinary(m_Screen)}) {
        // ASSERT_NE ends the test on a null result, before the next line dereferences it.
        ASSERT_NE(pRead, nullptr);
        const auto& read = static_cast<const CTSYScreenCheckBoxes&>(*pRead);
        EXPECT_EQ(read.GetItems().GetUsed(), (std::vector<int>{6, 2}));
        EXPECT_EQ(read.m_Cols, 3);
        EXPECT_EQ(read.m_Distribute, 1);
    }
}
