/*
 * Pins the exact Lua text that reaches the canvas when a control reports a click, a check, a text
 * change, a scroll or a selection. The fixture puts one check box with ID 1500 on the screen and
 * creates its window on the fake canvas. Each row then calls one CCtrlWindowMessages sender on
 * that control and compares the single message the canvas recorded.
 */
#include "screens/CtrlWindowMessages.h"

#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYCtrlCheckBox.h"
#include "screens/tests/ScreenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class CtrlWindowMessagesTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_pCtrl = new CTSYCtrlCheckBox;
        m_pCtrl->SetID(1500);
        m_Screen.GetControlList().AddTail(m_pCtrl);
        LayOut();
        ASSERT_TRUE(m_pCtrl->CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    }

    CTSYCtrlCheckBox* m_pCtrl = nullptr;  // owned by the screen
};

}  // namespace

TEST_F(CtrlWindowMessagesTest, EachMessageCarriesTheDetailsInTheOrderTheScreenSeesThem)
{
    struct SRow {
        const char* pszCase;
        std::function<void(CTSYCtrlBase&)> send;
        const char* pszPreamble;
    };
    // Item positions go out counted from one, so index 0 becomes CurSel = 1, while -1 stays -1 and
    // its text is sent empty. In the escaped row the quote, the backslash and the apostrophe each
    // gain a backslash, so Lua reads back the same three characters.
    const SRow rows[] = {
        {"click", [](CTSYCtrlBase& c) { CCtrlWindowMessages::SendClick(c); },
         "local e_CtrlID=1500; local e_MsgID=110;local e_Details=nil;"},
        {"checked", [](CTSYCtrlBase& c) { CCtrlWindowMessages::SendChecked(c, true); },
         "local e_CtrlID=1500; local e_MsgID=110;local e_Details={Checked = true;};"},
        {"text escaped", [](CTSYCtrlBase& c) { CCtrlWindowMessages::SendText(c, CTRLMSG_TEXT_CHANGED, "\"\\'"); },
         "local e_CtrlID=1500; local e_MsgID=115;local e_Details={Text = \"\\\"\\\\\\'\";};"},
        {"scrolled to the end", [](CTSYCtrlBase& c) { CCtrlWindowMessages::SendText(c, CTRLMSG_SCROLLED_TO_END, "x"); },
         "local e_CtrlID=1500; local e_MsgID=160;local e_Details={Text = \"x\";};"},
        {"selection", [](CTSYCtrlBase& c) { CCtrlWindowMessages::SendSelectionChanged(c); },
         "local e_CtrlID=1500; local e_MsgID=130;local e_Details=nil;"},
        {"first combo item", [](CTSYCtrlBase& c) { CCtrlWindowMessages::SendComboSelection(c, 0, "Typical"); },
         "local e_CtrlID=1500; local e_MsgID=130;local e_Details={Text = \"Typical\";CurSel = 1;};"},
        {"no combo item", [](CTSYCtrlBase& c) { CCtrlWindowMessages::SendComboSelection(c, -1, "ignored"); },
         "local e_CtrlID=1500; local e_MsgID=130;local e_Details={Text = \"\";CurSel = -1;};"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // The canvas keeps appending to this list; without the clear the second row would find two
        // messages.
        m_Canvas.m_Messages.clear();
        row.send(*m_pCtrl);
        // Fatal, since the next line reads element 0.
        ASSERT_EQ(m_Canvas.m_Messages.size(), 1u);
        EXPECT_EQ(m_Canvas.m_Messages[0], row.pszPreamble);
    }
}

TEST_F(CtrlWindowMessagesTest, AControlWithoutAScreenSendsNothing)
{
    // In no screen's control list and without a window, so the send has to end before it reaches a
    // canvas.
    CTSYCtrlCheckBox loose;
    CCtrlWindowMessages::SendChecked(loose, false);
    EXPECT_TRUE(m_Canvas.m_Messages.empty());
}
