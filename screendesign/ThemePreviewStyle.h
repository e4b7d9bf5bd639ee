#pragma once
// The banner the theme page previews a theme in: the profile's "ThemePrevStyle" (0 top banner, 1 side
// banner, 2 no banner; others are brought into that range) and the screen's BannerStyle for each.

class CThemePreviewStyle {
public:
    static constexpr const char* kSection = "Preferences";
    static constexpr const char* kKey = "ThemePrevStyle";
    static constexpr int kDefault = 1;

    static int Clamp(int nStyle);
    /// The screen's BannerStyle: 0 gives the top banner (2), 1 the side banner (1), 2 none (0).
    static int ToBannerStyle(int nStyle);
};
