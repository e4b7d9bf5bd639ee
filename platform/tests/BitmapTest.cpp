/*
 * Checks the life of a 24-bit bitmap: creation, reading back its header and pixels, and passing
 * its handle between objects. Pixels come from a predictable byte pattern or from a null pointer,
 * and are compared with what GetBitmap and GetBitmapBits give. A refused creation has to leave the
 * object without a handle, and a handle has to leave one object through Detach before another
 * takes it through Attach.
 */
#include "platform/mfc/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Three bytes per pixel and no padding between rows. The values start 1, 8, 15, 22 and wrap at
// 256, so neighbouring bytes differ and a shifted copy is noticed.
std::vector<BYTE> Rows(int nWidth, int nHeight)
{
    std::vector<BYTE> rows(3 * static_cast<size_t>(nWidth) * nHeight);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<BYTE>(i * 7 + 1);
    return rows;
}

}  // namespace

TEST(BitmapTest, HoldsTheRowsAndDescribesThem)
{
    const std::vector<BYTE> rows = Rows(5, 3);
    CBitmap bitmap;
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    ASSERT_TRUE(bitmap.CreateBitmap(5, 3, 1, 24, rows.data()));
    EXPECT_NE(bitmap.GetSafeHandle(), nullptr);

    BITMAP info{};
    EXPECT_EQ(bitmap.GetBitmap(&info), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 3);
    // Five pixels of three bytes make 15; the width is not rounded up to an even number.
    EXPECT_EQ(info.bmWidthBytes, 15);
    EXPECT_EQ(info.bmPlanes, 1);
    EXPECT_EQ(info.bmBitsPixel, 24);
    EXPECT_EQ(info.bmBits, nullptr);

    // The call is offered 49 bytes for a picture of 45, and the first spare byte must keep its
    // 0xEE.
    std::vector<BYTE> copy(rows.size() + 4, 0xEE);
    EXPECT_EQ(bitmap.GetBitmapBits(static_cast<DWORD>(copy.size()), copy.data()), rows.size());
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), copy.begin()));
    EXPECT_EQ(copy[rows.size()], 0xEE);
    std::vector<BYTE> part(4, 0);
    EXPECT_EQ(bitmap.GetBitmapBits(4, part.data()), 4u);
    EXPECT_EQ(part[3], rows[3]);
}

TEST(BitmapTest, WithoutBitsTheBitmapIsBlack)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(2, 2, 1, 24, nullptr));
    std::vector<BYTE> copy(12, 0xEE);
    ASSERT_EQ(bitmap.GetBitmapBits(12, copy.data()), 12u);
    EXPECT_EQ(copy, std::vector<BYTE>(12, 0));
}

TEST(BitmapTest, OnlyTheScreensFormAndARealSizeAreMade)
{
    struct {
        const char* pszWhat;
        int nWidth, nHeight;
        UINT nPlanes, nBits;
    } const rows[] = {
        {"32 bits", 2, 2, 1, 32},          {"8 bits", 2, 2, 1, 8},
        {"two planes", 2, 2, 2, 24},       {"no width", 0, 2, 1, 24},
        {"negative height", 2, -2, 1, 24},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        CBitmap bitmap;
        EXPECT_FALSE(bitmap.CreateBitmap(row.nWidth, row.nHeight, row.nPlanes, row.nBits, nullptr));
        EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
        BITMAP info{};
        EXPECT_EQ(bitmap.GetBitmap(&info), 0);
    }
}

TEST(BitmapTest, ABitmapMovesBetweenObjectsOneAtATime)
{
    const std::vector<BYTE> rows = Rows(2, 1);
    CBitmap made, holder;
    ASSERT_TRUE(made.CreateBitmap(2, 1, 1, 24, rows.data()));
    // An object that holds a bitmap refuses to make another and keeps the first, which Detach
    // hands out below.
    EXPECT_FALSE(made.CreateBitmap(2, 1, 1, 24, rows.data()));
    ASSERT_TRUE(holder.CreateBitmap(1, 1, 1, 24, nullptr));

    HBITMAP hBitmap = made.Detach();
    ASSERT_NE(hBitmap, nullptr);
    EXPECT_EQ(made.GetSafeHandle(), nullptr);
    EXPECT_EQ(made.Detach(), nullptr);
    EXPECT_FALSE(holder.Attach(hBitmap));  // holds one already
    // Deleting the 1 by 1 bitmap empties the holder, so the Attach refused above now succeeds.
    EXPECT_TRUE(holder.DeleteObject());
    EXPECT_FALSE(holder.DeleteObject());
    ASSERT_TRUE(holder.Attach(hBitmap));
    EXPECT_EQ(holder.GetSafeHandle(), hBitmap);
    EXPECT_FALSE(made.Attach(nullptr));
    BYTE copy[6] = {};
    EXPECT_EQ(holder.GetBitmapBits(6, copy), 6u);
    EXPECT_EQ(copy[5], rows[5]);
}
