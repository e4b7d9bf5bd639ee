// The window tests' input helpers: a button's command reaches the window either way, but only a click
// passes the button itself; typing leaves the text without a change event; a missing control fails the
// test instead of crashing it.

#include "platform/ui/wx/tests/support/WindowInput.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kButtonId = 7101;
constexpr int kEditId = 7102;

// The buttons and counters are rebuilt for each test, since gtest constructs a new fixture per
// test. The frame stands in for a real window and handles the command as a parent does.
class WindowInputTest : public testing::Test {
protected:
    WindowInputTest()
    {
        m_pButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
            ++m_nAtButton;
            // Skip lets the command event go on to the parent. Without it the frame's handler
            // would not run and m_nAtWindow would stay 0 after a click.
            event.Skip();
        });
        m_pFrame->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
            ++m_nAtWindow;
            m_pSource = event.GetEventObject();
        });
        m_pEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ++m_nTextEvents; });
    }
    // Destroying the frame also deletes the button and the edit box, which are its children.
    ~WindowInputTest() override { m_pFrame->Destroy(); }

    // Members initialise in declaration order, so the frame must stay above the two controls that
    // take it as parent.
    wxFrame* m_pFrame = new wxFrame(nullptr, wxID_ANY, "input");
    wxButton* m_pButton = new wxButton(m_pFrame, kButtonId, "Press");
    wxTextCtrl* m_pEdit = new wxTextCtrl(m_pFrame, kEditId);
    int m_nAtButton = 0;
    int m_nAtWindow = 0;
    int m_nTextEvents = 0;
    wxObject* m_pSource = nullptr;
};

}  // namespace

TEST_F(WindowInputTest, TheCommandReachesTheWindowFromTheButtonAndOnlyAClickPassesTheButton)
{
    struct SCase {
        const char* pszName;
        std::function<void(wxWindow&, int)> press;
        int nAtButton;
    };
    const SCase cases[] = {
        {"SendButtonCommand", SendButtonCommand, 0},
        {"ClickButton", ClickButton, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Both rows share one fixture, so counts left by the first would spoil the second.
        m_nAtButton = m_nAtWindow = 0;
        m_pSource = nullptr;
        c.press(*m_pFrame, kButtonId);
        EXPECT_EQ(m_nAtButton, c.nAtButton);
        EXPECT_EQ(m_nAtWindow, 1);
        EXPECT_EQ(m_pSource, m_pButton);
    }
}

TEST_F(WindowInputTest, TypingLeavesTheTextWithoutAChangeEvent)
{
    TypeIn(*m_pFrame, kEditId, "typed");
    EXPECT_EQ(m_pEdit->GetValue(), "typed");
    EXPECT_EQ(m_nTextEvents, 0);
}

TEST_F(WindowInputTest, AMissingControlFailsTheTest)
{
    // 7101 + 100 = 7201 belongs to no control here.
    EXPECT_NONFATAL_FAILURE(ClickButton(*m_pFrame, kButtonId + 100), "no button");
    // This id exists but names a button, so finding a window by id is not enough: its type counts
    // too.
    EXPECT_NONFATAL_FAILURE(TypeIn(*m_pFrame, kButtonId, "not an edit box"), "no edit box");
    EXPECT_EQ(m_nAtWindow, 0);
}
