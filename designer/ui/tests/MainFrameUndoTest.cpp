// Edit > Undo and Redo of the main window over the document's snapshots: enabled only when there is a
// step to take, the file lists and the title's mark following each step, and the saved file showing the
// state the steps led to.

#include "designer/ui/MainFrame.h"

#include "designer/ui/tests/DesignSessionFixture.h"

#include "designer/ui/MainFrameCommands.h"
#include "files/ui/DesignView.h"
#include "files/ui/FileListCtrl.h"
#include "project/SetupFileData.h"

#include <wx/menu.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Steps are driven through menu commands and the archive list's own event handler, then read back
// from the document, the list and the title, so a step that reaches one of them but not the others
// fails.
class MainFrameUndoTest : public CDesignSessionFixture {
protected:
    // The cast is unchecked, so it holds only while the pane for DESIGN_VIEW_ARCHIVE_FILES is a
    // CDesignView.
    CDesignView& ArchiveView() const
    {
        return *static_cast<CDesignView*>(Frame().GetFileListPane(DESIGN_VIEW_ARCHIVE_FILES));
    }

    /// Adds the file to the archive list as the context menu's Add Files does.
    void AddThroughTheList(const CString& strFile)
    {
        // The path is queued before the event goes out, because ProcessEvent runs the handler at
        // once.
        m_Ui.QueueFiles({strFile});
        wxCommandEvent add(wxEVT_MENU, CDesignView::ID_ADD_FILES);
        ArchiveView().GetEventHandler()->ProcessEvent(add);
        Idle();
    }

    // Compares the whole text of column 0, so callers pass the bare name, "Added.txt", even though
    // the file was added by its full path. An empty list gives false.
    bool ArchiveListShows(const char* pszName) const
    {
        const CFileListCtrl* pList = ArchiveView().GetListCtrl();
        for (int n = 0; n < pList->GetRowCount(); ++n)
            if (pList->GetCellText(n, 0) == pszName)
                return true;
        return false;
    }

    std::string Title() const { return Frame().GetTitle().utf8_string(); }
};

}  // namespace

TEST_F(MainFrameUndoTest, UndoAndRedoSitOnTheEditMenuWithTheirKeysAndWaitForAStepToTake)
{
    struct {
        int nId;
        const char* pszLabel;
    } const rows[] = {
        {ID_EDIT_UNDO, "&Undo\tCtrl+Z"},
        {ID_EDIT_REDO, "&Redo\tCtrl+Y"},
    };
    wxMenuBar* pMenuBar = Frame().GetMenuBar();
    const int nEditMenu = pMenuBar->FindMenu("Edit");
    // Stops here if the menu is missing, since wxNOT_FOUND is -1 and the cast to size_t below
    // would turn it into a huge index.
    ASSERT_NE(nEditMenu, wxNOT_FOUND);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLabel);
        wxMenuItem* pItem = pMenuBar->GetMenu(static_cast<size_t>(nEditMenu))->FindItem(ToWxId(row.nId));
        ASSERT_NE(pItem, nullptr);
        // GetItemLabel keeps the ampersand and the part after the tab, so this checks the shortcut
        // as well as the wording.
        EXPECT_EQ(pItem->GetItemLabel(), row.pszLabel);
        EXPECT_FALSE(IsEnabled(row.nId));  // a new project is its own undo base
    }
    // Loading a project must not count as a step either.
    OpenSample();
    EXPECT_FALSE(IsEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));
}

TEST_F(MainFrameUndoTest, UndoRemovesAnAddedFileAndRedoBringsItBackWithTheMarkFollowing)
{
    const CString strProject = OpenSample();
    const int nBefore = Doc().m_Parts.m_ArchiveFiles.GetCount();
    AddThroughTheList(Tree().Write(Folder() + "/added/Added.txt", "added"));
    ASSERT_TRUE(ArchiveListShows("Added.txt"));
    ASSERT_TRUE(IsEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));

    Command(ID_FILE_SAVE);  // the mark comes back with the step, whichever way it goes
    EXPECT_EQ(Title(), "Sample.ty8 - Tessaly");
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Doc().m_Parts.m_ArchiveFiles.GetCount(), nBefore);
    EXPECT_FALSE(ArchiveListShows("Added.txt"));
    // The document's count was checked above; this one catches a list that was not refilled after
    // the step.
    EXPECT_EQ(ListCount(&ArchiveView()), nBefore);
    EXPECT_EQ(Title(), "Sample.ty8* - Tessaly");
    // The add was the only step, so one undo uses up the history and leaves just the redo.
    EXPECT_FALSE(IsEnabled(ID_EDIT_UNDO));
    EXPECT_TRUE(IsEnabled(ID_EDIT_REDO));

    Command(ID_EDIT_REDO);
    EXPECT_EQ(Doc().m_Parts.m_ArchiveFiles.GetCount(), nBefore + 1);
    EXPECT_TRUE(ArchiveListShows("Added.txt"));
    EXPECT_TRUE(IsEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));

    // The earlier save wrote the project with Added.txt in it, so its absence below proves that
    // this second save wrote the undone state.
    Command(ID_EDIT_UNDO);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadWholeFile(strProject.GetString()).find("Added.txt"), std::string::npos);
    EXPECT_TRUE(m_Ui.Boxes().empty());
}

TEST_F(MainFrameUndoTest, AChangeAfterAnUndoEndsTheRedo)
{
    OpenSample();
    AddThroughTheList(Tree().Write(Folder() + "/added/First.txt", "first"));
    Command(ID_EDIT_UNDO);
    ASSERT_TRUE(IsEnabled(ID_EDIT_REDO));
    // First.txt is waiting to be redone when this add takes a new direction, so only Second.txt
    // may remain.
    AddThroughTheList(Tree().Write(Folder() + "/added/Second.txt", "second"));
    EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));
    EXPECT_TRUE(ArchiveListShows("Second.txt"));
    EXPECT_FALSE(ArchiveListShows("First.txt"));
}

TEST_F(MainFrameUndoTest, NeitherStepRunsWhileABuildRuns)
{
    OpenSample();
    AddThroughTheList(Tree().Write(Folder() + "/added/Added.txt", "added"));
    const int nCount = Doc().m_Parts.m_ArchiveFiles.GetCount();
    Doc().m_Activity.StartBuild();
    EXPECT_FALSE(IsEnabled(ID_EDIT_UNDO));
    // Sent although the item is disabled, so the command itself has to refuse; the count still
    // includes Added.txt.
    Command(ID_EDIT_UNDO);  // by its key
    EXPECT_EQ(Doc().m_Parts.m_ArchiveFiles.GetCount(), nCount);
    Doc().m_Activity.End();
}
