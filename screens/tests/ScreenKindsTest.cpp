/*
 * Checks that known kind numbers give their display names, while numbers outside or between the
 * kinds give "Unknown Screen" instead of null.
 */
#include "screens/ScreenKinds.h"

#include <gtest/gtest.h>

TEST(ScreenKindsTest, KindNamesRunFromStaticTextToCustom)
{
    EXPECT_STREQ(GetScreenKindName(100), "Static Text");
    EXPECT_STREQ(GetScreenKindName(110), "Install Folder");
    EXPECT_STREQ(GetScreenKindName(155), "Scrolling Text Progress");
    EXPECT_STREQ(GetScreenKindName(170), "Custom");
    for (int nKind : {-1, 99, 101, 175})
        EXPECT_STREQ(GetScreenKindName(nKind), "Unknown Screen") << nKind;
}
