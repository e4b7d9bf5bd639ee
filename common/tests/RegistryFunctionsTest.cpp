#include "common/RegistryFunctions.h"

#include "platform/win32/MemoryRegistryStore.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class RegistryFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_store.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\A", "Path", "C:\\A");
        m_store.SetValue(REG_ROOT_CURRENT_USER, "Software\\B", "n", SRegistryValue::Dword(0x01020304));
        m_store.AddKey(REG_ROOT_LOCAL_MACHINE, "Software\\Empty");
        SetRegistryStore(&m_store);
    }
    void TearDown() override { SetRegistryStore(nullptr); }

    CMemoryRegistryStore m_store;
};

}  // namespace

TEST_F(RegistryFunctionsTest, KeyExistsAsksOnlyForTheKey)
{
    char szBuffer[16] = "old";
    DWORD dwType = 0;
    EXPECT_TRUE(GetRegistryValueByRoot(REG_ROOT_LOCAL_MACHINE, "Software\\Empty", "**keyexists**", szBuffer,
                                       sizeof szBuffer, &dwType));
    EXPECT_EQ(dwType, REG_SZ);
    EXPECT_STREQ(szBuffer, "TRUE");
    std::strcpy(szBuffer, "old");
    EXPECT_FALSE(GetRegistryValueByRoot(REG_ROOT_LOCAL_MACHINE, "Software\\Missing", "**keyexists**", szBuffer,
                                        sizeof szBuffer, &dwType));
    EXPECT_STREQ(szBuffer, "");
}

TEST_F(RegistryFunctionsTest, ReadsByRootIndexOnlyWhatFits)
{
    char szBuffer[16];
    DWORD dwType = 0;
    EXPECT_TRUE(
        GetRegistryValueByRoot(REG_ROOT_LOCAL_MACHINE, "Software\\A", "path", szBuffer, sizeof szBuffer, &dwType));
    EXPECT_STREQ(szBuffer, "C:\\A");
    EXPECT_EQ(dwType, REG_SZ);
    // Index 9 is HKEY_CURRENT_USER.
    DWORD dwValue = 0;
    EXPECT_TRUE(GetRegistryValueByRoot(9, "Software\\B", "n", &dwValue, sizeof dwValue, &dwType));
    EXPECT_EQ(dwValue, 0x01020304u);
    EXPECT_EQ(dwType, REG_DWORD);
    EXPECT_FALSE(GetRegistryValueByRoot(REG_ROOT_LOCAL_MACHINE, "Software\\A", "Path", szBuffer, 4, &dwType));
    EXPECT_STREQ(szBuffer, "");
    EXPECT_FALSE(
        GetRegistryValueByRoot(REG_ROOT_LOCAL_MACHINE, "Software\\A", "Other", szBuffer, sizeof szBuffer, &dwType));
}

TEST_F(RegistryFunctionsTest, ReadByHandleIsTrueWhenTheKeyOpens)
{
    char szBuffer[4] = "xy";
    EXPECT_TRUE(GetRegistryValue(HKEY_LOCAL_MACHINE, "Software\\A", "Path", szBuffer, sizeof szBuffer));
    EXPECT_STREQ(szBuffer, "");  // too large: nothing copied
    EXPECT_TRUE(GetRegistryValue(HKEY_LOCAL_MACHINE, "Software\\A", "Missing", szBuffer, sizeof szBuffer));
    EXPECT_FALSE(GetRegistryValue(HKEY_CURRENT_USER, "Software\\A", "Path", szBuffer, sizeof szBuffer));
    EXPECT_FALSE(GetRegistryValue(static_cast<HKEY>(0x1234), "Software\\A", "Path", szBuffer, sizeof szBuffer));
    SetRegistryStore(nullptr);
    EXPECT_FALSE(GetRegistryValue(HKEY_LOCAL_MACHINE, "Software\\A", "Path", szBuffer, sizeof szBuffer));
}

TEST(RegistryRootNameTest, NamesTheFiveRoots)
{
    EXPECT_EQ(GetRegistryRootName(0), "HKEY_CLASSES_ROOT");
    EXPECT_EQ(GetRegistryRootName(1), "HKEY_CURRENT_CONFIG");
    EXPECT_EQ(GetRegistryRootName(2), "HKEY_CURRENT_USER");
    EXPECT_EQ(GetRegistryRootName(3), "HKEY_LOCAL_MACHINE");
    EXPECT_EQ(GetRegistryRootName(4), "HKEY_USERS");
    EXPECT_EQ(GetRegistryRootName(5), "");
    EXPECT_EQ(GetRegistryRootName(-1), "");
}
