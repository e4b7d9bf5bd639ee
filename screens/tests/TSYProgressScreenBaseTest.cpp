#include "screens/TSYProgressScreenBase.h"

#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYCtrlButton.h"
#include "screens/tests/KindFixture.h"
#include "screens/tests/TestForms.h"

#include "common/VLEvent.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

using ProgressScreenBaseTest = ScreenFixtureT<CRecordingKind<CTSYProgressScreenBase>>;

}  // namespace

TEST(ProgressScreenBaseDefaultsTest, ANewProgressScreenHasTheCancelButtonAndTheBeforeAfterEvents)
{
    const CTSYProgressScreenBase screen;
    EXPECT_FALSE(screen.IsWhileInstallingMode());
    ASSERT_EQ(screen.GetControlList().GetCount(), 1);
    const auto* pCancel = static_cast<CTSYCtrlButton*>(screen.FindControlByID(CTRL_ID_CANCEL));
    ASSERT_NE(pCancel, nullptr);
    EXPECT_TRUE(pCancel->m_FTButton);
    EXPECT_STREQ(pCancel->GetText(), "IDS_CTRL_BUTTON_CANCEL");  // no table yet
    EXPECT_EQ(EventNames(screen), (std::vector<std::string>{"On Preload", "On Start", "On Cancel", "On Ctrl Message"}));
    EXPECT_STREQ(screen.FindEvent("On Cancel")->m_Script,
                 "if g_ConfirmSetupAbort() then\r\n\tApplication.Exit();\r\nend");
    EXPECT_STREQ(screen.FindEvent("On Ctrl Message")->m_Args, "number e_CtrlID, number e_MsgID, table e_Details");
}

TEST(ProgressScreenBaseDefaultsTest, SwitchingTheModeRebuildsTheEventsKeepingSharedOnes)
{
    CTSYProgressScreenBase screen;
    screen.FindEvent("On Cancel")->m_Script = "mine";
    screen.SetWhileInstallingMode(TRUE);
    EXPECT_EQ(EventNames(screen),
              (std::vector<std::string>{"On Preload", "On Cancel", "On Ctrl Message", "On Progress", "On Finish"}));
    EXPECT_STREQ(screen.FindEvent("On Cancel")->m_Script, "mine");
    screen.FindEvent("On Finish")->m_Script = "kept";
    screen.SetWhileInstallingMode(TRUE);  // no change: nothing rebuilt
    EXPECT_STREQ(screen.FindEvent("On Finish")->m_Script, "kept");
    screen.SetWhileInstallingMode(FALSE);
    EXPECT_EQ(screen.FindEvent("On Finish"), nullptr);
    EXPECT_NE(screen.FindEvent("On Start"), nullptr);
}

TEST_F(ProgressScreenBaseTest, DefaultMessagesAddCancelAndTheLayoutPutsItAtTheFootersRight)
{
    m_Screen.SetDefaultMessages(*m_pTable);
    EXPECT_EQ(Text("IDS_CTRL_BUTTON_CANCEL"), "Cancel");
    EXPECT_EQ(Text("IDS_HEADER_TEXT"), "Header");
    LayOut();
    const CTSYCtrlBase* pCancel = m_Screen.FindControlByID(CTRL_ID_CANCEL);
    EXPECT_EQ(pCancel->GetRect(), CRect(500 - 15 - 90, 362, 485, 387));
    EXPECT_STREQ(static_cast<const CTSYCtrlButton*>(pCancel)->GetText(), "Cancel");
    SetText("IDS_CTRL_BUTTON_CANCEL", "Cancel the whole installation now");  // 33 characters
    LayOut();
    EXPECT_EQ(pCancel->GetRect().Width(), 33 * CFakeCanvas::kCharWidth + 2 + 20);
    m_Screen.Layout(nullptr, FALSE, CRect(0, 0, 500, 400), CPoint(0, 0));
    EXPECT_EQ(pCancel->GetRect().Width(), 90);
}

TEST_F(ProgressScreenBaseTest, ACancelClickRunsOnCancelAndClosesThePreview)
{
    LayOut();
    CScreenCtrlMsg msg(CTRL_ID_CANCEL, CTRLMSG_CLICK);
    m_Screen.OnCtrlMessage(&msg);
    EXPECT_TRUE(msg.m_bHandled);
    EXPECT_EQ(m_Canvas.m_nCloseCalls, 1);
    ASSERT_EQ(m_Screen.m_Runs.size(), 1u);
    EXPECT_EQ(m_Screen.m_Runs[0].rfind(" > On Cancel: if g_ConfirmSetupAbort()", 0), 0u);
    CScreenCtrlMsg other(900, CTRLMSG_CLICK);
    m_Screen.OnCtrlMessage(&other);
    EXPECT_EQ(m_Canvas.m_nCloseCalls, 1);
    EXPECT_EQ(m_Screen.m_Runs.size(), 2u);  // "On Ctrl Message"
}

TEST_F(ProgressScreenBaseTest, FormsCarryTheModeBeforeTheBasePart)
{
    m_Screen.SetWhileInstallingMode(TRUE);
    m_Screen.m_Name = "Progress";
    const Bytes bytes = StoreBytes([this](CArchive& ar) { m_Screen.Serialize(ar); });
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12), (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    CTSYProgressScreenBase loaded;
    ASSERT_TRUE(LoadBytes(bytes, [&loaded](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_TRUE(loaded.IsWhileInstallingMode());
    EXPECT_STREQ(loaded.m_Name, "Progress");
    EXPECT_NE(loaded.FindEvent("On Progress"), nullptr);

    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(m_Screen.WriteXML(doc, TRUE));
    EXPECT_GE(doc.GetDocumentText().Find("<IsWhileInstallingMode>1</IsWhileInstallingMode>"), 0);
    CXMLDocument copy = Reparse(doc);
    CTSYProgressScreenBase read;
    ASSERT_TRUE(read.ReadXML(copy, TRUE));
    EXPECT_TRUE(read.IsWhileInstallingMode());
    EXPECT_NE(read.FindControlByID(CTRL_ID_CANCEL), nullptr);
}

// The mode is written as the number the screen holds (a binary form can bring any): it reads back as that
// number, not squeezed to 0 or 1.
TEST_F(ProgressScreenBaseTest, TheModeReadsBackAsTheNumberItWasWrittenAs)
{
    m_Screen.m_Name = "Progress";
    const Bytes stored = StoreBytes([this](CArchive& ar) { m_Screen.Serialize(ar); });
    for (const BOOL bMode : {0, 1, 2, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(bMode);
        Bytes bytes = stored;
        std::memcpy(bytes.data() + 4, &bMode, sizeof(bMode));
        CTSYProgressScreenBase loaded;
        ASSERT_TRUE(LoadBytes(bytes, [&loaded](CArchive& ar) { loaded.Serialize(ar); }));
        ASSERT_EQ(loaded.IsWhileInstallingMode(), bMode);
        CXMLDocument doc = MakeRootDocument();
        ASSERT_TRUE(loaded.WriteXML(doc, TRUE));
        CXMLDocument copy = Reparse(doc);
        CTSYProgressScreenBase read;
        ASSERT_TRUE(read.ReadXML(copy, TRUE));
        EXPECT_EQ(read.IsWhileInstallingMode(), bMode);
    }
}
