/*
 * Checks the two user interfaces that need no screen: one answers message boxes with their default
 * button, the other replays queued answers and records the boxes it was asked to show. A recorder
 * is the global interface from its construction to its destruction, so its scope decides who
 * answers GetUserInterface(). Both also hold clipboard text and named data, and one test puts them
 * through the same steps by way of their common base.
 */
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/RecordingUserInterface.h"

#include <gtest/gtest.h>

TEST(UserInterfaceTest, HeadlessBoxesTakeTheirDefaultButton)
{
    // The default flag picks a button by position: Cancel is third in MB_YESNOCANCEL, so
    // MB_DEFBUTTON3 gives IDCANCEL. Without a flag the first button counts.
    struct {
        UINT nType;
        int nAnswer;
    } const rows[] = {
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {0xE, IDOK},  // unknown button set
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nType);
        EXPECT_EQ(DefaultMessageBoxAnswer(row.nType), row.nAnswer);
    }
}

TEST(UserInterfaceTest, RecorderAnswersFromItsScriptAndRecordsEveryBox)
{
    {
        CRecordingUserInterface recorder;
        recorder.QueueAnswer(IDNO);
        // This box uses up the queued IDNO; the next one finds the queue empty and gets its
        // default, IDOK.
        EXPECT_EQ(GetUserInterface().MessageBox("Save?", "Confirm", MB_YESNO), IDNO);
        EXPECT_EQ(GetUserInterface().MessageBox("Done", "Status", MB_OK), IDOK);
        ASSERT_EQ(recorder.Boxes().size(), 2u);
        EXPECT_EQ(recorder.Boxes()[0].strCaption, "Confirm");
        EXPECT_EQ(recorder.Boxes()[1].strText, "Done");

        std::vector<CString> paths;
        // With no files queued the dialog behaves as if cancelled.
        EXPECT_FALSE(GetUserInterface().FileDialog({}, paths));
        recorder.QueueFiles({"/tmp/a.ty8"});
        EXPECT_TRUE(GetUserInterface().FileDialog({}, paths));
        EXPECT_EQ(paths.at(0), "/tmp/a.ty8");

        CString strText;
        // A clipboard without text is a failed read, not a successful read of an empty string.
        EXPECT_FALSE(GetUserInterface().GetClipboardText(strText));
        EXPECT_TRUE(GetUserInterface().SetClipboardText("<TSY7_CB_FILES>"));
        EXPECT_TRUE(GetUserInterface().GetClipboardText(strText));
        EXPECT_EQ(strText, "<TSY7_CB_FILES>");
    }
    // The recorder uninstalls itself; the headless implementation answers again.
    EXPECT_EQ(GetUserInterface().MessageBox("x", "Error", MB_YESNO | MB_DEFBUTTON2), IDNO);
}

TEST(UserInterfaceTest, NamedFormatDataIsKeptHeadlessAndInTheRecorder)
{
    CHeadlessUserInterface headless;
    CRecordingUserInterface recorder;
    // The casts give both list elements one type, which the deduced initializer list needs.
    for (IUserInterface* pUi : {static_cast<IUserInterface*>(&headless), static_cast<IUserInterface*>(&recorder)}) {
        SCOPED_TRACE(pUi == &headless ? "headless" : "recorder");
        std::vector<BYTE> data;
        EXPECT_FALSE(pUi->HasClipboardData("TSY_NOTES"));
        ASSERT_TRUE(pUi->SetClipboardText("text"));
        // The last argument tells whether to empty the clipboard first. False adds the data beside
        // the text; the later call with true drops both the text and TSY_NOTES.
        ASSERT_TRUE(pUi->SetClipboardData("TSY_NOTES", {1, 0, 2}, false));
        EXPECT_TRUE(pUi->HasClipboardData("TSY_NOTES"));
        ASSERT_TRUE(pUi->GetClipboardData("TSY_NOTES", data));
        EXPECT_EQ(data, (std::vector<BYTE>{1, 0, 2}));
        CString strText;
        EXPECT_TRUE(pUi->GetClipboardText(strText));
        ASSERT_TRUE(pUi->SetClipboardData("TSY_OTHER", {7}, true));
        EXPECT_FALSE(pUi->GetClipboardText(strText));
        EXPECT_FALSE(pUi->GetClipboardData("TSY_NOTES", data));
    }
}

TEST(UserInterfaceTest, ALockedRecorderClipboardRefusesEveryCall)
{
    CRecordingUserInterface recorder;
    ASSERT_TRUE(recorder.SetClipboardText("kept"));
    ASSERT_TRUE(recorder.SetClipboardData("TSY_NOTES", {1}, false));
    recorder.SetClipboardLocked(true);
    CString strText;
    std::vector<BYTE> data;
    EXPECT_FALSE(recorder.SetClipboardText("new"));
    // Asking to empty the clipboard must not do so while it is locked: the old text and the byte 1
    // are still there after unlocking.
    EXPECT_FALSE(recorder.SetClipboardData("TSY_NOTES", {2}, true));
    EXPECT_FALSE(recorder.GetClipboardText(strText));
    EXPECT_FALSE(recorder.GetClipboardData("TSY_NOTES", data));
    EXPECT_FALSE(recorder.HasClipboardData("TSY_NOTES"));
    recorder.SetClipboardLocked(false);
    ASSERT_TRUE(recorder.GetClipboardText(strText));
    EXPECT_EQ(strText, "kept");
    ASSERT_TRUE(recorder.GetClipboardData("TSY_NOTES", data));
    EXPECT_EQ(data, std::vector<BYTE>{1});
}
