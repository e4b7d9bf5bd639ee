/*
 * Runs whole builds through the shared scenario fixture and checks what each one leaves behind:
 * the result code, the log lines, the calls the recording writer saw and the files on disk. A test
 * first changes the document, the configuration or the writer, then builds, then reads
 * m_Builder.m_Lines, m_Writer.m_Calls and the folder tree. Loops that need untouched state make a
 * new CBuildScenario for each row, because log and files would otherwise carry over from one row
 * to the next. Log texts are compared exactly, spaces included, so a reworded message has to be
 * changed here too.
 */
#include "builder/SetupBuilderBase.h"

#include "builder/tests/BuildTestSupport.h"
#include "common/VLEvent.h"
#include "project/BCVar.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

using SetupBuilderBaseTest = CBuildFixture;

// Returns the whole file as a string, so size() on the result is the setup's size in bytes. Tests
// pass *this, which lets one helper serve both the fixture and a scenario made inside a loop.
std::string ReadSetup(const CBuildScenario& scenario, const std::string& name)
{
    return scenario.m_Tree.Read("output/" + name);
}

// Shared by the three failure rows whose name holds a separator: "./../escape.exe", "..\..\x.exe"
// and "sub/setup.exe". Both kinds of slash are refused, and a plain subfolder is refused just like
// a climb out of the folder.
std::string SetupNameFolderLine()
{
    return "Error 1025: Setup file name cannot hold \"/\" or \"\\\": the setup is written into the output folder.";
}

// Looks for mysetup.exe only, the name the scenario's configuration yields as long as a test
// leaves m_Filename alone.
bool SetupExists(const CBuildScenario& scenario)
{
    return scenario.m_Tree.Exists("output/mysetup.exe");
}

}  // namespace

TEST_F(SetupBuilderBaseTest, SuccessfulBuildLogsEveryStepInOrder)
{
    ASSERT_EQ(RunBuild(), 0);
    const std::string strEnglish = TESSALY_SOURCE_DATA_DIR "/Languages/english.xml";
    // The complete log of a build with nothing unusual in it. The entries in parentheses stand for
    // the two lines that hold times, at index 1 and index 42; adding or removing a step's line
    // above them moves those indexes.
    const std::vector<std::string> expected = {
        "Starting build...",
        "(start time)",
        "Project file: " + std::string(m_Tree.Path("project/app.ty8")),
        "Code page: 1252",
        "",
        "Updating screen themes",
        "",
        "Creating build copy of data",
        "Locating build configuration",
        "> Using build configuration: Default",
        "Expanding design time constants",
        "Excluding files not in current build configuration...",
        "> 0 files excluded from build",
        "Performing pre-build checks...",
        "Verifying archive files...",
        "Verifying external files...",
        "Ordering file list...",
        "Expanding folder references...",
        "Excluding global script files for build configuration...",
        "Including global script files...",
        "Gathering primer files...",
        "Collecting fonts...",
        "Building graphic image files into setup...",
        "> Deleting temporary image files from previous builds...",
        "> Collecting images from Before Installing Screens",
        "> Collecting images from During Installiation Screens",
        "> Collecting images from After Installing Screens",
        "> Collecting images from After Uninstalling Screens",
        "> Collecting images from During Uninstalliation Screens",
        "> Collecting images from Before Uninstalling Screens",
        "> Collecting other images",
        "> Converting images...",
        "Processing language modules...",
        "> Default language added: English (" + strEnglish + ")",
        "Processing While Installing screens...",
        "Initializing archive file...",
        "Creating archive header...",
        "> Setup segment created: mysetup.exe",
        "\r\nBuild Summary:",
        "Output folder: " + std::string(m_Tree.Path("output")),
        "Setup files created:",
        "> mysetup.exe  - 100 bytes",
        "(build time)",
        "",
        "Build completed successfully - 0 Error(s), 0 Warning(s)",
    };
    // A copy, so the two time lines can be overwritten with their placeholders and the rest
    // compared in one go.
    std::vector<std::string> lines = m_Builder.m_Lines;
    // Must stop the test on a mismatch, since the fixed indexes below would otherwise read the
    // wrong line or run past the end.
    ASSERT_EQ(lines.size(), expected.size());
    // The date ends at the first double space. Only that part is compared, as the time of day
    // after it cannot be known here.
    EXPECT_EQ(CTime::GetCurrentTime().Format("%d-%b-%y").GetString(), lines[1].substr(0, lines[1].find("  ")));
    lines[1] = "(start time)";
    // A search with rfind from position 0 is a test for a prefix. The prefix stops before the last
    // digit of the seconds, so a build of 0 to 9 seconds passes.
    EXPECT_EQ(lines[42].rfind("Total build time: 00:00:0", 0), 0u) << lines[42];
    lines[42] = "(build time)";
    EXPECT_EQ(lines, expected);

    // SignSetupFile is called even though this build logs no "Code signing setup..." line, so the
    // call alone does not mean that a signature was made. CommitOutput comes after it, and
    // DeleteTempFiles closes the list.
    const std::vector<std::string> calls = {
        "InitArchive", "SetPrimerFiles",          "CompressFiles", "WriteSetupConfigFile", "CreateArchiveFile",
        "WriteHeader", "GenerateSetupExecutable", "SignSetupFile", "CommitOutput",         "DeleteTempFiles"};
    EXPECT_EQ(m_Writer.m_Calls, calls);
    EXPECT_EQ(m_Writer.m_nArchiveSize, 34u);
    // The same 100 bytes that the summary line above reports, now read from the file itself.
    EXPECT_EQ(ReadSetup(*this, "mysetup.exe").size(), 100u);
}

TEST_F(SetupBuilderBaseTest, TemporaryFolderIsNumberedPrivateAndRemoved)
{
    // Numbers 0 and 1 are taken, so the build has to move on to 2 and must not share or clear a
    // folder that it did not make.
    m_Tree.MakeFolder("temp/_vl_ty_build_0");
    m_Tree.MakeFolder("temp/_vl_ty_build_1");
    ASSERT_EQ(RunBuild(), 0);
    EXPECT_STREQ(m_Writer.m_strTempFolder, m_Tree.Path("temp/_vl_ty_build_2"));
    // The writer noted during the build that the folder was there. Without this, the check below
    // that it is gone would also pass for a folder that was never made.
    EXPECT_TRUE(m_Writer.m_bTempFolderExisted);
    EXPECT_FALSE(m_Tree.Exists("temp/_vl_ty_build_2"));
    EXPECT_TRUE(m_Tree.Exists("temp/_vl_ty_build_1"));
}

TEST_F(SetupBuilderBaseTest, TemporaryFilesPreferenceThatCannotBeMadeFallsBackToTheSystemFolder)
{
    // A plain file named "blocked" sits where a parent folder is needed, so "blocked/temp" cannot
    // be created. The build is expected to carry on with the system folder and still succeed.
    m_Tree.Write("blocked");
    m_Document.m_strTempFilesFolder = m_Tree.Path("blocked/temp");
    ASSERT_EQ(RunBuild(), 0);
    // The system path may end in a separator. Left in place, it would give a double slash in the
    // prefix searched for below, and the match at position 0 would fail.
    const CString strSystemTemp = TrimTrailingSeparators(CString(fs::temp_directory_path().string()));
    EXPECT_EQ(m_Writer.m_strTempFolder.Find(strSystemTemp + "/_vl_ty_build_"), 0)
        << m_Writer.m_strTempFolder.GetString();
    // This folder lies outside the test's own tree, so its removal is checked by its full path.
    EXPECT_FALSE(fs::exists(ToNativePath(m_Writer.m_strTempFolder.GetString())));
}

TEST_F(SetupBuilderBaseTest, ASystemTemporaryFolderTheCodePageCannotNameFailsTheBuildByItsName)
{
    const char* pszOld = std::getenv("TMPDIR");
    // Copied at once, because the setenv calls below may invalidate the pointer getenv returned.
    // The pointer itself is only tested for null later, to tell an unset variable from an empty
    // one.
    const std::string strOld = pszOld ? pszOld : "";
    // Two names that are valid on disk but cannot be passed on. The first holds U+0436 in UTF-8
    // (bytes D0 B6), which code page 1252 lacks, and the log spells it <U+0436>. The second holds
    // a backslash, an ordinary character in a name here but a separator in the build's paths.
    const struct {
        std::string strName;
        std::string strSpelled;  // as the log names it
    } rows[] = {{"tmp-\xD0\xB6", "tmp-<U+0436>"}, {"t\\x", "t\\x"}};
    for (const auto& [name, spelled] : rows) {
        SCOPED_TRACE(name);
        const std::string strTmp = m_Tree.Native(name).string();
        fs::create_directories(strTmp);
        setenv("TMPDIR", strTmp.c_str(), 1);
        // With no preference set, the build has to take the folder from TMPDIR. The log is cleared
        // because this loop reuses the fixture's builder and counts lines per row.
        m_Document.m_strTempFilesFolder.Empty();
        m_Builder.m_Lines.clear();
        EXPECT_EQ(RunBuild(), 1029);
        EXPECT_EQ(m_Builder.CountLinesWith("Error 1029: The temporary folder cannot be named in the code page (a "
                                           "character it lacks, or a \"\\\"): TMPDIR=" +
                                           m_Tree.Native(spelled).string()),
                  1);
        // The failure has to come before anything is created in the folder.
        EXPECT_TRUE(fs::is_empty(strTmp));
    }
    // TMPDIR belongs to the whole process, so later tests would inherit the odd name. The loop
    // checks with EXPECT, which does not return on failure, so this is reached after a failed row
    // as well.
    if (pszOld)
        setenv("TMPDIR", strOld.c_str(), 1);
    else
        unsetenv("TMPDIR");
    // Folders that a wrong conversion would leave behind: "tmp-?" if the missing character were
    // replaced by a question mark, and "t" if the backslash in "t\x" were read as a separator.
    EXPECT_FALSE(m_Tree.Exists("tmp-?"));
    EXPECT_FALSE(m_Tree.Exists("t"));
}

TEST_F(SetupBuilderBaseTest, NeverSavedProjectIsAnUnsavedDocument)
{
    m_Document.m_strPathName.Empty();
    ASSERT_EQ(RunBuild(), 0);
    EXPECT_EQ(m_Builder.m_Lines[2], "Project file: Unsaved Document");
}

TEST_F(SetupBuilderBaseTest, CancelDuringTheThemeRefreshEndsWithTheCancelError)
{
    // Raises the flag from inside the theme refresh, long before the archive is started.
    m_Document.m_onThemeRefresh = [this] { m_Builder.m_bCancel = true; };
    EXPECT_EQ(RunBuild(), 1000);
    const std::vector<std::string> tail = {"Error 1000: Build cancelled by user", "",
                                           "Build failed - 1 Error(s), 0 Warning(s)"};
    EXPECT_EQ(m_Builder.LinesFrom("Error 1000"), tail);
    // DeleteTempFiles is the only call, so cleaning up goes through the writer even when
    // InitArchive was never reached.
    EXPECT_EQ(m_Writer.m_Calls, std::vector<std::string>{"DeleteTempFiles"});
    EXPECT_TRUE(TempFolderContents().empty());
}

TEST_F(SetupBuilderBaseTest, CancelInsideAStageRemovesEverythingItMade)
{
    // Cancels in the middle of the build, when earlier stages have already done their work, unlike
    // the test above, which stops near the start.
    m_Builder.m_strCancelAfter = "Processing language modules...";
    EXPECT_EQ(RunBuild(), 1000);
    // The cancel must be reported once and counted as one error, even though the build still has
    // to unwind from inside a stage.
    EXPECT_EQ(m_Builder.CountLinesWith("Error 1000: Build cancelled by user"), 1);
    EXPECT_EQ(m_Builder.m_Lines.back(), "Build failed - 1 Error(s), 0 Warning(s)");
    EXPECT_FALSE(m_Builder.HasLine("\r\nBuild Summary:"));
    EXPECT_TRUE(TempFolderContents().empty());
    EXPECT_FALSE(SetupExists(*this));
}

TEST_F(SetupBuilderBaseTest, EachFailureEndsTheBuildWithItsErrorLine)
{
    // One way to make a build fail. The arrange function changes a fresh scenario before the
    // build. The expected line is a function too, because many messages hold a path of that
    // scenario's own tree, and one holds a path that is asked from the writer after the run.
    struct SRow {
        const char* pszName;
        std::function<void(CBuildScenario&)> arrange;
        int nResult;
        std::function<std::string(CBuildScenario&)> errorLine;
    };
    const SRow rows[] = {
        {"empty output folder", [](auto& t) { t.m_pConfig->m_OutputFolder.Empty(); }, 1024,
         [](auto&) { return std::string("Error 1024: Output folder cannot be empty."); }},
        {"output folder cannot be made",
         [](auto& t) {
             // A file takes the place of the parent folder, so "a-file/output" can neither exist
             // nor be created.
             t.m_Tree.Write("a-file");
             t.m_pConfig->m_OutputFolder = t.m_Tree.Path("a-file/output");
         },
         1024, [](auto&) { return std::string("Error 1024: Output folder does not exist and cannot be created."); }},
        {"setup name without .exe", [](auto& t) { t.m_pConfig->m_Filename = "setup.ex"; }, 1025,
         [](auto&) { return std::string("Error 1025: Setup file name must have the .exe file extension."); }},
        {"setup name that climbs out of the output folder",
         [](auto& t) { t.m_pConfig->m_Filename = "./../escape.exe"; }, 1025,
         [](auto&) { return SetupNameFolderLine(); }},
        {"setup name with a Windows folder", [](auto& t) { t.m_pConfig->m_Filename = "..\\..\\x.exe"; }, 1025,
         [](auto&) { return SetupNameFolderLine(); }},
        {"setup name in a subfolder", [](auto& t) { t.m_pConfig->m_Filename = "sub/setup.exe"; }, 1025,
         [](auto&) { return SetupNameFolderLine(); }},
        {"unknown segment size mode", [](auto& t) { t.m_pConfig->m_SegmentSizeMode = 9; }, 1031,
         [](auto&) {
             // The valid modes run from 0 to 5. This row tests a value above the range and the
             // next one a value below it, so a check of the upper bound alone would not pass both.
             return std::string("Error 1031: Unknown output file segment size mode: 9 (the modes are 0 to 5)");
         }},
        {"negative segment size mode", [](auto& t) { t.m_pConfig->m_SegmentSizeMode = -1; }, 1031,
         [](auto&) {
             return std::string("Error 1031: Unknown output file segment size mode: -1 (the modes are 0 to 5)");
         }},
        {"custom segment size that wraps to 0",
         [](auto& t) {
             t.m_pConfig->m_SegmentSizeMode = SEGMENT_SIZE_CUSTOM;
             // 2^44 units of 2^20 bytes make 2^64, which is exactly 0 in 64-bit arithmetic. The
             // overflow must be found before multiplying, since the product looks like a harmless
             // zero.
             t.m_pConfig->m_CustomSegSize = 1ull << 44;
             t.m_pConfig->m_CustomSegSizeMode = CUSTOM_SEG_SIZE_MB;
         },
         1031,
         [](auto&) {
             return std::string("Error 1031: Custom output file segment size is too large: 17592186044416 units of "
                                "1048576 bytes do not fit in 64 bits");
         }},
        {"missing archive file", [](auto& t) { fs::remove(t.m_Tree.Native("files/readme.txt")); }, 2051,
         [](auto& t) { return "Error 2051: File missing: " + std::string(t.m_Tree.Path("files/readme.txt")); }},
        {"missing external file",
         [](auto& t) {
             // The file is added to the list and then deleted from disk, so the project still
             // names it when the check for external files runs.
             t.AddFile(t.m_Document.m_Parts.m_ExternalFiles, "ext.txt", "x");
             fs::remove(t.m_Tree.Native("files/ext.txt"));
         },
         2052, [](auto& t) { return "Error 2052: File missing: " + std::string(t.m_Tree.Path("files/ext.txt")); }},
        {"script with a syntax error",
         [](auto& t) { t.m_Document.m_Parts.m_ProjectData.FindEvent("On Startup")->m_Script = "x = 1\r\nif then"; },
         3100,
         [](auto&) {
             // The script's first line is valid and the error sits after the line break, so the
             // message must say Line=2 and quote only that line.
             return std::string("Error 3100: Script Error: [Location=\"Project Events\", Event \"On Startup\", Line=2] "
                                "Error Detail: [unexpected symbol near 'then'] in [if then]");
         }},
        {"no theme installed", [](auto& t) { t.m_Document.m_bThemeInstalled = false; }, 2055,
         [](auto&) {
             return std::string("Error 2055: Could not locate project theme or Default theme. You should re-install "
                                "the program and try again.");
         }},
        {"no language", [](auto& t) { DeleteAllObjects(t.m_Document.m_Parts.m_Languages); }, 2040,
         [](auto&) { return std::string("Error 2040: There are no language files included in the project."); }},
        {"no default language",
         [](auto& t) { static_cast<CTSYLanguageMap*>(t.m_Document.m_Parts.m_Languages.GetHead())->m_Default = FALSE; },
         2080,
         [](auto&) { return std::string("Error 2080: There is no default language specified for the project."); }},
        {"default language without a messages file",
         [](auto& t) { static_cast<CTSYLanguageMap*>(t.m_Document.m_Parts.m_Languages.GetHead())->m_MsgFile.Empty(); },
         2081,
         [](auto&) {
             return std::string("Error 2081: Default language \"English\" does not have a messages file specified.");
         }},
        {"unreadable messages file",
         [](auto& t) {
             // The file exists but its XML breaks off inside a tag. This separates a file that
             // cannot be parsed from the row above, where no file is named at all.
             static_cast<CTSYLanguageMap*>(t.m_Document.m_Parts.m_Languages.GetHead())->m_MsgFile =
                 t.m_Tree.Write("broken.xml", "<TSY70Messages><Lang");
         },
         2082,
         [](auto& t) {
             return "Error 2082: Failed to read default messages file: " + std::string(t.m_Tree.Path("broken.xml")) +
                 ".";
         }},
        {"missing primer file",
         [](auto& t) {
             // The primer path is never written to the tree, so the entry is well formed and only
             // its file is absent.
             auto* pPrimer = new CPrimerFile;
             pPrimer->m_SourcePath = t.m_Tree.Path("nowhere.dll");
             t.m_Document.m_Parts.m_ProjectData.m_PrimerFiles.AddTail(pPrimer);
         },
         2050,
         [](auto& t) { return "Error 2050: Primer file not found: " + std::string(t.m_Tree.Path("nowhere.dll")); }},
        {"plug-in the document does not know",
         [](auto& t) { t.m_Document.m_Parts.m_ProjectData.m_ActionPlugins.AddTail("Gone.lmd"); }, 3051,
         [](auto&) { return std::string("Error 3051: Error: Plugin \"Gone.lmd\" is not available"); }},
        {"missing include script",
         [](auto& t) {
             auto* pScript = new CGlobalIncludeLuaFile;
             pScript->m_Filename = t.m_Tree.Path("lost.lua");
             t.m_Document.m_Parts.m_GlobalIncludes.AddTail(pScript);
         },
         1022,
         [](auto& t) {
             return "Error 1022: Failed to load global include file: " + std::string(t.m_Tree.Path("lost.lua"));
         }},
        {"missing constants file", [](auto& t) { fs::remove(t.m_Tree.Native("data/_constants.xml")); }, 1023,
         [](auto& t) {
             return "Error 1023: Could not locate constants file: " + std::string(t.m_Tree.Path("data/_constants.xml"));
         }},
        {"missing unattended constants file", [](auto& t) { t.m_Document.m_strConstantsFile = t.m_Tree.Path("c.ini"); },
         1026,
         [](auto& t) {
             return "Error 1026: Could not find unattended build constants file: " +
                 std::string(t.m_Tree.Path("c.ini"));
         }},
        {"constant that never settles", [](auto& t) { t.m_pConfig->m_Vars.AddTail(new CBCVar("#LOOP#", "a#LOOP#")); },
         1028,
         [](auto&) {
             // Replacing #LOOP# by "a#LOOP#" gives "aa#LOOP#", then "aaa#LOOP#" and so on. Each
             // pass leaves a constant to expand, so the build has to give up with an error instead
             // of running on forever.
             return std::string("Error 1028: Design time constant \"#LOOP#\" cannot be expanded: its value keeps "
                                "naming constants");
         }},
        {"missing background image",
         [](auto& t) {
             // The image path is only made to matter by these settings: the window is shown and
             // its appearance is an image. The file itself is never created.
             CMainWindowSettings& window = t.m_Document.m_Parts.m_ProjectData.m_MainWindowSettings;
             window.m_ShowBackGroundWindow = 1;
             window.m_WindowAppearance = WINDOW_APPEARANCE_IMAGE;
             window.m_ImageFile = t.m_Tree.Path("bg.png");
             window.m_Headline.Empty();
             window.m_SubHeading.Empty();
             window.m_Footer.Empty();
         },
         2054,
         [](auto& t) { return "Error 2054: Background image was not found: " + std::string(t.m_Tree.Path("bg.png")); }},
        {"compression failure", [](auto& t) { t.m_Writer.m_strFailAt = "CompressFiles"; }, CRecordingWriter::kFailure,
         [](auto&) { return std::string("Error 3999: Writer failed at CompressFiles"); }},
        {"header file that cannot be made", [](auto& t) { t.m_Writer.m_strFailAt = "CreateArchiveFile"; }, 3012,
         [](auto& t) {
             // The archive path is read from the writer once the build has ended, which is why the
             // loop calls errorLine after RunBuild and not before.
             return "Error 3012: Failed to open setup archive for writing: " +
                 std::string(t.m_Writer.GetArchiveFilePath());
         }},
        {"signing failure",
         [](auto& t) {
             // The latest failure in the table: signing comes after the setup executable is
             // generated, so this row shows that a finished but uncommitted setup does not stay in
             // the output folder.
             t.m_pConfig->m_CodeSignSetups = TRUE;
             t.m_Writer.m_strFailAt = "SignSetupFile";
         },
         CRecordingWriter::kFailure, [](auto&) { return std::string("Error 3999: Writer failed at SignSetupFile"); }},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        // A new tree, document, builder and writer for each row, so one row's damage cannot cause
        // the next row's error.
        CBuildScenario test;
        row.arrange(test);
        EXPECT_EQ(test.RunBuild(), row.nResult);
        EXPECT_TRUE(test.m_Builder.HasLine(row.errorLine(test))) << test.m_Builder.LinesFrom("Error ").front();
        // Whatever the cause, a failed build closes with the failure line, prints no summary and
        // leaves neither temporary files nor a setup.
        EXPECT_EQ(test.m_Builder.m_Lines.back().rfind("Build failed - ", 0), 0u);
        EXPECT_FALSE(test.m_Builder.HasLine("\r\nBuild Summary:"));
        EXPECT_TRUE(test.TempFolderContents().empty());
        EXPECT_FALSE(SetupExists(test));
    }
}

TEST_F(SetupBuilderBaseTest, StepThatFailsSilentlyStillLeavesAnErrorLineNamingIt)
{
    m_Writer.m_strFailAt = "WriteHeader";
    // The writer returns its failure code without logging anything. The build then has to add a
    // line of its own with the name of the step, so the log never ends in a failure without a
    // cause, and the error count is still 1.
    m_Writer.m_bFailWithMessage = false;
    EXPECT_EQ(RunBuild(), CRecordingWriter::kFailure);
    EXPECT_TRUE(m_Builder.HasLine("Error 3999: Build step failed: WriteHeader"));
    EXPECT_EQ(m_Builder.m_Lines.back(), "Build failed - 1 Error(s), 0 Warning(s)");
}

TEST_F(SetupBuilderBaseTest, WithoutAWriterTheBuildEndsAtTheArchive)
{
    // Build is called directly and no writer factory is set. The steps that need no writer run as
    // usual, and the first one that does, InitArchive, ends the build with 1010.
    EXPECT_EQ(m_Builder.Build(m_Settings), 1010);
    EXPECT_TRUE(m_Builder.HasLine("Error 1010: Build step failed: InitArchive"));
    EXPECT_TRUE(TempFolderContents().empty());
}

TEST_F(SetupBuilderBaseTest, WithoutAConfigurationTheBuildStopsAfterLocatingIt)
{
    m_Settings.m_pConfig = nullptr;
    // Set by hand because this test calls Build itself. With the writer in place, the null
    // configuration is the only thing missing and so the only possible cause of the error.
    m_Builder.SetWriterFactory([this] { return std::make_unique<CWriterHandle>(m_Writer); });
    EXPECT_EQ(m_Builder.Build(m_Settings), 1010);
    const std::vector<std::string> tail = {"Locating build configuration", "> Build configuration not specified",
                                           "Error 1010: Error invalide internal pointer", "",
                                           "Build failed - 1 Error(s), 0 Warning(s)"};
    EXPECT_EQ(m_Builder.LinesFrom("Locating build configuration"), tail);
}

TEST_F(SetupBuilderBaseTest, MissingPreBuildProgramRunsNothingAndTheChecksReportIt)
{
    m_pConfig->m_PreBuildProg = m_Tree.Path("tools/missing-prebuild");
    EXPECT_EQ(RunBuild(), 2001);
    const std::string strProgram = m_Tree.Path("tools/missing-prebuild").GetString();
    // The missing program does not fail at the point where it would run. The build logs the line,
    // goes on to the pre-build checks, and these return 2001.
    const std::vector<std::string> expected = {
        "Running pre-build program: " + strProgram,
        "Performing pre-build checks...",
        "Error 2001: Run before build program \"" + strProgram + "\" does not exist.",
    };
    const std::vector<std::string> lines = m_Builder.LinesFrom("Running pre-build program");
    // Only the first three lines matter here; the closing failure lines follow them.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), expected);
}

TEST_F(SetupBuilderBaseTest, PreAndPostBuildProgramsRunWithTheirArgumentsBeforeTheSummary)
{
    const CString strTouch = "/usr/bin/touch";
    m_pConfig->m_PreBuildProg = strTouch;
    // The quotes keep a path with a space together as one argument. Without them, touch would get
    // two names and the file "pre ran" would not appear.
    m_pConfig->m_PreBuildCmdLine = "\"" + m_Tree.Path("pre ran") + "\"";
    // Waiting makes sure that the program has finished before the test looks for its file.
    m_pConfig->m_PreBuildWait = 1;
    m_pConfig->m_PostBuildProg = strTouch;
    m_pConfig->m_PostBuildCmdLine = "\"" + m_Tree.Path("post ran") + "\"";
    m_pConfig->m_PostBuildWait = 1;
    ASSERT_EQ(RunBuild(), 0);
    EXPECT_TRUE(m_Tree.Exists("pre ran"));
    EXPECT_TRUE(m_Tree.Exists("post ran"));
    const std::vector<std::string> lines = m_Builder.LinesFrom("Running post-build program: /usr/bin/touch");
    ASSERT_GE(lines.size(), 2u);
    // The summary directly follows the post-build line, so the program is started before the
    // summary is printed.
    EXPECT_EQ(lines[1], "\r\nBuild Summary:");
}

// The program holds until the test lets it go, so whether the build waited shows in what is there after it.
TEST(SetupBuilderBaseProgramsTest, PreAndPostBuildProgramsAreWaitedForOnlyWhenTheirWaitBoxIsChecked)
{
    // Both programs with and without waiting. A byte is used because the wait setting is stored as
    // a number, not as a bool.
    struct {
        bool bPost;
        BYTE bWait;
    } const rows[] = {{false, 0}, {false, 1}, {true, 0}, {true, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.bPost ? "post" : "pre") + (row.bWait ? ", waits" : ", does not wait"));
        CBuildScenario test;
        // The script polls for the file "go" in the folder given as its argument, then creates
        // "finished". It gives up after 500 polls of 0.02 seconds, about 10 seconds, so a broken
        // test does not leave it running.
        const CString strScript = test.m_Tree.Write("held.sh",
                                                    "#!/bin/sh\ni=0\nwhile [ ! -e \"$1/go\" ] && [ $i -lt 500 ]; do\n"
                                                    "  sleep 0.02; i=$((i+1))\ndone\ntouch \"$1/finished\"\n");
        // The tree writes a plain file; the script needs the execute right to be started as a
        // program.
        fs::permissions(test.m_Tree.Native("held.sh"), fs::perms::owner_all);
        const CString strArguments = "\"" + test.m_Tree.Root() + "\"";
        CBuildConfig& config = *test.m_pConfig;
        (row.bPost ? config.m_PostBuildProg : config.m_PreBuildProg) = strScript;
        (row.bPost ? config.m_PostBuildCmdLine : config.m_PreBuildCmdLine) = strArguments;
        (row.bPost ? config.m_PostBuildWait : config.m_PreBuildWait) = row.bWait;
        // A build that waits needs the file beforehand, otherwise it would sit through the
        // script's full 10 seconds.
        if (row.bWait)
            test.m_Tree.Write("go");
        ASSERT_EQ(test.RunBuild(), 0);
        // Without waiting, the script is still polling at this point because "go" does not exist
        // yet, so "finished" must be absent. With waiting, it must already be there.
        EXPECT_EQ(test.m_Tree.Exists("finished"), row.bWait != 0);
        // Releases the script in the rows that did not wait. The loop below gives it up to 1000
        // times 10 ms to finish, so that it is done with the tree before the scenario is
        // destroyed, and it proves that the program really was started.
        test.m_Tree.Write("go");
        for (int i = 0; i < 1000 && !test.m_Tree.Exists("finished"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(test.m_Tree.Exists("finished"));
    }
}

TEST_F(SetupBuilderBaseTest, PostBuildProgramDoesNotRunAfterAFailure)
{
    m_pConfig->m_PostBuildProg = "/usr/bin/touch";
    m_pConfig->m_PostBuildCmdLine = "\"" + m_Tree.Path("post ran") + "\"";
    // Fails late, with the post-build program fully configured. Neither its file nor its log line
    // may appear.
    m_Writer.m_strFailAt = "GenerateSetupExecutable";
    EXPECT_NE(RunBuild(), 0);
    EXPECT_FALSE(m_Tree.Exists("post ran"));
    EXPECT_EQ(m_Builder.CountLinesWith("Running post-build program"), 0);
}

TEST_F(SetupBuilderBaseTest, SummarySizesUseTheirUnitsWithTheFullByteCount)
{
    // Each pair sits on both sides of a unit boundary. Kilobytes are cut, not rounded: 1048575 /
    // 1024 is 1023.99 and prints as 1023 KB. From 1048576 on, megabytes have two decimals. The
    // plain byte form has two spaces before the dash, the others one.
    struct {
        size_t nSize;
        const char* pszLine;
    } const rows[] = {
        {1023, "> mysetup.exe  - 1023 bytes"},
        {1024, "> mysetup.exe - 1 KB (1024 bytes)"},
        {1048575, "> mysetup.exe - 1023 KB (1048575 bytes)"},
        {1048576, "> mysetup.exe - 1.00 MB (1048576 bytes)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nSize);
        CBuildScenario test;
        test.m_Writer.m_nSetupSize = row.nSize;
        ASSERT_EQ(test.RunBuild(), 0);
        EXPECT_TRUE(test.m_Builder.HasLine(row.pszLine));
    }
}

TEST_F(SetupBuilderBaseTest, SingleFileSetupOver2GBIsWarnedAbout)
{
    // A sparse file reports its full length but takes up hardly any disk space, so a 3 GB setup is
    // cheap to make.
    m_Writer.m_bSparse = true;
    m_Writer.m_nSetupSize = 3221225472ULL;
    ASSERT_EQ(RunBuild(), 0);
    const std::vector<std::string> lines = m_Builder.LinesFrom("> mysetup.exe - ");
    ASSERT_GE(lines.size(), 3u);
    // 3221225472 / 1048576 is exactly 3072. The warning comes right after this line and leaves the
    // result at 0.
    EXPECT_EQ(lines[0], "> mysetup.exe - 3072.00 MB (3221225472 bytes)");
    EXPECT_EQ(lines[1],
              "Warning 7300: Your setup is over 2GB in size. For maximum compatibility  it is highly "
              "recommended that you split your executable up into 2GB segments.");
    EXPECT_EQ(m_Builder.m_Lines.back(), "Build completed successfully - 0 Error(s), 1 Warning(s)");
}

TEST_F(SetupBuilderBaseTest, SegmentedSetupOver2GBIsNotWarnedAbout)
{
    // The size is the same as in the test above and only the mode differs, so the warning depends
    // on both.
    m_pConfig->m_SegmentSizeMode = 1;
    m_Writer.m_bSparse = true;
    m_Writer.m_nSetupSize = 3221225472ULL;
    ASSERT_EQ(RunBuild(), 0);
    EXPECT_EQ(m_Builder.m_Lines.back(), "Build completed successfully - 0 Error(s), 0 Warning(s)");
}

TEST_F(SetupBuilderBaseTest, SetupIsSignedBeforeItIsPutInPlace)
{
    m_pConfig->m_CodeSignSetups = TRUE;
    ASSERT_EQ(RunBuild(), 0);
    const std::vector<std::string> lines = m_Builder.LinesFrom("> Setup segment created: mysetup.exe");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Code signing setup...");
    EXPECT_EQ(lines[2], "\r\nBuild Summary:");
    const auto sign = std::find(m_Writer.m_Calls.begin(), m_Writer.m_Calls.end(), "SignSetupFile");
    // Signing is directly followed by the commit, so the output folder never receives a setup that
    // has yet to be signed.
    EXPECT_EQ(*(sign + 1), "CommitOutput");
    EXPECT_EQ(ReadSetup(*this, "mysetup.exe").size(), 100u);
}

TEST_F(SetupBuilderBaseTest, FailedBuildKeepsTheEarlierSetupAndLeavesNoPartOfTheNewOne)
{
    m_Tree.Write("output/mysetup.exe", "the earlier build's setup");
    m_pConfig->m_CodeSignSetups = TRUE;
    m_Writer.m_strFailAt = "SignSetupFile";
    EXPECT_NE(RunBuild(), 0);
    // Shows that the new setup had already been created when signing failed. The old file must
    // survive that, and the ".partial" name must not remain beside it.
    EXPECT_TRUE(m_Builder.HasLine("> Setup segment created: mysetup.exe"));
    EXPECT_EQ(ReadSetup(*this, "mysetup.exe"), "the earlier build's setup");
    EXPECT_FALSE(m_Tree.Exists("output/mysetup.exe.partial"));
}

TEST_F(SetupBuilderBaseTest, BuildCopiesAreEmptiedAndTheDocumentKeepsItsConfiguration)
{
    // The constant is expanded in the build's own copy of the configuration. If it were expanded
    // in the document, "#NAME#" would be lost and a later change of its value would have no
    // effect.
    m_pConfig->m_Filename = "#NAME#.exe";
    m_pConfig->m_Vars.AddTail(new CBCVar("#NAME#", "product"));
    ASSERT_EQ(RunBuild(), 0);
    EXPECT_TRUE(m_Tree.Exists("output/product.exe"));
    EXPECT_STREQ(m_pConfig->m_Filename, "#NAME#.exe");
    // The builder's lists are emptied after the build while the document's list keeps its one
    // file, so the two do not share their contents.
    EXPECT_TRUE(m_Builder.m_Parts.m_ArchiveFiles.IsEmpty());
    EXPECT_TRUE(m_Builder.m_Parts.m_Languages.IsEmpty());
    EXPECT_TRUE(m_Builder.m_LanguageFiles.IsEmpty());
    EXPECT_EQ(m_Document.m_Parts.m_ArchiveFiles.GetCount(), 1);
}
