// Renders the check trees and the language controls for a person to look at.

#include "common/ui/VLCheckBoxTreeCtrl.h"
#include "document/ui/LanguageSelectorComboBox.h"
#include "project/ui/LanguagesListCtrl.h"
#include "project/ui/OSCheckTreeCtrl.h"

#include "common/ObjectListFunctions.h"
#include "common/ui/tests/CheckTreeDriver.h"
#include "document/DesignDoc.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/TSYLanguageMap.h"
#include "shell/DirectoryManager.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

// Puts every check state, the language controls and the OS tree side by side in one picture. Apart
// from the list's filling and a non-empty file, the result is judged by eye.
TEST(CheckTreeSnapshotTest, EveryStateTheOSTreeAndTheLanguageControlsRender)
{
    CTempTree tree;
    CDirectoryManager dirs(TESSALY_SOURCE_DATA_DIR, tree.MakeFolder("user"));
    CDesignDoc doc(dirs);
    // Removes whatever languages the new document has, so that the controls show just the three
    // added here.
    DeleteAllObjects(doc.m_Parts.m_Languages);
    // The third name is split because a hexadecimal escape takes in every hex digit that follows:
    // unsplit, the "a" of "ais" would become part of \xE7.
    for (const char* pszName : {"English", "Deutsch",
                                "Fran\xE7"
                                "ais"}) {
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = pszName;
        // Deutsch is the one default language and the one without a message file, so the list
        // shows both kinds of row.
        pLanguage->m_Default = pLanguage->m_Name == "Deutsch";
        pLanguage->m_MsgFile = pLanguage->m_Default ? "" : "messages.ini";
        doc.m_Parts.m_Languages.AddTail(pLanguage);
    }

    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Check trees", wxPoint(0, 0), wxSize(640, 1000));
    auto* pPanel = new wxPanel(pFrame);
    auto* pColumns = new wxBoxSizer(wxHORIZONTAL);
    auto* pLeft = new wxBoxSizer(wxVERTICAL);

    auto* pStates = new CVLCheckBoxTreeCtrl(pPanel, wxID_ANY, wxDefaultPosition, wxSize(260, 150));
    pStates->m_bTriState = TRUE;
    const wxTreeItemId root = pStates->InsertCheckItem("States", TREE_CHECK_MIXED);
    const char* const names[] = {"0 no box", "1 unchecked", "2 checked", "3 mixed", "4 third state"};
    // The state constants serve as indexes into the names, so they must run without gaps from 0 to
    // 4 in the order of the labels. Each item is inserted unchecked and then set to its state.
    for (int nState = TREE_CHECK_NONE; nState <= TREE_CHECK_THIRD; ++nState)
        pStates->SetCheckState(pStates->InsertCheckItem(names[nState], TREE_CHECK_UNCHECKED, root), nState);
    pStates->Expand(root);
    pLeft->Add(new wxStaticText(pPanel, wxID_ANY, "Language:"), wxSizerFlags().Border());
    pLeft->Add(new CLanguageSelectorComboBox(pPanel), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    pLeft->Add(pStates, wxSizerFlags().Expand().Border());
    auto* pLanguages = new CLanguagesListCtrl(pPanel);
    pLanguages->SetMinSize(wxSize(260, 120));
    pLanguages->AddColumn("Language", 78);
    pLanguages->AddColumn("Default", 53);
    pLanguages->AddColumn("Language File", 312);
    // The columns and the object list are both in place before InitList builds the rows.
    pLanguages->SetObjectList(&doc.m_Parts.m_Languages);
    EXPECT_TRUE(pLanguages->InitList());
    pLeft->Add(pLanguages, wxSizerFlags().Expand().Border());

    auto* pOS = new COSCheckTreeCtrl(pPanel, wxID_ANY, wxDefaultPosition, wxSize(340, 980));
    const WORD words[] = {0x8000, 0xF0E0, 0xFFC0, 0xFFFF, 0x0004, 0, 0, 0, 0xFFFF, 0};
    // The words are appended to the tree's condition in this order, and ConditionToChecks must run
    // after the last one to bring the check boxes into line with them.
    for (WORD nWord : words)
        pOS->m_OSCondition.Add(nWord);
    pOS->ConditionToChecks();
    CByteArray expanded;
    // Builds one byte per item in the tree's own order, non-zero for items with children, so that
    // RestoreItemStates opens every branch for the picture. Skipping an item would shift the bytes
    // of all those after it.
    for (const wxTreeItemId& item : checktree::ItemsInOrder(*pOS))
        expanded.Add(pOS->ItemHasChildren(item) ? 0x20 : 0);
    pOS->RestoreItemStates(expanded);

    pColumns->Add(pLeft, wxSizerFlags().Expand());
    pColumns->Add(pOS, wxSizerFlags(1).Expand().Border());
    pPanel->SetSizer(pColumns);
    pFrame->Layout();

    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/common_ui_check_trees.png";
    ASSERT_TRUE(SaveWindowSnapshot(*pFrame, strPath));
    EXPECT_GT(wxFileName::GetSize(strPath), 0);
    pFrame->Destroy();
}
