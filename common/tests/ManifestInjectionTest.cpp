#include "common/ManifestInjection.h"

#include "platform/tests/PETestTools.h"
#include "platform/win32/PEError.h"

using namespace petest;
namespace fs = std::filesystem;

class ManifestInjectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PE_SKIP_WITHOUT_FIXTURES();
        PE_SKIP_WITHOUT_TOOL(TESSALY_WRESTOOL);
        m_strExe = m_temp.PathString("setup.exe");
        fs::copy_file(Fixture("sample-reloc.exe"), m_strExe);
        m_strManifest = m_temp.PathString("requireadminmanifest.bin");
        fs::copy_file(Source("replacement.manifest"), m_strManifest);
    }

    CTempTree m_temp;
    std::string m_strExe;
    std::string m_strManifest;
};

TEST_F(ManifestInjectionTest, WritesTheManifestAndKeepsTheOtherResources)
{
    CResourceFiles expected = ExtractAll(m_strExe);
    expected["24_1"] = ReadBytes(m_strManifest);
    CManifestInjection injection;
    ASSERT_TRUE(injection.WriteManifest(m_strExe.c_str(), m_strManifest.c_str()));
    EXPECT_EQ(injection.GetLastError(), 0u);
    EXPECT_EQ(ExtractAll(m_strExe), expected);
}

TEST_F(ManifestInjectionTest, AFailingStepKeepsItsErrorAndLeavesTheExecutable)
{
    std::string strEmpty = m_temp.PathString("empty.bin");
    WriteBytes(strEmpty, {});
    std::string strText = m_temp.PathString("text.exe");
    WriteBytes(strText, std::vector<BYTE>(300, 'x'));
    struct {
        const char* pszCase;
        std::string strExe;
        std::string strManifest;
        DWORD nError;
    } const rows[] = {
        {"no manifest", m_strExe, m_temp.PathString("none.bin"), ERROR_FILE_NOT_FOUND},
        {"empty manifest", m_strExe, strEmpty, ERROR_INVALID_DATA},
        {"no executable", m_temp.PathString("none.exe"), m_strManifest, ERROR_FILE_NOT_FOUND},
        {"not a PE image", strText, m_strManifest, ERROR_BAD_EXE_FORMAT},
    };
    std::vector<BYTE> before = ReadBytes(m_strExe);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CManifestInjection injection;
        EXPECT_FALSE(injection.WriteManifest(row.strExe.c_str(), row.strManifest.c_str()));
        EXPECT_EQ(injection.GetLastError(), row.nError);
        EXPECT_EQ(ReadBytes(m_strExe), before);
    }
}
