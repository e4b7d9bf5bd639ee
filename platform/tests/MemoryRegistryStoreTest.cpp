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

TEST(MemoryRegistryStoreTest, ListsWritesAndDeletesTypedValues)
{
    CMemoryRegistryStore store;
    ASSERT_TRUE(store.WriteValue(REG_ROOT_CURRENT_USER, "Software\\b", "n", SRegistryValue::Dword(7)));
    ASSERT_TRUE(
        store.WriteValue(REG_ROOT_CURRENT_USER, "Software\\A\\C", "", SRegistryValue::Text("x", REG_EXPAND_SZ)));
    ASSERT_TRUE(store.CreateKey(REG_ROOT_CURRENT_USER, "Software\\a"));
    EXPECT_FALSE(store.CreateKey(9, "Software"));

    std::vector<CString> names;
    ASSERT_TRUE(store.ListSubkeys(REG_ROOT_CURRENT_USER, "Software", names));
    EXPECT_EQ(names, (std::vector<CString>{"A", "b"}));
    EXPECT_FALSE(store.ListSubkeys(REG_ROOT_CURRENT_USER, "Software\\Missing", names));
    ASSERT_TRUE(store.ListValues(REG_ROOT_CURRENT_USER, "Software\\A\\C", names));
    EXPECT_EQ(names, std::vector<CString>{""});

    SRegistryValue value;
    ASSERT_TRUE(store.ReadValue(REG_ROOT_CURRENT_USER, "Software\\B", "N", value));
    EXPECT_EQ(value, SRegistryValue::Dword(7));
    CString strText;
    EXPECT_FALSE(store.ReadString(REG_ROOT_CURRENT_USER, "Software\\B", "N", strText));
    EXPECT_TRUE(store.ReadString(REG_ROOT_CURRENT_USER, "Software\\A\\C", "", strText));
    EXPECT_EQ(strText, "x");

    EXPECT_TRUE(store.DeleteValue(REG_ROOT_CURRENT_USER, "Software\\B", "n"));
    EXPECT_FALSE(store.DeleteValue(REG_ROOT_CURRENT_USER, "Software\\B", "n"));
    EXPECT_FALSE(store.DeleteKey(REG_ROOT_CURRENT_USER, ""));
    EXPECT_TRUE(store.DeleteKey(REG_ROOT_CURRENT_USER, "Software\\A"));
    EXPECT_FALSE(store.KeyExists(REG_ROOT_CURRENT_USER, "Software\\A\\C"));
    EXPECT_FALSE(store.DeleteKey(REG_ROOT_CURRENT_USER, "Software\\A"));
}
