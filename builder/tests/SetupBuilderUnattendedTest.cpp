/*
 * Checks how the unattended builder delivers its lines to standard output and to a log file, and
 * what happens when the log cannot be written. Most tests call OutputLine directly on a builder
 * over a fake document; one runs a complete build. Standard output is redirected at descriptor
 * level into a file, which is read back afterwards. The cancel request and the code page are
 * shared by the whole process, so tests that change them put them back.
 */
#include "builder/SetupBuilderUnattended.h"

#include "builder/tests/BuildTestSupport.h"
#include "platform/base/LocaleCodePage.h"
#include "platform/tests/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

// Standard output goes into a file for the life of the object.
class CCapturedStdOut {
public:
    explicit CCapturedStdOut(const CTempTree& tree) : m_strPath(tree.Path("stdout.txt").GetString())
    {
        // Text still buffered from before must go to the old target, or it would end up in the
        // capture.
        std::fflush(stdout);
        m_nSaved = ::dup(STDOUT_FILENO);
        std::FILE* pFile = std::fopen(m_strPath.c_str(), "wb");
        ::dup2(::fileno(pFile), STDOUT_FILENO);
        // Standard output holds its own duplicate of the descriptor, so the file stays open after
        // this.
        std::fclose(pFile);
    }
    ~CCapturedStdOut() { Restore(); }
    // Ends the capture before reading, so that buffered text is in the file and later output no
    // longer goes there.
    std::string Text()
    {
        Restore();
        std::ifstream in(m_strPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    void Restore()
    {
        // A negative value means already restored, which makes the destructor harmless after
        // Text().
        if (m_nSaved < 0)
            return;
        // Has to happen while the descriptor still points to the file.
        std::fflush(stdout);
        ::dup2(m_nSaved, STDOUT_FILENO);
        ::close(m_nSaved);
        m_nSaved = -1;
    }
    std::string m_strPath;
    int m_nSaved = -1;
};

class SetupBuilderUnattendedTest : public ::testing::Test {
protected:
    // The request is static and would cancel the builds of later tests.
    void TearDown() override { SetupBuilderUnattended::ClearCancelRequest(); }

    CTempTree m_Tree;
    CFakeBuildDocument m_Document;
    SetupBuilderUnattended m_Builder{m_Document};
};

}  // namespace

TEST_F(SetupBuilderUnattendedTest, StandardOutputGetsEveryLineUnchangedWithCrLf)
{
    m_Builder.m_bStdOut = TRUE;
    CCapturedStdOut captured(m_Tree);
    m_Builder.OutputLine("Starting build...");
    // The percent signs must come out as they are, so a line may never be used as a format string.
    m_Builder.OutputLine("100% done %s %d");
    m_Builder.Error("broken", 2051);
    EXPECT_EQ(captured.Text(), "Starting build...\r\n100% done %s %d\r\nError 2051: broken\r\n");
}

TEST_F(SetupBuilderUnattendedTest, LogFileIsAppendedToAndNeverTruncated)
{
    m_Builder.m_strLogFile = m_Tree.Write("build.log", "earlier build\r\n");
    m_Builder.m_bLogFile = TRUE;
    CCapturedStdOut captured(m_Tree);
    m_Builder.OutputLine("one");
    m_Builder.OutputLine("two");
    EXPECT_EQ(m_Tree.Read("build.log"), "earlier build\r\none\r\ntwo\r\n");
    EXPECT_EQ(captured.Text(), "");
}

TEST_F(SetupBuilderUnattendedTest, LogFileThatCannotBeOpenedIsDropped)
{
    m_Builder.m_strLogFile = m_Tree.Path("no/such/folder/build.log");
    m_Builder.m_bLogFile = TRUE;
    m_Builder.OutputLine("line");
    // The flag is cleared at the first failed open, and the missing folders are not created.
    EXPECT_FALSE(m_Builder.m_bLogFile);
    EXPECT_FALSE(m_Tree.Exists("no"));
}

TEST_F(SetupBuilderUnattendedTest, CancelComesFromTheBuildFlagOrASignal)
{
    EXPECT_FALSE(m_Builder.IsCancelRequested());
    // Either source is enough: the document no longer building, or the static request.
    m_Document.m_bBuilding = false;
    EXPECT_TRUE(m_Builder.IsCancelRequested());
    m_Document.m_bBuilding = true;
    SetupBuilderUnattended::RequestCancel();
    EXPECT_TRUE(m_Builder.IsCancelRequested());
    SetupBuilderUnattended::ClearCancelRequest();
    EXPECT_FALSE(m_Builder.IsCancelRequested());
}

TEST_F(SetupBuilderUnattendedTest, ALostLogIsSaidOnBothStreamsAndFailsABuildThatSucceeded)
{
    const std::string strMissing = m_Tree.Path("no/such/folder/build.log").GetString();
    // A lost log turns 0 into 1030, but an earlier error such as 2051 keeps its own number.
    // /dev/full can be opened and then refuses every write, so it covers a failure that shows only
    // after opening.
    struct {
        const char* pszCase;
        std::string strPath;
        const char* pszReason;
        int nResult;
        int nFinal;
    } const rows[] = {
        {"missing folder, build succeeded", strMissing, "No such file or directory", 0, 1030},
        {"missing folder, build failed", strMissing, "No such file or directory", 2051, 2051},
        {"full disk", "/dev/full", "No space left on device", 0, 1030},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        const std::string strLine =
            "Error 1030: Could not write the build log: " + row.strPath + " (" + row.pszReason + ")\r\n";
        SetupBuilderUnattended builder{m_Document};
        builder.m_strLogFile = row.strPath.c_str();
        builder.m_bLogFile = TRUE;
        testing::internal::CaptureStderr();
        CCapturedStdOut captured(m_Tree);
        builder.OutputLine("line");
        builder.OutputLine("next");
        EXPECT_EQ(builder.FinishLog(row.nResult), row.nFinal);
        // Two lines were logged but the loss is reported once, as the log is dropped on the first
        // failure; FinishLog gives the second report. It appears although m_bStdOut was not set.
        EXPECT_EQ(captured.Text(), strLine + strLine) << "said when found and again at the end";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), strLine + strLine);
    }
}

TEST_F(SetupBuilderUnattendedTest, AWrittenLogLeavesTheResultAsItIs)
{
    m_Builder.m_strLogFile = m_Tree.Path("build.log");
    m_Builder.m_bLogFile = TRUE;
    m_Builder.OutputLine("line");
    EXPECT_EQ(m_Builder.FinishLog(0), 0);
    EXPECT_EQ(m_Builder.FinishLog(2051), 2051);
}

// The log of a build server fills its disk halfway through the build: the build fails before its setup
// would replace the one of the build before, and says why.
TEST_F(SetupBuilderUnattendedTest, ALogLostBeforeTheCommitKeepsTheSetupOfTheBuildBefore)
{
    CBuildScenario scenario;
    scenario.m_Tree.Write("output/mysetup.exe", "the setup of the build before");
    const std::string strLog = scenario.m_Tree.Path("build.log").GetString();
    SetupBuilderUnattended builder{scenario.m_Document};
    builder.m_strLogFile = strLog.c_str();
    builder.m_bLogFile = TRUE;
    builder.SetWriterFactory([&] { return std::make_unique<CBuildScenario::CWriterHandle>(scenario.m_Writer); });
    scenario.CopyConfig();
    testing::internal::CaptureStderr();
    CCapturedStdOut captured(m_Tree);
    int nResult = 0;
    {
        // The limit ends with this block, before the captured output and the tree are read.
        CFileSizeLimit limit(300);  // the log's first lines fit, the setup's 100 bytes too
        nResult = builder.Build(scenario.m_Settings);
    }
    EXPECT_EQ(builder.FinishLog(nResult), 1030);
    const std::string strOut = captured.Text();
    (void)testing::internal::GetCapturedStderr();
    EXPECT_EQ(nResult, 1030);
    EXPECT_EQ(scenario.m_Tree.Read("output/mysetup.exe"), "the setup of the build before");
    // The message is repeated at the end but counts as one error.
    EXPECT_EQ(builder.GetErrorCount(), 1);
    EXPECT_NE(strOut.find("Error 1030: Could not write the build log: " + strLog + " (File too large)"),
              std::string::npos)
        << strOut;
    // CommitOutput is missing between these two calls, which is what keeps the old setup.
    EXPECT_EQ(std::vector<std::string>(scenario.m_Writer.m_Calls.end() - 2, scenario.m_Writer.m_Calls.end()),
              (std::vector<std::string>{"SignSetupFile", "DeleteTempFiles"}));
}

TEST_F(SetupBuilderUnattendedTest, StandardOutputAndTheLogGetTheLinesInTheLocalesEncoding)
{
    // The bytes D3 F1 F2 become six bytes under UTF-8 but F5 D3 D4 under KOI8-R, so the output
    // follows the locale and not the code page alone. The split literals keep the letter e from
    // being read as part of the hex escape.
    struct {
        SCodePageChoice choice;
        const char* pszLine;
        const char* pszWritten;
    } const rows[] = {
        {{1251, "LANG=ru_RU.UTF-8", "UTF-8"},
         "> Adding file: \xD3\xF1\xF2.txt",
         "> Adding file: \xD0\xA3\xD1\x81\xD1\x82.txt"},
        {{1251, "LANG=ru_RU.KOI8-R", "KOI8-R"}, "> Adding file: \xD3\xF1\xF2.txt", "> Adding file: \xF5\xD3\xD4.txt"},
        {{932, "LANG=ja_JP.UTF-8", "UTF-8"}, "\x83\x43\x83\x93", "\xE3\x82\xA4\xE3\x83\xB3"},
        {{1252, "LANG=de_DE.UTF-8", "UTF-8"},
         "Gr\xFC\xDF"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.choice.strFrom);
        ASSERT_TRUE(CLocaleCodePage::Apply(row.choice));
        SetupBuilderUnattended builder{m_Document};
        builder.m_bStdOut = TRUE;
        // The row's index gives each row its own log, since logs are appended to.
        const std::string strLog = "build-" + std::to_string(&row - rows) + ".log";
        builder.m_strLogFile = m_Tree.Path(strLog);
        builder.m_bLogFile = TRUE;
        CCapturedStdOut captured(m_Tree);
        builder.OutputLine(row.pszLine);
        EXPECT_EQ(captured.Text(), std::string(row.pszWritten) + "\r\n");
        EXPECT_EQ(m_Tree.Read(strLog), std::string(row.pszWritten) + "\r\n");
    }
    // Puts the default choice back for the tests that follow.
    ASSERT_TRUE(CLocaleCodePage::Apply(SCodePageChoice()));
}
