#include "common/SetupEngineKey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Sets the three settings for one test and clears them again.
class CEngineSettings {
public:
    CEngineSettings(const char* pszKey, const char* pszByte, const char* pszLength)
    {
        Set(CSetupEngineKey::kKeySetting, pszKey);
        Set(CSetupEngineKey::kScrambleByteSetting, pszByte);
        Set(CSetupEngineKey::kScrambleLengthSetting, pszLength);
    }
    ~CEngineSettings()
    {
        unsetenv(CSetupEngineKey::kKeySetting);
        unsetenv(CSetupEngineKey::kScrambleByteSetting);
        unsetenv(CSetupEngineKey::kScrambleLengthSetting);
    }

private:
    static void Set(const char* pszName, const char* pszValue)
    {
        if (pszValue)
            setenv(pszName, pszValue, 1);
        else
            unsetenv(pszName);
    }
};

}  // namespace

TEST(SetupEngineKeyTest, WithoutSettingsTheBuiltInValuesHold)
{
    CEngineSettings settings(nullptr, nullptr, nullptr);
    CSetupEngineKey key;
    CString strError;
    ASSERT_TRUE(CSetupEngineKey::FromSettings(key, strError)) << strError.GetString();
    EXPECT_EQ(key.GetKey(), CSetupEngineKey::kDefaultKey);
    EXPECT_EQ(std::strlen(CSetupEngineKey::kDefaultKey), 18u);
    EXPECT_EQ(key.GetScrambleByte(), CSetupEngineKey::kDefaultScrambleByte);
    EXPECT_EQ(key.GetScrambleLength(), CSetupEngineKey::kDefaultScrambleLength);
}

TEST(SetupEngineKeyTest, EachSettingOverridesItsValueAlone)
{
    struct {
        const char* pszKey;
        const char* pszByte;
        const char* pszLength;
        const char* pszWantKey;
        int nWantByte;
        int nWantLength;
    } const rows[] = {
        {"another key", nullptr, nullptr, "another key", CSetupEngineKey::kDefaultScrambleByte,
         CSetupEngineKey::kDefaultScrambleLength},
        {nullptr, "0x1F", nullptr, CSetupEngineKey::kDefaultKey, 0x1F, CSetupEngineKey::kDefaultScrambleLength},
        {nullptr, "200", "0", CSetupEngineKey::kDefaultKey, 200, 0},
        {"k", "0", "4096", "k", 0, 4096},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWantKey);
        CEngineSettings settings(row.pszKey, row.pszByte, row.pszLength);
        CSetupEngineKey key;
        CString strError;
        ASSERT_TRUE(CSetupEngineKey::FromSettings(key, strError)) << strError.GetString();
        EXPECT_EQ(key.GetKey(), row.pszWantKey);
        EXPECT_EQ(key.GetScrambleByte(), row.nWantByte);
        EXPECT_EQ(key.GetScrambleLength(), row.nWantLength);
    }
}

TEST(SetupEngineKeyTest, AnInvalidSettingIsAnErrorNamingIt)
{
    const std::string strLongKey(CSetupEngineKey::kMaxKeyLength + 1, 'k');
    struct {
        const char* pszKey;
        const char* pszByte;
        const char* pszLength;
        const char* pszNamed;
    } const rows[] = {
        {"", nullptr, nullptr, CSetupEngineKey::kKeySetting},
        {strLongKey.c_str(), nullptr, nullptr, CSetupEngineKey::kKeySetting},
        {nullptr, "256", nullptr, CSetupEngineKey::kScrambleByteSetting},
        {nullptr, "-1", nullptr, CSetupEngineKey::kScrambleByteSetting},
        {nullptr, "0x6B garbage", nullptr, CSetupEngineKey::kScrambleByteSetting},
        {nullptr, nullptr, "", CSetupEngineKey::kScrambleLengthSetting},
        {nullptr, nullptr, "ten", CSetupEngineKey::kScrambleLengthSetting},
        {nullptr, nullptr, "99999999999", CSetupEngineKey::kScrambleLengthSetting},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszNamed);
        CEngineSettings settings(row.pszKey, row.pszByte, row.pszLength);
        CSetupEngineKey key;
        CString strError;
        EXPECT_FALSE(CSetupEngineKey::FromSettings(key, strError));
        EXPECT_NE(strError.Find(row.pszNamed), -1) << strError.GetString();
    }
}
