/*
 * Tests the combo boxes screen, where one number stands for a label and a combo box that are
 * placed, hidden and restored together. Number n owns label 211 + n, combo box 502 + n and three
 * texts numbered n + 1: the prompt, the default and the item list. The tests follow these pairs
 * through layout, removal and saving, and end with a stored list that is longer than the screen
 * can take.
 */
#include "screens/TSYScreenComboBoxes.h"

#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/ItemKindFixture.h"

#include <gtest/gtest.h>

namespace {

// Texts 10 high, combo boxes 20: an item takes 10 + 10 + 5 + 20 = 45 pixels.
class ComboBoxesScreenTest : public ItemKindFixtureT<CTSYScreenComboBoxes, 211, 502> {};

}  // namespace

TEST_F(ComboBoxesScreenTest, ANewScreenHasFourHiddenItemsEachALabelAndACombo)
{
    // Four labels, four combo boxes and the top and bottom texts make 10. The pairs take tab
    // orders 1 to 8, so the bottom text gets 9.
    EXPECT_EQ(m_Screen.GetControlList().GetCount(), 4 + 10);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).m_TabOrder, 9);
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const auto& label = Ctrl<CTSYCtrlStaticText>(211 + n);
        const auto& combo = Ctrl<CTSYCtrlComboBox>(502 + n);
        EXPECT_EQ(label.m_TabOrder, 1 + 2 * n);
        EXPECT_EQ(combo.m_TabOrder, 2 + 2 * n);
        // One check covers the four flags, so a failure tells the item through SCOPED_TRACE but
        // not which flag was set.
        EXPECT_FALSE(label.m_Visible || label.m_Enabled || combo.m_Visible || combo.m_Enabled);
        EXPECT_TRUE(label.GetMnemonicProcessing());
        // Each doubled percent sign prints a single one, so the first name is %ComboVar01%.
        EXPECT_STREQ(combo.m_Variable, FormatKindID("%%ComboVar%.2d%%", n + 1));
    }
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_LABEL_04"), "Prompt 04:");
    EXPECT_EQ(Text("IDS_CTRL_COMBOBOX_04_DEFAULT"), "");
    EXPECT_EQ(Text("IDS_CTRL_COMBOBOX_04_ITEMS"), "");
    CTSYScreenComboBoxes fresh;
    CTSYLanguageFile table;
    fresh.SetDefaultMessages(table);
    EXPECT_EQ(TableText(table, "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS"), "Please make your selections below:");
}

TEST_F(ComboBoxesScreenTest, ItemsStandInOneColumnUnderTheTopText)
{
    Use({3, 0});
    // The line break separates the entries, so this text gives the combo box two items. Both texts
    // are set before LayOutArea, and the control is read only after it.
    SetText("IDS_CTRL_COMBOBOX_04_ITEMS", "Red\r\nGreen");
    SetText("IDS_CTRL_COMBOBOX_04_DEFAULT", "Green");
    LayOutArea(CRect(0, 0, 300, 300));
    // Number 3 is first in the list and so on top. Its label takes 20 to 30 and, after a gap of 5,
    // its combo box 35 to 55; the next label follows 10 lower at 65.
    EXPECT_EQ(Rect(214), CRect(0, 20, 300, 30));
    EXPECT_EQ(Rect(505), CRect(0, 35, 300, 55));
    EXPECT_EQ(Rect(211), CRect(0, 65, 300, 75));
    EXPECT_EQ(Rect(502), CRect(0, 80, 300, 100));
    EXPECT_EQ(Rect(204), CRect(0, 290, 300, 300));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(214).m_TabOrder, 1);
    EXPECT_EQ(Ctrl<CTSYCtrlComboBox>(505).m_TabOrder, 2);
    EXPECT_EQ(Ctrl<CTSYCtrlComboBox>(502).m_TabOrder, 4);
    EXPECT_STREQ(Ctrl<CTSYCtrlStaticText>(214).GetText(), "Prompt 04:");
    EXPECT_EQ(Ctrl<CTSYCtrlComboBox>(505).GetItems().size(), 2u);
    EXPECT_STREQ(Ctrl<CTSYCtrlComboBox>(505).GetText(FALSE), "Green");
}

TEST_F(ComboBoxesScreenTest, AnItemBelowTheAreaIsHiddenWithTheBottomText)
{
    Use({0, 1});
    // Two items need 2 * 45 = 90 pixels, so the second cannot fit into 60 even when the top text
    // takes no height.
    LayOutArea(CRect(0, 0, 300, 60));
    EXPECT_EQ(Rect(203), CRect(0, 0, 300, 0));  // the top text gave up its height
    EXPECT_TRUE(Ctrl<CTSYCtrlComboBox>(502).m_Visible);
    EXPECT_FALSE(Ctrl<CTSYCtrlComboBox>(503).m_Visible);
    EXPECT_FALSE(Ctrl<CTSYCtrlStaticText>(212).m_Visible);
    EXPECT_FALSE(Ctrl<CTSYCtrlStaticText>(204).m_Visible);
}

TEST_F(ComboBoxesScreenTest, RemovingANumberRestoresItsLabelAndComboBox)
{
    Use({0, 1, 2});
    // One control of the pair is disabled and the other edited, to show that removing the number
    // restores both.
    Ctrl<CTSYCtrlComboBox>(503).m_Enabled = FALSE;
    Ctrl<CTSYCtrlStaticText>(212).SetText("edited");
    m_Screen.RemoveItemIndex(1);
    EXPECT_EQ(m_Screen.GetItems().GetUsed(), (std::vector<int>{0, 2}));
    EXPECT_EQ(m_Screen.GetItems().GetAt(2), kEmptySlot);
    EXPECT_STREQ(Ctrl<CTSYCtrlStaticText>(212).GetText(), "Prompt 02:");
    EXPECT_TRUE(Ctrl<CTSYCtrlComboBox>(503).m_Enabled);
    // With 0 and 2 in use, 1 is the lowest number free again. Adding it and then 3 fills the list.
    EXPECT_EQ(m_Screen.GetItems().GetFreeNumber(), 1);
    EXPECT_TRUE(m_Screen.AddItemIndex(1));
    EXPECT_TRUE(m_Screen.AddItemIndex(3));
    EXPECT_FALSE(m_Screen.AddItemIndex(3));  // four are the most
}

TEST_F(ComboBoxesScreenTest, SavingKeepsOnlyTheTextsOfUsedItemsInTheFile)
{
    Use({2});
    SetText("IDS_CTRL_COMBOBOX_03_ITEMS", "A\r\nB");
    const std::string strXML = ScreenXML(m_Screen);
    // All three texts of a used item must be saved; the streamed name tells which one is absent
    // when a check fails.
    for (const char* pszKept :
         {"IDS_CTRL_STATICTEXT_LABEL_03", "IDS_CTRL_COMBOBOX_03_DEFAULT", "IDS_CTRL_COMBOBOX_03_ITEMS"})
        EXPECT_NE(strXML.find(pszKept), std::string::npos) << pszKept;
    for (const char* pszDropped :
         {"IDS_CTRL_STATICTEXT_LABEL_01", "IDS_CTRL_COMBOBOX_01_DEFAULT", "IDS_CTRL_COMBOBOX_04_ITEMS"})
        EXPECT_EQ(strXML.find(pszDropped), std::string::npos) << pszDropped;
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_LABEL_01"), "Prompt 01:");
    // The edited item list must come through the save unchanged, line break included.
    EXPECT_EQ(Text("IDS_CTRL_COMBOBOX_03_ITEMS"), "A\r\nB");
}

TEST_F(ComboBoxesScreenTest, TheItemListTravelsInBothForms)
{
    Use({3, 1});
    EXPECT_NE(ScreenXML(m_Screen).find("<NumComboBoxes>2</NumComboBoxes>\r\n<ComboBox0>3</ComboBox0>\r\n"
                                       "<ComboBox1>1</ComboBox1>\r\n<Events>"),
              std::string::npos);
    // The 16 bytes end with the count 2 and the numbers 3 and 1 in list order. This screen has no
    // size or column fields after the list, which is why <Events> follows directly in the XML.
    EXPECT_EQ(TailBytes(m_Screen, 16), Int32Bytes({1, 2, 3, 1}));
    for (const auto& pRead : {ReadBackXML(m_Screen), ReadBackBinary(m_Screen)}) {
        ASSERT_NE(pRead, nullptr);
        // static_cast does not check the type, so this relies on both readers giving back a combo
        // boxes screen.
        EXPECT_EQ(static_cast<const CTSYScreenComboBoxes&>(*pRead).GetItems().GetUsed(), (std::vector<int>{3, 1}));
    }
    // The count claims 9 and five entries are present. Reading stops after the fourth, so the list
    // becomes 1, 2, 3, 0 and the read still succeeds.
    CXMLDocument doc("<Root><Screen><Type>140</Type><Name>C</Name><NumComboBoxes>9</NumComboBoxes>"
                     "<ComboBox0>1</ComboBox0><ComboBox1>2</ComboBox1><ComboBox2>3</ComboBox2><ComboBox3>0</ComboBox3>"
                     "<ComboBox4>1</ComboBox4></Screen></Root>");
    RewindToRoot(doc);
    CTSYScreenComboBoxes read;
    ASSERT_TRUE(read.ReadXML(doc, FALSE));
    EXPECT_EQ(read.GetItems().GetUsed(), (std::vector<int>{1, 2, 3, 0}));  // at most four
}
