// The control windows on a canvas under Xvfb: design-mode input goes to the canvas and changes nothing,
// input outside design mode gives the control messages of the table, Tab follows the tab order.

#include "screens/ui/ScreenCanvasWnd.h"

#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlCheckBox.h"
#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlRadioButton.h"
#include "screens/TSYScreenStaticText.h"
#include "screens/ui/ScreenController.h"
#include "screens/ui/TSYButton.h"
#include "screens/ui/TSYCheckBox.h"
#include "screens/ui/TSYComboBox.h"
#include "screens/ui/TSYEditScreenCtrl.h"
#include "screens/ui/TSYRadioButton.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "platform/win32/VirtualKeys.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The control gets its number, rectangle and tab order before it joins the screen's list. The
// returned pointer only lets a test reach the model; nothing in the fixture deletes it.
template <typename TCtrl>
TCtrl* AddCtrl(CTSYScreenBase& screen, int nID, const CRect& rect, int nTabOrder)
{
    auto* pCtrl = new TCtrl;
    pCtrl->SetID(nID);
    pCtrl->m_Rect = rect;
    pCtrl->m_TabOrder = nTabOrder;
    screen.GetControlList().AddTail(pCtrl);
    return pCtrl;
}

// Holds a screen of six controls and records what reaches the canvas: control messages as text,
// left presses as points. The constructor adds only the models; their windows exist after Show, so
// a test calls that first.
class ControlWindowsTest : public testing::Test {
protected:
    ControlWindowsTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(30, 30), wxSize(520, 400));
        m_pCanvas =
            new CScreenCanvasWnd(m_pFrame, wxSize(CScreenController::kScreenWidth, CScreenController::kScreenHeight));
        m_pCanvas->SetMessageObserver([this](const CScreenCtrlMsg& msg) {
            m_Messages.emplace_back(static_cast<const char*>(msg.FormatLuaPreamble()));
        });
        // Handlers bound later run first, and this one does not call Skip(), so handlers bound
        // earlier on the canvas do not see the press. The points are in the canvas's client
        // coordinates.
        m_pCanvas->Bind(wxEVT_LEFT_DOWN,
                        [this](wxMouseEvent& event) { m_CanvasClicks.push_back(event.GetPosition()); });
        m_pCheck = AddCtrl<CTSYCtrlCheckBox>(m_Screen, 1500, CRect(20, 20, 200, 40), 1);
        m_pRadio1 = AddCtrl<CTSYCtrlRadioButton>(m_Screen, 600, CRect(20, 50, 200, 70), 2);
        m_pRadio2 = AddCtrl<CTSYCtrlRadioButton>(m_Screen, 601, CRect(20, 80, 200, 100), 3);
        // Both buttons carry the same first and last number, 600 to 601, which makes them one
        // group for Tab and for the arrow keys.
        for (CTSYCtrlRadioButton* pRadio : {m_pRadio1, m_pRadio2}) {
            pRadio->m_StartID = 600;
            pRadio->m_EndID = 601;
        }
        m_pEdit = AddCtrl<CTSYCtrlEditField>(m_Screen, 800, CRect(20, 110, 300, 132), 4);
        m_pButton = AddCtrl<CTSYCtrlButton>(m_Screen, 150, CRect(20, 140, 120, 165), 5);
        m_pCombo = AddCtrl<CTSYCtrlComboBox>(m_Screen, 500, CRect(20, 180, 200, 205), 6);
    }
    ~ControlWindowsTest() override
    {
        // The control windows go while their models and the canvas still exist. Destroy() on a
        // frame only queues it for deletion; the idle pass deletes it here, before m_Screen, which
        // the canvas was given, is destroyed as a member.
        m_Screen.DestroyControlWindows();
        m_pFrame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The screen must be laid out before its windows are created, and the windows must exist
    // before SetVisible can show them. The turns of the event loop at the end let the toolkit map
    // the windows before a test sends input or asks for the focus.
    void Show(BOOL bDesignMode)
    {
        m_pCanvas->SetScreen(&m_Screen);
        m_Screen.Layout(m_pCanvas, bDesignMode,
                        CRect(0, 0, CScreenController::kScreenWidth, CScreenController::kScreenHeight), CPoint(0, 0));
        m_Screen.CreateControlWindows(m_pCanvas, CPoint(0, 0));
        for (auto* pCtrl : ObjectsOf<CTSYCtrlBase>(m_Screen.GetControlList())) {
            pCtrl->SetVisible(TRUE);
        }
        m_pFrame->Show();
        YieldTurns(10);
    }

    template <typename TWindow>
    TWindow& Window(CTSYCtrlBase* pCtrl)
    {
        auto* pWindow = dynamic_cast<TWindow*>(pCtrl->GetWnd());
        EXPECT_NE(pWindow, nullptr);
        return *pWindow;
    }

    // Hands a press and a release straight to the window's handler, so the result depends neither
    // on the real pointer nor on what lies over the window. Events the handlers queue are
    // processed before it returns, so a test can check the outcome at once.
    void Click(wxWindow& window, const wxPoint& point)
    {
        for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetPosition(point);
            event.SetEventObject(&window);
            window.GetEventHandler()->ProcessEvent(event);
        }
        wxTheApp->ProcessPendingEvents();
    }

    wxFrame* m_pFrame = nullptr;
    CScreenCanvasWnd* m_pCanvas = nullptr;
    CTSYScreenStaticText m_Screen;
    CTSYCtrlCheckBox* m_pCheck = nullptr;
    CTSYCtrlRadioButton* m_pRadio1 = nullptr;
    CTSYCtrlRadioButton* m_pRadio2 = nullptr;
    CTSYCtrlEditField* m_pEdit = nullptr;
    CTSYCtrlButton* m_pButton = nullptr;
    CTSYCtrlComboBox* m_pCombo = nullptr;
    std::vector<std::string> m_Messages;
    std::vector<wxPoint> m_CanvasClicks;
};

}  // namespace

TEST_F(ControlWindowsTest, InDesignModeAClickReachesTheCanvasAtTheSamePointAndChangesNothing)
{
    Show(TRUE);
    struct SRow {
        const char* pszCase;
        CTSYCtrlBase* pCtrl;
    };
    const SRow rows[] = {
        {"check box", m_pCheck}, {"radio button", m_pRadio2}, {"push button", m_pButton}, {"edit field", m_pEdit}};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszCase);
        m_CanvasClicks.clear();
        auto* pWindow = dynamic_cast<wxWindow*>(row.pCtrl->GetWnd());
        ASSERT_NE(pWindow, nullptr);
        Click(*pWindow, wxPoint(5, 6));
        ASSERT_FALSE(m_CanvasClicks.empty());
        // The expected point goes through screen coordinates, so the check does not depend on
        // where the window lies on the canvas or how wide its border is.
        EXPECT_EQ(m_CanvasClicks.front(), m_pCanvas->ScreenToClient(pWindow->ClientToScreen(wxPoint(5, 6))));
    }
    EXPECT_EQ(Window<CTSYCheckBox>(m_pCheck).GetCheck(), 0);
    EXPECT_EQ(Window<CTSYRadioButton>(m_pRadio2).GetCheck(), 0);
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(ControlWindowsTest, OutsideDesignModeInputGivesTheMessagesOfTheTable)
{
    Show(FALSE);
    Click(Window<CTSYCheckBox>(m_pCheck), wxPoint(5, 6));
    Click(Window<CTSYRadioButton>(m_pRadio2), wxPoint(5, 6));
    // The second click still sends its message, which is why the line for 601 stands twice in the
    // expected list.
    Click(Window<CTSYRadioButton>(m_pRadio2), wxPoint(5, 6));  // a checked radio button stays checked
    Click(Window<CTSYButton>(m_pButton), wxPoint(5, 6));
    // The value is three characters: a double quote, a backslash and a single quote. Each comes
    // out with a backslash before it, six characters in all, so that the message stays a valid Lua
    // string.
    Window<CTSYEditScreenCtrl>(m_pEdit).SetValue("\"\\'");
    m_pCombo->AddString("Typical");
    Window<CTSYComboBox>(m_pCombo).SetCurSel(0);
    // Choosing an entry by SetCurSel sends no message, so the event of a user's choice is sent by
    // hand. Index 0 in the window appears as CurSel = 1 in the message, which counts from one.
    wxCommandEvent selected(wxEVT_COMBOBOX, m_pCombo->GetID());
    selected.SetEventObject(&Window<CTSYComboBox>(m_pCombo));
    Window<CTSYComboBox>(m_pCombo).GetEventHandler()->ProcessEvent(selected);
    const std::vector<std::string> expected = {
        "local e_CtrlID=1500; local e_MsgID=110;local e_Details={Checked = true;};",
        "local e_CtrlID=601; local e_MsgID=110;local e_Details={Checked = true;};",
        "local e_CtrlID=601; local e_MsgID=110;local e_Details={Checked = true;};",
        "local e_CtrlID=150; local e_MsgID=110;local e_Details=nil;",
        "local e_CtrlID=800; local e_MsgID=115;local e_Details={Text = \"\\\"\\\\\\'\";};",
        "local e_CtrlID=500; local e_MsgID=130;local e_Details={Text = \"Typical\";CurSel = 1;};",
    };
    // Comparing the whole list also checks the order and that no step sent a message too many.
    EXPECT_EQ(m_Messages, expected);
    EXPECT_EQ(m_pCheck->m_Checked, 1);
    m_Screen.DestroyControlWindows();
    EXPECT_EQ(m_pCheck->m_Checked, 1);  // the window left its state in the model
}

TEST_F(ControlWindowsTest, TabFollowsTheTabOrderAndArrowsMoveTheRadioSelection)
{
    Show(FALSE);
    ICtrlWindow* pCheck = m_pCheck->GetWnd();
    m_Screen.MoveFocusToNextControl(pCheck, FALSE);
    // A focus change may arrive through the event loop, so the loop gets a turn before the focus
    // window is asked for.
    wxTheApp->Yield(true);
    EXPECT_EQ(m_pCanvas->GetFocusWindow(), m_pRadio1->GetWnd());
    m_Screen.MoveFocusToNextControl(m_pRadio1->GetWnd(), FALSE);  // past the rest of the group
    wxTheApp->Yield(true);
    EXPECT_EQ(m_pCanvas->GetFocusWindow(), m_pEdit->GetWnd());
    m_Screen.MoveFocusToNextControl(m_pEdit->GetWnd(), TRUE);  // Shift+Tab: back to the group's checked one
    wxTheApp->Yield(true);
    ASSERT_NE(m_pCanvas->GetFocusWindow(), nullptr);
    EXPECT_EQ(m_pCanvas->GetFocusWindow()->GetModel(), m_pRadio2);

    // Drops whatever the focus moves above have sent, so that the count below covers the arrow key
    // alone.
    m_Messages.clear();
    m_Screen.MoveRadioSelection(VK_DOWN, m_pRadio1->GetWnd());
    EXPECT_EQ(m_pRadio2->GetWnd()->GetCheck(), 1);
    EXPECT_EQ(m_pRadio1->GetWnd()->GetCheck(), 0);
    // One message, from the button that became checked; the one that lost its check sends none.
    // The assertion also guards the index on the next line.
    ASSERT_EQ(m_Messages.size(), 1u);
    EXPECT_EQ(m_Messages[0], "local e_CtrlID=601; local e_MsgID=110;local e_Details={Checked = true;};");
}
