#include "builder/SetupHeaderRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

TEST(SetupHeaderRecordTest, HoldsNameSizeAndCrcAtTheirOffsetsLittleEndian)
{
    CSetupHeaderRecord record;
    ASSERT_TRUE(record.Set("vlsetup.dat", 0x0102030405060708ull, 0xA1B2C3D4u));
    std::array<BYTE, CSetupHeaderRecord::kSize> expected{};
    const std::string strName = "vlsetup.dat";
    std::copy(strName.begin(), strName.end(), expected.begin());
    const BYTE size[] = {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
    std::copy(std::begin(size), std::end(size), expected.begin() + 264);
    const BYTE crc[] = {0xD4, 0xC3, 0xB2, 0xA1};
    std::copy(std::begin(crc), std::end(crc), expected.begin() + 272);
    EXPECT_EQ(record.GetBytes(), expected);
}

TEST(SetupHeaderRecordTest, TakesANameOf263BytesAndRefusesALongerOne)
{
    CSetupHeaderRecord record;
    ASSERT_TRUE(record.Set(CString(std::string(263, 'n')), 5, 6));
    EXPECT_EQ(record.GetBytes()[262], 'n');
    EXPECT_EQ(record.GetBytes()[263], 0) << "the name stays NUL-terminated";
    EXPECT_FALSE(record.Set(CString(std::string(264, 'n')), 5, 6));
    EXPECT_EQ(record.GetBytes(), (std::array<BYTE, CSetupHeaderRecord::kSize>{})) << "a refused name leaves zeros";
}
