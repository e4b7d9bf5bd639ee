// The imaging kit opens its module from the program's folder. A program without it still answers every
// call, each with a failure, does what the kit does without the module, and says once why.

#include "platform/image/ImageKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Tells the copied program that it is the copy. Its presence decides, not its value.
constexpr const char* kAloneVariable = "TESSALY_IMAGE_KIT_TEST_ALONE";
constexpr const char* kReason = "the imaging module cannot be opened";

// What a copy of this program, moved away from the module, does.
void CallEveryEntryAlone()
{
    std::vector<BYTE> pixels(4 * 3 * 3, 0x80);
    const CPixelView view{pixels.data(), 4, 3, 24, nullptr, 0};
    // A bare PNG signature with some zeros behind it: enough to open a source, since opening does
    // not decode.
    const std::vector<BYTE> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0};
    CImageSource source;
    ASSERT_EQ(source.OpenMemory(png.data(), png.size()), 0u);
    CKitImage image;
    std::vector<BYTE> out;
    std::vector<BYTE> target(pixels.size());
    // The open fails here first, and the calls below meet the same absent module again. That gives
    // the reason several chances to be printed, while the parent accepts one.
    EXPECT_FALSE(CImageKit::OpenModule());
    EXPECT_EQ(CImageKit::Decode(source, EImageFileType::Png, 24, 0, false, image), IMGERR_MISC);
    EXPECT_EQ(CImageKit::RenderMetafile(source, EImageFileType::Wmf, image), IMGERR_MISC);
    EXPECT_EQ(CImageKit::Encode(view, EImageFileType::Bmp, {}, out), IMGERR_MISC);
    EXPECT_EQ(CImageKit::Quantize(view, 16, image), IMGERR_MISC);
    EXPECT_EQ(CImageKit::Scale(view, 2, 2, EScaleFilter::Box, target.data()), IMGERR_MISC);
    EXPECT_EQ(CImageKit::Blur(view, 1.0, target.data()), IMGERR_MISC);
    EXPECT_EQ(CImageKit::Sharpen(view, 1.0, target.data()), IMGERR_MISC);
    // The kit's own coders need no module.
    EXPECT_EQ(CImageKit::Encode(view, EImageFileType::Psd, {}, out), 0u);
    EXPECT_FALSE(out.empty());
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
size_t CountOf(const std::string& strText, const std::string& strPart)
{
    size_t nCount = 0;
    for (size_t n = strText.find(strPart); n != std::string::npos; n = strText.find(strPart, n + 1))
        ++nCount;
    return nCount;
}

}  // namespace

TEST(ImageKitModuleTest, WithoutItsModuleEveryCallFailsAndTheReasonIsSaidOnce)
{
    // The copy runs this same test and must stop here; otherwise it would copy and start itself
    // again without end.
    if (std::getenv(kAloneVariable)) {
        CallEveryEntryAlone();
        return;
    }
    EXPECT_TRUE(CImageKit::OpenModule()) << "beside this program";
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "image-kit-alone";
    // Leftovers of an interrupted run have to go, because copy_file fails when its target exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "alone";
    // The link names the running binary whatever the working directory is. Only the program is
    // copied, so the new folder holds no module.
    std::filesystem::copy_file(std::filesystem::read_symlink("/proc/self/exe"), program);
    const std::filesystem::path errors = folder / "errors.txt";
    // Taken from the running test, so the filter still fits after a rename.
    const std::string strTest = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
        std::string(".") + testing::UnitTest::GetInstance()->current_test_info()->name();
    // The quotes keep a path with spaces in one piece for the shell. Standard error goes to a file
    // because the reason is counted there.
    const std::string strCommand = std::string(kAloneVariable) + "=1 '" + program.string() +
        "' --gtest_filter=" + strTest + " > /dev/null 2> '" + errors.string() + "'";
    // The status is 0 only when the copy exits with 0, so a failed expectation inside it fails
    // this test as well.
    EXPECT_EQ(std::system(strCommand.c_str()), 0);
    std::ifstream in(errors);
    const std::string strErrors((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(CountOf(strErrors, kReason), 1u) << strErrors;
    std::filesystem::remove_all(folder);
}
