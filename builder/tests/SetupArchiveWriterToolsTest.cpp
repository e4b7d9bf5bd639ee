/*
 * Runs the archive writer against the external programs it starts: the executable packer and the
 * code signing tools. Where only the command line or the exit code matters, a shell script stands
 * in for the program and the test reads back the arguments it recorded. Where the signature
 * matters, a throwaway certificate is made with openssl, the real osslsigncode signs with it, and
 * the result is verified against that certificate. Configuration and environment are set on the
 * world before Init, and a change made later is followed by another Init. The tests of a whole
 * setup call CreateArchiveFile, WriteHeader, GenerateSetupExecutable, SignSetupFile and
 * CommitOutput in that order and then read the finished file.
 */
#include "builder/tests/WriterTestSupport.h"

#include <sys/stat.h>

using namespace writertest;

namespace {

// A shell script that records its arguments, one a line, and exits with the code.
CString FakeTool(CWriterWorld& world, const std::string& strName, int nExit)
{
    // The script writes to its own path plus ".args", so tools with different names keep separate
    // records and a second run replaces the first. Since "$@" is quoted, an argument holding a
    // space stays on one line, which lets a test see how the command line was split.
    const CString strPath = world.m_tree.Write("bin/" + strName,
                                               "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.args\"\nexit " +
                                                   std::to_string(nExit) + "\n");
    // The script is started by its path, which needs the execute bit that a newly written text
    // file does not normally have.
    std::filesystem::permissions(strPath.Str(), std::filesystem::perms::owner_all);
    return strPath;
}

std::string RecordedArgs(const CString& strTool)
{
    // A tool that never ran has left no record. The stream then fails to open and the result is an
    // empty string, so the caller's comparison fails with a readable difference.
    std::ifstream in(strTool.Str() + ".args");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A self-signed certificate, as a PKCS#12 file with a password and as PEM certificate and key.
struct SCertificate {
    // These are paths inside the tree handed to MakeCertificate, not the contents of the files.
    std::string strPfx, strCert, strKey;
};

bool MakeCertificate(const CTempTree& dir, SCertificate& cert)
{
    cert = {dir.PathString("cert.pfx"), dir.PathString("cert.pem"), dir.PathString("key.pem")};
    const std::string strOpenssl = FindProgram("openssl");
    // With -nodes the key is stored unencrypted, so neither the export below nor a signing run
    // with the PEM pair stops to ask for a passphrase.
    petest::CToolResult req =
        petest::RunTool({strOpenssl, "req", "-x509", "-newkey", "rsa:2048", "-keyout", cert.strKey, "-out",
                         cert.strCert, "-days", "2", "-nodes", "-subj", "/CN=Tessaly Test"});
    // The export reads the key and the certificate that the first command wrote, so it has to come
    // second. The password holds a space: a test that passes it through m_Arguments must quote it,
    // or it arrives as two arguments.
    petest::CToolResult p12 = petest::RunTool({strOpenssl, "pkcs12", "-export", "-out", cert.strPfx, "-inkey",
                                               cert.strKey, "-in", cert.strCert, "-passout", "pass:secret word"});
    return req.nExit == 0 && p12.nExit == 0;
}

bool Verifies(const std::string& strFile, const SCertificate& cert)
{
    // A self-signed certificate is its own issuer, so giving it as the CA file completes the
    // chain. Exit code 0 therefore means that the file carries a signature made with this
    // certificate.
    return petest::RunTool({FindProgram("osslsigncode"), "verify", "-CAfile", cert.strCert, "-in", strFile}).nExit == 0;
}

// A launcher with data after its last section, as a setup file is.
CString SetupLikeFile(CWriterWorld& world)
{
    Bytes image = petest::ReadBytes(petest::Fixture("sample-last.exe"));
    const std::string strTail = Random(3000);
    image.insert(image.end(), strTail.begin(), strTail.end());
    // Callers list the "out" folder after signing and expect this one name in it.
    WriteFile(world.m_tree.Native("out/setup.exe"), image);
    return world.m_tree.Path("out/setup.exe");
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // The iterator returns entries in no fixed order, hence the sort below. It throws when the
    // folder does not exist, so an empty result means a folder that is there and has nothing in
    // it.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Goes through the three outcomes in turn: no packer found gives 4200, a packer that exits with 0
// gives 0, and one that exits with 3 gives 4201.
TEST(SetupArchiveWriterToolsTest, ThePackerRunsWithBestAndTheFileAndItsFailureIsAnError)
{
    CWriterWorld world;
    world.Init();
    EXPECT_EQ(world.m_writer.UpxPackFile(world.m_tree.Path("runtime.exe")), 4200);
    EXPECT_EQ(world.m_output.m_errors.back().strText, "Error UPX executable not found.");

    world.m_environment.strPackerPath = FakeTool(world, "upx", 0);
    world.Init();
    // The script only records its arguments, so the file need not exist. The space in "a dir"
    // shows that the path reaches the packer as a single argument.
    EXPECT_EQ(world.m_writer.UpxPackFile(world.m_tree.Path("a dir/runtime.exe")), 0);
    EXPECT_EQ(RecordedArgs(world.m_environment.strPackerPath),
              "--best\n" + world.m_tree.Path("a dir/runtime.exe").Str() + "\n");

    world.m_environment.strPackerPath = FakeTool(world, "upx-failing", 3);
    world.Init();
    EXPECT_EQ(world.m_writer.UpxPackFile(world.m_tree.Path("runtime.exe")), 4201);
    // The number in parentheses is the exit code of the packer, here the 3 passed to FakeTool.
    EXPECT_EQ(world.m_output.m_errors.back().strText, "Error UPX compression failed - 0 (3)");
}

// The order under test is tool (4300), certificate (4301), private key (4302), file to sign
// (4303). In each row the expected number belongs to the first piece that is missing, even when
// later ones are missing too.
TEST(SetupArchiveWriterToolsTest, TheSigningChecksStopAtTheFirstMissingPiece)
{
    struct {
        const char* pszCase;
        // Goes into m_CodeSigningTool. The rows for 4302 use 1; with 0 ("no file") and 2 ("another
        // tool skips the key") the check goes past a missing key and ends at 4303.
        int nTool;
        // The plain flag says whether the file exists, the flag ending in Set whether the
        // configuration names it. A name without a file gives "does not exist", no name at all
        // gives "not defined". Without the Set flag the plain one is not looked at.
        bool bTool, bCertificate, bCertificateSet, bKey, bKeySet, bFile;
        // With "/x" here, tool 1 gets as far as 4303 although neither a certificate nor a key is
        // configured.
        const char* pszArguments;
        int nError;
        const char* pszText;  // after the tree's root, "<root>" stands for it
    } const rows[] = {
        {"no tool", 0, false, true, true, true, true, true, "", 4300,
         "Code sign tool executable does not exist: <root>/bin/sign\r\n"},
        {"no certificate file", 0, true, false, true, true, true, true, "", 4301,
         "Code signing certificate file does not exist: <root>/c.pfx\r\n"},
        {"no certificate", 0, true, false, false, true, true, true, "", 4301,
         "Code signing certificate not defined.\r\n"},
        {"no key file", 1, true, true, true, false, true, true, "", 4302,
         "Code sign private key file does not exist: <root>/k.pvk\r\n"},
        {"no key", 1, true, true, true, false, false, true, "", 4302, "Code sign private key not defined.\r\n"},
        {"no file", 0, true, true, true, false, false, false, "", 4303,
         "Code sign output file does not exist: <root>/out/setup.exe\r\n"},
        {"arguments stand in for both", 1, true, false, false, false, false, false, "/x", 4303, nullptr},
        {"another tool skips the key", 2, true, true, true, false, true, false, "", 4303, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CWriterWorld world;
        world.m_config.m_CodeSignSetups = TRUE;
        world.m_config.m_CodeSigningTool = row.nTool;
        // Without the tool its path is still configured, but nothing is written there, so the
        // message can name the missing file.
        world.m_config.m_CodeSignLocation = row.bTool ? FakeTool(world, "sign", 0) : world.m_tree.Path("bin/sign");
        if (row.bCertificateSet)
            world.m_config.m_CodeSignCertificateFile =
                row.bCertificate ? world.m_tree.Write("c.pfx") : world.m_tree.Path("c.pfx");
        if (row.bKeySet)
            world.m_config.m_CodeSignPVKFile = row.bKey ? world.m_tree.Write("k.pvk") : world.m_tree.Path("k.pvk");
        world.m_config.m_Arguments = row.pszArguments;
        world.Init();
        const CString strFile = row.bFile ? world.m_tree.Write("out/setup.exe") : world.m_tree.Path("out/setup.exe");
        EXPECT_EQ(world.m_writer.CodeSignFile(strFile), row.nError);
        ASSERT_FALSE(world.m_output.m_errors.empty());
        // Rows without a text check only the number. Reaching 4303 is what they are about, since
        // it shows that the certificate and key checks were passed.
        if (row.pszText) {
            std::string strText = row.pszText;
            // The root of the tree is known only at run time, so the marker, six characters long,
            // is replaced here. Texts without the marker are compared as they stand.
            if (const size_t nAt = strText.find("<root>"); nAt != std::string::npos)
                strText.replace(nAt, 6, world.m_tree.Root().Str());
            EXPECT_EQ(world.m_output.m_errors.back().strText, strText);
        }
    }
}

// The expected order is the verb, the certificate after /f, the description after /d, the
// configured arguments, and the file last. "/p secret" is split at its space into two arguments,
// while "my cert.pfx" and "My Setup" keep theirs and stay whole.
TEST(SetupArchiveWriterToolsTest, AToolOfTheConfiguredFormGetsItsCommandLineAndAFailureIsAnError)
{
    CWriterWorld world;
    world.m_config.m_CodeSignSetups = TRUE;
    world.m_config.m_CodeSignLocation = FakeTool(world, "signtool", 0);
    world.m_config.m_CodeSignCertificateFile = world.m_tree.Write("my cert.pfx");
    world.m_config.m_CodeSignDescription = "My Setup";
    world.m_config.m_Arguments = "/p secret";
    world.Init();
    const CString strFile = world.m_tree.Write("out/setup.exe");
    ASSERT_EQ(world.m_writer.CodeSignFile(strFile), 0);
    EXPECT_EQ(RecordedArgs(world.m_config.m_CodeSignLocation),
              "sign\n/f\n" + world.m_tree.Path("my cert.pfx").Str() + "\n/d\nMy Setup\n/p\nsecret\n" + strFile.Str() +
                  "\n");
    for (const std::string& line : world.m_output.m_lines)
        EXPECT_EQ(line.find("secret"), std::string::npos) << "the command line never reaches the log";

    // The same file and settings are used again with a tool that exits with 2, so the tool's exit
    // code alone accounts for 4304. The code shows up in parentheses in the message.
    world.m_config.m_CodeSignLocation = FakeTool(world, "signtool-failing", 2);
    world.Init();
    EXPECT_EQ(world.m_writer.CodeSignFile(strFile), 4304);
    EXPECT_EQ(world.m_output.m_errors.back().strText, "Execute program error executing code signing tool - 0 (2)\r\n");
}

// Signs a launcher with trailing data once in each form and then looks at what surrounds the
// signature: the permission bits, the folders and the log.
TEST(SetupArchiveWriterToolsTest, OsslsigncodeSignsInBothFormsKeepingTheFileModeAndLeavingNothingBehind)
{
    PE_SKIP_WITHOUT_FIXTURES();
    SKIP_WITHOUT_PROGRAM("osslsigncode");
    SKIP_WITHOUT_PROGRAM("openssl");
    CTempTree keys;
    SCertificate cert;
    ASSERT_TRUE(MakeCertificate(keys, cert));
    // Form 0 gets the PKCS#12 file, with its password in the arguments. Form 1 gets the PEM
    // certificate and a separate key and needs no arguments, because that key is not encrypted.
    struct {
        int nTool;
        std::string strCertificate, strKey, strArguments;
    } const rows[] = {
        {0, cert.strPfx, "", "/p \"secret word\" /fd sha256"},
        {1, cert.strCert, cert.strKey, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nTool);
        CWriterWorld world;
        world.m_config.m_CodeSignSetups = TRUE;
        world.m_config.m_CodeSigningTool = row.nTool;
        world.m_config.m_CodeSignLocation = FindProgram("osslsigncode").c_str();
        world.m_config.m_CodeSignCertificateFile = row.strCertificate.c_str();
        world.m_config.m_CodeSignPVKFile = row.strKey.c_str();
        world.m_config.m_CodeSignDescription = "Tessaly test setup";
        world.m_config.m_Arguments = row.strArguments.c_str();
        world.Init();
        const CString strFile = SetupLikeFile(world);
        // The mode is set before signing. If signing replaced the file by a new one created with,
        // say, 0644, the comparison below would fail.
        chmod(strFile.GetString(), 0640);
        // On failure the first logged error is printed. The test for an empty list comes first
        // because element 0 may not be read when nothing was logged.
        ASSERT_EQ(world.m_writer.CodeSignFile(strFile), 0)
            << (world.m_output.m_errors.empty() ? "" : world.m_output.m_errors[0].strText);
        EXPECT_TRUE(Verifies(strFile.Str(), cert));
        struct stat st;
        ASSERT_EQ(stat(strFile.GetString(), &st), 0);
        // The mask 07777 removes the file type from st_mode and leaves the permission bits.
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        // A temporary file left behind would appear as a second name in "out", or as the first one
        // in "build".
        EXPECT_EQ(FolderNames(world.m_tree.Native("out")), std::vector<std::string>{"setup.exe"});
        EXPECT_EQ(FolderNames(world.m_tree.Native("build")), std::vector<std::string>{});
        for (const std::string& line : world.m_output.m_lines)
            EXPECT_EQ(line.find("secret"), std::string::npos);
    }
}

// Covers two ways to fail: a signing run that cannot open the certificate, and an option that is
// refused by name.
TEST(SetupArchiveWriterToolsTest, AFailedSignatureFailsAndLeavesTheFileAsItWas)
{
    PE_SKIP_WITHOUT_FIXTURES();
    SKIP_WITHOUT_PROGRAM("osslsigncode");
    SKIP_WITHOUT_PROGRAM("openssl");
    CTempTree keys;
    SCertificate cert;
    ASSERT_TRUE(MakeCertificate(keys, cert));
    CWriterWorld world;
    world.m_config.m_CodeSignSetups = TRUE;
    world.m_config.m_CodeSignLocation = FindProgram("osslsigncode").c_str();
    world.m_config.m_CodeSignCertificateFile = cert.strPfx.c_str();
    // The PKCS#12 file was exported with the password "secret word", so this one cannot open it.
    // The result is 4304, the same number as for any signing tool that exits with an error in
    // these tests.
    world.m_config.m_Arguments = "/p wrong";
    world.Init();
    const CString strFile = SetupLikeFile(world);
    // The whole content is kept for the comparison, so a partly rewritten file would be noticed as
    // well as a replaced one.
    const Bytes before = petest::ReadBytes(strFile.Str());
    EXPECT_EQ(world.m_writer.CodeSignFile(strFile), 4304);
    EXPECT_EQ(petest::ReadBytes(strFile.Str()), before);
    EXPECT_EQ(FolderNames(world.m_tree.Native("out")), std::vector<std::string>{"setup.exe"});

    // "secret" is not the password of the file either, yet the result is 4305 and not 4304: the
    // option is refused before a wrong password can make a difference.
    world.m_config.m_Arguments = "/p secret /sha1 ABCD";
    world.Init();
    EXPECT_EQ(world.m_writer.CodeSignFile(strFile), 4305);
    EXPECT_EQ(world.m_output.m_errors.back().strText,
              "Code signing option cannot be passed to osslsigncode: /sha1\r\n");
}

// Builds a complete signed setup, then takes it apart to check the signature of the whole, the
// recorded size and the signature of the runtime inside.
TEST(SetupArchiveWriterToolsTest, SigningTheSetupWritesItsSizeIntoTheSignedSizeFieldFirst)
{
    PE_SKIP_WITHOUT_FIXTURES();
    SKIP_WITHOUT_PROGRAM("osslsigncode");
    SKIP_WITHOUT_PROGRAM("openssl");
    CTempTree keys;
    SCertificate cert;
    ASSERT_TRUE(MakeCertificate(keys, cert));
    CWriterWorld world;
    world.m_config.m_CodeSignSetups = TRUE;
    world.m_config.m_CodeSignLocation = FindProgram("osslsigncode").c_str();
    world.m_config.m_CodeSignCertificateFile = cert.strPfx.c_str();
    world.m_config.m_Arguments = "/p \"secret word\"";
    world.Init();
    world.m_tree.Write("build/VLDATA.DAT", Compressible(2000));
    ASSERT_EQ(world.m_writer.CreateArchiveFile(), 0);
    ASSERT_EQ(world.m_writer.WriteHeader(), 0) << world.m_output.m_errors.front().strText;
    EXPECT_TRUE(world.m_output.HasLine("> Code signing Launcher"));
    EXPECT_TRUE(world.m_output.HasLine("> Code signing setup runtime"));
    // The argument is the size of the header file on disk, so WriteHeader must have succeeded
    // first.
    ASSERT_EQ(
        world.m_writer.GenerateSetupExecutable(std::filesystem::file_size(world.m_writer.GetHeaderFilePath().Str())),
        0);
    // Taken between generating and signing, because the signature makes the file longer. The
    // header field read at the end must hold this length, not that of the finished file.
    const ULONGLONG nUnsigned = std::filesystem::file_size(world.m_writer.GetSetupTempPath().Str());
    ASSERT_EQ(world.m_writer.SignSetupFile(), 0);
    EXPECT_FALSE(std::filesystem::exists(world.m_tree.Native("out/setup.exe"))) << "in place only after the commit";
    // Until this call the setup exists only under GetSetupTempPath, and that is the file
    // SignSetupFile works on.
    ASSERT_EQ(world.m_writer.CommitOutput(), 0);
    const std::string strSetup = world.m_tree.Native("out/setup.exe").string();
    EXPECT_TRUE(Verifies(strSetup, cert));
    SHeader layout;
    ASSERT_TRUE(ReadHeader(petest::ReadBytes(strSetup), layout));
    EXPECT_EQ(layout.nSignedSize, nUnsigned);
    // The runtime lies scrambled inside the setup, so it is restored and written out as a file of
    // its own before the signing tool can check it.
    petest::WriteBytes(world.m_tree.Native("runtime.exe").string(), Unscramble(layout.runtime));
    EXPECT_TRUE(Verifies(world.m_tree.Native("runtime.exe").string(), cert)) << "the runtime is signed too";
}

// Signing is not configured in this test, but SignSetupFile is still called in its usual place and
// returns 0.
TEST(SetupArchiveWriterToolsTest, TheLaunchersChecksumCoversTheWholeSetupFile)
{
    PE_SKIP_WITHOUT_FIXTURES();
    CWriterWorld world;
    world.Init();
    world.m_tree.Write("build/VLDATA.DAT", Compressible(2000));
    ASSERT_EQ(world.m_writer.CreateArchiveFile(), 0);
    ASSERT_EQ(world.m_writer.WriteHeader(), 0) << world.m_output.m_errors.front().strText;
    ASSERT_EQ(
        world.m_writer.GenerateSetupExecutable(std::filesystem::file_size(world.m_writer.GetHeaderFilePath().Str())),
        0);
    ASSERT_EQ(world.m_writer.SignSetupFile(), 0);
    ASSERT_EQ(world.m_writer.CommitOutput(), 0);
    const Bytes setup = petest::ReadBytes(world.m_tree.Native("out/setup.exe").string());
    SHeader layout;
    ASSERT_TRUE(ReadHeader(setup, layout));
    // Without data after the launcher, a checksum over the launcher alone would equal one over the
    // whole file, and the last comparison could not tell them apart.
    ASSERT_GT(setup.size(), layout.nLauncherSize) << "data follows the launcher";
    // The checksum field is four bytes wide and has to lie entirely inside the launcher part.
    ASSERT_LT(CheckSumFieldOffset(setup) + 4, layout.nLauncherSize);
    // The expected value is computed over every byte of the finished setup, the data after the
    // launcher included.
    EXPECT_EQ(Get32(setup, CheckSumFieldOffset(setup)), IndependentPECheckSum(setup));
}

TEST(SetupArchiveWriterToolsTest, ASignedSizeThatCannotBeWrittenFailsTheBuildBeforeSigning)
{
    // Permission bits do not stop root from writing, so the read-only file below would cause no
    // error.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes to read-only files";
    CWriterWorld world;
    world.m_config.m_CodeSignSetups = TRUE;
    world.m_config.m_CodeSignLocation = FakeTool(world, "sign", 0);
    world.m_config.m_Arguments = "/x";
    world.Init();
    world.m_tree.Write("build/VLDATA.ARC", Random(500));
    // WriteArchive alone produces the temporary setup here; no header is written and no launcher
    // data is read back.
    ASSERT_EQ(world.m_writer.WriteArchive(world.m_tree.Path("out"), "setup.exe", 0), 0);
    // Signing starts by writing the size into this file, and mode 0444 makes exactly that write
    // fail.
    chmod(world.m_writer.GetSetupTempPath().GetString(), 0444);
    EXPECT_EQ(world.m_writer.SignSetupFile(), 3041);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and leaves open what follows the path. The message names the final path, although the file
    // that could not be written is the temporary one.
    EXPECT_EQ(world.m_output.m_errors.back().strText.rfind("Could not write the signed size into the setup file: " +
                                                               world.m_tree.Path("out/setup.exe").Str(),
                                                           0),
              0u);
    // The line that announces signing must be absent, which shows that the step ended before the
    // tool's turn.
    EXPECT_FALSE(world.m_output.HasLine("Code signing setup..."));
}
