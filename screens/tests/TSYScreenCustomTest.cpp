/*
 * Drives a screen whose controls are added one at a time, and checks the placement records it
 * keeps beside its control list. Adding a control yields an ID, its messages and a record; the
 * layout then takes rectangles and tab orders from the records, not from the controls. The tests
 * place controls, change a record, a message or the record order, lay out again and look at the
 * result. Others save the screen and read it back, or build it while a document names a file of
 * script constants.
 */
#include "screens/TSYScreenCustom.h"

#include "platform/mfc/ObjectsOf.h"
#include "project/TSYLanguageFile.h"
#include "screens/CustomCtrlInfo.h"
#include "screens/ScreenCtrlConstant.h"
#include "screens/ScreenKindSettings.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlRadioButton.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/tests/KindFixture.h"

#include <gtest/gtest.h>

namespace {

class CustomScreenTest : public KindFixtureT<CTSYScreenCustom> {
protected:
    // The rectangle must be set before AddControl, because the new record copies it from there.
    // With nID left at 0 the screen picks a free ID, while any other value is kept, as 130 is
    // below.
    template <typename TCtrl>
    TCtrl* Place(const CRect& rect, int nID = 0)
    {
        auto* pCtrl = new TCtrl;
        pCtrl->SetID(nID);
        pCtrl->m_Rect = rect;
        m_Screen.AddControl(pCtrl);
        return pCtrl;
    }
    // Returns the IDs in record order, which is also the order in which the layout hands out tab
    // orders.
    std::vector<int> RecordIDs() const
    {
        std::vector<int> ids;
        const CObList& infos = m_Screen.GetCtrlInfoList();
        for (const auto* pInfo : ObjectsOf<const CCustomCtrlInfo>(infos))
            ids.push_back(pInfo->m_nID);
        return ids;
    }
};

// Stands in for a project document that also names the constants file. A screen is never handed
// this object, yet it has the constants right after construction, so the document has to exist
// before the screen does.
class CConstantsDocument : public CFakeScreenDocument, public IScreenKindSettings {
public:
    explicit CConstantsDocument(CString strPath) : m_strPath(std::move(strPath)) {}
    int GetUserProfile() const override { return 0; }
    CString GetCtrlIDsFilePath() const override { return m_strPath; }
    CString m_strPath;
};

}  // namespace

TEST_F(CustomScreenTest, ANewScreenHasTheNavigationButtonsAndNoPlacementRecords)
{
    EXPECT_EQ(m_Screen.GetControlList().GetCount(), 4);
    EXPECT_EQ(m_Screen.m_Events.GetCount(), 6);
    EXPECT_TRUE(m_Screen.GetCtrlInfoList().IsEmpty());
    const std::string strXML = ScreenXML(m_Screen);
    // The tag is searched without its closing bracket, so an empty element written in short form
    // matches too. It can't be confused with the record tag, which differs after "<CustomCtrl".
    const size_t nList = strXML.find("<CustomCtrlList");
    ASSERT_NE(nList, std::string::npos);
    EXPECT_LT(nList, strXML.find("<Events>"));
    EXPECT_EQ(strXML.find("<CustomCtrlInfo"), std::string::npos);
}

TEST_F(CustomScreenTest, AddingGivesAFreeIdTheMessagesARecordAndTheListPlace)
{
    // The first two ask for no ID and get the lowest free button numbers, 121 and 122. The message
    // suffix counts from the start of that range, so 122 owns IDS_CTRL_BUTTON_02.
    auto* pFirst = Place<CTSYCtrlButton>(CRect(10, 20, 100, 45));
    auto* pSecond = Place<CTSYCtrlButton>(CRect(10, 50, 100, 75));
    auto* pFixed = Place<CTSYCtrlButton>(CRect(0, 0, 10, 10), 130);
    EXPECT_EQ(pFirst->GetID(), 121);
    EXPECT_EQ(pSecond->GetID(), 122);
    EXPECT_EQ(pFixed->GetID(), 130);
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_02"), "Button 02");
    EXPECT_EQ(RecordIDs(), (std::vector<int>{121, 122, 130}));
    EXPECT_EQ(m_Screen.FindCtrlInfo(122)->m_Rect, CRect(10, 50, 100, 75));
    EXPECT_EQ(m_Screen.GetControlList().GetTail(), pFixed);
    m_Screen.AddControl(nullptr);  // refused
    EXPECT_EQ(RecordIDs().size(), 3u);
}

TEST_F(CustomScreenTest, RemovingTakesTheMessagesAndTheRecordButLeavesTheControlToTheCaller)
{
    auto* pButton = Place<CTSYCtrlButton>(CRect(0, 0, 90, 25));
    m_Screen.RemoveControl(pButton);
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_01"), "<missing>");
    EXPECT_TRUE(RecordIDs().empty());
    // The pointer is still in the control list after RemoveControl. Taking it out of the list and
    // deleting it is a separate step for the caller.
    EXPECT_EQ(m_Screen.FindControlByID(121), pButton);
    m_Screen.RemoveControl(nullptr);  // refused
}

TEST_F(CustomScreenTest, TheLayoutGivesTabOrdersInRecordOrderAndTheRecordsRectangles)
{
    auto* pA = Place<CTSYCtrlButton>(CRect(10, 10, 100, 35));
    auto* pB = Place<CTSYCtrlStaticText>(CRect(10, 40, 200, 60));
    auto* pC = Place<CTSYCtrlButton>(CRect(10, 70, 100, 95));
    // Emptying the control's own rectangle shows where the layout gets it: the record still holds
    // (10, 10, 100, 35), and that comes back.
    pA->m_Rect.SetRectEmpty();
    LayOut();
    EXPECT_EQ(pA->m_TabOrder, 1);
    EXPECT_EQ(pB->m_TabOrder, 2);
    EXPECT_EQ(pC->m_TabOrder, 3);
    EXPECT_EQ(pA->GetRect(), CRect(10, 10, 100, 35));
    // Moving one record to the front renumbers the others: the order A, B, C becomes C, A, B, so C
    // gets 1 and A slips from 1 to 2.
    m_Screen.MoveCtrlInfoToStart(pC->GetID());
    LayOut();
    EXPECT_EQ(pC->m_TabOrder, 1);
    EXPECT_EQ(pA->m_TabOrder, 2);
}

TEST_F(CustomScreenTest, ThePlacementMovesStopAtTheEnds)
{
    for (int i = 0; i < 3; ++i)
        Place<CTSYCtrlButton>(CRect(0, 0, 10, 10));
    // The rows build on each other, each starting from the order the row before it left, so they
    // can't be reordered or removed singly. From 121, 122, 123 the first move swaps the first two;
    // the second asks the last record to go further and changes nothing. The second
    // MoveCtrlInfoPrev on 123 likewise finds it already first, and the unknown ID 999 leaves the
    // order alone.
    struct {
        void (CTSYScreenCustom::*pfnMove)(int);
        int nID;
        std::vector<int> ids;
    } const rows[] = {
        {&CTSYScreenCustom::MoveCtrlInfoNext, 121, {122, 121, 123}},
        {&CTSYScreenCustom::MoveCtrlInfoNext, 123, {122, 121, 123}},
        {&CTSYScreenCustom::MoveCtrlInfoToEnd, 122, {121, 123, 122}},
        {&CTSYScreenCustom::MoveCtrlInfoPrev, 123, {123, 121, 122}},
        {&CTSYScreenCustom::MoveCtrlInfoPrev, 123, {123, 121, 122}},
        {&CTSYScreenCustom::MoveCtrlInfoToStart, 122, {122, 123, 121}},
        {&CTSYScreenCustom::MoveCtrlInfoToStart, 999, {122, 123, 121}},
    };
    for (const auto& row : rows) {
        (m_Screen.*row.pfnMove)(row.nID);
        EXPECT_EQ(RecordIDs(), row.ids) << row.nID;
    }
}

TEST_F(CustomScreenTest, AControlWhoseIdNoTableHoldsShowsItsDefaultTextWhichEveryTableThenGets)
{
    CTSYLanguageFile* pGerman = MakeTable(7, FALSE);
    // The second table joins the screen before the layout, so the default text has two tables to
    // reach.
    m_Screen.GetLanguageFiles().AddTail(pGerman);
    auto* pText = Place<CTSYCtrlStaticText>(CRect(0, 0, 100, 20));
    // With the message gone, the layout has nothing to look up for this ID. It falls back to the
    // default text rather than to the control's current "stale", and writes that default into both
    // tables.
    m_Screen.RemoveMessageID("IDS_CTRL_STATICTEXT_LABEL_01");
    pText->SetText("stale");
    LayOut();
    EXPECT_STREQ(pText->GetText(), "Your text goes here.");
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_LABEL_01"), "Your text goes here.");
    EXPECT_EQ(TableText(*pGerman, "IDS_CTRL_STATICTEXT_LABEL_01"), "Your text goes here.");
    // Once the table holds the ID again its text wins over the default, and the layout expands the
    // variable in it.
    SetText("IDS_CTRL_STATICTEXT_LABEL_01", "Hello %ProductName%");
    LayOut();
    EXPECT_STREQ(pText->GetText(), "Hello Widget");
}

TEST_F(CustomScreenTest, EveryPlacedRadioButtonBelongsToTheOneRangeOfItsType)
{
    auto* pRadio = Place<CTSYCtrlRadioButton>(CRect(0, 0, 90, 18));
    // Deliberately wrong bounds, to show that the layout overwrites them. The range 604 to 635
    // spans 32 IDs and is the same for each placed radio button, which makes them one choice.
    pRadio->m_StartID = 1;
    pRadio->m_EndID = 2;
    LayOut();
    EXPECT_EQ(pRadio->m_StartID, 604);
    EXPECT_EQ(pRadio->m_EndID, 635);
}

TEST_F(CustomScreenTest, RecordsFollowTheControlsRectangleAndTravelInBothForms)
{
    auto* pButton = Place<CTSYCtrlButton>(CRect(0, 0, 90, 25));
    LayOut();
    m_Screen.CreateControlWindows(&m_Canvas, CPoint(0, 0));  // as in the editor: the control knows its screen
    // Here the update runs from the control to its record, the reverse of the layout. It relies on
    // the windows having been created above.
    pButton->SetRect(CRect(10, 20, 110, 50));
    EXPECT_EQ(m_Screen.FindCtrlInfo(121)->m_Rect, CRect(10, 20, 110, 50));
    // The XML form stores a size instead of the right and bottom edges: 110 - 10 gives width 100,
    // and 50 - 20 gives height 30. Reading has to add them up again to reach the same rectangle.
    EXPECT_NE(ScreenXML(m_Screen).find("<CustomCtrlInfo Left=\"10\" Top=\"20\" Width=\"100\" Height=\"30\" ID=\"121\""),
              std::string::npos);
    for (const auto& pRead : {ReadBackXML(m_Screen), ReadBackBinary(m_Screen)}) {
        ASSERT_NE(pRead, nullptr);
        const auto& read = static_cast<CTSYScreenCustom&>(*pRead);
        ASSERT_NE(read.FindCtrlInfo(121), nullptr);
        EXPECT_EQ(read.FindCtrlInfo(121)->m_Rect, CRect(10, 20, 110, 50));
        EXPECT_EQ(read.GetCtrlInfoList().GetCount(), 1);
    }
    m_Screen.UpdateCtrlInfo(nullptr);  // nothing
}

TEST_F(CustomScreenTest, WithoutCustomCtrlListTheControlsGetNoPlaceFromTheLayout)
{
    CXMLDocument doc("<Root><Screen><Type>170</Type><Name>C</Name><Controls><Control><Type>1</Type><ID>121</ID>"
                     "<TabOrder>7</TabOrder></Control></Controls></Screen></Root>");
    RewindToRoot(doc);
    // Placed first so that a record exists which the reading has to drop.
    Place<CTSYCtrlButton>(CRect(0, 0, 10, 10));
    ASSERT_TRUE(m_Screen.ReadXML(doc, FALSE));
    EXPECT_TRUE(m_Screen.GetCtrlInfoList().IsEmpty());
    LayOut();
    // The layout numbers only controls that have a record, so this one keeps the 7 from its XML
    // and an empty rectangle.
    EXPECT_EQ(m_Screen.FindControlByID(121)->m_TabOrder, 7);
    EXPECT_EQ(m_Screen.FindControlByID(121)->GetRect(), CRect(0, 0, 0, 0));
}

TEST_F(CustomScreenTest, SavingKeepsTheIdsOfEveryControlAndDefaultsOverwriteThem)
{
    Place<CTSYCtrlButton>(CRect(0, 0, 90, 25));
    SetText("IDS_CTRL_BUTTON_01", "Go");
    EXPECT_NE(ScreenXML(m_Screen).find("<IDS_CTRL_BUTTON_01>Go</IDS_CTRL_BUTTON_01>"), std::string::npos);
    m_Screen.SetDefaultMessages(*m_pTable);
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_01"), "Button 01");
    // Removed first, so that AddItemMessageIDs has a gap to fill with the default.
    m_Screen.RemoveMessageID("IDS_CTRL_BUTTON_01");
    m_Screen.AddItemMessageIDs();
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_01"), "Button 01");
}

TEST_F(CustomScreenTest, ScriptConstantsOfPlacedControlsComeFromTheConstantsFile)
{
    // The file pairs constant names with control IDs. It names two buttons, but only the one that
    // is placed, 121, enters the constant list.
    const CTempTextFile file("custom-screen-ctrl-ids.xml",
                             "<Constants><Constant><Name>CTRL_BUTTON_01</Name><Value>121</Value></Constant>"
                             "<Constant><Name>CTRL_BUTTON_02</Name><Value>122</Value></Constant></Constants>");
    CConstantsDocument document(file.Path());
    CTSYScreenCustom screen;
    EXPECT_FALSE(screen.GetCtrlIDConstants().GetDocumentText().IsEmpty());
    auto* pButton = new CTSYCtrlButton;
    screen.AddControl(pButton);
    ASSERT_EQ(screen.GetConstantList().GetCount(), 1);
    const auto* pConstant = static_cast<const CScreenCtrlConstant*>(screen.GetConstantList().GetHead());
    EXPECT_STREQ(pConstant->m_strName, "CTRL_BUTTON_01");
    EXPECT_STREQ(pConstant->m_strTypeName, "Button");
    EXPECT_EQ(pConstant->m_nCtrlID, 121);
    screen.RemoveControl(pButton);
    EXPECT_TRUE(screen.GetConstantList().IsEmpty());

    // Created while the first document is still alive, yet the next screen goes by this one's
    // path. No file is there, so the constants text is empty and construction still succeeds.
    CConstantsDocument missing("/no/such/_ctrl_IDs.xml");
    CTSYScreenCustom without;
    EXPECT_TRUE(without.GetCtrlIDConstants().GetDocumentText().IsEmpty());
}
