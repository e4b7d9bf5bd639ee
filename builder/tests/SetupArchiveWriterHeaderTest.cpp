#include "builder/tests/WriterTestSupport.h"

#include "common/ManifestInjection.h"
#include "platform/win32/FileVersionInfo.h"
#include "platform/win32/PEFile.h"
#include "platform/win32/ResourceUpdater.h"

using namespace writertest;

namespace {

// The configuration file the header carries first, as WriteSetupConfigFile would leave it.
void WriteConfigFile(CWriterWorld& world, const std::string& strContent)
{
    WriteFile(world.m_writer.GetConfigFilePath().Str(), ToBytes(strContent));
}

int BuildHeader(CWriterWorld& world)
{
    if (world.m_writer.CreateArchiveFile() != 0)
        return -1;
    return world.m_writer.WriteHeader();
}

Bytes HeaderBytes(const CWriterWorld& world)
{
    return petest::ReadBytes(world.m_writer.GetHeaderFilePath().Str());
}

// The manifest resource of a PE image held in memory.
Bytes ManifestOf(const Bytes& image)
{
    CTempTree dir;
    petest::WriteBytes(dir.PathString("image.exe"), image);
    CResourceUpdater updater;
    if (updater.Begin(dir.PathString("image.exe").c_str(), false) != ERROR_SUCCESS)
        return {};
    const CResourceData* pData = updater.GetResources().Find(RT_MANIFEST, 1, 1033);
    Bytes manifest = pData ? Bytes(pData->data.begin(), pData->data.end()) : Bytes();
    (void)updater.End(true);
    return manifest;
}

Bytes DataFile(const char* pszName)
{
    return petest::ReadBytes(std::string(TESSALY_SOURCE_DATA_DIR) + "/Data/" + pszName);
}

}  // namespace

TEST(SetupArchiveWriterHeaderTest, TheHeaderHoldsLauncherMarkerFieldsRuntimeAndTheHeaderFilesInOrder)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CWriterWorld world;
    world.m_project.m_MainWindowSettings.m_UseCustomIcon = 1;
    world.m_project.m_MainWindowSettings.m_CustomIcon = world.m_tree.Write("icons/app.ico", Compressible(700));
    world.Init();
    WriteConfigFile(world, Compressible(5000));
    auto* pImage = new CImageInfo;
    pImage->m_strSourcePath = "/art/banner.png";
    pImage->m_strConvertedPath = world.m_tree.Write("build/VLIMG2.png", Random(900));
    world.m_images.AddTail(pImage);
    world.m_primers.AddTail(world.m_tree.Write("in/pre.dll", Compressible(1500)));
    ASSERT_EQ(BuildHeader(world), 0) << (world.m_output.m_errors.empty() ? "" : world.m_output.m_errors[0].strText);

    const Bytes header = HeaderBytes(world);
    SHeader layout;
    ASSERT_TRUE(ReadHeader(header, layout));
    EXPECT_EQ(layout.nEnd, header.size()) << "nothing follows the last header file";
    EXPECT_EQ(world.m_writer.GetSignedSizeOffset(), layout.nLauncherSize + 18);
    EXPECT_EQ(layout.nSegmentFlag, 0);
    EXPECT_EQ(layout.nCompression, 0);
    EXPECT_EQ(layout.nSignedSize, 0u);

    // The launcher ends at its last section and carries the manifest of the execution level.
    const Bytes launcherBytes(header.begin(), header.begin() + static_cast<long>(layout.nLauncherSize));
    EXPECT_EQ(ManifestOf(launcherBytes), DataFile("requireadminmanifest.bin"));

    // The runtime: the deciphered engine with its manifest, its head scrambled.
    CTempTree dir;
    CVLBlowfish cipher;
    ASSERT_EQ(cipher.DecryptFile(world.m_tree.Path("program/Data/w32wiz.da2"), dir.PathString("engine.exe").c_str(),
                                 CSetupEngineKey::kDefaultKey),
              BF_OK);
    CManifestInjection injection;
    ASSERT_TRUE(
        injection.WriteManifest(dir.PathString("engine.exe").c_str(),
                                (std::string(TESSALY_SOURCE_DATA_DIR) + "/Data/requireadminmanifest.bin").c_str()));
    EXPECT_EQ(Unscramble(layout.runtime), petest::ReadBytes(dir.PathString("engine.exe")));
    EXPECT_NE(layout.runtime[0], 'M') << "the head is scrambled";

    const struct {
        const char* pszName;
        std::string strSource;
    } expected[] = {
        {"vlsetup.dat", Compressible(5000)},
        {"vlsetup.ico", Compressible(700)},
        {"VLIMG2.png", Random(900)},
        {"\\pre.dll", Compressible(1500)},
    };
    ASSERT_EQ(layout.files.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].pszName);
        const SHeaderFile& file = layout.files[i];
        EXPECT_EQ(file.strName, expected[i].pszName);
        EXPECT_EQ(file.dwCrc, Crc(expected[i].strSource));
        Bytes decoded;
        ASSERT_TRUE(Explode(file.data, decoded));
        EXPECT_EQ(decoded, ToBytes(expected[i].strSource)) << "header files are always compressed";
    }
    // What the header took over is gone from the build folder.
    EXPECT_FALSE(std::filesystem::exists(world.m_writer.GetConfigFilePath().Str()));
    EXPECT_FALSE(std::filesystem::exists(world.m_tree.Native("build/VLIMG2.png")));
    EXPECT_FALSE(std::filesystem::exists(world.m_tree.Native("build/vl_tmp_rtm.tmp")));
    EXPECT_FALSE(std::filesystem::exists(world.m_tree.Native("build/tempfile.tmp")));
    EXPECT_EQ(world.m_output.LinesStartingWith("> "),
              (std::vector<std::string>{"> Using temporary build folder: " + world.m_tree.Path("build").Str(),
                                        "> Launcher manifest", "> Writing version information", "> Setup engine",
                                        "> Setup manifest", "> Configuration file", "> Setup icon", "> Images",
                                        "> Primer file: " + world.m_tree.Path("in/pre.dll").Str()}));
}

TEST(SetupArchiveWriterHeaderTest, ASetupWithoutExtrasCarriesTheTokenOneAndOnlyTheConfigurationFile)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CWriterWorld world;
    world.Init();
    WriteConfigFile(world, "");
    ASSERT_EQ(BuildHeader(world), 0);
    SHeader layout;
    ASSERT_TRUE(ReadHeader(HeaderBytes(world), layout));
    ASSERT_EQ(layout.files.size(), 1u);
    EXPECT_EQ(layout.files[0].strName, "vlsetup.dat");
    EXPECT_EQ(layout.files[0].nSize, 0u) << "an empty file is stored with size 0";
    EXPECT_EQ(layout.files[0].dwCrc, 0u);
}

TEST(SetupArchiveWriterHeaderTest, TheFlagsFollowTheSegmentModeAndCompressionTypeAndLzmaHeaderFilesDecode)
{
    PE_SKIP_WITHOUT_FIXTURES();
    SKIP_WITHOUT_PROGRAM("lzma_alone");
    CWriterWorld world;
    world.m_config.m_SegmentSizeMode = 5;
    world.m_config.m_CustomSegSize = 0;
    world.m_config.m_CompressionType = CCompressionType(COMPRESSION_LZMA_HIGH, 20, 64);
    world.Init();
    WriteConfigFile(world, Compressible(4000));
    ASSERT_EQ(BuildHeader(world), 0);
    SHeader layout;
    ASSERT_TRUE(ReadHeader(HeaderBytes(world), layout));
    EXPECT_EQ(layout.nSegmentFlag, 1);
    EXPECT_EQ(layout.nCompression, 2);
    CTempTree dir;
    petest::WriteBytes(dir.PathString("vlsetup.lzma"), layout.files[0].data);
    Bytes decoded;
    ASSERT_TRUE(LzmaDecode(dir.PathString("vlsetup.lzma"), decoded));
    EXPECT_EQ(decoded, ToBytes(Compressible(4000)));
    EXPECT_EQ(layout.files[0].dwCrc, Crc(Compressible(4000)));
    // The header's fixed parameters, whatever the configuration says: dictionary 2^23 in the stream's head.
    EXPECT_EQ(Get32(layout.files[0].data, 1), 1u << 23);
}

TEST(SetupArchiveWriterHeaderTest, ForcingTheInvokerManifestChangesTheLauncherOnly)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CWriterWorld world;
    world.m_environment.nUserPrivilegeLevel = 1;
    world.m_config.m_CollectLaunchUserInfo = 1;
    world.Init();
    WriteConfigFile(world, "x");
    ASSERT_EQ(BuildHeader(world), 0);
    SHeader layout;
    const Bytes header = HeaderBytes(world);
    ASSERT_TRUE(ReadHeader(header, layout));
    EXPECT_EQ(ManifestOf(Bytes(header.begin(), header.begin() + static_cast<long>(layout.nLauncherSize))),
              DataFile("invokermanifest.bin"));
    EXPECT_EQ(ManifestOf(Unscramble(layout.runtime)), DataFile("highestavailablemanifest.bin"));
    EXPECT_TRUE(world.m_output.m_warnings.empty());
}

TEST(SetupArchiveWriterHeaderTest, ManifestFilesFollowTheLevelOfTheOpenDocument)
{
    struct {
        int nLevel;
        bool bForce;
        const char* pszFile;
    } const rows[] = {
        {0, false, "invokermanifest.bin"},
        {1, false, "highestavailablemanifest.bin"},
        {2, false, "requireadminmanifest.bin"},
        {2, true, "invokermanifest.bin"},
        {3, false, ""},
        {3, true, "invokermanifest.bin"},
        {-1, false, ""},
        {-1, true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nLevel);
        CWriterWorld world;
        world.m_environment.nUserPrivilegeLevel = row.nLevel;
        world.Init();
        const CString strExpected =
            *row.pszFile ? world.m_tree.Path(std::string("program/Data/") + row.pszFile) : CString();
        EXPECT_EQ(world.m_writer.ManifestFileFor(row.bForce), strExpected);
    }
}

TEST(SetupArchiveWriterHeaderTest, AManifestThatCannotBeWrittenIsAWarningAndTheHeaderGoesOn)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CWriterWorld world;
    world.m_environment.nUserPrivilegeLevel = -1;  // no open document
    world.Init();
    WriteConfigFile(world, "x");
    ASSERT_EQ(BuildHeader(world), 0);
    ASSERT_EQ(world.m_output.m_warnings.size(), 2u);
    for (const auto& warning : world.m_output.m_warnings) {
        EXPECT_EQ(warning.nNumber, 7250);
        EXPECT_EQ(warning.strText, "Warning: Failed to write permissions manifest to setup.");
    }
}

TEST(SetupArchiveWriterHeaderTest, StampingWritesTheConfigurationsVersionTextsAndIcon)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CWriterWorld world;
    world.m_config.m_StampResources = TRUE;
    world.m_config.m_ResourceFileVersion = "1.2.3.70000";
    world.m_config.m_ResourceProductVersion = "2.5";
    world.m_config.m_ResourceCompanyName = "Example Ltd";
    world.m_config.m_ResourceProductName = "Example Product";
    world.m_config.m_UseCustomIcon = TRUE;
    world.m_config.m_CustomIconFile = CString(petest::Source("blue.ico"));
    world.Init();
    WriteConfigFile(world, "x");
    ASSERT_EQ(BuildHeader(world), 0);
    SHeader layout;
    const Bytes header = HeaderBytes(world);
    ASSERT_TRUE(ReadHeader(header, layout));
    CTempTree dir;
    petest::WriteBytes(dir.PathString("launcher.exe"),
                       Bytes(header.begin(), header.begin() + static_cast<long>(layout.nLauncherSize)));
    CFileVersionInfo info;
    ASSERT_EQ(info.LoadFile(dir.PathString("launcher.exe").c_str()), ERROR_SUCCESS);
    VS_FIXEDFILEINFO fixed;
    ASSERT_TRUE(info.GetFixedFileInfo(fixed));
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00010002u);
    EXPECT_EQ(fixed.dwFileVersionLS, 0x00031170u);
    EXPECT_EQ(fixed.dwProductVersionMS, 0x00020005u);
    EXPECT_EQ(fixed.dwProductVersionLS, 0u);
    std::vector<BYTE> translation;
    ASSERT_TRUE(info.QueryValue("\\VarFileInfo\\Translation", translation));
    CString strTable;
    strTable.Format("\\StringFileInfo\\%04x%04x\\", translation[0] | (translation[1] << 8),
                    translation[2] | (translation[3] << 8));
    CString str;
    ASSERT_TRUE(info.QueryString(strTable + "CompanyName", str));
    EXPECT_EQ(str, "Example Ltd");
    ASSERT_TRUE(info.QueryString(strTable + "ProductName", str));
    EXPECT_EQ(str, "Example Product");
    EXPECT_TRUE(info.QueryString(strTable + "OriginalFilename", str)) << "the launcher's own value stays";
    ASSERT_TRUE(info.QueryString(strTable + "FileVersion", str));
    EXPECT_EQ(str, "1.2.3.4464");
    ASSERT_TRUE(info.QueryString(strTable + "ProductVersion", str));
    EXPECT_EQ(str, "2.5.0.0");
    // The icon group 101 now names the images of the icon file, and the old image is gone.
    const Bytes icon = petest::ReadBytes(petest::Source("blue.ico"));
    const Bytes image = petest::ReadBytes(dir.PathString("launcher.exe"));
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    CResourceDirectory resources;
    ASSERT_EQ(resources.Parse(pe), ERROR_SUCCESS);
    const CResourceData* pGroup = resources.Find(RT_GROUP_ICON, 101, 1033);
    ASSERT_NE(pGroup, nullptr);
    const Bytes group(pGroup->data.begin(), pGroup->data.end());
    const size_t nCount = group[4] | (group[5] << 8);
    ASSERT_EQ(nCount, static_cast<size_t>(icon[4] | (icon[5] << 8)));
    EXPECT_EQ(resources.GetTypes().at(CResId(RT_ICON)).size(), nCount);
    for (size_t i = 0; i < nCount; ++i) {
        SCOPED_TRACE(i);
        const WORD nId = static_cast<WORD>(group[6 + 14 * i + 12] | (group[6 + 14 * i + 13] << 8));
        const CResourceData* pIcon = resources.Find(RT_ICON, nId, 1033);
        ASSERT_NE(pIcon, nullptr);
        const size_t nBytes = Get32(icon, 6 + 16 * i + 8);
        const size_t nOffset = Get32(icon, 6 + 16 * i + 12);
        EXPECT_EQ(Bytes(pIcon->data.begin(), pIcon->data.end()),
                  Bytes(icon.begin() + static_cast<long>(nOffset), icon.begin() + static_cast<long>(nOffset + nBytes)));
    }
}

namespace {

std::string InvalidLauncherText(CWriterWorld& world)
{
    return "Launcher file is not a Windows executable (no PE image whose sections lie in the file): " +
        world.m_writer.GetLauncherPath().Str();
}

}  // namespace

TEST(SetupArchiveWriterHeaderTest, EachFailingStepEndsTheHeaderWithItsErrorAndLeavesNoRuntimeBehind)
{
    PE_SKIP_WITHOUT_FIXTURES();
    struct {
        const char* pszCase;
        std::function<void(CWriterWorld&)> arrange;
        int nError;
        std::function<std::string(CWriterWorld&)> text;
    } const rows[] = {
        {"no launcher", [](CWriterWorld& w) { std::filesystem::remove(w.m_tree.Native("program/Data/w32wiz.da1")); },
         3013, [](CWriterWorld& w) { return "Failed to find launcher file: " + w.m_writer.GetLauncherPath().Str(); }},
        {"empty launcher", [](CWriterWorld& w) { w.m_tree.Write("program/Data/w32wiz.da1", ""); }, 3013,
         [](CWriterWorld& w) { return InvalidLauncherText(w); }},
        {"cut launcher",
         [](CWriterWorld& w) {
             const Bytes launcher = petest::ReadBytes(w.m_tree.PathString("program/Data/w32wiz.da1"));
             petest::WriteBytes(w.m_tree.PathString("program/Data/w32wiz.da1"),
                                Bytes(launcher.begin(), launcher.begin() + static_cast<long>(launcher.size() / 2)));
         },
         3013, [](CWriterWorld& w) { return InvalidLauncherText(w); }},
        {"random launcher", [](CWriterWorld& w) { w.m_tree.Write("program/Data/w32wiz.da1", Random(40000)); }, 3013,
         [](CWriterWorld& w) { return InvalidLauncherText(w); }},
        {"engine not enciphered", [](CWriterWorld& w) { w.m_tree.Write("program/Data/w32wiz.da2", "plain"); }, 3013,
         [](CWriterWorld&) { return std::string("Failed to decrypt setup engine file: 34003"); }},
        {"primer name too long",
         [](CWriterWorld& w) {
             w.m_primers.AddTail(w.m_tree.Write("in/" + std::string(240, 'p') + std::string(30, 'q'), "x"));
         },
         3042,
         [](CWriterWorld&) {
             return "Name too long for the setup header (271 bytes, at most 263): \\" + std::string(240, 'p') +
                 std::string(30, 'q');
         }},
        {"primer missing", [](CWriterWorld& w) { w.m_primers.AddTail(w.m_tree.Path("in/gone.dll")); }, 3019,
         [](CWriterWorld& w) {
             return "Error adding primer file to archive header: " + w.m_tree.Path("in/gone.dll").Str();
         }},
        {"icon stamping",
         [](CWriterWorld& w) {
             w.m_config.m_UseCustomIcon = TRUE;
             w.m_config.m_CustomIconFile = w.m_tree.Write("bad.ico", "no icon");
         },
         4100, nullptr},
        {"cancel after the launcher", [](CWriterWorld& w) { w.m_output.m_nCancelAfterPumps = 1; }, 1000,
         [](CWriterWorld&) { return std::string("Build cancelled by user"); }},
        {"cancel after the runtime", [](CWriterWorld& w) { w.m_output.m_nCancelAfterPumps = 2; }, 1000, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CWriterWorld world;
        world.Init();
        WriteConfigFile(world, "x");
        row.arrange(world);
        EXPECT_EQ(BuildHeader(world), row.nError);
        ASSERT_FALSE(world.m_output.m_errors.empty());
        EXPECT_EQ(world.m_output.m_errors.back().nNumber, row.nError);
        if (row.text) {
            EXPECT_EQ(world.m_output.m_errors.back().strText, row.text(world));
        }
        EXPECT_FALSE(std::filesystem::exists(world.m_tree.Native("build/vl_tmp_rtm.tmp")));
        EXPECT_FALSE(std::filesystem::exists(world.m_tree.Native("build/tempfile.tmp")));
    }
}

// A header file is compressed in the program on the build's own thread: the coder asks for a cancel as it
// reads, and a large primer file is not read on to its end.
TEST(SetupArchiveWriterHeaderTest, ACancelStopsTheCompressionOfALargePrimerFileAtOnce)
{
    PE_SKIP_WITHOUT_FIXTURES();
    SKIP_WITHOUT_READ_COUNT();
    constexpr ULONGLONG kLarge = 1ull << 30;
    for (const int nType : {COMPRESSION_TSY_NORMAL, COMPRESSION_LZMA_LOW}) {
        SCOPED_TRACE(nType);
        if (nType != COMPRESSION_TSY_NORMAL && FindProgram("lzma_alone").empty())
            continue;
        CWriterWorld world;
        world.m_config.m_CompressionType = CCompressionType(nType);
        world.Init();
        WriteConfigFile(world, "x");
        world.m_primers.AddTail(MakeSparseFile(world.m_tree, "in/large.dll", kLarge));
        world.m_output.m_strCancelAtLine = "> Primer file: ";
        const ULONGLONG nBefore = BytesReadByProcess();
        EXPECT_EQ(BuildHeader(world), 1000);
        EXPECT_LT(BytesReadByProcess() - nBefore, kLarge / 4);
        ASSERT_EQ(world.m_output.m_errors.size(), 1u);
        EXPECT_EQ(world.m_output.m_errors[0].strText, "Build cancelled by user");
        EXPECT_FALSE(std::filesystem::exists(world.m_tree.Native("build/tempfile.tmp")));
    }
}

TEST(SetupArchiveWriterHeaderTest, WithStampingFailuresSuppressedBothStepsWarnAndTheHeaderIsWritten)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CWriterWorld world;
    world.m_environment.bSupressResourceStampError = true;
    world.m_config.m_StampResources = TRUE;
    world.m_config.m_ResourceComments = CString(std::string(255, 'c'));
    world.m_config.m_UseCustomIcon = TRUE;
    world.m_config.m_CustomIconFile = world.m_tree.Write("bad.ico", "no icon");
    world.Init();
    WriteConfigFile(world, "x");
    ASSERT_EQ(BuildHeader(world), 0);
    ASSERT_EQ(world.m_output.m_warnings.size(), 2u);
    EXPECT_EQ(world.m_output.m_warnings[0].nNumber, 7401);
    EXPECT_EQ(world.m_output.m_warnings[0].strText,
              "Warning: Failed to resource stamp setup runtime. (87) Invalid parameter. (Comments is longer than 254 "
              "characters)");
    EXPECT_EQ(world.m_output.m_warnings[1].nNumber, 7401);
    EXPECT_TRUE(world.m_output.m_errors.empty());
}
