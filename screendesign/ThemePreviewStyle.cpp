/*
 * Turns a stored preview style into a banner constant, clamping first so the table index stays
 * within 0 to 2.
 */
#include "screendesign/ThemePreviewStyle.h"

#include "screens/TSYScreenBase.h"

#include <algorithm>

int CThemePreviewStyle::Clamp(int nStyle)
{
    return std::clamp(nStyle, 0, 2);
}

int CThemePreviewStyle::ToBannerStyle(int nStyle)
{
    static constexpr int kBanners[] = {BANNER_TOP, BANNER_SIDE, BANNER_NONE};
    return kBanners[Clamp(nStyle)];
}
