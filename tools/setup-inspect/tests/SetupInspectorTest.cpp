/*
 * Runs the inspector over setups written to temporary directories and checks its verdict and
 * report. A CSetupAssembler, small from MinimalSetup or filled from a project by AssembleProject,
 * is written to disk, and the local Inspect helpers read it back and split the report into
 * verdict, text and fault. Damage is done either to the assembler before it writes or to the bytes
 * and files afterwards. Where a row gives a fault text, that text is matched too, so a setup
 * rejected for another reason does not pass.
 */
#include "tools/setup-inspect/SetupInspector.h"

#include "platform/tests/PETestTools.h"
#include "tools/setup-inspect/tests/ConfigItems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using namespace setuptest;
namespace fs = std::filesystem;

namespace {

// What one inspection gave. strFault stays empty when the report has no fault, and otherwise runs
// from the first fault to the end of the report, not just to the end of its line.
struct SOutcome {
    bool bSound = false;
    std::string strReport;
    std::string strFault;  // the text after "Fault: "
};

// Uses a new inspector for each call, so nothing carries over between the cases of a test.
SOutcome Inspect(const std::string& strPath)
{
    CSetupInspector inspector;
    std::ostringstream report;
    SOutcome outcome;
    outcome.bSound = inspector.Inspect(strPath.c_str(), report);
    outcome.strReport = report.str();
    size_t nFault = outcome.strReport.find("Fault: ");
    // The 7 is the length of "Fault: ", so a changed prefix needs both places changed.
    if (nFault != std::string::npos)
        outcome.strFault = outcome.strReport.substr(nFault + 7);
    return outcome;
}

// Writes the setup into a directory of its own and inspects it there. The directory object has to
// outlive the inner call, which it does because the return value is computed before dir goes out
// of scope.
SOutcome Inspect(const CSetupAssembler& setup)
{
    CTempTree dir;
    return Inspect(setup.Write(dir.NativeRoot().string()));
}

Bytes ReadAll(const std::string& strPath)
{
    return petest::ReadBytes(strPath);
}

void WriteAll(const std::string& strPath, const Bytes& bytes)
{
    petest::WriteBytes(strPath, bytes);
}

}  // namespace

TEST(SetupInspectorTest, ASmallSetupOfEachCompressionTypeIsSound)
{
    for (int nType : {0, 1, 2}) {
        SCOPED_TRACE(nType);
        CSetupAssembler setup = MinimalSetup(nType);
        // MinimalSetup brings one header file, so the icon becomes the second; the count of 2 and
        // the entry "2 vlsetup.ico:" below depend on that.
        setup.m_headerFiles.push_back({"vlsetup.ico", ToBytes(std::string(300, 'i'))});
        SOutcome outcome = Inspect(setup);
        EXPECT_TRUE(outcome.bSound) << outcome.strReport;
        EXPECT_NE(outcome.strReport.find("Header files: 2"), std::string::npos) << outcome.strReport;
        EXPECT_NE(outcome.strReport.find("2 vlsetup.ico:"), std::string::npos) << outcome.strReport;
        EXPECT_NE(outcome.strReport.find("Result: sound"), std::string::npos);
    }
}

TEST(SetupInspectorTest, TheReportGivesTheHeaderFieldsAndTheBuildTime)
{
    CSetupAssembler setup = MinimalSetup();
    SOutcome outcome = Inspect(setup);
    ASSERT_TRUE(outcome.bSound) << outcome.strReport;
    // The expected offsets are derived from the assembler's parts, not written as numbers: the
    // marker starts where the launcher ends, and the runtime starts 34 bytes after that, behind
    // the marker and the fixed fields.
    const size_t nLauncher = setup.m_launcher.size();
    for (const std::string& strLine :
         {"Launcher: 32-bit PE image, 3 sections, ends at offset " + std::to_string(nLauncher),
          "Setup data marker: offset " + std::to_string(nLauncher), std::string("Multi-segment flag: 0"),
          std::string("Compression type: 0 TSY_NORMAL"), std::string("Signed size: 0 (not signed)"),
          "Setup runtime: " + std::to_string(setup.m_runtime.size()) + " bytes at offset " +
              std::to_string(nLauncher + 34),
          "Setup header: ends at offset " + std::to_string(setup.HeaderEnd()),
          std::string("build time: 1700000000 (2023-11-14 22:13:20 UTC)"), std::string("Project data: 0 bytes")}) {
        EXPECT_NE(outcome.strReport.find(strLine), std::string::npos) << strLine << "\n" << outcome.strReport;
    }
}

TEST(SetupInspectorTest, AWholeProjectIsSoundAndItsDataChecked)
{
    for (int nType : {0, 1, 2}) {
        SCOPED_TRACE(nType);
        SOutcome outcome = Inspect(AssembleProject(SampleProject(), nType));
        EXPECT_TRUE(outcome.bSound) << outcome.strReport;
        EXPECT_NE(outcome.strReport.find("screens before installing: 2"), std::string::npos) << outcome.strReport;
        EXPECT_NE(outcome.strReport.find(": match"), std::string::npos) << outcome.strReport;
        // The three files include the one that is stored without compression, so the count has to
        // be 3 for each compression type.
        EXPECT_NE(outcome.strReport.find("Archive files: 3 decode"), std::string::npos) << outcome.strReport;
    }
}

TEST(SetupInspectorTest, TheReportGivesTheScriptsOfTheProjectsEventsOnOneLineEach)
{
    STestProject project = SampleProject();
    project.eventScripts = {{"On Startup", "Dialog.Message(\"Hi\", \"there\")\r\nx = 1"}, {"On Shutdown", ""}};
    const SOutcome outcome = Inspect(AssembleProject(project));
    ASSERT_TRUE(outcome.bSound) << outcome.strReport;
    // CR LF in the script becomes the two visible characters \n. The real newline that closes the
    // expected text proves that the line ends with the script.
    EXPECT_NE(outcome.strReport.find("  project event \"On Startup\": Dialog.Message(\"Hi\", \"there\")\\nx = 1\n"),
              std::string::npos)
        << outcome.strReport;
    EXPECT_EQ(outcome.strReport.find("project event \"On Shutdown\""), std::string::npos);  // no script, no line
}

TEST(SetupInspectorTest, TheReportGivesTheScriptsOfTheUninstallersEventsOnOneLineEach)
{
    STestProject project = SampleProject();
    // "On Startup" and "On Shutdown" have empty scripts here, which the checks further down expect
    // to leave no trace in the report.
    project.uninstallEventScripts = {
        {"On Post Uninstall", "Dialog.Message(\"Bye\", \"gone\")\r\n\tx = 2"}, {"On Startup", ""}, {"On Shutdown", ""}};
    project.eventScripts = {{"On Post Install", "y = 3"}};
    const SOutcome outcome = Inspect(AssembleProject(project));
    ASSERT_TRUE(outcome.bSound) << outcome.strReport;
    // Besides the line break, the tab has to turn into the visible characters \t.
    EXPECT_NE(outcome.strReport.find(
                  "  uninstall event \"On Post Uninstall\": Dialog.Message(\"Bye\", \"gone\")\\n\\tx = 2\n"),
              std::string::npos)
        << outcome.strReport;
    // The uninstaller's default script of an error stays; events without a script give no line.
    EXPECT_NE(outcome.strReport.find("  uninstall event \"On Uninstall Error\": -- These actions"), std::string::npos)
        << outcome.strReport;
    EXPECT_EQ(outcome.strReport.find("uninstall event \"On Startup\""), std::string::npos);
    EXPECT_EQ(outcome.strReport.find("uninstall event \"On Shutdown\""), std::string::npos);
    // The project's events keep their own lines.
    EXPECT_NE(outcome.strReport.find("  project event \"On Post Install\": y = 3\n"), std::string::npos);
    // Project and uninstaller share event names such as "On Startup", so the two sets must not
    // mix: this script belongs to the project and may not show up under the uninstaller.
    EXPECT_EQ(outcome.strReport.find("uninstall event \"On Post Install\""), std::string::npos);
}

TEST(SetupInspectorTest, TheReportListsTheScreensAndTheControlsPlacedOnACustomScreen)
{
    // The control count includes the four navigation buttons: 4 + 1 placed gives 5, and the edit
    // field makes it 6.
    struct {
        bool bWiredEditField;
        const char* pszLines;
    } const rows[] = {
        {false,
         "  screen \"Layout\" (kind 170, screens after installing): 5 controls\n"
         "    placed control 121 (type 1) at 20,30 size 90x25\n"},
        // A control that fills a session variable names it; the button fills none.
        {true,
         "  screen \"Layout\" (kind 170, screens after installing): 6 controls\n"
         "    placed control 121 (type 1) at 20,30 size 90x25\n"
         "    placed control 821 (type 6) at 20,70 size 150x20, variable %UserName%\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bWiredEditField);
        STestProject project = SampleProject();
        project.bCustomScreen = true;
        project.bWiredEditField = row.bWiredEditField;
        SOutcome outcome = Inspect(AssembleProject(project));
        EXPECT_TRUE(outcome.bSound) << outcome.strReport;
        // The expected text spans several lines, so this also fixes their order and that nothing
        // stands between them.
        EXPECT_NE(outcome.strReport.find(row.pszLines), std::string::npos) << outcome.strReport;
        EXPECT_NE(outcome.strReport.find("(kind 130, screens while installing)"), std::string::npos)
            << outcome.strReport;
    }
}

TEST(SetupInspectorTest, EachDamagedFieldIsTheFault)
{
    // One damaged setup: fnDamage changes the assembler before it writes the file, and pszFault is
    // a part of the fault text that has to follow.
    struct SRow {
        const char* pszName;
        std::function<void(CSetupAssembler&)> fnDamage;
        const char* pszFault;
    };
    const SRow rows[] = {
        {"marker", [](CSetupAssembler& s) { s.m_marker[15] = 0; }, "no setup data marker at offset"},
        {"data after the launcher", [](CSetupAssembler& s) { s.m_launcher.push_back(0); }, "instead"},
        {"no launcher", [](CSetupAssembler& s) { s.m_launcher[0] = 'X'; }, "does not start with a launcher image"},
        {"segment flag", [](CSetupAssembler& s) { s.m_nSegmentFlag = 2; }, "multi-segment flag is 2"},
        {"compression type", [](CSetupAssembler& s) { s.m_nCompression = 3; }, "compression type is 3"},
        {"runtime not scrambled", [](CSetupAssembler& s) { s.m_bScramble = false; }, "its head is not scrambled"},
        {"runtime no image", [](CSetupAssembler& s) { s.m_runtime = ToBytes(std::string(3000, 'r')); },
         "is no PE image once its head scramble is undone"},
        {"no header files", [](CSetupAssembler& s) { s.m_headerFiles.clear(); }, "no header files"},
        {"count too large", [](CSetupAssembler& s) { s.m_nFileCount = 1000; }, "room for"},
        {"first header file", [](CSetupAssembler& s) { s.m_headerFiles[0].strName = "vlsetup.ico"; },
         "the first header file is vlsetup.ico"},
        {"name too long", [](CSetupAssembler& s) { s.m_headerFiles[0].strName = std::string(264, 'n'); },
         "not terminated"},
        {"empty name",
         [](CSetupAssembler& s) {
             // The nameless file goes in as a second record, so the first one keeps its expected
             // name and the check of the name itself is reached.
             s.m_headerFiles.push_back({"", ToBytes("x")});
         },
         "has no name"},
        {"CRC", [](CSetupAssembler& s) { s.m_headerFiles[0].bCrcWrong = true; }, "the CRC of its"},
        {"configuration without time",
         [](CSetupAssembler& s) { s.m_headerFiles[0].data[s.m_headerFiles[0].data.size() - 12] = 0x0B; },
         "does not end with a build time"},
        {"bytes after the build time", [](CSetupAssembler& s) { s.m_headerFiles[0].data.push_back(0); },
         "1 bytes follow the build time"},
        {"configuration cut", [](CSetupAssembler& s) { s.m_headerFiles[0].data.resize(30); }, "does not read"},
        {"screen of another kind",
         [](CSetupAssembler& s) {
             // Replaces the whole configuration with one that reads well up to item 4, where the
             // stored kind 105 does not fit the class of the screen.
             STestProject project;
             project.nWrongScreenKind = 105;
             s.m_headerFiles[0].data = ConfigOf(project);
         },
         "item 4 (screens before installing) does not read: a screen of screens before installing "
         "(CTSYScreenStaticText) has the kind 105"},
        {"signed without certificate", [](CSetupAssembler& s) { s.m_nSignedSize = s.HeaderEnd(); },
         "carries no certificate table"},
        {"certificate without signed size",
         [](CSetupAssembler& s) {
             // The security directory of a PE image holds a file offset and, 4 bytes on, a size.
             // Setting both while the signed size stays 0 is the reverse of the row before.
             Put(s.m_launcher, kSecurityDirectoryOffset, 0x10000, 4);
             Put(s.m_launcher, kSecurityDirectoryOffset + 4, 0x100, 4);
         },
         "signed-size field is 0"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        // A new setup per row, or the damage of one row would still be there in the next.
        CSetupAssembler setup = MinimalSetup();
        row.fnDamage(setup);
        SOutcome outcome = Inspect(setup);
        EXPECT_FALSE(outcome.bSound);
        // Searches the fault and not the whole report, so the same words in an earlier, harmless
        // line do not count.
        EXPECT_NE(outcome.strFault.find(row.pszFault), std::string::npos) << outcome.strReport;
    }
}

TEST(SetupInspectorTest, APaddedNameAndTheReservedFieldMustBeZero)
{
    CTempTree dir;
    CSetupAssembler setup = MinimalSetup();
    std::string strPath = setup.Write(dir.NativeRoot().string());
    // The first header file record follows the launcher, the 34 bytes from marker to runtime, the
    // runtime and 4 more bytes.
    const size_t nRecord = setup.m_launcher.size() + 34 + setup.m_runtime.size() + 4;
    struct {
        size_t nOffset;
        // Byte 100 of the record lies in the name field, well behind the end of the name, and byte
        // 277 in the reserved field.
        const char* pszFault;
    } const rows[] = {{nRecord + 100, "not zero-padded"}, {nRecord + 277, "is not 0"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszFault);
        // Starts again from undamaged bytes, so one byte differs per row. The damage is patched
        // into the finished file and leaves its length unchanged.
        Bytes bytes = setup.Assemble()[0];
        bytes[row.nOffset] = 1;
        WriteAll(strPath, bytes);
        SOutcome outcome = Inspect(strPath);
        EXPECT_FALSE(outcome.bSound);
        EXPECT_NE(outcome.strFault.find(row.pszFault), std::string::npos) << outcome.strReport;
    }
}

// Whatever length the file is cut to, the reader finds that something is missing.
TEST(SetupInspectorTest, EveryTruncationIsAFault)
{
    CTempTree dir;
    CSetupAssembler setup = AssembleProject(SampleProject(), 0);
    std::string strPath = setup.Write(dir.NativeRoot().string());
    const Bytes whole = ReadAll(strPath);
    // The uncut file has to be sound first; otherwise the faults found below would prove nothing
    // about the cut.
    ASSERT_TRUE(Inspect(strPath).bSound);
    // The length grows by 97 while it is inside the launcher and by 1 after that. It stops one
    // byte short of the whole file, the smallest possible cut.
    for (size_t nLength = 0; nLength < whole.size(); nLength += (nLength < setup.m_launcher.size() ? 97 : 1)) {
        SCOPED_TRACE(nLength);
        WriteAll(strPath, Bytes(whole.begin(), whole.begin() + static_cast<long>(nLength)));
        SOutcome outcome = Inspect(strPath);
        ASSERT_FALSE(outcome.bSound) << outcome.strReport;
        // A negative verdict alone is not enough: the report also has to say what is wrong.
        ASSERT_FALSE(outcome.strFault.empty());
    }
}

// A changed byte anywhere from the header files on shows: in a record, in compressed data (the CRC), or in
// the project data (its decoding and CRC).
TEST(SetupInspectorTest, EveryCorruptedByteOfTheHeaderFilesAndDataIsAFault)
{
    for (int nType : {0, 1}) {
        SCOPED_TRACE(nType);
        CTempTree dir;
        STestProject project = SampleProject();
        project.dependencyFiles.clear();  // dependency files carry no CRC
        project.archiveFiles.pop_back();  // an empty file's LZMA stream decodes to nothing whatever its properties
        CSetupAssembler setup = AssembleProject(project, nType);
        std::string strPath = setup.Write(dir.NativeRoot().string());
        const Bytes whole = ReadAll(strPath);
        // The first byte behind the runtime. Launcher, marker, fixed fields and runtime lie before
        // it and are not corrupted by this test.
        const size_t nToken = setup.m_launcher.size() + 34 + setup.m_runtime.size();
        // An LZMA header's dictionary size only sizes the decoder's window: a larger one decodes the same.
        // Every stream of the test starts with the same properties and dictionary size.
        const Bytes probe = Lzma(ToBytes("probe"));
        // The first five bytes of an LZMA stream are one properties byte and the four bytes of the
        // dictionary size.
        const Bytes lzmaHeader(probe.begin(), probe.begin() + 5);
        std::vector<bool> skip(whole.size(), false);
        // For type 0 the condition is false at once and no byte is skipped. Otherwise the loop
        // runs until the search finds no further stream.
        for (auto it = whole.begin(); nType != 0;) {
            it = std::search(it, whole.end(), lzmaHeader.begin(), lzmaHeader.end());
            if (it == whole.end())
                break;
            // Skips the dictionary size but not the properties byte before it: a stream found at
            // offset 5000 marks 5001 to 5004.
            std::fill_n(skip.begin() + (it - whole.begin()) + 1, 4, true);
            // Moves on by one byte, or the search would find the same stream for ever.
            ++it;
        }
        for (size_t nAt = nToken; nAt < whole.size(); ++nAt) {
            if (skip[nAt])
                continue;
            // Copies the sound file anew, so that a fault is owed to the one byte changed in this
            // round.
            Bytes bytes = whole;
            // Flipping all eight bits changes the byte whatever its value was; writing a fixed
            // value could leave it as it was.
            bytes[nAt] ^= 0xFF;
            WriteAll(strPath, bytes);
            SOutcome outcome = Inspect(strPath);
            ASSERT_FALSE(outcome.bSound) << "byte " << nAt << "\n" << outcome.strReport;
        }
    }
}

TEST(SetupInspectorTest, ASegmentedSetupIsReadAcrossItsSegmentFiles)
{
    CSetupAssembler setup = AssembleProject(LargeProject(), 0);
    setup.m_nSegmentFlag = 1;
    const ULONGLONG nHeader = setup.HeaderEnd();
    // The setup file holds only the header; a file runs on from the setup file; files end inside later
    // segments; one file with the flag set.
    for (ULONGLONG nSegmentSize : {nHeader, nHeader + 7, nHeader + 150, ULONGLONG{0}}) {
        SCOPED_TRACE(nSegmentSize);
        // A size of 0 gives a single file although the segment flag stays 1, hence the smaller
        // minimum below.
        setup.m_nSegmentSize = nSegmentSize;
        size_t nFiles = setup.Assemble().size();
        EXPECT_GE(nFiles, nSegmentSize ? 3u : 1u);
        SOutcome outcome = Inspect(setup);
        EXPECT_TRUE(outcome.bSound) << outcome.strReport;
        // The setup file itself is not counted as a segment file, hence one less than the files
        // written.
        EXPECT_NE(outcome.strReport.find("Segment files: " + std::to_string(nFiles - 1)), std::string::npos)
            << outcome.strReport;
    }
}

TEST(SetupInspectorTest, AMissingOrShortSegmentIsAFault)
{
    CSetupAssembler setup = AssembleProject(LargeProject(), 0);
    setup.m_nSegmentFlag = 1;
    // The data of the last three files two and a half segments long: four files.
    const ULONGLONG nHeader = setup.HeaderEnd(), nData = setup.m_projectData.size();
    // Equals 2 * (nHeader + nData) / 7, so the whole setup is 3.5 segments long. With a header of
    // 1000 and data of 6000 the size is 2000: the setup file takes the header and 1000 bytes of
    // data, setup.2 and setup.3 take 2000 each and setup.4 the last 1000. The subtraction is
    // unsigned, so the project must hold at least two and a half times as much data as the header
    // is long.
    setup.m_nSegmentSize = nHeader + (2 * nData - 5 * nHeader) / 7;
    struct {
        const char* pszName;
        std::function<void(const fs::path&)> fnDamage;
        const char* pszFault;
    } const rows[] = {
        {"last missing", [](const fs::path& d) { fs::remove(d / "setup.4"); }, "the project data holds"},
        {"middle missing", [](const fs::path& d) { fs::remove(d / "setup.3"); }, "the project data holds"},
        {"middle short", [](const fs::path& d) { fs::resize_file(d / "setup.2", 50); }, "every file of the set"},
        {"last too long", [](const fs::path& d) { fs::resize_file(d / "setup.4", fs::file_size(d / "setup.exe") + 1); },
         "every file of the set"},
        {"last empty", [](const fs::path& d) { fs::resize_file(d / "setup.4", 0); }, "is empty"},
        {"flag cleared",
         [](const fs::path& d) {
             // The flag is the byte behind the 16-byte marker, which starts at the launcher's end.
             // Once it is 0 the setup counts as a single file, the segments are not read and data
             // is missing.
             Bytes bytes = ReadAll((d / "setup.exe").string());
             bytes[MakePEImage(3).size() + 16] = 0;
             WriteAll((d / "setup.exe").string(), bytes);
         },
         "the project data holds"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CTempTree dir;
        // Written anew for each row, because the damage is done to the files on disk.
        std::string strPath = setup.Write(dir.NativeRoot().string());
        // The rows name setup.4 as the last file. With another number of files they would damage a
        // different place or fail to find their file.
        ASSERT_EQ(setup.Assemble().size(), 4u);
        row.fnDamage(dir.NativeRoot());
        SOutcome outcome = Inspect(strPath);
        EXPECT_FALSE(outcome.bSound);
        EXPECT_NE(outcome.strFault.find(row.pszFault), std::string::npos) << outcome.strReport;
    }
}

TEST(SetupInspectorTest, ASegmentFileBesideASingleFileSetupIsNotPartOfIt)
{
    CTempTree dir;
    CSetupAssembler setup = AssembleProject(SampleProject(), 0);
    std::string strPath = setup.Write(dir.NativeRoot().string(), "setup");
    // This is the name a second segment would have. The setup is not marked as segmented, so the
    // file is mentioned in the report but neither read as data nor taken for a fault.
    WriteAll(dir.PathString("setup.2"), ToBytes("left from an older build"));
    SOutcome outcome = Inspect(strPath);
    EXPECT_TRUE(outcome.bSound) << outcome.strReport;
    EXPECT_NE(outcome.strReport.find("setup.2 is not part of this single-file setup"), std::string::npos);
}

TEST(SetupInspectorTest, DataThatDoesNotMatchTheConfigurationIsAFault)
{
    // The damage gets the project as well, from which a row can work out where a file's data lies.
    struct SRow {
        const char* pszName;
        std::function<void(STestProject&, CSetupAssembler&)> fnDamage;
        const char* pszFault;
    };
    const SRow rows[] = {
        {"extra data", [](STestProject&, CSetupAssembler& s) { s.m_projectData.push_back(0); },
         "the project data holds"},
        {"missing data", [](STestProject&, CSetupAssembler& s) { s.m_projectData.pop_back(); },
         "the project data holds"},
        {"stored file changed",
         [](STestProject& p, CSetupAssembler& s) {
             // The project data starts with the dependency file, followed by the first archive
             // file as stored. The sum of both lengths is therefore the first byte of the second
             // archive file. Flipping one bit there leaves the size right, so the CRC has to find
             // it.
             size_t nAt = p.dependencyFiles[0].size() + ArchiveData(p.archiveFiles[0], 0).size();
             s.m_projectData[nAt] ^= 1;
         },
         "archive file 2 (/src/already.zip): the CRC of its data"},
        {"image missing from the header", [](STestProject&, CSetupAssembler& s) { s.m_headerFiles.pop_back(); },
         "which the header does not hold"},
        {"header file named otherwise",
         [](STestProject&, CSetupAssembler& s) { s.m_headerFiles[1].strName = "VLIMG9.png"; },
         "vlsetup.dat lists the image VLIMG1.png there"},
        {"header file not listed",
         [](STestProject&, CSetupAssembler& s) {
             // The name is not one the configuration lists as an image, nor that of the icon, so
             // the reader cannot place the file.
             s.m_headerFiles.push_back({"extra.bin", ToBytes("x")});
         },
         "is neither the icon"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        STestProject project = SampleProject();
        CSetupAssembler setup = AssembleProject(project, 0);
        // Runs after the setup is assembled: changes have to go to the setup, since a change to
        // the project would no longer reach it.
        row.fnDamage(project, setup);
        SOutcome outcome = Inspect(setup);
        EXPECT_FALSE(outcome.bSound);
        EXPECT_NE(outcome.strFault.find(row.pszFault), std::string::npos) << outcome.strReport;
    }
}

TEST(SetupInspectorTest, AStoredFileWithoutCrcIsCheckedForItsSizeOnly)
{
    STestProject project = SampleProject();
    // Index 1 is the file stored without compression. A missing CRC must not be taken for a wrong
    // one.
    project.archiveFiles[1].bNoCrc = true;
    SOutcome outcome = Inspect(AssembleProject(project, 0));
    EXPECT_TRUE(outcome.bSound) << outcome.strReport;
}

TEST(SetupInspectorTest, TheEngineSettingsDecideTheScrambleTheReaderUndoes)
{
    CSetupAssembler setup = MinimalSetup();  // scrambled with the built-in values
    // The reader takes this value from the environment. Inspect writes the setup after this call,
    // so the test counts on the assembler keeping the built-in value; the two then differ and the
    // runtime's head does not come out as an image.
    setenv(CSetupEngineKey::kScrambleByteSetting, "0x11", 1);
    SOutcome outcome = Inspect(setup);
    EXPECT_FALSE(outcome.bSound);
    EXPECT_NE(outcome.strFault.find("is no PE image once its head scramble is undone"), std::string::npos)
        << outcome.strReport;
    // 0x1FF is 511 and does not fit a byte. The fault has to name the setting instead of the value
    // being cut to 0xFF.
    setenv(CSetupEngineKey::kScrambleByteSetting, "0x1FF", 1);
    outcome = Inspect(setup);
    EXPECT_NE(outcome.strFault.find(CSetupEngineKey::kScrambleByteSetting), std::string::npos) << outcome.strReport;
    // The environment belongs to the whole process, so a value left here would reach later tests.
    // The checks above are EXPECT and not ASSERT, so this line is reached even when one of them
    // fails.
    unsetenv(CSetupEngineKey::kScrambleByteSetting);
}

// The code-signing tool pads the file to 8 bytes and appends its certificate table.
TEST(SetupInspectorTest, ASignedSetupIsReadUpToItsSignedSize)
{
    struct {
        const char* pszName;
        size_t nExtraPadding;
        size_t nTrailing;
        bool bSound;
    } const rows[] = {
        {"signed", 0, 0, true},
        {"table too far", 8, 0, false},
        {"bytes after the table", 0, 3, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CSetupAssembler setup = AssembleProject(SampleProject(), 0);
        // Measured before the signed size is set. The settings below overwrite fields of fixed
        // length, so the length stays valid.
        const size_t nUnsigned = setup.Assemble()[0].size();
        // Rounds up to a multiple of 8: 1001 gives 1008, and 1000 stays 1000. The extra padding of
        // 8 puts the table one step too far.
        const size_t nTable = (nUnsigned + 7) / 8 * 8 + row.nExtraPadding;
        const Bytes certificate(64, 0xCE);
        setup.m_nSignedSize = nUnsigned;
        Put(setup.m_launcher, kSecurityDirectoryOffset, nTable, 4);
        Put(setup.m_launcher, kSecurityDirectoryOffset + 4, certificate.size(), 4);
        CTempTree dir;
        std::string strPath = setup.Write(dir.NativeRoot().string());
        Bytes bytes = ReadAll(strPath);
        // Fills the gap up to the table with zeros; the table then starts exactly where the
        // launcher's directory says.
        bytes.resize(nTable, 0);
        Append(bytes, certificate);
        bytes.resize(bytes.size() + row.nTrailing, 0);
        WriteAll(strPath, bytes);
        SOutcome outcome = Inspect(strPath);
        EXPECT_EQ(outcome.bSound, row.bSound) << outcome.strReport;
        if (!row.bSound) {
            // Both bad rows give the same fault: the table has to start at the padded signed size
            // and end with the file.
            EXPECT_NE(outcome.strFault.find("does not follow the signed size"), std::string::npos) << outcome.strReport;
        }
    }
}

// The certificate table after the signed size is no part of the setup, also for a count that points there.
TEST(SetupInspectorTest, AHeaderRecordPastTheSignedSizeIsAFault)
{
    CSetupAssembler setup = MinimalSetup();
    Bytes noise(3000);
    // The pattern is computed and not random, so each run builds the same file.
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<BYTE>((i * 2654435761u) >> 11);
    setup.m_headerFiles = {{"vlsetup.dat", MakeConfig([&](CArchive& ar) { ar.Write(noise.data(), 3000); })}};
    // The count promises two records but one is written. The second would start where the unsigned
    // file ends, which is the offset the fault has to give.
    setup.m_nFileCount = 2;
    const size_t nUnsigned = setup.Assemble()[0].size();
    const size_t nTable = (nUnsigned + 7) / 8 * 8;
    setup.m_nSignedSize = nUnsigned;
    Put(setup.m_launcher, kSecurityDirectoryOffset, nTable, 4);
    Put(setup.m_launcher, kSecurityDirectoryOffset + 4, 1000, 4);
    CTempTree dir;
    std::string strPath = setup.Write(dir.NativeRoot().string());
    Bytes bytes = ReadAll(strPath);
    // Fills the padding and the 1000 bytes of the table with 0x11. Bytes thus exist where record 2
    // would lie, and it is the signed size, not the end of the file, that has to stop the reader.
    bytes.resize(nTable + 1000, 0x11);
    WriteAll(strPath, bytes);
    SOutcome outcome = Inspect(strPath);
    EXPECT_FALSE(outcome.bSound);
    EXPECT_NE(outcome.strFault.find("header file record 2 at offset " + std::to_string(nUnsigned) + " runs past"),
              std::string::npos)
        << outcome.strReport;
}

TEST(SetupInspectorTest, OneInspectorReadsOneSetupAfterAnother)
{
    CTempTree dir;
    CSetupAssembler segmented = AssembleProject(LargeProject(), 0);
    segmented.m_nSegmentFlag = 1;
    segmented.m_nSegmentSize = segmented.HeaderEnd() + 100;
    // Separate directories keep the segment files of the first setup from lying beside the second.
    fs::create_directory(dir.NativeRoot() / "a");
    fs::create_directory(dir.NativeRoot() / "b");
    std::string strFirst = segmented.Write((dir.NativeRoot() / "a").string());
    std::string strSecond = AssembleProject(SampleProject(), 1).Write((dir.NativeRoot() / "b").string());
    CSetupInspector inspector;
    std::ostringstream first, second;
    EXPECT_TRUE(inspector.Inspect(strFirst.c_str(), first)) << first.str();
    EXPECT_TRUE(inspector.Inspect(strSecond.c_str(), second)) << second.str();
    // The first setup had segments. A count of 0 shows that the inspector dropped them before
    // reading the second.
    EXPECT_NE(second.str().find("Segment files: 0"), std::string::npos) << second.str();
}

TEST(SetupInspectorTest, AMissingSetupIsAFault)
{
    CTempTree dir;
    // No file of this name was written, so opening it fails; that has to end in a reported fault
    // like the others.
    SOutcome outcome = Inspect(dir.PathString("nothing.exe"));
    EXPECT_FALSE(outcome.bSound);
    EXPECT_NE(outcome.strFault.find("cannot open"), std::string::npos) << outcome.strReport;
}
