/*
 * Replays stored inputs through CISImageEx::LoadFromMemory and checks that its return code and the
 * presence of an image agree.
 */
#include "common/ISImageEx.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

// Inputs that once crashed the image fuzzer: the first byte picks the format, as in the fuzz target.
TEST(ISImageExFuzzRegressionTest, EarlierCrashInputsLoadOrFailCleanly)
{
    const std::filesystem::path folder = std::filesystem::path(TESSALY_TEST_SOURCE_DIR) / "../fuzz/regressions/image";
    int nInputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "README")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The first byte is used up as the format, and size() - 1 would wrap around for an empty
        // input.
        ASSERT_FALSE(bytes.empty());
        CISImageEx image;
        const UINT nCode = image.LoadFromMemory(bytes.data() + 1, static_cast<UINT>(bytes.size() - 1), true,
                                                static_cast<ISImageFormat>(bytes[0] % 25));
        EXPECT_EQ(nCode == 0, image.HasImage());
        ++nInputs;
    }
    // A folder without inputs would otherwise let the test pass without having tried anything.
    EXPECT_GT(nInputs, 0);
}
