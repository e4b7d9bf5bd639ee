/*
 * Checks how a screen with two progress bars stacks its seven controls, at exact pixel positions.
 * The base fixture supplies the screen and its text table, and SetUp fixes the text height so that
 * the rectangles can be worked out by hand. Each layout test then lays the column out in an area
 * of a chosen height and compares it from top to bottom. The remaining tests cover the starting
 * values and the binary form.
 */
#include "screens/TSYScreenProgressBars.h"

#include "screens/TSYCtrlProgressBar.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/KindFixture.h"

#include <gtest/gtest.h>

namespace {

// Control IDs from top to bottom, not in numeric order: bar 900 sits between 212 and 213. The tab
// order check and Rects() both rely on this order.
constexpr int kColumn[] = {203, 211, 212, 900, 213, 214, 901};

class ProgressBarsScreenTest : public KindFixtureT<CTSYScreenProgressBars> {
protected:
    // Texts one line of 10 pixels, bars 14.
    void SetUp() override
    {
        KindFixtureT::SetUp();
        UseTextLine(10);
        SetText("IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS", "Wait");
    }
    std::vector<CRect> Rects()
    {
        std::vector<CRect> rects;
        for (int nID : kColumn)
            rects.push_back(m_Screen.FindControlByID(nID)->GetRect());
        return rects;
    }
};

}  // namespace

TEST_F(ProgressBarsScreenTest, ANewScreenHasItsSevenControlsAndTheCancelButton)
{
    ASSERT_EQ(m_Screen.GetControlList().GetCount(), 8);
    int nTab = 1;
    for (int nID : kColumn)
        EXPECT_EQ(m_Screen.FindControlByID(nID)->m_TabOrder, nTab++) << nID;
    EXPECT_EQ(Ctrl<CTSYCtrlProgressBar>(900).m_Min, 0);
    EXPECT_EQ(Ctrl<CTSYCtrlProgressBar>(901).m_Max, 100);
    EXPECT_FALSE(Ctrl<CTSYCtrlStaticText>(203).GetMnemonicProcessing());
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_LABEL_03"), "Progress Two");
    EXPECT_EQ(Text("IDS_CTRL_PROGRESS_BAR_02"), "");
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_CANCEL"), "Cancel");
}

TEST_F(ProgressBarsScreenTest, TheNaturalColumnKeepsItsGapsAndAHiddenCaptionKeepsTheFirstGap)
{
    // The gaps are 30, 5, 5, 10, 5 and 5, so the column ends at 138 and the area leaves it its
    // natural size.
    LayOutArea(CRect(0, 0, 300, 300));
    EXPECT_EQ(Rects(),
              (std::vector<CRect>{{0, 0, 300, 10},
                                  {0, 40, 300, 50},
                                  {0, 55, 300, 65},
                                  {0, 70, 300, 84},
                                  {0, 94, 300, 104},
                                  {0, 109, 300, 119},
                                  {0, 124, 300, 138}}));
    // A hidden caption gets height zero but keeps the gaps on both sides: 10 + 30 = 40, then 40 +
    // 5 = 45.
    Ctrl<CTSYCtrlStaticText>(211).m_Visible = FALSE;
    LayOutArea(CRect(0, 0, 300, 300));
    EXPECT_EQ(Rects()[1], CRect(0, 40, 300, 40));
    EXPECT_EQ(Rects()[2], CRect(0, 45, 300, 55));  // 35 below the top instructions
}

TEST_F(ProgressBarsScreenTest, InALowAreaTheGapsNarrowUntilTheColumnFits)
{
    // The natural 138 is 18 too many for 120: the gap of 30 gives up 13, the gap of 10 gives up 5,
    // and the gaps of 5 stay.
    LayOutArea(CRect(0, 0, 300, 120));
    EXPECT_EQ(Rects(),
              (std::vector<CRect>{{0, 0, 300, 10},
                                  {0, 27, 300, 37},
                                  {0, 42, 300, 52},
                                  {0, 57, 300, 71},
                                  {0, 76, 300, 86},
                                  {0, 91, 300, 101},
                                  {0, 106, 300, 120}}));
}

TEST_F(ProgressBarsScreenTest, WhenEvenTheNarrowestGapsDoNotFitTheColumnStacksFromTheBottom)
{
    // With gaps of 5 throughout, the column still needs 78 + 30 = 108. Positions are taken from
    // the bottom up, so the missing 8 pixels come off the top instructions, which keep 2.
    LayOutArea(CRect(0, 0, 300, 100));
    EXPECT_EQ(Rects(),
              (std::vector<CRect>{{0, 0, 300, 2},
                                  {0, 7, 300, 17},
                                  {0, 22, 300, 32},
                                  {0, 37, 300, 51},
                                  {0, 56, 300, 66},
                                  {0, 71, 300, 81},
                                  {0, 86, 300, 100}}));
    LayOutArea(CRect(0, 0, 300, 10));
    const std::vector<CRect> rects = Rects();
    EXPECT_EQ(rects[6], CRect(0, 0, 300, 10));  // the second bar fills the area
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(rects[i], CRect(0, 0, 300, 0)) << kColumn[i];
}

TEST_F(ProgressBarsScreenTest, ItsBinaryFormEndsWithItsVersionAfterTheProgressBase)
{
    EXPECT_EQ(TailBytes(m_Screen, 4), Int32Bytes({1}));
    const Bytes bytes = StoreBytes([this](CArchive& ar) { m_Screen.Serialize(ar); });
    const Bytes head(bytes.begin(), bytes.begin() + 8);
    EXPECT_EQ(head, Int32Bytes({1, 0}));  // the progress base's version and mode come first
}
