// The custom-screen editor's window under Xvfb: the real mouse inserts, drags and sizes a control; the
// window's events reach the editor; its context menu, keys and scrolling; the property dialogs it opens;
// and a picture of it with one control of each type.

#include "screendesign/ui/ScreenEditorWnd.h"

#include "files/ui/TSYEdit.h"
#include "screendesign/ScreenEditorCommands.h"
#include "screendesign/ui/CustCtrlButtonPropDlg.h"
#include "screendesign/ui/CustCtrlPropDlg.h"
#include "screendesign/ui/tests/ScreenEditorFixture.h"
#include "screens/CustomCtrlInfo.h"
#include "screens/TSYCtrlBase.h"
#include "screens/ui/ScreenController.h"

#include "platform/ui/wx/WxCommandIds.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fills the sample frame with an editor on the fixture's custom screen and records what the editor
// reports to the frame. Tests give positions in canvas coordinates and convert them with At(), so
// they hold for a scrolled window too.
class ScreenEditorWndTest : public CScreenEditorFixture {
protected:
    ScreenEditorWndTest()
    {
        m_pFrame->SetTitle("Custom screen editor");
        // The frame is the parent and deletes the editor with itself; m_pEditor is just a
        // reference to it.
        m_pEditor = new CScreenEditorWnd(m_pFrame, *m_pScreen, Doc().m_Parts.m_Packages, Doc().m_CurrentLanguage,
                                         CScreenController::kScreenWidth, CScreenController::kScreenHeight);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pEditor, wxSizerFlags(1).Expand());
        m_pFrame->SetSizer(pSizer);
        m_pFrame->SetPosition(wxPoint(10, 10));
        m_pFrame->SetClientSize(600, 480);
        m_pEditor->RefreshLanguage();  // as its page does when it shows
        // The window has to be up and painted before the tests use the real mouse or compare
        // window places, hence the rounds of settling.
        m_pFrame->Show();
        m_pFrame->Raise();
        Settle();
        m_pEditor->Refresh();
        m_pEditor->Update();
        Settle();
        // Bound after the first settling, so notices sent while the editor was being set up are
        // not recorded. The events reach the frame because command events travel up to the parent
        // window.
        m_pFrame->Bind(EVT_SCREEN_CTRL_SELECTED, [this](wxCommandEvent& event) {
            m_Notices.push_back({static_cast<CTSYCtrlBase*>(event.GetClientData()), event.GetInt()});
        });
        m_pFrame->Bind(WM_SCREENEDIT_PROPERTIES,
                       [this](wxCommandEvent& event) { m_Requests.push_back(event.GetInt()); });
    }

    /// A window point at screen coordinates of the pictured client area.
    wxPoint At(int x, int y) const
    {
        // Adds the picture's offset and takes off the scrolling: with a scroll position of (60,
        // 60), canvas point (100, 100) lies at the picture's left and top plus 40.
        const CPoint pt(x + m_pEditor->GetPicturedClient().left - m_pEditor->GetScrollPosition().x,
                        y + m_pEditor->GetPicturedClient().top - m_pEditor->GetScrollPosition().y);
        return wxPoint(pt.x, pt.y);
    }
    // A new control is added at the end of the list, so the tail is the one inserted last.
    CTSYCtrlBase* Last() const { return static_cast<CTSYCtrlBase*>(m_pScreen->GetControlList().GetTail()); }
    // Press and release at the same point, so the control gets its default size, 90 by 25 for a
    // push button. The insert type must be set before the press.
    CTSYCtrlBase* InsertByEvents(const char* pszType, int x, int y)
    {
        m_pEditor->SetInsertType(pszType);
        SendMouse(*m_pEditor, wxEVT_LEFT_DOWN, At(x, y));
        SendMouse(*m_pEditor, wxEVT_LEFT_UP, At(x, y));
        return Last();
    }
    /// Where the control's window lies, in the editor's client coordinates.
    wxRect WindowPlace(CTSYCtrlBase& ctrl) const
    {
        auto* pWindow = dynamic_cast<wxWindow*>(ctrl.GetWnd());
        // A control without a wx window gives an empty rectangle, which then fails the comparison
        // instead of crashing.
        return pWindow ? wxRect(m_pEditor->ScreenToClient(pWindow->GetScreenPosition()), pWindow->GetSize()) : wxRect();
    }

    // One selection event: the control from its client data and the number it carried.
    struct SNotice {
        CTSYCtrlBase* pCtrl;
        int nChanged;
    };
    CScreenEditorWnd* m_pEditor = nullptr;
    std::vector<SNotice> m_Notices;
    std::vector<int> m_Requests;
};

}  // namespace

TEST_F(ScreenEditorWndTest, TheRealMouseInsertsAButtonDragsItAndSizesItByAHandle)
{
    m_pEditor->SetInsertType("PushButton");
    RealClick(*m_pEditor, At(40, 50));
    // The custom screen starts with four controls of its own, so the first insertion makes five.
    ASSERT_EQ(m_pScreen->GetControlList().GetCount(), 5);
    CTSYCtrlBase* pButton = Last();
    EXPECT_EQ(pButton->GetType(), CTRL_TYPE_BUTTON);
    EXPECT_EQ(pButton->GetRect(), CRect(40, 50, 130, 75));
    // Insert mode lasts for one control; the next click selects again.
    EXPECT_FALSE(m_pEditor->IsInsertMode());

    RealClick(*m_pEditor, At(60, 60));  // on the button's window: it forwards the click to the canvas
    EXPECT_TRUE(pButton->IsSelected());
    // The mouse travels by (100, 40), so the button goes from (40, 50) to (140, 90) and keeps its
    // size of 90 by 25.
    RealDrag(*m_pEditor, At(60, 60), At(160, 100));
    EXPECT_EQ(pButton->GetRect(), CRect(140, 90, 230, 115));
    // The stored control info has to follow the move, not just the control on the canvas.
    EXPECT_EQ(m_pScreen->FindCtrlInfo(pButton->GetID())->m_Rect, CRect(140, 90, 230, 115));
    // The press lies 2 pixels outside the corner (230, 115), on the handle. Moving by (30, 20)
    // takes that corner to (260, 135) while the top left stays.
    RealDrag(*m_pEditor, At(232, 117), At(262, 137));  // the bottom-right handle
    EXPECT_EQ(pButton->GetRect(), CRect(140, 90, 260, 135));
    // The child window follows the new rectangle: 260 - 140 = 120 wide and 135 - 90 = 45 high.
    EXPECT_EQ(WindowPlace(*pButton), wxRect(At(140, 90), wxSize(120, 45)));
    ASSERT_FALSE(m_Notices.empty());
    EXPECT_EQ(m_Notices.back().pCtrl, pButton);
}

TEST_F(ScreenEditorWndTest, TheContextMenuHoldsTheInsertAndOrderPopupsAndEnablesByTheSelection)
{
    CTSYCtrlBase* pButton = InsertByEvents("PushButton", 20, 20);
    // A right click away from the button leaves nothing selected and also sets the point where a
    // control inserted from the menu will go.
    m_pEditor->OnRightButtonDown(CPoint(At(300, 300).x, At(300, 300).y));
    std::unique_ptr<wxMenu> pMenu = m_pEditor->BuildContextMenu();
    ASSERT_EQ(pMenu->GetMenuItemCount(), 8u);
    EXPECT_EQ(pMenu->FindItemByPosition(0)->GetItemLabelText(), "Insert");
    EXPECT_EQ(pMenu->FindItemByPosition(0)->GetSubMenu()->GetMenuItemCount(), 11u);
    EXPECT_EQ(pMenu->FindItemByPosition(1)->GetSubMenu()->GetMenuItemCount(), 4u);
    EXPECT_EQ(pMenu->GetLabelText(ToWxId(ID_INSERT_SELECTION_TREE)), "Select Package Tree");
    EXPECT_TRUE(pMenu->IsEnabled(ToWxId(ID_INSERT_PUSH_BUTTON)));
    // Nothing is selected, so there is nothing to remove, and nothing has been copied, so there is
    // nothing to paste.
    EXPECT_FALSE(pMenu->IsEnabled(ToWxId(ID_CTRL_REMOVE)));
    EXPECT_FALSE(pMenu->IsEnabled(ToWxId(ID_CTRL_PASTE)));
    // The command is sent straight to the window; popping the menu up would wait for a user.
    wxCommandEvent insert(wxEVT_MENU, ToWxId(ID_INSERT_CHECK_BOX));
    m_pEditor->ProcessWindowEvent(insert);
    EXPECT_EQ(Last()->GetType(), CTRL_TYPE_CHECK_BOX);
    // The top left is the point of the right click, and the size is the check box's default of 90
    // by 18.
    EXPECT_EQ(Last()->GetRect(), CRect(300, 300, 390, 318));
    // (30, 30) lies inside the button, which covers (20, 20) to (110, 45), so this click selects
    // it.
    m_pEditor->OnRightButtonDown(CPoint(At(30, 30).x, At(30, 30).y));
    EXPECT_TRUE(pButton->IsSelected());
    // Enabled states are set when the menu is built, so it is built again after each change of
    // selection or clipboard.
    pMenu = m_pEditor->BuildContextMenu();
    EXPECT_FALSE(pMenu->IsEnabled(ToWxId(ID_INSERT_PUSH_BUTTON)));
    EXPECT_TRUE(pMenu->IsEnabled(ToWxId(ID_CTRL_COPY)));
    wxCommandEvent copy(wxEVT_MENU, ToWxId(ID_CTRL_COPY));
    m_pEditor->ProcessWindowEvent(copy);
    EXPECT_TRUE(m_pEditor->BuildContextMenu()->IsEnabled(ToWxId(ID_CTRL_PASTE)));
}

TEST_F(ScreenEditorWndTest, KeysNudgeRemoveAndCopyAndOtherKeysPassOn)
{
    CTSYCtrlBase* pButton = InsertByEvents("PushButton", 20, 20);
    pButton->SetSelected(TRUE);
    SendKey(*m_pEditor, WXK_RIGHT);
    SendKey(*m_pEditor, WXK_DOWN, true);
    SendKey(*m_pEditor, WXK_LEFT);
    // Right and Left cancel out, and the one Down with Shift moves 10 pixels: top 20 becomes 30
    // and bottom 45 becomes 55.
    EXPECT_EQ(pButton->GetRect(), CRect(20, 30, 110, 55));
    EXPECT_EQ(WindowPlace(*pButton).GetTopLeft(), At(20, 30));
    SendKey(*m_pEditor, 'C', false, true);
    SendKey(*m_pEditor, 'V', false, true);
    // Four controls of the screen, the inserted button and its pasted copy.
    EXPECT_EQ(m_pScreen->GetControlList().GetCount(), 6);
    SendKey(*m_pEditor, WXK_DELETE);
    // Delete takes away one control, so the original and its copy are not both removed.
    EXPECT_EQ(m_pScreen->GetControlList().GetCount(), 5);
    // An arrow key is used up by the editor, while F5 and a Q without Control stay free for other
    // handlers.
    for (const auto& [nKey, bTaken] : {std::pair<int, bool>{WXK_UP, true}, {WXK_F5, false}, {'Q', false}}) {
        SCOPED_TRACE(nKey);
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = nKey;
        key.SetEventObject(m_pEditor);
        EXPECT_EQ(m_pEditor->GetEventHandler()->ProcessEvent(key), bTaken);  // a key passed on is skipped
    }
}

TEST_F(ScreenEditorWndTest, ADoubleClickOpensTheDialogAndCancelPutsEveryTextBack)
{
    CTSYCtrlBase* pButton = InsertByEvents("PushButton", 20, 20);
    // The control is found again by id after each dialog, so the checks do not depend on the old
    // pointer still being the one in the list.
    const int nID = pButton->GetID();
    // The answer is set up before the double click, because the modal dialog blocks until it is
    // closed.
    AnswerModal<CCustCtrlButtonPropDlg>([](CCustCtrlButtonPropDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Button Properties");
        dialog.GetTextField(CCustCtrlButtonPropDlg::ID_CAPTION)->ChangeValue("Changed");
        // Moves the typed text out of the field before cancelling, so the test covers undoing a
        // change already taken over, not just dropping the field's content.
        dialog.TransferDataFromWindow();
        dialog.EndModal(wxID_CANCEL);
    });
    SendMouse(*m_pEditor, wxEVT_LEFT_DCLICK, At(30, 30));
    RunPending();
    // The message is back to "Button 01", the text it had before the dialog.
    EXPECT_EQ(m_pScreen->GetLanguageManager().GetMessageText("IDS_CTRL_BUTTON_01"), "Button 01");
    EXPECT_NE(m_pScreen->FindControlByID(nID), nullptr);
    AnswerModal<CCustCtrlButtonPropDlg>([](CCustCtrlButtonPropDlg& dialog) {
        dialog.GetTextField(CCustCtrlButtonPropDlg::ID_CAPTION)->ChangeValue("Start");
        PressButton(dialog, wxID_OK);
    });
    SendMouse(*m_pEditor, wxEVT_LEFT_DCLICK, At(30, 30));
    RunPending();
    // The same edit confirmed with OK stays in the language table, and the control's window below
    // must show it as well.
    EXPECT_EQ(m_pScreen->GetLanguageManager().GetMessageText("IDS_CTRL_BUTTON_01"), "Start");
    m_pEditor->Update();
    CTSYCtrlBase* pShown = m_pScreen->FindControlByID(nID);
    ASSERT_NE(pShown->GetWnd(), nullptr);
    EXPECT_EQ(pShown->GetWnd()->GetText(), "Start");
    // Control is held here, and the point is away from the button; the outcome is a properties
    // request to the frame, carrying 0x8000.
    SendMouse(*m_pEditor, wxEVT_LEFT_DCLICK, At(300, 300), true);
    RunPending();
    ASSERT_FALSE(m_Requests.empty());
    EXPECT_EQ(m_Requests.back(), 0x8000);
}

TEST_F(ScreenEditorWndTest, AfterScrollingTheControlWindowsStayInStepWithThePicture)
{
    // Makes the client area smaller than the canvas, so that there is something to scroll.
    m_pFrame->SetClientSize(300, 250);
    Settle();
    CTSYCtrlBase* pButton = InsertByEvents("PushButton", 100, 100);
    // A page size above zero shows that vertical scrolling is on; without it the line steps below
    // would prove nothing.
    ASSERT_GT(m_pEditor->GetScroller().PageSize().y, 0);
    m_pEditor->GetScroller().OnVScroll(wxEVT_SCROLLWIN_LINEDOWN, 0);
    m_pEditor->GetScroller().OnHScroll(wxEVT_SCROLLWIN_LINEDOWN, 0);
    // The two line steps went straight to the scroller. This event carries the position already
    // reached through the window's own handling, which brings the control windows in step.
    wxScrollWinEvent sync(wxEVT_SCROLLWIN_THUMBRELEASE, m_pEditor->GetScroller().ScrollPosition().y, wxVERTICAL);
    m_pEditor->ProcessWindowEvent(sync);
    Settle();
    // One line down and one line to the right end at 60 on both axes.
    EXPECT_EQ(m_pEditor->GetScrollPosition(), CPoint(60, 60));
    EXPECT_EQ(WindowPlace(*pButton).GetTopLeft(), At(100, 100));
    CTSYCtrlBase* pCheck = InsertByEvents("CheckBox", 120, 150);
    // The insertion point is turned back from window to canvas coordinates; left out, the 60
    // pixels of scrolling would be missing from the rectangle.
    EXPECT_EQ(pCheck->GetRect().TopLeft(), CPoint(120, 150));
    EXPECT_EQ(WindowPlace(*pCheck).GetTopLeft(), At(120, 150));
    m_pEditor->RefreshLanguage();  // a new layout while scrolled
    Settle();
    EXPECT_EQ(WindowPlace(*pButton).GetTopLeft(), At(100, 100));
    const CTSYCtrlBase* pNext = m_pScreen->FindControlByID(100);
    CRect rcNext = pNext->GetRect();  // the button row keeps canvas coordinates
    // Only the scrolling is taken off here. At() would also add the offset of the pictured client
    // area, which does not apply to this control.
    EXPECT_EQ(WindowPlace(*m_pScreen->FindControlByID(100)).GetTopLeft(),
              wxPoint(rcNext.left - m_pEditor->GetScrollPosition().x, rcNext.top - m_pEditor->GetScrollPosition().y));
}

TEST_F(ScreenEditorWndTest, SavesAPictureWithOneControlOfEachTypeSelected)
{
    // The rectangles do not overlap, so each drag starts on a spot free of the controls placed by
    // earlier rows.
    struct {
        const char* pszType;
        CRect rect;
    } const rows[] = {
        {"PushButton", CRect(10, 70, 100, 95)},       {"Text", CRect(110, 70, 290, 110)},
        {"CheckBox", CRect(300, 70, 390, 88)},        {"RadioButton", CRect(400, 70, 490, 88)},
        {"Edit", CRect(10, 125, 160, 145)},           {"ComboBox", CRect(175, 125, 265, 146)},
        {"ProgressBar", CRect(280, 128, 480, 144)},   {"GroupBox", CRect(10, 165, 110, 300)},
        {"ListBox", CRect(125, 165, 230, 300)},       {"ScrollableText", CRect(245, 165, 355, 300)},
        {"SelectionTree", CRect(370, 165, 485, 300)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszType);
        m_pEditor->SetInsertType(row.pszType);
        SendMouse(*m_pEditor, wxEVT_LEFT_DOWN, At(row.rect.left, row.rect.top));
        // Moving before the release drags out the size, unlike InsertByEvents(): the edit field
        // pressed at (10, 125) and released at (160, 145) becomes 150 by 20.
        SendMouse(*m_pEditor, wxEVT_MOTION, At(row.rect.right, row.rect.bottom));
        SendMouse(*m_pEditor, wxEVT_LEFT_UP, At(row.rect.right, row.rect.bottom));
        EXPECT_EQ(Last()->GetRect(), row.rect);
        Last()->SetSelected(TRUE);  // a picture of every tracker; the editor itself keeps one selection
    }
    m_pEditor->Refresh();
    Settle();
    EXPECT_TRUE(SaveWindowSnapshot(*m_pFrame, TESSALY_BINARY_DIR "/screenshots/ScreenEditorWnd.png"));
}
