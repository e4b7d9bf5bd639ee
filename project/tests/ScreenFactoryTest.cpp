/*
 * Walks a table of kind numbers and checks that CreateScreenByType builds the matching screen
 * class for each, and returns null for numbers outside the table.
 */
#include "project/ScreenFactory.h"

#include "screens/ScreenKinds.h"
#include "screens/TSYScreenBase.h"

#include <gtest/gtest.h>

#include <memory>

TEST(ScreenFactoryTest, EveryKindMakesAScreenOfItsClassAndOtherNumbersNone)
{
    struct { UINT nKind; const char* pszClass; } const rows[] = {
        {100, "CTSYScreenStaticText"}, {105, "CTSYScreenScrollingText"}, {110, "CTSYScreenInstallFolder"},
        {115, "CTSYScreenSelectShortcutFolder"}, {120, "CTSYScreenEditFields"},
        {125, "CTSYScreenLicenseAgreement"}, {130, "CTSYScreenProgressBars"}, {135, "CTSYScreenRadioButtons"},
        {140, "CTSYScreenComboBoxes"}, {145, "CTSYScreenSelectPackages"}, {150, "CTSYScreenCheckBoxes"},
        {155, "CTSYScreenScrollingTextProgress"}, {160, "CTSYScreenListBox"}, {165, "CTSYScreenButtons"},
        {170, "CTSYScreenCustom"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nKind);
        // The factory returns a raw pointer; holding it here frees the screen even when a fatal
        // assertion ends the test early.
        std::unique_ptr<CTSYScreenBase> pScreen(CreateScreenByType(row.nKind));
        ASSERT_NE(pScreen, nullptr);
        EXPECT_STREQ(pScreen->GetRuntimeClass()->m_lpszClassName, row.pszClass);
        EXPECT_EQ(pScreen->m_ScreenKind, static_cast<int>(row.nKind));
        EXPECT_NE(CRuntimeClass::FromName(row.pszClass), nullptr);
    }
    // The kinds run from 100 to 170 in steps of 5, so 101 must not be rounded to 100, and 175 is
    // the next step past the end.
    for (UINT nKind : {0u, 99u, 101u, 102u, 169u, 175u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(nKind);
        EXPECT_EQ(CreateScreenByType(nKind), nullptr);
    }
}
