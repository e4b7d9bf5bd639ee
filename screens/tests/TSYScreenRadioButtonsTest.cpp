/*
 * Checks a screen that offers up to 32 radio buttons and places the numbers in use in one to four
 * columns. A number n stands for control 604 + n and for the text whose key ends in n + 1, so
 * number 5 is control 609 with "Option 06". The layout tests fill the slots with Use(), set the
 * column fields, lay out the screen and then read back rectangles and control states. The others
 * follow the slot list through removal, clicks, saving and reading.
 */
#include "screens/TSYScreenRadioButtons.h"

#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYCtrlRadioButton.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/ItemKindFixture.h"

#include <gtest/gtest.h>

namespace {

// Texts and radio lines 10 pixels: each radio button 12 high, 5 below the one above.
class RadioButtonsScreenTest : public ItemKindFixtureT<CTSYScreenRadioButtons, 604> {};

}  // namespace

TEST_F(RadioButtonsScreenTest, ANewScreenHasThirtyFourControlsOfItsOwnInTabOrder)
{
    EXPECT_EQ(m_Screen.GetControlList().GetCount(), 4 + 34);
    EXPECT_EQ(m_Screen.GetItems().GetCount(), 0);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(203).m_TabOrder, 0);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).m_TabOrder, 33);
    for (int n = 0; n < 32; ++n) {
        SCOPED_TRACE(n);
        const auto& radio = Ctrl<CTSYCtrlRadioButton>(604 + n);
        EXPECT_EQ(radio.m_TabOrder, 1 + n);
        EXPECT_FALSE(radio.m_Visible);
        EXPECT_FALSE(radio.m_Enabled);
        EXPECT_TRUE(radio.m_Group);
        EXPECT_EQ(radio.m_StartID, 604);
        EXPECT_EQ(radio.m_EndID, 635);
    }
    EXPECT_EQ(m_Screen.m_Cols, 4);
    EXPECT_EQ(m_Screen.m_Distribute, 1);
    EXPECT_EQ(m_Screen.m_DefaultSelection, -99);
    EXPECT_STREQ(m_Screen.m_Variable, "%RadioSelection%");
    EXPECT_EQ(Text("IDS_CTRL_RADIO_BUTTON_32"), "Option 32");
}

TEST_F(RadioButtonsScreenTest, RowByRowFillsEachRowAcrossTheColumns)
{
    m_Screen.m_Cols = 2;
    m_Screen.m_DefaultSelection = 609;
    // Slot order, not number order, decides position and tab order: 609 comes second and 606
    // third.
    Use({0, 5, 2});
    // Two columns share the width less one gap of 5: (405 - 5) / 2 = 200, so the second starts at
    // 205. Rows are 12 + 5 = 17 apart, hence 25 and 42.
    LayOutArea(CRect(0, 0, 405, 300));
    EXPECT_EQ(Rect(604), CRect(0, 25, 200, 37));
    EXPECT_EQ(Rect(609), CRect(205, 25, 405, 37));
    EXPECT_EQ(Rect(606), CRect(0, 42, 200, 54));
    EXPECT_EQ(Rect(204), CRect(0, 290, 405, 300));
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(609).m_TabOrder, 2);
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(606).m_TabOrder, 3);
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(609).m_Checked, 1);
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(604).m_Checked, 0);
    EXPECT_TRUE(Ctrl<CTSYCtrlRadioButton>(609).m_bWidthLimit);
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(609).m_nWidthLimit, 200);
    EXPECT_STREQ(Ctrl<CTSYCtrlRadioButton>(609).GetText(), "Option 06");
}

TEST_F(RadioButtonsScreenTest, ColumnByColumnFillsTheFirstColumnDownToTheLowerLimit)
{
    m_Screen.m_Cols = 2;
    m_Screen.m_Distribute = 0;
    Use({0, 1, 2});
    // A third button in the first column would cover 59 to 71 and run into the bottom text, which
    // starts at 60, so 606 goes to the top of the second column.
    LayOutArea(CRect(0, 0, 405, 70));
    EXPECT_EQ(Rect(604), CRect(0, 25, 200, 37));
    EXPECT_EQ(Rect(605), CRect(0, 42, 200, 54));
    EXPECT_EQ(Rect(606), CRect(205, 25, 405, 37));
    EXPECT_EQ(Rect(204), CRect(0, 60, 405, 70));
    EXPECT_TRUE(Ctrl<CTSYCtrlStaticText>(204).m_Visible);
}

TEST_F(RadioButtonsScreenTest, ColumnCountsOutsideOneToFourAreCorrectedByTheLayout)
{
    // Naming std::pair in the first element lets the compiler deduce the type of the other braced
    // pairs.
    for (auto [nStored, nUsed] : {std::pair{6, 4}, {0, 1}, {-3, 1}}) {
        SCOPED_TRACE(nStored);
        m_Screen.m_Cols = nStored;
        // The count so far serves as the next number, so a pass does not add one that is already
        // there.
        Use({static_cast<int>(m_Screen.GetItems().GetCount())});
        LayOutArea(CRect(0, 0, 400, 300));
        EXPECT_EQ(m_Screen.m_Cols, nUsed);
    }
}

TEST_F(RadioButtonsScreenTest, RadioButtonsThatDoNotFitAreHiddenAndTheBottomTextWithThem)
{
    Use({0, 1, 2, 3, 4, 5});
    m_Screen.m_Cols = 1;
    // At a spacing of 17 from 25 down, the third button would end at 71, beyond 60. The checks ask
    // only that a visible button ends inside the area and that at least one is hidden, without
    // fixing which.
    LayOutArea(CRect(0, 0, 300, 60));
    int nHidden = 0;
    for (int n = 0; n < 6; ++n) {
        const auto& radio = Ctrl<CTSYCtrlRadioButton>(604 + n);
        EXPECT_TRUE(!radio.m_Visible || radio.GetRect().bottom <= 60) << n;
        nHidden += !radio.m_Visible;
    }
    EXPECT_GT(nHidden, 0);
    EXPECT_FALSE(Ctrl<CTSYCtrlStaticText>(204).m_Visible);
}

TEST_F(RadioButtonsScreenTest, RemovingANumberGivesItsButtonItsTextBackAndMovesTheRestUp)
{
    Use({0, 2, 5});
    auto& radio = Ctrl<CTSYCtrlRadioButton>(606);
    // The removal must undo both changes: the text returns to its default and the button becomes
    // visible, although the buttons of a new screen start hidden.
    radio.m_Visible = FALSE;
    radio.SetText("edited");
    m_Screen.RemoveItemIndex(2);
    EXPECT_EQ(m_Screen.GetItems().GetUsed(), (std::vector<int>{0, 5}));
    EXPECT_STREQ(radio.GetText(), "Option 03");
    EXPECT_TRUE(radio.m_Visible);
    EXPECT_TRUE(radio.m_Enabled);
    m_Screen.RemoveItemIndex(7);  // not in use
    EXPECT_EQ(m_Screen.GetItems().GetCount(), 2);
    // The loop passes 5 although it is already in use and expects success, so adding does not
    // refuse duplicates. Its 30 calls on top of 0 and 5 fill the 32 slots, and that is why the
    // next call fails: number 1 itself is not in use.
    for (int n = 2; n < 32; ++n)
        ASSERT_TRUE(m_Screen.AddItemIndex(n));
    EXPECT_FALSE(m_Screen.AddItemIndex(1));  // all 32 slots used
}

TEST_F(RadioButtonsScreenTest, AClickOnACheckedButtonSetsTheVariableAndTheDefaultSelection)
{
    Use({2});
    auto& radio = Ctrl<CTSYCtrlRadioButton>(606);
    radio.m_Enabled = TRUE;
    radio.m_Checked = 1;
    CScreenCtrlMsg click(606, CTRLMSG_CLICK);
    m_Screen.OnCtrlMessage(&click);
    EXPECT_EQ(m_Screen.m_DefaultSelection, 606);
    ASSERT_EQ(m_Document.m_SetCalls.size(), 1u);
    EXPECT_EQ(m_Document.m_SetCalls[0].strName, "%RadioSelection%");
    EXPECT_EQ(m_Document.m_SetCalls[0].strValue, "606");
    EXPECT_EQ(m_Document.m_SetCalls[0].nType, 10);
    EXPECT_FALSE(click.m_bHandled);
    EXPECT_EQ(m_Screen.m_Runs.size(), 1u);  // then "On Ctrl Message"

    // A click for 605 still moves the default selection, though 605 is not in use. With 606
    // disabled, the variable is not set a second time.
    radio.m_Enabled = FALSE;
    CScreenCtrlMsg disabled(605, CTRLMSG_CLICK);
    m_Screen.OnCtrlMessage(&disabled);
    EXPECT_EQ(m_Screen.m_DefaultSelection, 605);
    EXPECT_EQ(m_Document.m_SetCalls.size(), 1u);
    EXPECT_STREQ(m_Screen.GetKindVariable(), "%RadioSelection%");
}

TEST_F(RadioButtonsScreenTest, SavingDropsTheTextsOfUnusedNumbersAndAddsThemBackAfterwards)
{
    Use({0, 5});
    // Number 5 is in use, so its edited text must survive the saving, whereas an unused text comes
    // back as its default.
    SetText("IDS_CTRL_RADIO_BUTTON_06", "Six");
    const std::string strXML = ScreenXML(m_Screen);
    EXPECT_NE(strXML.find("<IDS_CTRL_RADIO_BUTTON_01>Option 01</IDS_CTRL_RADIO_BUTTON_01>"), std::string::npos);
    EXPECT_NE(strXML.find("<IDS_CTRL_RADIO_BUTTON_06>Six</IDS_CTRL_RADIO_BUTTON_06>"), std::string::npos);
    EXPECT_EQ(strXML.find("IDS_CTRL_RADIO_BUTTON_02"), std::string::npos);
    EXPECT_EQ(Text("IDS_CTRL_RADIO_BUTTON_02"), "Option 02");
    EXPECT_EQ(Text("IDS_CTRL_RADIO_BUTTON_06"), "Six");
}

TEST_F(RadioButtonsScreenTest, ItsFieldsTravelInBothFormsInTheirOrder)
{
    Use({0, 5});
    m_Screen.m_Cols = 2;
    m_Screen.m_Distribute = 0;
    m_Screen.m_DefaultSelection = 609;
    m_Screen.m_Variable = "%Pick%";
    EXPECT_NE(ScreenXML(m_Screen).find("<NumRadioButtons>2</NumRadioButtons>\r\n<Radio0>0</Radio0>\r\n"
                                       "<Radio1>5</Radio1>\r\n<Cols>2</Cols>\r\n<Distribute>0</Distribute>\r\n"
                                       "<DefaultSelection>609</DefaultSelection>\r\n<Variable>%Pick%</Variable>\r\n"
                                       "<Events>"),
              std::string::npos);
    // After a leading 1 come the count 2, the slots 0 and 5, the columns, the distribution and the
    // default selection. The archive writes a short CString as one length byte and its characters,
    // so the variable name takes 1 + 6 bytes.
    Bytes tail = Int32Bytes({1, 2, 0, 5, 2, 0, 609});
    tail.push_back(6);
    for (char ch : std::string("%Pick%"))
        tail.push_back(static_cast<BYTE>(ch));
    EXPECT_EQ(TailBytes(m_Screen, tail.size()), tail);
    for (const auto& pRead : {ReadBackXML(m_Screen), ReadBackBinary(m_Screen)}) {
        ASSERT_NE(pRead, nullptr);
        const auto& read = static_cast<const CTSYScreenRadioButtons&>(*pRead);
        EXPECT_EQ(read.GetItems().GetUsed(), (std::vector<int>{0, 5}));
        EXPECT_EQ(read.m_Cols, 2);
        EXPECT_EQ(read.m_Distribute, 0);
        EXPECT_EQ(read.m_DefaultSelection, 609);
        EXPECT_STREQ(read.m_Variable, "%Pick%");
    }
}
