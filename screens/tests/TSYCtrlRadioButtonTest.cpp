/*
 * Checks how a radio button stores its group, passes its check state to its window and computes
 * its ideal size. Two screen fixtures are used because the effect of checking depends on the
 * screen's runtime class: on a plain screen only the window changes, while on the Radio Buttons
 * screen the document also receives a variable. The fake window and the fake document record the
 * calls that the tests then count.
 */
#include "screens/TSYCtrlRadioButton.h"

#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

namespace {

/// Stands in for the Radio Buttons screen: the class name is what the radio button checks.
class CTSYScreenRadioButtons : public CRecordingScreen {
public:
    const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }
    // The radio button writes to the variable named here when it is checked, which the last
    // check-state test reads back from the document.
    CString GetKindVariable() const override { return "%Choice%"; }
    static const CRuntimeClass kClass;
};
const CRuntimeClass CTSYScreenRadioButtons::kClass = {"CTSYScreenRadioButtons", 0, NO_SCHEMA, nullptr,
                                                      RUNTIME_CLASS(CTSYScreenBase)};

using CtrlRadioButtonTest = ScreenFixture;
using CtrlRadioButtonOnRadioScreenTest = ScreenFixtureT<CTSYScreenRadioButtons>;

}  // namespace

TEST(CtrlRadioButtonFormsTest, DefaultsXmlAndArchiveCarryTheGroupOnly)
{
    CTSYCtrlRadioButton radio;
    EXPECT_EQ(radio.GetType(), CTRL_TYPE_RADIO_BUTTON);
    EXPECT_FALSE(radio.m_Group);
    EXPECT_EQ(radio.m_StartID, 0);
    EXPECT_EQ(radio.m_EndID, 0);
    EXPECT_EQ(radio.m_Checked, 0);
    radio.SetID(605);
    radio.m_Group = TRUE;
    radio.m_StartID = 604;
    radio.m_EndID = 607;
    // Set to a value other than the default, so that the zero read back below shows that the state
    // was left out of both forms.
    radio.m_Checked = 1;
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(radio.WriteXML(doc, FALSE));
    EXPECT_GE(doc.GetDocumentText().Find("<Group>1</Group>\r\n<StartID>604</StartID>\r\n<EndID>607</EndID>\r\n"
                                         "</Control>"),
              0);
    for (int nForm = 0; nForm < 2; ++nForm) {
        SCOPED_TRACE(nForm);
        CTSYCtrlRadioButton read;
        if (nForm == 0) {
            CXMLDocument copy = Reparse(doc);
            ASSERT_TRUE(read.ReadXML(copy));
        } else {
            ASSERT_TRUE(ArchiveRoundTrip(radio, read));
        }
        EXPECT_TRUE(read.m_Group);
        EXPECT_EQ(read.m_StartID, 604);
        EXPECT_EQ(read.m_EndID, 607);
        EXPECT_EQ(read.m_Checked, 0);  // the check state is not stored
    }
}

TEST_F(CtrlRadioButtonTest, InDesignModeTheWindowShowsNoCheckButCheckedIsKept)
{
    CTSYCtrlRadioButton radio;
    radio.SetID(604);
    radio.m_Group = TRUE;
    radio.m_Checked = 1;
    // Design mode has to be set before CreateWnd, because the window receives its check state
    // while it is created.
    radio.SetDesignMode(TRUE);
    ASSERT_TRUE(radio.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    CFakeCtrlWindow* pWnd = m_Canvas.FindWindow(604);
    EXPECT_EQ(pWnd->m_Spec.dwStyle, WS_CHILD | WS_TABSTOP | BS_OWNERDRAW | WS_GROUP);
    EXPECT_EQ(pWnd->m_nCheck, 0);
    EXPECT_EQ(radio.m_Checked, 1);
    radio.SetDesignMode(FALSE);
    ASSERT_TRUE(radio.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    // The window is looked up again after the second CreateWnd, since the earlier pointer belongs
    // to the first window.
    EXPECT_EQ(m_Canvas.FindWindow(604)->m_nCheck, 1);
}

TEST_F(CtrlRadioButtonTest, CheckingLetsTheWindowCheckItsGroupAndSetsNoVariableHere)
{
    CTSYCtrlRadioButton radio;
    radio.SetID(604);
    ASSERT_TRUE(radio.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    CFakeCtrlWindow* pWnd = m_Canvas.FindWindow(604);
    // Checking goes through the window's group call, so that the other buttons of the group can be
    // cleared; a repeated check returns without calling it again.
    radio.SetChecked(1);
    EXPECT_EQ(pWnd->m_nCheckInGroupCalls, 1);
    radio.SetChecked(1);
    EXPECT_EQ(pWnd->m_nCheckInGroupCalls, 1);  // already checked
    radio.SetChecked(0);
    EXPECT_EQ(pWnd->m_nCheck, 0);
    EXPECT_TRUE(m_Document.m_SetCalls.empty());
}

TEST_F(CtrlRadioButtonOnRadioScreenTest, CheckingOnARadioButtonsScreenSetsItsVariableToTheID)
{
    CTSYCtrlRadioButton radio;
    radio.SetID(606);
    ASSERT_TRUE(radio.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    // Clearing sets no variable, so the single call found below comes from the check that follows.
    radio.SetChecked(0);
    EXPECT_TRUE(m_Document.m_SetCalls.empty());
    radio.SetChecked(1);
    ASSERT_EQ(m_Document.m_SetCalls.size(), 1u);
    EXPECT_EQ(m_Document.m_SetCalls[0].strName, "%Choice%");
    EXPECT_EQ(m_Document.m_SetCalls[0].strValue, "606");
    EXPECT_EQ(m_Document.m_SetCalls[0].nType, 10);
}

TEST_F(CtrlRadioButtonTest, IdealSizeAddsTheGlyphTheCaptionAndTheSpaces)
{
    CTSYCtrlRadioButton radio;
    // A missing canvas or screen gives a zero size instead of a failure.
    EXPECT_EQ(radio.GetIdealSize(nullptr, &m_Screen), CSize(0, 0));
    EXPECT_EQ(radio.GetIdealSize(&m_Canvas, nullptr), CSize(0, 0));
    // The glyph font is 13 high: a glyph and a space are 6 wide and 15 high on the fake grid.
    EXPECT_EQ(radio.GetIdealSize(&m_Canvas, &m_Screen), CSize(6 + 4 * 6, 20 + 2));
    radio.SetText("Yes");
    const int nCaptionHeight = CFakeCanvas::LineHeight(radio.GetFont(&m_Screen));
    // The caption's three characters add 3 * 6 = 18, so the width is 6 + 18 + 24 = 48; the height
    // is the taller of 20 and the caption line, plus 2.
    EXPECT_EQ(radio.GetIdealSize(&m_Canvas, &m_Screen), CSize(6 + 3 * 6 + 4 * 6, std::max(20, nCaptionHeight) + 2));
}
