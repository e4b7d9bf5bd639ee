#include "screens/TSYCtrlStaticText.h"

#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlListBox.h"
#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include "platform/win32/SysColor.h"

#include <gtest/gtest.h>

namespace {

class CtrlStaticTextTest : public ScreenFixture {
protected:
    template <typename T>
    T* Add(int nID)
    {
        auto* pCtrl = new T;
        pCtrl->SetID(nID);
        m_Screen.GetControlList().AddTail(pCtrl);
        return pCtrl;
    }
};

}  // namespace

TEST(CtrlStaticTextFormsTest, DefaultsXmlAndArchiveCarryIsHeadingOnly)
{
    CTSYCtrlStaticText text;
    EXPECT_EQ(text.GetType(), CTRL_TYPE_STATIC_TEXT);
    EXPECT_FALSE(text.m_IsHeading);
    EXPECT_TRUE(text.GetMnemonicProcessing());
    EXPECT_EQ(text.GetWnd(), nullptr);
    text.SetID(300);
    text.m_IsHeading = TRUE;
    text.SetText("not stored");
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(text.WriteXML(doc, FALSE));
    EXPECT_GE(doc.GetDocumentText().Find("<TabOrder>0</TabOrder>\r\n<IsHeading>1</IsHeading>\r\n</Control>"), 0);
    EXPECT_LT(doc.GetDocumentText().Find("not stored"), 0);
    CXMLDocument copy = Reparse(doc);
    CTSYCtrlStaticText read;
    ASSERT_TRUE(read.ReadXML(copy));
    EXPECT_TRUE(read.m_IsHeading);
    const Bytes bytes = StoreBytes([&text](CArchive& ar) { text.Serialize(ar); });
    EXPECT_EQ(Bytes(bytes.begin() + 24, bytes.end()), (Bytes{1, 0, 0, 0, 1, 0, 0, 0}));
    CTSYCtrlStaticText loaded;
    ASSERT_TRUE(LoadBytes(bytes, [&loaded](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_TRUE(loaded.m_IsHeading);
}

TEST_F(CtrlStaticTextTest, HeadingsUseTheHeadingFontAndCustomFontsTheStylesSlots)
{
    auto* pHeading = Add<CTSYCtrlStaticText>(300);
    pHeading->m_IsHeading = TRUE;
    auto* pBody = Add<CTSYCtrlStaticText>(200);
    EXPECT_EQ(pHeading->GetFont(&m_Screen).m_Weight, 700);
    EXPECT_EQ(pHeading->GetFont(&m_Screen).m_Height, CVLFont::PointSizeToHeight(14));
    EXPECT_EQ(pBody->GetFont(&m_Screen).m_Weight, 400);

    m_Screen.m_StyleData.m_CstFnts = TRUE;
    pHeading->DestroyWnd();
    pBody->DestroyWnd();
    EXPECT_TRUE(pHeading->GetFont(&m_Screen) == m_Screen.m_StyleData.m_Fonts[STYLE_FONT_BODY_HEADING]);
    EXPECT_TRUE(pBody->GetFont(&m_Screen) == m_Screen.m_StyleData.m_Fonts[STYLE_FONT_BODY_TEXT]);
}

TEST_F(CtrlStaticTextTest, PaintDrawsWrappedTextInTheBodyColourWithPrefixesOnlyWhenAsked)
{
    auto* pText = Add<CTSYCtrlStaticText>(211);
    pText->m_Rect.SetRect(10, 10, 100, 40);
    pText->SetText("A & B");
    pText->Paint(&m_Canvas, CPoint(0, 0));
    EXPECT_TRUE(m_Canvas.m_Calls.empty());  // no screen yet
    ASSERT_TRUE(pText->CreateWnd(&m_Canvas, &m_Screen, CPoint(5, 5), CPoint(0, 0)));
    pText->Paint(&m_Canvas, CPoint(1, 1));
    ASSERT_EQ(m_Canvas.m_Calls.size(), 1u);
    EXPECT_EQ(m_Canvas.m_Calls[0].strWhat, "text:A & B");
    EXPECT_EQ(m_Canvas.m_Calls[0].rect, CRect(16, 16, 106, 46));
    EXPECT_EQ(m_Canvas.m_Calls[0].color, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(m_Canvas.m_TextFormats[0], DT_WORDBREAK | DT_EXPANDTABS);
    pText->SetMnemonicProcessing(FALSE);
    m_Screen.m_StyleData.m_CstClrs = TRUE;
    m_Screen.m_StyleData.m_BDYTXT = RGB(1, 1, 1);
    pText->Paint(&m_Canvas, CPoint(0, 0));
    EXPECT_EQ(m_Canvas.m_TextFormats[1], DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    EXPECT_EQ(m_Canvas.m_Calls[1].color, RGB(1, 1, 1));
    pText->SetVisible(FALSE);
    EXPECT_EQ(m_Canvas.m_Invalidated.size(), 1u);
    pText->Paint(&m_Canvas, CPoint(0, 0));
    EXPECT_EQ(m_Canvas.m_Calls.size(), 2u);
}

TEST_F(CtrlStaticTextTest, AMnemonicFocusesTheNextVisibleControlByItsType)
{
    auto* pLabel = Add<CTSYCtrlStaticText>(211);
    auto* pHidden = Add<CTSYCtrlButton>(121);
    pHidden->m_Visible = FALSE;
    auto* pEdit = Add<CTSYCtrlEditField>(821);
    pLabel->SetText("&File name:");
    m_Screen.CreateControlWindows(&m_Canvas, CPoint(0, 0));
    EXPECT_TRUE(pLabel->HandleMnemonic('F'));
    CFakeCtrlWindow* pEditWnd = m_Canvas.FindWindow(821);
    EXPECT_EQ(pEditWnd->m_nFocusCalls, 1);
    EXPECT_EQ(pEditWnd->m_nSelStart, 0);
    EXPECT_EQ(pEditWnd->m_nSelEnd, -1);
    EXPECT_EQ(m_Canvas.FindWindow(121)->m_nFocusCalls, 0);

    pLabel->SetText("&&File");
    EXPECT_FALSE(pLabel->HandleMnemonic('F'));
    pLabel->SetText("File &File");
    EXPECT_FALSE(pLabel->HandleMnemonic('F'));
    pLabel->SetText("&File");
    pLabel->SetEnabled(FALSE);
    EXPECT_FALSE(pLabel->HandleMnemonic('F'));
    pLabel->SetEnabled(TRUE);
    pEdit->m_Visible = FALSE;
    EXPECT_FALSE(pLabel->HandleMnemonic('F'));  // no visible control after it
}

TEST_F(CtrlStaticTextTest, AMnemonicStopsAtAnotherTextAndSelectsTheFirstItemOfAList)
{
    auto* pLabel = Add<CTSYCtrlStaticText>(211);
    Add<CTSYCtrlStaticText>(212);
    Add<CTSYCtrlButton>(121);
    auto* pListLabel = Add<CTSYCtrlStaticText>(213);
    auto* pList = Add<CTSYCtrlListBox>(1400);
    pList->SetItemsText("a\r\nb");
    m_Screen.CreateControlWindows(&m_Canvas, CPoint(0, 0));
    pLabel->SetText("&Go");
    EXPECT_FALSE(pLabel->HandleMnemonic('G'));
    EXPECT_EQ(m_Canvas.FindWindow(121)->m_nFocusCalls, 0);
    pListLabel->SetText("&List");
    EXPECT_TRUE(pListLabel->HandleMnemonic('L'));
    EXPECT_EQ(m_Canvas.FindWindow(1400)->m_nCurSel, 0);
}
