/*
 * Runs the CRC dialog without showing it: a file is given as a preset path, through the Browse
 * button or by a direct call, and the tests read back the text fields, message boxes and
 * clipboard. The fixture's scripted user interface supplies the answers to file requests and
 * records what the dialog asks for, so answers must be queued before the button's command is sent.
 * Other tests cover the help topic and the window placement kept in the profile.
 */
#include "document/ui/CRCCalculateDialog.h"

#include "common/WindowPlacement.h"
#include "document/tests/DesignDocFixture.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowInput.h"

#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

class CCRCCalculateDialogTest : public CDesignDocFixture {
protected:
    // The id must belong to a text control that exists in the dialog, as the result of the cast is
    // used unchecked.
    static wxString FieldText(wxWindow& dialog, int nId)
    {
        return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(nId))->GetValue();
    }
};

constexpr const char* kCheckText = "123456789";  // CRC-32 check value 0xCBF43926
// The same check value in decimal, which is how the dialog shows it: 0xCBF43926 is 3421780262.
constexpr const char* kCheckCrc = "3421780262";

}  // namespace

TEST_F(CCRCCalculateDialogTest, PresetFileHasItsCrcShownAtOnce)
{
    const CString strPath = m_Tree.Write("check.bin", kCheckText);
    CCRCCalculateDialog dialog(nullptr);
    // The preset path must be set before TransferDataToWindow, which computes the CRC and fills
    // both fields.
    dialog.m_strFilePath = strPath;
    ASSERT_TRUE(dialog.TransferDataToWindow());
    EXPECT_EQ(FieldText(dialog, CCRCCalculateDialog::ID_CRC_EDIT), kCheckCrc);
    EXPECT_EQ(FieldText(dialog, CCRCCalculateDialog::ID_PATH_EDIT), ToWx(strPath));
    // The calculation must leave neither the wait cursor on nor the dialog disabled.
    EXPECT_FALSE(m_UI.WaitCursor());
    EXPECT_TRUE(dialog.IsThisEnabled());
}

TEST_F(CCRCCalculateDialogTest, PresetPathThatDoesNotExistLeavesBothFieldsEmpty)
{
    CCRCCalculateDialog dialog(nullptr);
    // A preset path without a file is dropped silently: both fields stay empty and no message box
    // appears, unlike the unreadable path given to CalculateCrc further down.
    dialog.m_strFilePath = m_Tree.Path("missing.bin");
    ASSERT_TRUE(dialog.TransferDataToWindow());
    EXPECT_TRUE(FieldText(dialog, CCRCCalculateDialog::ID_CRC_EDIT).empty());
    EXPECT_TRUE(FieldText(dialog, CCRCCalculateDialog::ID_PATH_EDIT).empty());
    EXPECT_TRUE(m_UI.Boxes().empty());
}

TEST_F(CCRCCalculateDialogTest, BrowsedFileIsComputedAndItsCrcCopied)
{
    // The CRC-32 of no bytes is 0, so an empty file is a valid input that shows "0" and not an
    // empty field.
    const CString strPath = m_Tree.Write("empty.bin", "");
    CCRCCalculateDialog dialog(nullptr);
    m_UI.QueueFiles({strPath});
    SendButtonCommand(dialog, CCRCCalculateDialog::ID_BROWSE_BUTTON);
    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    EXPECT_EQ(m_UI.FileRequests()[0].strFilter, "All Files (*.*)|*.*||");
    EXPECT_TRUE(m_UI.FileRequests()[0].bOpen);
    EXPECT_EQ(FieldText(dialog, CCRCCalculateDialog::ID_CRC_EDIT), "0");

    CString strClip;
    // The clipboard has no text up to here, which proves that computing alone does not copy and
    // that the text found below comes from the Copy button.
    EXPECT_FALSE(m_UI.GetClipboardText(strClip));
    SendButtonCommand(dialog, CCRCCalculateDialog::ID_COPY_BUTTON);
    ASSERT_TRUE(m_UI.GetClipboardText(strClip));
    EXPECT_EQ(strClip, "0");
}

TEST_F(CCRCCalculateDialogTest, CancelledBrowseAndEmptyCopyChangeNothing)
{
    CCRCCalculateDialog dialog(nullptr);
    // No file was queued, so the request ends as if cancelled. Copy then finds an empty field and
    // must leave the clipboard without text.
    SendButtonCommand(dialog, CCRCCalculateDialog::ID_BROWSE_BUTTON);
    SendButtonCommand(dialog, CCRCCalculateDialog::ID_COPY_BUTTON);
    CString strClip;
    EXPECT_FALSE(m_UI.GetClipboardText(strClip));
    EXPECT_TRUE(FieldText(dialog, CCRCCalculateDialog::ID_CRC_EDIT).empty());
}

TEST_F(CCRCCalculateDialogTest, UnreadableFileIsSaidAndShowsNoCrc)
{
    CCRCCalculateDialog dialog(nullptr);
    // A folder exists as a path but cannot be read as a file, which takes the dialog into its read
    // error branch.
    const CString strFolder = m_Tree.MakeFolder("a-folder");
    EXPECT_FALSE(dialog.CalculateCrc(strFolder));
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Could not read the file:\n" + strFolder);
    EXPECT_TRUE(FieldText(dialog, CCRCCalculateDialog::ID_CRC_EDIT).empty());
}

TEST_F(CCRCCalculateDialogTest, HelpShowsTheCrcTopic)
{
    Doc();
    std::vector<CString> opened;
    // The opener is replaced so that the target is recorded and no help window opens.
    Doc().m_HelpTopics.SetOpener([&](const CString& strTarget) {
        opened.push_back(strTarget);
        return INT_PTR(42);
    });
    CCRCCalculateDialog dialog(nullptr);
    SendButtonCommand(dialog, CCRCCalculateDialog::ID_HELP_BUTTON);
    ASSERT_EQ(opened.size(), 1u);
    // Only the topic's page has to occur somewhere in the target, so the text around it may vary.
    EXPECT_NE(opened[0].Find(Doc().m_HelpTopics.GetTopicPage(CCRCCalculateDialog::kHelpTopic)), -1);
}

TEST_F(CCRCCalculateDialogTest, PlacementIsKeptUnderItsKey)
{
    {
        // The inner scope destroys the first dialog, so its placement must be in the profile
        // before the second one is constructed and takes it up.
        CCRCCalculateDialog dialog(nullptr);
        dialog.SetSize(wxRect(30, 40, 520, 200));
    }
    std::vector<BYTE> data;
    ASSERT_TRUE(m_Profile.GetProfileBinary(CCRCCalculateDialog::kPlacementKey, CWindowPlacement::kProfileEntry, data));
    CCRCCalculateDialog again(nullptr);
    EXPECT_EQ(again.GetRect(), wxRect(30, 40, 520, 200));
}
