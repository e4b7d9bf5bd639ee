#include "screens/ScreenItemSlots.h"

#include "screens/tests/TestForms.h"

#include "common/XmlValueFunctions.h"

#include <gtest/gtest.h>

TEST(ScreenItemSlotsTest, NumbersFillTheSlotsInOrderAndAFullListRefusesMore)
{
    CScreenItemSlots slots(3);
    EXPECT_EQ(slots.GetAt(0), kEmptySlot);
    EXPECT_TRUE(slots.Add(2));
    EXPECT_TRUE(slots.Add(0));
    EXPECT_TRUE(slots.Add(1));
    EXPECT_FALSE(slots.Add(1));
    EXPECT_EQ(slots.GetUsed(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(slots.GetFreeNumber(), kEmptySlot);
    EXPECT_EQ(slots.GetAt(3), kEmptySlot);  // outside the slots
}

TEST(ScreenItemSlotsTest, RemovingMovesTheLaterNumbersUpAndFreesTheLowestNumberFirst)
{
    CScreenItemSlots slots(4);
    for (int n : {0, 3, 5})
        slots.Add(n);
    EXPECT_TRUE(slots.Remove(3));
    EXPECT_FALSE(slots.Remove(3));
    EXPECT_EQ(slots.GetCount(), 2);
    EXPECT_EQ(slots.GetUsed(), (std::vector<int>{0, 5}));
    EXPECT_EQ(slots.GetAt(2), kEmptySlot);
    EXPECT_EQ(slots.GetFreeNumber(), 1);
    slots.ClearSlots();
    EXPECT_EQ(slots.GetCount(), 2);  // the count is the caller's
    EXPECT_EQ(slots.GetAt(0), kEmptySlot);
}

TEST(ScreenItemSlotsTest, BinaryFormIsTheCountThenTheNumbers)
{
    CScreenItemSlots slots(6);
    slots.Add(4);
    slots.Add(1);
    const Bytes bytes = StoreBytes([&slots](CArchive& ar) { slots.Serialize(ar); });
    EXPECT_EQ(bytes, (Bytes{2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0}));
    CScreenItemSlots read(6);
    ASSERT_TRUE(LoadBytes(bytes, [&read](CArchive& ar) { read.Serialize(ar); }));
    EXPECT_EQ(read.GetUsed(), (std::vector<int>{4, 1}));
}

TEST(ScreenItemSlotsTest, StoredListsAreMadeSafeWhenLoaded)
{
    struct {
        Bytes bytes;
        std::vector<int> used;
        bool bLoads;
    } const rows[] = {
        // A count above the slots: every stored number is read, the first ones kept.
        {{3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}, {0, 1}, true},
        // A negative count reads no number.
        {{0xFF, 0xFF, 0xFF, 0xFF}, {}, true},
        // Numbers outside 0 .. slots - 1 are dropped.
        {{2, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0}, {1}, true},
        // A count larger than the data fails at the end of the stream.
        {{2, 0, 0, 0, 1, 0, 0, 0}, {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes.size());
        CScreenItemSlots slots(2);
        EXPECT_EQ(LoadBytes(row.bytes, [&slots](CArchive& ar) { slots.Serialize(ar); }), row.bLoads);
        if (row.bLoads) {
            EXPECT_EQ(slots.GetUsed(), row.used);
        }
        EXPECT_LE(slots.GetCount(), 2);
    }
}

TEST(ScreenItemSlotsTest, XmlWritesTheCountThenOneElementPerSlot)
{
    CScreenItemSlots slots(32);
    slots.Add(0);
    slots.Add(5);
    CXMLDocument doc = MakeRootDocument();
    slots.WriteXML(doc, "NumEditFields", "Edit%d");
    EXPECT_EQ(std::string(doc.GetDocumentText()),
              "<Root>\r\n<NumEditFields>2</NumEditFields>\r\n<Edit0>0</Edit0>\r\n<Edit1>5</Edit1>\r\n</Root>");
    CXMLDocument copy = Reparse(doc);
    CScreenItemSlots read(32);
    read.ReadXML(copy, "NumEditFields", "Edit%d");
    EXPECT_EQ(read.GetUsed(), (std::vector<int>{0, 5}));
}

TEST(ScreenItemSlotsTest, XmlReadingFindsEachSlotAfterTheOneBeforeAndClampsTheCount)
{
    struct {
        const char* pszXML;
        std::vector<int> used;
    } const rows[] = {
        {"<Root><Edit0>1</Edit0><NumEditFields>2</NumEditFields><Edit0>3</Edit0><Edit1>4</Edit1></Root>", {3, 4}},
        // A missing slot stays empty (and is dropped); the search goes on after the last one found.
        {"<Root><NumEditFields>3</NumEditFields><Edit0>7</Edit0><Edit2>8</Edit2></Root>", {7, 8}},
        // Out of order: Edit1 stands before Edit0 and is not found after it.
        {"<Root><NumEditFields>2</NumEditFields><Edit1>4</Edit1><Edit0>3</Edit0></Root>", {3}},
        {"<Root><NumEditFields>40</NumEditFields><Edit0>1</Edit0><Edit1>0</Edit1><Edit2>3</Edit2></Root>", {1, 0, 3}},
        {"<Root><NumEditFields>-5</NumEditFields></Root>", {}},
        // Numbers outside the 32 item numbers are dropped.
        {"<Root><NumEditFields>2</NumEditFields><Edit0>32</Edit0><Edit1>-1</Edit1></Root>", {}},
        {"<Root><Edit0>9</Edit0></Root>", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszXML);
        CXMLDocument doc(row.pszXML);
        RewindToRoot(doc);
        CScreenItemSlots slots(32);
        slots.ReadXML(doc, "NumEditFields", "Edit%d");
        EXPECT_EQ(slots.GetUsed(), row.used);
    }
}
