/*
 * Edits the list and array classes, then stores them into a memory file and loads them back. Two
 * helpers do the archiving: one returns the stored bytes, the other reports whether a load
 * succeeded. Round trips are judged by storing the loaded collection again and comparing bytes,
 * which also works for objects whose addresses differ. A live count in CTestItem shows whether a
 * collection deleted objects it does not own or left behind ones it does.
 */
#include "ArchiveTestClasses.h"

#include "platform/mfc/ByteArray.h"
#include "platform/mfc/DWordArray.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/ObArray.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/PtrList.h"
#include "platform/mfc/StringArray.h"
#include "platform/mfc/StringList.h"
#include "platform/mfc/UIntArray.h"
#include "platform/mfc/WordArray.h"
#include "platform/tests/StringListTools.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

Bytes StoreObject(CObject& ob)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // The bytes are copied while ar still exists, so SerializeSafely has to have brought them into
    // the file by the time it returns.
    EXPECT_TRUE(SerializeSafely(ob, ar));
    return Bytes(file.GetBuffer(), file.GetBuffer() + file.GetLength());
}

bool LoadObject(CObject& ob, const Bytes& bytes)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    // A failed load comes back as false and not as an exception, which the tests with truncated
    // data rely on.
    return SerializeSafely(ob, ar);
}

TEST(CollectionTest, ListEditingKeepsOrderAndPositions)
{
    CStringList list;
    // The position belongs to the element and not to an index, so it still finds "b" after
    // insertions on both sides.
    POSITION posB = list.AddTail("b");
    list.AddHead("a");
    list.AddTail("d");
    list.InsertAfter(posB, "c");
    list.InsertBefore(list.GetHeadPosition(), "0");
    EXPECT_EQ(ListItems(list), (std::vector<CString>{"0", "a", "b", "c", "d"}));
    EXPECT_EQ(list.GetAt(posB), "b");
    EXPECT_EQ(list.Find("c"), list.FindIndex(3));
    EXPECT_EQ(list.Find("a", list.Find("a")), nullptr) << "search starts after the position";
    // Indexes start at 0, so 5 is one past the last of five elements and gives a null position.
    EXPECT_EQ(list.FindIndex(5), nullptr);
    EXPECT_EQ(list.FindIndex(-1), nullptr);

    list.RemoveAt(posB);
    EXPECT_EQ(list.RemoveHead(), "0");
    EXPECT_EQ(list.RemoveTail(), "d");
    list.SetAt(list.GetHeadPosition(), "A");
    EXPECT_EQ(ListItems(list), (std::vector<CString>{"A", "c"}));

    std::vector<CString> backwards;
    // GetPrev returns the current element and moves pos towards the head; it becomes null after
    // the first element.
    for (POSITION pos = list.GetTailPosition(); pos;)
        backwards.push_back(list.GetPrev(pos));
    EXPECT_EQ(backwards, (std::vector<CString>{"c", "A"}));

    CStringList other;
    other.AddTail("x");
    other.AddTail("y");
    // A list added at the head keeps its own order, x before y. The source is left as it was and
    // can be added again at the tail.
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ(ListItems(list), (std::vector<CString>{"x", "y", "A", "c", "x", "y"}));
    EXPECT_EQ(list.GetCount(), 6);
    EXPECT_EQ(list.GetSize(), 6);
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

TEST(CollectionTest, ObjectListsDoNotOwnTheirObjects)
{
    CTestItem item(1, "a");
    {
        CObList list;
        list.AddTail(&item);
        list.AddTail(&item);
        CPtrList ptrs;
        ptrs.AddTail(&item);
    }
    EXPECT_EQ(CTestItem::s_nLive, 1) << "the lists' ends deleted nothing";
}

TEST(CollectionTest, ObjectsOfWalksAListInOrderAsItsElementsClass)
{
    CTestItem a(1, "a"), b(2, "b"), c(3, "c");
    CObList list;
    for (CTestItem* p : {&a, &b, &c})
        list.AddTail(p);
    std::vector<int> seen;
    for (CTestItem* p : ObjectsOf<CTestItem>(list))
        seen.push_back(p->m_n);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    const CObList& constList = list;
    // The factor of ten shows up in the names below, which proves that the walk reaches the
    // objects themselves.
    for (CTestItem* p : ObjectsOf<CTestItem>(constList))
        p->m_n *= 10;  // a const list still holds objects that may change
    std::vector<CString> names;
    for (const CTestItem* p : ObjectsOf<const CTestItem>(constList))
        names.push_back(p->m_str + CString(std::to_string(p->m_n).c_str()));
    EXPECT_EQ(names, (std::vector<CString>{"a10", "b20", "c30"}));

    CObList empty;
    EXPECT_EQ(ObjectsOf<CTestItem>(empty).begin(), ObjectsOf<CTestItem>(empty).end());
    CPtrList ptrs;
    ptrs.AddTail(&b);
    int nWalked = 0;
    for (CTestItem* p : ObjectsOf<CTestItem>(ptrs))
        nWalked += p == &b;
    EXPECT_EQ(nWalked, 1);
}

TEST(CollectionTest, ArrayEditingFollowsTheFramework)
{
    CDWordArray array;
    array.SetSize(2);
    // New elements are zero. From 0 0, Add gives 0 0 5, InsertAt gives 0 9 9 0 5, and SetAtGrow at
    // index 6 fills the gap at index 5 with another zero.
    EXPECT_EQ(array[0], 0u);
    EXPECT_EQ(array.Add(5), 2);
    array.InsertAt(1, 9, 2);
    array.SetAtGrow(6, 7);
    EXPECT_EQ(std::vector<DWORD>(array.GetData(), array.GetData() + array.GetSize()),
              (std::vector<DWORD>{0, 9, 9, 0, 5, 0, 7}));
    // Removing the two nines leaves 0 0 5 0 7; the next two lines turn that into 3 4 5 0 7, whose
    // last index is 4.
    array.RemoveAt(1, 2);
    array.ElementAt(0) = 3;
    array.SetAt(1, 4);
    EXPECT_EQ(array.GetAt(0), 3u);
    EXPECT_EQ(array.GetUpperBound(), 4);

    CDWordArray other;
    other.Copy(array);
    // Append returns the index of the first element it added, here the old size 5.
    EXPECT_EQ(other.Append(array), 5);
    EXPECT_EQ(other.GetCount(), 10);
    other.InsertAt(0, &array);
    EXPECT_EQ(other.GetSize(), 15);
    other.RemoveAll();
    EXPECT_TRUE(other.IsEmpty());

    CUIntArray uints;
    uints.InsertAt(2, 8u);  // past the end: grows first
    EXPECT_EQ(uints.GetSize(), 3);
    EXPECT_EQ(uints[2], 8u);
}

TEST(CollectionTest, ArraysStoreTheCountThenTheElements)
{
    CWordArray words;
    words.Add(0x0102);
    words.Add(0xFFFF);
    // The count takes two bytes, low byte first, and so does each word: 0x0102 is stored as 02 01.
    EXPECT_EQ(StoreObject(words), (Bytes{2, 0, 0x02, 0x01, 0xFF, 0xFF}));

    CStringArray strings;
    strings.Add("ab");
    strings.Add("");
    // Each string has its length in front, so the empty one is a single zero byte.
    EXPECT_EQ(StoreObject(strings), (Bytes{2, 0, 2, 'a', 'b', 0}));

    CByteArray bytes;
    // 0xFFFF is the smallest count that no longer fits the short form. Two FF bytes announce a
    // four-byte count, FF FF 00 00, so six bytes precede the data.
    bytes.SetSize(0xFFFF);
    bytes[0xFFFE] = 0x5A;
    Bytes stored = StoreObject(bytes);
    ASSERT_EQ(stored.size(), 6u + 0xFFFF);
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 6), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(stored.back(), 0x5A);
}

// Stores a filled collection, loads it into a fresh one, and compares by storing that again.
template <typename T>
void ExpectRoundTrip(T& filled, const char* pszName)
{
    SCOPED_TRACE(pszName);
    Bytes stored = StoreObject(filled);
    T loaded;
    ASSERT_TRUE(LoadObject(loaded, stored));
    EXPECT_EQ(loaded.GetCount(), filled.GetCount());
    EXPECT_EQ(StoreObject(loaded), stored);
    // One byte less than was stored must be enough to make the load fail.
    Bytes cut(stored.begin(), stored.end() - 1);
    T partial;
    EXPECT_FALSE(LoadObject(partial, cut)) << "a truncated collection fails";
}

TEST(CollectionTest, EveryCollectionRoundTrips)
{
    CByteArray bytes;
    // 70000 elements need the long form of the count.
    for (int i = 0; i < 70000; ++i)
        bytes.Add(static_cast<BYTE>(i * 7));
    ExpectRoundTrip(bytes, "CByteArray");

    CWordArray words;
    words.Add(1);
    words.Add(0xBEEF);
    ExpectRoundTrip(words, "CWordArray");

    CDWordArray dwords;
    dwords.Add(0xDEADBEEF);
    ExpectRoundTrip(dwords, "CDWordArray");

    CStringArray strings;
    strings.Add("one");
    // 300 characters are more than a one-byte length can express.
    strings.Add(CString('z', 300));
    ExpectRoundTrip(strings, "CStringArray");

    CStringList stringList;
    stringList.AddTail("first");
    stringList.AddTail("");
    ExpectRoundTrip(stringList, "CStringList");

    CTestItem a(1, "a");
    CTestOther b("b");
    {
        CObArray obs;
        obs.Add(&a);
        obs.Add(&b);
        obs.Add(nullptr);
        Bytes stored = StoreObject(obs);
        CObArray loaded;
        ASSERT_TRUE(LoadObject(loaded, stored));
        ASSERT_EQ(loaded.GetSize(), 3);
        EXPECT_EQ(StoreObject(loaded), stored);
        // CObArray does not own its elements, so the two loaded objects are deleted by hand; the
        // third element is null. Otherwise the live count at the end would be too high.
        delete loaded[0];
        delete loaded[1];
    }
    {
        // Nothing here deletes the new objects, so the final count of 1, for the local item a,
        // holds because this list deletes its elements when it ends.
        COwningList list;
        list.AddTail(new CTestItem(2, "c"));
        list.AddTail(new CTestOther("d"));
        Bytes stored = StoreObject(list);
        COwningList loaded;
        ASSERT_TRUE(LoadObject(loaded, stored));
        EXPECT_EQ(StoreObject(loaded), stored);
        EXPECT_EQ(loaded.GetCount(), 2);
    }
    EXPECT_EQ(CTestItem::s_nLive, 1);
}

TEST(CollectionTest, LoadingAListAppendsAndLoadingAnArrayReplaces)
{
    CStringList source;
    source.AddTail("new");
    Bytes stored = StoreObject(source);
    CStringList list;
    list.AddTail("old");
    ASSERT_TRUE(LoadObject(list, stored));
    // The list keeps "old" and gains "new" behind it, whereas the array below drops both its old
    // strings.
    EXPECT_EQ(ListItems(list), (std::vector<CString>{"old", "new"}));

    CStringArray arraySource;
    arraySource.Add("new");
    CStringArray array;
    array.Add("old");
    array.Add("older");
    ASSERT_TRUE(LoadObject(array, StoreObject(arraySource)));
    ASSERT_EQ(array.GetSize(), 1);
    EXPECT_EQ(array[0], "new");
}

TEST(CollectionTest, AHugeArrayCountWithoutDataFailsWithoutAllocatingIt)
{
    CByteArray bytes;
    // After the two FF bytes the count reads 0xFFFFFFFE, but three bytes of data follow. The load
    // must fail, and the bound on the size shows that the array did not grow to the claimed count
    // first.
    EXPECT_FALSE(LoadObject(bytes, {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 1, 2, 3}));
    EXPECT_LE(bytes.GetSize(), 65536);
}

}  // namespace
