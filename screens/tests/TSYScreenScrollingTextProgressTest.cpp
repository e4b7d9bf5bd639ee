/*
 * Checks a progress screen with a scrolling block between a top and a bottom text. Layout fits the
 * three into the area and fills the block from the text table only while it is empty, so a message
 * put there later is not overwritten. Further tests cover the controls of a new screen and show
 * that the installing mode survives both stored forms.
 */
#include "screens/TSYScreenScrollingTextProgress.h"

#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/KindFixture.h"

#include <gtest/gtest.h>

namespace {
using ScrollingTextProgressTest = KindFixtureT<CTSYScreenScrollingTextProgress>;
}

TEST_F(ScrollingTextProgressTest, ANewScreenHasTheCancelButtonAndItsThreeControls)
{
    ASSERT_EQ(m_Screen.GetControlList().GetCount(), 4);
    EXPECT_NE(dynamic_cast<CTSYCtrlButton*>(m_Screen.FindControlByID(102)), nullptr);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(203).m_TabOrder, 1);
    EXPECT_EQ(Ctrl<CTSYCtrlScrollingText>(400).m_TabOrder, 2);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).m_TabOrder, 3);
    EXPECT_NE(m_Screen.FindEvent("On Start"), nullptr);
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS"), "Performing Actions: ");
    EXPECT_EQ(Text("IDS_CTRL_SCROLLTEXT_BODY"), "");
}

TEST_F(ScrollingTextProgressTest, TheTwoTextsShrinkOnlyWhenTheBlockWouldGetLessThanHalf)
{
    UseTextLine(10);
    SetText("IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS", std::string(4 * 50, 'a').c_str());  // 4 lines: 40
    SetText("IDS_CTRL_STATICTEXT_BOTTOMINSTRUCTIONS", std::string(10 * 50, 'b').c_str());  // 100
    // The texts take 40 + 100 and two gaps take 10, which leaves the block 150, exactly half of
    // 300, so nothing shrinks.
    LayOutArea(CRect(0, 0, 300, 300));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(203).GetRect(), CRect(0, 0, 300, 40));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).GetRect(), CRect(0, 200, 300, 300));
    EXPECT_EQ(Ctrl<CTSYCtrlScrollingText>(400).GetRect(), CRect(0, 45, 300, 195));
    // With 110 the block would get 140, less than half, so the bottom text is held at 100.
    SetText("IDS_CTRL_STATICTEXT_BOTTOMINSTRUCTIONS", std::string(11 * 50, 'b').c_str());  // 110
    LayOutArea(CRect(0, 0, 300, 300));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).GetRect(), CRect(0, 200, 300, 300));
}

TEST_F(ScrollingTextProgressTest, ATextPutIntoTheScrollingTextStaysAndAnEmptyOneTakesTheMessage)
{
    SetText("IDS_CTRL_SCROLLTEXT_BODY", "From the table");
    LayOut();
    EXPECT_STREQ(Ctrl<CTSYCtrlScrollingText>(400).GetText(), "From the table");
    Ctrl<CTSYCtrlScrollingText>(400).SetText("Copying files...");
    LayOut();
    EXPECT_STREQ(Ctrl<CTSYCtrlScrollingText>(400).GetText(), "Copying files...");
}

TEST_F(ScrollingTextProgressTest, ItsBinaryFormEndsWithItsVersionAfterTheProgressBase)
{
    m_Screen.SetWhileInstallingMode(TRUE);
    // The mode is stored in the base's part, ahead of the final version number, so the last 4
    // bytes say nothing about it. Reading back is what proves that it was kept.
    EXPECT_EQ(TailBytes(m_Screen, 4), Int32Bytes({1}));
    const auto pRead = ReadBackBinary(m_Screen);
    ASSERT_NE(pRead, nullptr);
    EXPECT_TRUE(static_cast<CTSYProgressScreenBase&>(*pRead).IsWhileInstallingMode());
    const auto pXml = ReadBackXML(m_Screen);
    ASSERT_NE(pXml, nullptr);
    EXPECT_TRUE(static_cast<CTSYProgressScreenBase&>(*pXml).IsWhileInstallingMode());
}
