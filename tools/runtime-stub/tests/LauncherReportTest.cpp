#include "platform/tests/PETestTools.h"
#include "tools/setup-inspect/tests/SetupAssembler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace setuptest;

namespace {

petest::CToolResult Report(const CSetupAssembler& setup)
{
    CTempTree dir;
    return petest::RunTool({TESSALY_LAUNCHER_REPORT_HOST, setup.Write(dir.NativeRoot().string())});
}

std::string Hex(DWORD n)
{
    char sz[16];
    std::snprintf(sz, sizeof sz, "%08X", n);
    return sz;
}

}  // namespace

TEST(LauncherReportTest, TheLauncherReportsWhatTheHeaderHolds)
{
    CSetupAssembler setup;
    setup.m_nSegmentFlag = 1;
    setup.m_nCompression = 2;
    setup.m_nSignedSize = 12345;
    const Bytes icon = ToBytes(std::string(500, 'i'));
    setup.m_headerFiles.push_back({"vlsetup.ico", icon});
    setup.m_headerFiles.push_back({"\\pre.dll", ToBytes("primer")});
    setup.m_projectData = ToBytes("project data");
    petest::CToolResult result = Report(setup);
    EXPECT_EQ(result.nExit, 0) << result.strOut;
    const size_t nLauncher = setup.m_launcher.size();
    for (const std::string& strLine :
         {"Setup data marker at offset " + std::to_string(nLauncher) + "\n", std::string("Multi-segment: yes\n"),
          std::string("Compression: 2 (LZMA_HIGH)\n"), std::string("Signed size: 12345\n"),
          "Setup runtime: " + std::to_string(setup.m_runtime.size()) + " bytes at offset " +
              std::to_string(nLauncher + 34) + "\n",
          std::string("Header files: 3\n"),
          "  vlsetup.ico: " + std::to_string(Lzma(icon).size()) + " bytes, CRC " + Hex(Crc(icon)) + "\n",
          std::string("  \\pre.dll: "), "Setup header ends at offset " + std::to_string(setup.HeaderEnd()) + "\n"}) {
        EXPECT_NE(result.strOut.find(strLine), std::string::npos) << strLine << "\n" << result.strOut;
    }
}

TEST(LauncherReportTest, AHeaderThatDoesNotHoldTogetherIsAnError)
{
    struct SRow {
        const char* pszName;
        std::function<void(CSetupAssembler&)> fnDamage;
        const char* pszError;
    };
    const SRow rows[] = {
        {"marker", [](CSetupAssembler& s) { s.m_marker[0] = 0; }, "no setup data marker"},
        {"no image", [](CSetupAssembler& s) { s.m_launcher[1] = 'X'; }, "does not start with a launcher image"},
        {"flags", [](CSetupAssembler& s) { s.m_nCompression = 9; }, "unknown flag values"},
        {"no header files", [](CSetupAssembler& s) { s.m_headerFiles.clear(); }, "no header files"},
        {"name", [](CSetupAssembler& s) { s.m_headerFiles[0].strName = std::string(270, 'n'); }, "not terminated"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        CSetupAssembler setup;
        row.fnDamage(setup);
        petest::CToolResult result = Report(setup);
        EXPECT_EQ(result.nExit, 1);
        size_t nError = result.strOut.find("Error: ");
        ASSERT_NE(nError, std::string::npos) << result.strOut;
        EXPECT_NE(result.strOut.find(row.pszError, nError), std::string::npos) << result.strOut;
    }
}

TEST(LauncherReportTest, EveryTruncationOfTheHeaderIsAnError)
{
    CTempTree dir;
    CSetupAssembler setup;
    setup.m_headerFiles.push_back({"vlsetup.ico", ToBytes("icon")});
    std::string strPath = setup.Write(dir.NativeRoot().string());
    const Bytes whole = petest::ReadBytes(strPath);
    ASSERT_EQ(whole.size(), setup.HeaderEnd());
    for (size_t nLength = 0; nLength < whole.size(); nLength += 41) {
        SCOPED_TRACE(nLength);
        petest::WriteBytes(strPath, Bytes(whole.begin(), whole.begin() + static_cast<long>(nLength)));
        petest::CToolResult result = petest::RunTool({TESSALY_LAUNCHER_REPORT_HOST, strPath});
        ASSERT_EQ(result.nExit, 1) << result.strOut;
        ASSERT_NE(result.strOut.find("Error: "), std::string::npos);
    }
}
