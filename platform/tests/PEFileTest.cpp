#include "platform/win32/PEFile.h"

#include "PETestTools.h"

using namespace petest;

namespace {

// .text: virtual size 0x1800 but only 0x400 bytes in the file; .data: virtual size 0 (holds nothing).
std::vector<BYTE> TwoSectionImage()
{
    return MakeImage({{".text", 0x1000, 0x1800, 0x400, 0x400}, {".data", 0x3000, 0, 0x800, 0x200}}, 0xA00);
}

}  // namespace

TEST(PEFileTest, ReadsTheHeadersOfAMingwImage)
{
    PE_SKIP_WITHOUT_FIXTURES();
    std::vector<BYTE> image = ReadBytes(Fixture("sample-reloc.exe"));
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    EXPECT_FALSE(pe.Is64Bit());
    EXPECT_EQ(pe.GetFileAlignment(), 0x200u);
    EXPECT_EQ(pe.GetSectionAlignment(), 0x1000u);
    EXPECT_EQ(pe.GetDirectorySlots(), 16);
    ASSERT_GE(pe.GetSectionCount(), 2);
    EXPECT_EQ(pe.GetSections().front().strName, ".text");
    EXPECT_EQ(pe.GetSections().back().strName, ".reloc");
    CPEDataDirectory resources = pe.GetDataDirectory(CPEFile::DIR_RESOURCE);
    int nSection = pe.FindSection(resources.nVirtualAddress);
    ASSERT_GE(nSection, 0);
    EXPECT_EQ(pe.GetSections()[static_cast<size_t>(nSection)].strName, ".rsrc");
    EXPECT_EQ(pe.GetDataDirectory(16).nVirtualAddress, 0u);
}

TEST(PEFileTest, CheckSumMatchesTheLinkers)
{
    PE_SKIP_WITHOUT_FIXTURES();
    for (const char* pszName : {"sample-last.exe", "sample-reloc.exe", "sample-debug.exe", "depa.dll"}) {
        SCOPED_TRACE(pszName);
        std::vector<BYTE> image = ReadBytes(Fixture(pszName));
        CPEFile pe;
        ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
        ASSERT_NE(pe.GetCheckSum(), 0u) << "the linker wrote no checksum to compare with";
        EXPECT_EQ(CPEFile::ComputeCheckSum(image, pe.GetOptionalHeaderOffset() + CPEFile::kOptCheckSum),
                  pe.GetCheckSum());
    }
}

TEST(PEFileTest, RvaTranslatesOnlyInsideTheRawPartOfASection)
{
    std::vector<BYTE> image = TwoSectionImage();
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    struct {
        DWORD nRva;
        DWORD nOffset;
    } const rows[] = {
        {0x1000, 0x400},
        {0x13FF, 0x7FF},  // just below address + raw size
        {0x1400, CPEFile::kNoOffset},  // at that bound: virtual only
        {0x0FFF, CPEFile::kNoOffset},
        {0x3000, CPEFile::kNoOffset},  // virtual size 0 holds nothing
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nRva);
        EXPECT_EQ(pe.RvaToOffset(row.nRva), row.nOffset);
    }
    EXPECT_EQ(pe.GetRvaBytes(0x1100, 0x300).GetSize(), 0x300u);
    EXPECT_EQ(pe.GetRvaBytes(0x1100, 0x301).GetSize(), 0u);
}

TEST(PEFileTest, SectionDataEndsAtTheFurthestRawEnd)
{
    struct {
        const char* pszCase;
        std::vector<BYTE> image;
        ULONGLONG nEnd;
    } const rows[] = {
        {"two sections", TwoSectionImage(), 0xA00},
        {"the last in the table ends first",
         MakeImage({{".b", 0x2000, 0x100, 0x600, 0x200}, {".a", 0x1000, 0x100, 0x400, 0x200}}, 0x800), 0x800},
        {"a section without raw data",
         MakeImage({{".text", 0x1000, 0x100, 0x400, 0x200}, {".bss", 0x2000, 0x100, 0x9000, 0}}, 0x600), 0x600},
        {"raw data beyond the file", MakeImage({{".text", 0x1000, 0x1000, 0x400, 0x1000}}, 0x600), 0x1400},
        {"no sections", MakeImage({}, 0x400), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CPEFile pe;
        ASSERT_EQ(pe.Parse(row.image), ERROR_SUCCESS);
        EXPECT_EQ(pe.GetSectionDataEnd(), row.nEnd);
    }
}

TEST(PEFileTest, RawDataBeyondTheFileDoesNotTranslate)
{
    std::vector<BYTE> image = MakeImage({{".text", 0x1000, 0x1000, 0x400, 0x1000}}, 0x600);
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    EXPECT_EQ(pe.RvaToOffset(0x1100), 0x500u);
    EXPECT_EQ(pe.RvaToOffset(0x1200), CPEFile::kNoOffset);
    EXPECT_EQ(pe.GetRvaBytes(0x1100, 0x200).GetSize(), 0u);
}

TEST(PEFileTest, DamagedHeadersAreRejected)
{
    struct {
        const char* pszCase;
        size_t nAt;
        DWORD nValue;
        size_t nSize;
    } const rows[] = {
        {"no MZ", 0, 0x5A4E, 4},
        {"new header beyond the file", 0x3C, 0x7FFFFFF0, 4},
        {"new header at the last bytes", 0x3C, 0x9FE, 4},
        {"no PE signature", 0x80, 0x4C45, 4},
        {"unknown optional header magic", 0x98, 0x107, 2},
        {"optional header too small for its fields", 0x94, 40, 2},
        {"section table beyond the file", 0x86, 0xFFFF, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        std::vector<BYTE> image = TwoSectionImage();
        if (row.nSize == 2)
            Put16(image, row.nAt, static_cast<WORD>(row.nValue));
        else
            Put32(image, row.nAt, row.nValue);
        CPEFile pe;
        EXPECT_EQ(pe.Parse(image), ERROR_BAD_EXE_FORMAT);
    }
}

TEST(PEFileTest, EveryTruncationOfARealImageParsesOrFailsCleanly)
{
    PE_SKIP_WITHOUT_FIXTURES();
    std::vector<BYTE> image = ReadBytes(Fixture("sample-reloc.exe"));
    CPEFile full;
    ASSERT_EQ(full.Parse(image), ERROR_SUCCESS);
    size_t nHeaders = full.GetSectionTableOffset() + full.GetSectionCount() * CPEFile::kSectionHeaderSize;
    for (size_t n = 0; n <= nHeaders + 8; ++n) {
        std::vector<BYTE> cut(image.begin(), image.begin() + static_cast<long>(n));
        CPEFile pe;
        EXPECT_EQ(pe.Parse(cut), n < nHeaders ? ERROR_BAD_EXE_FORMAT : ERROR_SUCCESS) << n;
    }
}

TEST(PEFileTest, FewerDirectorySlotsReadAsAbsentDirectories)
{
    std::vector<BYTE> image = TwoSectionImage();
    Put32(image, 0x98 + 92, 2);
    Put32(image, DirectorySlot(2), 0x1000);
    Put32(image, DirectorySlot(2) + 4, 0x10);
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    EXPECT_EQ(pe.GetDirectorySlots(), 2);
    EXPECT_EQ(pe.GetDataDirectory(2).nVirtualAddress, 0u);
    EXPECT_EQ(pe.GetDataDirectoryFieldOffset(2), CPEFile::kNoOffset);
}
