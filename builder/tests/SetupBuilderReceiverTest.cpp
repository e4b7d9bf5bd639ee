/*
 * Feeds the output of real child programs through the receiver into a recording builder's log, and
 * checks that a cancel stops both.
 */
#include "builder/SetupBuilderReceiver.h"

#include "builder/tests/BuildTestSupport.h"

#include <gtest/gtest.h>

TEST(SetupBuilderReceiverTest, ProgramOutputBecomesLogLines)
{
    CFakeBuildDocument document;
    CRecordingBuilder builder(document);
    CSetupBuilderReceiver receiver(builder);
    DWORD dwExitCode = 99;
    // The shell's printf turns %% into one percent sign, which must reach the log unchanged.
    ASSERT_EQ(CVLExecute::Run(receiver, "/bin/sh", "-c \"printf 'packed 100%%'; printf 'warning' >&2\"", nullptr,
                              &dwExitCode),
              0);
    EXPECT_EQ(dwExitCode, 0u);
    std::vector<std::string> lines = builder.m_Lines;
    // The two streams may arrive in either order.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"packed 100%", "warning"}));
}

TEST(SetupBuilderReceiverTest, CancelDropsTheOutputAndStopsTheProgram)
{
    CFakeBuildDocument document;
    CRecordingBuilder builder(document);
    CSetupBuilderReceiver receiver(builder);
    EXPECT_FALSE(receiver.IsCancelled());
    builder.m_bCancel = true;
    EXPECT_TRUE(receiver.IsCancelled());
    EXPECT_FALSE(receiver.OnStdOut("late output"));
    EXPECT_FALSE(receiver.OnStdErr("late error"));
    EXPECT_TRUE(builder.m_Lines.empty());
    // The sleep is cut short; 1223 is the Windows code ERROR_CANCELLED.
    EXPECT_EQ(CVLExecute::Run(receiver, "/bin/sleep", "5", nullptr), 1223);
}
