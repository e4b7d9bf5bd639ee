/*
 * Checks a screen that asks for a shortcut folder in a combo box and offers two radio buttons, one
 * per user and one for all users. Layout stacks the top text, the label, the combo box and the
 * radio buttons, and copies the screen's variable name into the combo box. The layout tests lower
 * the area step by step to show which parts give way first. The others cover the project's user
 * profile and the stored forms.
 */
#include "screens/TSYScreenSelectShortcutFolder.h"

#include "screens/ScreenKindSettings.h"
#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYCtrlRadioButton.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/KindFixture.h"

#include <gtest/gtest.h>

namespace {

// A fake document that also carries project settings, so that a screen can find a user profile. In
// the test that uses it, profile 1 leads to all users and 0 to the current user only.
class CSettingsDocument : public CFakeScreenDocument, public IScreenKindSettings {
public:
    int GetUserProfile() const override { return m_nUserProfile; }
    CString GetCtrlIDsFilePath() const override { return CString(); }
    int m_nUserProfile = 1;
};

class ShortcutFolderScreenTest : public KindFixtureT<CTSYScreenSelectShortcutFolder> {
protected:
    void SetUp() override
    {
        KindFixtureT::SetUp();
        UseTextLine(10);
        SetText("IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS", "Top");
        SetText("IDS_CTRL_STATICTEXT_LABEL_01", "Label");
        SetText("IDS_CTRL_RADIOBTN_PERUSER", "Me");
        SetText("IDS_CTRL_RADIOBTN_ALLUSERS", "All");
    }
    CRect Rect(int nID) { return m_Screen.FindControlByID(nID)->GetRect(); }
    // Gives the expected right edge of a radio button. The ideal width can serve as the edge
    // because the areas used here begin at x = 0.
    int IdealRight(int nID) { return Ctrl<CTSYCtrlRadioButton>(nID).GetIdealSize(&m_Canvas, &m_Screen).cx; }
};

}  // namespace

TEST_F(ShortcutFolderScreenTest, ANewScreenBindsItsComboBoxToTheFolderVariable)
{
    EXPECT_STREQ(m_Screen.m_NameVariable, "%AppShortcutFolderName%");
    auto& combo = Ctrl<CTSYCtrlComboBox>(501);
    EXPECT_TRUE(combo.m_ShowShortcutFolders);
    EXPECT_TRUE(combo.m_PerUser);  // no project settings: the current user only
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(600).m_TabOrder, 35);
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(601).m_TabOrder, 40);
    EXPECT_TRUE(Ctrl<CTSYCtrlRadioButton>(600).m_Group);
    EXPECT_EQ(Ctrl<CTSYCtrlRadioButton>(601).m_EndID, 601);
    EXPECT_TRUE(Ctrl<CTSYCtrlStaticText>(211).GetMnemonicProcessing());
    EXPECT_EQ(Text("IDS_CTRL_COMBOBOX_SHORTCUTFOLDERS"), "%AppShortcutFolderName%");
    m_Screen.m_NameVariable = "%Folder%";
    // Layout overwrites the combo box's own variable, so a lasting change has to be made in
    // m_NameVariable.
    combo.m_Variable = "changed";
    LayOut();
    EXPECT_STREQ(combo.m_Variable, "%Folder%");
}

TEST_F(ShortcutFolderScreenTest, PerUserFollowsTheProjectsUserProfile)
{
    CSettingsDocument document;
    // The document is not passed in and the profile is taken up during construction, so the
    // document has to exist first and each profile value needs a screen of its own.
    CTSYScreenSelectShortcutFolder allUsers;
    EXPECT_FALSE(static_cast<CTSYCtrlComboBox*>(allUsers.FindControlByID(501))->m_PerUser);
    document.m_nUserProfile = 0;
    CTSYScreenSelectShortcutFolder currentUser;
    EXPECT_TRUE(static_cast<CTSYCtrlComboBox*>(currentUser.FindControlByID(501))->m_PerUser);
}

TEST_F(ShortcutFolderScreenTest, InAnAmpleAreaTheColumnKeepsItsNaturalGaps)
{
    // The gaps are 30, 5, 45 and 5; the texts are 10 high, the combo box 20 and a radio button 12.
    LayOutArea(CRect(0, 0, 400, 400));
    EXPECT_EQ(Rect(203), CRect(0, 0, 400, 10));
    EXPECT_EQ(Rect(211), CRect(0, 40, 400, 50));
    EXPECT_EQ(Rect(501), CRect(0, 55, 400, 75));
    EXPECT_EQ(Rect(600), CRect(0, 120, IdealRight(600), 132));
    EXPECT_EQ(Rect(601), CRect(0, 137, IdealRight(601), 149));
}

TEST_F(ShortcutFolderScreenTest, RadioButtonsAreAsWideAsTheyNeedWithinTheArea)
{
    SetText("IDS_CTRL_RADIOBTN_PERUSER", std::string(100, 'x').c_str());
    LayOutArea(CRect(0, 0, 200, 400));
    EXPECT_EQ(Rect(600).Width(), 200);
    // When the canvas cannot measure, a radio button falls back to a width of 10.
    m_Canvas.m_bCannotMeasure = true;
    LayOutArea(CRect(0, 0, 200, 400));
    EXPECT_EQ(Rect(601).Width(), 10);
}

TEST_F(ShortcutFolderScreenTest, InALowAreaTheGapsShrinkFirstThenTheRadioButtons)
{
    // The gaps of 30 and 45 drop to 5 and each radio button loses a pixel, from 12 to 11, while
    // the texts and the combo box keep their heights.
    LayOutArea(CRect(0, 0, 400, 100));
    EXPECT_EQ(Rect(203), CRect(0, 0, 400, 10));
    EXPECT_EQ(Rect(211), CRect(0, 15, 400, 25));
    EXPECT_EQ(Rect(501), CRect(0, 30, 400, 50));
    EXPECT_EQ(Rect(600), CRect(0, 55, IdealRight(600), 66));
    EXPECT_EQ(Rect(601), CRect(0, 71, IdealRight(601), 82));
}

TEST_F(ShortcutFolderScreenTest, AnAreaLowerThanTheComboBoxGivesItTheWholeArea)
{
    // The combo box wants 20 and gets the 15 there are. The texts above it collapse to height zero
    // at the top, and the first radio button starts at the lower edge.
    LayOutArea(CRect(0, 0, 400, 15));
    EXPECT_EQ(Rect(501), CRect(0, 0, 400, 15));
    EXPECT_EQ(Rect(203), CRect(0, 0, 400, 0));
    EXPECT_EQ(Rect(211), CRect(0, 0, 400, 0));
    EXPECT_EQ(Rect(600).top, 15);
    EXPECT_EQ(Rect(601).Height(), 0);
}

TEST_F(ShortcutFolderScreenTest, NameVariableTravelsInBothForms)
{
    m_Screen.m_NameVariable = "%Menu%";
    EXPECT_NE(ScreenXML(m_Screen).find("<NameVariable>%Menu%</NameVariable>"), std::string::npos);
    EXPECT_STREQ(static_cast<CTSYScreenSelectShortcutFolder&>(*ReadBackXML(m_Screen)).m_NameVariable, "%Menu%");
    Bytes tail = Int32Bytes({1});
    tail.push_back(6);
    for (char ch : std::string("%Menu%"))
        tail.push_back(static_cast<BYTE>(ch));
    EXPECT_EQ(TailBytes(m_Screen, tail.size()), tail);
    EXPECT_STREQ(static_cast<CTSYScreenSelectShortcutFolder&>(*ReadBackBinary(m_Screen)).m_NameVariable, "%Menu%");
}
