/*
 * Checks how CVLOSVersionInfo turns a version record into a system name, nine flags, and platform,
 * version and build numbers. Most tests build an OSVERSIONINFO by hand and pass its address, so
 * their results do not depend on the machine; a null pointer stands for a failed read, and the
 * default constructor reads the running system. The flags are gathered into one SFlags value and
 * compared as a set, which also catches a second flag that is set by mistake.
 */
#include "common/VLOSVersionInfo.h"
#include "platform/win32/OSVersion.h"

#include <gtest/gtest.h>

namespace {

// The table rows and FlagsOf fill these fields by position. A flag that is added or moved has to
// change in both of them, and in the comparison below.
struct SFlags {
    BOOL b95, b98, bME, bNT3, bNT4, b2000, bXP, bServer, bVista;
};

SFlags FlagsOf(const CVLOSVersionInfo& info)
{
    return {info.m_bWin95,   info.m_bWin98, info.m_bWinME,         info.m_bWinNT3,  info.m_bWinNT4,
            info.m_bWin2000, info.m_bWinXP, info.m_bWinServerXP64, info.m_bWinVista};
}

bool operator==(const SFlags& a, const SFlags& b)
{
    return a.b95 == b.b95 && a.b98 == b.b98 && a.bME == b.bME && a.bNT3 == b.bNT3 && a.bNT4 == b.bNT4 &&
        a.b2000 == b.b2000 && a.bXP == b.bXP && a.bServer == b.bServer && a.bVista == b.bVista;
}

OSVERSIONINFO Record(DWORD dwPlatform, DWORD dwMajor, DWORD dwMinor, DWORD dwBuild)
{
    // The braces zero the fields that are not assigned here, so a record holds no random content.
    OSVERSIONINFO info{};
    info.dwOSVersionInfoSize = sizeof info;
    info.dwPlatformId = dwPlatform;
    info.dwMajorVersion = dwMajor;
    info.dwMinorVersion = dwMinor;
    info.dwBuildNumber = dwBuild;
    return info;
}

}  // namespace

TEST(VLOSVersionInfoTest, ClassifiesEachKnownSystem)
{
    // The edges matter most: 5.1 and 5.3 both count as XP while 5.2 between them has its own flag,
    // and 6.0 and 6.1 are both Vista. Version 10.0 sets no flag at all, and neither does 5.1 on
    // platform 3, so the platform is part of the decision.
    struct {
        DWORD dwPlatform, dwMajor, dwMinor;
        const char* pszName;
        SFlags flags;
    } const rows[] = {
        {1, 3, 95, "Windows 95", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 4, 0, "Windows 95", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 4, 10, "Windows 98", {0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {1, 4, 90, "Windows ME", {0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {2, 3, 51, "Windows NT 3", {0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {2, 4, 0, "Windows NT 4", {0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {2, 5, 0, "Windows 2000", {0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {2, 5, 1, "Windows XP", {0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {2, 5, 2, "Windows Server,XP x64", {0, 0, 0, 0, 0, 0, 0, 1, 0}},
        {2, 5, 3, "Windows XP", {0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {2, 6, 0, "Windows Vista", {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {2, 6, 1, "Windows Vista", {0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {2, 10, 0, "Unknown OS", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, 5, 1, "Unknown OS", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        // The flags are compared inside EXPECT_TRUE, which does not print them, so this trace is
        // what identifies the failing row.
        SCOPED_TRACE(testing::Message() << row.dwPlatform << ":" << row.dwMajor << "." << row.dwMinor);
        const OSVERSIONINFO record = Record(row.dwPlatform, row.dwMajor, row.dwMinor, 0x040A08AE);
        const CVLOSVersionInfo info(&record);
        EXPECT_EQ(info.m_strName, row.pszName);
        EXPECT_TRUE(FlagsOf(info) == row.flags);
        EXPECT_EQ(info.m_dwPlatform, row.dwPlatform);
        EXPECT_EQ(info.m_dwMajorVersion, row.dwMajor);
        EXPECT_EQ(info.m_dwMinorVersion, row.dwMinor);
    }
}

TEST(VLOSVersionInfoTest, TheBuildNumberDependsOnThePlatform)
{
    // On platform 1 the high word repeats the version, 0x040A being 4 and 10, so only the low word
    // 0x08AE, or 2222, is the build. Platform 2 keeps the whole number, and platform 3 gives 0.
    struct {
        DWORD dwPlatform;
        DWORD dwBuild;
    } const rows[] = {{1, 0x08AE}, {2, 0x040A08AE}, {3, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dwPlatform);
        const OSVERSIONINFO record = Record(row.dwPlatform, 4, 10, 0x040A08AE);
        EXPECT_EQ(CVLOSVersionInfo(&record).m_dwBuild, row.dwBuild);
    }
}

TEST(VLOSVersionInfoTest, AFailedReadCountsAsWindows95)
{
    // The flag and the name disagree in this case: Windows 95 is set although the name is "Unknown
    // OS". Neither can be derived from the other.
    const CVLOSVersionInfo info(nullptr);
    EXPECT_TRUE(FlagsOf(info) == (SFlags{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(info.m_strName, "Unknown OS");
    EXPECT_EQ(info.m_dwPlatform, 1u);
    EXPECT_EQ(info.m_dwMajorVersion, 0u);
}

TEST(VLOSVersionInfoTest, ThisSystemReadsAsTheNtFamily)
{
    const CVLOSVersionInfo info;
    EXPECT_EQ(info.m_dwPlatform, VER_PLATFORM_WIN32_NT);
    // A failed read would set this flag, so the check also shows that the system's version was
    // really read.
    EXPECT_FALSE(info.m_bWin95);
}
