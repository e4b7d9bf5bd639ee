// The file properties sheet as the file lists open it: from a row's activation (double-click, Enter) and
// the context menu's Properties, for one entry and for several at once. OK makes one undo step and marks
// the project; Cancel leaves its saved bytes as they were.

#include "files/ui/FilePropertiesSheet.h"

#include "common/ui/VLResizePropSheet.h"
#include "files/FileEntryFields.h"
#include "files/ui/ConditionsPage.h"
#include "files/ui/DesignView.h"
#include "files/ui/FileListCtrl.h"
#include "files/ui/FilePropGeneral.h"
#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/tests/StringListTools.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/SetupFileData.h"
#include "project/ui/OSCheckTreeCtrl.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::vector<WORD> Words(const OSCondition& cond)
{
    std::vector<WORD> words;
    for (INT_PTR n = 0; n < cond.GetSize(); ++n)
        words.push_back(cond.GetAt(n));
    return words;
}

size_t FlagIndex(const char* pszName)
{
    const auto flags = CFileEntryFields::GetFlagFields();
    for (size_t n = 0; n < flags.size(); ++n)
        if (std::string(flags[n].pszName) == pszName)
            return n;
    ADD_FAILURE() << pszName;
    return 0;
}

class FilePropertiesSheetTest : public CSampleProjectFixture {
protected:
    FilePropertiesSheetTest()
    {
        OpenSample();
        m_pFrame->SetSizer(new wxBoxSizer(wxVERTICAL));
        for (int nKind : {DESIGN_VIEW_ARCHIVE_FILES, DESIGN_VIEW_EXTERNAL_FILES}) {
            m_pViews[nKind] = new CDesignView(m_pFrame, Doc(), nKind);
            m_pFrame->GetSizer()->Add(m_pViews[nKind], wxSizerFlags(1).Expand());
        }
        m_pFrame->Layout();
        m_pFrame->Show();
    }

    CDesignView& View(int nKind = DESIGN_VIEW_ARCHIVE_FILES) const { return *m_pViews[nKind]; }
    CSetupFileData& Entry(int nIndex, int nKind = DESIGN_VIEW_ARCHIVE_FILES) const
    {
        CObList& list = View(nKind).GetFileList();
        return *static_cast<CSetupFileData*>(list.GetAt(list.FindIndex(nIndex)));
    }
    void Select(std::initializer_list<long> rows, int nKind = DESIGN_VIEW_ARCHIVE_FILES) const
    {
        for (long nRow : rows)
            View(nKind).GetListCtrl()->SetRowSelected(static_cast<int>(nRow), true);
    }
    /// What a double-click or Enter on the row sends.
    void Activate(long nRow, int nKind = DESIGN_VIEW_ARCHIVE_FILES) const
    {
        Select({nRow}, nKind);
        CFileListCtrl& list = *View(nKind).GetListCtrl();
        wxDataViewEvent event(wxEVT_DATAVIEW_ITEM_ACTIVATED, &list,
                              static_cast<wxDataViewVirtualListModel*>(list.GetModel())->GetItem(nRow));
        event.SetEventObject(&list);
        list.ProcessWindowEvent(event);
    }
    void MenuProperties(int nKind = DESIGN_VIEW_ARCHIVE_FILES) const
    {
        wxCommandEvent event(wxEVT_MENU, CDesignView::ID_FILE_PROPERTIES);
        View(nKind).ProcessWindowEvent(event);
    }

    /// The next sheet's General page goes to the answer, which ends the sheet.
    static void AnswerSheet(std::function<void(CVLResizePropSheet&, CFilePropGeneral&)> answer)
    {
        AnswerModal<CVLResizePropSheet>([answer](CVLResizePropSheet& sheet) {
            auto* pGeneral = dynamic_cast<CFilePropGeneral*>(sheet.GetBookCtrl()->GetPage(0));
            ASSERT_NE(pGeneral, nullptr);
            answer(sheet, *pGeneral);
        });
    }
    std::string SavedBytes(const char* pszName)
    {
        const CString strPath = m_Tree.Path(pszName);
        EXPECT_TRUE(Doc().WriteProjectFile(strPath));
        return m_Tree.Read(pszName);
    }

    CDesignView* m_pViews[2] = {};
};

}  // namespace

TEST_F(FilePropertiesSheetTest, ADoubleClickedRowOpensItsSheetAndOKChangesTheEntryInOneStep)
{
    const int nUndo = Doc().GetUndoCount();
    std::string strTitle;
    std::vector<std::string> pages;
    AnswerSheet([&](CVLResizePropSheet& sheet, CFilePropGeneral& general) {
        strTitle = sheet.GetTitle().utf8_string();
        for (size_t n = 0; n < sheet.GetBookCtrl()->GetPageCount(); ++n)
            pages.push_back(sheet.GetBookCtrl()->GetPageText(n).utf8_string());
        EXPECT_EQ(general.GetDestination()->GetValue(), "%AppFolder%");
        EXPECT_EQ(general.GetRuntimeFolder(), nullptr);
        EXPECT_EQ(general.GetOverwrite()->GetStringSelection(), "Overwrite if existing file is older");
        general.GetDestination()->SetValue("%AppFolder%\\Docs");
        general.GetOverwrite()->SetSelection(OVERWRITE_NEVER);
        general.GetFlagBox(FlagIndex("Never Remove"))->SetValue(true);
        general.GetPackageBox(0)->SetValue(true);
        PressButton(sheet, wxID_OK);
    });
    Activate(0);
    EXPECT_EQ(strTitle, "ReadMe.txt Properties");
    EXPECT_EQ(pages, (std::vector<std::string>{CFilePropGeneral::kTitle, CConditionsPage::kTitle}));
    const CSetupFileData& entry = Entry(0);
    EXPECT_EQ(entry.m_Dest, "%AppFolder%\\Docs");
    EXPECT_EQ(entry.m_Overwrite, OVERWRITE_NEVER);
    EXPECT_EQ(entry.m_NoRemove, 1);
    EXPECT_EQ(ListItems(entry.m_Packages), std::vector<CString>{"Documentation"});
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetUndoCount(), nUndo + 1);
    EXPECT_TRUE(View().GetListCtrl()->IsRowSelected(0));
    const std::string strSaved = SavedBytes("Changed.ty8");
    EXPECT_NE(strSaved.find("<Dest>%AppFolder%\\Docs</Dest>"), std::string::npos);
}

TEST_F(FilePropertiesSheetTest, CancelLeavesTheProjectByteForByte)
{
    const std::string strBefore = SavedBytes("Before.ty8");
    const int nUndo = Doc().GetUndoCount();
    AnswerSheet([](CVLResizePropSheet& sheet, CFilePropGeneral& general) {
        general.GetDestination()->SetValue("%TempFolder%");
        general.GetFlagBox(FlagIndex("Create Backup"))->SetValue(true);
        auto* pConditions = dynamic_cast<CConditionsPage*>(sheet.GetBookCtrl()->GetPage(1));
        ASSERT_NE(pConditions, nullptr);
        OSTreeCheckStates states{};
        states.fill(TREE_CHECK_UNCHECKED);
        pConditions->GetOSTree()->SetCheckStates(states);
        sheet.GetBookCtrl()->SetSelection(1);
        PressButton(sheet, wxID_CANCEL);
    });
    Select({0});
    MenuProperties();
    EXPECT_EQ(SavedBytes("After.ty8"), strBefore);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().GetUndoCount(), nUndo);
}

TEST_F(FilePropertiesSheetTest, SeveralRowsShareOneSheetWhoseBlankAndThirdStateFieldsLeaveEachEntryAlone)
{
    Entry(3).m_Backup = 1;
    std::string strTitle;
    AnswerSheet([&strTitle](CVLResizePropSheet& sheet, CFilePropGeneral& general) {
        strTitle = sheet.GetTitle().utf8_string();
        EXPECT_EQ(general.GetDestination()->GetValue(), "");  // the rows go to two folders
        wxCheckBox* pBackup = general.GetFlagBox(FlagIndex("Create Backup"));
        EXPECT_EQ(pBackup->Get3StateValue(), wxCHK_UNDETERMINED);
        EXPECT_EQ(general.GetFlagBox(FlagIndex("Shared"))->Get3StateValue(), wxCHK_UNCHECKED);
        general.GetFlagBox(FlagIndex("Shared"))->Set3StateValue(wxCHK_CHECKED);
        PressButton(sheet, wxID_OK);
    });
    Select({1, 2, 3});
    MenuProperties();
    EXPECT_EQ(strTitle, CFilePropertiesSheet::kSeveralTitle);
    struct {
        int nEntry;
        const char* pszDest;
        BYTE nBackup;
        BYTE nShared;
    } const rows[] = {
        {0, "%AppFolder%", 0, 0},  // not selected
        {1, "%AppFolder%", 0, 1},
        {2, "%AppFolder%\\bin", 0, 1},
        {3, "%AppFolder%\\bin", 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nEntry);
        EXPECT_EQ(Entry(row.nEntry).m_Dest, row.pszDest);
        EXPECT_EQ(Entry(row.nEntry).m_Backup, row.nBackup);
        EXPECT_EQ(Entry(row.nEntry).m_Shared, row.nShared);
    }
}

TEST_F(FilePropertiesSheetTest, AnExternalFileShowsItsRuntimeFolderAndNoCompression)
{
    bool bShown = false;
    AnswerSheet([&bShown](CVLResizePropSheet& sheet, CFilePropGeneral& general) {
        bShown = true;
        ASSERT_NE(general.GetRuntimeFolder(), nullptr);
        EXPECT_EQ(general.GetRuntimeFolder()->GetValue(), "%SourceFolder%\\Legal");
        EXPECT_EQ(general.GetFlagBox(FlagIndex("Compress File")), nullptr);
        general.GetRuntimeFolder()->SetValue("%SourceFolder%\\Papers");
        PressButton(sheet, wxID_OK);
    });
    Activate(0, DESIGN_VIEW_EXTERNAL_FILES);
    EXPECT_TRUE(bShown);
    EXPECT_EQ(Entry(0, DESIGN_VIEW_EXTERNAL_FILES).m_RTSource, "%SourceFolder%\\Papers");
    EXPECT_EQ(Entry(0, DESIGN_VIEW_EXTERNAL_FILES).m_Compress, 1);
}

TEST_F(FilePropertiesSheetTest, AnEmptiedDestinationIsRefusedAndTheSheetStaysOpen)
{
    bool bStayed = false;
    AnswerSheet([&bStayed](CVLResizePropSheet& sheet, CFilePropGeneral& general) {
        general.GetDestination()->SetValue("");
        PressButton(sheet, wxID_OK);
        bStayed = sheet.IsModal();
        PressButton(sheet, wxID_CANCEL);
    });
    Activate(0);
    EXPECT_TRUE(bStayed);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Enter the destination folder.");
    EXPECT_EQ(Entry(0).m_Dest, "%AppFolder%");
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(FilePropertiesSheetTest, AnOverwriteModeOutsideTheListShowsNoChoiceAndStaysUnlessOneIsChosen)
{
    Entry(0).m_Overwrite = 9;  // as a hand-edited project file may give it
    int nShown = 0;
    AnswerSheet([&nShown](CVLResizePropSheet& sheet, CFilePropGeneral& general) {
        nShown = general.GetOverwrite()->GetSelection();
        PressButton(sheet, wxID_OK);
    });
    Activate(0);
    EXPECT_EQ(nShown, wxNOT_FOUND);
    EXPECT_EQ(Entry(0).m_Overwrite, 9);
}

TEST_F(FilePropertiesSheetTest, TheConditionsPageOfTheSheetReachesTheEntry)
{
    AnswerSheet([](CVLResizePropSheet& sheet, CFilePropGeneral&) {
        auto* pConditions = dynamic_cast<CConditionsPage*>(sheet.GetBookCtrl()->GetPage(1));
        ASSERT_NE(pConditions, nullptr);
        OSTreeCheckStates states{};
        states.fill(TREE_CHECK_CHECKED);
        states[0] = TREE_CHECK_UNCHECKED;
        pConditions->GetOSTree()->SetCheckStates(states);
        PressButton(sheet, wxID_OK);
    });
    const std::vector<WORD> before = Words(Entry(4).m_OSCond);
    Activate(4);
    EXPECT_NE(Words(Entry(4).m_OSCond), before);
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(FilePropertiesSheetTest, SavesAPictureOfTheSheetOfSeveralFiles)
{
    Select({0, 1, 4});
    CFilePropertiesSheet sheet(m_pFrame, Doc(), View().GetSelectedEntries(), false);
    sheet.GetSheet().TransferDataToWindow();
    sheet.GetSheet().Show();
    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/file_properties_several.png";
    EXPECT_TRUE(SaveWindowSnapshot(sheet.GetSheet(), strPath));
    EXPECT_TRUE(wxFileExists(strPath));
    sheet.GetSheet().Hide();
}
