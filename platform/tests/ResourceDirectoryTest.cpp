/*
 * Builds resource directories, reads them back through a PE image, and feeds the parser damaged
 * trees. A tree has three levels, type, name and language, with the data at the leaves. One test
 * compares the built bytes with a layout written out by hand, and another parses a built directory
 * and compares the leaves. The damaged trees are placed in a valid image, so the image parser
 * accepts them and the refusal must come from the directory parser.
 */
#include "platform/win32/ResourceDirectory.h"

#include "PETestTools.h"

#include <cstring>

using namespace petest;

namespace {

// The top bit of a directory entry's fields. In the name field it marks an offset to a string
// instead of a number, and in the target field an offset to a subdirectory instead of a data
// entry. The offsets count from the start of the directory.
constexpr DWORD kSub = 0x80000000;
constexpr DWORD kRsrcRva = 0x1000;
constexpr size_t kRsrcFile = 0x400;

// An image whose .rsrc section (0x400 bytes at file offset 0x400) holds the given directory bytes.
std::vector<BYTE> ImageWithDirectory(const std::vector<BYTE>& dir, size_t nFileSize = 0x800)
{
    std::vector<BYTE> image = MakeImage({{".rsrc", kRsrcRva, 0x400, kRsrcFile, 0x400}}, nFileSize);
    // Slot 2 of the image's data directories is the resource directory: first its address, then
    // its size. The size is that of the given bytes, not of the whole section.
    Put32(image, DirectorySlot(2), kRsrcRva);
    Put32(image, DirectorySlot(2) + 4, static_cast<DWORD>(dir.size()));
    std::copy(dir.begin(), dir.end(), image.begin() + kRsrcFile);
    return image;
}

// A directory header with its counts, then the entries as (name field, target) pairs.
void PutDirectory(std::vector<BYTE>& b, size_t at, WORD nNamed, WORD nIds, std::vector<std::pair<DWORD, DWORD>> entries)
{
    // The header takes 16 bytes with the two counts at 12 and 14, and each entry takes 8 bytes
    // after it, so the second entry starts at 24. The counts are written as given and not checked
    // against the entries, which lets a test claim more than it supplies.
    Put16(b, at + 12, nNamed);
    Put16(b, at + 14, nIds);
    for (size_t i = 0; i < entries.size(); ++i) {
        Put32(b, at + 16 + 8 * i, entries[i].first);
        Put32(b, at + 20 + 8 * i, entries[i].second);
    }
}

std::span<const BYTE> Bytes(const char* psz)
{
    // Leaves out the terminating zero, so "ab" gives two bytes. The span points into the caller's
    // string and must not outlive it; the literals passed in this file last for the whole run.
    return {reinterpret_cast<const BYTE*>(psz), std::strlen(psz)};
}

// The smallest tree with both kinds of key: a numbered type with two bytes of data, and a named
// type and name with no data.
CResourceDirectory SmallTree()
{
    CResourceDirectory dir;
    dir.Set(RT_MANIFEST, 1, 1033, {Bytes("ab"), 0});
    dir.Set(CResId(u"X"), CResId(u"N"), 0, {{}, 0});
    return dir;
}

}  // namespace

TEST(ResourceDirectoryTest, BuildsTheGoldenLayout)
{
    // The parts follow each other without gaps. The root takes 16 + 2*8 = 32 bytes and each of the
    // four other directories 24, ending at 128. Two data entries of 16 bytes reach 160, and two
    // strings of 4 bytes reach 168. The two data bytes there are padded to 176.
    std::vector<BYTE> expected(176, 0);
    PutDirectory(expected, 0, 1, 1, {{kSub | 160, kSub | 32}, {24, kSub | 56}});  // root: "X" before 24
    PutDirectory(expected, 32, 1, 0, {{kSub | 164, kSub | 80}});  // type "X"
    PutDirectory(expected, 56, 0, 1, {{1, kSub | 104}});  // type 24
    PutDirectory(expected, 80, 0, 1, {{0, 128}});  // "X"/"N"
    PutDirectory(expected, 104, 0, 1, {{1033, 144}});  // 24/1
    // A data entry holds an address in the image, so the base 0x5000 is added, unlike the offsets
    // in the directories. The empty resource gets the address where the data begins and a size of
    // 0.
    Put32(expected, 128, 0x5000 + 168);  // empty data
    Put32(expected, 144, 0x5000 + 168);
    Put32(expected, 148, 2);
    // A name is stored as its length in UTF-16 units and then the units, with no terminating zero.
    Put16(expected, 160, 1);
    Put16(expected, 162, 'X');
    Put16(expected, 164, 1);
    Put16(expected, 166, 'N');
    expected[168] = 'a';
    expected[169] = 'b';

    std::vector<BYTE> built;
    ASSERT_EQ(SmallTree().Build(0x5000, built), ERROR_SUCCESS);
    EXPECT_EQ(built, expected);
}

TEST(ResourceDirectoryTest, RoundTripsThroughAnImage)
{
    CResourceDirectory dir = SmallTree();
    dir.Set(RT_RCDATA, CResId(u"CONFIG"), 1031, {Bytes("Einstellungen"), 1252});
    dir.Set(RT_RCDATA, CResId(u"CONFIG"), 1033, {Bytes("settings"), 0});
    dir.Set(RT_ICON, 7, 1033, {Bytes("0123456789"), 0});
    std::vector<BYTE> built;
    // Has to be built for the address at which ImageWithDirectory places the section, or the data
    // entries would point elsewhere.
    ASSERT_EQ(dir.Build(kRsrcRva, built), ERROR_SUCCESS);
    std::vector<BYTE> image = ImageWithDirectory(built);
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    CResourceDirectory read;
    ASSERT_EQ(read.Parse(pe), ERROR_SUCCESS);

    // The loop below looks up just what was put in, so the count is compared first to notice extra
    // types.
    ASSERT_EQ(read.GetTypes().size(), dir.GetTypes().size());
    for (const auto& [type, names] : dir.GetTypes())
        for (const auto& [name, langs] : names)
            for (const auto& [lang, data] : langs) {
                SCOPED_TRACE(type.GetText() + "/" + name.GetText() + "/" + std::to_string(lang));
                const CResourceData* pRead = read.Find(type, name, lang);
                ASSERT_NE(pRead, nullptr);
                EXPECT_TRUE(std::equal(pRead->data.begin(), pRead->data.end(), data.data.begin(), data.data.end()));
                EXPECT_EQ(pRead->nCodePage, data.nCodePage);
            }
}

TEST(ResourceDirectoryTest, ReadsTheResourcesOfAMingwImage)
{
    PE_SKIP_WITHOUT_FIXTURES();
    std::vector<BYTE> image = ReadBytes(Fixture("sample-debug.exe"));
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    CResourceDirectory dir;
    ASSERT_EQ(dir.Parse(pe), ERROR_SUCCESS);
    struct {
        CResId type;
        CResId name;
        WORD nLang;
        size_t nSize;
    } const rows[] = {
        {RT_ICON, 1, 1033, 1128},
        {RT_STRING, 1, 1033, 74},
        {RT_RCDATA, CResId(u"CONFIG"), 1031, 14},
        {RT_RCDATA, CResId(u"CONFIG"), 1033, 23},
        {RT_GROUP_ICON, 101, 1033, 20},
        {RT_VERSION, 1, 1033, 556},
        {RT_MANIFEST, 1, 1033, ReadBytes(Source("sample.manifest")).size()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type.GetText() + "/" + row.name.GetText());
        const CResourceData* pData = dir.Find(row.type, row.name, row.nLang);
        ASSERT_NE(pData, nullptr);
        EXPECT_EQ(pData->data.size(), row.nSize);
    }
    // The name exists in 1031 and 1033, but Find wants the exact language and does not fall back
    // to another.
    EXPECT_EQ(dir.Find(RT_RCDATA, CResId(u"CONFIG"), 1036), nullptr);
}

TEST(ResourceDirectoryTest, DamagedTreesAreRejectedWithoutReadingOutside)
{
    struct CRow {
        const char* pszCase;
        void (*pfnFill)(std::vector<BYTE>& dir);
    };
    const CRow rows[] = {
        {"a subdirectory that is the root again",
         [](std::vector<BYTE>& d) {
             // The root's entry leads back to offset 0, so a parser that simply followed it would
             // never finish.
             PutDirectory(d, 0, 0, 1, {{1, kSub | 0}});
         }},
        {"more entries than the section holds", [](std::vector<BYTE>& d) { PutDirectory(d, 0, 0, 0xFFFF, {}); }},
        {"a name beyond the section",
         [](std::vector<BYTE>& d) {
             PutDirectory(d, 0, 1, 0, {{kSub | 0x3F0, kSub | 0x20}});
             // The length field at 0x3F0 is still inside, but 0x100 units take 0x200 bytes and
             // would end at 0x5F2, beyond the section's 0x400.
             Put16(d, 0x3F0, 0x100);
         }},
        {"a data entry where a subdirectory belongs",
         [](std::vector<BYTE>& d) {
             // The target lacks the top bit, so it names a data entry at the type level, where a
             // subdirectory has to follow.
             PutDirectory(d, 0, 0, 1, {{1, 0x20}});
         }},
        {"an id above 16 bits",
         [](std::vector<BYTE>& d) {
             PutDirectory(d, 0, 0, 1, {{0x10000, kSub | 0x20}});
         }},
        {"data outside every section",
         [](std::vector<BYTE>& d) {
             PutDirectory(d, 0, 0, 1, {{1, kSub | 0x20}});
             PutDirectory(d, 0x20, 0, 1, {{1, kSub | 0x40}});
             PutDirectory(d, 0x40, 0, 1, {{1033, 0x60}});
             // The only section begins at 0x1000 and is 0x400 long, so no bytes of the file belong
             // to this address.
             Put32(d, 0x60, 0x9000);
             Put32(d, 0x64, 4);
         }},
        {"data entries that add up to more than the image",
         [](std::vector<BYTE>& d) {
             PutDirectory(d, 0, 0, 1, {{1, kSub | 0x20}});
             PutDirectory(d, 0x20, 0, 1, {{1, kSub | 0x40}});
             std::vector<std::pair<DWORD, DWORD>> langs;
             for (DWORD i = 0; i < 8; ++i)
                 langs.push_back({i, 0x100});  // eight languages share one data entry
             PutDirectory(d, 0x40, 0, 8, langs);
             Put32(d, 0x100, kRsrcRva);
             // Each entry alone is valid, as 0x300 bytes fit in the section. Together the eight
             // claim 0x1800 bytes from an image of 0x800, so the parser has to keep a running
             // total, or a small file could ask for a great deal of memory.
             Put32(d, 0x104, 0x300);
         }},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.pszCase);
        std::vector<BYTE> dir(0x400, 0);
        row.pfnFill(dir);
        dir.resize(0x400);
        std::vector<BYTE> image = ImageWithDirectory(dir);
        CPEFile pe;
        ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
        CResourceDirectory read;
        EXPECT_EQ(read.Parse(pe), ERROR_INVALID_DATA);
        // A failed Parse leaves nothing of the entries it had read before the error.
        EXPECT_TRUE(read.IsEmpty());
    }
}

TEST(ResourceDirectoryTest, RemoveNamesWhatIsMissing)
{
    CResourceDirectory dir = SmallTree();
    // The error names the first level that does not match, checked in the order type, name,
    // language.
    EXPECT_EQ(dir.Remove(RT_VERSION, 1, 1033), ERROR_RESOURCE_TYPE_NOT_FOUND);
    EXPECT_EQ(dir.Remove(RT_MANIFEST, 2, 1033), ERROR_RESOURCE_NAME_NOT_FOUND);
    EXPECT_EQ(dir.Remove(RT_MANIFEST, 1, 1031), ERROR_RESOURCE_LANG_NOT_FOUND);
    EXPECT_EQ(dir.Remove(RT_MANIFEST, 1, 1033), ERROR_SUCCESS);
    EXPECT_EQ(dir.GetTypes().count(RT_MANIFEST), 0u);  // the emptied type goes too
}

TEST(ResourceDirectoryTest, TextIdsFollowTheSystemsRules)
{
    // A "#" followed by decimal digits is a number if it fits in 16 bits, and leading zeros do not
    // matter. Anything else is a name in upper case, including "#" alone, "#65536" and "#1a". For
    // a name, GetId gives 0.
    struct {
        const char* pszText;
        bool bName;
        WORD nId;
        std::u16string strName;
    } const rows[] = {
        {"#24", false, 24, u""},        {"#65535", false, 65535, u""}, {"#65536", true, 0, u"#65536"},
        {"#0000001", false, 1, u""},    {"#", true, 0, u"#"},          {"#1a", true, 0, u"#1A"},
        {"config", true, 0, u"CONFIG"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        CResId id = CResId::FromText(row.pszText);
        EXPECT_EQ(id.IsName(), row.bName);
        EXPECT_EQ(id.GetId(), row.nId);
        EXPECT_EQ(id.GetName(), row.strName);
    }
    EXPECT_TRUE(CResId(u"ZZZ") < CResId(1));  // names sort before numbers
}
