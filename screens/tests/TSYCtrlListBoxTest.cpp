#include "screens/TSYCtrlListBox.h"

#include "screens/ScreenCtrlMsg.h"
#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

namespace {

class CtrlListBoxTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_List.SetID(1400);
    }
    CFakeCtrlWindow* Create()
    {
        EXPECT_TRUE(m_List.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
        return m_Canvas.FindWindow(1400);
    }
    std::string Texts() const
    {
        std::string strTexts;
        for (int nPosition = 1; nPosition <= m_List.GetCount(); ++nPosition)
            strTexts += std::string(static_cast<const char*>(m_List.GetItem(nPosition).m_strText)) + "|";
        return strTexts;
    }

    CTSYCtrlListBox m_List;
};

}  // namespace

TEST(CtrlListBoxFormsTest, DefaultsXmlAndArchiveCarrySortedListTypeAndMultiSelect)
{
    CTSYCtrlListBox list;
    EXPECT_EQ(list.GetType(), CTRL_TYPE_LIST_BOX);
    EXPECT_FALSE(list.m_Sorted);
    EXPECT_FALSE(list.m_MultiSelect);
    EXPECT_EQ(list.m_ListType, 0);
    list.SetID(1401);
    list.m_Sorted = TRUE;
    list.m_MultiSelect = TRUE;
    list.m_ListType = 1;
    list.SetItemsText("kept out of both forms");
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(list.WriteXML(doc, FALSE));
    EXPECT_GE(doc.GetDocumentText().Find("<Sorted>1</Sorted>\r\n<ListType>1</ListType>\r\n<MultiSelect>1</MultiSelect>"
                                         "\r\n</Control>"),
              0);
    EXPECT_LT(doc.GetDocumentText().Find("kept"), 0);
    for (int nForm = 0; nForm < 2; ++nForm) {
        SCOPED_TRACE(nForm);
        CTSYCtrlListBox read;
        if (nForm == 0) {
            CXMLDocument copy = Reparse(doc);
            ASSERT_TRUE(read.ReadXML(copy));
        } else {
            ASSERT_TRUE(ArchiveRoundTrip(list, read));
        }
        EXPECT_EQ(read.GetID(), 1401);
        EXPECT_TRUE(read.m_Sorted);
        EXPECT_TRUE(read.m_MultiSelect);
        EXPECT_EQ(read.m_ListType, 1);
        EXPECT_EQ(read.GetCount(), 0);
    }
}

TEST_F(CtrlListBoxTest, ItemsKeepTheirStatesByPositionAcrossALanguageChange)
{
    m_List.SetItemsText("one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(Texts(), "one|two|three||");
    CTSYListBoxItem second = m_List.GetItem(2);
    second.m_bSelected = TRUE;
    m_List.SetItem(2, second, FALSE);
    CTSYListBoxItem third = m_List.GetItem(3);
    third.m_bChecked = TRUE;
    m_List.SetItem(3, third, FALSE);
    m_List.SetItemsText("eins\r\nzwei\r\ndrei");
    EXPECT_EQ(Texts(), "eins|zwei|drei|");
    EXPECT_TRUE(m_List.GetItem(2).m_bSelected);
    EXPECT_TRUE(m_List.GetItem(3).m_bChecked);
    EXPECT_FALSE(m_List.GetItem(1).m_bSelected);
}

TEST_F(CtrlListBoxTest, SortedItemsFollowByteOrder)
{
    m_List.m_Sorted = TRUE;
    m_List.SetItemsText("beta\r\nAlpha\r\nalpha");
    EXPECT_EQ(Texts(), "Alpha|alpha|beta|");
    EXPECT_EQ(m_List.AddItem("Beta"), 2);
    EXPECT_EQ(Texts(), "Alpha|Beta|alpha|beta|");
}

TEST_F(CtrlListBoxTest, UpdateTextsFillsTheItemsAndAMissingIdIsOneItem)
{
    m_List.UpdateTexts(m_Screen.GetLanguageManager());
    EXPECT_EQ(Texts(), "IDS_CTRL_LISTBOX_01|");
    SetText("IDS_CTRL_LISTBOX_01", "a\r\n%ProductName%");
    CFakeCtrlWindow* pWnd = Create();
    m_List.UpdateTexts(m_Screen.GetLanguageManager());
    ASSERT_EQ(pWnd->GetItemCount(), 2);
    EXPECT_STREQ(pWnd->GetItemText(1), "Widget");
}

TEST_F(CtrlListBoxTest, StoredItemOperationsCountFromOne)
{
    EXPECT_EQ(m_List.AddItem("a"), 1);
    EXPECT_EQ(m_List.AddItem("c"), 2);
    EXPECT_EQ(m_List.InsertItem(2, "b"), 2);
    EXPECT_EQ(m_List.InsertItem(-1, "d"), 4);
    EXPECT_EQ(m_List.InsertItem(9, "x"), -1);
    EXPECT_EQ(Texts(), "a|b|c|d|");
    EXPECT_STREQ(m_List.GetItem(-1).m_strText, "d");
    EXPECT_TRUE(m_List.GetItem(7).m_strText.IsEmpty());
    EXPECT_EQ(m_List.FindItem("B*", -1), 2);
    EXPECT_EQ(m_List.FindItem("?", 2), 3);
    EXPECT_EQ(m_List.FindItem("a", 4), -1);
    EXPECT_EQ(m_List.FindItem("[xd]", 10), -1);
    EXPECT_EQ(m_List.GetSelectedCount(), 0);
    EXPECT_EQ(m_List.DeleteItem(1), 3);
    EXPECT_EQ(m_List.DeleteItem(-1), 0);
    EXPECT_EQ(m_List.GetCount(), 0);
}

TEST_F(CtrlListBoxTest, TheWindowGetsItemsValuesAndStatesAndGivesThemBack)
{
    m_List.m_ListType = 1;
    m_List.m_MultiSelect = TRUE;
    m_List.SetItemsText("a\r\nb\r\nc");
    CTSYListBoxItem item = m_List.GetItem(2);
    item.m_bChecked = TRUE;
    item.m_bSelected = TRUE;
    item.m_strValue = "v2";
    m_List.SetItem(2, item, FALSE);
    CFakeCtrlWindow* pWnd = Create();
    EXPECT_EQ(pWnd->m_Spec.nKind, CTRL_WND_CHECK_LIST_BOX);
    EXPECT_EQ(pWnd->m_Spec.dwStyle,
              WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                  LBS_HASSTRINGS | LBS_EXTENDEDSEL);
    ASSERT_EQ(pWnd->GetItemCount(), 3);
    EXPECT_EQ(pWnd->m_Items[1].nCheck, 1);
    EXPECT_TRUE(pWnd->m_Items[1].bSelected);
    EXPECT_EQ(pWnd->m_nExtentUpdates, 1);
    EXPECT_EQ(m_List.GetSelectedCount(), 1);
    EXPECT_STREQ(m_List.GetItem(2).m_strValue, "v2");
    std::vector<int> selected;
    m_List.GetSelected(selected);
    EXPECT_EQ(selected, std::vector<int>{2});
    pWnd->m_Items[0].nCheck = 1;  // the user's changes
    pWnd->AddItem("d");
    m_List.DestroyWnd();
    EXPECT_EQ(Texts(), "a|b|c|d|");
    EXPECT_TRUE(m_List.GetItem(1).m_bChecked);
    EXPECT_STREQ(m_List.GetItem(2).m_strValue, "v2");
}

TEST_F(CtrlListBoxTest, APlainListHasItsOwnStyleAndNoChecks)
{
    m_List.m_Sorted = TRUE;
    m_List.m_Enabled = FALSE;
    CFakeCtrlWindow* pWnd = Create();
    EXPECT_EQ(pWnd->m_Spec.nKind, CTRL_WND_LIST_BOX);
    EXPECT_EQ(pWnd->m_Spec.dwStyle,
              WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                  LBS_SORT | WS_DISABLED);
    m_List.AddItem("x");
    pWnd->m_Items[0].nCheck = 1;
    EXPECT_FALSE(m_List.GetItem(1).m_bChecked);
    m_List.SetRedraw(FALSE);
    EXPECT_FALSE(pWnd->m_bRedraw);
    m_List.SetRedraw(TRUE);
    EXPECT_EQ(pWnd->m_nRedraws, 1);
    m_List.ResetContent();
    EXPECT_EQ(m_List.GetCount(), 0);
}

TEST_F(CtrlListBoxTest, AnItemClickCarriesIndexTextSelectedAndCheckedForTheScript)
{
    m_Screen.AddDefaultEvent("On Ctrl Message", "", "s");
    m_List.SetItemsText("say \"hi\"\r\nb");
    CFakeCtrlWindow* pWnd = Create();
    pWnd->SetCurSel(0);
    m_List.SendItemClick(0, CTRLMSG_CLICK);
    ASSERT_EQ(m_Screen.m_Runs.size(), 1u);
    EXPECT_EQ(m_Screen.m_Runs[0].strText,
              "local e_CtrlID=1400; local e_MsgID=110;local e_Details={Checked = false;Selected = true;"
              "Text = \"say \\\"hi\\\"\";Index = 0;};");
    m_List.DestroyWnd();
    m_List.SendItemClick(0, CTRLMSG_CLICK);
    EXPECT_EQ(m_Screen.m_Runs.size(), 1u);
}
