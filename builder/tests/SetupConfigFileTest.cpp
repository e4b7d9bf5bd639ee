#include "builder/SetupConfigFile.h"

#include "builder/tests/RecordingBuildOutput.h"
#include "common/ImageInfo.h"
#include "common/ImageInfoList.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/Time.h"
#include "platform/tests/PETestTools.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Sets SOURCE_DATE_EPOCH for one test and puts the old value back.
class CEpochScope {
public:
    explicit CEpochScope(const char* pszValue)
    {
        if (const char* pszOld = std::getenv("SOURCE_DATE_EPOCH"))
            m_strOld = pszOld, m_bHadOld = true;
        if (pszValue)
            setenv("SOURCE_DATE_EPOCH", pszValue, 1);
        else
            unsetenv("SOURCE_DATE_EPOCH");
    }
    ~CEpochScope()
    {
        if (m_bHadOld)
            setenv("SOURCE_DATE_EPOCH", m_strOld.c_str(), 1);
        else
            unsetenv("SOURCE_DATE_EPOCH");
    }

private:
    std::string m_strOld;
    bool m_bHadOld = false;
};

// Every item writes its own number as one byte, so the file shows the order.
SSetupConfigItems NumberedItems()
{
    SSetupConfigItems items;
    SetupConfigItemWriter* const all[] = {
        &items.GlobalIncludes, &items.ArchiveFiles, &items.ExternalFiles, &items.BeforeScreens, &items.DuringScreens,
        &items.AfterScreens,   &items.SessionVars,  &items.Packages,      &items.UninstallData, &items.ProjectData,
        &items.Images,         &items.Fonts,        &items.LanguageFiles};
    BYTE nNumber = 1;
    for (SetupConfigItemWriter* pItem : all) {
        const BYTE nOwn = nNumber++;
        *pItem = [nOwn](CArchive& ar) { ar << nOwn; };
    }
    return items;
}

}  // namespace

TEST(SetupConfigFileTest, TheItemsComeInTheirOrderAndTheBuildTimeOfSourceDateEpochEndsTheFile)
{
    CEpochScope epoch("1700000000");
    CTempTree tree;
    CRecordingBuildOutput output;
    ASSERT_EQ(CSetupConfigFile::Write(tree.Path("VLDATA.DAT"), NumberedItems(), output), 0);
    const std::vector<BYTE> expected = {1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,  13,
                                        0x0A, 0x00, 0x00, 0x80, 0x00, 0xF1, 0x53, 0x65, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(petest::ReadBytes(tree.Native("VLDATA.DAT").string()), expected);
    EXPECT_EQ(output.m_lines, std::vector<std::string>{"Creating setup configuration file..."});
}

TEST(SetupConfigFileTest, EmptyListsAreWrittenAsCountsOfZero)
{
    CEpochScope epoch("0");
    CTempTree tree;
    CRecordingBuildOutput output;
    CObList empty;
    CImageInfoList images;
    SSetupConfigItems items = NumberedItems();
    items.ArchiveFiles = SerializerOf(empty);
    items.Images = SerializerOf(images);
    ASSERT_EQ(CSetupConfigFile::Write(tree.Path("VLDATA.DAT"), items, output), 0);
    const std::vector<BYTE> bytes = petest::ReadBytes(tree.Native("VLDATA.DAT").string());
    ASSERT_EQ(bytes.size(), 11u + 2 * 2 + 12);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 0) << "the archive files: a 16-bit count of 0";
}

TEST(SetupConfigFileTest, TwoWritesWithTheSameEpochGiveTheSameBytesAndReplaceAReadOnlyFile)
{
    CEpochScope epoch("1234567890");
    CTempTree tree;
    CRecordingBuildOutput output;
    auto* pImage = new CImageInfo;
    pImage->m_strSourcePath = "/art/top.png";
    pImage->m_strConvertedPath = "/build/VLIMG1.bmp";
    pImage->m_nUseCode = 1;
    CImageInfoList images;
    images.AddTail(pImage);
    SSetupConfigItems items = NumberedItems();
    items.Images = SerializerOf(images);
    ASSERT_EQ(CSetupConfigFile::Write(tree.Path("first.dat"), items, output), 0);
    tree.Write("second.dat", "old");
    std::filesystem::permissions(tree.Native("second.dat"), std::filesystem::perms::owner_read);
    ASSERT_EQ(CSetupConfigFile::Write(tree.Path("second.dat"), items, output), 0);
    EXPECT_EQ(tree.Read("first.dat"), tree.Read("second.dat"));
    EXPECT_NE(tree.Read("first.dat").find("CImageInfo"), std::string::npos) << "the class name is part of the file";
}

TEST(SetupConfigFileTest, WithoutSourceDateEpochTheFileCarriesTheCurrentTime)
{
    CEpochScope epoch(nullptr);
    CTempTree tree;
    CRecordingBuildOutput output;
    const LONGLONG nBefore = CTime::GetCurrentTime().GetTime();
    ASSERT_EQ(CSetupConfigFile::Write(tree.Path("VLDATA.DAT"), NumberedItems(), output), 0);
    const std::vector<BYTE> bytes = petest::ReadBytes(tree.Native("VLDATA.DAT").string());
    LONGLONG nTime = 0;
    for (int i = 7; i >= 0; --i)
        nTime = (nTime << 8) | bytes[bytes.size() - 8 + static_cast<size_t>(i)];
    EXPECT_GE(nTime, nBefore);
    EXPECT_LE(nTime, CTime::GetCurrentTime().GetTime());
}

TEST(SetupConfigFileTest, FailuresAreReportedAndLeaveNoFile)
{
    struct {
        const char* pszCase;
        const char* pszEpoch;
        bool bThrow;
        const char* pszFolder;
        int nError;
    } const rows[] = {
        {"an epoch that is no number", "yesterday", false, "", 3011},
        {"a negative epoch", "-5", false, "", 3011},
        {"a folder that does not exist", "1", false, "missing/", 3010},
        {"an item that fails", "1", true, "", 3010},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CEpochScope epoch(row.pszEpoch);
        CTempTree tree;
        CRecordingBuildOutput output;
        SSetupConfigItems items = NumberedItems();
        if (row.bThrow)
            items.Packages = [](CArchive& ar) { ar.ThrowArchive(CArchiveException::badClass); };
        const CString strPath = tree.Path(std::string(row.pszFolder) + "VLDATA.DAT");
        EXPECT_EQ(CSetupConfigFile::Write(strPath, items, output), row.nError);
        EXPECT_EQ(output.FirstError(), row.nError);
        EXPECT_FALSE(std::filesystem::exists(strPath.Str()));
    }
}
