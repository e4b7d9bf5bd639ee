/*
 * Checks creating, reading and deleting a CPalette, using colour ramps whose values reveal the
 * index they came from.
 */
#include "platform/mfc/Palette.h"

#include <gtest/gtest.h>

namespace {

CLogPalette Ramp(WORD nEntries)
{
    CLogPalette log;
    log.palNumEntries = nEntries;
    // All 256 entries are filled whatever nEntries says, so a count such as 0xFFFF can be tested
    // without writing past the array.
    for (int i = 0; i < 256; ++i)
        log.palPalEntry[i] = {static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i / 2), 0};
    return log;
}

}  // namespace

TEST(PaletteTest, HoldsTheEntriesInUseAndCopiesThemOut)
{
    CPalette palette;
    EXPECT_EQ(palette.GetSafeHandle(), nullptr);
    EXPECT_EQ(palette.GetEntryCount(), 0);
    const CLogPalette log = Ramp(16);
    ASSERT_TRUE(palette.CreatePalette(&log));
    EXPECT_NE(palette.GetSafeHandle(), nullptr);
    EXPECT_EQ(palette.GetEntryCount(), 16);

    PALETTEENTRY entries[20] = {};
    // Asking for 20 entries from index 10 of 16 gives 16 - 10 = 6. entries[5] is then palette
    // index 15, whose blue is 15 / 2 = 7.
    EXPECT_EQ(palette.GetPaletteEntries(10, 20, entries), 6u);
    EXPECT_EQ(entries[0].peRed, 10);
    EXPECT_EQ(entries[0].peGreen, 245);
    EXPECT_EQ(entries[5].peBlue, 7);
    EXPECT_EQ(entries[6].peRed, 0);  // nothing past the palette
    EXPECT_EQ(palette.GetPaletteEntries(16, 1, entries), 0u);
    EXPECT_EQ(palette.GetPaletteEntries(0, 1, nullptr), 0u);
}

TEST(PaletteTest, OnePaletteAtATime)
{
    CPalette palette;
    const CLogPalette first = Ramp(2), second = Ramp(256);
    ASSERT_TRUE(palette.CreatePalette(&first));
    // The refused call must leave the first palette in place, hence the count of 2 below; the
    // second is accepted once DeleteObject has run.
    EXPECT_FALSE(palette.CreatePalette(&second));
    EXPECT_EQ(palette.GetEntryCount(), 2);
    EXPECT_TRUE(palette.DeleteObject());
    EXPECT_EQ(palette.GetSafeHandle(), nullptr);
    EXPECT_FALSE(palette.DeleteObject());
    ASSERT_TRUE(palette.CreatePalette(&second));
    EXPECT_EQ(palette.GetEntryCount(), 256);
}

TEST(PaletteTest, CountsOutsideOneTo256AreRefused)
{
    for (const WORD nEntries : {WORD{0}, WORD{257}, WORD{0xFFFF}}) {
        SCOPED_TRACE(nEntries);
        CPalette palette;
        const CLogPalette log = Ramp(nEntries);
        EXPECT_FALSE(palette.CreatePalette(&log));
        EXPECT_EQ(palette.GetSafeHandle(), nullptr);
    }
    CPalette palette;
    EXPECT_FALSE(palette.CreatePalette(nullptr));
}
