/*
 * Parses an installed DejaVu font, then altered copies of it, and looks up names and embedding
 * flags. The copies are made by patching bytes at offsets of the font format, whose numbers are
 * big-endian. Parse selects the face and has to come before FindName and the flags; a damaged
 * table may pass Parse and only make the lookup fail.
 */
#include "platform/win32/FontFile.h"

#include "FontTestTools.h"

using namespace petest;
using namespace fonttest;

TEST(FontFileTest, ReadsTheNameAndEmbeddingFlagsOfAnInstalledFont)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    std::vector<BYTE> bytes = ReadBytes(kDejaVuSans);
    CFontFile font;
    ASSERT_TRUE(font.Parse(bytes));
    std::string strName;
    ASSERT_TRUE(font.FindName(CFontFile::kPlatformMacintosh, 0, 0, CFontFile::kNameFull, strName));
    EXPECT_EQ(strName, "DejaVu Sans");
    ASSERT_TRUE(font.FindName(CFontFile::kPlatformWindows, 1, 1033, CFontFile::kNameFull, strName));
    // Windows names are UTF-16 with the high byte first: 11 characters make 22 bytes. The length
    // is passed because the text contains zero bytes.
    EXPECT_EQ(strName, std::string("\0D\0e\0j\0a\0V\0u\0 \0S\0a\0n\0s", 22));
    EXPECT_FALSE(font.FindName(CFontFile::kPlatformMacintosh, 0, 0, 999, strName));
    // Starts with all bits set, so the 0 expected below must have come from the font.
    WORD nFlags = 0xFFFF;
    ASSERT_TRUE(font.GetEmbeddingFlags(nFlags));
    EXPECT_EQ(nFlags, 0);
    EXPECT_FALSE(font.Parse(bytes, 1));  // a single font has no second face
}

TEST(FontFileTest, OnlyARestrictedLicenceWithoutLighterBitsForbidsEmbedding)
{
    struct {
        WORD nFlags;
        bool bRestricted;
    } const rows[] = {
        {0x0000, false}, {0x0002, true},  {0x0102, true},  {0x0302, true},  {0x0004, false},
        {0x0006, false}, {0x0008, false}, {0x000A, false}, {0x0200, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nFlags);
        // Bit 0x0002 restricts, unless 0x0004 or 0x0008 is set as well: 0x0006 and 0x000A are
        // allowed. The bits 0x0100 and 0x0200 do not lift it, so 0x0302 stays restricted.
        EXPECT_EQ(CFontFile::IsEmbeddingRestricted(row.nFlags), row.bRestricted);
    }
}

TEST(FontFileTest, ACollectionIsFollowedToItsFace)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    std::vector<BYTE> single = ReadBytes(kDejaVuSans);
    // "ttcf", version, two faces: both point at a copy of the font's tables moved by 20 bytes.
    std::vector<BYTE> ttc = {'t', 't', 'c', 'f', 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 20, 0, 0, 0, 20};
    std::vector<BYTE> moved = single;
    CFontFile original;
    ASSERT_TRUE(original.Parse(single));
    WORD nTables = static_cast<WORD>((single[4] << 8) | single[5]);
    for (WORD i = 0; i < nTables; ++i) {
        // The table directory starts at byte 12 with 16 bytes per entry, and the offset sits 8
        // bytes into an entry: byte 20 for the first, 36 for the second.
        size_t nOffsetField = 12 + 16 * static_cast<size_t>(i) + 8;
        DWORD nOffset = (DWORD(single[nOffsetField]) << 24) | (DWORD(single[nOffsetField + 1]) << 16) |
            (DWORD(single[nOffsetField + 2]) << 8) | single[nOffsetField + 3];
        // Table offsets in a collection count from the start of the file, so each grows by the 20
        // header bytes placed in front.
        nOffset += 20;
        for (int k = 0; k < 4; ++k)
            moved[nOffsetField + static_cast<size_t>(k)] = static_cast<BYTE>(nOffset >> (24 - 8 * k));
    }
    ttc.insert(ttc.end(), moved.begin(), moved.end());
    for (int nFace : {0, 1}) {
        CFontFile font;
        ASSERT_TRUE(font.Parse(ttc, nFace));
        std::string strName;
        EXPECT_TRUE(font.FindName(CFontFile::kPlatformMacintosh, 0, 0, CFontFile::kNameFull, strName));
        EXPECT_EQ(strName, "DejaVu Sans");
    }
    CFontFile font;
    EXPECT_FALSE(font.Parse(ttc, 2));
    // This overwrites the upper half of the four-byte count, turning 2 into 0xFFFF0002, so that
    // index 0x10000 lies below the stated count and comparing with it is not enough.
    PutBE16(ttc, 8, 0xFFFF);  // a face count far beyond the offsets the file holds
    EXPECT_FALSE(font.Parse(ttc, 0x10000));
}

TEST(FontFileTest, DamagedTablesReadAsAbsent)
{
    FONT_SKIP_WITHOUT_DEJAVU();
    std::vector<BYTE> bytes = ReadBytes(kDejaVuSans);
    size_t nName = TableOffset(bytes, "name");
    WORD nCount = static_cast<WORD>((bytes[nName + 2] << 8) | bytes[nName + 3]);
    // The first row asks for the absent name 999 because the real records come first: a name that
    // exists could be found before the search runs past the table.
    struct {
        const char* pszCase;
        void (*pfnDamage)(std::vector<BYTE>&, size_t, WORD);
        WORD nNameId;
    } const rows[] = {
        {"record count beyond the table", [](std::vector<BYTE>& b, size_t at, WORD) { PutBE16(b, at + 2, 0xFFFF); },
         999},
        {"storage beyond the table", [](std::vector<BYTE>& b, size_t at, WORD) { PutBE16(b, at + 4, 0xFFF0); },
         CFontFile::kNameFull},
        {"records longer than the table",
         [](std::vector<BYTE>& b, size_t at, WORD n) {
             // Records of 12 bytes follow the 6-byte table header, with the text length 8 bytes
             // in, so the first length is at byte 14.
             for (WORD i = 0; i < n; ++i)
                 PutBE16(b, at + 6 + 12 * static_cast<size_t>(i) + 8, 0xFFFF);
         },
         CFontFile::kNameFull},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        std::vector<BYTE> damaged = bytes;
        row.pfnDamage(damaged, nName, nCount);
        CFontFile font;
        ASSERT_TRUE(font.Parse(damaged));
        std::string strName;
        EXPECT_FALSE(font.FindName(CFontFile::kPlatformMacintosh, 0, 0, row.nNameId, strName));
    }
    // The cuts fall before any data, inside the header, right after it, inside a directory entry,
    // and between the two bytes of the name count.
    for (size_t n : {size_t(0), size_t(5), size_t(12), size_t(100), nName + 3}) {
        SCOPED_TRACE(n);
        std::vector<BYTE> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        CFontFile font;
        std::string strName;
        // Either step may refuse the cut, and a font that failed to parse is not queried.
        EXPECT_FALSE(font.Parse(cut) &&
                     font.FindName(CFontFile::kPlatformMacintosh, 0, 0, CFontFile::kNameFull, strName));
    }
}
