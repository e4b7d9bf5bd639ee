// The package tree dialog of a Custom screen's package-tree control, and the category dialog it opens,
// under Xvfb: categories and packages put into the tree and taken out, the list of packages beside it,
// the moves, editing an item with its Cancel, and what OK and Cancel leave in the screen.

#include "screendesign/ui/CustCtrlSelectPackagesPropDlg.h"

#include "common/ui/NativeTreeCtrl.h"
#include "files/ui/TSYEdit.h"
#include "screendesign/ui/PackagePropertiesEditor.h"
#include "screendesign/ui/ScreenCategoryProps.h"
#include "screendesign/ui/ScreenEditorWnd.h"
#include "screendesign/ui/tests/ScreenEditorFixture.h"
#include "screens/ControlFactory.h"
#include "screens/TSYCtrlSelectPackageTree.h"
#include "screens/VLTreeNode.h"
#include "screens/tests/ScreenFixture.h"
#include "screens/ui/ScreenController.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/TSYPackage.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/treectrl.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using D = CCustCtrlSelectPackagesPropDlg;
using ItemId = CPackageTreeModel::ItemId;

// The tests work a dialog that keeps a tree model and a tree view in step, beside a list of the
// project's packages. Adding, editing and removing categories writes their texts to the screen's
// language tables straight away, while the tree itself reaches the screen and the control on OK.
// Undoing those early writes after Cancel is therefore checked separately, through the editor.
// Item ids come from the model and stay valid when an item moves, so tests hold on to ids and not
// to positions.
class CustCtrlSelectPackagesPropDlgTest : public CScreenEditorFixture {
protected:
    // The sample project already has the package "Documentation" at the head of its list, and
    // "Extras" is appended behind it. Its languages are matched to the project's before it joins.
    // The control is handed to the screen, so the fixture keeps a plain pointer.
    CustCtrlSelectPackagesPropDlgTest()
    {
        auto* pExtras = new CTSYPackage;
        pExtras->m_ID = "Extras";
        pExtras->SyncLanguages(Doc().m_Parts.m_Languages, Doc().m_LanguageMapManager);
        Doc().m_Parts.m_Packages.AddTail(pExtras);
        m_pCtrl = static_cast<CTSYCtrlSelectPackageTree*>(CreateControlByType(CTRL_TYPE_SELECT_PACKAGES));
        m_pCtrl->SetRect(CRect(10, 70, 210, 270));
        m_pScreen->AddControl(m_pCtrl);
    }

    // Each call builds a fresh dialog from what the screen and the control hold at that moment, so
    // a second call shows what an earlier OK stored.
    std::unique_ptr<D> Open()
    {
        auto pDialog = std::make_unique<D>(nullptr, *m_pCtrl, *m_pScreen, Doc().m_Parts.m_Packages);
        pDialog->InitDialog();
        return pDialog;
    }
    /// Adds a category through the category dialog, named as given.
    static void AddCategory(D& dialog, const char* pszName)
    {
        // The answer is set up first because pressing the button opens the category dialog and
        // returns only when it has closed.
        AnswerModal<CScreenCategoryProps>([pszName](CScreenCategoryProps& category) {
            category.GetNameField()->ChangeValue(pszName);
            PressButton(category, wxID_OK);
        });
        // The new category goes inside the selected category, or to the top level when nothing is
        // selected.
        PressButton(dialog, D::ID_ADD_CATEGORY);
    }
    static void SelectItem(D& dialog, ItemId item)
    {
        // No view item stands for kNoItem, so the model and the view are cleared one after the
        // other. For a real item the selection is made in the view, and its event brings the model
        // along.
        if (item == CPackageTreeModel::kNoItem) {
            dialog.GetEdit().GetTree().Select(item);
            dialog.GetTree()->UnselectAll();
            return;
        }
        dialog.GetTree()->SelectItem(dialog.FindViewItem(item));
    }
    // The package must be in the list as currently filtered, or FindString finds nothing to
    // select. SetSelection sends no event, so the dialog is told by hand.
    static void ChoosePackage(D& dialog, const char* pszID)
    {
        wxListBox* pList = dialog.GetPackageList();
        pList->SetSelection(pList->FindString(pszID));
        wxCommandEvent event(wxEVT_LISTBOX, D::ID_LIST);
        event.SetEventObject(pList);
        pList->ProcessWindowEvent(event);
    }
    // The names come in the order shown, so comparisons with the result check the order too.
    static std::vector<std::string> Listed(D& dialog)
    {
        std::vector<std::string> names;
        for (unsigned n = 0; n < dialog.GetPackageList()->GetCount(); ++n)
            names.emplace_back(dialog.GetPackageList()->GetString(n).utf8_string());
        return names;
    }
    static std::string Label(D& dialog, ItemId item)
    {
        return dialog.GetTree()->GetItemText(dialog.FindViewItem(item)).utf8_string();
    }
    static bool Enabled(D& dialog, int nId) { return dialog.FindWindow(nId)->IsEnabled(); }
    // The index is not checked, so the caller must know that there are more than n top-level
    // items. Positions shift after a move or removal.
    static ItemId Top(D& dialog, size_t n)
    {
        return dialog.GetEdit().GetTree().GetChildren(CPackageTreeModel::kNoItem)[n];
    }

    CTSYCtrlSelectPackageTree* m_pCtrl = nullptr;  // the screen's
};

}  // namespace

TEST_F(CustCtrlSelectPackagesPropDlgTest, ANewCategoryIsNamedInTheDialogAndPackagesGoIntoIt)
{
    auto pDialog = Open();
    EXPECT_EQ(pDialog->GetTitle(), "Select Package Tree Properties");
    EXPECT_TRUE(Enabled(*pDialog, D::ID_ADD_CATEGORY));
    // With no tree item and no package selected, adding a category is the one action of these that
    // is open.
    for (int nId : {D::ID_REMOVE, D::ID_EDIT, D::ID_MOVE_UP, D::ID_MOVE_LEFT, D::ID_TAKE_OUT, D::ID_ADD_PACKAGES})
        EXPECT_FALSE(Enabled(*pDialog, nId));
    EXPECT_EQ(Listed(*pDialog), (std::vector<std::string>{"Documentation", "Extras"}));
    AnswerModal<CScreenCategoryProps>([](CScreenCategoryProps& category) {
        // The dialog proposes a name built from the category's number, here 1 written with three
        // digits.
        EXPECT_EQ(category.GetNameField()->GetValue(), "Category001");
        EXPECT_EQ(category.GetDescriptionField()->GetValue(), "");
        category.GetNameField()->ChangeValue("Tools");
        PressButton(category, wxID_OK);
    });
    PressButton(*pDialog, D::ID_ADD_CATEGORY);
    // A fatal check, because the next line indexes the first top-level item.
    ASSERT_EQ(pDialog->GetEdit().GetTree().GetChildren(CPackageTreeModel::kNoItem).size(), 1u);
    const ItemId tools = Top(*pDialog, 0);
    EXPECT_EQ(Label(*pDialog, tools), "Tools");
    EXPECT_EQ(TableText(*Table(kEnglish), "IDS_CTRL_CATEGORY_NAME_01_001"), "Tools");
    // The name was typed while English was current, so the German table keeps the proposed one.
    EXPECT_EQ(TableText(*Table(kGerman), "IDS_CTRL_CATEGORY_NAME_01_001"), "Category001");
    EXPECT_EQ(TableText(*Table(kGerman), "IDS_CTRL_CATEGORY_DESCRIPTION_01_001"), "");

    SelectItem(*pDialog, tools);
    EXPECT_TRUE(Enabled(*pDialog, D::ID_REMOVE));
    EXPECT_FALSE(Enabled(*pDialog, D::ID_TAKE_OUT));
    wxCommandEvent showUnused(wxEVT_RADIOBUTTON, D::ID_SHOW_UNUSED);
    // The button is set before the event is processed. From here on the list leaves out packages
    // that are in the tree: "Extras" disappears when added and returns when taken out.
    static_cast<wxRadioButton*>(pDialog->FindWindow(D::ID_SHOW_UNUSED))->SetValue(true);
    pDialog->ProcessWindowEvent(showUnused);
    ChoosePackage(*pDialog, "Extras");
    EXPECT_TRUE(Enabled(*pDialog, D::ID_ADD_PACKAGES));
    PressButton(*pDialog, D::ID_ADD_PACKAGES);
    ASSERT_EQ(pDialog->GetEdit().GetTree().GetChildren(tools).size(), 1u);
    const ItemId extras = pDialog->GetEdit().GetTree().GetChildren(tools).front();
    EXPECT_EQ(Label(*pDialog, extras), "Extras");
    EXPECT_EQ(Listed(*pDialog), (std::vector<std::string>{"Documentation"}));
    SelectItem(*pDialog, extras);
    EXPECT_TRUE(Enabled(*pDialog, D::ID_TAKE_OUT));
    PressButton(*pDialog, D::ID_TAKE_OUT);
    EXPECT_EQ(Listed(*pDialog), (std::vector<std::string>{"Documentation", "Extras"}));
}

TEST_F(CustCtrlSelectPackagesPropDlgTest, MovesRemovalAndOkReachTheScreenAndTheControl)
{
    auto pDialog = Open();
    AddCategory(*pDialog, "Tools");
    // Clearing the selection makes the second category a neighbour of "Tools" and not its child,
    // which gives the move to the right something to do.
    SelectItem(*pDialog, CPackageTreeModel::kNoItem);
    AddCategory(*pDialog, "Extras");
    const ItemId tools = Top(*pDialog, 0);
    const ItemId extras = Top(*pDialog, 1);
    SelectItem(*pDialog, extras);
    EXPECT_TRUE(Enabled(*pDialog, D::ID_MOVE_RIGHT));
    // Moving right makes an item a child of the neighbour before it: "Extras" goes under "Tools".
    // The item keeps its id and stays selected in both the model and the view.
    PressButton(*pDialog, D::ID_MOVE_RIGHT);
    EXPECT_EQ(pDialog->GetEdit().GetTree().GetParent(extras), tools);
    EXPECT_EQ(pDialog->GetEdit().GetTree().GetSelected(), extras);
    EXPECT_TRUE(pDialog->GetTree()->IsSelected(pDialog->FindViewItem(extras)));
    SelectItem(*pDialog, tools);
    PressButton(*pDialog, D::ID_MOVE_UP);  // the first top-level item: nothing
    EXPECT_EQ(Top(*pDialog, 0), tools);
    // The package is chosen before the tree selection changes, and the choice survives that
    // change.
    ChoosePackage(*pDialog, "Documentation");
    SelectItem(*pDialog, extras);
    PressButton(*pDialog, D::ID_ADD_PACKAGES);
    SelectItem(*pDialog, tools);
    AddCategory(*pDialog, "Third");
    // "Third" was added while "Tools" was selected, so it is the last child there, behind
    // "Extras".
    SelectItem(*pDialog, pDialog->GetEdit().GetTree().GetChildren(tools).back());
    PressButton(*pDialog, D::ID_REMOVE);
    // Removal deletes the category's message from both languages' tables at once, before OK.
    // "Third" was the third category made, hence the ending 003.
    EXPECT_EQ(TableText(*Table(kEnglish), "IDS_CTRL_CATEGORY_NAME_01_003"), "<missing>");
    EXPECT_EQ(TableText(*Table(kGerman), "IDS_CTRL_CATEGORY_NAME_01_003"), "<missing>");
    PressButton(*pDialog, wxID_OK);
    ASSERT_EQ(m_pCtrl->GetCategoryNumberList().GetSize(), 2);
    // The stored tree has no separate root node: its root is the first top-level item. The numbers
    // in the nodes count from 0 while the message ids count from 1, so "Tools" is 0 here and 001
    // in its id. "Extras" follows as 1, and the package below it is known by its name.
    const CVLTreeNode* pRoot = m_pScreen->GetCtrlPackageTree(m_pCtrl->GetID());
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(static_cast<CPackageTreeData*>(pRoot->GetData())->m_nCtrlID, 0);
    ASSERT_NE(pRoot->m_pFirstChild, nullptr);
    EXPECT_EQ(static_cast<CPackageTreeData*>(pRoot->m_pFirstChild->GetData())->m_nCtrlID, 1);
    ASSERT_NE(pRoot->m_pFirstChild->m_pFirstChild, nullptr);
    EXPECT_EQ(static_cast<CPackageTreeData*>(pRoot->m_pFirstChild->m_pFirstChild->GetData())->m_CtrlID,
              "Documentation");
    // No sibling remains where "Third" had been.
    EXPECT_EQ(pRoot->m_pFirstChild->m_pNextSibling, nullptr);
    EXPECT_EQ(pRoot->m_pNextSibling, nullptr);

    auto pAgain = Open();  // the stored tree opens again
    // The three are "Tools", "Extras" and "Documentation".
    ASSERT_EQ(pAgain->GetEdit().GetTree().GetAllItems().size(), 3u);
    EXPECT_EQ(Label(*pAgain, Top(*pAgain, 0)), "Tools");
}

TEST_F(CustCtrlSelectPackagesPropDlgTest, EditingACategoryKeepsItsFlagsOnOkAndItsTextsOnCancel)
{
    auto pDialog = Open();
    AddCategory(*pDialog, "Tools");
    const ItemId tools = Top(*pDialog, 0);
    SelectItem(*pDialog, tools);
    AnswerModal<CScreenCategoryProps>([](CScreenCategoryProps& category) {
        EXPECT_EQ(category.GetNameField()->GetValue(), "Tools");
        static_cast<wxCheckBox*>(category.FindWindow(CScreenCategoryProps::ID_INSTALL))->SetValue(false);
        static_cast<wxCheckBox*>(category.FindWindow(CScreenCategoryProps::ID_EXPANDED))->SetValue(true);
        PressButton(category, wxID_OK);
    });
    PressButton(*pDialog, D::ID_EDIT);
    EXPECT_EQ(pDialog->GetEdit().GetTree().GetData(tools)->m_Install, 0);
    EXPECT_EQ(pDialog->GetEdit().GetTree().GetData(tools)->m_Expanded, 1);
    AnswerModal<CScreenCategoryProps>([](CScreenCategoryProps& category) {
        category.GetNameField()->ChangeValue("Renamed");
        // This puts "Renamed" into the table before the cancel, so the test proves that the old
        // text is put back and not merely that nothing was stored.
        category.TransferDataFromWindow();
        category.EndModal(wxID_CANCEL);
    });
    PressButton(*pDialog, D::ID_EDIT);
    EXPECT_EQ(TableText(*Table(kEnglish), "IDS_CTRL_CATEGORY_NAME_01_001"), "Tools");
    EXPECT_EQ(Label(*pDialog, tools), "Tools");
    // Cancel returns to the state before this edit, not to the defaults: the flag cleared by the
    // earlier OK stays cleared.
    EXPECT_EQ(pDialog->GetEdit().GetTree().GetData(tools)->m_Install, 0);
}

TEST_F(CustCtrlSelectPackagesPropDlgTest, APackageIsEditedThroughTheProjectsPackageDialogAndCancelGivesItBack)
{
    auto pDialog = Open();
    ChoosePackage(*pDialog, "Documentation");
    // With no category selected the package lands at the top level, which is why it is found there
    // next.
    PressButton(*pDialog, D::ID_ADD_PACKAGES);
    SelectItem(*pDialog, Top(*pDialog, 0));
    int nOpened = 0;
    // The function stands in for the project's package dialog. It changes the package and then
    // reports Cancel, so the caller has to restore the old value.
    SetPackagePropertiesEditor([&](wxWindow*, CTSYPackage& package) {
        ++nOpened;
        EXPECT_EQ(package.m_ID, "Documentation");
        package.m_Install = 0;
        return static_cast<int>(IDCANCEL);
    });
    PressButton(*pDialog, D::ID_EDIT);
    // The function refers to the local counter, so it must be taken out before the test ends.
    SetPackagePropertiesEditor({});
    EXPECT_EQ(nOpened, 1);
    const auto* pPackage = static_cast<const CTSYPackage*>(Doc().m_Parts.m_Packages.GetHead());
    EXPECT_EQ(pPackage->m_Install, 1);
    PressButton(*pDialog, D::ID_EDIT);  // no package dialog handed in: nothing opens
    EXPECT_EQ(nOpened, 1);
}

TEST_F(CustCtrlSelectPackagesPropDlgTest, CancelFromTheEditorLeavesTheScreenAsItWas)
{
    auto* pEditor = new CScreenEditorWnd(m_pFrame, *m_pScreen, Doc().m_Parts.m_Packages, Doc().m_CurrentLanguage,
                                         CScreenController::kScreenWidth, CScreenController::kScreenHeight);
    pEditor->EnsureLayout();
    // Two modal answers are nested here: while the tree dialog is being answered, AddCategory sets
    // up and uses another for the category dialog.
    AnswerModal<D>([](D& dialog) {
        AddCategory(dialog, "Tools");
        dialog.EndModal(wxID_CANCEL);
    });
    pEditor->ShowControlProperties(m_pCtrl);
    EXPECT_EQ(TableText(*Table(kEnglish), "IDS_CTRL_CATEGORY_NAME_01_001"), "<missing>");
    // The control is looked up again by its id and not through m_pCtrl, so the check holds even if
    // restoring the screen replaces the object.
    const auto* pTree = static_cast<CTSYCtrlSelectPackageTree*>(m_pScreen->FindControlByID(1000));
    ASSERT_NE(pTree, nullptr);
    EXPECT_EQ(pTree->GetCategoryNumberList().GetSize(), 0);
    // The control had no tree before the dialog opened, so none may be left behind.
    EXPECT_EQ(m_pScreen->GetCtrlPackageTree(1000), nullptr);
}

TEST_F(CustCtrlSelectPackagesPropDlgTest, SavesPicturesOfTheTreeDialogAndTheCategoryDialog)
{
    auto pDialog = Open();
    AddCategory(*pDialog, "Program files");
    SelectItem(*pDialog, Top(*pDialog, 0));
    ChoosePackage(*pDialog, "Documentation");
    PressButton(*pDialog, D::ID_ADD_PACKAGES);
    SelectItem(*pDialog, CPackageTreeModel::kNoItem);
    AddCategory(*pDialog, "Extras");
    EXPECT_FALSE(Enabled(*pDialog, D::ID_REMOVE));  // added at the top level: nothing is selected
    EXPECT_TRUE(SaveWindowSnapshot(*pDialog, TESSALY_BINARY_DIR "/screenshots/CustCtrlSelectPackagesPropDlg.png"));
    CScreenCategoryProps category(nullptr, 1);
    category.m_pScreen = m_pScreen;
    // The screen and the number must be set before InitDialog, which loads the fields from them.
    // Number 0 is the first category, "Program files".
    category.m_nNumber = 0;
    category.InitDialog();
    EXPECT_EQ(category.GetNameField()->GetValue(), "Program files");
    EXPECT_FALSE(Enabled(*pDialog, D::ID_REMOVE));
    EXPECT_TRUE(SaveWindowSnapshot(category, TESSALY_BINARY_DIR "/screenshots/ScreenCategoryProps.png"));
}
