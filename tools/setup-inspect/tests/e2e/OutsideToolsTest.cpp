// Setups made with the real pieces: the runtime stand-ins of the data folder, header files compressed by
// the outside LZMA compressor, and a signature of the outside code-signing tool.

#include "common/ManifestInjection.h"
#include "common/SetupEngineKey.h"
#include "common/VLBlowfish.h"
#include "platform/tests/PETestTools.h"
#include "tools/setup-inspect/tests/ConfigItems.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace setuptest;

namespace {

#define SKIP_WITHOUT(path)                                                                                             \
    do {                                                                                                               \
        if (!*(path))                                                                                                  \
            GTEST_SKIP() << #path " was not found when configuring";                                                   \
    } while (0)

std::string Stub(const char* pszName)
{
    return std::string(TESSALY_RUNTIME_STUB_DIR) + "/" + pszName;
}

// The launcher with a manifest of the data folder and the deciphered engine, as a build prepares them.
void UseStandIns(CSetupAssembler& setup, const CTempTree& dir)
{
    std::filesystem::copy_file(Stub("w32wiz.da1"), dir.PathString("launcher.exe"),
                               std::filesystem::copy_options::overwrite_existing);
    CManifestInjection injection;
    std::string strManifest = std::string(TESSALY_SOURCE_DATA_DIR) + "/Data/requireadminmanifest.bin";
    ASSERT_TRUE(injection.WriteManifest(dir.PathString("launcher.exe").c_str(), strManifest.c_str()));
    CVLBlowfish cipher;
    ASSERT_EQ(cipher.DecryptFile(Stub("w32wiz.da2").c_str(), dir.PathString("runtime.exe").c_str(),
                                 CSetupEngineKey::kDefaultKey),
              BF_OK);
    setup.m_launcher = petest::ReadBytes(dir.PathString("launcher.exe"));
    setup.m_runtime = petest::ReadBytes(dir.PathString("runtime.exe"));
}

petest::CToolResult Inspect(const std::string& strPath)
{
    return petest::RunTool({TESSALY_SETUP_INSPECT, strPath});
}

}  // namespace

TEST(OutsideToolsTest, TheRuntimeStandInsMakeASoundSetup)
{
    SKIP_WITHOUT(TESSALY_RUNTIME_STUB_DIR);
    CTempTree dir;
    CSetupAssembler setup = MinimalSetup();
    UseStandIns(setup, dir);
    setup.m_headerFiles.push_back(
        {"vlsetup.ico", petest::ReadBytes(std::string(TESSALY_TEST_SOURCE_DIR) + "/../../runtime-stub/setup.ico")});
    petest::CToolResult result = Inspect(setup.Write(dir.NativeRoot().string()));
    EXPECT_EQ(result.nExit, 0) << result.strOut;
    EXPECT_NE(result.strOut.find("Launcher: 32-bit PE image"), std::string::npos) << result.strOut;
    EXPECT_NE(result.strOut.find("head scrambled (1024 bytes), 32-bit PE image"), std::string::npos) << result.strOut;
}

TEST(OutsideToolsTest, HeaderFilesOfTheOutsideLzmaCompressorDecode)
{
    SKIP_WITHOUT(TESSALY_LZMA_ALONE);
    for (int nType : {1, 2}) {
        SCOPED_TRACE(nType);
        CTempTree dir;
        CSetupAssembler setup = MinimalSetup(nType);
        petest::WriteBytes(dir.PathString("vlsetup.dat"), setup.m_headerFiles[0].data);
        petest::CToolResult lzma =
            petest::RunTool({TESSALY_LZMA_ALONE, "e", dir.PathString("vlsetup.dat"), dir.PathString("out"),
                             nType == 1 ? "-a0" : "-a1", "-d23", "-fb128"});
        ASSERT_EQ(lzma.nExit, 0) << lzma.strOut;
        setup.m_headerFiles[0].compressed = petest::ReadBytes(dir.PathString("out"));
        petest::CToolResult result = Inspect(setup.Write(dir.NativeRoot().string()));
        EXPECT_EQ(result.nExit, 0) << result.strOut;
    }
}

// The driver writes the size into the signed-size field, then the tool signs the file.
TEST(OutsideToolsTest, ASetupSignedByTheCodeSigningToolIsSoundOnlyWithItsSignedSize)
{
    SKIP_WITHOUT(TESSALY_OSSLSIGNCODE);
    SKIP_WITHOUT(TESSALY_OPENSSL);
    CTempTree dir;
    petest::CToolResult key = petest::RunTool({TESSALY_OPENSSL, "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                               "-keyout", dir.PathString("key.pem"), "-out", dir.PathString("cert.pem"),
                                               "-subj", "/CN=Tessaly test", "-days", "2"});
    ASSERT_EQ(key.nExit, 0) << key.strOut;
    for (bool bWriteSize : {true, false}) {
        SCOPED_TRACE(bWriteSize);
        CSetupAssembler setup = MinimalSetup();
        if (*TESSALY_RUNTIME_STUB_DIR)
            UseStandIns(setup, dir);
        if (bWriteSize)
            setup.m_nSignedSize = setup.Assemble()[0].size();
        std::string strPath = setup.Write(dir.NativeRoot().string());
        std::filesystem::remove(dir.PathString("signed.exe"));
        petest::CToolResult sign =
            petest::RunTool({TESSALY_OSSLSIGNCODE, "sign", "-certs", dir.PathString("cert.pem"), "-key",
                             dir.PathString("key.pem"), "-in", strPath, "-out", dir.PathString("signed.exe")});
        ASSERT_EQ(sign.nExit, 0) << sign.strOut;
        petest::CToolResult result = Inspect(dir.PathString("signed.exe"));
        EXPECT_EQ(result.nExit, bWriteSize ? 0 : 1) << result.strOut;
        EXPECT_NE(result.strOut.find(bWriteSize ? "Certificate table:" : "its signed-size field is 0"),
                  std::string::npos)
            << result.strOut;
    }
}
