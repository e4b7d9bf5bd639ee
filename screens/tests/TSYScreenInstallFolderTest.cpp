/*
 * Checks a screen that asks for a folder through an edit field with a browse button beside it,
 * stacked between texts above and two space texts below. The layout starts from natural gaps,
 * narrows them when the area is low, and then shortens the texts while the edit field keeps its
 * height. The remaining tests cover the variable the screen passes on to its edit field, and how
 * that name is saved and read. Short one-line texts set before each test keep the pixel sums
 * simple.
 */
#include "screens/TSYScreenInstallFolder.h"

#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/KindFixture.h"

#include <gtest/gtest.h>

namespace {

class InstallFolderScreenTest : public KindFixtureT<CTSYScreenInstallFolder> {
protected:
    // One-line texts, lines 10 high: edit fields 20 high, the browse button 76 wide.
    void SetUp() override
    {
        KindFixtureT::SetUp();
        UseTextLine(10);
        SetText("IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS", "Top");
        SetText("IDS_CTRL_STATICTEXT_LABEL_01", "Label");
        SetText("IDS_CTRL_STATICTEXT_SPACEREQUIRED", "Req");
        SetText("IDS_CTRL_STATICTEXT_SPACEAVAILABLE", "Avail");
    }
    // Works only for an ID the screen holds, since the result of the search is used at once.
    CRect Rect(int nID) { return m_Screen.FindControlByID(nID)->GetRect(); }
};

}  // namespace

TEST_F(InstallFolderScreenTest, ANewScreenHasTheFolderEditBoundToAppFolder)
{
    EXPECT_STREQ(m_Screen.m_Variable, "%AppFolder%");
    auto& edit = Ctrl<CTSYCtrlEditField>(801);
    EXPECT_STREQ(edit.m_Variable, "%AppFolder%");
    EXPECT_FALSE(edit.m_VertScroll);
    EXPECT_EQ(edit.m_MaskReturnMode, 1);
    EXPECT_FALSE(Ctrl<CTSYCtrlButton>(110).m_FTButton);
    for (auto [nID, nTab] : {std::pair{203, 1}, {211, 2}, {801, 3}, {110, 4}, {208, 5}, {207, 6}})
        EXPECT_EQ(m_Screen.FindControlByID(nID)->m_TabOrder, nTab) << nID;
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_BROWSE"), "Change...");
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_LABEL_01"), "Label");
    m_Document.m_Variables["%AppFolder%"] = "C:\\Program Files\\Widget";
    // The screen's variable name reaches the edit field with the layout. This new name has no
    // value in the document, and the field still shows the folder stored under %AppFolder%.
    m_Screen.m_Variable = "%MyFolder%";
    LayOut();
    EXPECT_STREQ(edit.GetText(), "C:\\Program Files\\Widget");
    EXPECT_STREQ(edit.m_Variable, "%MyFolder%");
}

TEST_F(InstallFolderScreenTest, TheNaturalColumnStacksTheTextsEditAndButton)
{
    // The gaps in a high area are 30 below the top text, 5 below the label, 45 below the edit
    // field and 10 between the last two texts. The button takes 76 at the right, so the field ends
    // 5 before 324. At 22 high the button is centred on the 20 of the field and sticks out one
    // pixel above and below.
    LayOutArea(CRect(0, 0, 400, 400));
    EXPECT_EQ(Rect(203), CRect(0, 0, 400, 10));
    EXPECT_EQ(Rect(211), CRect(0, 40, 400, 50));
    EXPECT_EQ(Rect(801), CRect(0, 55, 319, 75));
    EXPECT_EQ(Rect(110), CRect(324, 54, 400, 76));
    EXPECT_EQ(Rect(208), CRect(0, 120, 400, 130));
    EXPECT_EQ(Rect(207), CRect(0, 140, 400, 150));
}

TEST_F(InstallFolderScreenTest, HiddenPartsGiveUpTheirPlaces)
{
    Ctrl<CTSYCtrlStaticText>(208).m_Visible = FALSE;
    Ctrl<CTSYCtrlButton>(110).m_Visible = FALSE;
    LayOutArea(CRect(0, 0, 400, 400));
    EXPECT_EQ(Rect(801), CRect(0, 55, 400, 75));
    // A hidden control still gets a rectangle, but an empty one, so nothing is left over from an
    // earlier layout and its gap is not counted.
    EXPECT_EQ(Rect(110), CRect(400, 55, 400, 55));
    EXPECT_EQ(Rect(208), CRect(0, 75, 400, 75));
    EXPECT_EQ(Rect(207), CRect(0, 120, 400, 130));  // 45 below the edit field
}

TEST_F(InstallFolderScreenTest, TheBrowseButtonTakesAtMostHalfTheWidth)
{
    // The button wants 76, but half of 100 is 50. The edit field then ends at 50 - 5 = 45.
    LayOutArea(CRect(0, 0, 100, 400));
    EXPECT_EQ(Rect(110), CRect(50, 54, 100, 76));
    EXPECT_EQ(Rect(801).right, 45);
}

TEST_F(InstallFolderScreenTest, InALowAreaTheGapsNarrowBeforeAnyTextIsShortened)
{
    // The natural column needs 150. Every gap is down to 5 here, and the button's top lines up
    // with the edit field instead of standing a pixel above it.
    LayOutArea(CRect(0, 0, 400, 100));
    EXPECT_EQ(Rect(203), CRect(0, 0, 400, 10));
    EXPECT_EQ(Rect(211), CRect(0, 15, 400, 24));  // gaps at 5; the label lost one pixel
    EXPECT_EQ(Rect(801), CRect(0, 29, 319, 49));
    EXPECT_EQ(Rect(110), CRect(324, 29, 400, 51));
    EXPECT_EQ(Rect(208), CRect(0, 54, 400, 64));
    EXPECT_EQ(Rect(207), CRect(0, 69, 400, 79));
}

TEST_F(InstallFolderScreenTest, TheTopTextIsNeverShortenedBelowSixtyPercentOfTheAvailableHeight)
{
    // A line of 400 pixels takes 66 characters of 6 pixels, so this text would naturally be 100
    // high.
    SetText("IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS", std::string(10 * 66, 't').c_str());  // 10 lines
    LayOutArea(CRect(0, 0, 400, 60));  // 35 pixels beside the edit field
    // 60 percent of the 35 is 21, which the top text keeps. The other three texts share the
    // remaining 14 as 4, 4 and 6.
    EXPECT_EQ(Rect(203), CRect(0, 0, 400, 21));
    EXPECT_EQ(Rect(211), CRect(0, 26, 400, 30));
    EXPECT_EQ(Rect(801), CRect(0, 35, 319, 55));
    EXPECT_EQ(Rect(208), CRect(0, 60, 400, 64));
    EXPECT_EQ(Rect(207), CRect(0, 69, 400, 75));
}

TEST_F(InstallFolderScreenTest, AnAreaLowerThanTheEditFieldGivesItTheWholeArea)
{
    // 20 pixels is just the height of the edit field. It takes the full width as well, and the
    // texts collapse to zero height at the upper and lower edge.
    LayOutArea(CRect(0, 0, 400, 20));
    EXPECT_EQ(Rect(801), CRect(0, 0, 400, 20));
    EXPECT_EQ(Rect(203), CRect(0, 0, 400, 0));
    EXPECT_EQ(Rect(211), CRect(0, 0, 400, 0));
    EXPECT_EQ(Rect(208), CRect(0, 20, 400, 20));
    EXPECT_EQ(Rect(207), CRect(0, 20, 400, 20));
}

TEST_F(InstallFolderScreenTest, VariableTravelsInBothFormsAndAMissingElementKeepsIt)
{
    m_Screen.m_Variable = "%Dest%";
    EXPECT_NE(ScreenXML(m_Screen).find("<Variable>%Dest%</Variable>"), std::string::npos);
    auto pRead = ReadBackXML(m_Screen);
    ASSERT_NE(pRead, nullptr);
    EXPECT_STREQ(static_cast<CTSYScreenInstallFolder&>(*pRead).m_Variable, "%Dest%");
    // The binary form ends with a 32-bit 1, then the string as a length byte, 6, and its six
    // characters: 11 bytes in all.
    Bytes tail = Int32Bytes({1});
    tail.push_back(6);
    for (char ch : std::string("%Dest%"))
        tail.push_back(static_cast<BYTE>(ch));
    EXPECT_EQ(TailBytes(m_Screen, tail.size()), tail);
    EXPECT_STREQ(static_cast<CTSYScreenInstallFolder&>(*ReadBackBinary(m_Screen)).m_Variable, "%Dest%");

    // This XML has no Variable element, so the name given at construction has to survive the
    // reading.
    CXMLDocument doc("<Root><Screen><Type>110</Type><Name>F</Name></Screen></Root>");
    RewindToRoot(doc);
    CTSYScreenInstallFolder fresh;
    ASSERT_TRUE(fresh.ReadXML(doc, FALSE));
    EXPECT_STREQ(fresh.m_Variable, "%AppFolder%");
}
