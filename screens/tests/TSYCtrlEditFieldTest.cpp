#include "screens/TSYCtrlEditField.h"

#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

namespace {

class CtrlEditFieldTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        m_Edit.SetID(821);
    }
    CFakeCtrlWindow* Create()
    {
        EXPECT_TRUE(m_Edit.CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
        return m_Canvas.FindWindow(821);
    }

    CTSYCtrlEditField m_Edit;
};

}  // namespace

TEST(CtrlEditFieldFormsTest, DefaultsXmlAndArchiveCarryTheElevenFields)
{
    CTSYCtrlEditField edit;
    EXPECT_EQ(edit.GetType(), CTRL_TYPE_EDIT_FIELD);
    EXPECT_EQ(edit.m_TextAlign, 0);
    EXPECT_TRUE(edit.m_VertScroll);
    EXPECT_FALSE(edit.m_HorizScroll);
    EXPECT_EQ(edit.m_Style, 0);
    EXPECT_EQ(edit.m_Mode, 0);
    EXPECT_TRUE(edit.m_StartNewRow);
    EXPECT_EQ(edit.m_SizeColumns, 4);

    edit.SetID(822);
    edit.m_TextAlign = 2;
    edit.m_VertScroll = FALSE;
    edit.m_HorizScroll = TRUE;
    edit.m_RTLReadingOrder = TRUE;
    edit.m_Style = 1;
    edit.m_Mode = 2;
    edit.m_MaskReturnMode = 3;
    edit.m_ReadOnly = TRUE;
    edit.m_StartNewRow = FALSE;
    edit.m_SizeColumns = 2;
    edit.m_Variable = "%Serial%";
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(edit.WriteXML(doc, FALSE));
    EXPECT_GE(
        doc.GetDocumentText().Find("<TextAlign>2</TextAlign>\r\n<VertScroll>0</VertScroll>\r\n<HorizScroll>1"
                                   "</HorizScroll>\r\n<RTLReadingOrder>1</RTLReadingOrder>\r\n<Style>1</Style>\r\n"
                                   "<Mode>2</Mode>\r\n<MaskReturnMode>3</MaskReturnMode>\r\n<ReadOnly>1</ReadOnly>"
                                   "\r\n<StartNewRow>0</StartNewRow>\r\n<SizeColumns>2</SizeColumns>\r\n"
                                   "<Variable>%Serial%</Variable>\r\n</Control>"),
        0);
    for (int nForm = 0; nForm < 2; ++nForm) {
        SCOPED_TRACE(nForm);
        CTSYCtrlEditField read;
        if (nForm == 0) {
            CXMLDocument copy = Reparse(doc);
            ASSERT_TRUE(read.ReadXML(copy));
        } else {
            ASSERT_TRUE(ArchiveRoundTrip(edit, read));
        }
        EXPECT_EQ(read.GetID(), 822);
        EXPECT_EQ(read.m_TextAlign, 2);
        EXPECT_FALSE(read.m_VertScroll);
        EXPECT_TRUE(read.m_HorizScroll);
        EXPECT_TRUE(read.m_RTLReadingOrder);
        EXPECT_EQ(read.m_Style, 1);
        EXPECT_EQ(read.m_Mode, 2);
        EXPECT_EQ(read.m_MaskReturnMode, 3);
        EXPECT_TRUE(read.m_ReadOnly);
        EXPECT_FALSE(read.m_StartNewRow);
        EXPECT_EQ(read.m_SizeColumns, 2);
        EXPECT_STREQ(read.m_Variable, "%Serial%");
    }
}

TEST_F(CtrlEditFieldTest, MessageIdsAreTheTextTheMaskAndThePlaceholder)
{
    m_Edit.AddMessageIDs(&m_Screen);
    EXPECT_EQ(Text("IDS_CTRL_EDIT_01"), "");
    EXPECT_EQ(Text("IDS_CTRL_EDIT_MASK_01"), "");
    EXPECT_EQ(Text("IDS_CTRL_EDIT_MASK_PLACE_HOLDER_01"), " ");
    m_Edit.RemoveMessageIDs(&m_Screen);
    EXPECT_EQ(Text("IDS_CTRL_EDIT_01"), "<missing>");
    EXPECT_EQ(Text("IDS_CTRL_EDIT_MASK_01"), "<missing>");
    EXPECT_EQ(Text("IDS_CTRL_EDIT_MASK_PLACE_HOLDER_01"), "<missing>");
}

TEST_F(CtrlEditFieldTest, AMissingMaskIdBecomesTheMaskAndTextsAreExpanded)
{
    SetText("IDS_CTRL_EDIT_01", "%ProductName%");
    m_Edit.UpdateTexts(m_Screen.GetLanguageManager());
    EXPECT_STREQ(m_Edit.GetText(), "Widget");
    EXPECT_STREQ(m_Edit.GetMask(), "IDS_CTRL_EDIT_MASK_01");
    EXPECT_STREQ(m_Edit.GetPlaceholder(), "IDS_CTRL_EDIT_MASK_PLACE_HOLDER_01");
}

TEST_F(CtrlEditFieldTest, StylesFollowStyleModeAlignmentAndEnabled)
{
    struct {
        int nStyle;
        int nMode;
        int nAlign;
        BOOL bVert;
        BOOL bHoriz;
        BOOL bEnabled;
        DWORD dwStyle;
    } const rows[] = {
        {0, 0, 0, TRUE, FALSE, TRUE, WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL},
        {0, 1, 1, TRUE, FALSE, TRUE, WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | ES_PASSWORD | ES_CENTER},
        {1, 1, 2, TRUE, TRUE, TRUE,
         WS_CHILD | WS_TABSTOP | ES_MULTILINE | WS_VSCROLL | ES_AUTOVSCROLL | WS_HSCROLL | ES_RIGHT},
        {1, 0, 0, FALSE, FALSE, FALSE, WS_CHILD | WS_TABSTOP | ES_MULTILINE | WS_DISABLED | ES_READONLY},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dwStyle);
        m_Edit.m_Style = row.nStyle;
        m_Edit.m_Mode = row.nMode;
        m_Edit.m_TextAlign = row.nAlign;
        m_Edit.m_VertScroll = row.bVert;
        m_Edit.m_HorizScroll = row.bHoriz;
        m_Edit.m_Enabled = row.bEnabled;
        EXPECT_EQ(Create()->m_Spec.dwStyle, row.dwStyle);
    }
    m_Edit.m_RTLReadingOrder = TRUE;
    EXPECT_EQ(Create()->m_Spec.dwExStyle, WS_EX_CLIENTEDGE | WS_EX_RTLREADING);
    m_Edit.SetEnabled(TRUE);
    EXPECT_FALSE(m_Canvas.FindWindow(821)->m_bReadOnly);
    m_Edit.SetEnabled(FALSE);
    EXPECT_TRUE(m_Canvas.FindWindow(821)->m_bReadOnly);
}

TEST_F(CtrlEditFieldTest, MaskedModePromptsWithThePlaceholdersFirstCharacterOrASpace)
{
    SetText("IDS_CTRL_EDIT_01", "12");
    SetText("IDS_CTRL_EDIT_MASK_01", "###");
    SetText("IDS_CTRL_EDIT_MASK_PLACE_HOLDER_01", "_*");
    m_Edit.m_Mode = 2;
    m_Edit.UpdateTexts(m_Screen.GetLanguageManager());
    CFakeCtrlWindow* pWnd = Create();
    EXPECT_EQ(pWnd->m_chPrompt, '_');
    EXPECT_STREQ(pWnd->m_strMask, "###");
    EXPECT_STREQ(pWnd->m_strText, "12");
    SetText("IDS_CTRL_EDIT_MASK_PLACE_HOLDER_01", "");
    m_Edit.UpdateTexts(m_Screen.GetLanguageManager());
    EXPECT_EQ(Create()->m_chPrompt, ' ');
    m_Edit.m_Mode = 0;
    EXPECT_STREQ(Create()->m_strText, "12");
}

TEST_F(CtrlEditFieldTest, SetSelFocusesAndSelects)
{
    m_Edit.SetSel(0, -1, FALSE);
    CFakeCtrlWindow* pWnd = Create();
    m_Edit.SetSel(0, -1, FALSE);
    EXPECT_EQ(pWnd->m_nFocusCalls, 1);
    EXPECT_EQ(pWnd->m_nSelEnd, -1);
    EXPECT_FALSE(pWnd->m_bNoScroll);
    EXPECT_FALSE(m_Edit.CreateWnd(nullptr, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
}
