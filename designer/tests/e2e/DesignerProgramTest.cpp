// The designer program run as a build script runs it: no display, a private home, its exit status and
// what it prints. The projects are written by the document itself.

#include "common/VLEvent.h"
#include "document/DesignDoc.h"
#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/tests/TempTree.h"
#include "project/BuildConfig.h"
#include "project/PrimerFile.h"
#include "project/SetupFileData.h"
#include "project/TSYLanguageMap.h"
#include "shell/tests/PrivateHomeEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

// StartDesigner passes this array to the child, so what a test changes with setenv or unsetenv
// reaches the designer.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// Registered during static initialisation, before any test runs; GoogleTest owns the object and
// deletes it.
const auto* const g_pEnvironment = ::testing::AddGlobalTestEnvironment(new CHeadlessHomeEnvironment);

using SVariables = std::vector<std::pair<std::string, std::string>>;

// The locale variables and the code page override of the programs started in its lifetime.
class CLocaleScope {
public:
    // Saves and clears all four names before it sets the given ones, so the locale of whoever runs
    // the tests cannot leak into a case. Pass only names from this list: another one would be set
    // and not put back.
    explicit CLocaleScope(const SVariables& variables)
    {
        for (const char* pszName : {"LC_ALL", "LC_CTYPE", "LANG", "TESSALY_CODE_PAGE"}) {
            const char* pszOld = std::getenv(pszName);
            // nullopt keeps "was not set" apart from "was set to an empty text", so the destructor
            // can unset the former again.
            m_Old.emplace_back(pszName, pszOld ? std::optional<std::string>(pszOld) : std::nullopt);
            unsetenv(pszName);
        }
        for (const auto& [name, value] : variables)
            setenv(name.c_str(), value.c_str(), 1);
    }
    ~CLocaleScope()
    {
        for (const auto& [name, value] : m_Old)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    // A copy would put the old variables back at the end of its own life, in the middle of the
    // original's.
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Old;
};

// What one run left behind. nStatus stays -1 when the program could not be started or waited for,
// a value no exit status can have.
struct SRun {
    int nStatus = -1;
    std::string strOut;
    std::string strErr;
};

// Starts the designer with its output in two files; the caller waits.
pid_t StartDesigner(const std::vector<std::string>& args, const std::string& strOutFile, const std::string& strErrFile)
{
    // The actions are carried out in the child before the program starts, so the test's own
    // streams are untouched. O_TRUNC empties the files of an earlier run of the same test.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, strOutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, strErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argv = {TESSALY_DESIGNER};
    argv.insert(argv.end(), args.begin(), args.end());
    // posix_spawn wants writable char pointers with a null pointer at the end. They point into the
    // strings of argv, which therefore must not change after this loop.
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns its error number instead of setting errno, and pid has no dependable
    // value after a failure, hence the -1 below.
    const int nError = posix_spawn(&pid, TESSALY_DESIGNER, &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return nError == 0 ? pid : -1;
}

// A file that cannot be opened reads as an empty text, without a failure of its own.
std::string ReadAll(const std::string& strPath)
{
    std::ifstream in(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SRun WaitForDesigner(pid_t pid, const std::string& strOutFile, const std::string& strErrFile)
{
    SRun run;
    int nStatus = 0;
    // A death by signal is given the way a shell gives it: SIGTERM, 15, becomes 143. That keeps it
    // apart from the status 1 of a build that failed in an orderly way.
    if (pid > 0 && waitpid(pid, &nStatus, 0) == pid)
        run.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus);
    // Read only after the wait, when the child can write no more.
    run.strOut = ReadAll(strOutFile);
    run.strErr = ReadAll(strErrFile);
    return run;
}

// Gives each test its own folder in the shared tree, a document to edit in memory and helpers to
// run the program. The usual order is NewProject, changes to m_Document, SaveProject, Run; a
// change made after SaveProject does not reach the program until the project is saved again.
class DesignerProgramTest : public ::testing::Test {
public:
    CTempTree& Tree() const { return CPrivateHomeEnvironment::Tree(); }
    std::string Folder() const
    {
        // The running test's name keeps the tests apart in the tree. GoogleTest has no current
        // test outside a running one, so the helpers built on Folder() work only inside a test.
        const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        return pInfo->name();
    }
    CString Path(const std::string& name) const { return Tree().Path(Folder() + "/" + name); }

    // Blocks until the program ends. The two output files lie beside the test's folder and are
    // overwritten by the next Run, so the result carries their contents.
    SRun Run(const std::vector<std::string>& args) const
    {
        const std::string strOut = Tree().Path(Folder() + ".out").GetString();
        const std::string strErr = Tree().Path(Folder() + ".err").GetString();
        return WaitForDesigner(StartDesigner(args, strOut, strErr), strOut, strErr);
    }

    /// A new project of the document with one archive file, building into the test's output folder.
    void NewProject()
    {
        ASSERT_TRUE(m_Document.OnNewDocument());
        // Whatever a new document lists here takes no part in the test's build.
        m_Document.m_Parts.m_GlobalIncludes.RemoveAll();
        CBuildConfig* pConfig = m_Document.m_Parts.m_BuildConfigs.GetFirst();
        ASSERT_NE(pConfig, nullptr);
        // The tests look for "output/mysetup.exe" under their folder, so these two values and
        // those paths must change together.
        pConfig->m_OutputFolder = Path("output");
        pConfig->m_Filename = "mysetup.exe";
        AddArchiveFile("readme.txt");
    }
    /// A folder reference over the test's folder of that name, at the end of the archive list.
    void AddFolderReference(const std::string& folder, const char* pszMasks, const char* pszDest)
    {
        auto* pReference = new CSetupFileData;
        // With this mark the entry stands for a folder: m_FileName then carries masks such as
        // "*.dat" instead of one file's name.
        pReference->m_FldRef = 1;
        pReference->m_Source = Path(folder + "/");
        pReference->m_FullName = pReference->m_Source;
        pReference->m_FileName = pszMasks;
        pReference->m_Dest = pszDest;
        m_Document.m_Parts.m_ArchiveFiles.AddTail(pReference);
    }
    // Writes a real file under "files/" and lists it for %AppFolder%. The entry returned is the
    // one in the list, so a test may still alter it before SaveProject.
    CSetupFileData* AddArchiveFile(const std::string& name)
    {
        auto* pEntry = new CSetupFileData;
        pEntry->m_FullName = Tree().Write(Folder() + "/files/" + name, "content of " + name);
        pEntry->m_FileName = name.c_str();
        pEntry->m_Source = Path("files/");
        pEntry->m_Dest = "%AppFolder%";
        m_Document.m_Parts.m_ArchiveFiles.AddTail(pEntry);
        return pEntry;
    }
    std::string SaveProject()
    {
        // The name is the same at each call, so a second save replaces the project under the path
        // a test already holds.
        const CString strPath = Path("app.ty8");
        fs::create_directories(fs::path(strPath.GetString()).parent_path());
        // A fatal assertion can only stand in a function that returns void, so a failed save is
        // recorded here and the test goes on.
        EXPECT_TRUE(m_Document.SaveProject(strPath, true));
        return strPath.GetString();
    }
    // The runs share this temporary folder, so anything found in it was left behind by a build.
    bool TempFolderIsEmpty() const { return fs::is_empty(Tree().Native("temp")); }
    /// A copy of the program data folder for the test to change; runs use it while it is set.
    fs::path CopyProgramFolder() const
    {
        const fs::path program = Tree().Native(Folder() + "/program");
        // fs::copy makes the last folder itself but not the ones above it.
        fs::create_directories(program.parent_path());
        fs::copy(TESSALY_SOURCE_DATA_DIR, program, fs::copy_options::recursive);
        return program;
    }
    // Splits at "\r\n" only and drops what follows the last one: "a\r\nb" gives just "a". A last
    // line without its ending is therefore not seen by the tests.
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        size_t nStart = 0;
        for (size_t n = text.find("\r\n"); n != std::string::npos; n = text.find("\r\n", nStart)) {
            lines.push_back(text.substr(nStart, n - nStart));
            nStart = n + 2;
        }
        return lines;
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's document.
    CDesignDoc m_Document;
};

}  // namespace

TEST_F(DesignerProgramTest, HelpAndVersionNeedNoProject)
{
    const SRun help = Run({"--help"});
    EXPECT_EQ(help.nStatus, 0);
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the usage line.
    EXPECT_EQ(help.strOut.rfind("Usage: designer", 0), 0u) << help.strOut;
    // The page printed depends on the locale, so it is fixed before the version run.
    const CLocaleScope locale(SVariables{{"LC_ALL", "C"}});
    const SRun version = Run({"--version"});
    EXPECT_EQ(version.nStatus, 0);
    EXPECT_EQ(version.strOut,
              std::string("Tessaly designer ") + TESSALY_PROGRAM_VERSION + "\nCode page: 1252 (LC_ALL=C)\n");
    const SRun unknown = Run({"--colour"});
    EXPECT_EQ(unknown.nStatus, 1);
    EXPECT_NE(unknown.strErr.find("Unknown option: --colour"), std::string::npos);
}

// Loading the window toolkit's libraries takes longer than a stored build of 50 MB: the program a build
// script runs loads none of them (the dynamic loader names every library it loads).
TEST_F(DesignerProgramTest, TheProgramOfTheUnattendedBuildLoadsNoWindowToolkit)
{
    // Makes the dynamic loader write the files it loads to standard error, which Run captures. It
    // is unset right after the run, because it would fill strErr in the later tests too.
    setenv("LD_DEBUG", "files", 1);
    const SRun run = Run({"--version"});
    unsetenv("LD_DEBUG");
    EXPECT_EQ(run.nStatus, 0);
    // Without this proof that the loader spoke at all, the absences checked below would hold for
    // an empty text as well.
    ASSERT_NE(run.strErr.find("libstdc++"), std::string::npos) << "the loader named no library";
    for (const char* pszLibrary : {"libgtk-3", "libwx_gtk3u_core", "libwebkit2gtk"})
        EXPECT_EQ(run.strErr.find(pszLibrary), std::string::npos) << pszLibrary;
}

TEST_F(DesignerProgramTest, ProjectThatCannotBeOpenedExitsWith252)
{
    const std::string strMissing = Path("missing.ty8").GetString();
    // The result -4 leaves the process as 252. Without /STDOUT the failure shows only in the
    // status; the second run adds the switch and gets the line.
    const SRun quiet = Run({"/BUILD", strMissing});
    EXPECT_EQ(quiet.nStatus, 252);
    EXPECT_EQ(quiet.strOut, "");
    const SRun loud = Run({"/build", "/stdout", strMissing});
    EXPECT_EQ(loud.nStatus, 252);
    EXPECT_EQ(loud.strOut, "Error (-4): Unattended build failed.  Could not open project file: " + strMissing + "\r\n");
    // A file that exists but does not hold a project of this program ends like a missing one.
    Tree().Write(Folder() + "/broken.ty8", "<DocumentData><ProductID>{not ours}</ProductID></DocumentData>");
    EXPECT_EQ(Run({"/BUILD", std::string(Path("broken.ty8"))}).nStatus, 252);
    EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(DesignerProgramTest, MissingConfigurationExitsWith253)
{
    NewProject();
    const std::string strProject = SaveProject();
    // The project opens, and only the search for "Nightly" fails, which gives -3 and so the status
    // 253.
    const SRun run = Run({"/BUILD", "/STDOUT", "/CONFIG:Nightly", strProject});
    EXPECT_EQ(run.nStatus, 253);
    EXPECT_EQ(run.strOut, "Error (-3): Unattended build failed.  Could not find build configuration: Nightly\r\n");
}

TEST_F(DesignerProgramTest, ProjectOfAPreviousVersionExitsWith251)
{
    NewProject();
    m_Document.m_Parts.m_ProjectData.m_ProjFileSavedVer = "7.0.2.0";
    const std::string strProject = SaveProject();
    const SRun run = Run({"/BUILD", "/STDOUT", strProject});
    EXPECT_EQ(run.nStatus, 251);
    EXPECT_EQ(run.strOut,
              "Error (-5): Unattended build failed.  Project file is from a previous version: " + strProject + "\r\n");
}

TEST_F(DesignerProgramTest, BadInputEndsWithItsErrorLineAndStatus1)
{
    // arrange spoils a fresh project before it is saved. errorLine is a function because its paths
    // depend on the folder of the running test.
    struct SRow {
        const char* pszName;
        std::function<void(DesignerProgramTest&)> arrange;
        std::vector<std::string> extraArgs;
        std::function<std::string(DesignerProgramTest&)> errorLine;
    };
    const SRow rows[] = {
        {"missing file",
         [](DesignerProgramTest& t) { fs::remove(t.Tree().Native(t.Folder() + "/files/readme.txt")); },
         {},
         [](DesignerProgramTest& t) { return "Error 2051: File missing: " + std::string(t.Path("files/readme.txt")); }},
        {"script with a syntax error",
         [](DesignerProgramTest& t) {
             t.m_Document.m_Parts.m_ProjectData.FindEvent("On Startup")->m_Script = "if then";
         },
         {},
         [](DesignerProgramTest&) {
             return std::string("Error 3100: Script Error: [Location=\"Project Events\", Event \"On Startup\", "
                                "Line=1] Error Detail: [unexpected symbol near 'then'] in [if then]");
         }},
        {"output folder that cannot be created",
         [](DesignerProgramTest& t) {
             // A plain file stands where a folder is needed, so "blocker/output" cannot be created
             // whatever rights the user has.
             t.Tree().Write(t.Folder() + "/blocker");
             t.m_Document.m_Parts.m_BuildConfigs.GetFirst()->m_OutputFolder = t.Path("blocker/output");
         },
         {},
         [](DesignerProgramTest&) {
             // The low 8 bits of 1024 are all 0, so the status 1 expected below also tests
             // ToProcessExitStatus: passed on as it is, this error would exit with 0.
             return std::string("Error 1024: Output folder does not exist and cannot be created.");
         }},
        {"installed name that leaves its destination",
         [](DesignerProgramTest& t) {
             // The entry points at the real readme.txt; only the name it is installed under climbs
             // out of %AppFolder%, so the file itself is no reason to fail.
             static_cast<CSetupFileData*>(t.m_Document.m_Parts.m_ArchiveFiles.GetHead())->m_FileName = "..\\..\\x.dll";
         },
         {},
         [](DesignerProgramTest& t) {
             return "Error 2051: The installed file name leaves its destination folder: \"..\\..\\x.dll\" (file " +
                 std::string(t.Path("files/readme.txt")) + ")";
         }},
        {"setup name that leaves the output folder",
         [](DesignerProgramTest& t) { t.m_Document.m_Parts.m_BuildConfigs.GetFirst()->m_Filename = "./../escape.exe"; },
         {},
         [](DesignerProgramTest&) {
             return std::string("Error 1025: Setup file name cannot hold \"/\" or \"\\\": the setup is written into "
                                "the output folder.");
         }},
        {"constants file that does not exist",
         [](DesignerProgramTest&) {},
         {"/CONST:" + std::string(CPrivateHomeEnvironment::Tree().Path("no-such-constants.ini"))},
         [](DesignerProgramTest& t) {
             return "Error 1026: Could not find unattended build constants file: " +
                 std::string(t.Tree().Path("no-such-constants.ini"));
         }},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        // The rows share one document, so it is emptied first; otherwise the damage of one row
        // would reach the next.
        m_Document.DeleteContents();
        NewProject();
        row.arrange(*this);
        std::vector<std::string> args = {"/BUILD", "/STDOUT"};
        args.insert(args.end(), row.extraArgs.begin(), row.extraArgs.end());
        // Saved only now, after arrange, so that the program reads the spoiled project.
        args.push_back(SaveProject());
        const SRun run = Run(args);
        EXPECT_EQ(run.nStatus, 1);
        const std::vector<std::string> lines = Lines(run.strOut);
        // The error may stand anywhere among the progress lines, while the last line has to be the
        // summary.
        EXPECT_NE(std::find(lines.begin(), lines.end(), row.errorLine(*this)), lines.end()) << run.strOut;
        // back() on an empty vector is undefined, so this check has to be fatal.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().rfind("Build failed - ", 0), 0u);
        EXPECT_TRUE(TempFolderIsEmpty());
        // The rows share the output folder, so a setup written by any earlier row would be noticed
        // here too.
        EXPECT_FALSE(fs::exists(Tree().Native(Folder() + "/output/mysetup.exe")));
    }
}

TEST_F(DesignerProgramTest, LogFileGetsTheBuildAndTheConsoleStaysQuiet)
{
    NewProject();
    // The project still lists the file, so the build fails with one error, the count that the
    // log's last line must show.
    fs::remove(Tree().Native(Folder() + "/files/readme.txt"));
    const std::string strLog = Path("build.log").GetString();
    const SRun run = Run({"/BUILD", "/LOG:" + strLog, SaveProject()});
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_EQ(run.strOut, "");
    const std::vector<std::string> lines = Lines(ReadAll(strLog));
    // Fatal, because front() and back() below need lines to exist; more than three means there is
    // text between the start and the summary.
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "Starting build...");
    EXPECT_EQ(lines.back().rfind("Build failed - 1 Error(s)", 0), 0u);
}

TEST_F(DesignerProgramTest, ALogThatCannotBeWrittenFailsAGoodBuildAndIsSaidOnBothStreams)
{
    NewProject();
    // A text stands in for the old setup, so that any replacement shows up as a changed content.
    Tree().Write(Folder() + "/output/mysetup.exe", "the setup of the build before");
    // The folders above the log do not exist, and the system's words for that end the expected
    // line.
    const std::string strLog = Path("no/such/folder/build.log").GetString();
    const SRun run = Run({"/BUILD", "/LOG:" + strLog, SaveProject()});
    EXPECT_EQ(run.nStatus, 1);
    const std::string strLine = "Error 1030: Could not write the build log: " + strLog + " (No such file or directory)";
    // The whole list is compared: the line comes twice on each stream and nothing else does, even
    // though /STDOUT was not given.
    EXPECT_EQ(Lines(run.strOut), (std::vector<std::string>{strLine, strLine}));
    EXPECT_EQ(Lines(run.strErr), (std::vector<std::string>{strLine, strLine}));
    EXPECT_EQ(Tree().Read(Folder() + "/output/mysetup.exe"), "the setup of the build before")
        << "the log's loss is known before the new setup would replace the old";
    EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(DesignerProgramTest, FolderReferenceOfTenThousandFilesWithALinkLoopExpandsAndEnds)
{
    NewProject();
    // i % 20 spreads the files over the folders d0 to d19, 500 in each, and i in the name keeps
    // them distinct.
    for (int i = 0; i < 10000; ++i)
        Tree().Write(Folder() + "/big/d" + std::to_string(i % 20) + "/f" + std::to_string(i) + ".dat", "");
    // The link leads from d0 back to the folder above it. A walk that followed it without noticing
    // would list files again or not end.
    fs::create_directory_symlink(Tree().Native(Folder() + "/big"), Tree().Native(Folder() + "/big/d0/loop"));
    AddFolderReference("big", "*.dat", "%AppFolder%\\Data");
    // A primer file that does not exist makes the build fail, which is why status 1 is expected
    // although the reference expands in full.
    auto* pPrimer = new CPrimerFile;
    pPrimer->m_SourcePath = Path("no-such-primer.dll");
    m_Document.m_Parts.m_ProjectData.m_PrimerFiles.AddTail(pPrimer);

    const SRun run = Run({"/BUILD", "/STDOUT", SaveProject()});
    EXPECT_EQ(run.nStatus, 1);
    const std::vector<std::string> lines = Lines(run.strOut);
    // The exact number matters: fewer lines would mean lost files, more would mean a second visit
    // through the link.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind(">> File added: ", 0) == 0; }),
              10000);
    EXPECT_EQ(lines.back().rfind("Build failed - ", 0), 0u);
    EXPECT_TRUE(TempFolderIsEmpty());
}

// Windows-1252 holds none of these names: each file is named by its own bytes and the build fails, where
// it once built the other files with exit 0 and no word.
TEST_F(DesignerProgramTest, AFolderReferenceOverNamesTheCodePageCannotHoldFailsNamingEachFile)
{
    NewProject();
    // Each name as the file system has it, and as the log spells it in Windows-1252.
    const struct {
        // The first name is written as two literals because a hex escape takes every hex digit
        // that follows: "\xACdir" would swallow the "d".
        const char* pszName;
        // Each missing character appears as its code point in angle brackets, in the name of a
        // folder as well as in that of a file.
        const char* pszSpelled;
    } uncarried[] = {
        {"\xE6\x97\xA5\xE6\x9C\xAC"
         "dir/inner.txt",
         "<U+65E5><U+672C>dir/inner.txt"},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt",
         "<U+041F><U+0440><U+0438><U+0432><U+0435><U+0442>.txt"},
        {"\xCE\xB5\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC.txt",
         "<U+03B5><U+03BB><U+03BB><U+03B7><U+03BD><U+03B9><U+03BA><U+03AC>.txt"},
    };
    for (const auto& file : uncarried)
        Tree().Write(Folder() + "/ref/" + file.pszName);
    // This name fits the code page and matches the mask, so the test shows that files which can be
    // packed do not let the build pass.
    Tree().Write(Folder() + "/ref/fits.txt");
    AddFolderReference("ref", "*.txt", "%AppFolder%");

    const SRun run = Run({"/BUILD", "/STDOUT", SaveProject()});
    EXPECT_EQ(run.nStatus, 1);
    const std::vector<std::string> lines = Lines(run.strOut);
    for (const auto& file : uncarried) {
        SCOPED_TRACE(file.pszName);
        const std::string strLine = "Error 2051: The file cannot be named in the code page (a character it lacks, or "
                                    "a \"\\\"): " +
            Tree().PathString(Folder() + "/ref/" + file.pszSpelled);
        // Exactly one line for each file: none would hide the loss, two would make the count of
        // errors wrong.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), strLine), 1) << run.strOut;
    }
    // The three errors are the three names above; "fits.txt" and "readme.txt" add none.
    EXPECT_EQ(lines.back(), "Build failed - 3 Error(s), 0 Warning(s)");
    EXPECT_FALSE(fs::exists(Tree().Native(Folder() + "/output/mysetup.exe")));
    EXPECT_TRUE(TempFolderIsEmpty());
}

// The setup runtime finds its data where the launcher's last section ends; a setup built on a launcher
// without one could never run.
TEST_F(DesignerProgramTest, ALauncherThatIsNoExecutableImageFailsTheBuild)
{
    // The launcher is overwritten below, so the test works on a copy and leaves the source data as
    // it is.
    const fs::path program = CopyProgramFolder();
    const std::string strLauncher = (program / "Data/w32wiz.da1").string();
    if (!fs::exists(strLauncher))
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    // The good bytes have to be read now, because the first row truncates the file.
    std::ifstream in(strLauncher, std::ios::binary);
    const std::string strSound((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The cut row keeps the launcher's true beginning and loses its second half, so a check of the
    // first bytes alone would let it pass.
    const struct {
        const char* pszCase;
        std::string strBytes;
    } rows[] = {
        {"empty", ""},
        {"cut", strSound.substr(0, strSound.size() / 2)},
        {"not an image", std::string(40000, '\x5A')},
    };
    NewProject();
    const std::string strProject = SaveProject();
    // Sends the runs to the copy. It is unset after the loop so that later tests use their usual
    // program folder again.
    setenv("TESSALY_PROGRAM_FOLDER", program.c_str(), 1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before Run starts the program.
        std::ofstream(strLauncher, std::ios::binary | std::ios::trunc) << row.strBytes;
        const SRun run = Run({"/BUILD", "/STDOUT", strProject});
        EXPECT_EQ(run.nStatus, 1);
        const std::vector<std::string> lines = Lines(run.strOut);
        EXPECT_EQ(std::count(lines.begin(), lines.end(),
                             "Error 3013: Launcher file is not a Windows executable (no PE image whose sections lie in "
                             "the file): " +
                                 strLauncher),
                  1)
            << run.strOut;
        EXPECT_FALSE(fs::exists(Tree().Native(Folder() + "/output/mysetup.exe")));
        EXPECT_TRUE(TempFolderIsEmpty());
    }
    unsetenv("TESSALY_PROGRAM_FOLDER");
}

// Screens without a theme would have no banners: the build fails, saying so once, as its error.
TEST_F(DesignerProgramTest, AProjectThemeThatIsNotInstalledWithoutADefaultThemeFailsTheBuildOnce)
{
    const fs::path program = CopyProgramFolder();
    // Removes the Default theme along with the others, so the fall-back for the unknown theme
    // "Gone" finds nothing either.
    fs::remove_all(program / "Themes");
    NewProject();
    m_Document.m_Parts.m_ProjectData.m_ProjectTheme = "Gone";
    const std::string strProject = SaveProject();
    setenv("TESSALY_PROGRAM_FOLDER", program.c_str(), 1);
    const SRun run = Run({"/BUILD", "/STDOUT", strProject});
    // Unset before the checks, so that a failed one cannot leave the copy in force for later
    // tests.
    unsetenv("TESSALY_PROGRAM_FOLDER");
    EXPECT_EQ(run.nStatus, 1);
    const std::vector<std::string> lines = Lines(run.strOut);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Error 2055: Could not locate project theme or Default theme. You should re-install the "
                         "program and try again."),
              1)
        << run.strOut;
    // The message belongs to the build's output alone; on standard error it would be said a second
    // time.
    EXPECT_EQ(run.strErr.find("Could not locate project theme"), std::string::npos) << run.strErr;
    EXPECT_EQ(lines.back(), "Build failed - 1 Error(s), 0 Warning(s)");
    EXPECT_FALSE(fs::exists(Tree().Native(Folder() + "/output/mysetup.exe")));
    EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(DesignerProgramTest, AUsersFileNamedLikeATemporaryFileOfTheSetupIsKept)
{
    NewProject();
    // The name resembles one a build might choose for a backup beside "mysetup.exe". The build has
    // to succeed and leave this content as it was.
    Tree().Write(Folder() + "/output/.mysetup.exe.backup", "the user's copy");
    const SRun run = Run({"/BUILD", "/STDOUT", SaveProject()});
    EXPECT_EQ(run.nStatus, 0) << run.strOut;
    EXPECT_EQ(Tree().Read(Folder() + "/output/.mysetup.exe.backup"), "the user's copy");
    EXPECT_TRUE(fs::exists(Tree().Native(Folder() + "/output/mysetup.exe")));
}

TEST_F(DesignerProgramTest, EachStopSignalCancelsTheBuildKeepsTheOldSetupAndLeavesNothing)
{
    NewProject();
    const std::string strProject = SaveProject();
    // A full build makes the setup that the cancelled builds must leave as it is. Its status is
    // asserted, since without that setup the rest proves nothing.
    const SRun first = Run({"/BUILD", "/STDOUT", strProject});
    ASSERT_EQ(first.nStatus, 0) << first.strOut << first.strErr;
    const std::string strOldSetup = Tree().Read(Folder() + "/output/mysetup.exe");
    ASSERT_FALSE(strOldSetup.empty());
    const std::string strMarker = Path("pre-build-ran").GetString();
    // The script creates the file named by its first argument and then sleeps for a second: the
    // marker tells the test that the build is inside this step, and the sleep holds it there while
    // the signal is sent.
    const CString strScript = Tree().Write(Folder() + "/pre-build.sh", "#!/bin/sh\ntouch \"$1\"\nsleep 1\n");
    // A script has to be executable to be started as a program.
    fs::permissions(strScript.GetString(), fs::perms::owner_all);
    CBuildConfig* pConfig = m_Document.m_Parts.m_BuildConfigs.GetFirst();
    pConfig->m_PreBuildProg = strScript;
    // The quotes keep a path with spaces together as one argument, the script's $1.
    pConfig->m_PreBuildCmdLine = CString("\"") + strMarker.c_str() + "\"";
    pConfig->m_PreBuildWait = 1;  // the build is still waiting for the program when the request comes
    AddArchiveFile("changed.txt");  // a build that ran through would write another setup
    // Writes the changed document to the path that strProject already names.
    SaveProject();
    struct {
        const char* pszName;
        int nSignal;
    } const rows[] = {{"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // A marker left by the row before would end the wait at once, and the signal would be sent
        // too early.
        fs::remove(strMarker);
        const std::string strOut = Path("run.out").GetString();
        const std::string strErr = Path("run.err").GetString();
        // Run would wait for the end of the program; here the test has to act while it is still
        // running.
        const pid_t pid = StartDesigner({"/BUILD", "/STDOUT", strProject}, strOut, strErr);
        ASSERT_GT(pid, 0);
        // Waits for 500 times 10 ms, five seconds at most, and goes on as soon as the marker
        // appears.
        for (int i = 0; i < 500 && !fs::exists(strMarker); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(fs::exists(strMarker));
        kill(pid, row.nSignal);
        const SRun run = WaitForDesigner(pid, strOut, strErr);
        // Status 1 shows that the signal was handled: its default action would end the process and
        // give 129, 130 or 143 for the three rows.
        EXPECT_EQ(run.nStatus, 1);
        const std::vector<std::string> lines = Lines(run.strOut);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Error 1000: Build cancelled by user"), lines.end())
            << run.strOut;
        ASSERT_FALSE(lines.empty());
        // The cancel itself is the one error counted.
        EXPECT_EQ(lines.back(), "Build failed - 1 Error(s), 0 Warning(s)");
        EXPECT_TRUE(TempFolderIsEmpty());
        // The content is compared, not just the file's presence, because a new setup would hold
        // "changed.txt" as well.
        EXPECT_EQ(Tree().Read(Folder() + "/output/mysetup.exe"), strOldSetup);
    }
}

TEST_F(DesignerProgramTest, BuildsRunAtOnceListTheirProjectOnceAndByItsFullPath)
{
    NewProject();
    const std::string strProject = SaveProject();
    // The children inherit the test's current folder, so this path names the same project for
    // them.
    const std::string strRelative = fs::relative(strProject, fs::current_path()).string();
    // With an absolute path both counts at the end would look for the same text and contradict
    // each other.
    ASSERT_NE(strRelative.front(), '/');
    constexpr int kBuilds = 6;
    std::vector<pid_t> pids;
    // All the builds are started before any is waited for, so that their updates of the shared
    // profile can overlap.
    for (int i = 0; i < kBuilds; ++i) {
        const std::string strLog = Path("run" + std::to_string(i)).GetString();
        pids.push_back(StartDesigner({"/BUILD", strRelative}, strLog + ".out", strLog + ".err"));
        ASSERT_GT(pids.back(), 0);
    }
    // Only the end of each process matters here; reading "/dev/null" leaves the outputs of the
    // result empty.
    for (pid_t pid : pids)
        WaitForDesigner(pid, "/dev/null", "/dev/null");
    const std::string strProfile = Tree().Read("home/.config/Tessaly/AppData.ini");
    std::vector<std::string> entries;
    std::istringstream lines(strProfile);
    // Takes the values of the "File...=" lines without the carriage return. In "File1=/a\r" the
    // "=" is at 5 and the last other character at 7, so 7 - 5 = 2 characters are taken from
    // position 6.
    for (std::string strLine; std::getline(lines, strLine);)
        if (strLine.rfind("File", 0) == 0 && strLine.find('=') != std::string::npos)
            entries.push_back(
                strLine.substr(strLine.find('=') + 1, strLine.find_last_not_of('\r') - strLine.find('=')));
    // Once, although six builds opened it: each has to see the entry the others wrote instead of
    // adding its own.
    EXPECT_EQ(std::count(entries.begin(), entries.end(), strProject), 1) << strProfile;
    EXPECT_EQ(std::count(entries.begin(), entries.end(), strRelative), 0) << strProfile;
}

TEST_F(DesignerProgramTest, RegistryInitRegistersTheDocumentTypeForTheUser)
{
    // The shell's "command -v" fails when the tool is not on the PATH, and the test is then
    // skipped rather than failed.
    if (std::system("command -v xdg-mime >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdg-mime is missing (Debian's xdg-utils)";
    const SRun run = Run({"/REGISTRYINIT"});
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_TRUE(Tree().Exists("home/.local/share/mime/packages/tessaly-project.xml"));
    const std::string strEntry = Tree().Read("home/.local/share/applications/tessaly-designer.desktop");
    // The program takes its own path from /proc/self/exe, where links are resolved, so
    // TESSALY_DESIGNER has to be the resolved path too. %f stands for the one file to open.
    EXPECT_NE(strEntry.find(std::string("Exec=\"") + TESSALY_DESIGNER + "\" %f"), std::string::npos) << strEntry;
}

TEST_F(DesignerProgramTest, AFirstStartOnAFreshAccountMakesThePerUserFolderAndItsFilters)
{
    NewProject();
    const std::string strProject = SaveProject();
    // Nothing exists at this path yet, so the program has to make the folders itself.
    const std::string strConfig = Tree().Path(Folder() + "/fresh/.config").GetString();
    // Needs the variable to be set, as a std::string cannot be made from null. The value is copied
    // because the next setenv may end the life of the text getenv returned.
    const std::string strBefore = std::getenv("XDG_CONFIG_HOME");
    setenv("XDG_CONFIG_HOME", strConfig.c_str(), 1);
    const SRun run = Run({"/BUILD", "/STDOUT", strProject});
    // Put back before the checks, so that later tests find the usual configuration folder again.
    setenv("XDG_CONFIG_HOME", strBefore.c_str(), 1);
    EXPECT_EQ(run.nStatus, 0) << run.strOut << run.strErr;
    EXPECT_TRUE(fs::is_regular_file(strConfig + "/Tessaly/_filters.xml"));
    EXPECT_EQ(run.strErr.find("filters"), std::string::npos) << run.strErr;
}

TEST_F(DesignerProgramTest, TheCodePageInForceFollowsTheLocaleOrTheOverrideAndAnUnknownPageStopsTheStart)
{
    // The rows also fix the order of precedence: LC_ALL wins over LANG in the second, and
    // TESSALY_CODE_PAGE wins over LANG in the fifth.
    struct SRow {
        SVariables variables;
        int nStatus;
        const char* pszOut;
        const char* pszErr;
    } const rows[] = {
        {{{"LANG", "ru_RU.UTF-8"}}, 0, "Code page: 1251 (LANG=ru_RU.UTF-8)\n", ""},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "ru_RU.UTF-8"}}, 0, "Code page: 932 (LC_ALL=ja_JP.UTF-8)\n", ""},
        {{{"LC_CTYPE", "zh_TW.UTF-8"}}, 0, "Code page: 950 (LC_CTYPE=zh_TW.UTF-8)\n", ""},
        {{{"LANG", "de_DE.UTF-8"}}, 0, "Code page: 1252 (LANG=de_DE.UTF-8)\n", ""},
        {{{"LANG", "ru_RU.UTF-8"}, {"TESSALY_CODE_PAGE", "1253"}}, 0, "Code page: 1253 (TESSALY_CODE_PAGE=1253)\n", ""},
        {{{"TESSALY_CODE_PAGE", "1252x"}},
         1,
         "",
         "designer: TESSALY_CODE_PAGE=\"1252x\" names no code page this program knows; it takes 874, 932, 936, 949, "
         "950 or 1250 to 1258 (also written cp1251 or windows-1251)\n"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszOut);
        // Lives for one turn of the loop, so each row starts from cleared variables.
        const CLocaleScope locale(row.variables);
        const SRun run = Run({"--version"});
        EXPECT_EQ(run.nStatus, row.nStatus);
        const std::string strFirst = std::string("Tessaly designer ") + TESSALY_PROGRAM_VERSION + "\n";
        // The page is applied before the command line is read, so a refused page ends the program
        // before "--version" can print anything.
        EXPECT_EQ(run.strOut, row.nStatus == 0 ? strFirst + row.pszOut : std::string());
        EXPECT_EQ(run.strErr, row.pszErr);
    }
}

// A build server in a Russian locale: the project's texts are read in 1251, and what the build says goes
// to the console and the log in UTF-8, as every other program there writes.
TEST_F(DesignerProgramTest, UnderARussianLocaleTheBuildReadsTheProjectIn1251AndLogsInUtf8)
{
    // Nine Cyrillic letters in UTF-8, two bytes each; every one of them has a single byte in
    // Windows-1251.
    const std::string kName = "\xD1\x83\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0.txt";
    // The test's own process has to work in 1251 before the names are converted and until the
    // project is saved. Under 1252 FromNativePath could not carry them.
    ASSERT_TRUE(CCodePage::SetACP(1251));
    NewProject();
    auto* pEntry = new CSetupFileData;  // a file that is not there: the build names it and fails
    pEntry->m_FullName = FromNativePath(Tree().PathString(Folder() + "/files/" + kName));
    pEntry->m_FileName = FromNativePath(kName);
    pEntry->m_Source = Path("files/");
    pEntry->m_Dest = "%AppFolder%";
    m_Document.m_Parts.m_ArchiveFiles.AddTail(pEntry);
    const std::string strProject = SaveProject();
    // Back to the page the other tests expect. The program started below does not depend on it and
    // finds 1251 through its locale.
    ASSERT_TRUE(CCodePage::SetACP(CP_WINDOWS_1252));
    const std::string strLog = Path("build.log").GetString();

    const CLocaleScope locale(SVariables{{"LC_ALL", "ru_RU.UTF-8"}});
    const SRun run = Run({"/BUILD", "/STDOUT", "/LOG:" + strLog, strProject});
    EXPECT_EQ(run.nStatus, 1);
    const std::vector<std::string> lines = Lines(run.strOut);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Code page: 1251 (LC_ALL=ru_RU.UTF-8)"), lines.end()) << run.strOut;
    // Looks for the path in the bytes of the file system, so a name printed in 1251 would not be
    // found.
    EXPECT_NE(run.strOut.find(Tree().PathString(Folder() + "/files/" + kName)), std::string::npos) << run.strOut;
    int nInvalid = 0;
    (void)CCodePage::Utf8ToUtf16(run.strOut, &nInvalid);
    // Text left in 1251 would show up here, since Cyrillic letters in that page do not form valid
    // UTF-8 sequences.
    EXPECT_EQ(nInvalid, 0) << "the console got bytes that are no UTF-8";
    // Log and console have to agree byte for byte, so the checks made on the output hold for the
    // log too.
    EXPECT_EQ(ReadAll(strLog), run.strOut);
}
