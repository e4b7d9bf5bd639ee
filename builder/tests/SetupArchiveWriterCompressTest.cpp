#include "builder/tests/WriterTestSupport.h"

#include "project/DependencyFile.h"
#include "project/SetupDependency.h"

#include <sys/stat.h>

#include <functional>

using namespace writertest;

namespace {

// The writer's lines of the stage, without the banner the compressor prints.
std::vector<std::string> FileLines(const CRecordingBuildOutput& output)
{
    std::vector<std::string> lines;
    bool bInStage = false;
    for (const std::string& line : output.m_lines) {
        bInStage = bInStage || line == "Compressing files...";
        if (bInStage && (line.rfind("> ", 0) == 0 || line.rfind("... ", 0) == 0 || line.rfind("Error", 0) == 0))
            lines.push_back(line);
    }
    return lines;
}

// Files above 64 KiB go to the outside compressor; smaller ones are compressed in the program.
constexpr size_t kProgramSize = 70000;
// Outputs of files above this size go through a temporary file each; smaller ones stay in memory.
constexpr size_t kTempFileSize = CSetupArchiveWriter::kInMemoryFileLimit + 1;

// The body once for implode and once for LZMA (when the outside compressor is there), each in a world of its
// own that InitArchive has prepared.
void ForEachMethod(const std::function<void(CWriterWorld&, int nType)>& body)
{
    for (const int nType : {COMPRESSION_TSY_NORMAL, COMPRESSION_LZMA_LOW}) {
        SCOPED_TRACE(nType == COMPRESSION_TSY_NORMAL ? "implode" : "lzma");
        if (nType != COMPRESSION_TSY_NORMAL && FindProgram("lzma_alone").empty())
            continue;
        CWriterWorld world;
        world.Init();
        body(world, nType);
    }
}

std::string RatioLine(int nRatio, size_t nSize, ULONGLONG nCompSize)
{
    return "... compression ratio: " + std::to_string(nRatio) + "% (" + std::to_string(nSize) + " bytes -> " +
        std::to_string(nCompSize) + " bytes)";
}

}  // namespace

TEST(SetupArchiveWriterCompressTest, AnImplodedFileRecordsItsSizesAndCrcAndDecodesToTheSource)
{
    CWriterWorld world;
    world.Init();
    const std::string strContent = Compressible(20000);
    CSetupFileData& entry = world.AddFile("readme.txt", strContent);
    ASSERT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_TSY_NORMAL)), 0);
    EXPECT_EQ(entry.m_StoreOnly, 0);
    EXPECT_EQ(entry.m_Compress, 1);
    EXPECT_EQ(entry.m_CRC, Crc(strContent));
    const CRecordingBuildOutput stage = world.m_output;  // the setup's own lines follow
    const std::vector<Bytes> data = world.DataInSetup();
    ASSERT_EQ(data.size(), 1u);
    const Bytes& packed = data[0];
    Bytes unpacked;
    ASSERT_TRUE(Explode(packed, unpacked));
    EXPECT_EQ(unpacked, ToBytes(strContent));
    const int nRatio = static_cast<int>((20000.0 - static_cast<double>(packed.size())) / 20000.0 * 100.0);
    EXPECT_EQ(FileLines(stage),
              (std::vector<std::string>{"> Compressing: " + entry.m_FullName.Str(),
                                        RatioLine(nRatio, 20000, packed.size())}));
    EXPECT_EQ(stage.m_nSteps, 1);
}

TEST(SetupArchiveWriterCompressTest, FilesThatCompressionDoesNotShrinkAreStoredAsPlainCopies)
{
    struct {
        const char* pszName;
        std::string strContent;
    } const rows[] = {{"random.bin", Random(5000)}, {"empty.txt", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CWriterWorld world;
        world.Init();
        CSetupFileData& entry = world.AddFile(row.pszName, row.strContent);
        ASSERT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_TSY_NORMAL)), 0);
        EXPECT_EQ(entry.m_StoreOnly, 1);
        EXPECT_EQ(entry.m_Compress, 0);
        EXPECT_EQ(entry.m_CompSize, row.strContent.size());
        EXPECT_EQ(entry.m_CRC, Crc(row.strContent));
        EXPECT_EQ(petest::ReadBytes(world.TempFile(0)), ToBytes(row.strContent)) << "the temporary file is a copy";
        EXPECT_EQ(world.DataInSetup(), std::vector<Bytes>{ToBytes(row.strContent)});
        EXPECT_TRUE(world.m_output.HasLine(RatioLine(0, row.strContent.size(), row.strContent.size())));
    }
}

TEST(SetupArchiveWriterCompressTest, AnUncompressedFileWithoutCrcRecordsZeroNotTheCrcOfTheFileBefore)
{
    CWriterWorld world;
    world.Init();
    const std::string strFirst = Compressible(kTempFileSize);
    world.AddFile("first.txt", strFirst);
    CSetupFileData& plain = world.AddFile("second.txt", "stored as it is", false);
    plain.m_NoCRC = 1;
    CSetupFileData& checked = world.AddFile("third.txt", "stored with a crc", false);
    ASSERT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_TSY_NORMAL)), 0);
    EXPECT_EQ(plain.m_CRC, 0u);
    EXPECT_EQ(plain.m_StoreOnly, 1);
    EXPECT_EQ(plain.m_ArchiveDataPath, plain.m_FullName) << "its own file goes into the setup";
    EXPECT_EQ(plain.m_CompSize, plain.m_Size);
    EXPECT_EQ(checked.m_CRC, Crc("stored with a crc"));
    EXPECT_TRUE(world.m_output.HasLine("> Copying (no compression): " + plain.m_FullName.Str()));
    // Temporary files are numbered by position: the stored entries have none.
    EXPECT_TRUE(std::filesystem::exists(world.TempFile(0)));
    EXPECT_FALSE(std::filesystem::exists(world.TempFile(1)));
    EXPECT_FALSE(std::filesystem::exists(world.TempFile(2)));
    const std::vector<Bytes> data = world.DataInSetup();
    ASSERT_EQ(data.size(), 3u);
    Bytes unpacked;
    ASSERT_TRUE(Explode(data[0], unpacked));
    EXPECT_EQ(unpacked, ToBytes(strFirst));
    EXPECT_EQ(data[1], ToBytes("stored as it is"));
    EXPECT_EQ(data[2], ToBytes("stored with a crc"));
}

TEST(SetupArchiveWriterCompressTest, DependencyFilesGetTheirSizesAndAMissingOneFailsBeforeAnyCompression)
{
    CWriterWorld world;
    world.Init();
    auto* pModule = new CSetupDependency;
    pModule->m_SupportFiles.AddTail(new CDependencyFile(world.m_tree.Write("dep/runtime.dll", "0123456789")));
    world.m_project.m_DependencyModules.AddTail(pModule);
    world.AddFile("a.txt", Compressible(kTempFileSize));
    ASSERT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_TSY_NORMAL)), 0);
    auto& file = *static_cast<CDependencyFile*>(pModule->m_SupportFiles.GetHead());
    EXPECT_EQ(file.m_Size, 10u);
    EXPECT_EQ(file.m_StoredSize, 10u);
    EXPECT_EQ(file.m_ArchiveDataPath, file.m_SourcePath);

    pModule->m_SupportFiles.AddTail(new CDependencyFile(world.m_tree.Path("dep/missing.dll")));
    CRecordingBuildOutput fresh;
    world.m_output = fresh;
    std::filesystem::remove(world.TempFile(0));
    EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_TSY_NORMAL)), 2090);
    ASSERT_EQ(world.m_output.m_errors.size(), 1u);
    EXPECT_EQ(world.m_output.m_errors[0].strText,
              "Dependency file not found: " + world.m_tree.Path("dep/missing.dll").Str());
    EXPECT_FALSE(std::filesystem::exists(world.TempFile(0))) << "nothing was compressed";
    EXPECT_TRUE(world.m_output.LinesStartingWith("> Compressing: ").empty());
}

TEST(SetupArchiveWriterCompressTest, AFileThatCannotBeCompressedEndsTheStageAndRemovesTheFilesBeforeIt)
{
    CWriterWorld world;
    world.Init();
    world.AddFile("first.txt", Compressible(kTempFileSize));
    CSetupFileData& broken = world.AddFile("second.txt", Compressible(3000));
    std::filesystem::remove(broken.m_FullName.Str());
    world.AddFile("third.txt", Compressible(3000));
    EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_TSY_NORMAL)), 2091);
    ASSERT_EQ(world.m_output.m_errors.size(), 1u);
    EXPECT_EQ(world.m_output.m_errors[0].strText,
              "Could not open input file for compression: " + broken.m_FullName.Str());
    EXPECT_FALSE(std::filesystem::exists(world.TempFile(0)));
    EXPECT_FALSE(world.m_output.HasLine("> Compressing: " + world.Entry(2).m_FullName.Str()));
}

TEST(SetupArchiveWriterCompressTest, ACancelBetweenFilesEndsTheStageWith1000)
{
    CWriterWorld world;
    world.Init();
    world.AddFile("first.txt", Compressible(3000));
    world.AddFile("second.txt", Compressible(3000));
    world.m_output.m_nCancelAfterPumps = 1;
    EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_TSY_NORMAL)), 1000);
    ASSERT_EQ(world.m_output.m_errors.size(), 1u);
    EXPECT_EQ(world.m_output.m_errors[0].strText, "Build cancelled by user");
    EXPECT_FALSE(world.m_output.HasLine("> Compressing: " + world.Entry(1).m_FullName.Str()));
}

// What a coder in the program reads is bounded by the size the file lists recorded: a file that grew is
// read one byte past it, never to its end.
TEST(SetupArchiveWriterCompressTest, ACoderInTheProgramReadsAFileThatGrewNoFurtherThanItsRecordedSize)
{
    SKIP_WITHOUT_READ_COUNT();
    constexpr ULONGLONG kGrown = 64ull << 20;
    // Recorded as 8,000 bytes, both methods compress it in the program.
    ForEachMethod([&](CWriterWorld& world, int nType) {
        CSetupFileData& entry = world.AddFile("grown.bin", "");
        MakeSparseFile(world.m_tree, "src/grown.bin", kGrown);
        entry.m_Size = 8000;  // what the file lists recorded before it grew
        const ULONGLONG nBefore = BytesReadByProcess();
        EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(nType)), 3043);
        EXPECT_LT(BytesReadByProcess() - nBefore, kGrown / 16);
        ASSERT_EQ(world.m_output.m_errors.size(), 1u);
        EXPECT_EQ(world.m_output.m_errors[0].strText,
                  "File changed during the build: " + entry.m_FullName.Str() +
                      " (8,000 bytes recorded, 67,108,864 bytes now)");
    });
}

// A coder in the program hears the batch stop: once a file has failed, or the build is cancelled, a large
// file being compressed beside it is not read on to its end.
TEST(SetupArchiveWriterCompressTest, AFailedFileOrACancelStopsTheCoderOfALargeFileAtOnce)
{
    SKIP_WITHOUT_READ_COUNT();
    constexpr ULONGLONG kLarge = 1ull << 30;
    struct {
        const char* pszName;
        bool bFailedFile;
        int nResult;
    } const rows[] = {{"a file before it changed", true, 3043}, {"a cancel while it is compressed", false, 1000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CWriterWorld world;
        world.m_environment.nWorkers = 2;
        world.Init();
        if (row.bFailedFile)
            world.AddFile("changed.txt", Compressible(5000)).m_Size = 8000;
        else
            world.m_output.m_nCancelAfterPumps = 1;
        world.AddFile("large.bin", "").m_Size = kLarge;
        MakeSparseFile(world.m_tree, "src/large.bin", kLarge);
        const ULONGLONG nBefore = BytesReadByProcess();
        EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_TSY_NORMAL)), row.nResult);
        EXPECT_LT(BytesReadByProcess() - nBefore, kLarge / 4);
        ASSERT_EQ(world.m_output.m_errors.size(), 1u);
        EXPECT_EQ(world.m_output.m_errors[0].nNumber, row.nResult);
    }
}

TEST(SetupArchiveWriterCompressTest, TheLzmaCommandLineCarriesModeDictionaryAndWordSizeAfterTheQuotedPaths)
{
    struct {
        CCompressionType type;
        const char* pszExpected;
    } const rows[] = {
        {CCompressionType(COMPRESSION_LZMA_LOW, 23, 128), "e \"/src/a b.dll\" \"/tmp/tmp0.tmp\" -a0 -d23 -fb128"},
        {CCompressionType(COMPRESSION_LZMA_HIGH, 26, 273), "e \"/src/a b.dll\" \"/tmp/tmp0.tmp\" -a1 -d26 -fb273"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszExpected);
        EXPECT_EQ(CSetupArchiveWriter::GetLzmaArguments("/src/a b.dll", "/tmp/tmp0.tmp", row.type), row.pszExpected);
    }
}

TEST(SetupArchiveWriterCompressTest, LzmaFilesDecodeWithBothOutsideDecodersAndTheLogKeepsFileOrder)
{
    SKIP_WITHOUT_PROGRAM("lzma_alone");
    SKIP_WITHOUT_PROGRAM("xz");
    for (int nType : {COMPRESSION_LZMA_LOW, COMPRESSION_LZMA_HIGH}) {
        SCOPED_TRACE(nType);
        CWriterWorld world;
        world.Init();
        std::vector<std::string> contents;
        for (int i = 0; i < 12; ++i) {
            // Both ways: the even files through the outside compressor, the odd ones in the program.
            const size_t nSize = (i % 2 == 0 ? kProgramSize : 2000) + 1000 * static_cast<size_t>(i);
            contents.push_back(i % 3 == 2 ? Random(4000, static_cast<unsigned>(i)) : Compressible(nSize));
            world.AddFile("file" + std::to_string(i) + ".txt", contents.back(), i != 5);
        }
        ASSERT_EQ(world.m_writer.CompressFiles(CCompressionType(nType)), 0);
        const CRecordingBuildOutput stage = world.m_output;  // the setup's own lines follow
        const std::vector<Bytes> data = world.DataInSetup();
        ASSERT_EQ(data.size(), contents.size());
        std::vector<std::string> expected;
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            CSetupFileData& entry = world.Entry(i);
            EXPECT_EQ(entry.m_CRC, Crc(contents[static_cast<size_t>(i)]));
            const bool bCompressed = entry.m_StoreOnly == 0;
            EXPECT_EQ(bCompressed, i % 3 != 2 && i != 5) << "random bytes are stored";
            expected.push_back((i == 5 ? "> Copying (no compression): " : "> Compressing: ") + entry.m_FullName.Str());
            expected.push_back(RatioLine(
                entry.m_Size == 0
                    ? 0
                    : static_cast<int>((static_cast<double>(entry.m_Size) - static_cast<double>(entry.m_CompSize)) /
                                       static_cast<double>(entry.m_Size) * 100.0),
                entry.m_Size, entry.m_CompSize));
            const Bytes& packed = data[static_cast<size_t>(i)];
            if (!bCompressed) {
                EXPECT_EQ(packed, ToBytes(contents[static_cast<size_t>(i)])) << "stored as it is";
                continue;
            }
            const std::string strPacked = world.SaveBytes(std::to_string(i) + ".lzma", packed);
            Bytes decoded;
            ASSERT_TRUE(LzmaDecode(strPacked, decoded));
            EXPECT_EQ(decoded, ToBytes(contents[static_cast<size_t>(i)]));
            petest::CToolResult xz = petest::RunTool({FindProgram("xz"), "--format=lzma", "-dc", strPacked});
            EXPECT_EQ(xz.nExit, 0);
            EXPECT_EQ(xz.strOut, contents[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(FileLines(stage), expected);
        // The compressor's own lines sit between a file's first line and its ratio line.
        const auto itFirst = std::find(stage.m_lines.begin(), stage.m_lines.end(), expected[0]);
        const auto itRatio = std::find(stage.m_lines.begin(), stage.m_lines.end(), expected[1]);
        EXPECT_GT(itRatio - itFirst, 1) << "the compressor's banner reaches the log";
    }
}

TEST(SetupArchiveWriterCompressTest, AMissingLzmaCompressorFailsWith2091AndItsPath)
{
    CWriterWorld world;
    world.m_environment.strLzmaPath = world.m_tree.Path("nowhere/lzma_alone");
    world.Init();
    world.AddFile("a.txt", Compressible(3000));
    EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_LZMA_LOW)), 2091);
    ASSERT_EQ(world.m_output.m_errors.size(), 1u);
    EXPECT_EQ(world.m_output.m_errors[0].strText,
              "LZMA executable not found: " + world.m_tree.Path("nowhere/lzma_alone").Str());
}

TEST(SetupArchiveWriterCompressTest, ACompressorThatFailsReportsTheFileAndLaterCompressorsAreStopped)
{
    CWriterWorld world;
    // A compressor that fails for the second file only.
    world.m_environment.strLzmaPath =
        world.m_tree.Write("bin/fake-lzma", "#!/bin/sh\ncase \"$2\" in *second*) exit 3;; esac\ncp \"$2\" \"$3\"\n");
    std::filesystem::permissions(world.m_tree.Native("bin/fake-lzma"), std::filesystem::perms::owner_all);
    world.Init();
    world.AddFile("first.txt", Compressible(kProgramSize));
    CSetupFileData& second = world.AddFile("second.txt", Compressible(kProgramSize));
    for (int i = 0; i < 6; ++i)
        world.AddFile("later" + std::to_string(i) + ".txt", Compressible(kProgramSize));
    EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_LZMA_LOW)), 2091);
    ASSERT_EQ(world.m_output.m_errors.size(), 1u);
    EXPECT_EQ(world.m_output.m_errors[0].strText, "Could not compress file using LZMA: " + second.m_FullName.Str());
    EXPECT_FALSE(std::filesystem::exists(world.TempFile(0)));
    EXPECT_TRUE(world.m_output.LinesStartingWith("> Compressing: " + world.Entry(2).m_FullName.Str()).empty());
    world.m_writer.DeleteTempFiles();
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(std::filesystem::exists(world.TempFile(i))) << i;
}

TEST(SetupArchiveWriterCompressTest, ACancelWhileTheCompressorRunsStopsItAndEndsWith1000)
{
    CWriterWorld world;
    world.m_environment.strLzmaPath = world.m_tree.Write("bin/slow-lzma", "#!/bin/sh\nsleep 30\n");
    std::filesystem::permissions(world.m_tree.Native("bin/slow-lzma"), std::filesystem::perms::owner_all);
    world.Init();
    world.AddFile("a.txt", Compressible(kProgramSize));
    world.m_output.m_nCancelAfterPumps = 3;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_LZMA_LOW)), 1000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    ASSERT_EQ(world.m_output.m_errors.size(), 1u);
    EXPECT_EQ(world.m_output.m_errors[0].nNumber, 1000);
}

TEST(SetupArchiveWriterCompressTest, ACompressorThatEndsWellButWritesNothingFailsTheFile)
{
    CWriterWorld world;
    world.m_environment.strLzmaPath = world.m_tree.Write("bin/silent-lzma", "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(world.m_tree.Native("bin/silent-lzma"), std::filesystem::perms::owner_all);
    world.Init();
    world.AddFile("a.txt", Compressible(kProgramSize));
    EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_LZMA_LOW)), 2091);
    ASSERT_EQ(world.m_output.m_errors.size(), 1u);
    EXPECT_EQ(world.m_output.m_errors[0].strText, "Could not write output file for compression: " + world.TempFile(0));
}

TEST(SetupArchiveWriterCompressTest, AFileThatShrankSinceItWasListedFailsWith3043WithEitherMethod)
{
    struct {
        const char* pszName;
        int nType;
        size_t nSize;
        const char* pszSizes;
    } const rows[] = {
        {"implode", COMPRESSION_TSY_NORMAL, 5000, "(8,000 bytes recorded, 5,000 bytes now)"},
        {"lzma in the program", COMPRESSION_LZMA_LOW, 5000, "(8,000 bytes recorded, 5,000 bytes now)"},
        {"lzma outside", COMPRESSION_LZMA_LOW, kProgramSize, "(73,000 bytes recorded, 70,000 bytes now)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        if (row.nType != COMPRESSION_TSY_NORMAL && FindProgram("lzma_alone").empty())
            continue;
        CWriterWorld world;
        world.Init();
        CSetupFileData& entry = world.AddFile("shrunk.txt", Compressible(row.nSize));
        entry.m_Size = row.nSize + 3000;  // what the file lists recorded before it was cut
        EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(row.nType)), 3043);
        ASSERT_EQ(world.m_output.m_errors.size(), 1u);
        EXPECT_EQ(world.m_output.m_errors[0].strText,
                  "File changed during the build: " + entry.m_FullName.Str() + " " + row.pszSizes);
    }
}

TEST(SetupArchiveWriterCompressTest, AFileRewrittenWhileTheCompressorReadsItFailsWith3043)
{
    CWriterWorld world;
    // A compressor that takes the file, and meanwhile the file gets other bytes of the same length.
    world.m_environment.strLzmaPath = world.m_tree.Write(
        "bin/racing-lzma",
        "#!/bin/sh\ncp \"$2\" \"$3\"\nprintf 'X' | dd of=\"$2\" bs=1 seek=10 conv=notrunc 2>/dev/null\n");
    std::filesystem::permissions(world.m_tree.Native("bin/racing-lzma"), std::filesystem::perms::owner_all);
    world.Init();
    CSetupFileData& entry = world.AddFile("busy.txt", Compressible(kProgramSize));
    EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_LZMA_LOW)), 3043);
    ASSERT_EQ(world.m_output.m_errors.size(), 1u);
    EXPECT_EQ(world.m_output.m_errors[0].strText,
              "File changed during the build: " + entry.m_FullName.Str() +
                  " (its bytes differ from those read before)");
}

TEST(SetupArchiveWriterCompressTest, ASourceThatBecameAFifoIsRefusedWithEitherMethod)
{
    ForEachMethod([](CWriterWorld& world, int nType) {
        CSetupFileData& entry = world.AddFile("pipe.txt", Compressible(100));
        std::filesystem::remove(entry.m_FullName.GetString());
        ASSERT_EQ(mkfifo(entry.m_FullName.GetString(), 0600), 0);
        EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(nType)), 2091);
        ASSERT_EQ(world.m_output.m_errors.size(), 1u);
        EXPECT_EQ(world.m_output.m_errors[0].strText,
                  "Could not open input file for compression: " + entry.m_FullName.Str());
    });
}

TEST(SetupArchiveWriterCompressTest, AnArchiveFileGetsTheSmallestDictionaryThatHoldsItWithinTheConfigurations)
{
    SKIP_WITHOUT_PROGRAM("lzma_alone");
    struct {
        size_t nSize;
        int nConfigured;
        unsigned nDictionary;
    } const rows[] = {
        {3000, 23, 1u << 16},  // never below 2^16
        {65537, 23, 1u << 17},  // the next power of two
        {300000, 17, 1u << 17},  // never above the configuration's
        {3000, 14, 1u << 14},  // a configuration below 2^16 stays as it is
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.nSize) + " bytes, -d" + std::to_string(row.nConfigured));
        CWriterWorld world;
        world.Init();
        const std::string strContent = Compressible(row.nSize);
        world.AddFile("a.txt", strContent);
        ASSERT_EQ(world.m_writer.CompressFiles(CCompressionType(COMPRESSION_LZMA_LOW, row.nConfigured, 128)), 0);
        const std::vector<Bytes> data = world.DataInSetup();
        ASSERT_EQ(data.size(), 1u);
        const Bytes& packed = data[0];
        ASSERT_GT(packed.size(), 13u);
        EXPECT_EQ(Get32(packed, 1), row.nDictionary);
        Bytes decoded;
        ASSERT_TRUE(LzmaDecode(world.SaveBytes("a.lzma", packed), decoded));
        EXPECT_EQ(decoded, ToBytes(strContent));
    }
}

TEST(SetupArchiveWriterCompressTest, OneWorkerAndManyWriteTheSameSetupByteForByte)
{
    struct {
        const char* pszName;
        int nType;
    } const rows[] = {{"implode", COMPRESSION_TSY_NORMAL}, {"LZMA", COMPRESSION_LZMA_LOW}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        if (row.nType != COMPRESSION_TSY_NORMAL && FindProgram("lzma_alone").empty())
            continue;
        std::vector<Bytes> setups;
        std::vector<std::vector<std::string>> logs;
        for (int nWorkers : {1, 8}) {
            CWriterWorld world;
            world.m_environment.nWorkers = nWorkers;
            world.Init();
            WriteFile(world.m_writer.GetHeaderFilePath().Str(), ToBytes(Random(300, 1)));
            // Sizes out of order, files that shrink and one that does not, an empty one; stored files among
            // them, one too large to be held in memory.
            const size_t sizes[] = {
                4000, 150000, 0, 70000, 12, 30000, 900, 250000, 5000, 0, CSetupArchiveWriter::kInMemoryFileLimit + 10};
            for (size_t i = 0; i < std::size(sizes); ++i)
                world.AddFile("f" + std::to_string(i) + ".txt",
                              i == 5 ? Random(sizes[i], 5) : Compressible(sizes[i]) + std::to_string(i), i < 8);
            ASSERT_EQ(world.m_writer.CompressFiles(CCompressionType(row.nType)), 0);
            ASSERT_EQ(world.m_writer.WriteArchive(world.m_tree.Path("out"), "setup.exe", 0), 0);
            ASSERT_EQ(world.m_writer.CommitOutput(), 0);
            setups.push_back(petest::ReadBytes(world.m_tree.PathString("out/setup.exe")));
            std::vector<std::string> lines = FileLines(world.m_output);
            const std::string strRoot = world.m_tree.Root().Str();
            for (std::string& line : lines)
                if (const size_t nAt = line.find(strRoot); nAt != std::string::npos)
                    line.replace(nAt, strRoot.size(), "<tree>");
            logs.push_back(lines);
        }
        EXPECT_EQ(setups[0].size(), setups[1].size());
        EXPECT_TRUE(setups[0] == setups[1]) << "the setups differ";
        EXPECT_EQ(logs[0], logs[1]);
    }
}

TEST(SetupArchiveWriterCompressTest, ASmallFileIsCompressedInTheProgramIntoTheCompressorsStream)
{
    SKIP_WITHOUT_PROGRAM("lzma_alone");
    for (int nType : {COMPRESSION_LZMA_LOW, COMPRESSION_LZMA_HIGH}) {
        SCOPED_TRACE(nType);
        CWriterWorld world;
        world.Init();
        const std::string strContent = Compressible(65536);
        CSetupFileData& entry = world.AddFile("small.txt", strContent);
        ASSERT_EQ(world.m_writer.CompressFiles(CCompressionType(nType)), 0);
        EXPECT_EQ(entry.m_CRC, Crc(strContent));
        const std::vector<Bytes> data = world.DataInSetup();
        ASSERT_EQ(data.size(), 1u);
        const Bytes& packed = data[0];
        ASSERT_GT(packed.size(), 13u);
        EXPECT_EQ(packed[0], 0x5D) << "lc 3, lp 0, pb 2";
        EXPECT_EQ(Get32(packed, 1), 1u << 16);
        EXPECT_EQ(Get64(packed, 5), strContent.size()) << "the size in the head, and no end marker";
        Bytes decoded;
        ASSERT_TRUE(LzmaDecode(world.SaveBytes("small.lzma", packed), decoded));
        EXPECT_EQ(decoded, ToBytes(strContent));
    }
}

TEST(SetupArchiveWriterCompressTest, AFileWhoseTemporaryFileCannotBeWrittenFailsWith2091AndItsPath)
{
    struct {
        const char* pszName;
        int nType;
        size_t nSize;
        const char* pszError;  // and the path: the temporary file, or else the source
    } const rows[] = {
        {"implode", COMPRESSION_TSY_NORMAL, kTempFileSize, "Could not open output file for compression: "},
        {"lzma outside", COMPRESSION_LZMA_LOW, kProgramSize, "Could not compress file using LZMA: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        if (row.nType != COMPRESSION_TSY_NORMAL && FindProgram("lzma_alone").empty())
            continue;
        CWriterWorld world;
        world.Init();
        CSetupFileData& entry = world.AddFile("a.txt", Compressible(row.nSize));
        std::filesystem::remove_all(world.m_tree.Native("build"));  // no folder for its temporary file
        EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(row.nType)), 2091);
        ASSERT_EQ(world.m_output.m_errors.size(), 1u);
        const std::string strPath = row.nType == COMPRESSION_TSY_NORMAL ? world.TempFile(0) : entry.m_FullName.Str();
        EXPECT_EQ(world.m_output.m_errors[0].strText, row.pszError + strPath);
    }
}

TEST(SetupArchiveWriterCompressTest, ASmallFileNeedsNoTemporaryFileWithEitherMethod)
{
    for (int nType : {COMPRESSION_TSY_NORMAL, COMPRESSION_LZMA_LOW}) {
        SCOPED_TRACE(nType);
        if (nType != COMPRESSION_TSY_NORMAL && FindProgram("lzma_alone").empty())
            continue;
        CWriterWorld world;
        world.Init();
        const std::string strContent = Compressible(3000);
        CSetupFileData& entry = world.AddFile("a.txt", strContent);
        std::filesystem::remove_all(world.m_tree.Native("build"));
        EXPECT_EQ(world.m_writer.CompressFiles(CCompressionType(nType)), 0);
        EXPECT_TRUE(world.m_output.m_errors.empty());
        EXPECT_EQ(entry.m_StoreOnly, 0);
        EXPECT_LT(entry.m_CompSize, strContent.size());
        world.m_tree.MakeFolder("build");  // for the header file the setup is written after
        const std::vector<Bytes> data = world.DataInSetup();
        ASSERT_EQ(data.size(), 1u);
        Bytes decoded;
        if (nType == COMPRESSION_TSY_NORMAL)
            ASSERT_TRUE(Explode(data[0], decoded));
        else
            ASSERT_TRUE(LzmaDecode(world.SaveBytes("a.lzma", data[0]), decoded));
        EXPECT_EQ(decoded, ToBytes(strContent));
    }
}
