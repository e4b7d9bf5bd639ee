/*
 * Checks the progress bar control through its two storage forms, the window it creates and its own
 * painting. The first test needs no screen: it fills one control, writes it as XML and as an
 * archive, and compares what a second control reads back. The others use the fixture's fake
 * canvas, which hands out fake windows by control ID and records drawing calls that the tests
 * clear between steps.
 */
#include "screens/TSYCtrlProgressBar.h"

#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

using CtrlProgressBarTest = ScreenFixture;

TEST(CtrlProgressBarFormsTest, DefaultsXmlAndArchiveCarryStyleRangeAndLook)
{
    CTSYCtrlProgressBar bar;
    EXPECT_EQ(bar.GetType(), CTRL_TYPE_PROGRESS_BAR);
    EXPECT_EQ(bar.m_Style, 0);
    EXPECT_EQ(bar.m_Min, 0);
    EXPECT_EQ(bar.m_Max, 100);
    EXPECT_TRUE(bar.m_XPStyleBars);
    EXPECT_FALSE(bar.HandleMnemonic('A'));
    bar.SetID(901);
    bar.m_Style = 1;
    bar.m_Min = -5;
    // A maximum above 65535 and a negative minimum would come back changed if either form stored
    // the range in 16 bits.
    bar.m_Max = 70000;
    bar.m_XPStyleBars = FALSE;
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(bar.WriteXML(doc, FALSE));
    EXPECT_GE(doc.GetDocumentText().Find("<Style>1</Style>\r\n<Min>-5</Min>\r\n<Max>70000</Max>\r\n"
                                         "<XPStyleBars>0</XPStyleBars>\r\n</Control>"),
              0);
    for (int nForm = 0; nForm < 2; ++nForm) {
        SCOPED_TRACE(nForm);
        CTSYCtrlProgressBar read;
        if (nForm == 0) {
            CXMLDocument copy = Reparse(doc);
            ASSERT_TRUE(read.ReadXML(copy));
        } else {
            ASSERT_TRUE(ArchiveRoundTrip(bar, read));
        }
        EXPECT_EQ(read.m_Style, 1);
        EXPECT_EQ(read.m_Min, -5);
        EXPECT_EQ(read.m_Max, 70000);
        EXPECT_FALSE(read.m_XPStyleBars);
    }
}

TEST_F(CtrlProgressBarTest, TheWindowGetsStyleRangeCutTo16BitsAndTheText)
{
    CTSYCtrlProgressBar bar;
    bar.SetID(900);
    bar.m_Style = 1;
    bar.m_Max = 70000;
    bar.m_Enabled = FALSE;
    bar.SetText("50%");
    ASSERT_TRUE(bar.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    CFakeCtrlWindow* pWnd = m_Canvas.FindWindow(900);
    EXPECT_EQ(pWnd->m_Spec.dwStyle, WS_CHILD | PBS_SMOOTH);
    // The control keeps 70000, but the window gets only the low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(pWnd->m_nMax, static_cast<SHORT>(70000));
    EXPECT_TRUE(pWnd->m_bXPStyle);
    EXPECT_FALSE(pWnd->m_bEnabled);
    EXPECT_STREQ(pWnd->m_strText, "50%");
    bar.SetText("60%");
    EXPECT_STREQ(pWnd->m_strText, "60%");
    // The text set before CreateWnd costs no redraw; only the change made while the window exists
    // counts.
    EXPECT_EQ(pWnd->m_nRedraws, 1);
}

TEST_F(CtrlProgressBarTest, PaintingHidesTheWindowAndDrawsTheBarByItsLook)
{
    CTSYCtrlProgressBar bar;
    bar.SetID(900);
    bar.m_Rect.SetRect(10, 10, 110, 26);
    bar.Paint(&m_Canvas, CPoint(0, 0));
    EXPECT_TRUE(m_Canvas.m_Calls.empty());  // nothing without a window
    ASSERT_TRUE(bar.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    CFakeCtrlWindow* pWnd = m_Canvas.FindWindow(900);
    // Shown is forced on by hand, so that the later check proves that Paint hid the window.
    pWnd->m_bShown = true;

    m_Canvas.m_bVisualStyles = true;
    bar.Paint(&m_Canvas, CPoint(0, 0));
    EXPECT_FALSE(pWnd->m_bShown);
    ASSERT_EQ(m_Canvas.m_Calls.size(), 1u);
    EXPECT_EQ(m_Canvas.m_Calls[0].strWhat, "theme:PROGRESS");
    EXPECT_EQ(pWnd->m_nTextPaints, 1);

    m_Canvas.m_Calls.clear();
    m_Canvas.m_bThemeDrawingWorks = false;  // a failed theme drawing falls back to the pens
    bar.Paint(&m_Canvas, CPoint(0, 0));
    ASSERT_EQ(m_Canvas.m_Calls.size(), 3u);
    EXPECT_EQ(m_Canvas.m_Calls[1].strWhat, "rect-filled:5");
    // The fill starts one pixel inside the left and top edges of (10, 10, 110, 26), while right
    // and bottom stay the same.
    EXPECT_EQ(m_Canvas.m_Calls[1].rect, CRect(11, 11, 110, 26));
    EXPECT_EQ(m_Canvas.m_Calls[1].color, RGB(4, 5, 6));
    EXPECT_EQ(m_Canvas.m_Calls[2].strWhat, "rect-hollow:5");

    m_Canvas.m_Calls.clear();
    bar.m_XPStyleBars = FALSE;
    bar.Paint(&m_Canvas, CPoint(0, 0));
    ASSERT_EQ(m_Canvas.m_Calls.size(), 2u);
    EXPECT_EQ(m_Canvas.m_Calls[1].strWhat, "rect-filled:0");
    EXPECT_EQ(m_Canvas.m_Calls[1].color, RGB(0, 0, 0));

    m_Canvas.m_Calls.clear();
    // The window still exists here, so the empty call list comes from m_Visible alone.
    bar.m_Visible = FALSE;
    bar.Paint(&m_Canvas, CPoint(0, 0));
    EXPECT_TRUE(m_Canvas.m_Calls.empty());
}
