// The progress bar and group box windows under Xvfb: the bar's orientation comes from its style, a bar in
// blocks at exactly 100 % fills the space after its last block, a vertical bar turns its text, and the group
// box takes its own mouse input on the preview while in the editor a click reaches the canvas.

#include "screens/ui/ScreenCanvasWnd.h"

#include "screens/ProgressBarGeometry.h"
#include "screens/ScreenFonts.h"
#include "screens/StyleData.h"
#include "screens/TSYCtrlGroupBox.h"
#include "screens/TSYCtrlProgressBar.h"
#include "screens/TSYScreenStaticText.h"
#include "screens/tests/FakeCanvas.h"
#include "screens/ui/ScreenController.h"
#include "screens/ui/VLGroupBox.h"
#include "screens/ui/VLProgressCtrl.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/win32/WindowStyles.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A bar made without a text gets no custom colours, so these two must equal the colours the
// control uses by itself in the classic look. RedText() repeats them, so that a bar with a text
// has the same fill and background.
constexpr COLORREF kBar = RGB(40, 210, 43);
constexpr COLORREF kBackground = RGB(255, 255, 255);

// Serves two kinds of test: MakeBar gives a lone bar that Picture draws into a bitmap for pixel
// checks, while AddCtrl and ShowScreen take a control through the screen's own creation of
// windows.
class ProgressBarAndGroupBoxWindowsTest : public testing::Test {
protected:
    ProgressBarAndGroupBoxWindowsTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(30, 30), wxSize(520, 400));
        m_pCanvas =
            new CScreenCanvasWnd(m_pFrame, wxSize(CScreenController::kScreenWidth, CScreenController::kScreenHeight));
        m_pCanvas->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { ++m_nCanvasClicks; });
        m_pFrame->Show();
    }
    ~ProgressBarAndGroupBoxWindowsTest() override
    {
        // The control windows go before the frame that holds them, and the idle pass then deletes
        // the frame that Destroy() queued. Bars from MakeBar are already gone: each is a local of
        // its test, deleted before the frame could delete it as a child.
        m_Screen.DestroyControlWindows();
        m_pFrame->Destroy();
        wxTheApp->ProcessIdle();
    }

    /// A bar of the given size and style, drawn by hand (not by the theme), at the position; with a text,
    /// in the screen's own colours that draw it red.
    std::unique_ptr<CVLProgressCtrl> MakeBar(int nWidth, int nHeight, DWORD dwStyle, int nPosition,
                                             const char* pszText = "")
    {
        SCtrlWindowSpec spec;
        // The spec takes the address of a fixture member, which outlives a bar held by a test.
        if (*pszText)
            spec.pCustomColors = &m_RedText;
        spec.nKind = CTRL_WND_PROGRESS_BAR;
        spec.dwStyle = WS_CHILD | dwStyle;
        spec.rect = CRect(10, 10, 10 + nWidth, 10 + nHeight);
        spec.nID = 700;
        spec.strText = pszText;
        auto pBar = std::make_unique<CVLProgressCtrl>(m_pCanvas, spec);
        // With theme and XP look both off the bar is drawn in plain solid colours, so single
        // pixels can be compared exactly. The range 0 to 100 set below makes a position read as a
        // percentage.
        pBar->SetUseTheme(false);
        pBar->SetXPStyleBars(false);
        pBar->SetRange(0, 100);
        pBar->SetPos(nPosition);
        return pBar;
    }
    static wxImage Picture(CVLProgressCtrl& bar)
    {
        wxBitmap bitmap(bar.GetClientSize());
        {
            // The inner scope ends the drawing context, which releases the bitmap, before the
            // bitmap is converted to an image.
            wxMemoryDC dc(bitmap);
            bar.Draw(dc);
        }
        return bitmap.ConvertToImage();
    }
    static COLORREF Pixel(const wxImage& image, int x, int y)
    {
        return RGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    /// The smallest rectangle holding every red pixel (the text's ink).
    static wxRect Ink(const wxImage& image)
    {
        // The edges start outside the picture on the wrong side, so the first red pixel sets all
        // four; nRight still at -1 means none was found. Green below 128 keeps the white
        // background out, and red above 128 keeps out the green bar and the black frame, while the
        // darker half of smoothed letter edges still counts.
        int nLeft = image.GetWidth(), nTop = image.GetHeight(), nRight = -1, nBottom = -1;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) > 128 && image.GetGreen(x, y) < 128) {
                    nLeft = std::min(nLeft, x);
                    nRight = std::max(nRight, x);
                    nTop = std::min(nTop, y);
                    nBottom = std::max(nBottom, y);
                }
        // This wxRect constructor takes both corners as inside the rectangle: ink from x = 3 to x
        // = 7 gives a width of 5.
        return nRight < 0 ? wxRect() : wxRect(wxPoint(nLeft, nTop), wxPoint(nRight, nBottom));
    }

    template <typename TCtrl>
    TCtrl* AddCtrl(int nID, const CRect& rect)
    {
        auto* pCtrl = new TCtrl;
        pCtrl->SetID(nID);
        pCtrl->m_Rect = rect;
        m_Screen.GetControlList().AddTail(pCtrl);
        return pCtrl;
    }
    // Layout comes before the creation of the windows, and SetVisible after it. The frame is
    // already shown by the constructor, so only the new windows need the turns of the event loop.
    void ShowScreen(BOOL bDesignMode)
    {
        m_pCanvas->SetScreen(&m_Screen);
        m_Screen.Layout(m_pCanvas, bDesignMode,
                        CRect(0, 0, CScreenController::kScreenWidth, CScreenController::kScreenHeight), CPoint(0, 0));
        m_Screen.CreateControlWindows(m_pCanvas, CPoint(0, 0));
        for (auto* pCtrlBase : ObjectsOf<CTSYCtrlBase>(m_Screen.GetControlList()))
            pCtrlBase->SetVisible(TRUE);
        for (int i = 0; i < 10; ++i)
            wxTheApp->Yield(true);
    }
    // Sends the one event given, without a matching release, straight to the window's handler, and
    // then lets queued events run so that the click count is final on return.
    void Press(wxWindow& window, wxEventType type)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(5, 6));
        event.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(event);
        wxTheApp->ProcessPendingEvents();
    }

    static CStyleData RedText()
    {
        CStyleData style;
        style.m_CTEXT = RGB(255, 0, 0);
        style.m_CBG = kBackground;
        style.m_CPRGRS = kBar;
        style.m_C3DSH = RGB(0, 0, 0);
        return style;
    }

    const CStyleData m_RedText = RedText();
    wxFrame* m_pFrame = nullptr;
    CScreenCanvasWnd* m_pCanvas = nullptr;
    CTSYScreenStaticText m_Screen;
    int m_nCanvasClicks = 0;
};

}  // namespace

TEST_F(ProgressBarAndGroupBoxWindowsTest, ABarIsVerticalByItsStyleNotByItsShape)
{
    // At 50 the 40 pixel wide bar is filled to about x = 20, so x = 6 is filled and x = 30 empty.
    // The second is filled from the bottom to about y = 20, so y = 35 is filled and y = 5 empty.
    // Its x values are chosen against a mix-up: filled from the left, it would have x = 100 empty
    // and x = 10 filled, the reverse of what is expected.
    struct {
        const char* pszCase;
        int nWidth, nHeight;
        DWORD dwStyle;
        wxPoint filled, empty;
    } const rows[] = {
        {"taller than wide, fills from the left", 40, 120, PBS_SMOOTH, {6, 10}, {30, 10}},
        {"wider than tall with the style, fills from the bottom",
         120,
         40,
         PBS_SMOOTH | PBS_VERTICAL,
         {100, 35},
         {10, 5}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        const std::unique_ptr<CVLProgressCtrl> pBar = MakeBar(row.nWidth, row.nHeight, row.dwStyle, 50);
        const wxImage image = Picture(*pBar);
        EXPECT_EQ(Pixel(image, row.filled.x, row.filled.y), kBar);
        EXPECT_EQ(Pixel(image, row.empty.x, row.empty.y), kBackground);
    }
}

TEST_F(ProgressBarAndGroupBoxWindowsTest, ABarInBlocksAtExactlyFullFillsTheSpaceAfterItsLastBlock)
{
    // The point lies 5 pixels from the far end: x = 95 of 100 across, or y = 5 when filling
    // upwards. One step below full must leave it in the background colour, so the pairs of rows
    // pin the change to exactly 100. Position 250 is past the maximum and must look the same as
    // full.
    struct {
        const char* pszCase;
        int nWidth, nHeight;
        DWORD dwStyle;
        int nPosition;
        wxPoint after;  // beyond the last whole block
        COLORREF expected;
    } const rows[] = {
        {"horizontal at 100 %", 100, 20, 0, 100, {95, 10}, kBar},
        {"horizontal at 99 %", 100, 20, 0, 99, {95, 10}, kBackground},
        {"vertical at 100 %", 20, 100, PBS_VERTICAL, 100, {10, 5}, kBar},
        {"vertical at 99 %", 20, 100, PBS_VERTICAL, 99, {10, 5}, kBackground},
        {"vertical above the range", 20, 100, PBS_VERTICAL, 250, {10, 5}, kBar},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        const std::unique_ptr<CVLProgressCtrl> pBar = MakeBar(row.nWidth, row.nHeight, row.dwStyle, row.nPosition);
        EXPECT_EQ(Pixel(Picture(*pBar), row.after.x, row.after.y), row.expected);
    }
}

TEST_F(ProgressBarAndGroupBoxWindowsTest, AVerticalBarTurnsItsTextToReadUpwardsInItsMiddle)
{
    struct {
        const char* pszCase;
        int nWidth, nHeight;
        DWORD dwStyle;
        bool bTurned;
    } const rows[] = {
        {"vertical", 30, 200, PBS_VERTICAL, true},
        {"horizontal", 200, 30, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // Position 0 leaves the bar without a fill, so the text stands on plain background and its
        // ink is easy to tell apart.
        const std::unique_ptr<CVLProgressCtrl> pBar =
            MakeBar(row.nWidth, row.nHeight, row.dwStyle, 0, "Installing files");
        const wxRect ink = Ink(Picture(*pBar));
        ASSERT_FALSE(ink.IsEmpty());
        EXPECT_EQ(ink.height > ink.width, row.bTurned) << ink.width << " x " << ink.height;
        // The middle of the ink is compared with the middle of the bar, (15, 100) for the vertical
        // one. The 5 pixels allowed cover letters that reach unevenly above and below the line.
        EXPECT_NEAR(ink.x + ink.width / 2, row.nWidth / 2, 5);
        EXPECT_NEAR(ink.y + ink.height / 2, row.nHeight / 2, 5);
    }
}

TEST_F(ProgressBarAndGroupBoxWindowsTest, OnTheCanvasAVerticalBarsTextIsDrawnTurnedIntoItsOwnRectangle)
{
    // The same 30 by 200 as the bar but at another origin, so the text must follow the rectangle
    // passed in and not the window's own area.
    const CRect rect(10, 20, 40, 220);
    const CString strText = "Installing files";
    struct {
        const char* pszCase;
        DWORD dwStyle;
        int nAngle;
        UINT nFormat;
    } const rows[] = {
        {"vertical", PBS_VERTICAL, 900, DT_VCENTER | DT_SINGLELINE},
        {"horizontal", 0, 0, DT_CENTER | DT_VCENTER | DT_SINGLELINE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        const std::unique_ptr<CVLProgressCtrl> pBar = MakeBar(30, 200, row.dwStyle, 0, strText);
        CFakeCanvas canvas;
        pBar->PaintText(canvas, rect);
        ASSERT_EQ(canvas.m_Calls.size(), 1u);
        // A horizontal text gets the rectangle unchanged. A turned one gets a rectangle worked out
        // from the text's size on the fake canvas, here 16 characters times kCharWidth by one line
        // height, which is why its format has no DT_CENTER.
        const CRect expected = row.nAngle == 0
            ? rect
            : CProgressBarGeometry::GetTurnedTextRect(rect, strText.GetLength() * CFakeCanvas::kCharWidth,
                                                      CFakeCanvas::LineHeight(GetDefaultGuiFont()));
        EXPECT_TRUE(canvas.m_Calls[0].rect == expected);
        EXPECT_EQ(canvas.m_TextAngles, std::vector<int>{row.nAngle});
        EXPECT_EQ(canvas.m_TextFormats, std::vector<UINT>{row.nFormat});
    }
}

TEST_F(ProgressBarAndGroupBoxWindowsTest, AGroupBoxTakesItsOwnClicksOnThePreviewAndPassesThemToTheEditorsCanvas)
{
    struct {
        const char* pszCase;
        BOOL bDesignMode;
        int nCanvasClicks;
    } const rows[] = {
        {"preview", FALSE, 0},
        {"editor", TRUE, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // Both rows share the fixture's screen, so each starts with no windows and an empty list.
        m_Screen.DestroyControlWindows();
        m_Screen.GetControlList().RemoveAll();
        CTSYCtrlGroupBox* pGroup = AddCtrl<CTSYCtrlGroupBox>(1200, CRect(20, 20, 220, 120));
        ShowScreen(row.bDesignMode);
        auto* pWindow = dynamic_cast<CVLGroupBox*>(pGroup->GetWnd());
        ASSERT_NE(pWindow, nullptr);
        // Counting starts after the screen is shown, so only the press below is measured.
        m_nCanvasClicks = 0;
        Press(*pWindow, wxEVT_LEFT_DOWN);
        EXPECT_EQ(m_nCanvasClicks, row.nCanvasClicks);
        // The window goes before the model it belongs to. RemoveAll only drops the pointers, so
        // the model is deleted by hand, and the list is emptied so that it does not keep a pointer
        // to it.
        m_Screen.DestroyControlWindows();
        delete pGroup;
        m_Screen.GetControlList().RemoveAll();
    }
}

TEST_F(ProgressBarAndGroupBoxWindowsTest,
       AProgressBarOfAScreenIsCreatedHorizontalWithItsRangeAndPassesClicksInTheEditor)
{
    CTSYCtrlProgressBar* pProgress = AddCtrl<CTSYCtrlProgressBar>(1100, CRect(20, 150, 60, 300));  // tall
    pProgress->m_Style = 1;
    ShowScreen(TRUE);
    auto* pWindow = dynamic_cast<CVLProgressCtrl*>(pProgress->GetWnd());
    ASSERT_NE(pWindow, nullptr);
    // This window was created by the screen and not by MakeBar, so the plain look has to be chosen
    // here before pixels can be compared.
    pWindow->SetUseTheme(false);
    pWindow->SetXPStyleBars(false);
    // No range is set here: 50 is the middle only because the window already runs from 0 to 100.
    // In a bar 40 wide the fill then ends near x = 20, between the two points checked.
    pWindow->SetPos(50);
    const wxImage image = Picture(*pWindow);
    EXPECT_EQ(Pixel(image, 6, 10), kBar);  // the left half is filled ...
    EXPECT_EQ(Pixel(image, 30, 10), kBackground);  // ... though the bar is taller than wide
    m_nCanvasClicks = 0;
    Press(*pWindow, wxEVT_LEFT_DOWN);
    EXPECT_EQ(m_nCanvasClicks, 1);
}
