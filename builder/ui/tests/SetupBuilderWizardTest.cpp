/*
 * Runs the wizard's builder against a fake build document, with a log box, a progress bar and an
 * abort flag bound to it by SetPageControls. Messages go to the log and are also collected as
 * separate texts for warnings, errors and the summary. The context of a warning or error is the
 * last line in the log at that moment, so the order of the calls shapes the collected text.
 */
#include "builder/ui/SetupBuilderWizard.h"

#include "builder/tests/BuildTestSupport.h"
#include "common/ui/HistoryEdit.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/gauge.h>

#include <gtest/gtest.h>

namespace {

class SetupBuilderWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Building");
        m_pLog = new CHistoryEdit(m_pFrame, wxID_ANY);
        m_pProgress = new wxGauge(m_pFrame, wxID_ANY, 100);
        // The builder gets the address of m_nAbort, so a test requests a cancel just by setting
        // the member.
        m_Builder.SetPageControls(m_pLog, m_pProgress, &m_nAbort);
    }
    void TearDown() override
    {
        if (m_pFrame)
            m_pFrame->Destroy();
        wxTheApp->ProcessIdle();
    }

    CFakeBuildDocument m_Document;
    // Built from m_Document, which therefore has to be declared before it.
    CSetupBuilderWizard m_Builder{m_Document};
    wxFrame* m_pFrame = nullptr;
    CHistoryEdit* m_pLog = nullptr;
    wxGauge* m_pProgress = nullptr;
    int m_nAbort = 0;
};

}  // namespace

TEST_F(SetupBuilderWizardTest, AWarningIsCollectedWithTheLogLineBeforeIt)
{
    m_Builder.OutputLine("Compressing files...");
    m_Builder.Warning("Screen \"Welcome\" has no image", 7001);
    m_Builder.Warning("50% of nothing", 7002);  // the first warning's line is the second one's context
    m_Builder.OutputLine("> Compressing: a.txt");
    m_Builder.Error("File not found", 2051);
    // Each warning adds two lines, the log's last line and then its own. The first warning thus
    // appears twice, once as itself and once as context for 7002. The collected texts end their
    // lines with \r\n, the log with \n.
    EXPECT_EQ(m_Builder.GetWarningsText(),
              "Compressing files...\r\nWarning 7001: Screen \"Welcome\" has no image\r\n"
              "Warning 7001: Screen \"Welcome\" has no image\r\nWarning 7002: 50% of nothing\r\n");
    EXPECT_EQ(m_Builder.GetErrorsText(), "> Compressing: a.txt\r\nError 2051: File not found\r\n");
    EXPECT_EQ(m_Builder.GetWarningCount(), 2);
    EXPECT_EQ(m_Builder.GetErrorCount(), 1);
    EXPECT_EQ(m_pLog->GetLastLine(), "Error 2051: File not found");
}

TEST_F(SetupBuilderWizardTest, SummaryLinesGoToTheLogAndAreCollected)
{
    m_Builder.OutputSummaryLine("Build Summary:");
    m_Builder.OutputSummaryLine("Output folder: /out");
    EXPECT_EQ(m_Builder.GetSummaryText(), "Build Summary:\r\nOutput folder: /out\r\n");
    EXPECT_EQ(m_pLog->GetValue(), wxString("Build Summary:\nOutput folder: /out\n"));
}

TEST_F(SetupBuilderWizardTest, ACancelIsThePagesAbortFlag)
{
    EXPECT_FALSE(m_Builder.IsCancelRequested());
    m_nAbort = 1;
    EXPECT_TRUE(m_Builder.IsCancelRequested());
    // With no page bound there is no flag to read, and that counts as not cancelled.
    CSetupBuilderWizard unbound(m_Document);
    EXPECT_FALSE(unbound.IsCancelRequested());
    // A Cancel answered while the build pumps is seen by the next cancel test.
    m_nAbort = 0;
    m_pFrame->CallAfter([this] { m_nAbort = 1; });
    EXPECT_TRUE(m_Builder.TestCancel());
    EXPECT_NE(m_pLog->GetValue().Find("Error 1000: Build cancelled by user"), wxNOT_FOUND);
}

TEST_F(SetupBuilderWizardTest, TheProgressBarRunsFromNoughtToItsRangeAndStopsThere)
{
    // Starts away from zero, so the check below proves that setting a range also moves the bar
    // back to its start.
    m_pProgress->SetValue(40);
    m_Builder.SetProgressRange(3);
    EXPECT_EQ(m_pProgress->GetRange(), 3);
    EXPECT_EQ(m_pProgress->GetValue(), 0);
    // Five steps against a range of 3: the last two have to leave the bar at 3.
    for (int i = 0; i < 5; ++i)
        m_Builder.StepProgress();
    EXPECT_EQ(m_pProgress->GetValue(), 3);
    m_Builder.SetProgressRange(100000);
    // 100000 is above the largest range the bar is given, 65535, and is cut down to it.
    EXPECT_EQ(m_pProgress->GetRange(), 0xFFFF);
}

TEST_F(SetupBuilderWizardTest, WithoutItsPageTheLinesAreLostAndNothingIsCollectedAsTheLineBefore)
{
    m_pFrame->Destroy();
    m_pFrame = nullptr;
    wxTheApp->ProcessIdle();  // the log box and the bar are gone now
    m_Builder.OutputLine("nobody reads this");
    m_Builder.Warning("still counted", 7000);
    m_Builder.SetProgressRange(3);
    m_Builder.StepProgress();
    EXPECT_EQ(m_Builder.GetWarningCount(), 1);
    // The context line is empty but keeps its line break. The line put out just before isn't used,
    // since the context is read from the log box and that is gone.
    EXPECT_EQ(m_Builder.GetWarningsText(), "\r\nWarning 7000: still counted\r\n");
}
