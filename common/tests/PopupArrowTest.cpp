#include "common/PopupArrow.h"

#include <gtest/gtest.h>

TEST(PopupArrowTest, RightArrowWidensToFivePixelsAndNarrowsAgain)
{
    const CRect button(0, 0, 80, 29);  // area: x 70..75, y 5..24
    const std::vector<SArrowLine> lines = CPopupArrow::Lines(button, 15, false, false);
    ASSERT_EQ(lines.size(), 9u);
    const int lengths[] = {1, 2, 3, 4, 5, 4, 3, 2, 1};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].nLeft, 70);
        EXPECT_EQ(lines[i].nRight - lines[i].nLeft, lengths[i]);
        EXPECT_EQ(lines[i].nY, 5 + (19 - 9) / 2 + static_cast<int>(i));
    }
}

TEST(PopupArrowTest, DownArrowNarrowsLineByLine)
{
    const CRect button(10, 0, 90, 25);  // area: x 75..90, y 5..20
    const std::vector<SArrowLine> lines = CPopupArrow::Lines(button, 15, true, false);
    ASSERT_EQ(lines.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lines[k].nLeft, 75 + k);
        EXPECT_EQ(lines[k].nRight, 84 - k);
        EXPECT_EQ(lines[k].nY, 5 + (15 - 5) / 2 + k);
    }
}

TEST(PopupArrowTest, PushedButtonDrawsTheArrowOnePixelLowerAndRight)
{
    const CRect button(0, 0, 80, 29);
    for (bool bDown : {false, true}) {
        SCOPED_TRACE(bDown);
        const auto normal = CPopupArrow::Lines(button, 15, bDown, false);
        const auto pushed = CPopupArrow::Lines(button, 15, bDown, true);
        ASSERT_EQ(normal.size(), pushed.size());
        for (size_t i = 0; i < normal.size(); ++i) {
            EXPECT_EQ(pushed[i].nLeft, normal[i].nLeft + 1);
            EXPECT_EQ(pushed[i].nRight, normal[i].nRight + 1);
            EXPECT_EQ(pushed[i].nY, normal[i].nY + 1);
        }
    }
}
