/*
 * Checks a screen with 32 numbered item slots, each made of a label, an edit field and a button
 * that exist from the start but stay hidden until the slot is used. Use marks slots as used, the
 * layout flows those items into rows of four columns between a top and a bottom text, and saving
 * writes just the used slots with their messages. The expected rectangles follow from fixed line
 * and field heights, so a changed gap or column rule shows up as exact pixel differences.
 */
#include "screens/TSYScreenEditFields.h"

#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/ItemKindFixture.h"

#include <gtest/gtest.h>

namespace {

// Lines of 10 pixels, edit fields 20 high; in an area 415 wide the columns are 100 wide at 0, 105, 210, 315.
class EditFieldsScreenTest : public ItemKindFixtureT<CTSYScreenEditFields, 211, 821> {
protected:
    // Slots count from 0 but message names count from 1: slot 3 has label 214, edit field 824 and
    // button 124, and its texts end in _04.
    CTSYCtrlStaticText& Label(int n) { return Ctrl<CTSYCtrlStaticText>(211 + n); }
    CTSYCtrlEditField& Edit(int n) { return Ctrl<CTSYCtrlEditField>(821 + n); }
    CTSYCtrlButton& Button(int n) { return Ctrl<CTSYCtrlButton>(121 + n); }
};

}  // namespace

TEST_F(EditFieldsScreenTest, ANewScreenHasNoItemsAndItsInstructionsOnly)
{
    // Four navigation buttons, then 32 slots of three controls plus the two instruction texts,
    // which makes 98.
    EXPECT_EQ(m_Screen.GetControlList().GetCount(), 4 + 98);
    EXPECT_EQ(m_Screen.GetItems().GetCount(), 0);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(203).m_TabOrder, 0);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).m_TabOrder, 97);
    // The first and last slots stand for the whole range. Tab orders run in threes between the
    // instructions: slot 31 has 94, 95 and 96, so the bottom text follows with 97.
    for (int k : {0, 31}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Label(k).m_TabOrder, 1 + 3 * k);
        EXPECT_EQ(Edit(k).m_TabOrder, 2 + 3 * k);
        EXPECT_EQ(Button(k).m_TabOrder, 3 + 3 * k);
        EXPECT_FALSE(Label(k).m_Visible || Edit(k).m_Visible || Button(k).m_Visible);
        EXPECT_TRUE(Button(k).m_Enabled);
        EXPECT_STREQ(Edit(k).m_Variable, k == 0 ? "%EditVar01%" : "%EditVar32%");
        EXPECT_EQ(Edit(k).m_SizeColumns, 4);
        EXPECT_TRUE(Edit(k).m_StartNewRow);
        EXPECT_EQ(Edit(k).m_MaskReturnMode, 1);
        EXPECT_FALSE(Edit(k).m_VertScroll);
    }
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_LABEL_07"), "Prompt 07:");
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_07"), "...");
    EXPECT_EQ(Text("IDS_CTRL_EDIT_MASK_PLACE_HOLDER_07"), "");
    LayOutArea(CRect(0, 0, 415, 300));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(203).GetRect(), CRect(0, 0, 415, 10));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).GetRect(), CRect(0, 290, 415, 300));  // anchored to the bottom
    // A separate screen and an empty table show the default wording itself, independent of the
    // texts the fixture's table holds.
    CTSYScreenEditFields fresh;
    CTSYLanguageFile table;
    fresh.SetDefaultMessages(table);
    EXPECT_EQ(TableText(table, "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS"), "Please provide the following information: ");
}

TEST_F(EditFieldsScreenTest, ItemsShareARowByTheirColumnsAndANewRowStartsWhenAsked)
{
    Use({0, 1, 2});
    // Two columns of 100 and the gap of 5 between them make an item 205 wide, so two such items
    // fill the 415 exactly.
    Edit(0).m_SizeColumns = 2;
    Edit(1).m_SizeColumns = 2;
    // A new edit field has this flag set, so it must be cleared for item 1 to stand beside item 0.
    // Item 2 keeps it and goes to the next row.
    Edit(1).m_StartNewRow = FALSE;
    Edit(2).m_SizeColumns = 2;
    LayOutArea(CRect(0, 0, 415, 400));
    EXPECT_EQ(Label(0).GetRect(), CRect(0, 15, 205, 25));
    EXPECT_EQ(Edit(0).GetRect(), CRect(0, 30, 205, 50));
    EXPECT_EQ(Label(1).GetRect(), CRect(210, 15, 415, 25));
    EXPECT_EQ(Edit(1).GetRect(), CRect(210, 30, 415, 50));
    EXPECT_EQ(Label(2).GetRect(), CRect(0, 55, 205, 65));  // a new row, though the first has room
    EXPECT_EQ(Edit(2).GetRect(), CRect(0, 70, 205, 90));
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(204).GetRect(), CRect(0, 390, 415, 400));
    // A row counts 40: label 10, gap 5, edit field 20 and the gap of 5 after it. Three items in
    // two rows therefore need 80. Without a canvas nothing can be measured and the height is 0.
    EXPECT_EQ(m_Screen.GetItemsHeight(&m_Canvas), 80);
    EXPECT_EQ(m_Screen.GetItemsHeight(nullptr), 0);
    // The tab order comes from the slot, 2 + 3 * 1, and not from the place in the row.
    EXPECT_EQ(Edit(1).m_TabOrder, 5);
}

TEST_F(EditFieldsScreenTest, AVisibleButtonEndsTheEditFieldFivePixelsToItsLeft)
{
    Use({0});
    LayOutArea(CRect(0, 0, 415, 400));
    // A hidden button takes no width from the edit field, although the layout still gives it a
    // rectangle at the right edge.
    EXPECT_EQ(Edit(0).GetRect(), CRect(0, 30, 415, 50));
    EXPECT_EQ(Button(0).GetRect(), CRect(375, 30, 415, 52));  // "..." measured: 18 + 2 + 20
    Button(0).m_Visible = TRUE;
    LayOutArea(CRect(0, 0, 415, 400));
    // The button starts at 375, and the gap of 5 ends the edit field at 370.
    EXPECT_EQ(Edit(0).GetRect().right, 370);
    SetText("IDS_CTRL_BUTTON_01", std::string(60, 'b').c_str());
    LayOutArea(CRect(0, 0, 415, 400));
    // Integer division gives 207 - 5 = 202, far less than the 60 characters would need.
    EXPECT_EQ(Button(0).GetRect().Width(), 415 / 2 - 5);  // at most half the field less 5
}

TEST_F(EditFieldsScreenTest, AnEditFieldShowsItsVariablesValueWhenTheProjectGivesOne)
{
    Use({0});
    // The message is what the field shows while its variable has no value. The value is looked up
    // during the layout, so a changed variable needs another LayOut to appear.
    SetText("IDS_CTRL_EDIT_01", "Your name");
    LayOut();
    EXPECT_STREQ(Edit(0).GetText(), "Your name");
    m_Document.m_Variables["%EditVar01%"] = "Ada";
    LayOut();
    EXPECT_STREQ(Edit(0).GetText(), "Ada");
}

TEST_F(EditFieldsScreenTest, RemovingAnItemRestoresItsControlsAndFreesItsNumber)
{
    Use({0, 3, 5});
    // Each part of the slot is changed first, so that the removal has something to restore.
    Label(3).SetText("edited");
    Edit(3).m_SizeColumns = 1;
    Edit(3).m_Variable = "%Other%";
    Button(3).m_Visible = TRUE;
    m_Screen.RemoveItemIndex(3);
    EXPECT_EQ(m_Screen.GetItems().GetUsed(), (std::vector<int>{0, 5}));
    EXPECT_STREQ(Label(3).GetText(), "Prompt 04:");
    // The label is visible after the removal, unlike the label of an unused slot on a new screen.
    // The button is hidden again.
    EXPECT_TRUE(Label(3).m_Visible);
    EXPECT_EQ(Edit(3).m_SizeColumns, 4);
    EXPECT_STREQ(Edit(3).m_Variable, "%EditVar04%");
    EXPECT_TRUE(Edit(3).m_Enabled);
    EXPECT_FALSE(Button(3).m_Visible);
    EXPECT_STREQ(Button(3).GetText(), "...");
    // The lowest free slot is returned, not the one freed last: with 0 and 5 in use that is 1,
    // although 3 has just been released.
    EXPECT_EQ(m_Screen.GetItems().GetFreeNumber(), 1);
    EXPECT_FALSE(m_Screen.IsItemUsed(3));
}

TEST_F(EditFieldsScreenTest, SavingWritesTheUsedNumbersAndOnlyTheirTexts)
{
    Use({0, 5});
    const std::string strXML = ScreenXML(m_Screen);
    // The element name carries the position in the used list and its content the slot number,
    // hence Edit1 holding 5. Matching the whole run of lines also pins the order and the place
    // just before the events.
    EXPECT_NE(strXML.find("<NumEditFields>2</NumEditFields>\r\n<Edit0>0</Edit0>\r\n<Edit1>5</Edit1>\r\n<Events>"),
              std::string::npos);
    // Slots 0 and 5 own the suffixes 01 and 06, so each text with another suffix must be absent
    // from the XML.
    for (const char* pszKept : {"IDS_CTRL_STATICTEXT_LABEL_01", "IDS_CTRL_EDIT_06", "IDS_CTRL_BUTTON_06",
                                "IDS_CTRL_EDIT_MASK_01", "IDS_CTRL_EDIT_MASK_PLACE_HOLDER_06"})
        EXPECT_NE(strXML.find(pszKept), std::string::npos) << pszKept;
    for (const char* pszDropped : {"IDS_CTRL_STATICTEXT_LABEL_02", "IDS_CTRL_EDIT_32", "IDS_CTRL_BUTTON_03",
                                   "IDS_CTRL_EDIT_MASK_04", "IDS_CTRL_EDIT_MASK_PLACE_HOLDER_05"})
        EXPECT_EQ(strXML.find(pszDropped), std::string::npos) << pszDropped;
    // The filter works on what is written only. The table in memory still has the texts of unused
    // slots after saving.
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_LABEL_02"), "Prompt 02:");
    EXPECT_EQ(Text("IDS_CTRL_EDIT_MASK_PLACE_HOLDER_32"), "");
    // Four 32-bit integers end the binary form; the last three are the count 2 and the used slots
    // 0 and 5.
    EXPECT_EQ(TailBytes(m_Screen, 16), Int32Bytes({1, 2, 0, 5}));
    for (const auto& pRead : {ReadBackXML(m_Screen), ReadBackBinary(m_Screen)}) {
        ASSERT_NE(pRead, nullptr);
        EXPECT_EQ(static_cast<const CTSYScreenEditFields&>(*pRead).GetItems().GetUsed(), (std::vector<int>{0, 5}));
    }
}

TEST_F(EditFieldsScreenTest, ItemsBelowTheAreaAreHiddenWithTheBottomText)
{
    Use({0, 1, 2, 3});
    // Rows are 40 apart, so the edit fields would end at 50, 90, 130 and 170. The last is well
    // below the area's 100.
    LayOutArea(CRect(0, 0, 415, 100));
    EXPECT_TRUE(Edit(0).m_Visible);
    EXPECT_FALSE(Edit(3).m_Visible);
    EXPECT_FALSE(Label(3).m_Visible);
    EXPECT_FALSE(Ctrl<CTSYCtrlStaticText>(204).m_Visible);
}

TEST_F(EditFieldsScreenTest, WhenNoItemFitsTheTopTextAndTheFirstLabelTakeTheArea)
{
    Use({4});
    // Below the top text and its gap only 15 to 30 remains, and the edit field would need 30 to
    // 50. The label of the first used slot, here 4, gets that remainder instead.
    LayOutArea(CRect(0, 0, 415, 30));
    EXPECT_FALSE(Edit(4).m_Visible);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(203).GetRect(), CRect(0, 0, 415, 10));
    EXPECT_EQ(Label(4).GetRect(), CRect(0, 15, 415, 30));
    EXPECT_TRUE(Label(4).m_Visible);
}

// An item without its button is not placed, so it takes no room from the top text either.
TEST_F(EditFieldsScreenTest, AnItemTheLayoutSkipsReservesNoRow)
{
    Use({0, 1});
    CTSYCtrlBase* pButton = m_Screen.FindControlByID(121 + 1);
    // The entry leaves the list before the control is deleted; otherwise the screen would keep a
    // dangling pointer.
    m_Screen.GetControlList().RemoveAt(m_Screen.GetControlList().Find(pButton));
    delete pButton;
    // 50 pixels hold exactly one item below the top text: 10 + 5 + 10 + 5 + 20. Room reserved for
    // the skipped item would leave too little for the first.
    LayOutArea(CRect(0, 0, 415, 50));
    EXPECT_EQ(m_Screen.GetItemsHeight(&m_Canvas), 40);
    EXPECT_EQ(Ctrl<CTSYCtrlStaticText>(203).GetRect(), CRect(0, 0, 415, 10));
    EXPECT_EQ(Label(0).GetRect(), CRect(0, 15, 415, 25));
    EXPECT_EQ(Edit(0).GetRect(), CRect(0, 30, 415, 50));
    EXPECT_TRUE(Edit(0).m_Visible);
}

TEST_F(EditFieldsScreenTest, AMissingInstructionTextEndsTheLayoutBeforeAnyText)
{
    Use({0});
    CTSYCtrlBase* pBottom = m_Screen.FindControlByID(204);
    m_Screen.GetControlList().RemoveAt(m_Screen.GetControlList().Find(pBottom));
    delete pBottom;
    LayOutArea(CRect(0, 0, 415, 300));
    // The reset puts message IDs in place of texts and a later step of the layout replaces them.
    // Seeing the ID here proves that the layout stopped between the two.
    EXPECT_STREQ(Label(0).GetText(), "IDS_CTRL_STATICTEXT_LABEL_01");  // still the text of the reset
}
