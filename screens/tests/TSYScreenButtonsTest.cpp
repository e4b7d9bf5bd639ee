/*
 * Tests the buttons screen from its starting state through layout and removal to saving and
 * reading back. After the test of a new screen, each test picks numbers with Use, then edits, lays
 * out or saves the screen and looks at the controls or the output. Numbers count from zero but
 * text names from one, so number 5 goes with the texts ending in 06.
 */
#include "screens/TSYScreenButtons.h"

#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/ItemKindFixture.h"

#include <gtest/gtest.h>

namespace {

// Number n owns description 211 + n and button 121 + n, so number 2 is the pair 213 and 123.
class ButtonsScreenTest : public ItemKindFixtureT<CTSYScreenButtons, 211, 121> {};

}  // namespace

TEST_F(ButtonsScreenTest, ANewScreenHasSixHiddenButtonsWithTheirDescriptions)
{
    EXPECT_EQ(m_Screen.m_Width, 90);
    EXPECT_EQ(m_Screen.m_Height, 25);
    // Six buttons, six descriptions and the top and bottom texts make 14. The pairs take tab
    // orders 1 to 12, which leaves 13 for the bottom text.
    EXPECT_EQ(m_Screen.GetControlList().GetCount(), 4 + 14);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).m_TabOrder, 13);
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        const auto& button = Ctrl<CTSYCtrlButton>(121 + n);
        EXPECT_FALSE(button.m_FTButton);
        EXPECT_FALSE(button.m_Visible || button.m_Enabled);
        EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(211 + n).m_TabOrder, 1 + 2 * n);
        EXPECT_EQ(button.m_TabOrder, 2 + 2 * n);
    }
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_01"), "Button 01");
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_LABEL_06"), "Description 06");
    CTSYScreenButtons fresh;
    CTSYLanguageFile table;
    fresh.SetDefaultMessages(table);
    EXPECT_EQ(TableText(table, "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS"), "Please click one of the buttons below:");
}

TEST_F(ButtonsScreenTest, ButtonsStandInAColumnWithTheirDescriptionsBeside)
{
    Use({2, 0});
    SetText("IDS_CTRL_STATICTEXT_LABEL_01", std::string(3 * 33, 'd').c_str());  // 3 lines beside the button
    LayOutArea(CRect(0, 0, 300, 300));
    // The list order sets the rows, so number 2 comes first. Its row starts at 20 and is 25 high;
    // a gap of 10 puts the next at 55. Descriptions start at 90 + 10 = 100, and the three-line one
    // makes its row 30 high instead of 25.
    EXPECT_EQ(Rect(123), CRect(0, 20, 90, 45));
    EXPECT_EQ(Rect(213), CRect(100, 20, 300, 30));
    EXPECT_EQ(Rect(121), CRect(0, 55, 90, 80));
    EXPECT_EQ(Rect(211), CRect(100, 55, 300, 85));
    EXPECT_EQ(Rect(204), CRect(0, 290, 300, 300));
    EXPECT_STREQ(Ctrl<CTSYCtrlButton>(123).GetText(), "Button 03");
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(123).m_TabOrder, 2);
    EXPECT_EQ(Ctrl<CTSYCtrlButton>(121).m_TabOrder, 4);
}

TEST_F(ButtonsScreenTest, StoredSizesAreKeptUsableByTheLayout)
{
    Use({0});
    m_Screen.m_Width = 1000;
    m_Screen.m_Height = 0;
    LayOutArea(CRect(0, 0, 300, 300));
    // Width 1000 is cut to the area's 300 and height 0 is raised to 10, which leaves the
    // description no room at the right edge.
    EXPECT_EQ(Rect(121), CRect(0, 20, 300, 30));
    EXPECT_EQ(Rect(211).left, 300);
    m_Screen.m_Width = -5;
    LayOutArea(CRect(0, 0, 300, 300));
    EXPECT_EQ(Rect(121).Width(), 10);
}

TEST_F(ButtonsScreenTest, RowsBelowTheAreaAreHiddenWithTheBottomText)
{
    Use({0, 1, 2});
    // Three rows of 25 with two gaps of 10 need 95, more than the 80 here, while two need only 60.
    LayOutArea(CRect(0, 0, 300, 80));
    EXPECT_TRUE(Ctrl<CTSYCtrlButton>(121).m_Visible);
    EXPECT_TRUE(Ctrl<CTSYCtrlButton>(122).m_Visible);
    EXPECT_FALSE(Ctrl<CTSYCtrlButton>(123).m_Visible);
    EXPECT_FALSE(Ctrl<CTSYCtrlStaticText>(213).m_Visible);
    EXPECT_FALSE(Ctrl<CTSYCtrlStaticText>(204).m_Visible);
}

TEST_F(ButtonsScreenTest, RemovingANumberRestoresItsButton)
{
    Use({0, 1, 2, 3, 4, 5});
    EXPECT_FALSE(m_Screen.AddItemIndex(0));
    Ctrl<CTSYCtrlButton>(122).m_Enabled = FALSE;
    Ctrl<CTSYCtrlButton>(122).SetText("edited");
    m_Screen.RemoveItemIndex(1);
    // The later numbers move up to close the gap, so the sixth slot becomes empty.
    EXPECT_EQ(m_Screen.GetItems().GetUsed(), (std::vector<int>{0, 2, 3, 4, 5}));
    EXPECT_EQ(m_Screen.GetItems().GetAt(5), kEmptySlot);
    EXPECT_STREQ(Ctrl<CTSYCtrlButton>(122).GetText(), "Button 02");
    EXPECT_TRUE(Ctrl<CTSYCtrlButton>(122).m_Enabled);
    m_Screen.ClearItemIndexes();
    // Clearing empties the slots but GetCount still gives 5, so a count above zero does not show
    // that a number is in use.
    EXPECT_EQ(m_Screen.GetItems().GetCount(), 5);
    EXPECT_EQ(m_Screen.GetItems().GetAt(0), kEmptySlot);
}

TEST_F(ButtonsScreenTest, SavingKeepsOnlyTheTextsOfUsedButtonsInTheFile)
{
    Use({5});
    const std::string strXML = ScreenXML(m_Screen);
    EXPECT_NE(strXML.find("<IDS_CTRL_BUTTON_06>Button 06</IDS_CTRL_BUTTON_06>"), std::string::npos);
    EXPECT_NE(strXML.find("IDS_CTRL_STATICTEXT_LABEL_06"), std::string::npos);
    EXPECT_EQ(strXML.find("IDS_CTRL_BUTTON_01"), std::string::npos);
    EXPECT_EQ(strXML.find("IDS_CTRL_STATICTEXT_LABEL_05"), std::string::npos);
    // Saving leaves unused texts out of the output only; the screen must still have them
    // afterwards.
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_01"), "Button 01");
}

TEST_F(ButtonsScreenTest, ItsFieldsTravelInBothFormsInTheirOrder)
{
    Use({0, 5});
    m_Screen.m_Height = 30;
    m_Screen.m_Width = 120;
    EXPECT_NE(ScreenXML(m_Screen).find("<NumButtons>2</NumButtons>\r\n<Button0>0</Button0>\r\n<Button1>5</Button1>\r\n"
                                       "<Height>30</Height>\r\n<Width>120</Width>\r\n<Events>"),
              std::string::npos);
    // Six 32-bit values fill the 24 bytes; from the second on they are the count, both numbers,
    // then height before width.
    EXPECT_EQ(TailBytes(m_Screen, 24), Int32Bytes({1, 2, 0, 5, 30, 120}));
    for (const auto& pRead : {ReadBackXML(m_Screen), ReadBackBinary(m_Screen)}) {
        ASSERT_NE(pRead, nullptr);
        const auto& read = static_cast<const CTSYScreenButtons&>(*pRead);
        EXPECT_EQ(read.GetItems().GetUsed(), (std::vector<int>{0, 5}));
        EXPECT_EQ(read.m_Height, 30);
        EXPECT_EQ(read.m_Width, 120);
    }
}
