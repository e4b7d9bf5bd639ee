#include "shell/DesignAppState.h"
#include "shell/ProgramVersion.h"

#include "common/VersionCompare.h"

#include <gtest/gtest.h>

TEST(DesignAppStateTest, StandardOutputLinesAppearOnlyWithTheSwitch)
{
    CDesignAppState state;
    testing::internal::CaptureStdout();
    state.WriteStdOutLine("hidden");
    state.m_bStdOut = true;
    state.WriteStdOutLine("shown");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "shown\r\n");
}

TEST(DesignAppStateTest, ProgramVersionHasFourNumbersAndIsNewerThanTheOldFormats)
{
    int a = -1, b = -1, c = -1, d = -1;
    ASSERT_EQ(std::sscanf(kProgramVersion, "%d.%d.%d.%d", &a, &b, &c, &d), 4);
    EXPECT_EQ(a, 8);
    EXPECT_EQ(CompareVersionStrings(kProgramVersion, "7.0.2.0"), 1);
    EXPECT_EQ(CompareVersionStrings(kProgramVersion, "7.9.9.9"), 1);
}
