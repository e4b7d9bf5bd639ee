// Tab and Shift+Tab over the controls of a window as they stand: hidden, disabled and unfocusable windows
// (a wizard's picture among them) passed over, a field inside a panel standing for the panel, round from the last control to the first,
// and other keys left alone.

#include "common/ui/TabOrder.h"

#include "common/ui/ScaledPictureWnd.h"
#include "platform/ui/wx/tests/support/WindowInput.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

// A frame with three controls that can take the focus, m_pFirst, m_pField and m_pLast, and others
// between them that cannot. The windows are created in the order in which Tab is expected to visit
// them, so moving a line in the constructor changes what the rows below mean.
class TabOrderTest : public testing::Test {
protected:
    TabOrderTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "tabs", wxPoint(40, 40), wxSize(400, 300));
        m_pFirst = new wxButton(m_pFrame, wxID_ANY, "First", wxPoint(0, 0));
        auto* pHidden = new wxButton(m_pFrame, wxID_ANY, "Hidden", wxPoint(0, 40));
        pHidden->Hide();
        // Needs no pointer: the frame owns it as its parent, and it is there just to be passed
        // over.
        new CScaledPictureWnd(m_pFrame, wxID_ANY, wxSize(40, 40));
        auto* pPanel = new wxPanel(m_pFrame, wxID_ANY, wxPoint(0, 80), wxSize(300, 100));
        new wxStaticText(pPanel, wxID_ANY, "Name:", wxPoint(0, 0));
        auto* pDisabled = new wxTextCtrl(pPanel, wxID_ANY, "", wxPoint(60, 0));
        pDisabled->Disable();
        m_pField = new wxTextCtrl(pPanel, wxID_ANY, "", wxPoint(60, 40));
        m_pLast = new wxButton(m_pFrame, wxID_ANY, "Last", wxPoint(0, 200));
        m_pFrame->Show();
        // The window must be up before a test can move the focus in it.
        Settle();
    }
    ~TabOrderTest() override
    {
        m_pFrame->Destroy();
        // Destroy() puts the frame on the pending list; the idle pass deletes it now, so it cannot
        // hold the focus during the next test.
        wxTheApp->ProcessIdle();
    }
    // Focus changes take effect through the event loop, so the tests run it for some turns before
    // asking who has the focus.
    static void Settle() { YieldTurns(10); }
    // Builds the key event by hand and passes it straight to MoveFocusOnTab, so no real key press
    // is needed.
    static wxKeyEvent Key(int nKeyCode, bool bShift = false, bool bCtrl = false)
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = nKeyCode;
        key.SetShiftDown(bShift);
        key.SetControlDown(bCtrl);
        return key;
    }

    wxFrame* m_pFrame = nullptr;
    wxButton* m_pFirst = nullptr;
    wxTextCtrl* m_pField = nullptr;
    wxButton* m_pLast = nullptr;
};

}  // namespace

TEST_F(TabOrderTest, TabGoesToTheNextControlThatTakesTheFocusNow)
{
    // Tab from m_pFirst passes four windows before it reaches m_pField inside the panel; Shift+Tab
    // from m_pFirst wraps backwards to m_pLast.
    const struct {
        const char* pszStep;
        wxWindow* pFrom;
        bool bShift;
        wxWindow* pTo;
    } rows[] = {
        {"past a hidden button, a picture, a label and a disabled field", m_pFirst, false, m_pField},
        {"out of the panel", m_pField, false, m_pLast},
        {"round from the last", m_pLast, false, m_pFirst},
        {"back round from the first", m_pFirst, true, m_pLast},
        {"back into the panel", m_pLast, true, m_pField},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszStep);
        // Each row sets its own starting control, so a failed row does not mislead the next.
        row.pFrom->SetFocus();
        Settle();
        // True means the key was used up; a false result, as in the next test, leaves it to
        // others.
        EXPECT_TRUE(MoveFocusOnTab(Key(WXK_TAB, row.bShift)));
        Settle();
        EXPECT_EQ(wxWindow::FindFocus(), row.pTo);
    }
}

TEST_F(TabOrderTest, OtherKeysAndCtrlTabAreLeftAlone)
{
    m_pFirst->SetFocus();
    Settle();
    EXPECT_FALSE(MoveFocusOnTab(Key(WXK_RETURN)));
    EXPECT_FALSE(MoveFocusOnTab(Key(WXK_TAB, false, true)));
    Settle();
    // The focus is checked after the loop has run, so a late move would show as well.
    EXPECT_EQ(wxWindow::FindFocus(), m_pFirst);
}
