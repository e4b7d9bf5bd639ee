/*
 * Checks a screen with a list box between two instruction texts. The layout fills all three from
 * the message table and shares out the height so that the list keeps half of the area. If one of
 * the controls is missing, the layout stops before it touches the others.
 */
#include "screens/TSYScreenListBox.h"

#include "screens/TSYCtrlListBox.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/KindFixture.h"

#include <gtest/gtest.h>

namespace {
using ListBoxScreenTest = KindFixtureT<CTSYScreenListBox>;
}

TEST_F(ListBoxScreenTest, ANewScreenShowsItsInstructionsAboveAnEmptyList)
{
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(203).m_TabOrder, 1);
    EXPECT_EQ(Ctrl<CTSYCtrlListBox>(1400).m_TabOrder, 2);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).m_TabOrder, 3);
    LayOut();
    EXPECT_STREQ(Ctrl<CTSYCtrlStaticText>(203).GetText(), "Please select one of the following options:");
    EXPECT_STREQ(Ctrl<CTSYCtrlStaticText>(204).GetText(), "");
    EXPECT_EQ(Ctrl<CTSYCtrlListBox>(1400).GetCount(), 0);
}

TEST_F(ListBoxScreenTest, TheListsItemsAreTheLinesOfItsMessage)
{
    // The list has no item storage of its own in the table: each line of this one message becomes
    // an item.
    SetText("IDS_CTRL_LISTBOX", "Typical\r\nCustom");
    LayOut();
    const auto& items = Ctrl<CTSYCtrlListBox>(1400).GetItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_STREQ(items[1].m_strText, "Custom");
}

TEST_F(ListBoxScreenTest, TheListKeepsHalfOfTheAreaTheTallerTextLosingFirst)
{
    UseTextLine(10);
    SetText("IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS", std::string(6 * 50, 'a').c_str());  // 60
    SetText("IDS_CTRL_STATICTEXT_BOTTOMINSTRUCTIONS", std::string(5 * 50, 'b').c_str());  // 50
    // Of 200 pixels the list keeps 100, and two gaps take 10. The texts want 60 + 50 but have 90,
    // so the taller shrinks to 50 first and then both go down to 45.
    LayOutArea(CRect(0, 100, 300, 300));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(203).GetRect(), CRect(0, 100, 300, 145));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).GetRect(), CRect(0, 255, 300, 300));
    EXPECT_EQ(Ctrl<CTSYCtrlListBox>(1400).GetRect(), CRect(0, 150, 300, 250));
}

TEST_F(ListBoxScreenTest, AMissingControlEndsTheLayoutAfterTheButtons)
{
    // A marker rectangle that no layout would produce. Finding it unchanged, with the message ID
    // still as text, shows that the layout ended early.
    Ctrl<CTSYCtrlStaticText>(203).m_Rect = CRect(1, 1, 2, 2);
    CTSYCtrlBase* pList = m_Screen.FindControlByID(1400);
    m_Screen.GetControlList().RemoveAt(m_Screen.GetControlList().Find(pList));
    delete pList;
    LayOut();
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(203).GetRect(), CRect(1, 1, 2, 2));
    EXPECT_STREQ(Ctrl<CTSYCtrlStaticText>(203).GetText(), "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS");
}
