#include "screens/TSYCtrlComboBox.h"

#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

namespace {

class CtrlComboBoxTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_Combo.SetID(502);
    }
    CFakeCtrlWindow* Create()
    {
        EXPECT_TRUE(m_Combo.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
        return m_Canvas.FindWindow(502);
    }
    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        for (const CString& strItem : m_Combo.GetItems())
            items.emplace_back(static_cast<const char*>(strItem));
        return items;
    }

    CTSYCtrlComboBox m_Combo;
};

}  // namespace

TEST(CtrlComboBoxFormsTest, DefaultsXmlAndArchiveCarryTheSixFields)
{
    CTSYCtrlComboBox combo;
    EXPECT_EQ(combo.GetType(), CTRL_TYPE_COMBO_BOX);
    EXPECT_FALSE(combo.m_ShowShortcutFolders);
    EXPECT_TRUE(combo.m_PerUser);
    EXPECT_FALSE(combo.m_Sorted);
    EXPECT_EQ(combo.m_Lines, 4);
    EXPECT_EQ(combo.m_ComboType, 1);
    EXPECT_EQ(combo.GetCurSel(), 0);

    combo.SetID(503);
    combo.m_Sorted = TRUE;
    combo.m_ShowShortcutFolders = TRUE;
    combo.m_PerUser = FALSE;
    combo.m_Variable = "%Folder%";
    combo.m_Lines = 9;
    combo.m_ComboType = 2;
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(combo.WriteXML(doc, FALSE));
    EXPECT_GE(doc.GetDocumentText().Find("<Sorted>1</Sorted>\r\n<ShowShortcutFolders>1</ShowShortcutFolders>\r\n"
                                         "<PerUser>0</PerUser>\r\n<Variable>%Folder%</Variable>\r\n<Lines>9</Lines>\r\n"
                                         "<ComboType>2</ComboType>\r\n</Control>"),
              0);
    for (int nForm = 0; nForm < 2; ++nForm) {
        SCOPED_TRACE(nForm);
        CTSYCtrlComboBox read;
        if (nForm == 0) {
            CXMLDocument copy = Reparse(doc);
            ASSERT_TRUE(read.ReadXML(copy));
        } else {
            ASSERT_TRUE(ArchiveRoundTrip(combo, read));
        }
        EXPECT_EQ(read.GetID(), 503);
        EXPECT_TRUE(read.m_Sorted);
        EXPECT_TRUE(read.m_ShowShortcutFolders);
        EXPECT_FALSE(read.m_PerUser);
        EXPECT_STREQ(read.m_Variable, "%Folder%");
        EXPECT_EQ(read.m_Lines, 9);
        EXPECT_EQ(read.m_ComboType, 2);
    }
}

TEST_F(CtrlComboBoxTest, ItemsComeFromLinesAndSortByBytesWithTheirValues)
{
    m_Combo.SetItemsText("b\r\nB;;2\r\na\r\n");
    EXPECT_EQ(Items(), (std::vector<std::string>{"b", "B;;2", "a", ""}));
    m_Combo.m_Sorted = TRUE;
    m_Combo.SetItemsText("b\r\nB;;2\r\na");
    EXPECT_EQ(Items(), (std::vector<std::string>{"B;;2", "a", "b"}));
    m_Combo.SetItemsText("");
    EXPECT_TRUE(Items().empty());
}

TEST_F(CtrlComboBoxTest, MessageIdsAreTheDefaultAndTheItems)
{
    m_Combo.AddMessageIDs(&m_Screen);
    EXPECT_EQ(Text("IDS_CTRL_COMBOBOX_01_DEFAULT"), "");
    EXPECT_EQ(Text("IDS_CTRL_COMBOBOX_01_ITEMS"), "");
    SetText("IDS_CTRL_COMBOBOX_01_DEFAULT", "Two");
    SetText("IDS_CTRL_COMBOBOX_01_ITEMS", "One\r\nTwo %ProductName%");
    m_Combo.UpdateTexts(m_Screen.GetLanguageManager());
    EXPECT_STREQ(m_Combo.GetText(FALSE), "Two");
    EXPECT_EQ(Items(), (std::vector<std::string>{"One", "Two Widget"}));
    m_Combo.RemoveMessageIDs(&m_Screen);
    EXPECT_EQ(Text("IDS_CTRL_COMBOBOX_01_DEFAULT"), "<missing>");
    EXPECT_EQ(Text("IDS_CTRL_COMBOBOX_01_ITEMS"), "<missing>");
}

TEST_F(CtrlComboBoxTest, AMissingItemsIdGivesOneItemNamedLikeTheId)
{
    m_Combo.UpdateTexts(m_Screen.GetLanguageManager());
    EXPECT_EQ(Items(), (std::vector<std::string>{"IDS_CTRL_COMBOBOX_01_ITEMS"}));
}

TEST_F(CtrlComboBoxTest, TheWindowShowsTextsKeepsValuesAndGivesThemBack)
{
    m_Combo.SetItemsText("A;;1\r\nB");
    CFakeCtrlWindow* pWnd = Create();
    ASSERT_EQ(pWnd->GetItemCount(), 2);
    EXPECT_STREQ(pWnd->GetItemText(0), "A");
    EXPECT_NE(pWnd->GetItemData(0), 0u);
    EXPECT_EQ(pWnd->GetItemData(1), 0u);
    EXPECT_EQ(pWnd->m_nCurSel, 0);  // empty text and selection 0: the first item
    EXPECT_EQ(pWnd->m_nDropDownLines, 4);
    EXPECT_TRUE(pWnd->m_bEditSelectionCleared);
    EXPECT_EQ(pWnd->m_Spec.dwStyle, WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN);
    pWnd->AddItem("C;x");
    m_Combo.DestroyWnd();
    EXPECT_EQ(Items(), (std::vector<std::string>{"A;;1", "B", "C;x"}));
}

TEST_F(CtrlComboBoxTest, TheDefaultTextIsSelectedAddedWhenMissingAndALaterEqualItemWins)
{
    m_Combo.SetItemsText("same\r\nother\r\nSAME");
    m_Combo.SetText("Same");
    CFakeCtrlWindow* pWnd = Create();
    EXPECT_EQ(pWnd->m_nCurSel, 2);
    m_Combo.SetText("new");
    pWnd = Create();
    EXPECT_EQ(pWnd->GetItemCount(), 4);
    EXPECT_STREQ(pWnd->GetItemText(pWnd->m_nCurSel), "new");
}

TEST_F(CtrlComboBoxTest, ComboTypesOtherThanOneGiveADropDownListAndSortedAddsTheSortStyle)
{
    for (int nType : {0, 2}) {
        SCOPED_TRACE(nType);
        m_Combo.m_ComboType = nType;
        m_Combo.m_Sorted = TRUE;
        EXPECT_EQ(Create()->m_Spec.dwStyle, WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_SORT | CBS_DROPDOWNLIST);
    }
}

TEST_F(CtrlComboBoxTest, SelectionAndItemOperationsWithAndWithoutAWindow)
{
    EXPECT_EQ(m_Combo.AddString("x"), -1);
    EXPECT_EQ(m_Combo.InsertString(1, "x"), -1);
    m_Combo.SetCurSel(3);
    EXPECT_EQ(m_Combo.GetCurSel(), 3);
    m_Combo.SetItemsText("a\r\nb\r\nc");
    CFakeCtrlWindow* pWnd = Create();
    EXPECT_EQ(pWnd->m_nCurSel, 2);  // selection 3, 1-based
    EXPECT_EQ(m_Combo.AddString("d"), 4);
    EXPECT_EQ(m_Combo.InsertString(1, "first"), 1);
    m_Combo.SetCurSel(1);
    EXPECT_EQ(pWnd->m_nCurSel, 0);
    EXPECT_STREQ(m_Combo.GetText(TRUE), "first");
    m_Combo.SetCurSel(-1);
    EXPECT_EQ(m_Combo.GetCurSel(), -1);
    m_Combo.ResetContent();
    EXPECT_EQ(pWnd->GetItemCount(), 0);
}
