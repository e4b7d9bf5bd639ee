// Inputs that once broke a reader under the fuzzers (platform/fuzz/regressions: "pe-*", "font-*" and "hive-*"),
// run through the same code in every build.
#include "platform/fuzz/FuzzBodies.h"

#include "PETestTools.h"

using namespace petest;
namespace fs = std::filesystem;

TEST(FuzzRegressionTest, KeptInputsGetACleanAnswer)
{
    fs::path folder = fs::path(TESSALY_TEST_SOURCE_DIR) / "fuzz" / "regressions";
    int nInputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string strName = entry.path().filename().string();
        SCOPED_TRACE(strName);
        std::vector<BYTE> bytes = ReadBytes(entry.path().string());
        if (strName.starts_with("pe-"))
            EXPECT_TRUE(fuzz::PEImage(bytes.data(), bytes.size()));
        else if (strName.starts_with("font-"))
            EXPECT_TRUE(fuzz::FontFile(bytes.data(), bytes.size()));
        else if (strName.starts_with("hive-"))
            EXPECT_TRUE(fuzz::RegistryHive(bytes.data(), bytes.size()));
        else
            ADD_FAILURE() << "a kept input must be named pe-*, font-* or hive-*";
        ++nInputs;
    }
    EXPECT_GT(nInputs, 0);
}
