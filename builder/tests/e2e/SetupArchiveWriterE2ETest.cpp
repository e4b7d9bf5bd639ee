// Whole setups written by the archive writer with the runtime stand-ins of the program's data folder, each
// checked by the independent reader setup-inspect, and signed ones by osslsigncode.

#include "builder/SetupConfigFile.h"
#include "builder/tests/WriterTestSupport.h"
#include "common/VLTTFManager.h"
#include "project/DTSessionVarMgr.h"
#include "project/GlobalIncludeFileList.h"
#include "project/PrimerFile.h"
#include "screens/DuringInstallingScreenData.h"
#include "settings/UninstallData.h"

using namespace writertest;

namespace {

// Builds whole setups in the test's own process by calling the archive writer stage by stage, then
// has them checked by other programs. A test sets up the configuration and files of a CSetupBuild,
// calls its Build(), and reads the result from the out folder of that object's tree. The
// configuration must be complete before Build(), as the stages read it and pass files on to each
// other. Signing tests need a certificate made beforehand, and tests that compare bytes hold
// SOURCE_DATE_EPOCH fixed over all their builds.
std::string DataFolder()
{
    return TESSALY_SOURCE_DATA_DIR;
}

// Both files have to be there; with just one of them the tests are skipped rather than failed.
bool HaveStandIns()
{
    return std::filesystem::exists(DataFolder() + "/Data/w32wiz.da1") &&
        std::filesystem::exists(DataFolder() + "/Data/w32wiz.da2");
}

// A macro and not a function because GTEST_SKIP returns from the function it stands in: inside a
// helper it would leave the helper and the test would go on. The do-while makes it one statement,
// which needs its semicolon.
#define SKIP_WITHOUT_STAND_INS()                                                                                       \
    do {                                                                                                               \
        if (!HaveStandIns())                                                                                           \
            GTEST_SKIP() << "the runtime stand-ins were not built (i686-w64-mingw32-gcc is missing)";                  \
    } while (0)

// Sets SOURCE_DATE_EPOCH for one test.
class CEpochScope {
public:
    // The destructor takes the variable away again even when an ASSERT leaves the test early, so
    // the epoch does not reach later tests. The object must live as long as the builds that depend
    // on it.
    explicit CEpochScope(const char* pszValue) { setenv("SOURCE_DATE_EPOCH", pszValue, 1); }
    ~CEpochScope() { unsetenv("SOURCE_DATE_EPOCH"); }
};

// The build copies of one project and the writer's whole road over them.
class CSetupBuild : public CWriterWorld {
public:
    CSetupBuild()
    {
        m_environment.strProgramFolder = DataFolder().c_str();
        m_environment.nUserPrivilegeLevel = 2;
        m_config.m_Filename = "setup.exe";
    }
    // A CObList holds bare pointers and does not delete what they point to, so its elements are
    // freed here. GetNext moves the position on before the element is deleted.
    ~CSetupBuild()
    {
        for (CObList* pList : {&m_external, &m_before, &m_after, &m_packages, &m_languages})
            for (POSITION pos = pList->GetHeadPosition(); pos;)
                delete pList->GetNext(pos);
    }

    // The stages in the driver's order; 0 or the first error.
    int Build()
    {
        // The stages are kept as functions so that none runs before its turn. Each uses what the
        // ones before it left, and signing comes before the commit, so a setup that cannot be
        // signed does not reach its final place.
        const std::vector<std::function<int()>> stages = {
            [&] { return m_writer.InitArchive(Inputs(), m_environment, m_tree.Path("build")); },
            [&] { return m_writer.CompressFiles(m_config.m_CompressionType); },
            [&] { return CSetupConfigFile::Write(m_writer.GetConfigFilePath(), Items(), m_output); },
            [&] { return m_writer.CreateArchiveFile(); },
            [&] { return m_writer.WriteHeader(); },
            [&] {
                // The size is read when this stage runs. Taken while the list is being made, it
                // would be asked of a header file that WriteHeader() has not written yet.
                return m_writer.GenerateSetupExecutable(std::filesystem::file_size(m_writer.GetHeaderFilePath().Str()));
            },
            [&] { return m_writer.SignSetupFile(); },
            [&] { return m_writer.CommitOutput(); },
        };
        int nResult = 0;
        // The first result other than 0 ends the loop and is returned: with 4304 from the signing
        // stage, CommitOutput() is not called.
        for (const auto& stage : stages)
            if ((nResult = stage()) != 0)
                break;
        // The cleaning up is done after a failure too. The header file is removed separately, and
        // removing one that was never written is no error.
        m_writer.DeleteTempFiles();
        std::filesystem::remove(m_writer.GetHeaderFilePath().Str());
        return nResult;
    }

    // Gives the configuration file one function for each part of the project. They are used during
    // the third stage, after InitArchive() and CompressFiles() have run.
    SSetupConfigItems Items()
    {
        SSetupConfigItems items;
        items.GlobalIncludes = SerializerOf(m_includes);
        items.ArchiveFiles = SerializerOf(m_archiveFiles);
        items.ExternalFiles = SerializerOf(m_external);
        items.BeforeScreens = SerializerOf(m_before);
        items.DuringScreens = SerializerOf(m_during);
        items.AfterScreens = SerializerOf(m_after);
        // The qualified name calls the base class's Serialize directly, passing over any override
        // in the class of m_vars.
        items.SessionVars = [this](CArchive& ar) { m_vars.CSessionVariableManager::Serialize(ar); };
        items.Packages = SerializerOf(m_packages);
        items.UninstallData = SerializerOf(m_uninstall);
        items.ProjectData = SerializerOf(m_project);
        items.Images = SerializerOf(m_images);
        items.Fonts = SerializerOf(m_fonts);
        items.LanguageFiles = SerializerOf(m_languages);
        return items;
    }

    // A small application: text, a library-like binary, an already compressed file, an empty file.
    void AddApplication()
    {
        // The kinds of data a packer meets, from text that shrinks well to random bytes that do
        // not and an empty file. The .zip is random bytes under that name, not a real archive.
        AddFile("readme.txt", Compressible(40000));
        AddFile("app.dll", Compressible(30000) + Random(20000, 3));
        AddFile("data.zip", Random(60000, 4));
        AddFile("empty.cfg", "");
        // The last argument false asks for a file stored without compression. AddFile() gives back
        // the entry, so its flag can be set on the spot.
        AddFile("notes.txt", "kept as it is", false).m_NoCRC = 1;
    }

    // Frees the entries and then empties the list, which would otherwise keep dangling pointers. A
    // test that builds twice with one object calls this before AddApplication(), or the second
    // setup would hold every file twice; new entries also carry nothing over from the first build.
    void ClearFiles()
    {
        for (POSITION pos = m_archiveFiles.GetHeadPosition(); pos;)
            delete m_archiveFiles.GetNext(pos);
        m_archiveFiles.RemoveAll();
    }
    std::string Setup() const { return m_tree.Native("out/setup.exe").string(); }
    petest::CToolResult Inspect() const { return petest::RunTool({TESSALY_SETUP_INSPECT, Setup()}); }
    // Meant for the message of a failed assertion; empty when the build reported no error.
    std::string FirstError() const { return m_output.m_errors.empty() ? "" : m_output.m_errors[0].strText; }

    // The parts of a project that Items() needs beyond those inherited, such as the archive files
    // and the project data. The tests here leave them as constructed, so the setups hold their
    // empty form.
    CGlobalIncludeFileList m_includes;
    CObList m_external;
    CObList m_before;
    CDuringInstallingScreenData m_during;
    CObList m_after;
    CDTSessionVarMgr m_vars;
    CObList m_packages;
    CUninstallData m_uninstall;
    CVLTTFManager m_fonts;
    CObList m_languages;
};

// A self-signed certificate in a PKCS#12 file with the password "pw", and its PEM form.
bool MakeCertificate(const CTempTree& keys)
{
    const std::string strOpenssl = FindProgram("openssl");
    // The export runs only if the first command succeeded, as it reads the key and certificate
    // that one writes. -nodes leaves the key without a passphrase, so nothing waits for input.
    return petest::RunTool({strOpenssl, "req", "-x509", "-newkey", "rsa:2048", "-keyout", keys.PathString("key.pem"),
                            "-out", keys.PathString("cert.pem"), "-days", "2", "-nodes", "-subj", "/CN=Tessaly E2E"})
               .nExit == 0 &&
        petest::RunTool({strOpenssl, "pkcs12", "-export", "-out", keys.PathString("cert.pfx"), "-inkey",
                         keys.PathString("key.pem"), "-in", keys.PathString("cert.pem"), "-passout", "pass:pw"})
            .nExit == 0;
}

// Stores just the paths, so the keys must outlive the builds. The password matches the one
// MakeCertificate() exports with.
void SignWith(CSetupBuild& build, const CTempTree& keys)
{
    build.m_config.m_CodeSignSetups = TRUE;
    build.m_config.m_CodeSignLocation = FindProgram("osslsigncode").c_str();
    build.m_config.m_CodeSignCertificateFile = keys.PathString("cert.pfx").c_str();
    build.m_config.m_Arguments = "/p pw";
}

// Sorted, since a directory iterator gives no particular order. Digits sort before letters, so
// setup.2 comes ahead of setup.exe.
std::vector<std::string> OutputNames(const CSetupBuild& build)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(build.m_tree.Native("out")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the raw version resource holds the string name = value: each UTF-16 with its NUL, the value
// after the padding that aligns it.
bool HoldsVersionString(const std::string& strRaw, const std::string& strName, const std::string& strValue)
{
    // Puts a zero byte after each character and after the closing NUL: "2.7" becomes eight bytes.
    // This is right for plain ASCII, which is all the tests use.
    const auto wide = [](const std::string& str) {
        std::string out;
        for (char ch : str + '\0')
            out += std::string{ch, '\0'};
        return out;
    };
    // The value starts at a multiple of four, behind six bytes of lengths and type and the name
    // with its NUL. "Comments" takes 18 bytes, 24 with the six, and needs no padding;
    // "CompanyName" takes 24, which makes 30, and needs two bytes. As everything is in units of
    // two, no other padding can occur.
    for (const std::string& strPadding : {std::string(), std::string(2, '\0')})
        if (strRaw.find(wide(strName) + strPadding + wide(strValue)) != std::string::npos)
            return true;
    return false;
}

}  // namespace

TEST(SetupArchiveWriterE2ETest, SetupsOfEachCompressionTypePassTheInspector)
{
    SKIP_WITHOUT_STAND_INS();
    SKIP_WITHOUT_PROGRAM("lzma_alone");
    for (int nType : {COMPRESSION_TSY_NORMAL, COMPRESSION_LZMA_LOW, COMPRESSION_LZMA_HIGH}) {
        SCOPED_TRACE(nType);
        // A new object for each type, with its own lists and output, so a file in the output
        // folder can only come from this round.
        CSetupBuild build;
        build.m_config.m_CompressionType = CCompressionType(nType);
        build.AddApplication();
        ASSERT_EQ(build.Build(), 0) << build.FirstError();
        const petest::CToolResult result = build.Inspect();
        EXPECT_EQ(result.nExit, 0) << result.strOut;
        EXPECT_EQ(OutputNames(build), std::vector<std::string>{"setup.exe"});
    }
}

TEST(SetupArchiveWriterE2ETest, ASegmentedSetupWithHeaderExtrasPassesTheInspector)
{
    SKIP_WITHOUT_STAND_INS();
    CSetupBuild build;
    // Asks for segments of 64 KB, fewer bytes than the header takes once the icons and the primer
    // file are in it.
    build.m_config.m_SegmentSizeMode = 5;
    build.m_config.m_CustomSegSize = 64;
    build.m_config.m_CustomSegSizeMode = 1;  // kilobytes: below the header, raised to it
    build.m_project.m_MainWindowSettings.m_UseCustomIcon = 1;
    build.m_project.m_MainWindowSettings.m_CustomIcon =
        CString(std::string(TESSALY_TEST_SOURCE_DIR) + "/../tools/runtime-stub/setup.ico");
    // The primer file is entered twice: in the project data, which Items() serializes, and as a
    // path in m_primers. Both have to name the same file.
    auto* pPrimer = new CPrimerFile;
    pPrimer->m_SourcePath = build.m_tree.Write("in/pre.dll", Compressible(3000));
    build.m_project.m_PrimerFiles.AddTail(pPrimer);
    build.m_primers.AddTail(pPrimer->m_SourcePath);
    build.m_config.m_UseCustomIcon = TRUE;
    build.m_config.m_CustomIconFile = CString(petest::Source("blue.ico"));
    build.m_config.m_StampResources = TRUE;
    build.m_config.m_ResourceFileVersion = "3.1.4.1";
    build.AddApplication();
    // 400000 random bytes do not shrink, so the data has to run on into further segments.
    build.AddFile("big.bin", Random(400000, 9));
    ASSERT_EQ(build.Build(), 0) << build.FirstError();
    // Raising the segment size must be reported once, and nothing else may be warned about.
    ASSERT_EQ(build.m_output.m_warnings.size(), 1u);
    EXPECT_EQ(build.m_output.m_warnings[0].nNumber, 7003);
    const petest::CToolResult result = build.Inspect();
    EXPECT_EQ(result.nExit, 0) << result.strOut;
    const std::vector<std::string> names = OutputNames(build);
    EXPECT_GT(names.size(), 2u);
    // The numbered parts sort ahead of the executable, so it is the last name.
    EXPECT_EQ(names.back(), "setup.exe");
    // The limit is read after the build and compared in bytes, so it relies on the writer having
    // put the raised size into the configuration. Against the 64 set above no part would pass.
    for (const std::string& strName : names)
        EXPECT_LE(std::filesystem::file_size(build.m_tree.Native("out/" + strName)), build.m_config.m_CustomSegSize)
            << strName;
}

TEST(SetupArchiveWriterE2ETest, AStampedSetupsStringTableHoldsBothVersionsBesideEveryText)
{
    SKIP_WITHOUT_STAND_INS();
    SKIP_WITHOUT_PROGRAM("wrestool");
    CSetupBuild build;
    CBuildConfig& config = build.m_config;
    config.m_StampResources = TRUE;
    // The last number does not fit the 16 bits a version part has: 70001 - 65536 = 4465, the value
    // the table below expects.
    config.m_ResourceFileVersion = "3.1.4.70001";
    // Two parts are enough here; the missing ones are expected as zeros, 2.7.0.0.
    config.m_ResourceProductVersion = "2.7";
    // One table both fills the configuration and checks the result. The two versions have no
    // member to set, as their expected text differs from what was configured above.
    const struct {
        const char* pszName;
        CString CBuildConfig::*pText;  // null: no configured text
        const char* pszValue;
    } rows[] = {
        {"FileVersion", nullptr, "3.1.4.4465"},
        {"ProductVersion", nullptr, "2.7.0.0"},
        {"Comments", &CBuildConfig::m_ResourceComments, "Built by the tests"},
        {"CompanyName", &CBuildConfig::m_ResourceCompanyName, "Example Ltd"},
        {"FileDescription", &CBuildConfig::m_ResourceFileDescription, "Example Setup"},
        {"InternalName", &CBuildConfig::m_ResourceInternalName, "exsetup"},
        {"LegalCopyright", &CBuildConfig::m_ResourceCopyright, "(c) Example"},
        {"LegalTrademarks", &CBuildConfig::m_ResourceTrademarks, "Example(tm)"},
        {"PrivateBuild", &CBuildConfig::m_ResourcePrivateBuild, "private 7"},
        {"ProductName", &CBuildConfig::m_ResourceProductName, "Example Product"},
        {"SpecialBuild", &CBuildConfig::m_ResourceSpecialBuild, "special 9"},
    };
    // Writes each text through its pointer to member before the build; the null rows are passed
    // over.
    for (const auto& row : rows)
        if (row.pText)
            config.*row.pText = row.pszValue;
    build.AddApplication();
    ASSERT_EQ(build.Build(), 0) << build.FirstError();
    // Type 16 is the version resource. It is taken raw because the strings are then searched as
    // UTF-16 bytes, without relying on another tool's way of printing them.
    const petest::CToolResult raw =
        petest::RunTool({FindProgram("wrestool"), "-x", "--raw", "--type=16", build.Setup()});
    ASSERT_EQ(raw.nExit, 0) << raw.strOut;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_TRUE(HoldsVersionString(raw.strOut, row.pszName, row.pszValue));
    }
}

TEST(SetupArchiveWriterE2ETest, UnsignedSetupsCarryTheChecksumOfTheWholeFile)
{
    SKIP_WITHOUT_STAND_INS();
    SKIP_WITHOUT_PROGRAM("osslsigncode");
    // The rows vary the length of the setup by small stored files, as the outside check below
    // works for even lengths alone. The last row covers a setup whose executable is just the first
    // of several parts.
    struct {
        const char* pszCase;
        int nSegmentSizeMode;
        size_t nExtra;  // bytes of one more stored file, to give both lengths of setup
    } const rows[] = {{"one file", 0, 0}, {"one byte more", 0, 1}, {"two bytes more", 0, 2}, {"segments", 5, 0}};
    CEpochScope epoch("1700000000");  // the same bytes, so the same lengths, on every run
    int nVerified = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CSetupBuild build;
        build.m_config.m_SegmentSizeMode = row.nSegmentSizeMode;
        build.m_config.m_CustomSegSize = 64;
        build.m_config.m_CustomSegSizeMode = 1;
        build.AddApplication();
        if (row.nExtra)
            build.AddFile("extra.bin", Random(row.nExtra, 7), false);
        ASSERT_EQ(build.Build(), 0) << build.FirstError();
        const Bytes setup = petest::ReadBytes(build.Setup());
        // The field in the file is compared with a sum worked out by the test's own code, for
        // setups of odd and even length alike.
        EXPECT_EQ(Get32(setup, CheckSumFieldOffset(setup)), IndependentPECheckSum(setup));
        // osslsigncode leaves an odd last byte out of its sum, where the system's image library counts it.
        if (setup.size() % 2 != 0)
            continue;
        const petest::CToolResult verify =
            petest::RunTool({FindProgram("osslsigncode"), "verify", "-in", build.Setup()});
        // The output must mention the checksum at all; otherwise the missing "invalid" in the next
        // check would prove nothing. The exit status is not used, as these setups carry no
        // signature.
        EXPECT_NE(verify.strOut.find("PE checksum"), std::string::npos) << verify.strOut;
        EXPECT_EQ(verify.strOut.find("invalid PE checksum"), std::string::npos) << verify.strOut;
        ++nVerified;
    }
    // Keeps the outside check from dropping out unnoticed if every row came to an odd length.
    EXPECT_GT(nVerified, 0) << "no setup of even length: let a row give one";
}

TEST(SetupArchiveWriterE2ETest, ASignedSetupPassesTheInspectorAndTheSignatureCheck)
{
    SKIP_WITHOUT_STAND_INS();
    SKIP_WITHOUT_PROGRAM("osslsigncode");
    SKIP_WITHOUT_PROGRAM("openssl");
    CTempTree keys;
    // The certificate has to exist before SignWith() and the build use its path.
    ASSERT_TRUE(MakeCertificate(keys));
    CSetupBuild build;
    SignWith(build, keys);
    build.AddApplication();
    ASSERT_EQ(build.Build(), 0) << build.FirstError();
    const petest::CToolResult result = build.Inspect();
    EXPECT_EQ(result.nExit, 0) << result.strOut;
    // The certificate signed itself, so the check is told to accept it as the authority.
    const petest::CToolResult verify = petest::RunTool(
        {FindProgram("osslsigncode"), "verify", "-CAfile", keys.PathString("cert.pem"), "-in", build.Setup()});
    EXPECT_EQ(verify.nExit, 0) << verify.strOut;
}

TEST(SetupArchiveWriterE2ETest, TwoBuildsWithTheSameSourceDateEpochAreByteIdentical)
{
    SKIP_WITHOUT_STAND_INS();
    SKIP_WITHOUT_PROGRAM("lzma_alone");
    CEpochScope epoch("1700000000");
    // One object serves both builds, so the folders and names are the same and only the run
    // differs.
    CSetupBuild build;
    build.m_config.m_CompressionType = CCompressionType(COMPRESSION_LZMA_LOW);
    std::vector<Bytes> setups;
    for (int i = 0; i < 2; ++i) {
        // Starts the second round from new entries with the same contents, in the same order.
        build.ClearFiles();
        build.AddApplication();
        ASSERT_EQ(build.Build(), 0) << build.FirstError();
        // Read at once, because the next round writes its setup to the same path.
        setups.push_back(petest::ReadBytes(build.Setup()));
    }
    ASSERT_EQ(setups[0].size(), setups[1].size());
    EXPECT_TRUE(setups[0] == setups[1]);
}

TEST(SetupArchiveWriterE2ETest, TwoSignedBuildsWithTheSameSourceDateEpochAreByteIdentical)
{
    SKIP_WITHOUT_STAND_INS();
    SKIP_WITHOUT_PROGRAM("osslsigncode");
    SKIP_WITHOUT_PROGRAM("openssl");
    CEpochScope epoch("1700000000");
    CTempTree keys;
    // Made once, outside the loop: both setups must be signed with the same key to be comparable.
    ASSERT_TRUE(MakeCertificate(keys));
    CSetupBuild build;
    SignWith(build, keys);
    std::vector<Bytes> setups;
    for (int i = 0; i < 2; ++i) {
        build.ClearFiles();
        build.AddApplication();
        ASSERT_EQ(build.Build(), 0) << build.FirstError();
        setups.push_back(petest::ReadBytes(build.Setup()));
    }
    ASSERT_EQ(setups[0].size(), setups[1].size());
    EXPECT_TRUE(setups[0] == setups[1]) << "the signing time is the epoch's";
}

TEST(SetupArchiveWriterE2ETest, AFailedBuildLeavesTheSetupOfTheBuildBefore)
{
    SKIP_WITHOUT_STAND_INS();
    CSetupBuild build;
    build.AddApplication();
    ASSERT_EQ(build.Build(), 0) << build.FirstError();
    const Bytes before = petest::ReadBytes(build.Setup());
    // The second build has its own tree for sources and temporary files, but writes to the first
    // one's output folder under the same name, so a commit would replace the good setup.
    CSetupBuild second;
    second.m_config.m_OutputFolder = build.m_tree.Path("out");
    // A signing tool that signs the runtime but fails on the finished setup, after it was written.
    const CString strTool = second.m_tree.Write("bin/sign",
                                                "#!/bin/sh\nfor a; do last=$a; done\n"
                                                "case \"$last\" in *vl_tmp_rtm*) exit 0;; esac\nexit 1\n");
    // The script needs the right to be executed. It judges its last argument: a path with
    // vl_tmp_rtm in it ends with 0 and any other with 1, so the build gets past the runtime and
    // fails at the setup.
    std::filesystem::permissions(strTool.Str(), std::filesystem::perms::owner_all);
    second.m_config.m_CodeSignSetups = TRUE;
    second.m_config.m_CodeSignLocation = strTool;
    second.m_config.m_Arguments = "/extra";
    second.AddApplication();
    // The signing error itself must come back from Build(), not one from the cleaning up after it.
    EXPECT_EQ(second.Build(), 4304);
    // Shows that the build got as far as signing the setup, and did not stop at an earlier stage,
    // where the old file would be untouched anyway.
    EXPECT_TRUE(second.m_output.HasLine("Code signing setup..."));
    EXPECT_EQ(petest::ReadBytes(build.Setup()), before);
    // The folder is listed through the first build, which owns it: no part of the failed setup may
    // be left there.
    EXPECT_EQ(OutputNames(build), std::vector<std::string>{"setup.exe"});
}
