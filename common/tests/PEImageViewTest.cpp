/*
 * Tests a view that maps an executable file, classifies it and turns RVAs into file offsets and
 * pointers. Some tests use a fixture image and are skipped where fixtures are absent; the others
 * write small images with exact header and section numbers to a temp tree. Map status, probe
 * status and kind are separate answers, so a file can be mapped and have a kind yet not be valid.
 * Pointers are compared with GetView() plus an offset, since they point into the mapping and end
 * with it.
 */
#include "common/PEImageView.h"

#include "platform/tests/PETestTools.h"

using namespace petest;

namespace {

// Builds nSize bytes that begin with MZ and hold nNewHeader at 0x3C, the DOS header's field for
// the offset of the newer header. That field ends at byte 64, so it does not fit whole when nSize
// is 63; the last resize makes the length nSize again whatever the write did.
std::vector<BYTE> DosHeader(size_t nSize, DWORD nNewHeader)
{
    std::vector<BYTE> b(nSize, 0);
    b[0] = 'M';
    b[1] = 'Z';
    Put32(b, 0x3C, nNewHeader);
    b.resize(nSize);
    return b;
}

// Copies the text without its ending zero. nAt plus the text length has to stay within b, since
// indexing does not grow it.
std::vector<BYTE> WithSignature(std::vector<BYTE> b, size_t nAt, const char* pszSignature)
{
    for (size_t i = 0; pszSignature[i]; ++i)
        b[nAt + i] = static_cast<BYTE>(pszSignature[i]);
    return b;
}

}  // namespace

TEST(PEImageViewTest, WalksTheHeadersOfAMingwImage)
{
    PE_SKIP_WITHOUT_FIXTURES();
    std::vector<BYTE> image = ReadBytes(Fixture("sample-reloc.exe"));
    CPEFile pe;
    // The parse of the same bytes supplies the numbers the view is held to.
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);

    CPEImageView view(Fixture("sample-reloc.exe").c_str());
    ASSERT_TRUE(view.IsValid());
    EXPECT_EQ(view.GetKind(), CExecutableTypeInfo::KIND_PE);
    EXPECT_EQ(view.GetHeaderOffset(), static_cast<int>(pe.GetNtHeaderOffset()));
    EXPECT_EQ(view.GetNtHeaders(), view.GetView() + pe.GetNtHeaderOffset());
    EXPECT_EQ(view.GetSectionCount(), pe.GetSectionCount());
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view.GetDataDirectoryRva(i), pe.GetDataDirectory(i).nVirtualAddress);
        EXPECT_EQ(view.GetDataDirectorySize(i), pe.GetDataDirectory(i).nSize);
    }
    DWORD nImports = view.GetDataDirectoryRva(CPEFile::DIR_IMPORT);
    // Address 0 marks an absent directory, so the pointer comparison below needs a directory that
    // is there.
    ASSERT_NE(nImports, 0u);
    EXPECT_EQ(view.GetDataDirectory(CPEFile::DIR_IMPORT), view.GetView() + view.RvaToFileOffset(nImports));
    EXPECT_EQ(view.GetDataDirectory(CPEFile::DIR_EXPORT), nullptr);  // absent: address 0
}

TEST(PEImageViewTest, IndexesAbove15GiveAllBitsSet)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CPEImageView view(Fixture("sample-reloc.exe").c_str());
    ASSERT_TRUE(view.IsValid());
    // The table has 16 slots, so 16 is the first index outside it. The pointer form answers with
    // InvalidDirectory() and not with null, which stands for an absent directory.
    EXPECT_EQ(view.GetDataDirectoryRva(16), 0xFFFFFFFFu);
    EXPECT_EQ(view.GetDataDirectorySize(16), 0xFFFFFFFFu);
    EXPECT_EQ(view.GetDataDirectory(16), CPEImageView::InvalidDirectory());
}

TEST(PEImageViewTest, ProbeStatusAndKindOfEachKindOfFile)
{
    CTempTree temp;
    std::vector<BYTE> image = MakeImage({{".text", 0x1000, 0x200, 0x200, 0x200}}, 0x400);
    std::vector<BYTE> badOptional = image;
    // Changes a word of the optional header: the file still has the kind PE, but the probe answers
    // 2 and the view is not valid.
    Put16(badOptional, 0x98, 0x107);
    // An empty file cannot be mapped, and 63 bytes is one short of a DOS header. far.exe puts its
    // newer header at 0x7FFFFFFF, beyond its 64 bytes, and so stays plain DOS. NE, LE and LX files
    // are recognised by kind yet probe as 2, like other files that are mapped but not valid.
    struct {
        const char* pszName;
        std::vector<BYTE> bytes;
        int nMapStatus, nProbeStatus, nKind;
    } const rows[] = {
        {"empty.exe", {}, CMappedFileView::NO_MAPPING, 1, 0},
        {"short.exe", DosHeader(63, 0), 0, 2, 0},
        {"nomz.exe", WithSignature(DosHeader(64, 0), 0, "ZM"), 0, 2, 0},
        {"dos.exe", DosHeader(64, 0), 0, 2, CExecutableTypeInfo::KIND_DOS},
        {"far.exe", DosHeader(64, 0x7FFFFFFF), 0, 2, CExecutableTypeInfo::KIND_DOS},
        {"ne.exe", WithSignature(DosHeader(0x90, 0x80), 0x80, "NE"), 0, 2, CExecutableTypeInfo::KIND_NE},
        {"le.exe", WithSignature(DosHeader(0x90, 0x80), 0x80, "LE"), 0, 2, CExecutableTypeInfo::KIND_LE},
        {"lx.exe", WithSignature(DosHeader(0x90, 0x80), 0x80, "LX"), 0, 2, CExecutableTypeInfo::KIND_LX},
        {"pe.exe", image, 0, 0, CExecutableTypeInfo::KIND_PE},
        {"badpe.exe", badOptional, 0, 2, CExecutableTypeInfo::KIND_PE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        WriteBytes(temp.PathString(row.pszName), row.bytes);
        CPEImageView view(temp.PathString(row.pszName).c_str());
        EXPECT_EQ(view.GetMapStatus(), row.nMapStatus);
        EXPECT_EQ(view.GetProbeStatus(), row.nProbeStatus);
        EXPECT_EQ(view.GetKind(), row.nKind);
        EXPECT_EQ(view.IsValid(), row.nProbeStatus == 0);
        // The headers are handed out for a valid image alone; badpe.exe has the kind PE and still
        // gets null.
        EXPECT_EQ(view.GetNtHeaders() != nullptr, row.nProbeStatus == 0);
    }
    CPEImageView missing(temp.PathString("missing.exe").c_str());
    // The map status tells a missing file from an empty one, which gives NO_MAPPING. The header
    // offset is -1, as 0 would be a position in the file.
    EXPECT_EQ(missing.GetMapStatus(), CMappedFileView::NOT_OPEN);
    EXPECT_EQ(missing.GetProbeStatus(), CExecutableTypeInfo::PROBE_NOT_MAPPED);
    EXPECT_EQ(missing.GetHeaderOffset(), -1);
}

TEST(PEImageViewTest, AnRvaTranslatesBelowTheRawSizeOfALargerVirtualSection)
{
    CTempTree temp;
    WriteBytes(temp.PathString("a.exe"),
               MakeImage({{".data", 0x1000, 0x2000, 0x200, 0x200}, {".bss", 0x3000, 0, 0, 0}}, 0x400));
    CPEImageView view(temp.PathString("a.exe").c_str());
    ASSERT_TRUE(view.IsValid());
    // 0x11FF - 0x1000 + 0x200 = 0x3FF, the section's last raw byte. 0x1200 still lies within the
    // virtual size of 0x2000 but has no bytes in the file, so it has no offset.
    EXPECT_EQ(view.RvaToFileOffset(0x11FF), 0x3FFu);
    EXPECT_EQ(view.RvaToPointer(0x11FF), view.GetView() + 0x3FF);
    EXPECT_EQ(view.RvaToFileOffset(0x1200), CPEImageView::kNoOffset);
    EXPECT_EQ(view.RvaToPointer(0x1200), nullptr);
    // The length counts too: 0x10 bytes from 0x11F0 end exactly at 0x1200, where the raw data
    // ends, while 0x11 bytes would need one more.
    EXPECT_EQ(view.RvaToPointer(0x11F0, 0x10), view.GetView() + 0x3F0);
    EXPECT_EQ(view.RvaToPointer(0x11F0, 0x11), nullptr);
    EXPECT_EQ(view.RvaToFileOffset(0x3000), CPEImageView::kNoOffset);  // a section of virtual size 0
}

TEST(PEImageViewTest, AStringRunningToTheEndOfTheFileIsNotRead)
{
    CTempTree temp;
    std::vector<BYTE> image = MakeImage({{".data", 0x1000, 0x200, 0x200, 0x200}}, 0x400);
    // Leaves no zero byte from 0x3F0 to the end of the file at 0x400. RVA 0x11F0 maps to 0x3F0, so
    // the read finds no end of the string and fails instead of running past the mapping.
    std::fill(image.begin() + 0x3F0, image.end(), 'a');
    image[0x300] = 'o';
    image[0x301] = 'k';
    WriteBytes(temp.PathString("a.exe"), image);
    CPEImageView view(temp.PathString("a.exe").c_str());
    CString str;
    EXPECT_TRUE(view.ReadString(0x1100, str));
    EXPECT_EQ(str, "ok");
    EXPECT_FALSE(view.ReadString(0x11F0, str));
}

TEST(PEImageViewTest, AClosedImageHandsOutNoPointers)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CPEImageView view(Fixture("sample-reloc.exe").c_str());
    ASSERT_TRUE(view.IsValid());
    // Pointers taken earlier end with the mapping. Later queries give null, and the import
    // directory does so too instead of giving InvalidDirectory().
    view.Close();
    EXPECT_EQ(view.GetMapStatus(), CMappedFileView::NOT_OPEN);
    EXPECT_EQ(view.GetView(), nullptr);
    EXPECT_EQ(view.GetNtHeaders(), nullptr);
    EXPECT_EQ(view.GetDataDirectory(CPEFile::DIR_IMPORT), nullptr);
    EXPECT_EQ(view.RvaToPointer(0x1000), nullptr);
}
