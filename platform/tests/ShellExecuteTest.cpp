/*
 * Starts documents through ShellExecute while CFakeOpener plays the desktop's opener, then checks
 * the returned number. As in the Windows API, a result above 32 means success and the SE_ERR_
 * codes lie below that. Each test creates its opener before the call, sets how it will behave and,
 * where it matters, reads back the arguments it received.
 */
#include "platform/win32/ShellExecute.h"
#include "platform/tests/FakeOpener.h"

#include <chrono>

#include <gtest/gtest.h>

TEST(ShellExecuteTest, TheOpenersExitCodeBecomesAShellExecuteResult)
{
    CFakeOpener opener;
    struct {
        // Exit code 1 shares its result with 4, so the mapping is not one to one.
        int nExitCode;
        INT_PTR nResult;
    } const rows[] = {
        {2, SE_ERR_FNF},          {3, SE_ERR_NOASSOC},         {4, SE_ERR_ASSOCINCOMPLETE},
        {5, SE_ERR_ACCESSDENIED}, {1, SE_ERR_ASSOCINCOMPLETE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nExitCode);
        opener.ExitWith(row.nExitCode);
        EXPECT_EQ(ShellExecute("open", "/tmp/manual.pdf"), row.nResult);
    }
    opener.ExitWith(0);
    // A null verb works like "open", and the space in the name must not split it into two
    // arguments.
    EXPECT_GT(ShellExecute(nullptr, "/tmp/my manual.pdf"), 32);
    EXPECT_EQ(opener.Arguments(), "/tmp/my manual.pdf\n");
}

TEST(ShellExecuteTest, ANameWithALeadingDashIsNeverTakenForAnOption)
{
    CFakeOpener opener;
    EXPECT_GT(ShellExecute("open", "--help.pdf"), 32);
    // The "./" in front turns the name into a relative path, which no longer begins with a dash.
    EXPECT_EQ(opener.Arguments(), "./--help.pdf\n");
}

TEST(ShellExecuteTest, VerbsOtherThanOpenHaveNoHandler)
{
    CFakeOpener opener;
    EXPECT_EQ(ShellExecute("print", "/tmp/manual.pdf"), SE_ERR_NOASSOC);
    // The refused verb must not reach the opener, so it has recorded no arguments.
    EXPECT_EQ(opener.Arguments(), "");
}

TEST(ShellExecuteTest, WithoutAnOpenerNoApplicationIsAssociated)
{
    CFakeOpener opener;
    opener.Remove();
    setenv("PATH", "/nonexistent", 1);  // the fixture restores the real PATH
    EXPECT_EQ(ShellExecute("open", "/tmp/manual.pdf"), SE_ERR_NOASSOC);
}

TEST(ShellExecuteTest, AnOpenerThatStaysWithItsViewerCountsAsStarted)
{
    CFakeOpener opener;
    // The opener has to outlive the time limit below, or a call that waits for its end would pass
    // too. With a wait of 1500 ms it stays 1 + 3 = 4 s, against a limit of 3500 ms.
    opener.StayRunning(kDesktopOpenerWaitMs / 1000 + 3);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_GT(ShellExecute("open", "/tmp/manual.pdf"), 32);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kDesktopOpenerWaitMs + 2000));
}
