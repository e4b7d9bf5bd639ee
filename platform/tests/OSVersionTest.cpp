#include "platform/win32/OSVersion.h"

#include <gtest/gtest.h>

TEST(OSVersionTest, TheRecordIsFilledOnlyWithItsSizeSet)
{
    OSVERSIONINFO info{};
    EXPECT_FALSE(GetVersionEx(&info));
    EXPECT_FALSE(GetVersionEx(nullptr));
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionEx(&info));
    EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
    EXPECT_EQ(info.dwMajorVersion, kPresentedMajorVersion);
}

TEST(OSVersionTest, TheExtendedRecordTellsAWorkstationWithoutServicePack)
{
    OSVERSIONINFOEX ex{};
    ex.dwOSVersionInfoSize = sizeof ex;
    ex.wServicePackMajor = 9;
    ASSERT_TRUE(GetVersionEx(reinterpret_cast<OSVERSIONINFO*>(&ex)));
    EXPECT_EQ(ex.dwMajorVersion, kPresentedMajorVersion);
    EXPECT_EQ(ex.wServicePackMajor, 0);
    EXPECT_EQ(ex.wProductType, VER_NT_WORKSTATION);
}
