/*
 * Checks what screen controls share: defaults, the message IDs and texts derived from type and
 * number, the XML and binary forms, and placing, clamping, selecting and clicking on a canvas.
 * Tests that need no screen use a bare control; the others take the fixture's recording screen
 * with its default message table. A control learns its screen and canvas through CreateWnd, and
 * the screen has an area only after a layout, so the clamping and selecting tests do both before
 * they expect an effect.
 */
#include "screens/TSYCtrlBase.h"

#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

namespace {

// Adds buttons to the fixture's screen, whose message table, fake canvas and recorded script runs
// let a test see what a control did.
class CtrlBaseTest : public ScreenFixture {
protected:
    /// A button with the ID added to the screen's list (the screen owns it).
    CTSYCtrlButton* AddButton(int nID)
    {
        auto* pButton = new CTSYCtrlButton;
        pButton->SetID(nID);
        m_Screen.GetControlList().AddTail(pButton);
        return pButton;
    }
};

}  // namespace

TEST(CtrlBaseDefaultsTest, NewControlIsVisibleEnabledAtTheOriginWithoutAType)
{
    const CTSYCtrlBase ctrl;
    EXPECT_EQ(ctrl.GetType(), 0);
    EXPECT_EQ(ctrl.GetID(), 0);
    EXPECT_TRUE(ctrl.m_Visible);
    EXPECT_TRUE(ctrl.m_Enabled);
    EXPECT_EQ(ctrl.m_TabOrder, 0);
    EXPECT_TRUE(ctrl.GetRect().IsRectNull());
    EXPECT_FALSE(ctrl.IsSelected());
    EXPECT_FALSE(ctrl.GetDesignMode());
    EXPECT_EQ(ctrl.GetScreen(), nullptr);
    EXPECT_EQ(ctrl.GetWnd(), nullptr);
    // The minimum size is separate from the rectangle: a new control reports 10 by 10 here
    // although its rectangle is still empty.
    EXPECT_EQ(ctrl.GetMinSize(), CSize(10, 10));
    EXPECT_EQ(ctrl.GetScreenStyle(), nullptr);
    EXPECT_TRUE(ctrl.GetScreenRect().IsRectNull());
}

TEST(CtrlBaseDefaultsTest, IdsConstantsAndDefaultTextsFollowTheItemNumber)
{
    // The number in the names is the ID less a base for the type. Buttons count from 120, so 121
    // gives 01 and 100 gives -20, which shows that a low ID is not refused. Check boxes count from
    // 1299, so 1301 gives 02. A category has no message ID, and all three strings are empty.
    struct {
        int nType;
        int nID;
        const char* pszMessageID;
        const char* pszConstant;
        const char* pszDefault;
    } const rows[] = {
        {CTRL_TYPE_BUTTON, 121, "IDS_CTRL_BUTTON_01", "CTRL_BUTTON_01", "Button 01"},
        {CTRL_TYPE_BUTTON, 100, "IDS_CTRL_BUTTON_-20", "CTRL_BUTTON_-20", "Button -20"},
        {CTRL_TYPE_EDIT_FIELD, 823, "IDS_CTRL_EDIT_03", "CTRL_EDIT_03", ""},
        {CTRL_TYPE_CATEGORY, 5, "", "", ""},
        {CTRL_TYPE_CHECK_BOX, 1301, "IDS_CTRL_CHECK_BOX_02", "CTRL_CHECK_BOX_02", "Option 02"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszMessageID);
        CTSYCtrlBase ctrl;
        ctrl.m_CtrlType = row.nType;
        ctrl.SetID(row.nID);
        EXPECT_STREQ(ctrl.GetMessageID(), row.pszMessageID);
        EXPECT_STREQ(ctrl.GetConstantName(), row.pszConstant);
        EXPECT_STREQ(ctrl.GetDefaultText(), row.pszDefault);
        CString strID, strDefault;
        // The result tells whether there is a message ID, not whether there is a default text: an
        // edit field returns TRUE with an empty default.
        EXPECT_EQ(ctrl.GetMessageIDAndDefault(strID, strDefault), *row.pszMessageID != 0);
    }
}

TEST(CtrlBaseDefaultsTest, SetItemNumberGivesTheIDUnlessTheTypeHasNoFirstID)
{
    CTSYCtrlBase ctrl;
    ctrl.m_CtrlType = CTRL_TYPE_RADIO_BUTTON;
    ctrl.SetItemNumber(3);
    EXPECT_EQ(ctrl.GetID(), 606);
    ctrl.m_CtrlType = CTRL_TYPE_CATEGORY;
    ctrl.SetItemNumber(7);
    // A category has no first ID to count from, so the call leaves the 606 of the radio button in
    // place.
    EXPECT_EQ(ctrl.GetID(), 606);
}

TEST_F(CtrlBaseTest, UpdateTextsShowsTheDefaultForAMissingIdOrATextEqualToTheId)
{
    CTSYCtrlButton* pButton = AddButton(121);
    // The table has no message for this button yet, so the default text is shown.
    pButton->UpdateTexts(m_Screen.GetLanguageManager());
    EXPECT_STREQ(pButton->GetText(), "Button 01");

    // A text equal to its own ID counts as not filled in, so the default is shown instead of the
    // raw ID.
    SetText("IDS_CTRL_BUTTON_01", "IDS_CTRL_BUTTON_01");
    // Replaces the text left by the first check; otherwise the next expectation would hold even if
    // UpdateTexts did nothing.
    pButton->SetText("x");
    pButton->UpdateTexts(m_Screen.GetLanguageManager());
    EXPECT_STREQ(pButton->GetText(), "Button 01");

    // A real table text is used and its variable expanded through the fixture's document, where
    // %ProductName% is "Widget".
    SetText("IDS_CTRL_BUTTON_01", "Install %ProductName%");
    pButton->UpdateTexts(m_Screen.GetLanguageManager());
    EXPECT_STREQ(pButton->GetText(), "Install Widget");
}

TEST_F(CtrlBaseTest, AddMessageIDsKeepsTableTextsButShowsTheDefault)
{
    CTSYCtrlButton* pButton = AddButton(122);
    // The message exists before the call, so the call must neither overwrite it nor add a second
    // one. The button still shows its default; a table text reaches it through UpdateTexts.
    SetText("IDS_CTRL_BUTTON_02", "Mine");
    pButton->AddMessageIDs(&m_Screen);
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_02"), "Mine");
    EXPECT_EQ(CountMessages(*m_pTable, "IDS_CTRL_BUTTON_02"), 1);
    EXPECT_STREQ(pButton->GetText(), "Button 02");

    CTSYCtrlButton* pOther = AddButton(123);
    pOther->AddMessageIDs(&m_Screen);
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_03"), "Button 03");
    // Without a screen there is no table to add to, and the call has to return without effect.
    pOther->AddMessageIDs(nullptr);
}

TEST_F(CtrlBaseTest, ATypeWithoutAnIdGetsAnEmptyTextAndTouchesNoTable)
{
    CTSYCtrlBase ctrl;
    ctrl.m_CtrlType = CTRL_TYPE_CATEGORY;
    // Counts the messages because this type has no ID that could be looked up.
    const INT_PTR nBefore = m_pTable->m_Messages.GetCount();
    ctrl.AddMessageIDs(&m_Screen);
    ctrl.UpdateTexts(m_Screen.GetLanguageManager());
    EXPECT_EQ(m_pTable->m_Messages.GetCount(), nBefore);
}

TEST_F(CtrlBaseTest, RemoveMessageIDsDeletesTheIdFromEveryTableAndRefusesNoScreen)
{
    CTSYLanguageFile* pGerman = MakeTable(7, FALSE);
    // The second table joins the screen before the IDs are added, so it receives the default text
    // too and the removal has two tables to clear.
    m_Screen.GetLanguageFiles().AddTail(pGerman);
    CTSYCtrlButton* pButton = AddButton(121);
    pButton->AddMessageIDs(&m_Screen);
    EXPECT_EQ(TableText(*pGerman, "IDS_CTRL_BUTTON_01"), "Button 01");
    pButton->RemoveMessageIDs(nullptr);
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_01"), "Button 01");
    pButton->RemoveMessageIDs(&m_Screen);
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_01"), "<missing>");
    EXPECT_EQ(TableText(*pGerman, "IDS_CTRL_BUTTON_01"), "<missing>");
}

TEST(CtrlBaseXmlTest, CommonPartWritesTheFiveFieldsAndTheRectangleOnlyWhenAsked)
{
    CTSYCtrlBase ctrl;
    ctrl.m_CtrlType = 4;
    ctrl.SetID(503);
    ctrl.m_Visible = FALSE;
    ctrl.m_TabOrder = 7;
    // XML holds a width and a height instead of the right and bottom edges: 60 - 10 = 50 and 41 -
    // 20 = 21. Reading adds them back to the left and top.
    ctrl.m_Rect.SetRect(10, 20, 60, 41);
    CXMLDocument plain = MakeRootDocument();
    ASSERT_TRUE(ctrl.WriteXML(plain, FALSE));
    EXPECT_GE(plain.GetDocumentText().Find("<Control>\r\n<Type>4</Type>\r\n<ID>503</ID>\r\n<Visible>0</Visible>\r\n"
                                           "<Enabled>1</Enabled>\r\n<TabOrder>7</TabOrder>\r\n</Control>"),
              0)
        << static_cast<const char*>(plain.GetDocumentText());
    // The writer leaves the new Control element current, so further children can be written into
    // it.
    EXPECT_EQ(plain.GetCurrentName(), CString("Control"));

    CXMLDocument withRect = MakeRootDocument();
    ASSERT_TRUE(ctrl.WriteXML(withRect, TRUE));
    EXPECT_GE(withRect.GetDocumentText().Find("<Rect Left=\"10\" Top=\"20\" Width=\"50\" Height=\"21\"/>"), 0)
        << static_cast<const char*>(withRect.GetDocumentText());
    CXMLDocument copy = Reparse(withRect);
    CTSYCtrlBase read;
    ASSERT_TRUE(read.ReadXML(copy));
    EXPECT_EQ(read.GetType(), 4);
    EXPECT_EQ(read.GetID(), 503);
    EXPECT_FALSE(read.m_Visible);
    EXPECT_EQ(read.m_TabOrder, 7);
    EXPECT_EQ(read.GetRect(), CRect(10, 20, 60, 41));
}

TEST(CtrlBaseXmlTest, ReaderKeepsMissingFieldsReadsJunkAsZeroAndSkipsARectBeforeTabOrder)
{
    // Numbers are read up to the first character that does not fit: "12abc" gives 12, "x" gives 0,
    // and leading blanks are skipped. The search only moves forward, so a Rect before TabOrder is
    // passed over, yet it is found when there is no TabOrder. Its right and bottom are sums, 4 + 6
    // = 10 and 5 + 7 = 12, and missing attributes count as 0.
    struct {
        const char* pszXml;
        int nID;
        int nTabOrder;
        CRect rect;
    } const rows[] = {
        {"<Control><ID>12abc</ID></Control>", 12, 5, CRect(1, 1, 2, 2)},
        {"<Control><ID>x</ID><TabOrder> -3</TabOrder></Control>", 0, -3, CRect(1, 1, 2, 2)},
        {"<Control><Rect Left=\"4\" Top=\"5\" Width=\"6\" Height=\"7\"/><TabOrder>1</TabOrder></Control>", 9, 1,
         CRect(1, 1, 2, 2)},
        {"<Control><Rect Left=\"4\" Top=\"5\" Width=\"6\" Height=\"7\"/></Control>", 9, 5, CRect(4, 5, 10, 12)},
        {"<Control><TabOrder>2</TabOrder><Rect Left=\"4\"/></Control>", 9, 2, CRect(4, 0, 4, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszXml);
        CXMLDocument doc((CString("<Root>") + row.pszXml + "</Root>").GetString());
        RewindToRoot(doc);
        CTSYCtrlBase ctrl;
        // These starting values are what a row must still show for a field that its XML leaves
        // out.
        ctrl.SetID(9);
        ctrl.m_TabOrder = 5;
        ctrl.m_Rect.SetRect(1, 1, 2, 2);
        ASSERT_TRUE(ctrl.ReadXML(doc));
        EXPECT_EQ(ctrl.GetID(), row.nID);
        EXPECT_EQ(ctrl.m_TabOrder, row.nTabOrder);
        EXPECT_EQ(ctrl.GetRect(), row.rect);
    }
    CXMLDocument none("<Root><Other/></Root>");
    RewindToRoot(none);
    CTSYCtrlBase ctrl;
    EXPECT_FALSE(ctrl.ReadXML(none));
}

TEST(CtrlBaseBinaryTest, ArchiveFormIsVersionAndFiveIntegersWithoutTheRectangle)
{
    CTSYCtrlBase ctrl;
    ctrl.m_CtrlType = 2;
    ctrl.SetID(300);
    ctrl.m_Enabled = FALSE;
    ctrl.m_TabOrder = -10;
    ctrl.m_Rect.SetRect(5, 5, 50, 50);
    const Bytes bytes = StoreBytes([&ctrl](CArchive& ar) { ctrl.Serialize(ar); });
    // Six integers of four bytes, low byte first: version 1, type 2, ID 300 as 0x012C, visible 1,
    // enabled 0 and tab order -10 as 0xFFFFFFF6.
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 0x2C, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xF6, 0xFF, 0xFF, 0xFF}));
    CTSYCtrlBase read;
    ASSERT_TRUE(LoadBytes(bytes, [&read](CArchive& ar) { read.Serialize(ar); }));
    EXPECT_EQ(read.GetID(), 300);
    EXPECT_FALSE(read.m_Enabled);
    EXPECT_EQ(read.m_TabOrder, -10);
    // The rectangle is not part of the archive form, so the loaded control keeps its empty one.
    EXPECT_TRUE(read.GetRect().IsRectNull());
}

TEST_F(CtrlBaseTest, CanvasRectangleAddsTheCanvasOffsetAndTheOrigin)
{
    CTSYCtrlButton* pButton = AddButton(121);
    pButton->m_Rect.SetRect(10, 10, 100, 35);
    LayOut();
    ASSERT_TRUE(pButton->CreateWnd(&m_Canvas, &m_Screen, CPoint(30, 40), CPoint(-5, 0)));
    // The canvas offset given at creation is kept, but the origin comes from each call: 10 + 30 +
    // 1 = 41 and 10 + 40 + 2 = 52.
    EXPECT_EQ(pButton->GetCanvasRect(CPoint(1, 2)), CRect(41, 52, 131, 77));
    auto* pWnd = m_Canvas.FindWindow(121);
    ASSERT_NE(pWnd, nullptr);
    // The window was created with the origin (-5, 0), so its left edge is 10 + 30 - 5 = 35 and its
    // top 10 + 40 = 50.
    EXPECT_EQ(pWnd->m_Spec.rect, CRect(35, 50, 125, 75));
    pButton->SetRect(CRect(0, 0, 10, 10), CPoint(0, 0));
    EXPECT_EQ(pWnd->m_Rect, CRect(30, 40, 40, 50));
    pButton->m_Visible = FALSE;
    pButton->SetRect(CRect(5, 5, 10, 10), CPoint(0, 0));
    // While the control is hidden, a new rectangle does not move its window.
    EXPECT_EQ(pWnd->m_Rect, CRect(30, 40, 40, 50));
    pButton->SetCanvasRect(CRect(40, 50, 60, 60), CPoint(0, 0));
    // SetCanvasRect works the other way round and takes the offset off again: 40 - 30 = 10 and 50
    // - 40 = 10.
    EXPECT_EQ(pButton->GetRect(), CRect(10, 10, 30, 20));
}

TEST_F(CtrlBaseTest, ClampingKeepsTheControlInsideTheLaidOutScreen)
{
    CTSYCtrlButton* pButton = AddButton(121);
    pButton->m_Rect.SetRect(10, 10, 50, 30);
    // Being in the screen's control list is not enough; the button has no screen until CreateWnd.
    EXPECT_FALSE(pButton->ClampToScreenArea(CPoint(0, 0)));  // no screen yet
    ASSERT_TRUE(pButton->CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    EXPECT_FALSE(pButton->ClampToScreenArea(CPoint(0, 0)));  // not laid out
    m_Screen.Layout(&m_Canvas, TRUE, CRect(0, 0, 200, 100), CPoint(0, 0));

    // The area is 200 by 100. A control that fits is moved and keeps its size: 180 to 220 becomes
    // 160 to 200. One that is too large starts at 0 and is cut: a width of 300 becomes 200.
    struct {
        CRect rect;
        bool bChanged;
        CRect result;
    } const rows[] = {
        {CRect(10, 10, 50, 30), false, CRect(10, 10, 50, 30)},
        {CRect(-5, 10, 35, 30), true, CRect(0, 10, 40, 30)},
        {CRect(180, 10, 220, 30), true, CRect(160, 10, 200, 30)},
        {CRect(10, 90, 50, 110), true, CRect(10, 80, 50, 100)},
        {CRect(-20, 0, 280, 20), true, CRect(0, 0, 200, 20)},
        {CRect(0, -30, 10, 170), true, CRect(0, 0, 10, 100)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rect.left);
        pButton->m_Rect = row.rect;
        EXPECT_EQ(pButton->ClampToScreenArea(CPoint(0, 0)) != FALSE, row.bChanged);
        EXPECT_EQ(pButton->GetRect(), row.result);
        int nLeft = row.rect.left, nTop = row.rect.top, nWidth = row.rect.Width(), nHeight = row.rect.Height();
        // Takes left, top, width and height by reference and changes them in place; it must agree
        // with ClampToScreenArea on both the result and the return value.
        EXPECT_EQ(pButton->ClampRectValues(nLeft, nTop, nWidth, nHeight) != FALSE, row.bChanged);
        EXPECT_EQ(CRect(nLeft, nTop, nLeft + nWidth, nTop + nHeight), row.result);
    }
}

TEST_F(CtrlBaseTest, SelectingTellsTheCanvasOnlyWhenSetAndLaidOut)
{
    CTSYCtrlButton* pButton = AddButton(121);
    pButton->SetSelected(TRUE);
    EXPECT_TRUE(m_Canvas.m_Selected.empty());
    ASSERT_TRUE(pButton->CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    LayOut();
    pButton->SetSelected(TRUE);
    pButton->SetSelected(FALSE);
    // Of the calls made after the layout, selecting adds the one entry and deselecting adds none.
    ASSERT_EQ(m_Canvas.m_Selected.size(), 1u);
    EXPECT_EQ(m_Canvas.m_Selected[0], pButton);
    EXPECT_FALSE(pButton->IsSelected());
}

TEST(CtrlBaseMnemonicTest, AnAmpersandBeforeTheFirstOccurrenceMakesTheMnemonic)
{
    // The first occurrence of the key decides, upper or lower case alike, and it must have a
    // single ampersand right before it. In "Fish &&Chips" the pair stands for a literal ampersand,
    // so C is no mnemonic. In "Fish && &Chips" a third one marks it.
    struct {
        const char* pszText;
        char chKey;
        bool bMnemonic;
    } const rows[] = {
        {"&Next", 'N', true},         {"&next", 'N', true},      {"Ne&xt", 'X', true}, {"Fish && &Chips", 'C', true},
        {"Fish &&Chips", 'C', false}, {"Next &Now", 'N', false},  // begins with the key: the search ends at position 0
        {"B&ack", 'B', false},        {"Print&", 'T', false},    {"", 'A', false},     {"A&b&c", 'C', true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(CTSYCtrlBase::IsMnemonicOf(row.pszText, static_cast<UINT>(row.chKey)), row.bMnemonic);
    }
}

TEST_F(CtrlBaseTest, AClickableControlTakesItsMnemonicOnlyWhileShownAndEnabled)
{
    CTSYCtrlButton* pButton = AddButton(121);
    pButton->SetText("&Go");
    EXPECT_FALSE(pButton->HandleMnemonic('G'));  // no window
    ASSERT_TRUE(pButton->CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    auto* pWnd = m_Canvas.FindWindow(121);
    EXPECT_TRUE(pButton->HandleMnemonic('G'));
    EXPECT_EQ(pWnd->m_nClicks, 1);
    // The flag is changed on the control alone, so the refusal comes from the control's own state.
    // The click count stays at 1 through both refusals.
    pButton->m_Enabled = FALSE;
    EXPECT_FALSE(pButton->HandleMnemonic('G'));
    pButton->m_Enabled = TRUE;
    pButton->m_Visible = FALSE;
    EXPECT_FALSE(pButton->HandleMnemonic('G'));
    EXPECT_EQ(pWnd->m_nClicks, 1);
}

TEST_F(CtrlBaseTest, ControlMessagesReachTheScreenOnlyWhenThereIsOne)
{
    CTSYCtrlButton button;
    CScreenCtrlMsg msg(121, CTRLMSG_CLICK);
    // This button has no screen yet, so the message is dropped. After CreateWnd the null message
    // is ignored as well, and just the last of the three calls runs the script.
    button.SendCtrlMessage(&msg);
    m_Screen.AddDefaultEvent("On Ctrl Message", "", "x()");
    ASSERT_TRUE(button.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    button.SendCtrlMessage(nullptr);
    button.SendCtrlMessage(&msg);
    ASSERT_EQ(m_Screen.m_Runs.size(), 1u);
    EXPECT_EQ(m_Screen.m_Runs[0].strScript, "x()");
}
