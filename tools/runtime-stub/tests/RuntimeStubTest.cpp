#include "common/ManifestInjection.h"
#include "common/SetupEngineKey.h"
#include "common/VLBlowfish.h"
#include "platform/tests/PETestTools.h"
#include "platform/win32/ResourceDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace petest;

namespace {

#define SKIP_WITHOUT_STUBS()                                                                                           \
    do {                                                                                                               \
        if (!*TESSALY_RUNTIME_STUB_DIR)                                                                                \
            GTEST_SKIP() << "i686-w64-mingw32-gcc was not found when configuring: no runtime stand-ins";               \
    } while (0)

std::string Stub(const char* pszName)
{
    return std::string(TESSALY_RUNTIME_STUB_DIR) + "/" + pszName;
}
std::string DataFile(const char* pszName)
{
    return std::string(TESSALY_SOURCE_DATA_DIR) + "/Data/" + pszName;
}

ULONGLONG LastSectionEnd(const CPEFile& pe)
{
    ULONGLONG nEnd = 0;
    for (const CPESection& section : pe.GetSections())
        nEnd = std::max<ULONGLONG>(nEnd, ULONGLONG{section.nPointerToRawData} + section.nSizeOfRawData);
    return nEnd;
}

std::string ManifestOf(const std::vector<BYTE>& image)
{
    CPEFile pe;
    CResourceDirectory resources;
    if (pe.Parse(image) != ERROR_SUCCESS || resources.Parse(pe) != ERROR_SUCCESS)
        return {};
    const CResourceData* pManifest = resources.FindFirst(RT_MANIFEST);
    return pManifest ? std::string(pManifest->data.begin(), pManifest->data.end()) : std::string();
}

// A 32-bit image whose last section ends the file, so that data appended to it starts there.
void ExpectImageEndingAtItsLastSection(const std::vector<BYTE>& image)
{
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    EXPECT_FALSE(pe.Is64Bit());
    EXPECT_EQ(image[pe.GetFileHeaderOffset()], 0x4C);  // i386
    EXPECT_EQ(LastSectionEnd(pe), image.size());
}

}  // namespace

TEST(RuntimeStubTest, TheLauncherIsA32BitImageWithVersionIconGroup101AndManifest)
{
    SKIP_WITHOUT_STUBS();
    const std::vector<BYTE> image = ReadBytes(Stub("w32wiz.da1"));
    ExpectImageEndingAtItsLastSection(image);
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    CResourceDirectory resources;
    ASSERT_EQ(resources.Parse(pe), ERROR_SUCCESS);
    CResId iconGroup(101);
    EXPECT_TRUE(resources.FindFirst(RT_VERSION));
    EXPECT_TRUE(resources.FindFirst(RT_GROUP_ICON, &iconGroup));
    EXPECT_TRUE(resources.FindFirst(RT_ICON));
    EXPECT_NE(ManifestOf(image).find("asInvoker"), std::string::npos);
}

TEST(RuntimeStubTest, EachManifestFileReplacesTheLaunchersManifestAndTheImageStillEndsTheFile)
{
    SKIP_WITHOUT_STUBS();
    struct {
        const char* pszFile;
        const char* pszLevel;
    } const rows[] = {
        {"invokermanifest.bin", "level=\"asInvoker\""},
        {"highestavailablemanifest.bin", "level=\"highestAvailable\""},
        {"requireadminmanifest.bin", "level=\"requireAdministrator\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszFile);
        CTempTree dir;
        std::filesystem::copy_file(Stub("w32wiz.da1"), dir.PathString("launcher.exe"));
        CManifestInjection injection;
        ASSERT_TRUE(injection.WriteManifest(dir.PathString("launcher.exe").c_str(), DataFile(row.pszFile).c_str()));
        const std::vector<BYTE> image = ReadBytes(dir.PathString("launcher.exe"));
        ExpectImageEndingAtItsLastSection(image);
        std::string strManifest = ManifestOf(image);
        const std::vector<BYTE> manifest = ReadBytes(DataFile(row.pszFile));
        EXPECT_EQ(strManifest, std::string(manifest.begin(), manifest.end()));
        EXPECT_NE(strManifest.find(row.pszLevel), std::string::npos);
    }
}

TEST(RuntimeStubTest, TheEngineFileIsEncipheredAndDeciphersWithTheEngineKeyToAnImage)
{
    SKIP_WITHOUT_STUBS();
    const std::vector<BYTE> enciphered = ReadBytes(Stub("w32wiz.da2"));
    ASSERT_GE(enciphered.size(), 512u);
    EXPECT_EQ(enciphered.size() % 8, 0u);
    CPEFile pe;
    EXPECT_NE(pe.Parse(enciphered), ERROR_SUCCESS);
    CTempTree dir;
    CVLBlowfish cipher;
    ASSERT_EQ(cipher.DecryptFile(Stub("w32wiz.da2").c_str(), dir.PathString("engine.exe").c_str(),
                                 CSetupEngineKey::kDefaultKey),
              BF_OK);
    const std::vector<BYTE> image = ReadBytes(dir.PathString("engine.exe"));
    ExpectImageEndingAtItsLastSection(image);
    EXPECT_EQ(image, ReadBytes(Stub("engine.exe")));
    EXPECT_NE(ManifestOf(image).find("asInvoker"), std::string::npos);
}

TEST(RuntimeStubTest, TheProgramDataFolderHoldsTheBuiltStandIns)
{
    SKIP_WITHOUT_STUBS();
    for (const char* pszName : {"w32wiz.da1", "w32wiz.da2"}) {
        SCOPED_TRACE(pszName);
        EXPECT_EQ(ReadBytes(DataFile(pszName)), ReadBytes(Stub(pszName)));
    }
}

TEST(RuntimeStubTest, TheCipherToolUsesTheKeySetting)
{
    CTempTree dir;
    std::vector<BYTE> plain(1000);
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<BYTE>(i * 13);
    WriteBytes(dir.PathString("plain"), plain);
    setenv(CSetupEngineKey::kKeySetting, "a key of the user", 1);
    CToolResult result = RunTool({TESSALY_ENGINE_CIPHER, dir.PathString("plain"), dir.PathString("enciphered")});
    unsetenv(CSetupEngineKey::kKeySetting);
    ASSERT_EQ(result.nExit, 0) << result.strOut;
    CVLBlowfish cipher;
    ASSERT_EQ(
        cipher.DecryptFile(dir.PathString("enciphered").c_str(), dir.PathString("back").c_str(), "a key of the user"),
        BF_OK);
    EXPECT_EQ(ReadBytes(dir.PathString("back")), plain);
    EXPECT_NE(cipher.DecryptFile(dir.PathString("enciphered").c_str(), dir.PathString("wrong").c_str(),
                                 CSetupEngineKey::kDefaultKey),
              BF_OK);
}

TEST(RuntimeStubTest, TheCipherToolRefusesABadSettingAndABadCommandLine)
{
    CTempTree dir;
    WriteBytes(dir.PathString("plain"), {1, 2, 3});
    setenv(CSetupEngineKey::kKeySetting, "", 1);
    CToolResult result = RunTool({TESSALY_ENGINE_CIPHER, dir.PathString("plain"), dir.PathString("enciphered")});
    unsetenv(CSetupEngineKey::kKeySetting);
    EXPECT_EQ(result.nExit, 1);
    EXPECT_NE(result.strOut.find(CSetupEngineKey::kKeySetting), std::string::npos) << result.strOut;
    EXPECT_FALSE(std::filesystem::exists(dir.PathString("enciphered")));
    EXPECT_EQ(RunTool({TESSALY_ENGINE_CIPHER, dir.PathString("missing"), dir.PathString("enciphered")}).nExit, 1);
    EXPECT_EQ(RunTool({TESSALY_ENGINE_CIPHER, dir.PathString("plain")}).nExit, 2);
}
