#include "screens/TSYScreenBase.h"

#include "project/TSYLanguageMapManager.h"
#include "screens/ScreenCtrlConstant.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlCheckBox.h"
#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlGroupBox.h"
#include "screens/TSYCtrlListBox.h"
#include "screens/TSYCtrlProgressBar.h"
#include "screens/TSYCtrlRadioButton.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/ScreenFixture.h"
#include "screens/tests/TestForms.h"

#include "common/VLEvent.h"
#include "platform/win32/SysColor.h"
#include "project/SessionVariableManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

class ScreenBaseTest : public ScreenFixture {
protected:
    template <typename T>
    T* Add(int nID, int nTabOrder = 0)
    {
        auto* pCtrl = new T;
        pCtrl->SetID(nID);
        pCtrl->m_TabOrder = nTabOrder;
        m_Screen.GetControlList().AddTail(pCtrl);
        return pCtrl;
    }
    /// One control of every type, in type order.
    void AddEveryType()
    {
        Add<CTSYCtrlButton>(121)->m_FTButton = TRUE;
        Add<CTSYCtrlStaticText>(211)->m_IsHeading = TRUE;
        Add<CTSYCtrlScrollingText>(400)->m_IsHTML = TRUE;
        Add<CTSYCtrlComboBox>(502)->m_Lines = 8;
        Add<CTSYCtrlRadioButton>(604)->m_Group = TRUE;
        Add<CTSYCtrlEditField>(821)->m_Mode = 1;
        Add<CTSYCtrlProgressBar>(900)->m_Max = 50;
        Add<CTSYCtrlCheckBox>(1300)->m_Variable = "c";
        Add<CTSYCtrlListBox>(1400)->m_ListType = 1;
    }
    void ExpectEveryType(const CTSYScreenBase& screen) const
    {
        const char* classes[] = {"CTSYCtrlButton",      "CTSYCtrlStaticText",  "CTSYCtrlScrollingText",
                                 "CTSYCtrlComboBox",    "CTSYCtrlRadioButton", "CTSYCtrlEditField",
                                 "CTSYCtrlProgressBar", "CTSYCtrlCheckBox",    "CTSYCtrlListBox"};
        const CObList& controls = screen.GetControlList();
        ASSERT_EQ(controls.GetCount(), 9);
        POSITION pos = controls.GetHeadPosition();
        for (const char* pszClass : classes)
            EXPECT_STREQ(static_cast<CTSYCtrlBase*>(controls.GetNext(pos))->GetRuntimeClass()->m_lpszClassName,
                         pszClass);
        EXPECT_TRUE(static_cast<CTSYCtrlButton*>(screen.FindControlByID(121))->m_FTButton);
        EXPECT_TRUE(static_cast<CTSYCtrlStaticText*>(screen.FindControlByID(211))->m_IsHeading);
        EXPECT_TRUE(static_cast<CTSYCtrlScrollingText*>(screen.FindControlByID(400))->m_IsHTML);
        EXPECT_EQ(static_cast<CTSYCtrlComboBox*>(screen.FindControlByID(502))->m_Lines, 8);
        EXPECT_TRUE(static_cast<CTSYCtrlRadioButton*>(screen.FindControlByID(604))->m_Group);
        EXPECT_EQ(static_cast<CTSYCtrlEditField*>(screen.FindControlByID(821))->m_Mode, 1);
        EXPECT_EQ(static_cast<CTSYCtrlProgressBar*>(screen.FindControlByID(900))->m_Max, 50);
        EXPECT_STREQ(static_cast<CTSYCtrlCheckBox*>(screen.FindControlByID(1300))->m_Variable, "c");
        EXPECT_EQ(static_cast<CTSYCtrlListBox*>(screen.FindControlByID(1400))->m_ListType, 1);
    }
    void FillScreen()
    {
        m_Screen.m_ScreenKind = 100;
        m_Screen.m_Name = "Welcome";
        m_Screen.m_TemplateName = "Plain";
        m_Screen.m_BannerStyle = BANNER_SIDE;
        m_Screen.m_OverrideProjTheme = TRUE;
        m_Screen.m_StyleData.m_TBTXTX = 44;
        m_Screen.m_LastPropertyPage = 3;
        m_Screen.m_LastEventTab = 2;
        m_Screen.AddDefaultEvent("On Next", "", "Screen.Next();");
        SetText("IDS_HEADER_TEXT", "Hello <you> & \"them\"");
        AddEveryType();
    }
    void ExpectFilled(CTSYScreenBase& screen, bool bWithDesignerFields) const
    {
        EXPECT_EQ(screen.m_ScreenKind, 100);
        EXPECT_STREQ(screen.m_Name, "Welcome");
        EXPECT_STREQ(screen.m_TemplateName, "Plain");
        EXPECT_EQ(screen.m_BannerStyle, BANNER_SIDE);
        EXPECT_TRUE(screen.m_OverrideProjTheme);
        EXPECT_EQ(screen.m_StyleData.m_TBTXTX, 44);
        if (bWithDesignerFields) {
            EXPECT_EQ(screen.m_LastPropertyPage, 3);
            EXPECT_EQ(screen.m_LastEventTab, 2);
        }
        ASSERT_NE(screen.FindEvent("on next"), nullptr);
        EXPECT_STREQ(screen.FindEvent("On Next")->m_Script, "Screen.Next();");
        ExpectEveryType(screen);
        ASSERT_EQ(screen.GetLanguageFiles().GetCount(), 1);
        auto* pTable = static_cast<CTSYLanguageFile*>(screen.GetLanguageFiles().GetHead());
        EXPECT_EQ(TableText(*pTable, "IDS_HEADER_TEXT"), "Hello <you> & \"them\"");
        EXPECT_EQ(pTable->m_Language.m_Primary, 9);
    }
};

}  // namespace

TEST(ScreenBaseDefaultsTest, ANewScreenHasNoKindATopBannerAndNothingInIt)
{
    const CTSYScreenBase screen;
    EXPECT_EQ(screen.m_ScreenKind, -1);
    EXPECT_TRUE(screen.m_Name.IsEmpty());
    EXPECT_TRUE(screen.m_TemplateName.IsEmpty());
    EXPECT_EQ(screen.m_BannerStyle, BANNER_TOP);
    EXPECT_FALSE(screen.m_OverrideProjTheme);
    EXPECT_TRUE(screen.m_Events.IsEmpty());
    EXPECT_TRUE(screen.GetControlList().IsEmpty());
    EXPECT_TRUE(screen.GetScreenRect().IsRectNull());
    EXPECT_TRUE(screen.GetControlArea().IsRectNull());
    EXPECT_EQ(screen.GetCanvasWnd(), nullptr);
    EXPECT_EQ(screen.m_LastPropertyPage, 0);
    EXPECT_EQ(screen.m_LastEventTab, 0);
    EXPECT_STREQ(screen.GetKindName(), "Unknown Screen");
}

TEST_F(ScreenBaseTest, LayoutSplitsBannerBodyFooterAndControlAreaByBannerStyle)
{
    struct {
        int nBannerStyle;
        CRect banner;
        CRect body;
        CRect area;
    } const rows[] = {
        {BANNER_TOP, CRect(10, 20, 510, 80), CRect(10, 80, 510, 370), CRect(30, 95, 490, 360)},
        {BANNER_SIDE, CRect(10, 20, 175, 370), CRect(175, 20, 510, 370), CRect(190, 35, 495, 360)},
        {BANNER_NONE, CRect(), CRect(10, 20, 510, 370), CRect(30, 35, 490, 360)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nBannerStyle);
        m_Screen.m_BannerStyle = row.nBannerStyle;
        m_Screen.Layout(&m_Canvas, FALSE, CRect(10, 20, 510, 420), CPoint(0, 0));
        EXPECT_EQ(m_Screen.GetScreenRect(), CRect(10, 20, 510, 420));
        EXPECT_EQ(m_Screen.GetFooterRect(), CRect(10, 370, 510, 420));
        EXPECT_EQ(m_Screen.GetBannerRect(), row.banner);
        EXPECT_EQ(m_Screen.GetBodyRect(), row.body);
        EXPECT_EQ(m_Screen.GetControlArea(), row.area);
        EXPECT_EQ(m_Screen.GetCanvasWnd(), &m_Canvas);
    }
}

TEST_F(ScreenBaseTest, OffsetsLargerThanTheBodyLeaveAnEmptyAreaNotAnInvertedOne)
{
    m_Screen.m_StyleData.m_CAOff[STYLE_OFFSETS_TOP_BANNER] = CStyleControlAreaOffsets(400, 300, 400, 300);
    m_Screen.Layout(&m_Canvas, FALSE, CRect(0, 0, 500, 400), CPoint(0, 0));
    const CRect& area = m_Screen.GetControlArea();
    EXPECT_TRUE(area.IsRectEmpty());
    EXPECT_GE(area.Width(), 0);
    EXPECT_GE(area.Height(), 0);
    m_Screen.Layout(&m_Canvas, FALSE, CRect(0, 0, 100, 30), CPoint(0, 0));
    EXPECT_EQ(m_Screen.GetFooterRect(), CRect(0, 0, 100, 30));
    EXPECT_GE(m_Screen.GetBodyRect().Height(), 0);
}

TEST_F(ScreenBaseTest, LayoutPassesTheDesignFlagToEveryControl)
{
    auto* pButton = Add<CTSYCtrlButton>(121);
    auto* pText = Add<CTSYCtrlStaticText>(211);
    m_Screen.Layout(&m_Canvas, TRUE, CRect(0, 0, 500, 400), CPoint(0, 0));
    EXPECT_TRUE(pButton->GetDesignMode());
    EXPECT_TRUE(pText->GetDesignMode());
    LayOut();
    EXPECT_FALSE(pButton->GetDesignMode());
}

TEST_F(ScreenBaseTest, PaintFillsTheBodyDrawsTheBannerAndThenEveryControl)
{
    SetText("IDS_HEADER_TEXT", "Title for %ProductName%");
    SetText("IDS_SUBHEADER_TEXT", "Sub");
    auto* pText = Add<CTSYCtrlStaticText>(211);
    pText->SetText("Body");
    pText->m_Rect.SetRect(0, 0, 100, 20);
    LayOut();
    m_Screen.CreateControlWindows(&m_Canvas, CPoint(0, 0));
    m_Screen.Paint(&m_Canvas, CPoint(0, 0));
    std::vector<std::string> what;
    for (const auto& call : m_Canvas.m_Calls)
        what.push_back(call.strWhat);
    EXPECT_EQ(what,
              (std::vector<std::string>{"fill", "fill", "fill", "text:Title for Widget", "text:Sub", "line", "line",
                                        "text:Body"}));
    EXPECT_EQ(m_Canvas.m_Calls[0].rect, CRect(0, 350, 500, 400));  // footer
    EXPECT_EQ(m_Canvas.m_Calls[1].rect, CRect(0, 60, 500, 350));  // body
    EXPECT_EQ(m_Canvas.m_Calls[1].color, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(m_Canvas.m_Calls[2].rect, CRect(0, 0, 500, 60));  // banner
    EXPECT_EQ(m_Canvas.m_Calls[3].rect.TopLeft(), CPoint(10, 10));
}

TEST_F(ScreenBaseTest, PaintUsesTheStylesColoursImagesAndSeparatorsWhenAsked)
{
    CStyleData& style = m_Screen.m_StyleData;
    style.m_CstClrs = TRUE;
    style.m_BDYBG = RGB(1, 2, 3);
    style.m_TBBG = RGB(4, 5, 6);
    style.m_BDFILL = TRUE;
    style.m_HDSEP = FALSE;
    style.m_FTSEP = FALSE;
    style.m_BDIMG = "body.png";
    m_Screen.m_BannerStyle = BANNER_NONE;
    m_Screen.PreparePreviewImages();
    EXPECT_TRUE(m_Screen.ArePreviewImagesPrepared());
    LayOut();
    m_Screen.Paint(&m_Canvas, CPoint(0, 0));
    ASSERT_EQ(m_Canvas.m_Calls.size(), 2u);
    EXPECT_EQ(m_Canvas.m_Calls[0].rect, CRect(0, 0, 500, 400));  // the body fill covers the footer
    EXPECT_EQ(m_Canvas.m_Calls[0].color, RGB(1, 2, 3));
    EXPECT_EQ(m_Canvas.m_Calls[1].strWhat, "image:theme/body.png");
    m_Screen.FreePreviewImages();
    EXPECT_FALSE(m_Screen.ArePreviewImagesPrepared());
}

TEST_F(ScreenBaseTest, ControlWindowsAreCreatedInAscendingTabOrderAndDestroyedTogether)
{
    Add<CTSYCtrlButton>(103, 75);
    Add<CTSYCtrlButton>(101, 76);
    Add<CTSYCtrlButton>(100, -10);
    Add<CTSYCtrlButton>(102, -9);
    Add<CTSYCtrlButton>(121, 1);
    Add<CTSYCtrlButton>(122, 1);
    LayOut();
    m_Screen.CreateControlWindows(&m_Canvas, CPoint(0, 0));
    EXPECT_EQ(m_Canvas.m_CreatedIDs, (std::vector<int>{100, 102, 121, 122, 103, 101}));
    m_Screen.DestroyControlWindows();
    EXPECT_TRUE(m_Canvas.m_Windows.empty());
    EXPECT_EQ(m_Screen.FindControlByID(122)->GetID(), 122);
    EXPECT_EQ(m_Screen.FindControlByID(999), nullptr);
}

TEST_F(ScreenBaseTest, MessageIdsAreAddedToEveryTableWithoutOverwritingAndRemovedFromAll)
{
    CTSYLanguageFile* pGerman = MakeTable(7, FALSE);
    m_Screen.GetLanguageFiles().AddTail(pGerman);
    SetText("IDS_X", "kept");
    m_Screen.AddMessageID("IDS_X", "default");
    EXPECT_EQ(Text("IDS_X"), "kept");
    EXPECT_EQ(TableText(*pGerman, "IDS_X"), "default");
    CTSYScreenBase::SetTableMessage(*pGerman, "IDS_X", "neu");
    CTSYScreenBase::SetTableMessage(*pGerman, "ids_x", "other case");
    EXPECT_EQ(TableText(*pGerman, "IDS_X"), "neu");
    EXPECT_EQ(TableText(*pGerman, "ids_x"), "other case");
    m_Screen.AppendMessageToAllTables("IDS_X", "twice");
    EXPECT_EQ(CountMessages(*m_pTable, "IDS_X"), 2);
    m_Screen.RemoveMessageID("IDS_X");
    EXPECT_EQ(CountMessages(*m_pTable, "IDS_X"), 0);
    EXPECT_EQ(CountMessages(*pGerman, "IDS_X"), 0);
    EXPECT_EQ(TableText(*pGerman, "ids_x"), "other case");
}

TEST_F(ScreenBaseTest, DefaultMessagesOverwriteTheThreeBaseTexts)
{
    SetText("IDS_HEADER_TEXT", "Translated");
    m_Screen.SetDefaultMessages(*m_pTable);
    EXPECT_EQ(Text("IDS_WINDOW_TITLE"), "%ProductName% Setup");
    EXPECT_EQ(Text("IDS_HEADER_TEXT"), "Header");
    EXPECT_EQ(Text("IDS_SUBHEADER_TEXT"), "Subheader");
    EXPECT_EQ(m_Screen.GetExpandedMessageText("IDS_WINDOW_TITLE"), "Widget Setup");
    EXPECT_EQ(m_Screen.GetExpandedMessageText("IDS_NOT_THERE"), "IDS_NOT_THERE");
}

TEST_F(ScreenBaseTest, EventsAreFoundWithoutRegardToCaseAndOthersRemoved)
{
    m_Screen.AddDefaultEvent("On Next", "", "a");
    m_Screen.AddDefaultEvent("on next", "x", "b");
    m_Screen.AddDefaultEvent("On Finish", "", "c");
    EXPECT_EQ(m_Screen.m_Events.GetCount(), 2);
    EXPECT_STREQ(m_Screen.FindEvent("ON NEXT")->m_Script, "a");
    EXPECT_EQ(m_Screen.FindEvent("On Back"), nullptr);
    m_Screen.RemoveOtherEvents({});
    EXPECT_EQ(m_Screen.m_Events.GetCount(), 2);
    m_Screen.RemoveOtherEvents({"on NEXT", "On Help"});
    EXPECT_EQ(m_Screen.m_Events.GetCount(), 1);
    EXPECT_EQ(m_Screen.FindEvent("On Finish"), nullptr);
}

TEST_F(ScreenBaseTest, ACtrlMessageRunsTheEventWithItsDetailsAsLuaUnlessHandled)
{
    CScreenCtrlMsg msg(1300, CTRLMSG_CLICK);
    msg.AddBooleanDetail("Checked", true);
    m_Screen.OnCtrlMessage(&msg);
    EXPECT_TRUE(m_Screen.m_Runs.empty());  // no event
    m_Screen.m_Name = "Options";
    m_Screen.AddDefaultEvent("On Ctrl Message", "number e_CtrlID, number e_MsgID, table e_Details", "go()");
    m_Screen.OnCtrlMessage(&msg);
    ASSERT_EQ(m_Screen.m_Runs.size(), 1u);
    EXPECT_EQ(m_Screen.m_Runs[0].strTitle, "Options > On Ctrl Message");
    EXPECT_EQ(m_Screen.m_Runs[0].strScript, "go()");
    EXPECT_EQ(m_Screen.m_Runs[0].strText, "local e_CtrlID=1300; local e_MsgID=110;local e_Details={Checked = true;};");
    msg.m_bHandled = TRUE;
    m_Screen.OnCtrlMessage(&msg);
    m_Screen.OnCtrlMessage(nullptr);
    EXPECT_EQ(m_Screen.m_Runs.size(), 1u);
}

TEST_F(ScreenBaseTest, TheDefaultButtonIsTheFocusedNavigationButtonElseTheFirstUsableOne)
{
    auto* pNext = Add<CTSYCtrlButton>(CTRL_ID_NEXT);
    auto* pBack = Add<CTSYCtrlButton>(CTRL_ID_BACK);
    auto* pCancel = Add<CTSYCtrlButton>(CTRL_ID_CANCEL);
    LayOut();
    m_Screen.CreateControlWindows(&m_Canvas, CPoint(0, 0));
    pNext->m_Enabled = FALSE;
    m_Screen.UpdateDefaultButton();
    EXPECT_FALSE(m_Canvas.FindWindow(CTRL_ID_NEXT)->m_bDefault);
    EXPECT_TRUE(m_Canvas.FindWindow(CTRL_ID_CANCEL)->m_bDefault);
    m_Canvas.m_TabStops = {pNext->GetWnd(), pBack->GetWnd(), pCancel->GetWnd()};
    m_Screen.MoveFocusToNextControl(pNext->GetWnd(), FALSE);
    EXPECT_TRUE(m_Canvas.FindWindow(CTRL_ID_BACK)->m_bDefault);
    EXPECT_FALSE(m_Canvas.FindWindow(CTRL_ID_CANCEL)->m_bDefault);
    EXPECT_EQ(m_Canvas.FindWindow(CTRL_ID_BACK)->m_nFocusCalls, 1);
}

TEST_F(ScreenBaseTest, FocusSkipsTheRestOfARadioGroupAndEntersAtTheCheckedButton)
{
    auto* pEdit = Add<CTSYCtrlEditField>(821);
    auto* pFirst = Add<CTSYCtrlRadioButton>(604);
    auto* pSecond = Add<CTSYCtrlRadioButton>(605);
    auto* pButton = Add<CTSYCtrlButton>(121);
    LayOut();
    m_Screen.CreateControlWindows(&m_Canvas, CPoint(0, 0));
    m_Canvas.m_TabStops = {pEdit->GetWnd(), pFirst->GetWnd(), pSecond->GetWnd(), pButton->GetWnd()};
    pSecond->SetChecked(1);
    m_Screen.MoveFocusToNextControl(pEdit->GetWnd(), FALSE);
    EXPECT_EQ(m_Canvas.FindWindow(605)->m_nFocusCalls, 1);
    m_Screen.MoveFocusToNextControl(pFirst->GetWnd(), FALSE);
    EXPECT_EQ(m_Canvas.FindWindow(121)->m_nFocusCalls, 1);
    CTSYScreenBase bare;
    bare.MoveFocusToNextControl(pEdit->GetWnd(), FALSE);  // no canvas: nothing
}

TEST_F(ScreenBaseTest, ArrowKeysCheckTheNextRadioButtonAndReportAClick)
{
    m_Screen.AddDefaultEvent("On Ctrl Message", "", "s");
    auto* pFirst = Add<CTSYCtrlRadioButton>(604);
    auto* pSecond = Add<CTSYCtrlRadioButton>(605);
    LayOut();
    m_Screen.CreateControlWindows(&m_Canvas, CPoint(0, 0));
    m_Canvas.m_TabStops = {pFirst->GetWnd(), pSecond->GetWnd()};
    m_Screen.MoveRadioSelection(0x28, pFirst->GetWnd());  // down
    EXPECT_EQ(pSecond->m_Checked, 1);
    ASSERT_EQ(m_Screen.m_Runs.size(), 1u);
    EXPECT_EQ(m_Screen.m_Runs[0].strText, "local e_CtrlID=605; local e_MsgID=110;local e_Details={Checked = true;};");
    m_Screen.MoveRadioSelection(0x41, pSecond->GetWnd());  // not an arrow
    EXPECT_EQ(m_Screen.m_Runs.size(), 1u);
    m_Screen.MoveRadioSelection(0x25, pSecond->GetWnd());  // left
    EXPECT_EQ(pFirst->m_Checked, 1);
}

TEST_F(ScreenBaseTest, TheConstantListNamesEveryControlThatHasAConstant)
{
    Add<CTSYCtrlButton>(121);
    Add<CTSYCtrlEditField>(823);
    auto* pNone = Add<CTSYCtrlBase>(5);
    pNone->m_CtrlType = CTRL_TYPE_CATEGORY;
    m_Screen.BuildConstantList();
    m_Screen.BuildConstantList();
    ASSERT_EQ(m_Screen.GetConstantList().GetCount(), 2);
    const auto* pLast = static_cast<CScreenCtrlConstant*>(m_Screen.GetConstantList().GetTail());
    EXPECT_STREQ(pLast->m_strTypeName, "EditField");
    EXPECT_STREQ(pLast->m_strName, "CTRL_EDIT_03");
    EXPECT_EQ(pLast->m_nCtrlID, 823);
}

TEST_F(ScreenBaseTest, ExpandConstantsReachesNameScriptsAndEveryMessage)
{
    CSessionVariableManager table;
    table.SetValue("#VERSION#", "2.1", 0);
    m_Screen.m_Name = "Setup #VERSION#";
    m_Screen.AddDefaultEvent("On Next", "", "v = \"#VERSION#\"");
    SetText("IDS_HEADER_TEXT", "Version #VERSION#");
    m_Screen.ExpandConstants(table);
    EXPECT_STREQ(m_Screen.m_Name, "Setup 2.1");
    EXPECT_STREQ(m_Screen.FindEvent("On Next")->m_Script, "v = \"2.1\"");
    EXPECT_EQ(Text("IDS_HEADER_TEXT"), "Version 2.1");
}

TEST_F(ScreenBaseTest, XmlRoundTripKeepsFieldsEventsControlsAndLanguages)
{
    FillScreen();
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(m_Screen.WriteXML(doc, TRUE));
    EXPECT_GE(doc.GetDocumentText().Find("<Screen>\r\n<Type>100</Type>\r\n<Name>Welcome</Name>\r\n<BannerStyle>1"
                                         "</BannerStyle>\r\n<TemplateName>Plain</TemplateName>\r\n<OverrideProjTheme>1"
                                         "</OverrideProjTheme>\r\n<StyleData>"),
              0)
        << static_cast<const char*>(doc.GetDocumentText());
    EXPECT_LT(doc.GetDocumentText().Find("<Rect"), 0);
    CXMLDocument copy = Reparse(doc);
    CTSYScreenBase read;
    ASSERT_TRUE(read.ReadXML(copy, TRUE));
    ExpectFilled(read, false);

    CXMLDocument withoutLanguages = MakeRootDocument();
    ASSERT_TRUE(m_Screen.WriteXML(withoutLanguages, FALSE));
    EXPECT_LT(withoutLanguages.GetDocumentText().Find("<Languages>"), 0);
}

// The kind is written as an unsigned number: a reader of another type would change the kinds it cannot hold.
TEST_F(ScreenBaseTest, TheKindReadsBackAsItWasWritten)
{
    for (const std::int32_t nKind : {100, 170, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(nKind);
        m_Screen.m_ScreenKind = nKind;
        m_Screen.m_Name = "Welcome";
        CXMLDocument doc = MakeRootDocument();
        ASSERT_TRUE(m_Screen.WriteXML(doc, FALSE));
        CXMLDocument copy = Reparse(doc);
        CTSYScreenBase read;
        ASSERT_TRUE(read.ReadXML(copy, FALSE));
        EXPECT_EQ(read.m_ScreenKind, nKind);
    }
}

// Written as the number it holds, so read back as that number, not squeezed to 0 or 1.
TEST_F(ScreenBaseTest, TheThemeOverrideReadsBackAsItWasWritten)
{
    for (const BOOL bOverride : {0, 1, 2, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(bOverride);
        m_Screen.m_ScreenKind = 100;
        m_Screen.m_Name = "Welcome";
        m_Screen.m_OverrideProjTheme = bOverride;
        CXMLDocument doc = MakeRootDocument();
        ASSERT_TRUE(m_Screen.WriteXML(doc, FALSE));
        CXMLDocument copy = Reparse(doc);
        CTSYScreenBase read;
        ASSERT_TRUE(read.ReadXML(copy, FALSE));
        EXPECT_EQ(read.m_OverrideProjTheme, bOverride);
    }
}

TEST_F(ScreenBaseTest, ReadingNeedsAScreenWithTypeAndNameAndSkipsUnknownControlTypes)
{
    struct {
        const char* pszXml;
        bool bRead;
    } const rows[] = {
        {"<Other/>", false},
        {"<Screen><Name>x</Name></Screen>", false},
        {"<Screen><Type>100</Type></Screen>", false},
        {"<Screen><Type>100</Type><Name>x</Name></Screen>", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszXml);
        CXMLDocument doc((CString("<Root>") + row.pszXml + "</Root>").GetString());
        RewindToRoot(doc);
        CTSYScreenBase screen;
        EXPECT_EQ(screen.ReadXML(doc, TRUE) != FALSE, row.bRead);
    }
    CXMLDocument doc("<Root><Screen><Type>100</Type><Name>x</Name><Controls>"
                     "<Control><Type>9</Type><ID>1</ID></Control><Control><Type>77</Type></Control>"
                     "<Control><Type>1</Type><ID>121</ID></Control></Controls></Screen></Root>");
    RewindToRoot(doc);
    CTSYScreenBase screen;
    ASSERT_TRUE(screen.ReadXML(doc, TRUE));
    ASSERT_EQ(screen.GetControlList().GetCount(), 1);
    EXPECT_EQ(static_cast<CTSYCtrlBase*>(screen.GetControlList().GetHead())->GetID(), 121);
}

TEST_F(ScreenBaseTest, ControlsAfterAGroupBoxNestInItAndReadBackTheSame)
{
    Add<CTSYCtrlButton>(121);
    Add<CTSYCtrlGroupBox>(1600);
    Add<CTSYCtrlCheckBox>(1300);
    Add<CTSYCtrlEditField>(821);
    m_Screen.m_Name = "Grouped";
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(m_Screen.WriteXML(doc, TRUE));
    const CString strText = doc.GetDocumentText();
    const int nGroup = strText.Find("<ID>1600</ID>");
    const int nGroupEnd = strText.Find("</Control>", nGroup);
    EXPECT_GT(strText.Find("<ID>1300</ID>"), nGroup);
    EXPECT_LT(strText.Find("<ID>1300</ID>"), nGroupEnd);  // inside the group box's element
    CXMLDocument copy = Reparse(doc);
    CTSYScreenBase read;
    ASSERT_TRUE(read.ReadXML(copy, TRUE));
    ASSERT_EQ(read.GetControlList().GetCount(), 4);
    EXPECT_NE(read.FindControlByID(821), nullptr);
    EXPECT_EQ(read.GetLanguageFiles().GetCount(), 1);
}

TEST_F(ScreenBaseTest, ALegacyScrollingTextPathBecomesAMessageOfEveryTable)
{
    CXMLDocument doc("<Root><Screen><Type>105</Type><Name>x</Name><Controls><Control><Type>3</Type><ID>400</ID>"
                     "<FilePath>C:\\lic.txt</FilePath></Control></Controls><Languages><TSY70Messages><Language>"
                     "<Name>English</Name><Primary>9</Primary></Language><Messages/></TSY70Messages></Languages>"
                     "</Screen></Root>");
    RewindToRoot(doc);
    CTSYScreenBase screen;
    ASSERT_TRUE(screen.ReadXML(doc, TRUE));
    ASSERT_EQ(screen.GetLanguageFiles().GetCount(), 1);
    EXPECT_EQ(
        TableText(*static_cast<CTSYLanguageFile*>(screen.GetLanguageFiles().GetHead()), "IDS_CTRL_SCROLLTEXT_FILE"),
        "C:\\lic.txt");
}

TEST_F(ScreenBaseTest, BinaryRoundTripKeepsEveryControlTypeEventAndTable)
{
    FillScreen();
    CTSYScreenBase read;
    ASSERT_TRUE(ArchiveRoundTrip(m_Screen, read));
    ExpectFilled(read, true);
    // Reading a second time replaces what the screen held.
    ASSERT_TRUE(ArchiveRoundTrip(m_Screen, read));
    ExpectFilled(read, true);
}

TEST_F(ScreenBaseTest, BinaryFormStartsWithVersionKindAndNames)
{
    m_Screen.m_ScreenKind = 170;
    m_Screen.m_Name = "ab";
    const Bytes bytes = StoreBytes([this](CArchive& ar) { m_Screen.Serialize(ar); });
    ASSERT_GT(bytes.size(), 12u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), (Bytes{1, 0, 0, 0, 170, 0, 0, 0, 2, 'a', 'b', 0}));
    CTSYScreenBase read;
    EXPECT_FALSE(LoadBytes(Bytes(bytes.begin(), bytes.end() - 3), [&read](CArchive& ar) { read.Serialize(ar); }));
}

TEST_F(ScreenBaseTest, SyncLanguagesGivesExactlyOneTablePerProjectLanguage)
{
    const std::filesystem::path mapPath = std::filesystem::temp_directory_path() / "screenbase-language_map.xml";
    std::ofstream(mapPath) << "<TSY70LanguageMap><Language><Name>English</Name><Primary>9</Primary></Language>"
                              "<Language><Name>German</Name><Primary>7</Primary></Language></TSY70LanguageMap>";
    CTSYLanguageMapManager known;
    ASSERT_TRUE(known.LoadLanguageMap(mapPath.string().c_str()));
    std::filesystem::remove(mapPath);
    m_Document.m_pLanguageMap = &known;
    const CTSYLanguageMap* pEnglish = known.FindLanguage(9, CByteArray());
    const CTSYLanguageMap* pGerman = known.FindLanguage(7, CByteArray());
    ASSERT_TRUE(pEnglish && pGerman);

    SetText("IDS_HEADER_TEXT", "Hello");
    m_Screen.GetLanguageFiles().AddTail(MakeTable(12, FALSE));  // French: not in the project
    CTSYLanguageMap english, german;
    CTSYLanguageMap::CopyLanguage(pEnglish, &english);
    CTSYLanguageMap::CopyLanguage(pGerman, &german);
    german.m_Default = TRUE;
    CObList project;
    project.AddTail(&english);
    project.AddTail(&german);
    m_Screen.SyncLanguages(project);
    CObList& tables = m_Screen.GetLanguageFiles();
    ASSERT_EQ(tables.GetCount(), 2);
    auto* pFirst = static_cast<CTSYLanguageFile*>(tables.GetHead());
    auto* pSecond = static_cast<CTSYLanguageFile*>(tables.GetTail());
    EXPECT_EQ(pFirst->m_Language.m_Primary, 9);
    EXPECT_FALSE(pFirst->m_Language.m_Default);
    EXPECT_EQ(pSecond->m_Language.m_Primary, 7);
    EXPECT_TRUE(pSecond->m_Language.m_Default);
    EXPECT_EQ(TableText(*pSecond, "IDS_HEADER_TEXT"), "Hello");  // copied from the default table
    EXPECT_STREQ(pSecond->m_Language.m_Name, "German");
    EXPECT_EQ(m_Screen.GetLanguageManager().GetCurrentLanguageFile(), pFirst);  // the current table stays

    project.RemoveHead();  // English leaves the project: its table goes, and with it the current table
    m_Screen.SyncLanguages(project);
    EXPECT_EQ(tables.GetCount(), 1);
    EXPECT_EQ(m_Screen.GetLanguageManager().GetCurrentLanguageFile(), nullptr);
    EXPECT_EQ(m_Screen.GetExpandedMessageText("IDS_HEADER_TEXT"), "IDS_HEADER_TEXT");
}
