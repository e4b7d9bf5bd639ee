#include "common/SelectFolderDialog.h"

#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"

#include <filesystem>

#include <gtest/gtest.h>

TEST(SelectFolderDialogTest, ExistingFolderIsReturnedWithOneTrailingSeparator)
{
    CTempTree tree;
    std::filesystem::create_directories(tree.Native("data"));
    CRecordingUserInterface ui;
    ui.QueueFolder(tree.Path("data/"));

    CSelectFolderDialog dialog(tree.Root().GetString());
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFolder(), tree.Path("data") + "/");
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST(SelectFolderDialogTest, CancelLeavesNoFolder)
{
    CRecordingUserInterface ui;
    CSelectFolderDialog dialog("/tmp");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.GetFolder().IsEmpty());
}

TEST(SelectFolderDialogTest, MissingFolderIsCreatedWhenTheUserSaysYes)
{
    CTempTree tree;
    CRecordingUserInterface ui;
    const CString strMissing = tree.Path("new/deeper");
    ui.QueueFolder(strMissing);
    ui.QueueAnswer(IDYES);

    CSelectFolderDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(std::filesystem::is_directory(tree.Native("new/deeper")));
    EXPECT_EQ(dialog.GetFolder(), strMissing + "/");
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].strText, strMissing + "\n\nThis path does not exist. Do you want to create it?");
    EXPECT_EQ(ui.Boxes()[0].nType, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
}

TEST(SelectFolderDialogTest, MissingFolderIsReturnedUncreatedWhenTheUserSaysNo)
{
    CTempTree tree;
    CRecordingUserInterface ui;
    ui.QueueFolder(tree.Path("later"));
    ui.QueueAnswer(IDNO);

    CSelectFolderDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFolder(), tree.Path("later") + "/");
    EXPECT_FALSE(std::filesystem::exists(tree.Native("later")));
}

TEST(SelectFolderDialogTest, FolderThatCannotBeCreatedIsSaidAndTheDialogStaysOpen)
{
    CTempTree tree;
    const CString strBlocker = tree.Write("blocker");  // a file where a folder should go
    const CString strImpossible = strBlocker + "/sub";
    CRecordingUserInterface ui;
    ui.QueueFolder(strImpossible);
    ui.QueueAnswer(IDYES);
    ui.QueueFolder("");  // then the user cancels the reopened dialog

    CSelectFolderDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(ui.Boxes().size(), 2u);
    EXPECT_EQ(ui.Boxes()[1].strText, "Could not create folder:\n" + strImpossible);
    EXPECT_TRUE(dialog.GetFolder().IsEmpty());
}

TEST(SelectFolderDialogTest, EmptyChoiceTakesTheInitialFolder)
{
    CTempTree tree;
    CRecordingUserInterface ui;
    CSelectFolderDialog dialog(tree.Root().GetString());
    ASSERT_TRUE(dialog.AcceptPath(""));
    EXPECT_EQ(dialog.GetFolder(), tree.Root() + "/");
}

TEST(SelectFolderDialogTest, AnExistingFolderWithACodePageNameIsTakenWithoutAQuestion)
{
    CTempTree tree;
    std::filesystem::create_directories(tree.Native("Caf\xC3\xA9"));  // "Café" on disk, in UTF-8
    CRecordingUserInterface ui;
    ui.QueueFolder(tree.Root() + "/Caf\xE9");  // the same name in the code page
    CSelectFolderDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetFolder(), tree.Root() + "/Caf\xE9/");
    EXPECT_TRUE(ui.Boxes().empty());
}
