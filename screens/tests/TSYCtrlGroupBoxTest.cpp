#include "screens/TSYCtrlGroupBox.h"

#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

using CtrlGroupBoxTest = ScreenFixture;

TEST(CtrlGroupBoxFormsTest, DefaultsAndTheBaseFormsOnly)
{
    CTSYCtrlGroupBox box;
    EXPECT_EQ(box.GetType(), CTRL_TYPE_GROUP_BOX);
    EXPECT_EQ(box.GetRect(), CRect(0, 0, 100, 100));
    EXPECT_FALSE(box.HandleMnemonic('G'));
    box.SetID(1601);
    const Bytes bytes = StoreBytes([&box](CArchive& ar) { box.Serialize(ar); });
    EXPECT_EQ(bytes.size(), 24u);
    CTSYCtrlGroupBox loaded;
    ASSERT_TRUE(LoadBytes(bytes, [&loaded](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_EQ(loaded.GetID(), 1601);
}

TEST(CtrlGroupBoxFormsTest, WritingAndReadingStayInsideTheControlElement)
{
    CTSYCtrlGroupBox box;
    box.SetID(1600);
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(box.WriteXML(doc, FALSE));
    EXPECT_EQ(doc.GetCurrentName(), CString("Control"));
    CXMLDocument copy = Reparse(doc);
    CTSYCtrlGroupBox read;
    ASSERT_TRUE(read.ReadXML(copy));
    EXPECT_EQ(copy.GetCurrentName(), CString("Control"));
    EXPECT_EQ(read.GetID(), 1600);
}

TEST_F(CtrlGroupBoxTest, TheWindowIsAFlatGroupBoxWithTheCaption)
{
    CTSYCtrlGroupBox box;
    box.SetID(1600);
    box.SetText("Options");
    ASSERT_TRUE(box.CreateWnd(&m_Canvas, &m_Screen, CPoint(10, 0), CPoint(0, 0)));
    const CFakeCtrlWindow* pWnd = m_Canvas.FindWindow(1600);
    EXPECT_EQ(pWnd->m_Spec.dwStyle, WS_CHILD | WS_TABSTOP | BS_FLAT | BS_GROUPBOX);
    EXPECT_EQ(pWnd->m_Spec.dwExStyle, WS_EX_WINDOWEDGE);
    EXPECT_EQ(pWnd->m_Spec.rect, CRect(10, 0, 110, 100));
    EXPECT_STREQ(pWnd->m_strText, "Options");
    EXPECT_STREQ(box.GetText(), "Options");
}
