/*
 * Tests CDib by loading bitmap files built byte by byte, so that header, colour table and size can
 * be made to disagree. MakeBitmap produces a valid file, tests overwrite single fields in it with
 * Put16 and Put32, and CDib::Load must then accept it or name the reason for refusing. The last
 * test reads a file written by CISImageEx instead.
 */
#include "common/Dib.h"

#include "ImageTestHelpers.h"
#include "platform/tests/HangGuard.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void Put16(std::vector<BYTE>& b, size_t at, unsigned n)
{
    // Low byte first, as bitmap headers are stored. The vector must already reach beyond the
    // position, as nothing is appended.
    b[at] = static_cast<BYTE>(n);
    b[at + 1] = static_cast<BYTE>(n >> 8);
}
void Put32(std::vector<BYTE>& b, size_t at, DWORD n)
{
    Put16(b, at, n & 0xFFFF);
    Put16(b, at + 2, n >> 16);
}

// A bitmap file of the depth with nTable colour-table entries (entry i = (i, 2i, 3i)) and padded rows.
std::vector<BYTE> MakeBitmap(int nWidth, int nHeight, int nBits, DWORD nClrUsed, UINT nTable)
{
    // Rows are rounded up to whole 32-bit units: 10 pixels of 8 bits are 80 bits, hence 3 units or
    // 12 bytes.
    const size_t nStride = (static_cast<size_t>(nWidth) * nBits + 31) / 32 * 4;
    std::vector<BYTE> b(14 + 40 + 4 * nTable + nStride * nHeight, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<DWORD>(b.size()));
    // The offset of the pixel bits: behind the 14-byte file header, the 40-byte info header and
    // the table.
    Put32(b, 10, 14 + 40 + 4 * nTable);
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<DWORD>(nWidth));
    Put32(b, 22, static_cast<DWORD>(nHeight));
    Put16(b, 26, 1);
    Put16(b, 28, static_cast<unsigned>(nBits));
    // Set apart from nTable, so that a test can declare a count that differs from the entries
    // present.
    Put32(b, 46, nClrUsed);
    for (UINT i = 0; i < nTable; ++i) {
        // Entries are stored blue, green, red, so the red value i comes last.
        b[54 + 4 * i] = static_cast<BYTE>(3 * i);
        b[54 + 4 * i + 1] = static_cast<BYTE>(2 * i);
        b[54 + 4 * i + 2] = static_cast<BYTE>(i);
    }
    b[54 + 4 * nTable] = 0xAB;  // first byte of the bits
    return b;
}

}  // namespace

TEST(DibTest, LoadsHeaderColourTableAndBits)
{
    CTempTree tree;
    const CString strPath = tree.Path("eight.bmp");
    WriteBytes(strPath, MakeBitmap(10, 3, 8, 0, 256));
    CDib dib;
    ASSERT_EQ(dib.Load(strPath), DIB_OK);
    EXPECT_EQ(dib.GetWidth(), 10);
    EXPECT_EQ(dib.GetHeight(), 3);
    EXPECT_EQ(dib.GetColorCount(), 256u);
    EXPECT_EQ(dib.GetImageSize(), 12u * 3);
    // The file declares 0 colours used; loading replaces that by the real count.
    EXPECT_EQ(dib.GetHeader()->biClrUsed, 256u);
    EXPECT_EQ(dib.GetBits()[0], 0xAB);
    EXPECT_EQ(dib.GetColorTable()[4 * 5 + 2], 5);
    const CLogPalette palette = dib.CreatePalette();
    EXPECT_EQ(palette.palVersion, 0x300);
    EXPECT_EQ(palette.palNumEntries, 256);
    EXPECT_EQ(palette.palPalEntry[7].peRed, 7);
    EXPECT_EQ(palette.palPalEntry[7].peGreen, 14);
    EXPECT_EQ(palette.palPalEntry[7].peBlue, 21);
}

TEST(DibTest, ColourCountFollowsTheHeader)
{
    // A declared count of 0 stands for the full table of the depth, 2 to the power of its bits,
    // and 24 bits have none. A count other than 0 is taken as it is.
    struct {
        int nBits;
        DWORD nClrUsed;
        UINT nTable;
        UINT nCount;
    } const rows[] = {
        {24, 0, 0, 0}, {8, 0, 256, 256}, {4, 0, 16, 16}, {1, 0, 2, 2}, {8, 20, 20, 20},
    };
    CTempTree tree;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nBits << " bits, " << row.nClrUsed << " used");
        WriteBytes(tree.Path("c.bmp"), MakeBitmap(5, 2, row.nBits, row.nClrUsed, row.nTable));
        CDib dib;
        ASSERT_EQ(dib.Load(tree.Path("c.bmp")), DIB_OK);
        EXPECT_EQ(dib.GetColorCount(), row.nCount);
        // Without colours there is no last entry to look at, and with 256 there is none behind it.
        if (row.nCount > 0 && row.nCount < 256) {
            EXPECT_EQ(dib.CreatePalette().palPalEntry[row.nCount - 1].peRed, row.nCount - 1);
            EXPECT_EQ(dib.CreatePalette().palPalEntry[row.nCount].peRed, 0);
        }
    }
}

TEST(DibTest, HeadersThatDoNotFitTheFileAreRefusedBeforeReading)
{
    CTempTree tree;
    std::vector<BYTE> tooManyColours = MakeBitmap(4, 4, 8, 0, 256);
    Put32(tooManyColours, 46, 300);
    std::vector<BYTE> hugeHeader = MakeBitmap(4, 4, 24, 0, 0);
    Put32(hugeHeader, 14, 0x7FFFFFF0);
    std::vector<BYTE> hugeImage = MakeBitmap(4, 4, 24, 0, 0);
    // The width is far beyond the pixels the file holds, so the size must be checked against the
    // file before memory or data is touched.
    Put32(hugeImage, 18, 100000);
    std::vector<BYTE> truncated = MakeBitmap(40, 40, 24, 0, 0);
    truncated.resize(truncated.size() / 2);
    std::vector<BYTE> notBitmap = MakeBitmap(4, 4, 24, 0, 0);
    notBitmap[0] = 'P';
    struct {
        const char* pszName;
        std::vector<BYTE> bytes;
        UINT nResult;
    } const rows[] = {
        {"colours", tooManyColours, DIB_BAD_HEADER},
        {"header", hugeHeader, DIB_BAD_HEADER},
        {"image", hugeImage, DIB_BAD_HEADER},
        {"truncated", truncated, DIB_BAD_HEADER},
        {"short", std::vector<BYTE>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0}, DIB_BAD_HEADER},
        {"signature", notBitmap, DIB_NOT_BITMAP},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        WriteBytes(tree.Path(row.pszName), row.bytes);
        CDib dib;
        EXPECT_EQ(dib.Load(tree.Path(row.pszName)), row.nResult);
        EXPECT_FALSE(dib.IsLoaded());
        EXPECT_EQ(dib.GetBits(), nullptr);
        EXPECT_EQ(dib.GetColorCount(), 0u);
    }
    EXPECT_STREQ(CDib::GetErrorText(DIB_NOT_BITMAP), "Not a bitmap file");
    // Opening a pipe that nobody writes to can block, and /dev/zero never ends, so these must be
    // turned away as no file. The guard watches for a hang.
    for (const CString& strPath : {tree.Path("missing.bmp"), tree.MakeFifo("pipe.bmp"), CString("/dev/zero")}) {
        SCOPED_TRACE(strPath.GetString());
        CHangGuard guard(strPath.GetString());
        CDib dib;
        EXPECT_EQ(dib.Load(strPath), DIB_NO_FILE);
    }
}

TEST(DibTest, ReadsWhatTheImageObjectWrites)
{
    CTempTree tree;
    CISImageEx image;
    MakePattern(image, 9, 5);
    ASSERT_EQ(image.SaveFile(tree.Path("p.bmp"), ISFMT_BMP), 0u);
    CDib dib;
    ASSERT_EQ(dib.Load(tree.Path("p.bmp")), DIB_OK);
    EXPECT_EQ(dib.GetWidth(), 9);
    EXPECT_EQ(dib.GetHeight(), 5);
    EXPECT_EQ(dib.GetHeader()->biBitCount, 24);
    EXPECT_EQ(dib.GetColorCount(), 0u);
    // Nine pixels take 27 bytes, padded to 28 per row.
    EXPECT_EQ(dib.GetImageSize(), 28u * 5);
    const CRgb bottomLeft = PatternColour(0, 4);  // rows are stored bottom up, blue first
    EXPECT_EQ(dib.GetBits()[0], bottomLeft[2]);
    EXPECT_EQ(dib.GetBits()[2], bottomLeft[0]);
}
