/*
 * Checks the archive's byte format and its failures against byte strings written out by hand.
 * Store runs a function on a storing archive and returns the bytes left in a memory file;
 * LoadCause runs one on a loading archive and turns a thrown archive exception into its cause, so
 * a test can compare both directions. Expected streams are put together with Cat, NewClass and
 * ItemData. Many tests fill the fixture's owning list, which TearDown empties before it requires
 * the live count of CTestItem to be zero. Objects loaded into a plain list or pointer have to be
 * deleted by the test itself.
 */
#include "ArchiveTestClasses.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/StringList.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

Bytes Store(const std::function<void(CArchive&)>& fn)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // The buffer is read below while ar still exists, so this depends on ArchiveSafely having
    // flushed the archive by the time it returns.
    EXPECT_TRUE(ArchiveSafely(ar, fn));
    const BYTE* p = file.GetBuffer();
    return Bytes(p, p + file.GetLength());
}

// Loads with fn; the archive's exception cause, none when the load succeeded.
CArchiveException::Cause LoadCause(const Bytes& bytes, const std::function<void(CArchive&)>& fn)
{
    CMemFile file(const_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
        fn(ar);
        // Close is inside the try so that an exception it throws is reported as the cause too.
        ar.Close();
    } catch (const CArchiveException& e) {
        ar.Abort();
        return e.m_cause;
    }
    return CArchiveException::none;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Copies one byte per character, embedded NULs included, which the corrupt class name row depends
// on.
Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// The new-class tag, schema and name of a class seen for the first time.
Bytes NewClass(WORD wSchema, const std::string& name)
{
    // The schema and the name length are little-endian words. The length's high byte is fixed at
    // 0, so a name must stay under 256 characters. NewClass(1, "CTestItem") gives FF FF 01 00 09
    // 00 and the nine letters.
    return Cat({{0xFF, 0xFF, LOBYTE(wSchema), HIBYTE(wSchema), static_cast<BYTE>(name.size()), 0}, Text(name)});
}

// The fields of a CTestItem with a one-character string: the int in four little-endian bytes, a
// length prefix of 1, the character. ItemData(1, 'a') is 01 00 00 00 01 61.
Bytes ItemData(BYTE n, char ch)
{
    return {n, 0, 0, 0, 1, static_cast<BYTE>(ch)};
}

// The first item takes tag 1 for its class and 2 for itself; the second names its class as 0x8000
// | 1, stored as 01 80. The whole is 2 + 15 + 6 + 2 + 6 = 31 bytes.
const Bytes kTwoItems = Cat({{2, 0}, NewClass(1, "CTestItem"), ItemData(1, 'a'), {0x01, 0x80}, ItemData(2, 'b')});

class ArchiveTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Must come before the check: the fixture's members are destroyed after TearDown, so items
        // still in the list would count as live. The counter is static and would carry a leak into
        // later tests.
        m_list.DeleteAll();
        EXPECT_EQ(CTestItem::s_nLive, 0) << "an object leaked or was deleted twice";
    }

    COwningList m_list;
};

TEST_F(ArchiveTest, StoresAListOfOneClassWithANewClassTagThenAClassReference)
{
    m_list.AddTail(new CTestItem(1, "a"));
    m_list.AddTail(new CTestItem(2, "b"));
    EXPECT_EQ(Store([&](CArchive& ar) { m_list.Serialize(ar); }), kTwoItems);
}

// Coming back to CTestItem after another class must give the reference to tag 1 again, so the
// class has to be looked up in the map and not just compared with the previous object's class.
TEST_F(ArchiveTest, StoresAListOfTwoClassesSharingOneTagMap)
{
    m_list.AddTail(new CTestItem(1, "a"));
    m_list.AddTail(new CTestOther("x"));
    m_list.AddTail(new CTestItem(2, "b"));
    // Tags: CTestItem 1, first item 2, CTestOther 3, its object 4.
    Bytes expected = Cat({{3, 0},
                          NewClass(1, "CTestItem"),
                          ItemData(1, 'a'),
                          NewClass(0, "CTestOther"),
                          {1, 'x'},
                          {0x01, 0x80},
                          ItemData(2, 'b')});
    EXPECT_EQ(Store([&](CArchive& ar) { m_list.Serialize(ar); }), expected);
}

TEST_F(ArchiveTest, StoresNullAsTagZeroAndARepeatedObjectAsItsIndex)
{
    CTestItem* pItem = new CTestItem(1, "a");
    m_list.AddTail(pItem);
    CObList view;  // holds the same object twice and a null; not owning
    view.AddTail(pItem);
    view.AddTail(nullptr);
    view.AddTail(pItem);
    // The null is the word 0 and uses up no index. The repeat is the word 2, the item's own index,
    // since its class took 1.
    Bytes expected = Cat({{3, 0}, NewClass(1, "CTestItem"), ItemData(1, 'a'), {0, 0}, {2, 0}});
    EXPECT_EQ(Store([&](CArchive& ar) { view.Serialize(ar); }), expected);

    CObList loaded;
    ASSERT_EQ(LoadCause(expected, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException::none);
    ASSERT_EQ(loaded.GetCount(), 3);
    EXPECT_EQ(loaded.GetAt(loaded.FindIndex(1)), nullptr);
    EXPECT_EQ(loaded.GetHead(), loaded.GetTail()) << "the back-reference gives the same object";
    auto* pLoaded = static_cast<CTestItem*>(loaded.GetHead());
    EXPECT_EQ(pLoaded->m_n, 1);
    EXPECT_EQ(pLoaded->m_str, "a");
    EXPECT_EQ(pLoaded->m_nLoadedSchema, 1u);
    // Head and tail are one object and the plain list does not delete it, so it is freed here,
    // once.
    delete pLoaded;
}

TEST_F(ArchiveTest, StringLengthPrefixesSwitchAt255And65534)
{
    struct Row {
        int nLength;
        Bytes prefix;
    };
    // A length under 255 is one byte; 255 itself needs FF and a word. 65534 is 0xFFFE, which after
    // FF would read as the marker for wide text, so from there on the word is 0xFFFF and a 32-bit
    // length follows.
    const Row rows[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nLength);
        const CString str('q', row.nLength);
        Bytes bytes = Store([&](CArchive& ar) { ar << str; });
        ASSERT_EQ(bytes.size(), row.prefix.size() + static_cast<size_t>(row.nLength));
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(row.prefix.size())), row.prefix);
        // Starts non-empty so that the row of length 0 shows that loading replaces the old text.
        CString loaded("old");
        EXPECT_EQ(LoadCause(bytes, [&](CArchive& ar) { ar >> loaded; }), CArchiveException::none);
        EXPECT_EQ(loaded, str);
    }
}

// The length 02 counts 16-bit units and not bytes, so four bytes follow. The unit 0x00E9 has to
// come out as the single byte E9.
TEST_F(ArchiveTest, LoadsTheWideStringFormIntoTheCodePage)
{
    // 0xFF 0xFFFE marks UTF-16 text: "Aé" as two units.
    const Bytes bytes = {0xFF, 0xFE, 0xFF, 0x02, 'A', 0x00, 0xE9, 0x00};
    CString loaded;
    EXPECT_EQ(LoadCause(bytes, [&](CArchive& ar) { ar >> loaded; }), CArchiveException::none);
    EXPECT_EQ(loaded, "A\xE9");
}

TEST_F(ArchiveTest, CountsAreAWordBelow0xFFFFElseAMarkerAndADword)
{
    struct Row {
        DWORD_PTR nCount;
        Bytes bytes;
    };
    // 0xFFFF is the marker itself, so that count cannot be stored as a plain word: it becomes FF
    // FF followed by FF FF 00 00. 0xFFFE is the largest count in the short form.
    const Row rows[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x12345678, {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nCount);
        EXPECT_EQ(Store([&](CArchive& ar) { ar.WriteCount(row.nCount); }), row.bytes);
        DWORD_PTR nLoaded = 0;
        EXPECT_EQ(LoadCause(row.bytes, [&](CArchive& ar) { nLoaded = ar.ReadCount(); }), CArchiveException::none);
        EXPECT_EQ(nLoaded, row.nCount);
    }
}

TEST_F(ArchiveTest, NumbersAreLittleEndianInTheirOwnWidth)
{
    Bytes bytes = Store([](CArchive& ar) {
        ar << static_cast<BYTE>(0x01) << static_cast<WORD>(0x0203) << static_cast<DWORD>(0x04050607)
           << static_cast<LONGLONG>(-2) << true << 'c' << static_cast<short>(-1) << 1.5f << RGB(1, 2, 3);
    });
    // The widths are 1, 2, 4, 8, 1, 1, 2, 4 and 4, in all 27 bytes. 1.5f has the bits 0x3FC00000
    // and so ends in C0 3F; RGB(1, 2, 3) is 0x00030201 and comes out as 01 02 03 00.
    const Bytes expected = {0x01, 0x03, 0x02, 0x07, 0x06, 0x05, 0x04, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF, 0x01, 'c',  0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 0x01, 0x02, 0x03, 0x00};
    EXPECT_EQ(bytes, expected);

    BYTE b = 0;
    WORD w = 0;
    DWORD dw = 0;
    LONGLONG ll = 0;
    bool f = false;
    char ch = 0;
    short sh = 0;
    float fl = 0;
    COLORREF cr = 0;
    EXPECT_EQ(LoadCause(bytes, [&](CArchive& ar) { ar >> b >> w >> dw >> ll >> f >> ch >> sh >> fl >> cr; }),
              CArchiveException::none);
    EXPECT_EQ(b, 0x01);
    EXPECT_EQ(w, 0x0203);
    EXPECT_EQ(dw, 0x04050607u);
    EXPECT_EQ(ll, -2);
    EXPECT_TRUE(f);
    EXPECT_EQ(ch, 'c');
    EXPECT_EQ(sh, -1);
    EXPECT_EQ(fl, 1.5f);
    EXPECT_EQ(cr, RGB(1, 2, 3));
}

TEST_F(ArchiveTest, IndexesFrom0x7FFFUseTheBigTagForms)
{
    // 0x7FFE objects of one class take tags 2..0x7FFF; the next class gets 0x8000, its first object 0x8001.
    constexpr int kFirstRun = 0x7FFE;
    CObList view;
    for (int i = 0; i < kFirstRun; ++i)
        m_list.AddTail(new CTestByte(static_cast<BYTE>(i)));
    // Appends the list's elements, not the list as one object, so view then holds the same 0x7FFE
    // pointers as m_list.
    view.AddTail(&m_list);
    CObject* pLast = m_list.GetTail();
    auto* pB1 = new CTestOther("1");
    auto* pB2 = new CTestOther("2");
    view.AddTail(pLast);
    view.AddTail(pB1);
    view.AddTail(pB2);
    view.AddTail(pB1);
    // Handed to the owning list for cleanup. This has to follow the copy into view above, or both
    // objects would enter view there too and change the expected stream.
    m_list.AddTail(pB1);
    m_list.AddTail(pB2);

    Bytes bytes = Store([&](CArchive& ar) { view.Serialize(ar); });
    // The word 0x7FFF announces a 32-bit tag, so index 0x7FFF can no longer be written as a plain
    // word. In the wide form a class reference carries the top bit of the 32 bits: class 0x8000
    // becomes 0x80008000, stored as 00 80 00 80.
    const Bytes tail = Cat({{0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00},  // the last CTestByte again: 0x7FFF
                            NewClass(0, "CTestOther"),
                            {1, '1'},  // class 0x8000, object 0x8001
                            {0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80},
                            {1, '2'},  // class reference 0x80000000|0x8000
                            {0xFF, 0x7F, 0x01, 0x80, 0x00, 0x00}});  // object reference 0x8001
    ASSERT_GT(bytes.size(), tail.size());
    // The count is 0x7FFE + 4 = 0x8002, still below 0xFFFF and so a plain word.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), (Bytes{0x02, 0x80}));
    EXPECT_EQ(Bytes(bytes.end() - static_cast<long>(tail.size()), bytes.end()), tail);

    CObList loaded;
    ASSERT_EQ(LoadCause(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException::none);
    ASSERT_EQ(loaded.GetCount(), kFirstRun + 4);
    POSITION pos = loaded.FindIndex(kFirstRun - 1);
    CObject* pLoadedLast = loaded.GetNext(pos);
    // The values wrapped when cast to BYTE: the last index, 0x7FFD, gives 0xFD.
    EXPECT_EQ(static_cast<CTestByte*>(pLoadedLast)->m_b, static_cast<BYTE>(kFirstRun - 1));
    EXPECT_EQ(loaded.GetNext(pos), pLoadedLast);
    CObject* pLoadedB1 = loaded.GetNext(pos);
    auto* pLoadedB2 = static_cast<CTestOther*>(loaded.GetNext(pos));
    EXPECT_EQ(pLoadedB2->m_str, "2");
    EXPECT_EQ(loaded.GetNext(pos), pLoadedB1);
    // Two loaded objects stand in the list twice. Deleting them in the loop would free them twice,
    // so they are left out here and freed after it.
    for (pos = loaded.GetHeadPosition(); pos;) {
        CObject* pOb = loaded.GetNext(pos);
        if (pOb != pLoadedLast && pOb != pLoadedB1)  // each object once
            delete pOb;
    }
    delete pLoadedLast;
    delete pLoadedB1;
}

// Cuts the 31-byte stream at each length from 0 to 30. The first item is whole from 23 bytes on (2
// + 15 + 6), while the second lacks at least its last byte, so the list can hold one item at most.
// An object that was created but not fully read must not stay alive, hence the comparison with the
// live count.
TEST_F(ArchiveTest, EveryTruncationOfAListFailsAndKeepsOnlyWholeObjects)
{
    for (size_t nLength = 0; nLength < kTwoItems.size(); ++nLength) {
        SCOPED_TRACE(nLength);
        const Bytes cut(kTwoItems.begin(), kTwoItems.begin() + static_cast<long>(nLength));
        EXPECT_EQ(LoadCause(cut, [&](CArchive& ar) { m_list.Serialize(ar); }), CArchiveException::endOfFile);
        EXPECT_EQ(m_list.GetCount(), CTestItem::s_nLive) << "the half-read object was deleted";
        EXPECT_LE(m_list.GetCount(), 1);
        // Items loaded before the failure stay in the list and would spoil the counts of the next
        // round.
        m_list.DeleteAll();
    }
}

TEST_F(ArchiveTest, CorruptTagsAndClassesFailWithTheirCause)
{
    using Cause = CArchiveException::Cause;
    struct Row {
        const char* pszName;
        Bytes bytes;
        Cause cause;
    };
    // Takes tag 1 for the class and tag 2 for the object, so the next free index is 3. The
    // reference rows build on this: 0x8002 asks for a class where an object stands, 0x0001 for an
    // object where a class stands, and 3 lies just past the map.
    const Bytes first = Cat({NewClass(1, "CTestItem"), ItemData(1, 'a')});
    // The name with a NUL is 11 bytes long and would match CTestItem if it were compared as a C
    // string. The two huge strings differ in their length: 0x7FFFFFFF still fits a signed 32-bit
    // int and fails for lack of data, while 0xFFFFFFFF does not fit and is refused with another
    // cause.
    const Row rows[] = {
        {"unknown class", Cat({{1, 0}, NewClass(1, "CNoSuchClass")}), CArchiveException::badClass},
        {"class name case differs", Cat({{1, 0}, NewClass(1, "ctestitem")}), CArchiveException::badClass},
        {"NUL inside the name", Cat({{1, 0}, NewClass(1, std::string("CTestItem\0x", 11))}),
         CArchiveException::badClass},
        {"class reference past the map", Cat({{2, 0}, first, {0x05, 0x80}}), CArchiveException::badIndex},
        {"class reference to an object", Cat({{2, 0}, first, {0x02, 0x80}}), CArchiveException::badIndex},
        {"class reference zero", Cat({{1, 0}, {0x00, 0x80}}), CArchiveException::badIndex},
        {"object reference to a class", Cat({{2, 0}, first, {0x01, 0x00}}), CArchiveException::badIndex},
        {"object reference past the map", Cat({{2, 0}, first, {0x03, 0x00}}), CArchiveException::badIndex},
        {"big object reference past the map", Cat({{2, 0}, first, {0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00}}),
         CArchiveException::badIndex},
        {"big tag cut short", Cat({{1, 0}, {0xFF, 0x7F, 0x01}}), CArchiveException::endOfFile},
        {"newer schema of a versionable class", Cat({{1, 0}, NewClass(2, "CTestItem")}), CArchiveException::badSchema},
        {"other schema of a fixed class", Cat({{1, 0}, NewClass(1, "CTestOther")}), CArchiveException::badSchema},
        {"huge count without data", {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}, CArchiveException::endOfFile},
        {"huge string without data",
         Cat({{1, 0}, NewClass(1, "CTestItem"), {1, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}),
         CArchiveException::endOfFile},
        {"string longer than any string",
         Cat({{1, 0}, NewClass(1, "CTestItem"), {1, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}),
         CArchiveException::genericException},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(LoadCause(row.bytes, [&](CArchive& ar) { m_list.Serialize(ar); }), row.cause);
        // Rows that begin with a valid item leave it in the list after the failure.
        m_list.DeleteAll();
    }
}

TEST_F(ArchiveTest, AnOlderSchemaOfAVersionableClassLoadsAndIsReported)
{
    // The second item comes through a class reference, which carries no schema. Its schema 0 has
    // to be remembered from the class's first appearance.
    const Bytes bytes = Cat({{2, 0}, NewClass(0, "CTestItem"), ItemData(1, 'a'), {0x01, 0x80}, ItemData(2, 'b')});
    ASSERT_EQ(LoadCause(bytes, [&](CArchive& ar) { m_list.Serialize(ar); }), CArchiveException::none);
    ASSERT_EQ(m_list.GetCount(), 2);
    EXPECT_EQ(static_cast<CTestItem*>(m_list.GetHead())->m_nLoadedSchema, 0u);
    EXPECT_EQ(static_cast<CTestItem*>(m_list.GetTail())->m_nLoadedSchema, 0u) << "the schema is kept per class";
}

// The same bytes are read twice: the refusal as CTestItem leaves the pointer null, and the success
// as CTestOther shows that the type was the sole reason.
TEST_F(ArchiveTest, ATypedReadRefusesAnObjectOfAnotherClass)
{
    const Bytes bytes = Cat({NewClass(0, "CTestOther"), {1, 'x'}});
    CTestItem* pItem = nullptr;
    EXPECT_EQ(LoadCause(bytes, [&](CArchive& ar) { ar >> pItem; }), CArchiveException::badClass);
    EXPECT_EQ(pItem, nullptr);
    CTestOther* pOther = nullptr;
    EXPECT_EQ(LoadCause(bytes, [&](CArchive& ar) { ar >> pOther; }), CArchiveException::none);
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(pOther->m_str, "x");
    delete pOther;
}

TEST_F(ArchiveTest, SerializeSafelyTurnsFailuresIntoFalseAndTheArchiveStaysFailed)
{
    // Without its last byte the stream breaks off inside the second item's string, after the first
    // item has been loaded.
    const Bytes cut(kTwoItems.begin(), kTwoItems.end() - 1);
    CMemFile file(const_cast<BYTE*>(cut.data()), static_cast<UINT>(cut.size()));
    CArchive ar(&file, CArchive::load);
    CString strError;
    EXPECT_FALSE(SerializeSafely(m_list, ar, &strError));
    EXPECT_EQ(strError, "The archive ended unexpectedly.");
    BYTE b = 0;
    // A later read on the failed archive must throw as well, so a caller cannot go on with data
    // from the wrong place.
    EXPECT_THROW(ar >> b, CArchiveException);

    CMemFile good(const_cast<BYTE*>(kTwoItems.data()), static_cast<UINT>(kTwoItems.size()));
    CArchive arGood(&good, CArchive::load);
    // Removes the item the failed load left, so that the count of 2 below comes from the good
    // stream alone.
    m_list.DeleteAll();
    EXPECT_TRUE(SerializeSafely(m_list, arGood));
    EXPECT_EQ(m_list.GetCount(), 2);
}

// Covers three kinds of misuse, each with its own archive: a class that is not serialisable, a
// write while loading and a read while storing. Each must end as false with its own message.
TEST_F(ArchiveTest, StoringANonSerialisableClassOrWritingALoadingArchiveFails)
{
    CTestCreatable creatable;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CString strError;
    EXPECT_FALSE(ArchiveSafely(
        ar, [&](CArchive& a) { a << &creatable; }, &strError));
    EXPECT_EQ(strError, "Tried to store an object whose class is not serialisable.");

    const Bytes bytes = {1, 2};
    CMemFile in(const_cast<BYTE*>(bytes.data()), 2);
    CArchive arLoad(&in, CArchive::load);
    EXPECT_FALSE(ArchiveSafely(
        arLoad, [](CArchive& a) { a << 1; }, &strError));
    EXPECT_EQ(strError, "Tried to write into an archive opened for loading.");

    CMemFile out;
    CArchive arStore(&out, CArchive::store);
    EXPECT_FALSE(ArchiveSafely(
        arStore,
        [](CArchive& a) {
            BYTE b;
            a >> b;
        },
        &strError));
    EXPECT_EQ(strError, "Tried to read from an archive opened for storing.");
}

// WriteString adds neither a length prefix nor a line end. Reading accepts CR LF and a bare LF,
// and still returns the last line although nothing ends it.
TEST_F(ArchiveTest, TextLinesReadWithoutTheirLineEnds)
{
    Bytes bytes = Store([](CArchive& ar) { ar.WriteString("one\r\ntwo\nthree"); });
    EXPECT_EQ(bytes, Text("one\r\ntwo\nthree"));
    std::vector<CString> lines;
    EXPECT_EQ(LoadCause(bytes,
                        [&](CArchive& ar) {
                            CString line;
                            while (ar.ReadString(line))
                                lines.push_back(line);
                        }),
              CArchiveException::none);
    EXPECT_EQ(lines, (std::vector<CString>{"one", "two", "three"}));
}

// Bytes the archive has read ahead must be given back on Close, so that whoever uses the file next
// continues at offset 2 and not at 8.
TEST_F(ArchiveTest, ClosingALoadingArchiveLeavesTheFileWhereReadingStopped)
{
    const Bytes bytes = {1, 2, 3, 4, 5, 6, 7, 8};
    CMemFile file(const_cast<BYTE*>(bytes.data()), 8);
    CArchive ar(&file, CArchive::load);
    WORD w = 0;
    ar >> w;
    ar.Close();
    EXPECT_EQ(file.GetPosition(), 2u);
}

TEST_F(ArchiveTest, ArchivesOverFilesRoundTripAndATruncatedFileFailsNamingIt)
{
    // The process id in the name keeps test processes running at the same time from sharing the
    // file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tessaly-archive-" + std::to_string(::getpid()))).string();
    m_list.AddTail(new CTestItem(1, CString('s', 5000)));  // crosses the 4096-byte buffer
    m_list.AddTail(new CTestItem(2, "b"));
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        ASSERT_TRUE(SerializeSafely(m_list, ar));
    }
    m_list.DeleteAll();
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
        CArchive ar(&file, CArchive::load);
        ASSERT_TRUE(SerializeSafely(m_list, ar));
        ASSERT_EQ(m_list.GetCount(), 2);
        EXPECT_EQ(static_cast<CTestItem*>(m_list.GetHead())->m_str.GetLength(), 5000);
        EXPECT_EQ(static_cast<CTestItem*>(m_list.GetTail())->m_n, 2);
    }
    m_list.DeleteAll();
    // The first item ends at byte 5024 (2 + 15 + 4 + 3 + 5000), so a cut at 4100 falls inside its
    // string. That is also past the first 4096 bytes, so the end is met on a refill, and no item
    // survives.
    std::filesystem::resize_file(path, 4100);
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
        CArchive ar(&file, CArchive::load);
        CString strError;
        EXPECT_FALSE(SerializeSafely(m_list, ar, &strError));
        // An archive over a named file adds the path to the message; the memory file in the
        // earlier test gives the bare text.
        EXPECT_EQ(strError, "The archive ended unexpectedly. (" + CString(path.c_str()) + ")");
        EXPECT_TRUE(m_list.IsEmpty());
    }
    std::filesystem::remove(path);
}

TEST_F(ArchiveTest, AStoringArchiveLeftOpenIsFlushedWhenDestroyed)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<WORD>(0x0102);
        EXPECT_EQ(file.GetLength(), 0u) << "still buffered";
    }
    EXPECT_EQ(file.GetLength(), 2u);
    {
        // With this flag the destructor drops what is still buffered, so the two new bytes must
        // not reach the file.
        CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
        ar << static_cast<WORD>(0x0304);
    }
    EXPECT_EQ(file.GetLength(), 2u);
}

}  // namespace

TEST_F(ArchiveTest, WritesAcrossTheBufferEdgeKeepEveryByteInOrder)
{
    // Runs of 1 to 9 bytes through buffers that fill exactly, mid-field and not at all.
    for (UINT nBuffer : {8u, 9u, 16u, 4096u}) {
        SCOPED_TRACE(nBuffer);
        CMemFile file;
        Bytes expected;
        {
            CArchive ar(&file, CArchive::store, nBuffer);
            BYTE next = 0;
            for (int nRun = 0; nRun < 200; ++nRun) {
                // Lengths cycle through 1 to 9, so a run can end on a buffer's edge, straddle it
                // or, at 9 bytes, exceed the 8-byte buffer. The 200 runs come to 993 bytes, which
                // never fill the 4096-byte one.
                Bytes run(static_cast<size_t>(nRun % 9 + 1));
                for (BYTE& b : run)
                    b = next++;
                // The values count upward and wrap after 255, so a lost, doubled or swapped byte
                // shows up in the comparison.
                ar.Write(run.data(), static_cast<UINT>(run.size()));
                expected.insert(expected.end(), run.begin(), run.end());
            }
            // Flushes the last partly filled buffer before the file's contents are compared.
            ar.Close();
        }
        EXPECT_EQ(Bytes(file.GetBuffer(), file.GetBuffer() + file.GetLength()), expected);
    }
}
