#include "platform/win32/PEResourceWriter.h"

#include "PETestTools.h"

using namespace petest;

namespace {

CResourceDirectory OneManifest()
{
    static const BYTE kManifest[] = "<assembly/>";
    CResourceDirectory dir;
    dir.Set(RT_MANIFEST, 1, 1033, {{kManifest, sizeof kManifest}, 0});
    return dir;
}

ESystemError WriteInto(const std::vector<BYTE>& image, std::vector<BYTE>& out)
{
    CPEFile pe;
    EXPECT_EQ(pe.Parse(image), ERROR_SUCCESS);
    return CPEResourceWriter::Write(pe, OneManifest(), out);
}

}  // namespace

TEST(PEResourceWriterTest, ImagesWhoseSectionsDoNotHoldTogetherAreRefused)
{
    struct {
        const char* pszCase;
        std::vector<BYTE> image;
    } rows[] = {
        {"data over the headers", MakeImage({{".text", 0x1000, 0x200, 0x100, 0x200}}, 0x600)},
        {"overlapping data",
         MakeImage({{".text", 0x1000, 0x200, 0x200, 0x400}, {".data", 0x2000, 0x200, 0x400, 0x200}}, 0x800)},
        {"data beyond the file", MakeImage({{".text", 0x1000, 0x200, 0x200, 0x400}}, 0x400)},
        {"file alignment above 64K", MakeImage({{".text", 0x1000, 0x200, 0x200, 0x200}}, 0x400)},
        {"file alignment no power of two", MakeImage({{".text", 0x1000, 0x200, 0x200, 0x200}}, 0x400)},
        {"addresses of .data over .rsrc",
         MakeImage({{".data", 0x1000, 0x400, 0x200, 0x400}, {".rsrc", 0x1200, 0x200, 0x600, 0x200}}, 0x800)},
    };
    Put32(rows[3].image, 0x98 + 36, 0x20000);
    Put32(rows[3].image, 0x98 + 32, 0x20000);
    Put32(rows[4].image, 0x98 + 36, 0x300);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        std::vector<BYTE> out;
        EXPECT_EQ(WriteInto(row.image, out), ERROR_BAD_EXE_FORMAT);
    }
}

TEST(PEResourceWriterTest, ANewSectionNeedsRoomForItsHeader)
{
    // Three section headers end at 0x1F0; a fourth would cross SizeOfHeaders (0x200).
    std::vector<BYTE> full = MakeImage(
        {{".text", 0x1000, 0x200, 0x200, 0x200}, {".data", 0x2000, 0x200, 0x400, 0x200}, {".bss", 0x3000, 0x200, 0, 0}},
        0x600);
    std::vector<BYTE> out;
    EXPECT_EQ(WriteInto(full, out), ERROR_INSUFFICIENT_BUFFER);

    std::vector<BYTE> roomy = MakeImage({{".text", 0x1000, 0x200, 0x200, 0x200}}, 0x400);
    ASSERT_EQ(WriteInto(roomy, out), ERROR_SUCCESS);
    CPEFile pe;
    ASSERT_EQ(pe.Parse(out), ERROR_SUCCESS);
    ASSERT_EQ(pe.GetSectionCount(), 2);
    const CPESection& s = pe.GetSections()[1];
    EXPECT_EQ(s.strName, ".rsrc");
    EXPECT_EQ(s.nVirtualAddress, 0x2000u);
    EXPECT_EQ(s.nPointerToRawData, 0x400u);
    EXPECT_EQ(pe.GetSizeOfImage(), 0x3000u);
    EXPECT_EQ(pe.GetDataDirectory(CPEFile::DIR_RESOURCE).nVirtualAddress, 0x2000u);
    EXPECT_EQ(pe.GetCheckSum(), CPEFile::ComputeCheckSum(out, pe.GetOptionalHeaderOffset() + CPEFile::kOptCheckSum));
    CResourceDirectory read;
    ASSERT_EQ(read.Parse(pe), ERROR_SUCCESS);
    EXPECT_NE(read.Find(RT_MANIFEST, 1, 1033), nullptr);
}

TEST(PEResourceWriterTest, A64BitImageGetsItsResourcesInTheRightDirectorySlot)
{
    std::vector<BYTE> image = MakeImage({{".text", 0x1000, 0x200, 0x400, 0x200}}, 0x600, true);
    std::vector<BYTE> out;
    ASSERT_EQ(WriteInto(image, out), ERROR_SUCCESS);
    CPEFile pe;
    ASSERT_EQ(pe.Parse(out), ERROR_SUCCESS);
    EXPECT_TRUE(pe.Is64Bit());
    EXPECT_EQ(pe.GetDataDirectoryFieldOffset(CPEFile::DIR_RESOURCE), DirectorySlot(CPEFile::DIR_RESOURCE, true));
    EXPECT_EQ(pe.GetDataDirectory(CPEFile::DIR_RESOURCE).nVirtualAddress, 0x2000u);
    CResourceDirectory read;
    ASSERT_EQ(read.Parse(pe), ERROR_SUCCESS);
    EXPECT_NE(read.Find(RT_MANIFEST, 1, 1033), nullptr);
}
