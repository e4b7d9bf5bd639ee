// The custom-screen editor without a window: a Custom screen in two languages laid out on a fake canvas,
// the page's notices and the property dialogs recorded, the clipboard the recorder's.

#include "screendesign/ScreenEditor.h"

#include "screendesign/ScreenEditorCommands.h"
#include "screens/CustomCtrlInfo.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/TSYScreenCustom.h"
#include "screens/tests/FakeCanvas.h"
#include "screens/tests/FakeScreenDocument.h"
#include "screens/tests/ScreenFixture.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/win32/VirtualKeys.h"
#include "project/TSYLanguageMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Size of the client area alone. The frame and caption come on top of it, and the limits for
// moving and sizing controls are these two values.
constexpr int kWidth = 497;
constexpr int kHeight = 362;
constexpr int kEnglish = 9;
constexpr int kGerman = 7;

/// The navigation buttons lead the control list in this order.
std::vector<int> WithFooters(std::initializer_list<int> ids)
{
    // These four stand in the list before a test inserts anything, which is why an otherwise empty
    // screen counts 4 controls. WithFooters({121}) gives 103, 101, 100, 102, 121.
    std::vector<int> all{103, 101, 100, 102};
    all.insert(all.end(), ids);
    return all;
}

// Stands in for the window side of the editor: each hook that would post a message, redraw or open
// a dialog records its call or runs a function the test supplies. The editing logic itself is the
// base class's.
class CFakeEditor : public CScreenEditor {
public:
    // The pointer is kept as it was passed and is not owned. It is null when the notice names no
    // control, for example after an insert, which leaves the new control unselected.
    struct SNotice {
        CTSYCtrlBase* pCtrl;
        bool bChanged;
    };

    CFakeEditor(CTSYScreenCustom& screen, CObList& packages, const CTSYLanguageMap& language, CFakeCanvas& canvas)
        : CScreenEditor(screen, packages, language, kWidth, kHeight),
          m_Canvas(canvas)
    {}

    std::vector<SNotice> m_Notices;
    int m_nLanguageNotices = 0;
    std::vector<int> m_Requests;
    int m_nFullRedraws = 0;
    std::vector<CRect> m_Areas;
    std::vector<CPoint> m_SamplePictures;
    // Runs in place of the property dialog. A test replaces it to change the control as a user
    // would, and its return value decides whether the editor keeps the changes or restores the
    // earlier state.
    std::function<int(CTSYCtrlBase&)> m_Dialog = [](CTSYCtrlBase&) { return IDOK; };

protected:
    ICanvas* GetEditorCanvas() override { return &m_Canvas; }
    void PostSelectionNotice(CTSYCtrlBase* pCtrl, bool bChanged) override { m_Notices.push_back({pCtrl, bChanged}); }
    void PostLanguageNotice() override { ++m_nLanguageNotices; }
    void PostPropertiesRequest(int nRequest) override { m_Requests.push_back(nRequest); }
    // A null area asks for everything to be redrawn, so it is counted apart from the partial
    // areas.
    void Redraw(const CRect* pArea) override
    {
        if (pArea)
            m_Areas.push_back(*pArea);
        else
            ++m_nFullRedraws;
    }
    int RunPropertyDialog(CTSYCtrlBase& ctrl) override { return m_Dialog(ctrl); }
    void DrawSamplePicture(ICanvas&, CPoint ptAt) override { m_SamplePictures.push_back(ptAt); }

private:
    CFakeCanvas& m_Canvas;
};

// Puts a Custom screen with an English and a German table under the fake editor and lays it out,
// so that a test starts with the four navigation buttons in place and English as the current
// language. The helpers speak in screen coordinates and turn them into the window points the mouse
// handlers expect.
class ScreenEditorTest : public testing::Test {
protected:
    ScreenEditorTest()
    {
        // The tables must be in the screen's list before the language manager is given that list
        // and asked for English. The layout comes last, when the language is settled.
        m_pEnglish = MakeTable(kEnglish, TRUE);
        m_pGerman = MakeTable(kGerman, FALSE);
        m_Screen.GetLanguageFiles().AddTail(m_pEnglish);
        m_Screen.GetLanguageFiles().AddTail(m_pGerman);
        m_Screen.GetLanguageManager().SetLanguageFiles(&m_Screen.GetLanguageFiles());
        m_Language.m_Primary = kEnglish;
        m_Screen.GetLanguageManager().SelectLanguage(kEnglish, CByteArray());
        m_Editor.EnsureLayout();
    }

    /// A point of the window at screen coordinates (no scrolling).
    CPoint At(int x, int y) const
    {
        // Adds the client area's origin and takes off the scroll position. Unscrolled, At(40, 30)
        // is the window point (43, 52), as the client area starts at (3, 22).
        const CRect& rcClient = m_Editor.GetPicturedClient();
        return CPoint(rcClient.left + x - m_Editor.GetScrollPosition().x,
                      rcClient.top + y - m_Editor.GetScrollPosition().y);
    }
    void Drag(CPoint ptFrom, CPoint ptTo)
    {
        // A single move goes straight to the end point, and the release comes at that same point.
        // A click is the same sequence with both points equal, so it includes a move that goes
        // nowhere.
        m_Editor.OnLeftButtonDown(ptFrom);
        m_Editor.OnMouseMove(ptTo);
        m_Editor.OnLeftButtonUp(ptTo);
    }
    void Click(CPoint pt) { Drag(pt, pt); }
    CTSYCtrlBase* Insert(const char* pszType, CPoint ptFrom, CPoint ptTo)
    {
        m_Editor.SetInsertType(pszType);
        Drag(ptFrom, ptTo);
        // The new control is appended to the list, so it is the tail. If nothing was inserted,
        // this returns the control that was last before.
        return Last();
    }
    CTSYCtrlBase* InsertButton(int x, int y) { return Insert("PushButton", At(x, y), At(x, y)); }
    // The list must not be empty; the navigation buttons see to that.
    CTSYCtrlBase* Last() const { return static_cast<CTSYCtrlBase*>(m_Screen.GetControlList().GetTail()); }
    std::vector<int> ControlIDs() const
    {
        std::vector<int> ids;
        for (auto* pCtrl : ObjectsOf<CTSYCtrlBase>(m_Screen.GetControlList()))
            ids.push_back(pCtrl->GetID());
        return ids;
    }
    // The records have an order of their own, which the order commands change the opposite way
    // from the control list.
    std::vector<int> RecordIDs() const
    {
        std::vector<int> ids;
        for (const auto* pInfo : ObjectsOf<const CCustomCtrlInfo>(m_Screen.GetCtrlInfoList()))
            ids.push_back(pInfo->m_nID);
        return ids;
    }
    void SelectOnly(CTSYCtrlBase* pCtrl)
    {
        // Sets the flag on the control directly, without the press and release that selecting by
        // mouse needs.
        m_Editor.DeselectAll();
        pCtrl->SetSelected(TRUE);
    }
    CString Clipboard()
    {
        CString strText;
        m_UI.GetClipboardText(strText);
        return strText;
    }

    // The order of the members matters: the editor keeps references to the screen, the packages,
    // the language and the canvas, so it comes last, is built after them and is destroyed before
    // them.
    CFakeScreenDocument m_Document;
    CRecordingUserInterface m_UI;
    CFakeCanvas m_Canvas;
    CTSYScreenCustom m_Screen;
    CTSYLanguageFile* m_pEnglish = nullptr;  // owned by the screen
    CTSYLanguageFile* m_pGerman = nullptr;
    CObList m_Packages;
    // Held by reference in the editor's world: tests change its primary language later and expect
    // the editor to pick that up on the next refresh.
    CTSYLanguageMap m_Language;
    CFakeEditor m_Editor{m_Screen, m_Packages, m_Language, m_Canvas};
};

}  // namespace

TEST_F(ScreenEditorTest, ThePicturedWindowHasTheFrameAndCaptionAroundTheClientArea)
{
    // The frame is 3 wide on each side and the caption 19 high: 497 x 362 becomes 503 x 387, with
    // the client area from (3, 22) to (500, 384). The display adds another 20 in both directions.
    EXPECT_EQ(m_Editor.GetPicturedFrame(), CRect(0, 0, kWidth + 6, kHeight + 19 + 6));
    EXPECT_EQ(m_Editor.GetPicturedClient(), CRect(3, 3 + 19, kWidth + 3, kHeight + 19 + 3));
    EXPECT_EQ(m_Editor.GetDisplaySize(), CSize(kWidth + 6 + 20, kHeight + 19 + 6 + 20));
    EXPECT_EQ(m_Screen.GetScreenRect(), m_Editor.GetPicturedClient());
}

TEST_F(ScreenEditorTest, AClickInsertsTheDefaultSizeAndADragKeepsItsRectangleAtLeastTenByTen)
{
    // A click uses the type's default size, 90 x 25 for a push button. A drag of 5 x 5 grows to 10
    // x 10, and one of 60 x 4 grows in height alone, to 60 x 10.
    struct {
        const char* pszType;
        CPoint ptFrom;
        CPoint ptTo;
        CRect rcExpected;
    } const rows[] = {
        {"PushButton", CPoint(40, 30), CPoint(40, 30), CRect(40, 30, 130, 55)},
        {"Text", CPoint(10, 200), CPoint(10, 200), CRect(10, 200, 185, 250)},
        {"Edit", CPoint(60, 60), CPoint(65, 65), CRect(60, 60, 70, 70)},
        {"CheckBox", CPoint(100, 100), CPoint(160, 104), CRect(100, 100, 160, 110)},
        {"ListBox", CPoint(200, 20), CPoint(300, 140), CRect(200, 20, 300, 140)},
        // Dragged up and left: a point. The default 100 x 100 does not fit below 300: it moves up, uncut.
        {"GroupBox", CPoint(300, 300), CPoint(290, 290), CRect(300, kHeight - 100, 400, kHeight)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszType);
        m_Editor.m_Notices.clear();
        const int nCount = static_cast<int>(m_Screen.GetControlList().GetCount());
        CTSYCtrlBase* pCtrl = Insert(row.pszType, At(row.ptFrom.x, row.ptFrom.y), At(row.ptTo.x, row.ptTo.y));
        ASSERT_EQ(m_Screen.GetControlList().GetCount(), nCount + 1);
        EXPECT_EQ(pCtrl->GetType(), CtrlTypeFromName(row.pszType));
        // Insert mode lasts for one control. The new control stays unselected, so the single
        // notice below carries a null control together with the changed flag.
        EXPECT_FALSE(m_Editor.IsInsertMode());
        EXPECT_FALSE(pCtrl->IsSelected());
        EXPECT_TRUE(pCtrl->GetDesignMode());
        if (pCtrl->GetType() != CTRL_TYPE_STATIC_TEXT) {  // a static text draws on the canvas
            ASSERT_NE(pCtrl->GetWnd(), nullptr);
            EXPECT_TRUE(static_cast<CFakeCtrlWindow*>(pCtrl->GetWnd())->m_bShown);
        }
        ASSERT_EQ(m_Editor.m_Notices.size(), 1u);
        EXPECT_EQ(m_Editor.m_Notices[0].pCtrl, nullptr);
        EXPECT_TRUE(m_Editor.m_Notices[0].bChanged);
        // The control and its record each hold a rectangle, and both must follow.
        EXPECT_EQ(pCtrl->GetRect(), row.rcExpected);
        EXPECT_EQ(m_Screen.FindCtrlInfo(pCtrl->GetID())->m_Rect, row.rcExpected);
    }
}

TEST_F(ScreenEditorTest, NamesThatInsertNothingEndInsertModeAndChangeNothing)
{
    for (const char* pszName : {"Bitmap", "Line", "RadioButtonGroup", "pushbutton", "Nonsense"}) {
        SCOPED_TRACE(pszName);
        m_Editor.SetInsertType(pszName);
        // Whatever the name, insert mode starts; the name is resolved to a type when the mouse is
        // used. Pointer, at the end of the test, is the exception that leaves insert mode at once.
        EXPECT_TRUE(m_Editor.IsInsertMode());
        Click(At(50, 50));
        EXPECT_FALSE(m_Editor.IsInsertMode());
        // Just the navigation buttons.
        EXPECT_EQ(m_Screen.GetControlList().GetCount(), 4);
    }
    m_Editor.SetInsertType("Pointer");
    EXPECT_FALSE(m_Editor.IsInsertMode());
}

TEST_F(ScreenEditorTest, TheContextMenuInsertsEachTypeAtTheRightClickPointWithItsDefaultSize)
{
    struct {
        int nCommand;
        CSize size;
    } const rows[] = {
        {ID_INSERT_PUSH_BUTTON, CSize(90, 25)},       {ID_INSERT_TEXT, CSize(175, 50)},
        {ID_INSERT_SCROLLABLE_TEXT, CSize(200, 200)}, {ID_INSERT_COMBO_BOX, CSize(90, 21)},
        {ID_INSERT_RADIO_BUTTON, CSize(90, 18)},      {ID_INSERT_EDIT, CSize(150, 20)},
        {ID_INSERT_PROGRESS_BAR, CSize(175, 16)},     {ID_INSERT_SELECTION_TREE, CSize(200, 200)},
        {ID_INSERT_CHECK_BOX, CSize(90, 18)},         {ID_INSERT_LIST_BOX, CSize(200, 200)},
        {ID_INSERT_GROUP_BOX, CSize(100, 100)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nCommand);
        // The command inserts at the point of the last right click, so a fresh click precedes each
        // one.
        m_Editor.OnRightButtonDown(At(20, 30));
        ASSERT_TRUE(m_Editor.IsCommandEnabled(row.nCommand));
        m_Editor.RunCommand(row.nCommand);
        EXPECT_EQ(Last()->GetRect(), CRect(CPoint(20, 30), row.size));
        // Clears the spot again: over a control the insert commands are disabled, and the next
        // round clicks the same point.
        SelectOnly(Last());
        m_Editor.RemoveSelected();
    }
    m_Editor.OnRightButtonDown(At(20, 30));
    // This command has a name but type 0, so running it must leave the four navigation buttons
    // alone.
    m_Editor.RunCommand(ID_INSERT_BITMAP);
    EXPECT_EQ(m_Screen.GetControlList().GetCount(), 4);
}

TEST_F(ScreenEditorTest, TheHitTestFindsTheLaterOfOverlappingControlsAndNeverAFooterButton)
{
    // The first covers (10, 10) to (100, 35) and the second (50, 20) to (140, 45), so (60, 30)
    // lies in both and must give the later one.
    CTSYCtrlBase* pFirst = InsertButton(10, 10);
    CTSYCtrlBase* pSecond = InsertButton(50, 20);
    const CTSYCtrlBase* pFooter = m_Screen.FindControlByID(100);
    ASSERT_NE(pFooter, nullptr);
    const CRect rcFooter = pFooter->GetRect();  // canvas coordinates, as the button row keeps them
    // The footer's rectangle is already in canvas coordinates, so its centre is used without At.
    // The caption point (100, 5) is above the client area, which begins at 22, and x = 600 is
    // beyond the frame's right side at 503.
    struct {
        CPoint pt;
        int nHit;
        const CTSYCtrlBase* pCtrl;
    } const rows[] = {
        {At(20, 15), CScreenEditor::HIT_CONTROL, pFirst},
        {At(60, 30), CScreenEditor::HIT_CONTROL, pSecond},  // both lie there
        {At(300, 100), CScreenEditor::HIT_CLIENT, nullptr},
        {rcFooter.CenterPoint(), CScreenEditor::HIT_CLIENT, nullptr},
        {CPoint(100, 5), CScreenEditor::HIT_FRAME, nullptr},
        {CPoint(600, 5), CScreenEditor::HIT_OUTSIDE, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nHit);
        CTSYCtrlBase* pHit = nullptr;
        EXPECT_EQ(m_Editor.HitTest(row.pt, &pHit), row.nHit);
        EXPECT_EQ(pHit, row.pCtrl);
    }
    SelectOnly(pFirst);
    CTSYCtrlBase* pHit = nullptr;
    EXPECT_EQ(m_Editor.HitTest(At(8, 8), &pHit), CScreenEditor::HIT_CONTROL_TRACKER);  // a handle outside it
    EXPECT_EQ(pHit, pFirst);
    // The point is also inside the selected first button, but being selected does not put that
    // button ahead of the later one lying over it.
    EXPECT_EQ(m_Editor.HitTest(At(60, 30), &pHit), CScreenEditor::HIT_CONTROL);
    EXPECT_EQ(pHit, pSecond);
}

TEST_F(ScreenEditorTest, APressOnAnUnselectedControlDoesNotMoveItTheReleaseSelectsItAndThenItDrags)
{
    CTSYCtrlBase* pButton = InsertButton(40, 40);
    // Emptied so that the entries checked below come from the drag and not from the insert.
    m_Canvas.m_Selected.clear();
    // The press meets an unselected control, so the 10 x 5 of movement is dropped and the release
    // selects it. The same kind of drag right after moves the button by 40 and 30.
    Drag(At(50, 50), At(60, 55));
    EXPECT_EQ(pButton->GetRect(), CRect(40, 40, 130, 65));
    EXPECT_TRUE(pButton->IsSelected());
    ASSERT_FALSE(m_Canvas.m_Selected.empty());
    EXPECT_EQ(m_Canvas.m_Selected.back(), pButton);
    Drag(At(50, 50), At(90, 80));
    EXPECT_EQ(pButton->GetRect(), CRect(80, 70, 170, 95));
    EXPECT_EQ(m_Screen.FindCtrlInfo(pButton->GetID())->m_Rect, CRect(80, 70, 170, 95));
    EXPECT_TRUE(pButton->IsSelected());
    // The bottom-right handle sizes it; the client area's edge stops it.
    Drag(At(172, 97), At(212, 117));
    // The handle was pressed at 2 beyond the corner, yet the corner moves by the mouse's distance,
    // 40 and 20, from (170, 95) to (210, 115).
    EXPECT_EQ(pButton->GetRect(), CRect(80, 70, 210, 115));
    Drag(At(100, 80), At(1000, 80));
    // A move by 900 stops when the right side reaches 497; the width of 130 is kept, so the left
    // side ends at 367.
    EXPECT_EQ(pButton->GetRect(), CRect(kWidth - 130, 70, kWidth, 115));
    // The left side is at 367, so the press at 362 hits the handle 5 outside it. Dragging 203 to
    // the right would pass the right side at 497, but the width stops at the minimum of 10.
    Drag(At(kWidth - 132 - 3, 117), At(kWidth - 132 + 200, 117));  // the bottom-left handle past the right side
    EXPECT_EQ(pButton->GetRect().Width(), 10);
}

TEST_F(ScreenEditorTest, AClickOnTheEmptyClientAreaSelectsThePicturedWindowButNeverResizesIt)
{
    CTSYCtrlBase* pButton = InsertButton(40, 40);
    SelectOnly(pButton);
    Click(At(300, 200));
    EXPECT_TRUE(m_Editor.IsScreenSelected());
    EXPECT_EQ(m_Editor.GetFirstSelected(), nullptr);
    const CRect rcFrame = m_Editor.GetPicturedFrame();
    // Two beyond the frame's corner, where the selected window has its handle. The hit and the
    // cursor are those of a sizing handle, yet the drag leaves the frame as it was and ends the
    // selection.
    const CPoint ptHandle(rcFrame.right + 2, rcFrame.bottom + 2);
    EXPECT_EQ(m_Editor.HitTest(ptHandle, nullptr), CScreenEditor::HIT_SCREEN_HANDLE);
    EXPECT_EQ(m_Editor.GetCursor(ptHandle), EDITOR_CURSOR_SIZE_NWSE);
    Drag(ptHandle, CPoint(ptHandle.x + 50, ptHandle.y + 50));
    EXPECT_EQ(m_Editor.GetPicturedFrame(), rcFrame);
    EXPECT_FALSE(m_Editor.IsScreenSelected());
    // A click on the caption does not select the window; the empty client area does.
    Click(CPoint(100, 5));  // the caption
    EXPECT_FALSE(m_Editor.IsScreenSelected());
}

TEST_F(ScreenEditorTest, ARightClickOnAControlSelectsItAndTheInsertCommandsWaitForAnEmptySpot)
{
    CTSYCtrlBase* pButton = InsertButton(40, 40);
    // Insert mode is pending when the right click comes. The click ends it and selects the control
    // under the mouse instead of inserting anything.
    m_Editor.SetInsertType("Edit");
    m_Editor.OnRightButtonDown(At(50, 50));
    EXPECT_FALSE(m_Editor.IsInsertMode());
    EXPECT_TRUE(pButton->IsSelected());
    for (int nCommand : CScreenEditorCommands::kInsertMenu)
        EXPECT_FALSE(m_Editor.IsCommandEnabled(nCommand));
    for (int nCommand : {ID_ORDER_TO_START, ID_CTRL_PROPERTIES, ID_CTRL_CUT, ID_CTRL_COPY, ID_CTRL_REMOVE})
        EXPECT_TRUE(m_Editor.IsCommandEnabled(nCommand));
    // Stays disabled even with a control selected.
    EXPECT_FALSE(m_Editor.IsCommandEnabled(ID_CTRL_UNUSED));
    // On an empty spot the states swap: the control loses its selection, the pictured window takes
    // it, and inserting is possible while removing is not.
    m_Editor.OnRightButtonDown(At(300, 300));
    EXPECT_FALSE(pButton->IsSelected());
    EXPECT_TRUE(m_Editor.IsScreenSelected());
    for (int nCommand : CScreenEditorCommands::kInsertMenu)
        EXPECT_TRUE(m_Editor.IsCommandEnabled(nCommand));
    EXPECT_FALSE(m_Editor.IsCommandEnabled(ID_CTRL_REMOVE));
    // Needs no selected control; without one it goes to the page as a request.
    EXPECT_TRUE(m_Editor.IsCommandEnabled(ID_CTRL_PROPERTIES_KEY));
}

TEST_F(ScreenEditorTest, NudgingMovesByOneOrTenAndStopsAtTheClientAreasEdges)
{
    // Shift makes the step 10 instead of 1, cut short at an edge: from left 5 the button moves 5
    // to reach 0, and from right 495 it moves 2 to reach 497. A control 517 wide cannot fit, so
    // its right side is put on 497 and its left side on -20.
    struct {
        CRect rcStart;
        UINT nKey;
        bool bShift;
        CRect rcExpected;
    } const rows[] = {
        {CRect(0, 50, 90, 75), VK_LEFT, false, CRect(0, 50, 90, 75)},
        {CRect(5, 0, 95, 25), VK_UP, true, CRect(5, 0, 95, 25)},
        {CRect(5, 50, 95, 75), VK_LEFT, true, CRect(0, 50, 90, 75)},
        {CRect(10, 50, 100, 75), VK_RIGHT, false, CRect(11, 50, 101, 75)},
        {CRect(10, 50, 100, 75), VK_DOWN, true, CRect(10, 60, 100, 85)},
        {CRect(kWidth - 92, 50, kWidth - 2, 75), VK_RIGHT, true, CRect(kWidth - 90, 50, kWidth, 75)},
        {CRect(0, kHeight - 20, 90, kHeight - 5), VK_DOWN, true, CRect(0, kHeight - 15, 90, kHeight)},
        {CRect(0, 0, kWidth + 20, 25), VK_RIGHT, false, CRect(-20, 0, kWidth, 25)},  // wider: ends at the right
    };
    CTSYCtrlBase* pButton = InsertButton(40, 40);
    SelectOnly(pButton);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nKey);
        pButton->SetRect(row.rcStart);
        m_Editor.m_Areas.clear();
        // The key counts as handled even when the control is already at the edge and cannot move.
        EXPECT_TRUE(m_Editor.OnKeyDown(row.nKey, row.bShift, false));
        EXPECT_EQ(pButton->GetRect(), row.rcExpected);
        ASSERT_EQ(m_Editor.m_Areas.size(), 1u);
        CRect rcMoved = row.rcExpected;
        // Control rectangles count from the client area's corner and redraw areas from the
        // window's, so the expected place is shifted by (3, 22) before they are compared.
        rcMoved.OffsetRect(m_Editor.GetPicturedClient().TopLeft());
        CRect rcInside;
        // If the intersection equals the moved rectangle, that rectangle lies wholly within the
        // redrawn area, which may be larger.
        EXPECT_TRUE(rcInside.IntersectRect(&m_Editor.m_Areas[0], &rcMoved));
        EXPECT_EQ(rcInside, rcMoved);
    }
    m_Editor.DeselectAll();
    m_Editor.m_Areas.clear();
    // With nothing selected there is nothing to move and no area to redraw.
    m_Editor.NudgeSelected(CScreenEditor::NUDGE_LEFT, 1);
    EXPECT_TRUE(m_Editor.m_Areas.empty());
}

TEST_F(ScreenEditorTest, OrderCommandsMoveTheControlAndItsRecordInOppositeDirections)
{
    CTSYCtrlBase* pA = InsertButton(10, 10);
    CTSYCtrlBase* pB = InsertButton(10, 50);
    CTSYCtrlBase* pC = InsertButton(10, 90);
    // IDs of push buttons count up from 121 in the order of insertion; the rows below rely on
    // them.
    ASSERT_EQ(ControlIDs(), WithFooters({121, 122, 123}));
    // The rows build on one another, each starting from the orders the one before it left. Moving
    // 122 toward the end of the controls moves its record toward the start of the records. Moving
    // 121 to the start puts it ahead of the navigation buttons too, and its record goes last. A
    // control already at the end it should move to leaves both lists alone.
    struct {
        CTSYCtrlBase* pCtrl;
        int nCommand;
        std::vector<int> controls;
        std::vector<int> records;
    } const rows[] = {
        {pC, ID_ORDER_TOWARD_END, WithFooters({121, 122, 123}), {121, 122, 123}},  // the last, later
        {pB, ID_ORDER_TOWARD_END, WithFooters({121, 123, 122}), {122, 121, 123}},
        {pB, ID_ORDER_TOWARD_START, WithFooters({121, 122, 123}), {121, 122, 123}},
        {pA, ID_ORDER_TO_END, WithFooters({122, 123, 121}), {121, 122, 123}},
        {pA, ID_ORDER_TO_START, {121, 103, 101, 100, 102, 122, 123}, {122, 123, 121}},
        {pA, ID_ORDER_TOWARD_START, {121, 103, 101, 100, 102, 122, 123}, {122, 123, 121}},  // the first, earlier
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nCommand);
        SelectOnly(row.pCtrl);
        m_Editor.EnsureLayout();
        m_Editor.RunCommand(row.nCommand);
        EXPECT_EQ(ControlIDs(), row.controls);
        EXPECT_EQ(RecordIDs(), row.records);
    }
    // The layout is done first, so that the flag checked at the end shows that the order command
    // undid it.
    m_Editor.EnsureLayout();
    SelectOnly(pB);
    m_Editor.RunCommand(ID_ORDER_TO_START);
    EXPECT_FALSE(m_Editor.IsLayoutDone());
}

TEST_F(ScreenEditorTest, RemovingTakesEverySelectedControlWithItsTextsAndRecord)
{
    CTSYCtrlBase* pA = InsertButton(10, 10);
    CTSYCtrlBase* pB = InsertButton(10, 50);
    // Inserting stored the button's text in the German table as well, so removing has to clear
    // both tables.
    EXPECT_EQ(TableText(*m_pGerman, "IDS_CTRL_BUTTON_01"), "Button 01");
    pA->SetSelected(TRUE);
    pB->SetSelected(TRUE);
    m_Editor.m_Notices.clear();
    EXPECT_TRUE(m_Editor.OnKeyDown(VK_DELETE, false, false));
    EXPECT_EQ(ControlIDs(), WithFooters({}));
    EXPECT_TRUE(RecordIDs().empty());
    EXPECT_EQ(TableText(*m_pEnglish, "IDS_CTRL_BUTTON_01"), "<missing>");
    EXPECT_EQ(TableText(*m_pGerman, "IDS_CTRL_BUTTON_02"), "<missing>");
    // One notice for the whole removal, not one for each control.
    ASSERT_EQ(m_Editor.m_Notices.size(), 1u);
    EXPECT_TRUE(m_Editor.m_Notices[0].bChanged);
    m_Editor.m_Notices.clear();
    m_Editor.RemoveSelected();  // nothing selected: no notice
    EXPECT_TRUE(m_Editor.m_Notices.empty());
}

TEST_F(ScreenEditorTest, CopyingTwoSelectedCopiesTheFirstAndPastingTwiceGivesTwoNewIDs)
{
    CTSYCtrlBase* pA = InsertButton(10, 10);
    CTSYCtrlBase* pB = InsertButton(10, 50);
    pA->SetSelected(TRUE);
    pB->SetSelected(TRUE);
    // The clipboard holds nothing to paste yet; the copy below is what enables the command.
    EXPECT_FALSE(m_Editor.IsCommandEnabled(ID_CTRL_PASTE));
    EXPECT_TRUE(m_Editor.OnKeyDown('C', false, true));
    const std::string strText = static_cast<const char*>(Clipboard());
    // Without the tag, find gives npos, the largest value, so this also fails when the tag is
    // absent.
    EXPECT_LT(strText.find("<TSY80_CB_CONTROL>"), 72u);
    EXPECT_NE(strText.find("<ID>121</ID>"), std::string::npos);
    // Both buttons are selected, but the copy holds just the first in list order.
    EXPECT_EQ(strText.find("<ID>122</ID>"), std::string::npos);
    EXPECT_NE(strText.find("<Rect Left=\"10\" Top=\"10\" Width=\"90\" Height=\"25\""), std::string::npos);
    EXPECT_TRUE(m_Editor.IsCommandEnabled(ID_CTRL_PASTE));
    m_Editor.PasteControls(false);
    m_Editor.PasteControls(false);
    // ID 121 is still taken by the copied button, so each paste gets the next free number, with
    // its own texts in both languages.
    EXPECT_EQ(ControlIDs(), WithFooters({121, 122, 123, 124}));
    EXPECT_EQ(Last()->GetRect(), CRect(10, 10, 100, 35));  // Ctrl+V keeps the place
    EXPECT_TRUE(Last()->IsSelected());
    EXPECT_EQ(m_Editor.GetFirstSelected(), Last());
    EXPECT_EQ(TableText(*m_pGerman, "IDS_CTRL_BUTTON_04"), "Button 04");
    EXPECT_NE(Last()->GetWnd(), nullptr);
    m_Editor.OnRightButtonDown(At(200, 150));
    m_Editor.RunCommand(ID_CTRL_PASTE);
    EXPECT_EQ(Last()->GetID(), 125);
    // Pasting by the menu command moves the control to the right-click point and keeps its size,
    // 90 x 25.
    EXPECT_EQ(Last()->GetRect(), CRect(200, 150, 290, 175));
}

TEST_F(ScreenEditorTest, PasteSkipsChildrenThatDoNotReadAndIgnoresOtherTexts)
{
    // The children of type 9 and 77 give no control and do not stop the ones after them. IDs 300
    // and 130 are free on this screen, so they are kept, unlike the taken one in the test before.
    // Right and bottom come from position plus size: 5 + 50 and 6 + 20.
    const char* pszText =
        "<TSY80_CB_CONTROL>"
        "<Control><Type>9</Type><ID>5</ID></Control>"
        "<Control><Type>2</Type><ID>300</ID><Visible>1</Visible><Enabled>1</Enabled><TabOrder>0</TabOrder>"
        "<Rect Left=\"5\" Top=\"6\" Width=\"50\" Height=\"20\"/><IsHeading>1</IsHeading></Control>"
        "<Control><Type>77</Type></Control>"
        "<Control><Type>1</Type><ID>130</ID><Rect Left=\"1\" Top=\"2\" Width=\"30\" Height=\"40\"/></Control>"
        "</TSY80_CB_CONTROL>";
    m_UI.SetClipboardText(pszText);
    m_Editor.PasteControls(false);
    EXPECT_EQ(ControlIDs(), WithFooters({300, 130}));
    auto* pText = dynamic_cast<CTSYCtrlStaticText*>(m_Screen.FindControlByID(300));
    ASSERT_NE(pText, nullptr);
    EXPECT_TRUE(pText->m_IsHeading);
    EXPECT_EQ(pText->GetRect(), CRect(5, 6, 55, 26));
    EXPECT_TRUE(m_Screen.FindControlByID(130)->IsSelected());  // the last one pasted
    EXPECT_FALSE(pText->IsSelected());
    // A different root element, a text that breaks off before its end tags, and no markup at all:
    // the count stays at the four navigation buttons plus the two pasted controls.
    for (const char* pszOther :
         {"<Other><Control><Type>1</Type></Control></Other>", "<TSY80_CB_CONTROL><Control>", "plain text"}) {
        SCOPED_TRACE(pszOther);
        m_UI.SetClipboardText(pszOther);
        m_Editor.PasteControls(false);
        EXPECT_EQ(m_Screen.GetControlList().GetCount(), 6);
    }
}

TEST_F(ScreenEditorTest, CutCopiesAndRemoves)
{
    CTSYCtrlBase* pA = InsertButton(10, 10);
    SelectOnly(pA);
    EXPECT_TRUE(m_Editor.OnKeyDown('X', false, true));
    EXPECT_EQ(ControlIDs(), WithFooters({}));
    // The copy must be taken before the removal, as the text still describes the control that is
    // gone.
    EXPECT_NE(std::string(Clipboard()).find("<ID>121</ID>"), std::string::npos);
    // Without Ctrl the key is left to others, and Ctrl+A has no meaning here; false tells the
    // caller so.
    EXPECT_FALSE(m_Editor.OnKeyDown('X', false, false));
    EXPECT_FALSE(m_Editor.OnKeyDown('A', false, true));
}

TEST_F(ScreenEditorTest, CancelInAPropertyDialogRestoresTheControlAndItsTextsInEveryLanguage)
{
    auto* pEdit = static_cast<CTSYCtrlEditField*>(Insert("Edit", At(10, 10), At(10, 10)));
    const CRect rcBefore = pEdit->GetRect();
    const std::string strText = TableText(*m_pGerman, "IDS_CTRL_EDIT_01");
    // Plays a user who changes fields, place and both languages' texts and then cancels, so the
    // editor must have kept the earlier state before opening the dialog.
    m_Editor.m_Dialog = [&](CTSYCtrlBase& ctrl) {
        auto& edit = static_cast<CTSYCtrlEditField&>(ctrl);
        edit.m_Mode = 2;
        edit.m_Visible = FALSE;
        edit.SetRect(CRect(0, 0, 20, 20));
        CTSYScreenBase::SetTableMessage(*m_pEnglish, "IDS_CTRL_EDIT_01", "English");
        CTSYScreenBase::SetTableMessage(*m_pGerman, "IDS_CTRL_EDIT_01", "Deutsch");
        return IDCANCEL;
    };
    m_Editor.m_Notices.clear();
    m_Editor.ShowControlProperties(pEdit);
    // Found again by its ID, since the restored control need not be the object that was passed to
    // the dialog.
    auto* pRestored = dynamic_cast<CTSYCtrlEditField*>(m_Screen.FindControlByID(821));
    ASSERT_NE(pRestored, nullptr);
    EXPECT_EQ(pRestored->m_Mode, 0);
    EXPECT_TRUE(pRestored->m_Visible);
    EXPECT_EQ(m_Screen.FindCtrlInfo(821)->m_Rect, rcBefore);
    // The tables too are asked for by language and not through the fixture's pointers, which the
    // restore may have left behind.
    EXPECT_EQ(TableText(*m_Screen.GetLanguageManager().FindLanguageFile(kEnglish, CByteArray()), "IDS_CTRL_EDIT_01"),
              strText);
    EXPECT_EQ(TableText(*m_Screen.GetLanguageManager().FindLanguageFile(kGerman, CByteArray()), "IDS_CTRL_EDIT_01"),
              strText);
    // After Cancel the page hears about the language once and gets no change notice.
    EXPECT_EQ(m_Editor.m_nLanguageNotices, 1);
    EXPECT_TRUE(m_Editor.m_Notices.empty());
    EXPECT_FALSE(m_Editor.IsLayoutDone());
    EXPECT_EQ(m_Screen.GetLanguageManager().GetCurrentLanguageFile()->m_Language.m_Primary, kEnglish);
    // The restored control gets its window back with the next layout.
    m_Editor.EnsureLayout();
    EXPECT_EQ(pRestored->GetRect(), rcBefore);
    EXPECT_NE(pRestored->GetWnd(), nullptr);
}

TEST_F(ScreenEditorTest, OkInAPropertyDialogKeepsItsChangesAndTellsThePage)
{
    CTSYCtrlBase* pButton = InsertButton(10, 10);
    // Changed without telling the editor. Closing the dialog refreshes the language, which is how
    // German becomes current at the end.
    m_Language.m_Primary = kGerman;
    m_Editor.m_Dialog = [&](CTSYCtrlBase& ctrl) {
        ctrl.m_Enabled = FALSE;
        return IDOK;
    };
    m_Editor.m_Notices.clear();
    m_Editor.OnDoubleClick(At(20, 20), false);
    EXPECT_FALSE(pButton->m_Enabled);
    EXPECT_TRUE(pButton->IsSelected());
    EXPECT_EQ(m_Editor.m_nLanguageNotices, 1);
    // Looks at the last notice alone, so the double click may send others before the dialog is
    // through.
    ASSERT_FALSE(m_Editor.m_Notices.empty());
    EXPECT_EQ(m_Editor.m_Notices.back().pCtrl, pButton);
    EXPECT_TRUE(m_Editor.m_Notices.back().bChanged);
    EXPECT_EQ(m_Screen.GetLanguageManager().GetCurrentLanguageFile(), m_pGerman);
}

TEST_F(ScreenEditorTest, PropertiesWithoutAControlOnlyTellThePage)
{
    int nDialogs = 0;
    m_Editor.m_Dialog = [&](CTSYCtrlBase&) {
        ++nDialogs;
        return IDOK;
    };
    m_Editor.OnDoubleClick(At(300, 300), true);
    m_Editor.OnDoubleClick(At(300, 300), false);
    m_Editor.RunCommand(ID_CTRL_PROPERTIES);
    m_Editor.RunCommand(ID_CTRL_PROPERTIES_KEY);
    // One request for each call, in order: the double click with true gives 0x8000, the one with
    // false 0, the menu command 0 and the key command 1. No dialog runs, as there is no control to
    // show.
    EXPECT_EQ(m_Editor.m_Requests, (std::vector<int>{0x8000, 0, 0, 1}));
    EXPECT_EQ(nDialogs, 0);
    EXPECT_EQ(m_Editor.m_nLanguageNotices, 0);
}

TEST_F(ScreenEditorTest, ControlNamesLeaveOutTheFooterButtonsAndSelectByExactConstant)
{
    InsertButton(10, 10);
    Insert("Text", At(10, 100), At(10, 100));
    Insert("ListBox", At(200, 10), At(200, 10));
    // The same three controls in list order, named in three ways. The navigation buttons come
    // first in the list but are left out of the names.
    struct {
        int nKind;
        std::vector<std::string> names;
    } const rows[] = {
        {CScreenEditor::NAMES_ID, {"121", "211", "1400"}},
        {CScreenEditor::NAMES_MESSAGE_ID,
         {"IDS_CTRL_BUTTON_01", "IDS_CTRL_STATICTEXT_LABEL_01", "IDS_CTRL_LISTBOX_01"}},
        {CScreenEditor::NAMES_CONSTANT, {"CTRL_BUTTON_01", "CTRL_STATICTEXT_LABEL_01", "CTRL_LIST_BOX_01"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nKind);
        CStringList names;
        m_Editor.GetControlNames(names, row.nKind);
        std::vector<std::string> got;
        // GetNext returns the current entry and moves the position on, which becomes null after
        // the last one.
        for (POSITION pos = names.GetHeadPosition(); pos;)
            got.emplace_back(static_cast<const char*>(names.GetNext(pos)));
        EXPECT_EQ(got, row.names);
    }
    EXPECT_TRUE(m_Editor.SelectControlByConstantName("CTRL_STATICTEXT_LABEL_01"));
    EXPECT_EQ(m_Editor.GetFirstSelected(), m_Screen.FindControlByID(211));
    // The beginning of a name is not enough, and neither is a different case. A failed search also
    // drops the selection made before it.
    EXPECT_FALSE(m_Editor.SelectControlByConstantName("CTRL_BUTTON_0"));
    EXPECT_FALSE(m_Editor.SelectControlByConstantName("ctrl_button_01"));
    EXPECT_EQ(m_Editor.GetFirstSelected(), nullptr);
}

TEST_F(ScreenEditorTest, TheCursorFollowsWhatTheMouseIsOver)
{
    CTSYCtrlBase* pButton = InsertButton(40, 40);
    EXPECT_EQ(m_Editor.GetCursor(At(50, 50)), EDITOR_CURSOR_HAND);
    EXPECT_EQ(m_Editor.GetCursor(At(300, 300)), EDITOR_CURSOR_DEFAULT);
    SelectOnly(pButton);
    EXPECT_EQ(m_Editor.GetCursor(At(50, 50)), EDITOR_CURSOR_MOVE);
    // The top middle handle: x = 85 is halfway between 40 and 130, and y = 37 is 3 above the top.
    // The next point is 2 beyond the right side at half height.
    EXPECT_EQ(m_Editor.GetCursor(At(85, 37)), EDITOR_CURSOR_SIZE_NS);
    EXPECT_EQ(m_Editor.GetCursor(At(132, 52)), EDITOR_CURSOR_SIZE_WE);
    // Insert mode goes before whatever lies under the mouse, here a selected control that would
    // otherwise give the move cursor.
    m_Editor.SetInsertType("CheckBox");
    EXPECT_EQ(m_Editor.GetCursor(At(50, 50)), EDITOR_CURSOR_CROSS);
}

TEST_F(ScreenEditorTest, AfterScrollingPointsAndPlacesStayInStepWithThePicture)
{
    m_Editor.SetScrollPosition(CPoint(30, 40));
    EXPECT_EQ(m_Editor.GetDrawingOffset(), CPoint(-30, -40));
    // The insert goes through window points, yet the button must land on the screen coordinates
    // asked for: the editor has to add the scroll position that At took off.
    CTSYCtrlBase* pButton = InsertButton(100, 100);
    EXPECT_EQ(pButton->GetRect(), CRect(100, 100, 190, 125));
    const CPoint ptWindow = At(100, 100);
    // With the scroll taken off, the window point is (73, 82), and the button's own window must
    // stand there too.
    EXPECT_EQ(ptWindow, CPoint(3 + 100 - 30, 22 + 100 - 40));
    auto* pWindow = static_cast<CFakeCtrlWindow*>(pButton->GetWnd());
    EXPECT_EQ(pWindow->m_Rect.TopLeft(), ptWindow);
    EXPECT_EQ(m_Editor.HitTest(CPoint(ptWindow.x + 1, ptWindow.y + 1), nullptr), CScreenEditor::HIT_CONTROL);
}

TEST_F(ScreenEditorTest, ALayoutWhileScrolledPutsTheButtonRowsWindowsOnTheScrolledPicture)
{
    const CTSYCtrlBase* pNext = m_Screen.FindControlByID(100);
    const CRect rcNext = pNext->GetRect();  // canvas coordinates
    // Before scrolling, canvas and window coordinates are the same, so the button's window stands
    // on its rectangle.
    EXPECT_EQ(static_cast<CFakeCtrlWindow*>(pNext->GetWnd())->m_Rect, rcNext);
    m_Editor.SetScrollPosition(CPoint(30, 40));
    // Without this the layout would count as done and EnsureLayout would have no reason to place
    // the windows again.
    m_Editor.InvalidateLayout();
    m_Editor.EnsureLayout();
    pNext = m_Screen.FindControlByID(100);
    CRect rcScrolled(rcNext);
    rcScrolled.OffsetRect(-30, -40);
    EXPECT_EQ(static_cast<CFakeCtrlWindow*>(pNext->GetWnd())->m_Rect, rcScrolled);
}

TEST_F(ScreenEditorTest, APaintDrawsTheSampleThenTheScreenThenATrackerForEachSelection)
{
    CTSYCtrlBase* pButton = InsertButton(40, 40);
    SelectOnly(pButton);
    m_Editor.SetScrollPosition(CPoint(5, 7));
    // Drops the calls made while inserting, so that the first call left is the first of this
    // paint.
    m_Canvas.m_Calls.clear();
    m_Editor.Paint(m_Canvas, CRect(0, 0, 400, 300));
    ASSERT_FALSE(m_Canvas.m_Calls.empty());
    EXPECT_EQ(m_Canvas.m_Calls.front().strWhat, "fill");
    // The background reaches 2000 beyond the painted area to the right and below.
    EXPECT_EQ(m_Canvas.m_Calls.front().rect, CRect(0, 0, 2400, 2300));
    EXPECT_EQ(m_Editor.m_SamplePictures.back(), CPoint(-5, -7));
    // The canvas rectangle leaves the scroll position out, so it is moved by the drawing offset to
    // match what the tracker draws.
    CRect rcTracker = m_Editor.GetCanvasRectOf(*pButton);
    rcTracker.OffsetRect(-5, -7);
    const size_t nFrames =
        std::count_if(m_Canvas.m_Calls.begin(), m_Canvas.m_Calls.end(), [&](const CFakeCanvas::SCall& call) {
            return call.strWhat == "frame" && call.rect == rcTracker;
        });
    EXPECT_EQ(nFrames, 1u);
    EXPECT_EQ(m_Canvas.m_Calls.back().strWhat, "fill");  // the last handle
}

TEST_F(ScreenEditorTest, ChangingTheLanguageShowsTheTextsOfTheProjectsCurrentLanguage)
{
    m_Language.m_Primary = kGerman;
    // Makes sure the layout is done, so that the check below sees the refresh undo it.
    m_Editor.EnsureLayout();
    m_Editor.RefreshLanguage();
    EXPECT_FALSE(m_Editor.IsLayoutDone());
    EXPECT_EQ(m_Screen.GetLanguageManager().GetCurrentLanguageFile(), m_pGerman);
}

TEST_F(ScreenEditorTest, AFinishedPageLoadsTheWaitingTextOfTheHtmlScrollingTextOfThatID)
{
    auto* pFirst = static_cast<CTSYCtrlScrollingText*>(Insert("ScrollableText", At(10, 10), At(10, 10)));
    auto* pSecond = static_cast<CTSYCtrlScrollingText*>(Insert("ScrollableText", At(250, 10), At(250, 10)));
    for (CTSYCtrlScrollingText* pText : {pFirst, pSecond}) {
        // Set after the insert made a plain window, so the window is created again below. That
        // leaves the text waiting until the page reports that it has finished loading.
        pText->m_IsHTML = TRUE;
        CTSYScreenBase::SetTableMessage(*m_pEnglish, pText->GetMessageID(), "Read me");  // a Custom screen's text
        ASSERT_TRUE(pText->CreateWnd(&m_Canvas, &m_Screen, m_Editor.GetPicturedClient().TopLeft(), CPoint(0, 0)));
        ASSERT_TRUE(pText->IsHTMLPending());
    }
    // No control has ID 99, so this must load nothing. The next call reaches the control with the
    // matching ID and leaves the other one waiting.
    m_Editor.OnDocumentComplete(99);
    m_Editor.OnDocumentComplete(pSecond->GetID());
    EXPECT_TRUE(pFirst->IsHTMLPending());
    EXPECT_FALSE(pSecond->IsHTMLPending());
    auto* pWindow = static_cast<CFakeCtrlWindow*>(pSecond->GetWnd());
    ASSERT_FALSE(pWindow->m_LoadedHTML.empty());
    // The stored text is put between html tags, each on a line of its own.
    EXPECT_EQ(pWindow->m_LoadedHTML.back(), "<html>\r\nRead me\r\n</html>");
}
