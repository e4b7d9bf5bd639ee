/*
 * Checks a screen with a heading and a body text below it. The heading takes the height its text
 * needs, and the body gets the rest after a gap of 5 pixels. Layout also copies the texts from the
 * table into the controls, and it does so even without a canvas, when the rectangles are left
 * alone. The screen adds no elements of its own to the XML form.
 */
#include "screens/TSYScreenStaticText.h"

#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/KindFixture.h"

#include <gtest/gtest.h>

namespace {
using StaticTextScreenTest = KindFixtureT<CTSYScreenStaticText>;
}

TEST_F(StaticTextScreenTest, ANewScreenShowsTheTitleAsHeadingAndTheBodyFivePixelsBelow)
{
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_BODY"), "Your text goes here.");
    EXPECT_EQ(Text("IDS_CTRL_HEADINGTEXT_BODY"), "Title");
    auto& body = Ctrl<CTSYCtrlStaticText>(200);
    auto& heading = Ctrl<CTSYCtrlStaticText>(300);
    EXPECT_EQ(body.m_TabOrder, 1);
    EXPECT_EQ(heading.m_TabOrder, 2);
    EXPECT_TRUE(heading.m_IsHeading);
    EXPECT_FALSE(body.m_IsHeading);
    UseTextLine(20);
    LayOutArea(CRect(10, 10, 310, 210));
    EXPECT_STREQ(heading.GetText(), "Title");
    EXPECT_STREQ(body.GetText(), "Your text goes here.");
    EXPECT_FALSE(heading.GetMnemonicProcessing());
    EXPECT_FALSE(body.GetMnemonicProcessing());
    EXPECT_EQ(heading.GetRect(), CRect(10, 10, 310, 30));
    EXPECT_EQ(body.GetRect(), CRect(10, 35, 310, 210));
}

TEST_F(StaticTextScreenTest, AHiddenHeadingLeavesTheWholeAreaToTheBody)
{
    Ctrl<CTSYCtrlStaticText>(300).m_Visible = FALSE;
    LayOutArea(CRect(0, 0, 300, 200));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(300).GetRect(), CRect(0, 0, 0, 0));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(200).GetRect(), CRect(0, 0, 300, 200));
}

TEST_F(StaticTextScreenTest, AHeadingTallerThanTheAreaIsCutAndTheBodyStartsBelowIt)
{
    SetText("IDS_CTRL_HEADINGTEXT_BODY", std::string(200, 'x').c_str());  // 4 lines of 50 characters
    UseTextLine(10);
    // The heading wants 40 and is cut to 30. The body still starts 5 below it, at 35, while its
    // bottom stays at 30, so its rectangle has a negative height.
    LayOutArea(CRect(0, 0, 300, 30));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(300).GetRect(), CRect(0, 0, 300, 30));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(200).GetRect(), CRect(0, 35, 300, 30));
}

TEST_F(StaticTextScreenTest, WithoutACanvasTheRectanglesStayAsTheyAre)
{
    // A rectangle that a layout of this area would not produce, so that any change to it shows.
    Ctrl<CTSYCtrlStaticText>(200).m_Rect = CRect(1, 2, 3, 4);
    m_Screen.Layout(nullptr, FALSE, CRect(0, 0, 500, 400), CPoint(0, 0));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(200).GetRect(), CRect(1, 2, 3, 4));
    EXPECT_STREQ(Ctrl<CTSYCtrlStaticText>(200).GetText(), "Your text goes here.");
}

TEST_F(StaticTextScreenTest, ItsFormsAreTheBasesOnly)
{
    const std::string strXML = ScreenXML(m_Screen);
    const size_t nStyleEnd = strXML.find("</StyleData>\r\n");
    // The closing tag with its line break is 12 + 2 = 14 characters long, so the comparison starts
    // right behind it.
    EXPECT_EQ(strXML.compare(nStyleEnd + 14, 8, "<Events>"), 0);  // no kind elements
    EXPECT_EQ(TailBytes(m_Screen, 4), TailBytes(*ReadBackBinary(m_Screen), 4));
}
