// Real projects, saved by the document, built into setups by the designer program as a build script runs
// it (no display, a private home), and each setup checked by the independent reader setup-inspect, by
// the outside decoders of its files and, when signed, by osslsigncode.

#include "builder/tests/WriterTestSupport.h"
#include "common/PathHelpers.h"
#include "document/DesignDoc.h"
#include "project/BuildConfig.h"
#include "project/PrimerFile.h"
#include "project/SessionVar.h"
#include "shell/tests/PrivateHomeEnvironment.h"
#include "tools/setup-inspect/SetupInspector.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <map>
#include <sstream>

using namespace writertest;

namespace fs = std::filesystem;

namespace {

// Drives the designer program from outside and judges the setups it leaves on disk. The fixture
// fills a document with four files, a test changes the build configuration, and Build() saves the
// project and hands it to RunDesigner(), which starts the program and returns its exit status and
// log. The checks then read the output folder: the inspector for the structure, separate decoders
// for the packed data, osslsigncode for signatures. Folders are named after the running test,
// below one tree shared by the whole program. The contents kept by the fixture must stay in the
// order of the document's archive files, as the decoding check pairs them by index.
const auto* const g_pHome = ::testing::AddGlobalTestEnvironment(new CHeadlessHomeEnvironment);

// The status stays -1 when the program could not be started or was ended by a signal, so a crash
// is told apart from the statuses 0 and 1 the tests expect.
struct SRun {
    int nStatus = -1;
    std::string strOut;
};

// Variables of the environment a run sets, each replacing the variable of that name.
using SEnvironment = std::map<std::string, std::string>;

// The designer with the arguments, its standard output in a file, in this program's environment with the
// changes.
SRun RunDesigner(const std::vector<std::string>& args, const std::string& strOutFile, const SEnvironment& changes = {})
{
    // Sending standard output to a file rather than a pipe means nobody has to read while the
    // program runs, so a long log cannot block it. O_TRUNC drops the log of an earlier run under
    // the same name.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, strOutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The strings must all be in place before their pointers are taken: growing the vector
    // afterwards could move them and leave the pointers dangling. The environment below follows
    // the same order.
    std::vector<std::string> argv = {TESSALY_DESIGNER};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    // posix_spawn takes no count, so the null pointer is what ends the list.
    pointers.push_back(nullptr);
    std::vector<std::string> env;
    // Copies the entries whose name, the text before '=', is not replaced. With PATH=/usr/bin here
    // and PATH=/nonexistent in the changes, the old entry is left out and the new one added below,
    // so the child sees a single PATH. As the live environment is read, a variable set with setenv
    // before the call reaches the designer too.
    for (char** p = environ; *p; ++p) {
        const std::string strEntry = *p;
        if (!changes.count(strEntry.substr(0, strEntry.find('='))))
            env.push_back(strEntry);
    }
    for (const auto& [strName, strValue] : changes)
        env.push_back(strName + "=" + strValue);
    std::vector<char*> envPointers;
    for (std::string& entry : env)
        envPointers.push_back(entry.data());
    envPointers.push_back(nullptr);
    pid_t pid = -1;
    SRun run;
    // posix_spawn, unlike posix_spawnp, does not search PATH, so the designer still starts when a
    // test replaces PATH with a folder that does not exist.
    if (posix_spawn(&pid, TESSALY_DESIGNER, &actions, nullptr, pointers.data(), envPointers.data()) == 0) {
        int nStatus = 0;
        if (waitpid(pid, &nStatus, 0) == pid && WIFEXITED(nStatus))
            run.nStatus = WEXITSTATUS(nStatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read after waitpid, when the program has ended and its log is complete.
    std::ifstream in(strOutFile, std::ios::binary);
    run.strOut.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// UTIME_OMIT leaves the modification time alone, so a difference between two builds could come
// from the access time but not from a changed modification time.
void SetAccessTime(const CString& strPath, time_t nTime)
{
    const timespec times[2] = {{nTime, 0}, {0, UTIME_OMIT}};
    ASSERT_EQ(utimensat(AT_FDCWD, strPath.GetString(), times, 0), 0);
}

std::string ToString(const std::vector<BYTE>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The line's end is pinned by the CR LF the designer writes, its start is not: text in front of
// strLine on the same line still matches.
bool HasLine(const std::string& strOut, const std::string& strLine)
{
    return strOut.find(strLine + "\r\n") != std::string::npos;
}

// The order within a test is: change m_pConfig or add files, Build(), then the checks. Build() may
// be called again, and the document keeps the changes made before.
class DesignerSetupE2ETest : public ::testing::Test {
public:
    void SetUp() override
    {
        if (!fs::exists(std::string(TESSALY_SOURCE_DATA_DIR) + "/Data/w32wiz.da2"))
            GTEST_SKIP() << "the runtime stand-ins were not built (i686-w64-mingw32-gcc is missing)";
        ASSERT_TRUE(m_Document.OnNewDocument());
        m_Document.m_Parts.m_GlobalIncludes.RemoveAll();
        // The pointer leads into the document's own list, so a change made through it is part of
        // the project the next Build() saves. It must not be deleted here.
        m_pConfig = m_Document.m_Parts.m_BuildConfigs.GetFirst();
        ASSERT_NE(m_pConfig, nullptr);
        m_pConfig->m_OutputFolder = Path("output");
        m_pConfig->m_Filename = "mysetup.exe";
        // The contents cover the cases of a packer: data that shrinks well, a mix of both kinds,
        // random bytes that cannot shrink, and no data at all.
        AddFile("readme.txt", Compressible(30000));
        AddFile("bin/app.dll", Compressible(20000) + Random(20000, 2));
        AddFile("bin/packed.zip", Random(50000, 3));
        AddFile("empty.cfg", "");
    }

    CTempTree& Tree() const { return CPrivateHomeEnvironment::Tree(); }
    // Two tests never share project, source or output folders this way, though they share the
    // tree. Path("output") becomes the test's name followed by /output.
    std::string Folder() const { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    CString Path(const std::string& strName) const { return Tree().Path(Folder() + "/" + strName); }
    std::string Setup(const char* pszName = "mysetup.exe") const
    {
        return std::string(Path(std::string("output/") + pszName));
    }

    // Writes the source file and adds its entry to the document, whose list takes the allocated
    // pointer. The content is pushed in the same step, which keeps m_contents[i] the content of
    // archive file i. Subfolders matter for the source alone: bin/app.dll is installed to
    // %AppFolder% like readme.txt.
    void AddFile(const std::string& strName, const std::string& strContent)
    {
        auto* pEntry = new CSetupFileData;
        pEntry->m_FullName = Tree().Write(Folder() + "/files/" + strName, strContent);
        pEntry->m_FileName = GetNamePart(pEntry->m_FullName);
        pEntry->m_Source = GetFolderPart(pEntry->m_FullName);
        pEntry->m_Dest = "%AppFolder%";
        m_Document.m_Parts.m_ArchiveFiles.AddTail(pEntry);
        m_contents.push_back(strContent);
    }

    // Saves the project and builds it with the changes to the environment.
    SRun Build(const SEnvironment& changes = {})
    {
        // The project's folder is created before saving. The log goes to a file beside that
        // folder, the test's name with .out, so it cannot turn up among the output names. EXPECT
        // is used because ASSERT cannot leave a function that returns a value.
        const CString strProject = Path("app.ty8");
        fs::create_directories(fs::path(strProject.GetString()).parent_path());
        EXPECT_TRUE(m_Document.SaveProject(strProject, true));
        return RunDesigner({"/BUILD", "/STDOUT", strProject.GetString()}, Tree().Path(Folder() + ".out").GetString(),
                           changes);
    }

    petest::CToolResult Inspect() const { return petest::RunTool({TESSALY_SETUP_INSPECT, Setup()}); }

    // The project data of the setup and its segments, as one run of bytes after the header.
    Bytes ProjectData(size_t& nStart) const
    {
        // The offset handed back is where the header of the first part ends. It stays right for
        // the joined bytes because further parts are put behind the first.
        Bytes all = petest::ReadBytes(Setup());
        SHeader header;
        EXPECT_TRUE(ReadHeader(all, header));
        nStart = header.nEnd;
        // The executable counts as the first part, so the numbering starts at 2: mysetup.2,
        // mysetup.3 and on, up to the first number without a file. An unsegmented setup leaves the
        // loop at once.
        for (int n = 2; fs::exists(Setup(("mysetup." + std::to_string(n)).c_str())); ++n) {
            const Bytes part = petest::ReadBytes(Setup(("mysetup." + std::to_string(n)).c_str()));
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }

    // Each archive file's data, decoded by the outside decoder of the setup's method, equals its source.
    void ExpectFilesDecodeWithOutsideDecoders(int nType)
    {
        // The inspector runs inside the test here, not as a program, because the loop below needs
        // the parsed sizes and store flags and not just a verdict.
        CSetupInspector inspector;
        std::ostringstream report;
        ASSERT_TRUE(inspector.Inspect(Setup().c_str(), report)) << report.str();
        const std::vector<SArchiveFileData>& files = inspector.GetConfig().archiveFiles;
        // An ASSERT, as the loop indexes m_contents by the position in the setup's file list.
        ASSERT_EQ(files.size(), m_contents.size());
        size_t nAt = 0;
        const Bytes data = ProjectData(nAt);
        const std::string strNode =
            std::string(TESSALY_SOURCE_DATA_DIR) + "/../tools/npm/node_modules/node-pkware/dist/bin/explode.js";
        // The files lie back to back in the order of the configuration, so each start follows from
        // the sizes before it. With the header ending at 5000 and a first file of 1200 packed
        // bytes, that file takes 5000 to 6199 and the next starts at 6200.
        for (size_t i = 0; i < files.size(); ++i) {
            SCOPED_TRACE(files[i].strName.GetString());
            const Bytes packed(data.begin() + static_cast<long>(nAt),
                               data.begin() + static_cast<long>(nAt + files[i].nCompSize));
            // Moved on before the branches below, since two of them continue: a stored or skipped
            // file must still count towards the next start.
            nAt += files[i].nCompSize;
            if (files[i].bStoreOnly) {
                EXPECT_EQ(packed, ToBytes(m_contents[i]));
                continue;
            }
            CTempTree dir;
            petest::WriteBytes(dir.PathString("packed"), packed);
            // Without node or the package the content check of this file is passed over, but the
            // sizes are still added up and compared at the end.
            if (nType == COMPRESSION_TSY_NORMAL) {
                if (!fs::exists(strNode) || FindProgram("node").empty())
                    continue;  // node-pkware is installed by scripts/install-deps.sh
                ASSERT_EQ(petest::RunTool({FindProgram("node"), strNode, dir.PathString("packed"),
                                           "--output=" + dir.PathString("plain")})
                              .nExit,
                          0);
                EXPECT_EQ(petest::ReadBytes(dir.PathString("plain")), ToBytes(m_contents[i]));
            } else {
                // Two decoders must give the source back, the helper's and xz, so a stream that
                // just one of them tolerates does not pass.
                Bytes plain;
                ASSERT_TRUE(LzmaDecode(dir.PathString("packed"), plain));
                EXPECT_EQ(plain, ToBytes(m_contents[i]));
                const petest::CToolResult xz =
                    petest::RunTool({FindProgram("xz"), "--format=lzma", "-dc", dir.PathString("packed")});
                EXPECT_EQ(xz.strOut, m_contents[i]);
            }
        }
        // Catches bytes behind the last file, and sizes that add up to less or more than the data
        // there is.
        EXPECT_EQ(nAt, data.size()) << "the data ends with the last file";
    }

    std::vector<std::string> OutputNames() const
    {
        // Sorted because a directory iterator gives no particular order. A missing output folder
        // gives an empty list instead of an exception.
        std::vector<std::string> names;
        if (fs::exists(Path("output").GetString()))
            for (const auto& entry : fs::directory_iterator(Path("output").GetString()))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // This is one folder of the shared tree, not of the test, so whatever a build leaves in it
    // shows up in the later checks as well.
    bool TempFolderIsEmpty() const { return fs::is_empty(Tree().Native("temp")); }

    // A self-signed certificate in a PKCS#12 file with the password "pw", and its PEM form.
    void SignWithNewCertificate()
    {
        const std::string strOpenssl = FindProgram("openssl");
        // -nodes leaves the key without a passphrase, so the export below can read it without
        // asking. If either command fails, the ASSERT returns before the configuration is switched
        // to signing.
        ASSERT_EQ(
            petest::RunTool({strOpenssl, "req", "-x509", "-newkey", "rsa:2048", "-keyout", m_keys.PathString("key.pem"),
                             "-out", m_keys.PathString("cert.pem"), "-days", "2", "-nodes", "-subj", "/CN=Tessaly"})
                .nExit,
            0);
        ASSERT_EQ(
            petest::RunTool({strOpenssl, "pkcs12", "-export", "-out", m_keys.PathString("cert.pfx"), "-inkey",
                             m_keys.PathString("key.pem"), "-in", m_keys.PathString("cert.pem"), "-passout", "pass:pw"})
                .nExit,
            0);
        // The password in the arguments has to be the one given to the export above. Each call
        // makes a new key and certificate over the old ones, so builds to be compared byte by byte
        // must share one call.
        m_pConfig->m_CodeSignSetups = TRUE;
        m_pConfig->m_CodeSigningTool = 0;
        m_pConfig->m_CodeSignLocation = FindProgram("osslsigncode").c_str();
        m_pConfig->m_CodeSignCertificateFile = m_keys.PathString("cert.pfx").c_str();
        m_pConfig->m_Arguments = "/p pw";
    }
    // The certificate signed itself, so it is named as its own authority; no system store would
    // vouch for it.
    bool SignatureVerifies() const
    {
        return petest::RunTool(
                   {FindProgram("osslsigncode"), "verify", "-CAfile", m_keys.PathString("cert.pem"), "-in", Setup()})
                   .nExit == 0;
    }

    CDesignDoc m_Document;
    CBuildConfig* m_pConfig = nullptr;
    // The content of each archive file, in the order AddFile() put the entries into the document.
    std::vector<std::string> m_contents;
    // The keys have a tree of their own, away from the project and its output, so they do not
    // disturb the list of output names.
    CTempTree m_keys;
};

}  // namespace

TEST_F(DesignerSetupE2ETest, EachCompressionTypeBuildsASoundSetupWhoseFilesDecodeOutside)
{
    SKIP_WITHOUT_PROGRAM("lzma_alone");
    SKIP_WITHOUT_PROGRAM("xz");
    // The rounds share one document and one output folder, so each build replaces the setup of the
    // round before, and the name check also shows that nothing piles up.
    for (int nType : {COMPRESSION_TSY_NORMAL, COMPRESSION_LZMA_LOW, COMPRESSION_LZMA_HIGH}) {
        SCOPED_TRACE(nType);
        m_pConfig->m_CompressionType = CCompressionType(nType);
        const SRun run = Build();
        ASSERT_EQ(run.nStatus, 0) << run.strOut;
        EXPECT_TRUE(HasLine(run.strOut, "> Setup segment created: mysetup.exe"));
        const petest::CToolResult inspect = Inspect();
        EXPECT_EQ(inspect.nExit, 0) << inspect.strOut;
        ExpectFilesDecodeWithOutsideDecoders(nType);
        EXPECT_EQ(OutputNames(), std::vector<std::string>{"mysetup.exe"});
        EXPECT_TRUE(TempFolderIsEmpty());
    }
}

TEST_F(DesignerSetupE2ETest, ASegmentedSetupWithIconsAndPrimerFilesIsSound)
{
    // Asks for segments of 100 KB, which is less than the header with the icons and the primer
    // file needs.
    m_pConfig->m_SegmentSizeMode = 5;
    m_pConfig->m_CustomSegSize = 100;
    m_pConfig->m_CustomSegSizeMode = 1;
    m_pConfig->m_UseCustomIcon = TRUE;
    m_pConfig->m_CustomIconFile = CString(petest::Source("blue.ico"));
    m_pConfig->m_StampResources = TRUE;
    m_pConfig->m_ResourceFileVersion = "2.5";
    m_Document.m_Parts.m_ProjectData.m_MainWindowSettings.m_UseCustomIcon = 1;
    m_Document.m_Parts.m_ProjectData.m_MainWindowSettings.m_CustomIcon = CString(petest::Source("red.ico"));
    auto* pPrimer = new CPrimerFile;
    pPrimer->m_SourcePath = Tree().Write(Folder() + "/primer/pre.dll", Compressible(4000));
    m_Document.m_Parts.m_ProjectData.m_PrimerFiles.AddTail(pPrimer);
    // Random bytes do not shrink: with the 20000 and 50000 from SetUp, at least 370000 bytes of
    // data have to be spread over the segments.
    AddFile("bin/large.bin", Random(300000, 5));
    const SRun run = Build();
    ASSERT_EQ(run.nStatus, 0) << run.strOut;
    const petest::CToolResult inspect = Inspect();
    EXPECT_EQ(inspect.nExit, 0) << inspect.strOut;
    // The primer file is looked up by its own name, the icon by vlsetup.ico, a name the test
    // itself never gives.
    EXPECT_NE(inspect.strOut.find("\\pre.dll"), std::string::npos) << inspect.strOut;
    EXPECT_NE(inspect.strOut.find("vlsetup.ico"), std::string::npos) << inspect.strOut;
    // This test sets no compression type, so the decoder is chosen by the configuration's own.
    ExpectFilesDecodeWithOutsideDecoders(m_pConfig->m_CompressionType.GetType());
    // The header does not fit 100 KB: the segment size was raised to it.
    EXPECT_NE(run.strOut.find("\r\nWarning 7003: "), std::string::npos) << run.strOut;
    // The first part shows the raised segment size. It must exceed the 102400 bytes asked for, and
    // no other part may be larger than it.
    const ULONGLONG nSegment = fs::file_size(Setup());
    EXPECT_GT(nSegment, 100u * 1024);
    const std::vector<std::string> names = OutputNames();
    ASSERT_GE(names.size(), 3u);
    for (const std::string& strName : names)
        EXPECT_LE(fs::file_size(Setup(strName.c_str())), nSegment) << strName;
}

TEST_F(DesignerSetupE2ETest, ASignedSetupIsSoundAndItsSignatureVerifies)
{
    SKIP_WITHOUT_PROGRAM("osslsigncode");
    SKIP_WITHOUT_PROGRAM("openssl");
    SignWithNewCertificate();
    const SRun run = Build();
    ASSERT_EQ(run.nStatus, 0) << run.strOut;
    EXPECT_TRUE(HasLine(run.strOut, "Code signing setup..."));
    // The password is looked for in two forms: followed by a closing quote, and as the argument
    // pair from the configuration.
    EXPECT_EQ(run.strOut.find("pw\""), std::string::npos);
    EXPECT_EQ(run.strOut.find("/p pw"), std::string::npos) << "the signing command line stays out of the log";
    const petest::CToolResult inspect = Inspect();
    EXPECT_EQ(inspect.nExit, 0) << inspect.strOut;
    EXPECT_TRUE(SignatureVerifies());
}

TEST_F(DesignerSetupE2ETest, TwoBuildsWithTheSameSourceDateEpochAreByteIdenticalSignedOrNot)
{
    SKIP_WITHOUT_PROGRAM("lzma_alone");
    // Set in this process; RunDesigner() copies the environment on each call, so both builds get
    // the same epoch.
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    m_pConfig->m_CompressionType = CCompressionType(COMPRESSION_LZMA_LOW);
    for (bool bSigned : {false, true}) {
        SCOPED_TRACE(bSigned);
        if (bSigned) {
            // Leaves out the signed round alone; the unsigned comparison has already counted by
            // then.
            if (FindProgram("osslsigncode").empty() || FindProgram("openssl").empty())
                continue;
            // Made once for both builds: a new key for the second would change the signature and
            // with it the bytes.
            SignWithNewCertificate();
        }
        std::vector<Bytes> setups;
        // The first round sets the access time 1800000000 and the second 1800000100, so an access
        // time recorded in the setup would make the two differ.
        for (int i = 0; i < 2; ++i) {
            // Reading a file moves its access time; the second build must not record the move.
            SetAccessTime(Tree().Path(Folder() + "/files/readme.txt"), 1800000000 + 100 * i);
            const SRun run = Build();
            ASSERT_EQ(run.nStatus, 0) << run.strOut;
            setups.push_back(petest::ReadBytes(Setup()));
        }
        // The lengths are compared first to give a readable message. The contents go through
        // EXPECT_TRUE, which does not print two whole setups on a mismatch.
        ASSERT_EQ(setups[0].size(), setups[1].size());
        EXPECT_TRUE(setups[0] == setups[1]);
    }
    unsetenv("SOURCE_DATE_EPOCH");
}

TEST_F(DesignerSetupE2ETest, BuildsByOtherUsersWithOtherFoldersAreByteIdenticalAndHoldNoneOfTheirFolders)
{
    SKIP_WITHOUT_PROGRAM("lzma_alone");
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    m_pConfig->m_CompressionType = CCompressionType(COMPRESSION_LZMA_LOW);
    // A value that itself names a folder variable: it must reach the setup as written, not
    // expanded to the folder of whoever builds.
    m_Document.m_Parts.m_SessionVars.SetValue("%Docs%", "%MyDocumentsFolder%\\Docs", SESSIONVAR_CUSTOM);
    std::vector<Bytes> setups;
    for (const std::string strUser : {"alicebuild", "bobbuild"}) {
        SCOPED_TRACE(strUser);
        const std::string strHome = Tree().MakeFolder(Folder() + "/" + strUser + "-home").Str();
        const std::string strTemp = Tree().MakeFolder(Folder() + "/" + strUser + "-tmp").Str();
        // Just the variables of the user change; the project and its source files stay where they
        // are, so a difference in the bytes must come from the user's surroundings.
        const SRun run = Build({{"HOME", strHome},
                                {"TMPDIR", strTemp},
                                {"USER", strUser},
                                {"LOGNAME", strUser},
                                {"XDG_CONFIG_HOME", strHome + "/.config"},
                                {"XDG_DATA_HOME", strHome + "/.local/share"}});
        ASSERT_EQ(run.nStatus, 0) << run.strOut;
        CSetupInspector inspector;
        std::ostringstream report;
        ASSERT_TRUE(inspector.Inspect(Setup().c_str(), report)) << report.str();
        // Both the raw setup and the configuration bytes from the inspector are searched, since a
        // packed string would not be found in the raw file.
        const std::string strSetup = ToString(petest::ReadBytes(Setup()));
        const std::string strConfig = ToString(inspector.GetConfigBytes());
        // The user's name is part of both folder names, as in alicebuild-home, so the last search
        // also finds a fragment of either path. The folders come first to name the culprit more
        // exactly.
        for (const std::string& strNeedle : {strHome, strTemp, strUser}) {
            SCOPED_TRACE(strNeedle);
            EXPECT_EQ(strSetup.find(strNeedle), std::string::npos);
            EXPECT_EQ(strConfig.find(strNeedle), std::string::npos);
        }
        // Also proves that the searched bytes hold readable project text, without which the
        // searches above would pass on anything.
        EXPECT_NE(strConfig.find("%MyDocumentsFolder%\\Docs"), std::string::npos) << "the project's own values stay";
        setups.push_back(petest::ReadBytes(Setup()));
    }
    unsetenv("SOURCE_DATE_EPOCH");
    ASSERT_EQ(setups[0].size(), setups[1].size());
    EXPECT_TRUE(setups[0] == setups[1]);
}

TEST_F(DesignerSetupE2ETest, FailuresGiveTheirErrorLineAndStatusOneAndKeepTheSetupBefore)
{
    SKIP_WITHOUT_PROGRAM("osslsigncode");
    SKIP_WITHOUT_PROGRAM("openssl");
    // A good build first, with the settings from SetUp: its bytes are what each failing build must
    // leave in place.
    ASSERT_EQ(Build().nStatus, 0);
    const Bytes before = petest::ReadBytes(Setup());
    // One way to fail: arrange changes the fixture, pszPath replaces PATH unless it is null, and
    // strErrorStart is the fixed start of the error line, as the rest depends on the machine.
    struct SRow {
        const char* pszCase;
        std::function<void(DesignerSetupE2ETest&)> arrange;
        const char* pszPath;
        std::string strErrorStart;
    };
    const SRow rows[] = {
        {"no LZMA compressor",
         [](DesignerSetupE2ETest& t) { t.m_pConfig->m_CompressionType = CCompressionType(COMPRESSION_LZMA_LOW); },
         "/nonexistent", "Error 2091: LZMA executable not found: "},
        {"a signature that fails",
         [](DesignerSetupE2ETest& t) {
             // The rows work on the same document, so the LZMA type set by the row before is still
             // there and has to be taken back, or this row would depend on the compressor.
             t.m_pConfig->m_CompressionType = CCompressionType(COMPRESSION_TSY_NORMAL);
             t.SignWithNewCertificate();
             // Must follow SignWithNewCertificate(), which sets the right password.
             t.m_pConfig->m_Arguments = "/p wrong";
         },
         nullptr, "Error 4304: Execute program error executing code signing tool - 0 ("},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszCase);
        row.arrange(*this);
        const SRun run = row.pszPath ? Build({{"PATH", row.pszPath}}) : Build();
        EXPECT_EQ(run.nStatus, 1) << run.strOut;
        // The leading CR LF demands that the error stands at the start of a line.
        EXPECT_NE(run.strOut.find("\r\n" + row.strErrorStart), std::string::npos) << run.strOut;
        EXPECT_NE(run.strOut.find("\r\nBuild failed - "), std::string::npos);
        EXPECT_EQ(petest::ReadBytes(Setup()), before) << "the setup of the build before stays";
        EXPECT_EQ(OutputNames(), std::vector<std::string>{"mysetup.exe"}) << "no part of a new setup is left";
        EXPECT_TRUE(TempFolderIsEmpty());
    }
}
