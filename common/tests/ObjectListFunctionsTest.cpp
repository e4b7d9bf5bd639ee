/*
 * Exercises the helpers that delete, copy and archive lists owning their CObject items. A
 * live-object counter, raised by the constructors and lowered by the destructor, turns a leak or a
 * double delete into a wrong number. Each test starts at zero and ends with the fixture emptying
 * its own list and expecting zero again, so a test that fills another list has to leave it empty
 * too. The archive tests write to memory and load from those bytes.
 */
#include "common/ObjectListFunctions.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

// Counts live objects so the tests see every delete.
class CCountedItem : public CObject {
    DECLARE_SERIAL(CCountedItem)
public:
    // Loading an archive creates objects through this constructor, so loaded items are counted
    // like those made with new.
    CCountedItem() { ++s_nAlive; }
    explicit CCountedItem(int nValue) : m_nValue(nValue) { ++s_nAlive; }
    ~CCountedItem() override { --s_nAlive; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nValue;
        else
            ar >> m_nValue;
    }

    static inline int s_nAlive = 0;
    int m_nValue = 0;
};

IMPLEMENT_SERIAL(CCountedItem, CObject, 1)

namespace {

class ObjectListFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override { CCountedItem::s_nAlive = 0; }
    void TearDown() override
    {
        // Runs after the locals of the test body are gone, so stack items such as stranger no
        // longer count here.
        DeleteAllObjects(m_List);
        EXPECT_EQ(CCountedItem::s_nAlive, 0);
    }
    void Fill(CObList& list, std::initializer_list<int> values)
    {
        for (int n : values)
            list.AddTail(new CCountedItem(n));
    }
    static std::vector<int> ValuesOf(const CObList& list)
    {
        std::vector<int> values;
        for (const auto* pItem : ObjectsOf<const CCountedItem>(list))
            values.push_back(pItem->m_nValue);
        return values;
    }

    CObList m_List;
};

}  // namespace

TEST_F(ObjectListFunctionsTest, DeleteAllObjectsEmptiesTheListAndDeletesEveryObject)
{
    Fill(m_List, {1, 2, 3});
    DeleteAllObjects(m_List);
    EXPECT_TRUE(m_List.IsEmpty());
    EXPECT_EQ(CCountedItem::s_nAlive, 0);
}

TEST_F(ObjectListFunctionsTest, DeleteListObjectRemovesOnlyAnObjectTheListHolds)
{
    Fill(m_List, {1, 2, 3});
    // Index 1 is the second item, so value 2 goes and two objects stay alive.
    EXPECT_TRUE(DeleteListObject(m_List, m_List.GetAt(m_List.FindIndex(1))));
    EXPECT_EQ(ValuesOf(m_List), (std::vector<int>{1, 3}));
    EXPECT_EQ(CCountedItem::s_nAlive, 2);
    // Lives on the stack, so a helper that deleted an object it had not found in the list would
    // break here.
    CCountedItem stranger(9);
    EXPECT_FALSE(DeleteListObject(m_List, &stranger));
    EXPECT_FALSE(DeleteListObject(m_List, nullptr));
    EXPECT_EQ(ValuesOf(m_List), (std::vector<int>{1, 3}));
}

TEST_F(ObjectListFunctionsTest, CopyObjectListReplacesTheTargetWithCopies)
{
    Fill(m_List, {1, 2, 3});
    CObList target;
    Fill(target, {7});
    ASSERT_TRUE(CopyObjectList(&m_List, &target));
    EXPECT_EQ(ValuesOf(target), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(target.GetHead(), m_List.GetHead());
    // Three originals plus three copies. The 7 that target held before was deleted and not just
    // unlinked, or the count would be 7.
    EXPECT_EQ(CCountedItem::s_nAlive, 6);
    DeleteAllObjects(target);

    EXPECT_FALSE(CopyObjectList(nullptr, &target));
    EXPECT_FALSE(CopyObjectList(&m_List, nullptr));
}

TEST_F(ObjectListFunctionsTest, CopyFromASourceThatIsNoListFailsAndLeavesTheTargetEmpty)
{
    CCountedItem notAList(5);
    CObList target;
    Fill(target, {7});
    // The call compiles with an object that is no list, so the wrong class is found at run time.
    // The target's old item is deleted although the copy fails; a mere unlink would show in
    // TearDown's count.
    EXPECT_FALSE(CopyObjectList(&notAList, &target));
    EXPECT_TRUE(target.IsEmpty());
}

namespace {

std::vector<BYTE> Stored(const std::function<void(CArchive&)>& fnStore)
{
    CMemFile file;
    {
        // The inner scope destroys the archive, which flushes its buffer into the file, before the
        // bytes are copied out.
        CArchive ar(&file, CArchive::store);
        fnStore(ar);
    }
    return std::vector<BYTE>(file.GetBuffer(), file.GetBuffer() + file.GetLength());
}

}  // namespace

TEST_F(ObjectListFunctionsTest, OwnedListsKeepTheObjectListForm)
{
    Fill(m_List, {4, 5});
    const std::vector<BYTE> owned =
        Stored([this](CArchive& ar) { SerializeOwnedObjectList(ar, m_List, RUNTIME_CLASS(CCountedItem)); });
    // The bytes equal what CObList::Serialize writes, so the helper adds no header or marks of its
    // own.
    EXPECT_EQ(owned, Stored([this](CArchive& ar) { m_List.Serialize(ar); }));

    std::vector<BYTE> bytes = owned;
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CObList loaded;
    Fill(loaded, {9});
    SerializeOwnedObjectList(ar, loaded, RUNTIME_CLASS(CCountedItem));
    // The 9 that was in the list is replaced by the loaded items, not kept in front of them.
    EXPECT_EQ(ValuesOf(loaded), (std::vector<int>{4, 5}));
    DeleteAllObjects(loaded);
}

TEST_F(ObjectListFunctionsTest, OwnedListsHoldAnObjectNamedTwiceOnce)
{
    Fill(m_List, {4});
    std::vector<BYTE> bytes = Stored([this](CArchive& ar) {
        ar.WriteCount(2);
        ar.WriteObject(m_List.GetHead());
        // The archive writes the second mention as a reference to the first, so loading yields one
        // pointer twice. Held twice, it would be deleted twice by DeleteAllObjects; hence the list
        // loads as {4} despite the count of 2.
        ar.WriteObject(m_List.GetHead());
    });
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    CObList loaded;
    SerializeOwnedObjectList(ar, loaded, RUNTIME_CLASS(CCountedItem));
    EXPECT_EQ(ValuesOf(loaded), std::vector<int>{4});
    DeleteAllObjects(loaded);
}

TEST_F(ObjectListFunctionsTest, OwnedListsRefuseObjectsOfAnotherClass)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CStringList strings;
        ar.WriteCount(1);
        // The archive is well formed, but its one object is of a class the loader is not told to
        // expect.
        ar.WriteObject(&strings);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CObList loaded;
    // The class mismatch surfaces as a false result from ArchiveSafely, and no item is left behind
    // in the list.
    EXPECT_FALSE(ArchiveSafely(
        ar, [&loaded](CArchive& a) { SerializeOwnedObjectList(a, loaded, RUNTIME_CLASS(CCountedItem)); }));
    EXPECT_TRUE(loaded.IsEmpty());
}
