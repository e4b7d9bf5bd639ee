/*
 * Pins down the bytes a window placement is stored as and the arithmetic that puts a window on the
 * screen. The record tests send a placement through ToBytes and FromBytes. The rectangle tests run
 * tables of inputs through the static functions InitialRect and KeepOnScreen, which are handed the
 * screen or work area as arguments, so no window or display is involved.
 */
#include "common/WindowPlacement.h"

#include <gtest/gtest.h>

TEST(WindowPlacementTest, RecordRoundTripsAsTheFortyFourByteLayout)
{
    CWindowPlacement placement;
    placement.m_nShowCmd = CWindowPlacement::SHOW_MAXIMIZED;
    // The negative left edge and the values above 255 show sign and byte order: -20 is stored as
    // EC FF FF FF and 620 as 6C 02 00 00, lowest byte first.
    placement.m_rcNormalPosition = CRect(-20, 30, 620, 0x1234);
    const std::vector<BYTE> bytes = placement.ToBytes();
    const std::vector<BYTE> golden = {
        44,   0,    0,    0,    0,    0,    0,    0,    3,    0,    0, 0,  // length, flags, show state
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // minimised position
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // maximised position
        0xEC, 0xFF, 0xFF, 0xFF, 30,   0,    0,    0,    0x6C, 0x02, 0, 0, 0x34, 0x12, 0, 0,  // normal rectangle
    };
    EXPECT_EQ(bytes, golden);

    CWindowPlacement read;
    ASSERT_TRUE(read.FromBytes(bytes));
    EXPECT_EQ(read.m_nShowCmd, static_cast<UINT>(CWindowPlacement::SHOW_MAXIMIZED));
    EXPECT_TRUE(read.m_rcNormalPosition.EqualRect(placement.m_rcNormalPosition));
    EXPECT_EQ(read.m_ptMinPosition.x, -1);
}

TEST(WindowPlacementTest, OnlyABlockOfExactlyOneRecordIsAccepted)
{
    CWindowPlacement placement;
    placement.m_rcNormalPosition = CRect(1, 2, 3, 4);
    std::vector<BYTE> bytes = CWindowPlacement().ToBytes();
    for (size_t nSize : {size_t(0), size_t(43), size_t(45)}) {
        SCOPED_TRACE(nSize);
        bytes.resize(nSize, 7);
        EXPECT_FALSE(placement.FromBytes(bytes));
        // A refused block must leave the placement as it was, so a caller keeps the values it had
        // before the read.
        EXPECT_TRUE(placement.m_rcNormalPosition.EqualRect(CRect(1, 2, 3, 4)));
    }
}

TEST(WindowPlacementTest, InitialRectIsCutToTheScreenAndCentred)
{
    struct {
        int nWidth, nHeight;
        CRect expected;
    } const rows[] = {
        {600, 400, CRect(212, 184, 812, 584)},  // fits: centred on 1024 x 768
        {-1, 400, CRect(362, 184, 662, 584)},  // -1 keeps the current width of 300
        {600, -1, CRect(212, 284, 812, 484)},  // -1 keeps the current height of 200
        {2000, 1000, CRect(0, 0, 1024, 768)},  // cut to the screen
        {1025, 100, CRect(0, 334, 1024, 434)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nWidth << " x " << row.nHeight);
        // The size is settled before centring. For 600 x 400 the left edge is (1024 - 600) / 2 =
        // 212 and the top (768 - 400) / 2 = 184; a width of 1025 is first cut to 1024, which gives
        // a left edge of 0.
        const CRect rect = CWindowPlacement::InitialRect(row.nWidth, row.nHeight, CSize(300, 200), CSize(1024, 768));
        EXPECT_TRUE(rect.EqualRect(row.expected))
            << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    }
}

TEST(WindowPlacementTest, OnlyAWindowWhollyOffTheWorkAreaIsBroughtBack)
{
    const CRect work(0, 30, 1024, 768);
    struct {
        CRect rect;
        CRect expected;
    } const rows[] = {
        {CRect(100, 100, 500, 400), CRect(100, 100, 500, 400)},  // on screen
        {CRect(900, 700, 1300, 1000), CRect(900, 700, 1300, 1000)},  // partly visible: kept
        {CRect(3000, 100, 3400, 400), CRect(624, 100, 1024, 400)},  // a screen to the right that is gone
        {CRect(-900, -900, -500, -600), CRect(0, 30, 400, 330)},  // above and to the left
        {CRect(2000, 2000, 4000, 3000), CRect(0, 30, 1024, 768)},  // larger than the work area
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.rect.left << "," << row.rect.top);
        // A window brought back keeps its size where it fits: 400 wide at 3000 ends at the right
        // edge 1024, so it starts at 624 and its top stays 100.
        const CRect rect = CWindowPlacement::KeepOnScreen(row.rect, work);
        EXPECT_TRUE(rect.EqualRect(row.expected))
            << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    }
}
