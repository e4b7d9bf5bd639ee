#include "platform/tests/PETestImage.h"
#include "platform/win32/PEExportReader.h"
#include "platform/win32/SystemError.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace {

class PEExportReaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() / ("pe-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    CString Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
        return CString((m_folder / name).string());
    }

    std::filesystem::path m_folder;
};

}  // namespace

TEST_F(PEExportReaderTest, ReadsTheExportNamesOf32And64BitImages)
{
    for (bool b64 : {false, true}) {
        SCOPED_TRACE(b64 ? "PE32+" : "PE32");
        CPEExportReader reader;
        ASSERT_EQ(reader.Open(Write("a.dll", pe_test::BuildImage({"DllCanUnloadNow", "DllRegisterServer"}, b64))), 0u);
        EXPECT_EQ(reader.GetExportNames(), (std::vector<std::string>{"DllCanUnloadNow", "DllRegisterServer"}));
        EXPECT_TRUE(reader.HasExport("DllRegisterServer"));
        EXPECT_FALSE(reader.HasExport("dllregisterserver"));
    }
}

TEST_F(PEExportReaderTest, AnImageWithoutExportsHasNoNames)
{
    CPEExportReader reader;
    ASSERT_EQ(reader.Open(Write("none.dll", pe_test::BuildImage({}))), 0u);
    EXPECT_TRUE(reader.GetExportNames().empty());
}

TEST_F(PEExportReaderTest, FilesThatAreNoImagesOrAreCutShortAreRefused)
{
    const std::string good = pe_test::BuildImage({"DllRegisterServer"});
    std::string badSignature = good;
    badSignature[pe_test::kPEOffset] = 'N';
    std::string farNames = good;
    pe_test::Put32(farNames, pe_test::kSectionRaw + 32, 0x7FFF0000);  // names outside every section
    std::string hugeCount = good;
    pe_test::Put32(hugeCount, pe_test::kSectionRaw + 24, 0xFFFFFFFF);
    struct { const char* pszName; std::string bytes; } const rows[] = {
        {"empty", ""},
        {"text", "just some text, not a program"},
        {"mz only", "MZ"},
        {"bad signature", badSignature},
        {"cut in the headers", good.substr(0, 0x100)},
        {"cut in the export table", good.substr(0, pe_test::kSectionRaw + 20)},
        {"names outside the image", farNames},
        {"count beyond the file", hugeCount},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CPEExportReader reader;
        EXPECT_EQ(reader.Open(Write("bad.dll", row.bytes)), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
        EXPECT_TRUE(reader.GetExportNames().empty());
    }
}

TEST_F(PEExportReaderTest, AMissingFileIsAModuleNotFound)
{
    CPEExportReader reader;
    EXPECT_EQ(reader.Open(CString((m_folder / "missing.dll").string())), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(reader.Open(CString((m_folder / "no/such/folder.dll").string())), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(PEExportReaderTest, ReadsLibrariesMadeByARealLinker)
{
#ifndef TESSALY_PE_FIXTURE_DIR
    GTEST_SKIP() << "the cross compiler i686-w64-mingw32-gcc is not installed";
#else
    CPEExportReader reader;
    ASSERT_EQ(reader.Open(TESSALY_PE_FIXTURE_DIR "/selfreg.dll"), 0u);
    EXPECT_TRUE(reader.HasExport("DllRegisterServer"));
    EXPECT_TRUE(reader.HasExport("DllUnregisterServer"));
    ASSERT_EQ(reader.Open(TESSALY_PE_FIXTURE_DIR "/plain.dll"), 0u);
    EXPECT_TRUE(reader.HasExport("PlainFunction"));
    EXPECT_FALSE(reader.HasExport("DllRegisterServer"));
#endif
}
