#include "screens/TSYCtrlButton.h"

#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

using CtrlButtonTest = ScreenFixture;

TEST(CtrlButtonFormsTest, DefaultsXmlAndArchiveCarryFTButton)
{
    CTSYCtrlButton button;
    EXPECT_EQ(button.GetType(), CTRL_TYPE_BUTTON);
    EXPECT_FALSE(button.m_FTButton);
    EXPECT_TRUE(button.GetText().IsEmpty());
    EXPECT_TRUE(button.GetRect().IsRectNull());
    EXPECT_EQ(button.GetDefaultSize(), CSize(90, 25));

    button.SetID(125);
    button.m_FTButton = TRUE;
    button.m_TabOrder = 3;
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(button.WriteXML(doc, FALSE));
    EXPECT_EQ(doc.GetCurrentName(), CString("Root"));  // the writer leaves its element
    EXPECT_GE(doc.GetDocumentText().Find("<TabOrder>3</TabOrder>\r\n<FTButton>1</FTButton>\r\n</Control>"), 0);
    CXMLDocument copy = Reparse(doc);
    CTSYCtrlButton read;
    ASSERT_TRUE(read.ReadXML(copy));
    EXPECT_EQ(copy.GetCurrentName(), CString("Root"));
    EXPECT_EQ(read.GetID(), 125);
    EXPECT_TRUE(read.m_FTButton);

    const Bytes bytes = StoreBytes([&button](CArchive& ar) { button.Serialize(ar); });
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(Bytes(bytes.begin() + 24, bytes.end()), (Bytes{1, 0, 0, 0, 1, 0, 0, 0}));
    CTSYCtrlButton loaded;
    ASSERT_TRUE(LoadBytes(bytes, [&loaded](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_TRUE(loaded.m_FTButton);
    EXPECT_EQ(loaded.m_TabOrder, 3);
}

TEST_F(CtrlButtonTest, AFooterButtonIgnoresOffsetAndOriginAnOrdinaryOneDoesNot)
{
    CTSYCtrlButton footer, ordinary;
    footer.SetID(100);
    footer.m_FTButton = TRUE;
    footer.m_Rect.SetRect(300, 360, 390, 385);
    ordinary.SetID(121);
    ordinary.m_Rect.SetRect(10, 10, 100, 35);
    ordinary.SetText("Go");
    ASSERT_TRUE(footer.CreateWnd(&m_Canvas, &m_Screen, CPoint(20, 30), CPoint(5, 5)));
    ASSERT_TRUE(ordinary.CreateWnd(&m_Canvas, &m_Screen, CPoint(20, 30), CPoint(5, 5)));
    const CFakeCtrlWindow* pFooter = m_Canvas.FindWindow(100);
    const CFakeCtrlWindow* pOrdinary = m_Canvas.FindWindow(121);
    ASSERT_TRUE(pFooter && pOrdinary);
    EXPECT_EQ(pFooter->m_Spec.rect, CRect(300, 360, 390, 385));
    EXPECT_EQ(pOrdinary->m_Spec.rect, CRect(35, 45, 125, 70));
    EXPECT_EQ(pOrdinary->m_Spec.dwStyle, WS_CHILD | WS_TABSTOP);
    EXPECT_STREQ(pOrdinary->m_strText, "Go");
    EXPECT_TRUE(pFooter->m_bDefault);  // only Next gets the default-button style
    EXPECT_FALSE(pOrdinary->m_bDefault);
    EXPECT_TRUE(pOrdinary->m_bUseTheme);
    EXPECT_TRUE(footer.IsDefaultButton());
}

TEST_F(CtrlButtonTest, CreationNeedsAScreenAndRecreationReplacesTheWindow)
{
    CTSYCtrlButton button;
    button.SetID(121);
    EXPECT_FALSE(button.CreateWnd(&m_Canvas, nullptr, CPoint(0, 0), CPoint(0, 0)));
    EXPECT_EQ(button.GetWnd(), nullptr);
    m_Canvas.m_bRefuseWindows = true;
    EXPECT_FALSE(button.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    EXPECT_EQ(button.GetWnd(), nullptr);
    m_Canvas.m_bRefuseWindows = false;
    ASSERT_TRUE(button.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    ASSERT_TRUE(button.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    EXPECT_EQ(m_Canvas.m_Windows.size(), 1u);
    button.m_Enabled = FALSE;
    ASSERT_TRUE(button.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    EXPECT_FALSE(m_Canvas.FindWindow(121)->m_bEnabled);
    button.SetText("New");
    EXPECT_STREQ(m_Canvas.FindWindow(121)->m_strText, "New");
    button.DestroyWnd();
    EXPECT_TRUE(m_Canvas.m_Windows.empty());
}

TEST_F(CtrlButtonTest, CustomColoursGoToTheWindowInsteadOfTheTheme)
{
    m_Screen.m_StyleData.m_CstClrs = TRUE;
    m_Screen.m_StyleData.m_CstFnts = TRUE;
    m_Screen.m_StyleData.m_Fonts[STYLE_FONT_CONTROLS].m_FaceName = "Tahoma";
    CTSYCtrlButton button;
    button.SetID(121);
    ASSERT_TRUE(button.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    const CFakeCtrlWindow* pWnd = m_Canvas.FindWindow(121);
    EXPECT_EQ(pWnd->m_Spec.pCustomColors, &m_Screen.m_StyleData);
    EXPECT_FALSE(pWnd->m_bUseTheme);
    EXPECT_STREQ(pWnd->m_Font.m_FaceName, "Tahoma");
}
