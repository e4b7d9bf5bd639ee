/*
 * Checks that a stored style outside 0 to 2 is pulled to the nearer end, 7 to 2 and -3 to 0, and
 * that the banner follows the clamped number.
 */
#include "screendesign/ThemePreviewStyle.h"

#include "screens/TSYScreenBase.h"

#include <gtest/gtest.h>

TEST(ThemePreviewStyleTest, TheStoredStyleIsClampedAndGivesTheBanner)
{
    struct SRow {
        int nStored;
        int nStyle;
        int nBanner;
    };
    const SRow rows[] = {
        {0, 0, BANNER_TOP}, {1, 1, BANNER_SIDE}, {2, 2, BANNER_NONE}, {7, 2, BANNER_NONE}, {-3, 0, BANNER_TOP},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.nStored);
        EXPECT_EQ(CThemePreviewStyle::Clamp(row.nStored), row.nStyle);
        EXPECT_EQ(CThemePreviewStyle::ToBannerStyle(row.nStored), row.nBanner);
    }
}
