#include "platform/win32/PEExportReader.h"
#include "platform/tests/PEExportImage.h"
#include "platform/tests/PETestTools.h"
#include "platform/tests/TempTree.h"
#include "platform/win32/SystemError.h"

#include <gtest/gtest.h>

namespace {

class PEExportReaderTest : public testing::Test {
protected:
    CString Write(const std::string& name, const std::string& bytes) { return m_tree.Write(name, bytes); }

    CTempTree m_tree;
};

}  // namespace

TEST_F(PEExportReaderTest, ReadsTheExportNamesOf32And64BitImages)
{
    for (bool b64 : {false, true}) {
        SCOPED_TRACE(b64 ? "PE32+" : "PE32");
        CPEExportReader reader;
        ASSERT_EQ(reader.Open(Write("a.dll", peexport::BuildImage({"DllCanUnloadNow", "DllRegisterServer"}, b64))), 0u);
        EXPECT_EQ(reader.GetExportNames(), (std::vector<std::string>{"DllCanUnloadNow", "DllRegisterServer"}));
        EXPECT_TRUE(reader.HasExport("DllRegisterServer"));
        EXPECT_FALSE(reader.HasExport("dllregisterserver"));
    }
}

TEST_F(PEExportReaderTest, AnImageWithoutExportsHasNoNames)
{
    CPEExportReader reader;
    ASSERT_EQ(reader.Open(Write("none.dll", peexport::BuildImage({}))), 0u);
    EXPECT_TRUE(reader.GetExportNames().empty());
}

TEST_F(PEExportReaderTest, FilesThatAreNoImagesOrAreCutShortAreRefused)
{
    const std::string good = peexport::BuildImage({"DllRegisterServer"});
    std::string badSignature = good;
    badSignature[peexport::kPEOffset] = 'N';
    std::string farNames = good;
    peexport::Put32(farNames, peexport::kSectionRaw + 32, 0x7FFF0000);  // names outside every section
    std::string hugeCount = good;
    peexport::Put32(hugeCount, peexport::kSectionRaw + 24, 0xFFFFFFFF);
    struct {
        const char* pszName;
        std::string bytes;
    } const rows[] = {
        {"empty", ""},
        {"text", "just some text, not a program"},
        {"mz only", "MZ"},
        {"bad signature", badSignature},
        {"cut in the headers", good.substr(0, 0x100)},
        {"cut in the export table", good.substr(0, peexport::kSectionRaw + 20)},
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
    EXPECT_EQ(reader.Open(m_tree.Path("missing.dll")), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(reader.Open(m_tree.Path("no/such/folder.dll")), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(PEExportReaderTest, ReadsLibrariesMadeByARealLinker)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CPEExportReader reader;
    ASSERT_EQ(reader.Open(CString(petest::Fixture("selfreg.dll"))), 0u);
    EXPECT_TRUE(reader.HasExport("DllRegisterServer"));
    EXPECT_TRUE(reader.HasExport("DllUnregisterServer"));
    ASSERT_EQ(reader.Open(CString(petest::Fixture("plain.dll"))), 0u);
    EXPECT_TRUE(reader.HasExport("PlainFunction"));
    EXPECT_FALSE(reader.HasExport("DllRegisterServer"));
    ASSERT_EQ(reader.Open(CString(petest::Fixture("sample-reloc.exe"))), 0u);
    EXPECT_TRUE(reader.GetExportNames().empty());
}
