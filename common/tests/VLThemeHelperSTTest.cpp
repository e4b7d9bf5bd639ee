#include "common/VLThemeHelperST.h"

#include "platform/win32/SysColor.h"

#include <gtest/gtest.h>

TEST(VLThemeHelperSTTest, WithoutVisualStylesTheSystemColoursAnswerAndThemeColoursFail)
{
    for (int nIndex : {COLOR_BTNFACE, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT}) {
        SCOPED_TRACE(nIndex);
        EXPECT_EQ(g_ThemeHelperST.GetThemeSysColor(nullptr, nIndex), GetSysColor(nIndex));
    }
    COLORREF colour = RGB(1, 2, 3);
    EXPECT_EQ(g_ThemeHelperST.GetThemeColor(nullptr, 1, 1, 3803, &colour), CVLThemeHelperST::kFail);
    EXPECT_EQ(colour, RGB(1, 2, 3));
}
