/*
 * Checks an arena that hands out neighbouring pieces of one reserved block and returns null once
 * the block is used up.
 */
#include "builder/ByteArena.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ByteArenaTest, TakesTheReservedRoomInPiecesAndNoMore)
{
    CByteArena arena;
    EXPECT_EQ(arena.Take(1), nullptr) << "nothing reserved";
    ASSERT_TRUE(arena.Reserve(10));
    char* pFirst = arena.Take(4);
    char* pSecond = arena.Take(6);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_EQ(pSecond, pFirst + 4);
    std::memset(pFirst, 'x', 10);
    EXPECT_EQ(arena.Take(1), nullptr);
    EXPECT_NE(arena.Take(0), nullptr) << "an empty piece still has a place";
}

TEST(ByteArenaTest, ReservingAgainOrReleasingGivesTheRoomBack)
{
    CByteArena arena;
    ASSERT_TRUE(arena.Reserve(3u << 20));
    char* p = arena.Take(3u << 20);
    ASSERT_NE(p, nullptr);
    p[(3u << 20) - 1] = 'y';
    // A second Reserve starts over although the first room was fully taken, so five bytes can be
    // had again; p is not used after it.
    ASSERT_TRUE(arena.Reserve(5));
    EXPECT_NE(arena.Take(5), nullptr);
    arena.Release();
    EXPECT_EQ(arena.Take(1), nullptr);
    ASSERT_TRUE(arena.Reserve(0));
    EXPECT_EQ(arena.Take(1), nullptr);
}
