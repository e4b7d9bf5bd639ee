#include "platform/win32/PECheckSum.h"

#include "platform/win32/PEFile.h"

#include "PETestTools.h"

#include <algorithm>

using namespace petest;

TEST(PECheckSumTest, PiecesOfAnyLengthGiveTheLinkersChecksum)
{
    PE_SKIP_WITHOUT_FIXTURES();
    std::vector<BYTE> image = ReadBytes(Fixture("sample-reloc.exe"));
    image.push_back(0x5A);  // an odd length: the last byte is a word of its own
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    const size_t nField = pe.GetOptionalHeaderOffset() + CPEFile::kOptCheckSum;
    const DWORD nWhole = CPEFile::ComputeCheckSum(image, nField);
    // The piece lengths split the checksum field and the words in every way.
    for (size_t nPiece : {size_t(1), size_t(3), nField + 1, nField + 2, size_t(4096), image.size()}) {
        SCOPED_TRACE(nPiece);
        CPECheckSum sum(nField);
        for (size_t nAt = 0; nAt < image.size(); nAt += nPiece)
            sum.Add(std::span<const BYTE>(image).subspan(nAt, std::min(nPiece, image.size() - nAt)));
        EXPECT_EQ(sum.Finish(), nWhole);
    }
    image.pop_back();
    EXPECT_EQ(CPEFile::ComputeCheckSum(image, nField), pe.GetCheckSum()) << "the linker's own";
}
