#include "files/ui/DesignView.h"

#include "common/PathHelpers.h"
#include "files/ui/FileListCtrl.h"
#include "files/ui/FiltersComboBox.h"
#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/app.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

namespace {

class DesignViewTest : public CSampleProjectFixture {
protected:
    // The first call gives the frame its sizer and later calls add to it, so a test can have both
    // views side by side. The frame owns the views.
    CDesignView& MakeView(int nKind)
    {
        auto* pView = new CDesignView(m_pFrame, Doc(), nKind);
        if (!m_pFrame->GetSizer())
            m_pFrame->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_pFrame->GetSizer()->Add(pView, wxSizerFlags(1).Expand());
        m_pFrame->Layout();
        return *pView;
    }

    // Reads the rows as shown, in their order, so entries hidden by a filter are missing from the
    // result.
    static std::vector<CString> Column(const CDesignView& view, int nColumn)
    {
        std::vector<CString> texts;
        const CFileListCtrl* pList = view.GetListCtrl();
        for (int n = 0; n < pList->GetRowCount(); ++n)
            texts.push_back(FromWx(pList->GetCellText(n, nColumn)));
        return texts;
    }

    static int ColumnOf(const CDesignView& view, const char* pszTitle)
    {
        for (size_t n = 0; n < view.GetColumns().Columns().size(); ++n)
            if (view.GetColumns().GetTitle(n) == pszTitle)
                return static_cast<int>(n);
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and the test goes on with column 0.
        ADD_FAILURE() << "no column " << pszTitle;
        return 0;
    }

    static void SendCommand(CDesignView& view, int nId)
    {
        wxCommandEvent event(wxEVT_MENU, nId);
        // Runs the handler before returning, so its effects can be checked on the next line.
        view.ProcessWindowEvent(event);
    }

    // Adds to the selection and does not clear what was selected before.
    static void SelectRows(CDesignView& view, std::initializer_list<long> rows)
    {
        for (long nRow : rows)
            view.GetListCtrl()->SetRowSelected(static_cast<int>(nRow), true);
    }

    // The content is 8 bytes long, the size AddFile is later expected to record.
    CString NewSampleFile(const std::string& relative) { return m_Tree.Write("sample/files/" + relative, "new file"); }
};

}  // namespace

TEST_F(DesignViewTest, BothListsShowTheProjectsFilesWithTheirColumns)
{
    OpenSample();
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    CDesignView& external = MakeView(DESIGN_VIEW_EXTERNAL_FILES);

    EXPECT_EQ(Column(archive, 0),
              (std::vector<CString>{"ReadMe.txt", "License.txt", "tool.dat", "settings.ini", "guide.html"}));
    // Row 2 is tool.dat, the third name in the list above.
    EXPECT_EQ(Column(archive, ColumnOf(archive, "Destination"))[2], "%AppFolder%\\bin");
    // The project file holds no sizes: the rows show those of the files.
    EXPECT_EQ(Column(archive, ColumnOf(archive, "Size"))[0], "172");
    // License.txt stands in both lists as two separate entries; the runtime folder belongs to the
    // external one.
    EXPECT_EQ(Column(external, 0), (std::vector<CString>{"License.txt"}));
    EXPECT_EQ(Column(external, ColumnOf(external, "Runtime Folder")), (std::vector<CString>{"%SourceFolder%\\Legal"}));
    // Compares addresses: the views work on the document's own lists and not on copies.
    EXPECT_EQ(&archive.GetFileList(), &Doc().m_Parts.m_ArchiveFiles);
    EXPECT_EQ(&external.GetFileList(), &Doc().m_Parts.m_ExternalFiles);
    EXPECT_EQ(Doc().FindDesignViewById(DESIGN_VIEW_EXTERNAL_FILES), &external);

    EXPECT_EQ(external.GetListCtrl()->GetColumnTitle(0), "Filename");
}

TEST_F(DesignViewTest, TheUsersColumnFileComesFirstAndTheShownWidthsAreSavedToIt)
{
    // Written before the view exists, since the layout is looked for when the view is set up. The
    // two columns come in reverse order, so "Filename" is column 1 and "Destination" column 0
    // below.
    m_Tree.Write("user/_cols_arc.xml",
                 "<FileListColumns><Column><Property>Destination</Property><Width>70</Width>"
                 "</Column><Column><Property>Filename</Property></Column></FileListColumns>");
    OpenSample();
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    ASSERT_EQ(archive.GetListCtrl()->GetColumnCount(), 2u);
    EXPECT_EQ(Column(archive, 1)[0], "ReadMe.txt");
    EXPECT_EQ(Column(archive, 0)[2], "%AppFolder%\\bin");

    archive.GetListCtrl()->SetColumnWidth(0, 95);
    ASSERT_TRUE(archive.SaveColumnLayout());
    // Read back from the file into a new object, so the check covers what was saved and not what
    // the view holds in memory. The width went from 70 to 95.
    CFileListColumns saved;
    ASSERT_TRUE(saved.LoadFile(m_Tree.Path("user/_cols_arc.xml")));
    EXPECT_EQ(saved.Columns()[0].nWidth, 95);
    EXPECT_EQ(saved.GetTitle(1), "Filename");
}

TEST_F(DesignViewTest, TheFirstUpdatePostsTheStartToTheMainWindowOnce)
{
    int nStarts = 0;
    int nKind = -1;
    m_pFrame->Bind(EVT_DESIGN_VIEW_START, [&](wxCommandEvent& event) {
        ++nStarts;
        nKind = event.GetInt();
    });
    OpenSample();
    ASSERT_EQ(Doc().m_bStartPending, 1);
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    // The first view clears the flag while it is being made, which keeps later views and refreshes
    // from posting again.
    EXPECT_EQ(Doc().m_bStartPending, 0);
    EXPECT_EQ(nStarts, 0);  // posted, not sent
    MakeView(DESIGN_VIEW_EXTERNAL_FILES);
    archive.RefreshFromDocument();
    // The posted event waits in the queue until this call. One start arrives in spite of the
    // second view and the refresh, and it names the archive view, which came first.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(nStarts, 1);
    EXPECT_EQ(nKind, DESIGN_VIEW_ARCHIVE_FILES);
}

TEST_F(DesignViewTest, AddFileTakesTheLowerCaseExtensionAndTheDestinationOfItsFolder)
{
    OpenSample();
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    // Each row checks one rule: the extension is lowered, only the part after the last dot counts
    // ("Data.Tar.Gz" gives "gz"), and a name without a dot has none. Files in bin take the
    // destination that tool.dat already has there.
    struct {
        const char* pszFile;
        const char* pszExt;
        const char* pszDest;
    } const rows[] = {
        {"bin/Tool.EXE", "exe", "%AppFolder%\\bin"},
        {"Data.Tar.Gz", "gz", "%AppFolder%"},
        {"bin/Makefile", "", "%AppFolder%\\bin"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszFile);
        const CString strPath = NewSampleFile(row.pszFile);
        CSetupFileData* pEntry = archive.AddFile(strPath);
        ASSERT_NE(pEntry, nullptr);
        EXPECT_EQ(pEntry->m_Ext, row.pszExt);
        EXPECT_EQ(pEntry->m_Dest, row.pszDest);
        EXPECT_EQ(pEntry->m_FullName, strPath);
        EXPECT_EQ(pEntry->m_FileName, GetNamePart(strPath));
        EXPECT_EQ(pEntry->m_Size, 8u);
        // The new entry goes to the end of the document's list and also to the last row of the
        // view.
        EXPECT_EQ(Doc().m_Parts.m_ArchiveFiles.GetTail(), pEntry);
        EXPECT_EQ(Column(archive, 0).back(), pEntry->m_FileName);
    }
    EXPECT_FALSE(Doc().IsModified());  // the caller marks the document
}

TEST_F(DesignViewTest, AddFileRefusesListedMissingAndFolderPaths)
{
    OpenSample();
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    const int nRows = archive.GetListCtrl()->GetRowCount();
    // The refusals in turn: a path already listed, the same path in other case, a missing file, a
    // folder and an empty path. Each returns null.
    EXPECT_EQ(archive.AddFile(SampleDir() + "/bin/tool.dat"), nullptr);
    EXPECT_EQ(archive.AddFile(SampleDir() + "/BIN/TOOL.DAT"), nullptr);  // compared without regard to case
    EXPECT_EQ(archive.AddFile(SampleDir() + "/missing.txt"), nullptr);
    EXPECT_EQ(archive.AddFile(SampleDir() + "/docs"), nullptr);
    EXPECT_EQ(archive.AddFile(""), nullptr);
    EXPECT_EQ(archive.GetListCtrl()->GetRowCount(), nRows);
    // The document is compared as well as the rows, as an entry could be added to one without the
    // other.
    EXPECT_EQ(Doc().m_Parts.m_ArchiveFiles.GetCount(), nRows);
}

TEST_F(DesignViewTest, AnExternalFileTakesTheRuntimeFolderOfItsNeighbours)
{
    OpenSample();
    CDesignView& external = MakeView(DESIGN_VIEW_EXTERNAL_FILES);
    // ReadMe.txt is in the archive list already but is accepted here, because a view refuses just
    // the paths of its own list. Both folders are taken from License.txt, the external entry
    // beside it.
    CSetupFileData* pBeside = external.AddFile(SampleDir() + "/ReadMe.txt");
    ASSERT_NE(pBeside, nullptr);
    EXPECT_EQ(pBeside->m_RTSource, "%SourceFolder%\\Legal");
    EXPECT_EQ(pBeside->m_Dest, "%AppFolder%\\Legal");
    EXPECT_EQ(Doc().m_Parts.m_ExternalFiles.GetCount(), 2);
    EXPECT_EQ(Doc().m_Parts.m_ArchiveFiles.GetCount(), 5);  // the archive list is another list
}

TEST_F(DesignViewTest, AddingFilesThroughTheDialogMarksTheDocumentAndTakesAnUndoStep)
{
    OpenSample();
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    const int nUndo = Doc().GetUndoCount();
    // The middle file is already listed, so two of the three are added and the five rows become
    // seven.
    m_UI.QueueFiles({NewSampleFile("a.dll"), SampleDir() + "/ReadMe.txt", NewSampleFile("b.ocx")});
    SendCommand(archive, CDesignView::ID_ADD_FILES);

    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    EXPECT_TRUE(m_UI.FileRequests()[0].bOpen);
    EXPECT_TRUE(m_UI.FileRequests()[0].bMultiSelect);
    EXPECT_EQ(m_UI.FileRequests()[0].strFilter, "All Files (*.*)|*.*||");
    EXPECT_EQ(Column(archive, 0).size(), 7u);
    EXPECT_EQ(Column(archive, 0).back(), "b.ocx");
    EXPECT_EQ(m_UI.StatusTexts().back(), "2 of 3 files added");
    EXPECT_TRUE(Doc().IsModified());
    // The whole batch is a single undo step, not one for each file.
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);

    // An empty answer stands for a cancelled dialog and must not leave an undo step behind.
    m_UI.QueueFiles({});  // cancelled
    EXPECT_EQ(archive.AddFilesFromDialog(), 0);
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);
}

TEST_F(DesignViewTest, AFolderReferenceIsAddedOnceWithTheWholeFolderMask)
{
    OpenSample();
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    const CString strFolder = m_Tree.MakeFolder("more/plugins");
    // The trailing slash is given on purpose: m_FullName drops it and m_Source keeps it.
    m_UI.QueueFolder(strFolder + "/");
    SendCommand(archive, CDesignView::ID_ADD_FOLDER_REFERENCE);

    auto* pEntry = static_cast<CSetupFileData*>(Doc().m_Parts.m_ArchiveFiles.GetTail());
    ASSERT_EQ(Doc().m_Parts.m_ArchiveFiles.GetCount(), 6);
    EXPECT_EQ(pEntry->m_FldRef, 1);
    EXPECT_EQ(pEntry->m_FullName, strFolder);
    EXPECT_EQ(pEntry->m_Source, strFolder + "/");
    EXPECT_EQ(pEntry->m_FileName, "*.*");
    EXPECT_EQ(pEntry->m_Recurse, 1);
    EXPECT_EQ(pEntry->m_Dest, "%AppFolder%");
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_EQ(archive.GetListCtrl()->GetRowCount(), 6);
    // The sixth row, index 5, is the new reference.
    EXPECT_EQ(archive.GetListCtrl()->GetRowImage(5), 1);  // the folder picture

    // The same folder without the slash is refused as listed, so the two spellings count as one
    // folder.
    m_UI.QueueFolder(strFolder);
    EXPECT_FALSE(archive.AddFolderReferenceFromDialog());
    // A folder that does not exist gives no entry.
    EXPECT_EQ(archive.AddFolderReference(m_Tree.Path("more/none")), nullptr);
    m_UI.QueueFolder("");  // cancelled
    EXPECT_FALSE(archive.AddFolderReferenceFromDialog());
    EXPECT_EQ(Doc().m_Parts.m_ArchiveFiles.GetCount(), 6);
}

TEST_F(DesignViewTest, RemovingDeletesTheSelectedEntriesFromTheDocument)
{
    OpenSample();
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    const int nUndo = Doc().GetUndoCount();
    // With no selection the command must leave the list and the modified flag alone.
    SendCommand(archive, CDesignView::ID_REMOVE_FILES);  // nothing selected
    EXPECT_EQ(Doc().m_Parts.m_ArchiveFiles.GetCount(), 5);
    EXPECT_FALSE(Doc().IsModified());

    // Rows 1 and 3 are License.txt and settings.ini. Both leave in one undo step, and the other
    // three keep their order.
    SelectRows(archive, {1, 3});
    EXPECT_EQ(archive.GetSelectedEntries().size(), 2u);
    SendCommand(archive, CDesignView::ID_REMOVE_FILES);
    EXPECT_EQ(Column(archive, 0), (std::vector<CString>{"ReadMe.txt", "tool.dat", "guide.html"}));
    EXPECT_EQ(Doc().m_Parts.m_ArchiveFiles.GetCount(), 3);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);
}

TEST_F(DesignViewTest, OpeningAProjectEmptiesTheViewsAndRowsOfAnOldProjectAreNotHandedOut)
{
    OpenSample();
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    SelectRows(archive, {0});
    // Reopening replaces the entries that the rows stood for, so the view is emptied at once and
    // shows the five files again after a refresh.
    ASSERT_TRUE(Doc().OnOpenDocument(m_strProject));
    EXPECT_EQ(archive.GetListCtrl()->GetRowCount(), 0);
    archive.RefreshFromDocument();
    EXPECT_EQ(archive.GetListCtrl()->GetRowCount(), 5);

    SelectRows(archive, {0});
    Doc().DeleteContents();  // refilled behind the view's back
    // The view was not told of the deletion, so its selected row stands for an entry that is gone.
    // The selection must come back empty, as a pointer to a deleted entry would be handed to the
    // caller otherwise.
    EXPECT_TRUE(archive.GetSelectedEntries().empty());
    EXPECT_EQ(archive.RemoveSelected(), 0);
}

TEST_F(DesignViewTest, TheFiltersComboFiltersBothListsAndShowsTheChoiceInEach)
{
    OpenSample();
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    CDesignView& external = MakeView(DESIGN_VIEW_EXTERNAL_FILES);
    // Gives the filter something to match: none of the sample's own files counts as an executable.
    ASSERT_NE(archive.AddFile(NewSampleFile("bin/Tool.EXE")), nullptr);
    CFiltersComboBox& combo = *archive.GetFiltersCombo();
    ASSERT_GT(combo.GetCount(), 1u);
    EXPECT_EQ(combo.GetString(0), CFiltersComboBox::kNoFilter);
    EXPECT_EQ(combo.GetSelection(), 0);
    const int nExecutables = combo.FindString("Executables");
    ASSERT_GT(nExecutables, 0);

    // Setting the selection from code would send no event, so the user's choice is imitated with
    // the index in the event.
    wxCommandEvent choose(wxEVT_COMBOBOX, combo.GetId());
    choose.SetEventObject(&combo);
    choose.SetInt(nExecutables);
    combo.ProcessWindowEvent(choose);
    EXPECT_EQ(Doc().m_bFilterOn, 1);
    EXPECT_EQ(Doc().m_strCurrentFilter, "Executables");
    EXPECT_EQ(Column(archive, 0), (std::vector<CString>{"Tool.EXE"}));
    // The choice is kept in the document, so the other view is filtered and its combo follows
    // without an event of its own. Its License.txt does not match, which leaves no rows.
    EXPECT_EQ(external.GetListCtrl()->GetRowCount(), 0);
    EXPECT_EQ(external.GetFiltersCombo()->GetSelection(), nExecutables);

    // A file added while the filter hides it is in the document but not among the rows.
    ASSERT_NE(archive.AddFile(NewSampleFile("notes.txt")), nullptr);
    EXPECT_EQ(Column(archive, 0), (std::vector<CString>{"Tool.EXE"}));

    // Choosing entry 0 in the other view lifts the filter for both. The seven rows are the five of
    // the sample, Tool.EXE and notes.txt, which appears now for the first time.
    external.GetFiltersCombo()->ApplySelection(0);
    EXPECT_EQ(Doc().m_bFilterOn, 0);
    EXPECT_EQ(Column(archive, 0).size(), 7u);
    EXPECT_EQ(archive.GetFiltersCombo()->GetSelection(), 0);
}

TEST_F(DesignViewTest, AFilterThatNoLongerExistsShowsNoFilter)
{
    Doc().m_bFilterOn = 1;
    // A name that matches no filter must not hide everything: the combo falls back to entry 0 and
    // all five rows show.
    Doc().m_strCurrentFilter = "Gone";
    OpenSample();
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    EXPECT_EQ(archive.GetFiltersCombo()->GetSelection(), 0);
    EXPECT_EQ(archive.GetListCtrl()->GetRowCount(), 5);
}

TEST_F(DesignViewTest, SnapshotOfTheSampleProjectsFileList)
{
    OpenSample();
    CDesignView& archive = MakeView(DESIGN_VIEW_ARCHIVE_FILES);
    // Adds a folder reference so that the picture holds a folder row beside the file rows.
    ASSERT_NE(archive.AddFolderReference(m_Tree.MakeFolder("more/plugins")), nullptr);
    archive.RefreshFromDocument();
    m_pFrame->Show();
    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/file_list.png";
    EXPECT_TRUE(SaveWindowSnapshot(*m_pFrame, strPath));
    EXPECT_TRUE(wxFileExists(strPath));
}
