#include "platform/tests/PETestTools.h"
#include "tools/setup-inspect/tests/ConfigItems.h"

#include <gtest/gtest.h>

using namespace setuptest;

TEST(SetupInspectProgramTest, ASoundSetupExitsZeroWithItsReport)
{
    CTempTree dir;
    CSetupAssembler setup = MinimalSetup(1);
    std::string strPath = setup.Write(dir.NativeRoot().string());
    petest::CToolResult result = petest::RunTool({TESSALY_SETUP_INSPECT, strPath});
    EXPECT_EQ(result.nExit, 0) << result.strOut;
    EXPECT_NE(result.strOut.find("Compression type: 1 LZMA_LOW"), std::string::npos) << result.strOut;
    EXPECT_NE(result.strOut.find("Result: sound\n"), std::string::npos) << result.strOut;
}

TEST(SetupInspectProgramTest, AFaultExitsOneWithTheFaultLast)
{
    CTempTree dir;
    CSetupAssembler setup = MinimalSetup();
    std::string strPath = setup.Write(dir.NativeRoot().string());
    Bytes bytes = petest::ReadBytes(strPath);
    bytes.resize(bytes.size() - 1);
    petest::WriteBytes(strPath, bytes);
    petest::CToolResult result = petest::RunTool({TESSALY_SETUP_INSPECT, strPath});
    EXPECT_EQ(result.nExit, 1) << result.strOut;
    size_t nFault = result.strOut.rfind("Fault: ");
    ASSERT_NE(nFault, std::string::npos) << result.strOut;
    EXPECT_EQ(result.strOut.find('\n', nFault), result.strOut.size() - 1) << result.strOut;
}

TEST(SetupInspectProgramTest, AWrongCommandLineExitsTwo)
{
    for (const auto& args :
         {std::vector<std::string>{TESSALY_SETUP_INSPECT}, std::vector<std::string>{TESSALY_SETUP_INSPECT, "a", "b"},
          std::vector<std::string>{TESSALY_SETUP_INSPECT, "--help"}}) {
        SCOPED_TRACE(args.size());
        petest::CToolResult result = petest::RunTool(args);
        EXPECT_EQ(result.nExit, 2) << result.strOut;
        EXPECT_NE(result.strOut.find("Usage: setup-inspect SETUP"), std::string::npos);
    }
}
