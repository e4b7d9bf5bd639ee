// The Select Packages settings page in the Screen Properties sheet under Xvfb: a category with a package
// in it, the space-required line, through OK, save and reopen.

#include "screendesign/ui/ScreenPropsSelectPackages.h"

#include "common/ui/NativeTreeCtrl.h"
#include "screendesign/ui/ScreenCategoryProps.h"
#include "screendesign/ui/tests/EntryPageFixture.h"
#include "screens/PackageTreeData.h"
#include "screens/TSYScreenSelectPackages.h"
#include "screens/VLTreeNode.h"

#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/treectrl.h>

#include <gtest/gtest.h>

namespace {

using Page = CScreenPropsSelectPackages;
using Controls = CPackageTreeControls;

// Works the page's own controls while the sheet is open, then checks the result twice: on the live
// screen and on the one loaded after a save. The lambda handed to ShowSheet runs with the sheet
// up, and its steps build on each other: a category must exist and be selected, and a package
// chosen, before the add button is pressed. The fixture and the later lookup both use the screen
// named "Parts".
class ScreenPropsSelectPackagesTest : public CEntryPageFixture<CTSYScreenSelectPackages> {
protected:
    ScreenPropsSelectPackagesTest() : CEntryPageFixture("Parts") {}

    static void Click(wxWindow& window, int nId, bool bValue)
    {
        // wxCheckBox::SetValue sends no event, so the click is made by hand below. The value is
        // set first so that a handler reading the box finds the new state.
        static_cast<wxCheckBox*>(window.FindWindow(nId))->SetValue(bValue);
        wxCommandEvent event(wxEVT_CHECKBOX, nId);
        window.FindWindow(nId)->ProcessWindowEvent(event);
    }
};

}  // namespace

TEST_F(ScreenPropsSelectPackagesTest, ACategoryWithAPackageReachesTheSavedProject)
{
    const int nResult = ShowSheet<Page>([](CScreenPropsPropertySheet& sheet, Page& page) {
        CPackageTreeControls& controls = page.GetControls();
        EXPECT_EQ(controls.GetPackageList()->GetCount(), 1u);
        EXPECT_FALSE(page.FindWindow(Controls::ID_ADD_PACKAGES)->IsEnabled());
        // The answer is set up before the button is pressed, because the press opens the modal
        // dialog that it has to fill in.
        AnswerModal<CScreenCategoryProps>([](CScreenCategoryProps& category) {
            EXPECT_EQ(category.GetNameField()->GetValue(), "Category001");
            category.GetNameField()->ChangeValue("Extras");
            PressButton(category, wxID_OK);
        });
        PressButton(page, Controls::ID_ADD_CATEGORY);
        const auto top = page.GetEdit().GetTree().GetChildren(CPackageTreeModel::kNoItem);
        // Guards top[0] below. A failed ASSERT leaves only this lambda, not the test body.
        ASSERT_EQ(top.size(), 1u);
        EXPECT_EQ(controls.GetTree()->GetItemText(controls.FindViewItem(top[0])), "Extras");
        controls.GetTree()->SelectItem(controls.FindViewItem(top[0]));
        controls.GetPackageList()->SetSelection(0);
        // SetSelection on a list box sends no event either, so the page is told of the choice by
        // hand.
        wxCommandEvent chosen(wxEVT_LISTBOX, Controls::ID_LIST);
        controls.GetPackageList()->ProcessWindowEvent(chosen);
        PressButton(page, Controls::ID_ADD_PACKAGES);
        EXPECT_EQ(page.GetEdit().GetTree().GetChildren(top[0]).size(), 1u);
        EXPECT_EQ(controls.GetPackageList()->GetCount(), 0u);  // only packages not in the tree are listed
        EXPECT_TRUE(SaveWindowSnapshot(sheet, TESSALY_BINARY_DIR "/screenshots/ScreenPropsSelectPackages.png"));
        Click(page, Page::ID_SHOW_SIZE, true);
        EXPECT_TRUE(page.FindWindow(Page::ID_SIZE_TEXT)->IsEnabled());
        // Ends switched off, while the descriptions box is left on. The two flags checked after OK
        // therefore differ, which would expose a mix-up between them.
        Click(page, Page::ID_SHOW_SIZE, false);
        EXPECT_FALSE(page.FindWindow(Page::ID_SIZE_TEXT)->IsEnabled());
        Click(page, Page::ID_SHOW_DESCRIPTIONS, true);
        PressButton(sheet, wxID_OK);
    });
    ASSERT_EQ(nResult, IDOK);
    EXPECT_TRUE(m_pScreen->m_Descriptions);
    EXPECT_FALSE(m_pScreen->m_TotalSize);

    const CString strSaved = m_Tree.Path("Saved.ty8");
    ASSERT_TRUE(Doc().OnSaveDocument(strSaved));
    ASSERT_TRUE(Doc().OnOpenDocument(strSaved));
    // Looked up anew instead of using m_pScreen, so the checks below read what was loaded.
    CTSYScreenSelectPackages* pReopened = FindScreen("Parts");
    ASSERT_NE(pReopened, nullptr);
    // The category has number 0, while its name is kept under the identifier ending in 001.
    EXPECT_EQ(pReopened->GetCategories().GetUsed(), std::vector<int>{0});
    EXPECT_EQ(Text(*pReopened, kEnglish, "IDS_CTRL_CATEGORY_NAME_001"), "Extras");
    const CVLTreeNode* pRoot = pReopened->GetPackageTree();
    ASSERT_NE(pRoot, nullptr);
    // The root of the saved tree is the category itself, and the package is its first child.
    const auto* pCategory = dynamic_cast<const CPackageTreeData*>(pRoot->GetData());
    ASSERT_NE(pCategory, nullptr);
    EXPECT_EQ(pCategory->m_type, PACKAGE_NODE_CATEGORY);
    ASSERT_NE(pRoot->m_pFirstChild, nullptr);
    const auto* pPackage = dynamic_cast<const CPackageTreeData*>(pRoot->m_pFirstChild->GetData());
    ASSERT_NE(pPackage, nullptr);
    EXPECT_EQ(pPackage->m_type, PACKAGE_NODE_PACKAGE);
    EXPECT_EQ(pPackage->m_CtrlID, "Documentation");
}
