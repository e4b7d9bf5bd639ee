#include "builder/VersionResourceRecord.h"

#include <gtest/gtest.h>

TEST(VersionResourceRecordTest, VersionTextsGiveTheirPairsWithMissingPartsZeroAndEachPartCutTo16Bits)
{
    struct {
        const char* pszText;
        DWORD dwMS;
        DWORD dwLS;
    } const rows[] = {
        {"2.5", 0x00020005, 0x00000000},     {"1.2.3.70000", 0x00010002, 0x00031170},  // 70000 & 0xFFFF = 4464
        {"8.0.0.1", 0x00080000, 0x00000001}, {"", 0, 0},
        {"1..3", 0x00010000, 0x00030000},    {"4b.x.7rc.9.10", 0x00040000, 0x00070009},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        DWORD dwMS = 1, dwLS = 1;
        SVersionResourceRecord::ParseVersion(row.pszText, dwMS, dwLS);
        EXPECT_EQ(dwMS, row.dwMS);
        EXPECT_EQ(dwLS, row.dwLS);
    }
}
