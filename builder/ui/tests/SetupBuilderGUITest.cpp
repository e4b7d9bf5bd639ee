/*
 * Runs the builder that reports to the output pane against a fake build document and a real pane
 * in a frame. The tests follow a message from the builder into the pane and into the warning and
 * error counts, and a cancel from the document's building flag back to the builder. The frame owns
 * the pane, so destroying the frame is how a test takes the pane away in the middle of a build.
 */
#include "builder/ui/SetupBuilderGUI.h"

#include "builder/tests/BuildTestSupport.h"
#include "common/ui/HistoryEdit.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

namespace {

class SetupBuilderGUITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Output");
        m_pPane = new CHistoryEdit(m_pFrame, wxID_ANY);
    }
    void TearDown() override
    {
        // A test that destroys the frame itself sets the pointer to null, so that it isn't
        // destroyed twice.
        if (m_pFrame)
            m_pFrame->Destroy();
    }

    CFakeBuildDocument m_Document;
    wxFrame* m_pFrame = nullptr;
    CHistoryEdit* m_pPane = nullptr;
};

}  // namespace

TEST_F(SetupBuilderGUITest, LinesWarningsAndErrorsGoToTheOutputPane)
{
    CSetupBuilderGUI builder(m_Document, m_pPane);
    builder.OutputLine("Starting build...");
    builder.Warning("Screen \"Welcome\" has no image", 7001);
    // The percent sign followed by a letter shows that the text is put out as it is and not read
    // as a format string.
    builder.Error("File not found: 50% done", 1100);
    EXPECT_EQ(m_pPane->GetValue(),
              wxString("Starting build...\nWarning 7001: Screen \"Welcome\" has no image\n"
                       "Error 1100: File not found: 50% done\n"));
    EXPECT_EQ(builder.GetWarningCount(), 1);
    EXPECT_EQ(builder.GetErrorCount(), 1);
}

TEST_F(SetupBuilderGUITest, WithoutAPaneTheLinesAreLostButTheBuildStillCounts)
{
    CSetupBuilderGUI builder(m_Document, m_pPane);
    builder.OutputLine("before");
    m_pFrame->Destroy();
    m_pFrame = nullptr;
    wxTheApp->ProcessIdle();  // the pane is gone now
    builder.Warning("nobody reads this", 7000);
    CSetupBuilderGUI paneless(m_Document, nullptr);
    paneless.Error("nor this", 1100);
    EXPECT_EQ(builder.GetWarningCount(), 1);
    EXPECT_EQ(paneless.GetErrorCount(), 1);
}

TEST_F(SetupBuilderGUITest, ACancelIsTheDocumentsBuildFlagCleared)
{
    CSetupBuilderGUI builder(m_Document, m_pPane);
    m_Document.m_bBuilding = true;
    EXPECT_FALSE(builder.IsCancelRequested());
    m_Document.m_bBuilding = false;
    EXPECT_TRUE(builder.IsCancelRequested());
}

TEST_F(SetupBuilderGUITest, PumpingDispatchesWhatWaits)
{
    CSetupBuilderGUI builder(m_Document, m_pPane);
    m_Document.m_bBuilding = true;
    // A Stop Build click that waits is seen by the next cancel test.
    m_pFrame->CallAfter([&] { m_Document.m_bBuilding = false; });
    // CallAfter only queues the change, so the flag is still true at this point. TestCancel has to
    // dispatch waiting events before it looks at the flag, or it would miss the click.
    EXPECT_TRUE(builder.TestCancel());
    EXPECT_NE(m_pPane->GetValue().Find("Build cancelled by user"), wxNOT_FOUND);
}
