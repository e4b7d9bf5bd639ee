/*
 * Tests a text control that collects lines at its end and can let waiting events run while it does
 * so. The pump flag of AppendLine asks for such a dispatch, but a new one happens only when an
 * interval has passed since the last. The tests queue a counter with CallAfter and read it after
 * each append to see whether events ran.
 */
#include "common/ui/HistoryEdit.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class HistoryEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "History");
        m_pEdit = new CHistoryEdit(m_pFrame, wxID_ANY);
        m_pFrame->Show();
    }
    void TearDown() override { m_pFrame->Destroy(); }

    wxFrame* m_pFrame = nullptr;
    CHistoryEdit* m_pEdit = nullptr;
};

}  // namespace

TEST_F(HistoryEditTest, LinesAreAppendedAtTheEndInOrder)
{
    EXPECT_EQ(m_pEdit->GetLastLine(), CString());
    m_pEdit->AppendLine("first", false);
    m_pEdit->AppendLine("", false);
    m_pEdit->AppendLine("100% done\r\nsecond part", false);
    // Each append ends with a line break of its own, the CR LF inside the text comes back as a
    // single line feed, and the percent sign is kept as plain text.
    EXPECT_EQ(m_pEdit->GetValue(), wxString("first\n\n100% done\nsecond part\n"));
    EXPECT_EQ(m_pEdit->GetLastLine(), CString("second part"));
    m_pEdit->AppendLine("", false);
    EXPECT_EQ(m_pEdit->GetLastLine(), CString());  // an empty line is a line too
    m_pEdit->Clear();
    EXPECT_EQ(m_pEdit->GetLastLine(), CString());
}

TEST_F(HistoryEditTest, OnlyThePumpFlagDispatchesWaitingEvents)
{
    int nCalls = 0;
    // Runs only when events are dispatched, so the count shows whether AppendLine did that.
    m_pFrame->CallAfter([&] { ++nCalls; });
    m_pEdit->AppendLine("quiet", false);
    EXPECT_EQ(nCalls, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(25));  // past the last dispatch's interval
    m_pEdit->AppendLine("pumped", true);
    EXPECT_EQ(nCalls, 1);
}

TEST_F(HistoryEditTest, LinesPumpedInQuickSuccessionDispatchOnceAnInterval)
{
    // Waits out an interval that may still be running, so the first pumped line is sure to be due.
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    int nCalls = 0;
    m_pEdit->AppendLine("first", true);  // due: dispatches, with nothing waiting
    // Queued after the first dispatch, so the call can only run in a later one.
    m_pFrame->CallAfter([&] { ++nCalls; });
    m_pEdit->AppendLine("second", true);
    EXPECT_EQ(nCalls, 0);  // waits for the next interval
    EXPECT_EQ(m_pEdit->GetLastLine(), CString("second"));
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    m_pEdit->AppendLine("third", true);
    EXPECT_EQ(nCalls, 1);
}

TEST_F(HistoryEditTest, TextsOfTheCodePageArriveUnchanged)
{
    // The literal is split because a hex escape takes in all hex digits that follow, and the
    // letter e is one.
    m_pEdit->AppendLine("Gr\xFC\xDF"
                        "e \x80",
                        false);
    EXPECT_EQ(m_pEdit->GetLastLine(),
              CString("Gr\xFC\xDF"
                      "e \x80"));
}
