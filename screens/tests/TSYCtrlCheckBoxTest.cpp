#include "screens/TSYCtrlCheckBox.h"

#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

using CtrlCheckBoxTest = ScreenFixture;

TEST(CtrlCheckBoxFormsTest, DefaultsXmlAndArchiveCarryCheckedAndVariable)
{
    CTSYCtrlCheckBox box;
    EXPECT_EQ(box.GetType(), CTRL_TYPE_CHECK_BOX);
    EXPECT_EQ(box.m_Checked, 0);
    EXPECT_TRUE(box.m_Variable.IsEmpty());
    EXPECT_FALSE(box.m_bWidthLimit);
    box.SetID(1302);
    box.m_Checked = 1;
    box.m_Variable = "bDesktop";
    box.m_bWidthLimit = TRUE;

    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(box.WriteXML(doc, FALSE));
    EXPECT_GE(doc.GetDocumentText().Find("<Checked>1</Checked>\r\n<Variable>bDesktop</Variable>\r\n</Control>"), 0);
    CXMLDocument copy = Reparse(doc);
    CTSYCtrlCheckBox read;
    ASSERT_TRUE(read.ReadXML(copy));
    EXPECT_EQ(read.m_Checked, 1);
    EXPECT_STREQ(read.m_Variable, "bDesktop");
    EXPECT_FALSE(read.m_bWidthLimit);

    CTSYCtrlCheckBox loaded;
    ASSERT_TRUE(ArchiveRoundTrip(box, loaded));
    EXPECT_EQ(loaded.GetID(), 1302);
    EXPECT_EQ(loaded.m_Checked, 1);
    EXPECT_STREQ(loaded.m_Variable, "bDesktop");
}

TEST_F(CtrlCheckBoxTest, AnEmptyVariableBecomesCheckAndTheItemNumber)
{
    CTSYCtrlCheckBox box, named;
    box.SetID(1301);
    box.AddMessageIDs(&m_Screen);
    EXPECT_STREQ(box.m_Variable, "check02");
    EXPECT_EQ(Text("IDS_CTRL_CHECK_BOX_02"), "Option 02");
    named.SetID(1300);
    named.m_Variable = "mine";
    named.AddMessageIDs(&m_Screen);
    EXPECT_STREQ(named.m_Variable, "mine");
}

TEST_F(CtrlCheckBoxTest, TheWindowShowsTheStateAndGivesItBackWhenDestroyed)
{
    CTSYCtrlCheckBox box;
    box.SetID(1300);
    box.m_Checked = 1;
    LayOut();
    ASSERT_TRUE(box.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    CFakeCtrlWindow* pWnd = m_Canvas.FindWindow(1300);
    EXPECT_EQ(pWnd->m_Spec.dwStyle, WS_CHILD | WS_TABSTOP | BS_OWNERDRAW);
    EXPECT_EQ(pWnd->m_nCheck, 1);
    EXPECT_EQ(pWnd->m_ControlArea, m_Screen.GetControlArea());
    const int nSetChecks = pWnd->m_nSetCheckCalls;
    box.SetChecked(1);
    EXPECT_EQ(pWnd->m_nSetCheckCalls, nSetChecks);  // the same state sends nothing
    box.SetChecked(0);
    EXPECT_EQ(pWnd->m_nCheck, 0);
    pWnd->m_nCheck = 1;  // the user checks it
    EXPECT_EQ(box.GetChecked(), 1);
    pWnd->m_nCheck = 0;
    box.DestroyWnd();
    EXPECT_EQ(box.m_Checked, 0);
    EXPECT_EQ(box.GetChecked(), 0);
}
