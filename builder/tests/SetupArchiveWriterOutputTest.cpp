#include "builder/tests/WriterTestSupport.h"

#include "project/DependencyFile.h"
#include "project/SetupDependency.h"

using namespace writertest;

namespace {

// A world whose header file and data files are plain bytes, so that the output can be checked by
// concatenation: the header, then the dependency file, then the archive files.
class COutputWorld : public CWriterWorld {
public:
    COutputWorld(size_t nHeader, const std::vector<size_t>& archiveSizes)
    {
        Init();
        m_header = Random(nHeader, 1);
        WriteFile(m_writer.GetHeaderFilePath().Str(), ToBytes(m_header));
        m_expected = m_header;
        for (size_t i = 0; i < archiveSizes.size(); ++i) {
            const std::string strContent = Random(archiveSizes[i], static_cast<unsigned>(i + 10));
            CSetupFileData& entry = AddFile("f" + std::to_string(i), strContent, false);
            entry.m_ArchiveDataPath = entry.m_FullName;
            entry.m_CompSize = strContent.size();
            m_expected += strContent;
        }
    }
    void AddDependency(const std::string& strContent)
    {
        auto* pModule = new CSetupDependency;
        auto* pFile = new CDependencyFile(m_tree.Write("dep/d.dll", strContent));
        pFile->m_ArchiveDataPath = pFile->m_SourcePath;
        pFile->m_Size = pFile->m_StoredSize = strContent.size();
        pModule->m_SupportFiles.AddTail(pFile);
        m_project.m_DependencyModules.AddTail(pModule);
        m_expected.insert(m_header.size(), strContent);
    }
    int Write(ULONGLONG nSegmentSize, const char* pszName = "setup.exe")
    {
        const int nResult = m_writer.WriteArchive(m_tree.Path("out"), pszName, nSegmentSize);
        return nResult != 0 ? nResult : m_writer.CommitOutput();
    }
    std::string Output(const std::string& strName) const { return m_tree.Read("out/" + strName); }
    std::vector<std::string> OutputNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_tree.Native("out")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_header;
    std::string m_expected;
};

}  // namespace

TEST(SetupArchiveWriterOutputTest, OneFileHoldsTheHeaderThenTheDependencyFilesThenTheArchiveFiles)
{
    COutputWorld world(1000, {300, 0, 500});
    world.AddDependency("dependency bytes");
    ASSERT_EQ(world.Write(0), 0);
    EXPECT_EQ(world.OutputNames(), std::vector<std::string>{"setup.exe"});
    EXPECT_EQ(world.Output("setup.exe"), world.m_expected);
    EXPECT_EQ(world.m_output.m_created, std::vector<std::string>{"setup.exe"});
    EXPECT_TRUE(world.m_output.HasLine("> Adding dependency file: " + world.m_tree.Path("dep/d.dll").Str()));
    EXPECT_TRUE(world.m_output.HasLine("> Adding file: " + world.Entry(2).m_FullName.Str()));
    EXPECT_EQ(world.m_output.m_nSteps, 4);
}

TEST(SetupArchiveWriterOutputTest, SegmentsHoldAtMostTheSegmentSizeAndTheDataRunsOnAcrossThem)
{
    struct {
        const char* pszCase;
        size_t nHeader;
        std::vector<size_t> files;
        ULONGLONG nSegment;
        std::vector<size_t> segmentSizes;
    } const rows[] = {
        {"files span segments", 1000, {700, 2500, 100}, 1500, {1500, 1500, 1300}},
        {"segment size equal to the header", 1000, {300, 200}, 1000, {1000, 500}},
        {"a remainder that is an exact multiple", 1000, {3500, 10}, 1500, {1500, 1500, 1500, 10}},
        {"everything fits", 1000, {100, 100}, 5000, {1200}},
        {"an empty file at a full segment", 1000, {500, 0, 1}, 1500, {1500, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        COutputWorld world(row.nHeader, row.files);
        ASSERT_EQ(world.Write(row.nSegment), 0);
        std::vector<std::string> names = {"setup.exe"};
        for (size_t i = 2; i <= row.segmentSizes.size(); ++i)
            names.push_back("setup." + std::to_string(i));
        EXPECT_EQ(world.m_output.m_created, names);
        std::string strJoined;
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string strPart = world.Output(names[i]);
            EXPECT_EQ(strPart.size(), row.segmentSizes[i]) << names[i];
            strJoined += strPart;
        }
        EXPECT_EQ(strJoined, world.m_expected);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(world.OutputNames(), names) << "no temporary file is left";
    }
}

TEST(SetupArchiveWriterOutputTest, ANameWithoutDotGivesSegmentsOfTheWholeName)
{
    COutputWorld world(100, {150});
    ASSERT_EQ(world.Write(100, "setup"), 0);
    EXPECT_EQ(world.OutputNames(), (std::vector<std::string>{"setup", "setup.2", "setup.3"}));
}

TEST(SetupArchiveWriterOutputTest, AFileThatChangedSinceItsSizeWasRecordedFailsAndLeavesTheOldSetup)
{
    COutputWorld world(100, {50, 60});
    world.m_tree.Write("out/setup.exe", "the setup of the last build");
    world.m_tree.Write("out/setup.2", "its segment");
    world.m_tree.Write(world.Entry(1).m_FullName.Str().substr(world.m_tree.Root().GetLength() + 1), Random(70));
    EXPECT_EQ(world.m_writer.WriteArchive(world.m_tree.Path("out"), "setup.exe", 0), 3043);
    ASSERT_EQ(world.m_output.m_errors.size(), 1u);
    EXPECT_EQ(world.m_output.m_errors[0].strText,
              "File changed during the build: " + world.Entry(1).m_FullName.Str() +
                  " (60 bytes recorded, 70 bytes now)");
    world.m_writer.DeleteTempFiles();
    EXPECT_EQ(world.OutputNames(), (std::vector<std::string>{"setup.2", "setup.exe"}));
    EXPECT_EQ(world.Output("setup.exe"), "the setup of the last build");
    EXPECT_EQ(world.Output("setup.2"), "its segment");
}

TEST(SetupArchiveWriterOutputTest, ACancelDuringTheCopyEndsWith1000AndNothingReachesTheOutputFolder)
{
    COutputWorld world(100, {300000, 10});
    world.m_output.m_nCancelAfterPumps = 2;
    EXPECT_EQ(world.m_writer.WriteArchive(world.m_tree.Path("out"), "setup.exe", 0), 1000);
    world.m_writer.DeleteTempFiles();
    EXPECT_TRUE(world.OutputNames().empty());
}

TEST(SetupArchiveWriterOutputTest, TheSegmentSizeFollowsTheModeAndTheCustomUnit)
{
    struct {
        int nMode;
        ULONGLONG nCustom;
        int nUnit;
        ULONGLONG nBytes;
    } const rows[] = {
        {0, 0, 0, 0},          {1, 0, 0, 1457644},          {2, 0, 0, 681574400}, {3, 0, 0, 737148928},
        {4, 0, 0, 2000000000}, {5, 20, 2, 20971520},        {5, 20, 1, 20480},    {5, 20, 0, 20},
        {5, 0, 2, 0},          {5, 8192, 2, 8589934592ull}, {9, 100, 2, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nMode);
        CBuildConfig config;
        config.m_SegmentSizeMode = row.nMode;
        config.m_CustomSegSize = row.nCustom;
        config.m_CustomSegSizeMode = row.nUnit;
        EXPECT_EQ(CSetupArchiveWriter::GetSegmentSize(config), row.nBytes);
    }
}

TEST(SetupArchiveWriterOutputTest, ASegmentSizeIsRefusedForAnUnknownModeOrACustomSizeBeyond64Bits)
{
    using Check = CSetupArchiveWriter::ESegmentSizeCheck;
    struct {
        int nMode;
        ULONGLONG nCustom;
        int nUnit;
        Check nCheck;
    } const rows[] = {
        {0, 0, 0, Check::SEGMENT_SIZE_OK},
        {4, 0, 0, Check::SEGMENT_SIZE_OK},
        {6, 0, 0, Check::SEGMENT_MODE_UNKNOWN},
        {-1, 0, 0, Check::SEGMENT_MODE_UNKNOWN},
        {5, (1ull << 44) - 1, 2, Check::SEGMENT_SIZE_OK},
        {5, 1ull << 44, 2, Check::SEGMENT_SIZE_TOO_LARGE},
        {5, (1ull << 54) - 1, 1, Check::SEGMENT_SIZE_OK},
        {5, 1ull << 54, 1, Check::SEGMENT_SIZE_TOO_LARGE},
        {5, ~0ull, 0, Check::SEGMENT_SIZE_OK},
        {5, ~0ull, 7, Check::SEGMENT_SIZE_OK},  // an unknown unit counts bytes
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nMode << " " << row.nCustom << " " << row.nUnit);
        CBuildConfig config;
        config.m_SegmentSizeMode = row.nMode;
        config.m_CustomSegSize = row.nCustom;
        config.m_CustomSegSizeMode = row.nUnit;
        EXPECT_EQ(CSetupArchiveWriter::CheckSegmentSize(config), row.nCheck);
    }
}

TEST(SetupArchiveWriterOutputTest, ASegmentSizeBelowTheHeaderIsRaisedToItWithAWarning)
{
    COutputWorld world(3000, {500});
    world.m_config.m_SegmentSizeMode = 5;
    world.m_config.m_CustomSegSize = 1;
    world.m_config.m_CustomSegSizeMode = 1;
    world.m_config.m_OutputFolder = world.m_tree.Path("out") + "///";
    ASSERT_EQ(world.m_writer.GenerateSetupExecutable(3000), 0);
    ASSERT_EQ(world.m_writer.CommitOutput(), 0);
    EXPECT_EQ(world.m_config.m_OutputFolder, world.m_tree.Path("out") + "/") << "one trailing separator";
    EXPECT_EQ(world.m_config.m_SegmentSizeMode, 5);
    EXPECT_EQ(world.m_config.m_CustomSegSize, 3000u);
    EXPECT_EQ(world.m_config.m_CustomSegSizeMode, 0);
    ASSERT_EQ(world.m_output.m_warnings.size(), 1u);
    EXPECT_EQ(world.m_output.m_warnings[0].nNumber, 7003);
    EXPECT_EQ(world.m_output.m_warnings[0].strText,
              "Custom output file segment size smaller than space needed for primer file(s) and setup executable. "
              "Output file segment size has been increased to: 3000 bytes");
    EXPECT_EQ(world.Output("setup.exe"), world.m_header) << "the first project file starts in the first segment file";
    EXPECT_EQ(world.Output("setup.2").size(), 500u);
}

TEST(SetupArchiveWriterOutputTest, OutputFoldersThatCannotServeFailBeforeAnyFileIsWritten)
{
    struct {
        const char* pszFolder;
        int nError;
        const char* pszText;
    } const rows[] = {
        {"\\\\server\\", 3030, "Invalid output folder: \\\\server\\"},
        {"\\\\server\\share", 3031, "Failed to create output folder: \\\\server\\share/"},
        {"relative/out", 3031, "Failed to create output folder: relative/out/"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszFolder);
        COutputWorld world(100, {10});
        world.m_config.m_OutputFolder = row.pszFolder;
        EXPECT_EQ(world.m_writer.GenerateSetupExecutable(100), row.nError);
        ASSERT_EQ(world.m_output.m_errors.size(), 1u);
        EXPECT_EQ(world.m_output.m_errors[0].strText, row.pszText);
        EXPECT_TRUE(world.m_output.m_created.empty());
    }
}

TEST(SetupArchiveWriterOutputTest, AMissingOutputFolderIsCreated)
{
    COutputWorld world(100, {10});
    world.m_config.m_OutputFolder = world.m_tree.Path("new/deeper");
    ASSERT_EQ(world.m_writer.GenerateSetupExecutable(100), 0);
    ASSERT_EQ(world.m_writer.CommitOutput(), 0);
    EXPECT_EQ(world.m_tree.Read("new/deeper/setup.exe"), world.m_expected);
}

TEST(SetupArchiveWriterOutputTest, InitArchiveSetsVerifyArchiveForOneFileAndTakesAnExistingSetupIcon)
{
    struct {
        int nMode;
        bool bIconExists;
        BYTE nVerify;
    } const rows[] = {{0, true, 1}, {2, false, 0}, {5, true, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nMode);
        CWriterWorld world;
        world.m_config.m_SegmentSizeMode = row.nMode;
        world.m_project.m_VerifyArchive = static_cast<BYTE>(1 - row.nVerify);
        world.m_project.m_MainWindowSettings.m_UseCustomIcon = 1;
        world.m_project.m_MainWindowSettings.m_CustomIcon =
            row.bIconExists ? world.m_tree.Write("app.ico", "icon") : world.m_tree.Path("missing.ico");
        world.Init();
        EXPECT_EQ(world.m_project.m_VerifyArchive, row.nVerify);
        EXPECT_EQ(world.m_writer.GetSetupIcon(), row.bIconExists ? world.m_tree.Path("app.ico") : CString());
        EXPECT_EQ(world.m_writer.GetHeaderFilePath(), world.m_tree.Path("build/VLDATA.ARC"));
        EXPECT_EQ(world.m_writer.GetConfigFilePath(), world.m_tree.Path("build/VLDATA.DAT"));
        EXPECT_EQ(world.m_writer.GetLauncherPath(), world.m_tree.Path("program/Data/w32wiz.da1"));
        EXPECT_TRUE(world.m_output.HasLine("Initializing archive..."));
    }
}

TEST(SetupArchiveWriterOutputTest, DeleteTempFilesRemovesTheNumberedFilesImagesAndConfigurationFile)
{
    CWriterWorld world;
    world.Init();
    world.AddFile("a", "a");
    world.AddFile("b", "b");
    world.m_tree.Write("build/tmp0.tmp", "x");
    world.m_tree.Write("build/tmp1.tmp", "x");
    world.m_tree.Write("build/VLDATA.DAT", "x");
    auto* pImage = new CImageInfo;
    pImage->m_strConvertedPath = world.m_tree.Write("build/VLIMG1.bmp", "x");
    world.m_images.AddTail(pImage);
    // Numbered names beyond the entries, or not numbers, are no temporary files of this build.
    const std::vector<std::string> kept = {"keep.txt", "tmp.tmp", "tmp1.tmp.bak", "tmp2.tmp", "tmp-1.tmp", "tmpx.tmp"};
    for (const std::string& strName : kept)
        world.m_tree.Write("build/" + strName, "x");
    world.m_writer.DeleteTempFiles();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(world.m_tree.Native("build")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST(SetupArchiveWriterOutputTest, AStoredFileRewrittenAfterItsCrcWasTakenFailsAndLeavesTheOldSetup)
{
    constexpr size_t kLarge = CSetupArchiveWriter::kInMemoryFileLimit + 1;  // read again for the copy
    struct {
        const char* pszName;
        size_t nSize;
        bool bCompress;  // compressed first, then stored because it did not shrink
    } const rows[] = {{"stored as listed", kLarge, false}, {"stored after compression", 4000, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CWriterWorld world;
        world.Init();
        WriteFile(world.m_writer.GetHeaderFilePath().Str(), ToBytes(Random(100, 1)));
        world.m_tree.Write("out/setup.exe", "the setup of the last build");
        CSetupFileData& entry = world.AddFile("data.bin", Random(row.nSize), row.bCompress);
        ASSERT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_TSY_NORMAL)), 0);
        ASSERT_EQ(entry.m_StoreOnly, 1);
        const std::string strData = entry.m_ArchiveDataPath.Str();
        world.m_tree.Write(strData.substr(world.m_tree.Root().GetLength() + 1), Random(row.nSize, 99));
        EXPECT_EQ(world.m_writer.WriteArchive(world.m_tree.Path("out"), "setup.exe", 0), 3043);
        ASSERT_EQ(world.m_output.m_errors.size(), 1u);
        EXPECT_EQ(world.m_output.m_errors[0].strText,
                  "File changed during the build: " + strData + " (its bytes differ from those read before)");
        world.m_writer.DeleteTempFiles();
        EXPECT_EQ(world.m_tree.Read("out/setup.exe"), "the setup of the last build");
    }
}

TEST(SetupArchiveWriterOutputTest, ASmallStoredFileGoesInAsItWasReadForItsCrc)
{
    COutputWorld world(100, {});
    const std::string strRead = Random(4000, 5);
    CSetupFileData& entry = world.AddFile("data.bin", strRead, false);
    ASSERT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_TSY_NORMAL)), 0);
    EXPECT_EQ(entry.m_CRC, CPkwareCrc32::Of(strRead.data(), strRead.size()));
    // Rewritten once read, the file does not reach this setup: its bytes and CRC-32 are those read.
    world.m_tree.Write("src/data.bin", Random(4000, 99));
    ASSERT_EQ(world.Write(0), 0);
    EXPECT_EQ(world.Output("setup.exe"), world.m_header + strRead);
}

TEST(SetupArchiveWriterOutputTest, ASmallStoredFileOfAnotherSizeThanListedFailsWhenItIsRead)
{
    COutputWorld world(100, {});
    CSetupFileData& entry = world.AddFile("data.bin", Random(4000), false);
    world.m_tree.Write("src/data.bin", Random(3000));
    EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_TSY_NORMAL)), 3043);
    ASSERT_EQ(world.m_output.m_errors.size(), 1u);
    EXPECT_EQ(world.m_output.m_errors[0].strText,
              "File changed during the build: " + entry.m_FullName.Str() + " (4,000 bytes recorded, 3,000 bytes now)");
}
