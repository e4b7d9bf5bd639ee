/*
 * Feeds the image probe, the coders and the kit with small files built in memory, some well formed
 * and some damaged at chosen offsets, and checks the codes that come back. Many of the good inputs
 * come from the kit's own encoder through the Encode helper, so a fault in encoding also shows up
 * here as a failed probe or decode. The last test looks at process-wide signal handlers and
 * therefore runs in a process of its own.
 */
#include "platform/image/ImageKit.h"
#include "platform/image/ImageProbe.h"
#include "platform/image/MetafileCoder.h"
#include "platform/image/PsdCoder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

// Copies by length and not up to a terminator, so a signature with a zero byte survives if the
// string was built with its length, as "II*\0" is with 4.
std::vector<BYTE> Bytes(const std::string& s)
{
    return std::vector<BYTE>(s.begin(), s.end());
}

std::vector<BYTE> Encode(EImageFileType type, int nWidth = 5, int nHeight = 3)
{
    // Rows are packed without padding: the default 5 x 3 picture takes 45 bytes.
    std::vector<BYTE> pixels(static_cast<size_t>(nWidth) * nHeight * 3);
    // 29 is odd, so the bytes run through all 256 values before they repeat: 0, 29, 58 and so on.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<BYTE>(i * 29);
    std::vector<BYTE> out;
    EXPECT_EQ(CImageKit::Encode({pixels.data(), nWidth, nHeight, 24, nullptr, 0}, type, {}, out), 0u);
    return out;
}

}  // namespace

TEST(ImageKitTest, SignaturesTellTheType)
{
    // The mark sits at offset 2048, and the buffer ends with its last byte, the shortest input
    // that can still match.
    std::vector<BYTE> pcd(2048 + 7, 0);
    std::memcpy(pcd.data() + 2048, "PCD_IPI", 7);
    std::vector<BYTE> wbmp = {0, 0, 9, 2, 0xFF, 0x80, 0x00, 0x00};  // 9 x 2: two bytes a row
    // Targa has no signature at its start, so the header fields must make sense together: type 2
    // (plain true colour), 1 x 1 pixel, 32 bits, then the pixel's four bytes.
    std::vector<BYTE> tga(18 + 4, 0);
    tga[2] = 2;
    tga[12] = 1;
    tga[14] = 1;
    tga[16] = 32;
    // A WBMP has no signature either, so its length counts. 9 x 2 pixels need 4 header bytes and 2
    // rows of 2 bytes, 8 in all; the row with 5 bytes must stay unknown.
    struct {
        const char* pszName;
        std::vector<BYTE> bytes;
        EImageFileType type;
    } const rows[] = {
        {"bmp", Bytes("BM" + std::string(30, '\0')), EImageFileType::Bmp},
        {"gif", Bytes("GIF89a...."), EImageFileType::Gif},
        {"jpeg", {0xFF, 0xD8, 0xFF, 0xE0}, EImageFileType::Jpeg},
        {"png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, EImageFileType::Png},
        {"tiff le", Bytes(std::string("II*\0", 4)), EImageFileType::Tiff},
        {"tiff be", Bytes(std::string("MM\0*", 4)), EImageFileType::Tiff},
        {"psd", Bytes("8BPS"), EImageFileType::Psd},
        {"placeable wmf",
         {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         EImageFileType::Wmf},
        {"emf", Encode(EImageFileType::Emf), EImageFileType::Emf},
        {"wmf", Encode(EImageFileType::Wmf), EImageFileType::Wmf},
        {"pcd", pcd, EImageFileType::Pcd},
        {"pcx", Encode(EImageFileType::Pcx), EImageFileType::Pcx},
        {"wbmp", wbmp, EImageFileType::Wbmp},
        {"wbmp of the wrong size", {0, 0, 9, 2, 0xFF}, EImageFileType::Unknown},
        {"tga", tga, EImageFileType::Tga},
        {"text", Bytes("hello, world"), EImageFileType::Unknown},
        {"short", {0xFF, 0xD8}, EImageFileType::Unknown},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(CImageProbe::GuessType(row.bytes.data(), row.bytes.size()), row.type);
    }
}

TEST(ImageKitTest, PackedLayeredImageChannelsDecode)
{
    // 2 x 1 RGB, run-length packed: each channel row is one run of two equal bytes.
    std::vector<BYTE> psd = Bytes("8BPS");
    // The rest of the 26-byte header, high bytes first: version 1, six reserved bytes, 3 channels,
    // height 1, width 2, 8 bits a channel, colour mode 3 for RGB.
    psd.insert(psd.end(), {0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 8, 0, 3});
    psd.insert(psd.end(), 12, 0);  // colour mode data, resources, layers: all empty
    psd.insert(psd.end(), {0, 1});  // packed
    psd.insert(psd.end(), {0, 2, 0, 2, 0, 2});  // two bytes per channel row
    // A count byte of 0xFF means -1, which repeats the next byte twice, so FF 0A unpacks to 10,
    // 10.
    psd.insert(psd.end(), {0xFF, 10, 0xFF, 20, 0xFF, 30});
    CKitImage image;
    ASSERT_EQ(CPsdCoder::Decode(psd.data(), psd.size(), image), 0u);
    ASSERT_EQ(image.m_nDepth, 32);
    // The file keeps its channels one after another; the decoder interleaves them and fills in 255
    // as alpha, since the file has no fourth channel.
    EXPECT_EQ(std::vector<BYTE>(image.GetBits(), image.GetBits() + 8),
              (std::vector<BYTE>{10, 20, 30, 255, 10, 20, 30, 255}));

    psd.back() = 30;
    // 0x7F announces 128 literal bytes, but one is left.
    psd[psd.size() - 2] = 0x7F;  // a literal run longer than the data
    EXPECT_NE(CPsdCoder::Decode(psd.data(), psd.size(), image), 0u);
    // 30 bytes end just behind the first of the three section lengths.
    EXPECT_NE(CPsdCoder::Decode(psd.data(), 30, image), 0u);
}

TEST(ImageKitTest, MetafilesOutsideTheirBoundsAreRefused)
{
    std::vector<BYTE> emf = Encode(EImageFileType::Emf);
    CKitImage image;
    ASSERT_EQ(CMetafileCoder::RenderEmf(emf.data(), emf.size(), image), 0u);
    EXPECT_EQ(image.m_nWidth, 5);

    std::vector<BYTE> huge = emf;
    // The number is stored low byte first, so the edge becomes 0x7F7F7F, about 8.3 million.
    huge[16] = huge[17] = huge[18] = 0x7F;  // bounds' right edge: far beyond poster size
    EXPECT_EQ(CMetafileCoder::RenderEmf(huge.data(), huge.size(), image), 27u);
    std::vector<BYTE> odd = emf;
    // The header record takes 108 bytes, and a record's size stands 4 bytes into it, so this
    // changes the first record after the header.
    odd[108 + 4] += 2;  // a record size that is no multiple of four
    EXPECT_EQ(CMetafileCoder::RenderEmf(odd.data(), odd.size(), image), 27u);
    EXPECT_EQ(CMetafileCoder::RenderEmf(emf.data(), emf.size() - 20, image), 27u);  // no end record

    std::vector<BYTE> wmf = Encode(EImageFileType::Wmf);
    wmf[10] = wmf[11] = 0x7F;  // placeable width 32639 units at 96 per inch
    wmf[12] = wmf[13] = 0x7F;
    CImageSource source;
    ASSERT_EQ(source.OpenMemory(wmf.data(), wmf.size()), 0u);
    EXPECT_EQ(CImageKit::RenderMetafile(source, EImageFileType::Wmf, image), 27u);
}

TEST(ImageKitTest, DecodesFromSeveralThreadsAtOnce)
{
    const std::vector<BYTE> png = Encode(EImageFileType::Png, 64, 64);
    // 99 marks a thread that has not stored a result, so it cannot pass for success.
    std::vector<UINT> codes(4, 99);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on while the thread starts. Each thread
    // writes its own element and only reads the shared picture, so no lock is needed.
    for (size_t i = 0; i < codes.size(); ++i)
        threads.emplace_back([&, i] {
            CImageSource source;
            CKitImage image;
            codes[i] = source.OpenMemory(png.data(), png.size())
                ? 99
                : CImageKit::Decode(source, EImageFileType::Png, 24, 0, false, image);
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(codes, std::vector<UINT>(4, 0));
}

TEST(ImageKitTest, HeaderSizesBeyondTheLimitsAreNotDecoded)
{
    std::vector<BYTE> png = Encode(EImageFileType::Png, 4, 4);
    // The width is stored high byte first at offset 16, so 4 becomes 0x00100004, which is 1048580.
    png[17] = 0x10;  // width above a million
    CImageHeaderInfo info;
    EXPECT_FALSE(CImageProbe::Query(png.data(), png.size(), EImageFileType::Png, info));
    CImageSource source;
    ASSERT_EQ(source.OpenMemory(png.data(), png.size()), 0u);
    CKitImage image;
    EXPECT_NE(CImageKit::Decode(source, EImageFileType::Png, 24, 0, false, image), 0u);
    // A refused decode must not leave pixels behind in the image.
    EXPECT_EQ(image.GetBits(), nullptr);
}

TEST(ImageKitTest, ABmpHeightIsTakenWithoutItsSignAndTheLowestOneIsRefused)
{
    // As a signed number 0xFFFFFFFE is -2, a picture stored top row first, and counts as 2.
    // 0x80000000 has no positive counterpart in 32 bits. 0x80000001 would become 2147483647, which
    // fits but is refused as well.
    struct {
        DWORD dwHeight;
        bool bAccepted;
        int nHeight;
    } const rows[] = {{2, true, 2}, {0xFFFFFFFEu, true, 2}, {0x80000000u, false, 0}, {0x80000001u, false, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dwHeight);
        // 14 bytes of file header and 40 of info header, then two rows of 2 pixels: 6 bytes each,
        // padded to 8.
        std::vector<BYTE> bmp(54 + 16, 0);
        bmp[0] = 'B';
        bmp[1] = 'M';
        bmp[10] = 54;
        bmp[14] = 40;
        bmp[18] = 2;  // width
        for (int i = 0; i < 4; ++i)
            bmp[22 + i] = static_cast<BYTE>(row.dwHeight >> (8 * i));
        bmp[26] = 1;
        bmp[28] = 24;
        CImageHeaderInfo info;
        EXPECT_EQ(CImageProbe::Query(bmp.data(), bmp.size(), EImageFileType::Bmp, info), row.bAccepted);
        if (row.bAccepted) {
            EXPECT_EQ(info.nHeight, row.nHeight);
        }
    }
}

namespace {

// Ends the process with 0 when a decode left every stop signal's handler as it was.
[[noreturn]] void DecodeAndExitWithWhetherTheSignalsAreKept()
{
    constexpr int kSignals[] = {SIGHUP, SIGINT, SIGTERM, SIGQUIT};
    struct sigaction before[std::size(kSignals)] = {};
    // The handlers are noted before Encode, because that already goes through the kit. With a null
    // new action sigaction just reads.
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], nullptr, &before[i]);
    const std::vector<BYTE> png = Encode(EImageFileType::Png);
    CImageSource source;
    CKitImage image;
    const bool bDecoded = source.OpenMemory(png.data(), png.size()) == 0 &&
        CImageKit::Decode(source, EImageFileType::Png, 24, 0, false, image) == 0;
    bool bKept = true;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction after {};
        sigaction(kSignals[i], nullptr, &after);
        bKept = bKept && after.sa_handler == before[i].sa_handler;
    }
    // Leaves without running exit handlers or static destructors, so nothing but this result sets
    // the exit code.
    std::_Exit(bDecoded && bKept ? 0 : 1);
}

}  // namespace

// In a program of its own, where the library has not started yet: it starts once per process.
TEST(ImageKitTest, TheLibraryTakesNoneOfTheProgramsSignals)
{
    // This style starts the test binary anew instead of only forking, so the child does not
    // inherit a library that earlier tests have started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DecodeAndExitWithWhetherTheSignalsAreKept(), ::testing::ExitedWithCode(0), "");
}
