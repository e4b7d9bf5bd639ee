/*
 * Checks a screen that shows an agreement text above two radio buttons, agree (602) and disagree
 * (603). The screen's m_Checked holds the choice, 0 or 1; the layout copies it to the buttons, and
 * destroying the preview windows copies the user's choice back. The tests follow that value
 * through layout, preview, saving and reset, and also cover the button heights and an agreement
 * text taken from a file.
 */
#include "screens/TSYScreenLicenseAgreement.h"

#include "screens/TSYCtrlRadioButton.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/tests/KindFixture.h"

#include <gtest/gtest.h>

namespace {
using LicenseScreenTest = KindFixtureT<CTSYScreenLicenseAgreement>;
}

TEST_F(LicenseScreenTest, ANewScreenShowsItsTextWithTheAcceptButtonSelected)
{
    EXPECT_EQ(m_Screen.m_Checked, 0);
    auto& agree = Ctrl<CTSYCtrlRadioButton>(602);
    auto& disagree = Ctrl<CTSYCtrlRadioButton>(603);
    // Only the first button opens a group, so the second belongs to it and selecting one clears
    // the other.
    EXPECT_TRUE(agree.m_Group);
    EXPECT_FALSE(disagree.m_Group);
    EXPECT_EQ(agree.m_StartID, 602);
    EXPECT_EQ(disagree.m_EndID, 603);
    LayOut();
    EXPECT_STREQ(Ctrl<CTSYCtrlScrollingText>(400).GetText(), "Insert your license agreement text here...");
    EXPECT_EQ(agree.m_Checked, 1);
    EXPECT_EQ(disagree.m_Checked, 0);
    EXPECT_STREQ(disagree.GetText(), "I do not agree to the terms of this license agreement");
}

TEST_F(LicenseScreenTest, TheButtonsStandAtTheBottomAsHighAsTheirFontsLineAndTwo)
{
    // Each button is 13 + 2 = 15 high, with 5 between the buttons and 5 above them, so the
    // scrolling text ends at 265.
    LayOutArea(CRect(0, 0, 400, 300));  // the default font's "||" is 13 high
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(603).GetRect(), CRect(0, 290, 400, 305));
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(602).GetRect(), CRect(0, 270, 400, 285));
    EXPECT_EQ(Ctrl<CTSYCtrlScrollingText>(400).GetRect(), CRect(0, 0, 400, 265));
    m_Canvas.m_bCannotMeasure = true;
    LayOutArea(CRect(0, 0, 400, 300));
    // When the canvas can't measure the font, a height of 12 is used, so the buttons don't vanish.
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(603).GetRect().Height(), 12);
}

TEST_F(LicenseScreenTest, TheDeclineChoiceInThePreviewIsKeptSavedAndShownAgain)
{
    LayOut();
    m_Screen.CreateControlWindows(&m_Canvas, CPoint(0, 0));
    // The choice is made on the windows, as a user would. It has to happen before the windows are
    // destroyed, because that is when the screen reads it.
    m_Canvas.FindWindow(602)->SetCheck(0);
    m_Canvas.FindWindow(603)->SetCheck(1);
    m_Screen.DestroyControlWindows();
    EXPECT_EQ(m_Screen.m_Checked, 1);
    EXPECT_NE(ScreenXML(m_Screen).find("<Checked>1</Checked>"), std::string::npos);
    const auto pRead = ReadBackXML(m_Screen);
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(static_cast<CTSYScreenLicenseAgreement&>(*pRead).m_Checked, 1);  // reading keeps it
    EXPECT_EQ(TailBytes(m_Screen, 8), Int32Bytes({1, 1}));
    LayOut();
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(603).m_Checked, 1);
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(602).m_Checked, 0);
    m_Screen.ResetToDefaults();
    EXPECT_EQ(m_Screen.m_Checked, 1);  // the reset leaves it
}

TEST_F(LicenseScreenTest, TheAgreementFromAFileIsShownAsItIsOrWhyItCannotBe)
{
    m_Document.m_Variables["%AppFolder%"] = "C:\\App";
    // The variable in the file has a value in the document, yet it must appear unexpanded, which
    // shows that file text is taken literally.
    const CTempTextFile file("licence-screen.txt", "Licence for %AppFolder%");
    auto& text = Ctrl<CTSYCtrlScrollingText>(400);
    // Switches the control from its own message to a file. The path comes from the message table
    // and is still empty, so the error text quotes an empty name.
    text.m_SpecifyType = 0;
    LayOut();
    EXPECT_STREQ(text.GetText(), "Error: The specified file: '' could not be found.");
    SetText("IDS_CTRL_SCROLLTEXT_FILE", file.Path());
    LayOut();
    EXPECT_STREQ(text.GetText(), "Licence for %AppFolder%");
}

TEST_F(LicenseScreenTest, AnXmlScreenWithoutCheckedKeepsTheValue)
{
    CXMLDocument doc("<Root><Screen><Type>125</Type><Name>L</Name></Screen></Root>");
    RewindToRoot(doc);
    // A value other than the initial 0, so that a reading that reset it would be noticed.
    m_Screen.m_Checked = 3;
    ASSERT_TRUE(m_Screen.ReadXML(doc, FALSE));
    EXPECT_EQ(m_Screen.m_Checked, 3);
}
