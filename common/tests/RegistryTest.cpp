#include "common/Registry.h"

#include "platform/win32/MemoryRegistryStore.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(RegistryDataTest, SettersStoreTypeAndBytes)
{
    CRegistryData data;
    EXPECT_EQ(data.GetType(), REG_NONE);
    EXPECT_EQ(data.GetSize(), 0u);
    data.SetString("ab", TRUE);
    EXPECT_EQ(data.GetType(), REG_EXPAND_SZ);
    EXPECT_EQ(data.GetSize(), 3u);
    data.SetMultiString(nullptr, 0);
    EXPECT_EQ(data.GetBytes(), (std::vector<BYTE>{0, 0}));
    const char* const texts[] = {"a", "bc"};
    data.SetMultiString(texts, 2);
    EXPECT_EQ(data.GetBytes(), (std::vector<BYTE>{'a', 0, 'b', 'c', 0, 0}));
    CStringArray values;
    ASSERT_TRUE(data.GetStringArray(values));
    ASSERT_EQ(values.GetSize(), 2);
    EXPECT_EQ(values[1], "bc");
    data.Allocate(4);
    EXPECT_EQ(data.GetBytes(), std::vector<BYTE>(4, 0));
    data.Free();
    EXPECT_EQ(data.GetData(), nullptr);
}

TEST(RegistryDataTest, GettersRefuseOtherTypesAndLeaveTheirOutput)
{
    CRegistryData data;
    data.SetDWORD(7);
    CString strText = "kept";
    EXPECT_FALSE(data.GetString(strText));
    EXPECT_EQ(strText, "kept");
    BYTE bytes[4] = {};
    EXPECT_FALSE(data.GetBinary(bytes, 4));
    data.SetValue(REG_DWORD_BIG_ENDIAN, {1, 2, 3, 4});
    DWORD dwValue = 0;
    ASSERT_TRUE(data.GetDWORD(dwValue));
    EXPECT_EQ(dwValue, 0x04030201u);  // as stored, not swapped
    data.SetValue(REG_DWORD, {1, 2});
    EXPECT_FALSE(data.GetDWORD(dwValue));
    data.SetBinary("xyz", 3);
    EXPECT_FALSE(data.GetBinary(bytes, 4));
    EXPECT_TRUE(data.GetBinary(bytes, 3));
    EXPECT_EQ(std::memcmp(bytes, "xyz", 3), 0);
    data.SetValue(REG_SZ, {'a', 'b'});  // no terminating zero
    ASSERT_TRUE(data.GetString(strText));
    EXPECT_EQ(strText, "ab");
}

namespace {

class CRecordingRegistry : public CRegistry {
public:
    using CRegistry::CRegistry;
    std::vector<std::string> m_Seen;
    size_t m_nStopAfter = 1000;

protected:
    BOOL OnValue(const char* pszKeyPath, const char* pszName, const CRegistryData& data, int nDepth) override
    {
        m_Seen.push_back("V " + std::string(pszKeyPath) + "|" + pszName + "|" + std::to_string(data.GetType()) + "|" +
                         std::to_string(nDepth));
        return m_Seen.size() < m_nStopAfter;
    }
    BOOL OnKey(const char* pszKeyPath, const char* pszName, int nDepth) override
    {
        m_Seen.push_back("K " + std::string(pszKeyPath) + "|" + pszName + "|" + std::to_string(nDepth));
        return m_Seen.size() < m_nStopAfter;
    }
};

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { SetRegistryStore(&m_store); }
    void TearDown() override { SetRegistryStore(nullptr); }

    CMemoryRegistryStore m_store;
};

}  // namespace

TEST_F(RegistryTest, TypedValuesRoundTripUnderTheRoot)
{
    CRegistry registry(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.WriteDWORD("Software\\T", "d", 42));
    ASSERT_TRUE(registry.WriteString("Software\\T", "s", "text"));
    ASSERT_TRUE(registry.WriteBinary("Software\\T", "b", "\x01\x02", 2));
    CStringArray values;
    values.Add("x");
    values.Add("y");
    ASSERT_TRUE(registry.WriteMultiString("Software\\T", "m", values));

    DWORD dwValue = 0;
    CString strValue;
    BYTE bytes[2] = {};
    CStringArray reread;
    EXPECT_TRUE(registry.ReadDWORD("Software\\T", "d", dwValue));
    EXPECT_EQ(dwValue, 42u);
    EXPECT_TRUE(registry.ReadString("Software\\T", "s", strValue));
    EXPECT_EQ(strValue, "text");
    EXPECT_TRUE(registry.ReadBinary("Software\\T", "b", bytes, 2));
    EXPECT_FALSE(registry.ReadBinary("Software\\T", "b", bytes, 3));
    EXPECT_TRUE(registry.ReadMultiString("Software\\T", "m", reread));
    EXPECT_EQ(reread.GetSize(), 2);
    EXPECT_FALSE(registry.ReadString("Software\\T", "d", strValue));
    EXPECT_FALSE(CRegistry(HKEY_CURRENT_USER).ReadDWORD("Software\\T", "d", dwValue));

    CRegistryData data;
    data.SetDWORD(1);
    EXPECT_FALSE(registry.ReadValue("Software\\T", "missing", data));
    EXPECT_EQ(data.GetSize(), 0u);
}

TEST_F(RegistryTest, DeletesAValueOrAWholeTree)
{
    CRegistry registry(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.WriteDWORD("Software\\T\\A\\B", "d", 1));
    ASSERT_TRUE(registry.WriteDWORD("Software\\T", "v", 1));
    DWORD nSubkeys = 9, nValues = 9;
    EXPECT_TRUE(registry.GetKeyInfo("Software\\T", &nSubkeys, &nValues));
    EXPECT_EQ(nSubkeys, 1u);
    EXPECT_EQ(nValues, 1u);
    EXPECT_TRUE(registry.DeleteKey("Software\\T", "v"));
    EXPECT_FALSE(registry.DeleteKey("Software\\T", "v"));
    EXPECT_TRUE(registry.DeleteKey("Software\\T\\A"));
    EXPECT_FALSE(registry.GetKeyInfo("Software\\T", &nSubkeys, nullptr));  // empty key
    EXPECT_EQ(nSubkeys, 0u);
    EXPECT_FALSE(registry.GetKeyInfo("Software\\Missing", nullptr, nullptr));
}

TEST_F(RegistryTest, EnumerateReportsValuesAndKeysDepthFirst)
{
    CRecordingRegistry registry(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.WriteDWORD("Software\\T", "top", 1));
    ASSERT_TRUE(registry.WriteString("Software\\T\\A", "s", "x"));
    ASSERT_TRUE(registry.WriteDWORD("Software\\T\\A\\Deep", "d", 2));
    ASSERT_TRUE(registry.WriteDWORD("Software\\T\\B", "d", 3));
    EXPECT_TRUE(registry.Enumerate("Software\\T", CRegistry::kEnumValues | CRegistry::kEnumKeys));
    EXPECT_EQ(registry.m_Seen,
              (std::vector<std::string>{
                  "V Software\\T|top|4|0",
                  "K Software\\T|A|0",
                  "V Software\\T\\A|s|1|1",
                  "K Software\\T\\A|Deep|1",
                  "V Software\\T\\A\\Deep|d|4|2",
                  "K Software\\T|B|0",
                  "V Software\\T\\B|d|4|1",
              }));
    registry.m_Seen.clear();
    EXPECT_TRUE(registry.Enumerate("Software\\T", CRegistry::kEnumKeys));
    EXPECT_EQ(registry.m_Seen.size(), 3u);
    registry.m_Seen.clear();
    registry.m_nStopAfter = 2;
    EXPECT_FALSE(registry.Enumerate("Software\\T", CRegistry::kEnumValues | CRegistry::kEnumKeys));
    EXPECT_EQ(registry.m_Seen.size(), 2u);
    EXPECT_FALSE(registry.Enumerate("Software\\Missing", CRegistry::kEnumValues));
    // The default operations stop at once.
    CRegistry plain(HKEY_CURRENT_USER);
    EXPECT_FALSE(plain.Enumerate("Software\\T", CRegistry::kEnumValues));
}

TEST_F(RegistryTest, ConnectReachesOnlyThisComputer)
{
    CRegistry registry(HKEY_CURRENT_USER);
    EXPECT_EQ(registry.SetRoot(HKEY_USERS), HKEY_CURRENT_USER);
    EXPECT_FALSE(registry.Connect("\\\\other", HKEY_LOCAL_MACHINE));
    EXPECT_EQ(registry.GetRoot(), HKEY_USERS);
    EXPECT_TRUE(registry.Connect(nullptr, HKEY_LOCAL_MACHINE));
    EXPECT_EQ(registry.GetRoot(), HKEY_LOCAL_MACHINE);
    CRegistry copy(registry);
    EXPECT_EQ(copy.GetRoot(), HKEY_LOCAL_MACHINE);
}
