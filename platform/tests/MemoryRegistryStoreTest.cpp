#include "platform/win32/MemoryRegistryStore.h"

#include <gtest/gtest.h>

TEST(MemoryRegistryStoreTest, ReadsTellAMissingKeyFromAMissingValue)
{
    SetRegistryStore(nullptr);
    CString strValue = "old";
    EXPECT_EQ(ReadRegistryString(REG_ROOT_LOCAL_MACHINE, "Software\\A", "V", strValue), REGREAD_NO_KEY);
    EXPECT_EQ(strValue, "");

    CMemoryRegistryStore store;
    store.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\A\\", "Path", "C:\\A");
    store.AddKey(REG_ROOT_CURRENT_USER, "Software\\B");
    SetRegistryStore(&store);
    EXPECT_EQ(ReadRegistryString(REG_ROOT_LOCAL_MACHINE, "software\\a", "PATH", strValue), REGREAD_OK);
    EXPECT_EQ(strValue, "C:\\A");
    EXPECT_EQ(ReadRegistryString(REG_ROOT_LOCAL_MACHINE, "Software\\A", "Other", strValue), REGREAD_NO_VALUE);
    EXPECT_EQ(ReadRegistryString(REG_ROOT_CURRENT_USER, "Software\\B", "Path", strValue), REGREAD_NO_VALUE);
    EXPECT_EQ(ReadRegistryString(REG_ROOT_CURRENT_USER, "Software\\A", "Path", strValue), REGREAD_NO_KEY);
    store.SetString(REG_ROOT_LOCAL_MACHINE, "Software\\A", "path", "D:\\A");
    EXPECT_EQ(ReadRegistryString(REG_ROOT_LOCAL_MACHINE, "Software\\A", "Path", strValue), REGREAD_OK);
    EXPECT_EQ(strValue, "D:\\A");
    SetRegistryStore(nullptr);
}
