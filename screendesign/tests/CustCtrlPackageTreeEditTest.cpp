/*
 * Runs the edit object of a package tree control against a real custom screen with English and
 * German tables and three packages. A test builds the edit, changes its tree and compares this
 * working copy with what the control and the screen hold. Numbers and tree stay in the edit until
 * Store, while texts go straight into the screen's tables, so removing and cancelling have to undo
 * them there. Without a current language no packages are listed and no package can be edited.
 */
#include "screendesign/CustCtrlPackageTreeEdit.h"

#include "screens/TSYCtrlSelectPackageTree.h"
#include "screens/TSYScreenCustom.h"
#include "screens/VLTreeNode.h"
#include "screens/tests/FakeScreenDocument.h"
#include "screens/tests/ScreenFixture.h"

#include "project/TSYLanguageFile.h"
#include "project/TSYPackage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kEnglish = 9;
constexpr int kGerman = 7;

class CustCtrlPackageTreeEditTest : public testing::Test {
protected:
    CustCtrlPackageTreeEditTest()
    {
        m_Screen.GetLanguageFiles().AddTail(MakeTable(kEnglish, TRUE));
        m_Screen.GetLanguageFiles().AddTail(MakeTable(kGerman, FALSE));
        m_Screen.GetLanguageManager().SetLanguageFiles(&m_Screen.GetLanguageFiles());
        // Selecting comes after SetLanguageFiles, because handing over the tables leaves the
        // manager without a current one.
        m_Screen.GetLanguageManager().SelectLanguage(kEnglish, CByteArray());
        m_pCtrl = new CTSYCtrlSelectPackageTree;
        m_pCtrl->SetID(1001);  // item number 2
        m_Screen.AddControl(m_pCtrl);
        for (const char* pszID : {"Core", "Docs", "Samples"}) {
            auto* pPackage = new CTSYPackage;
            pPackage->m_ID = pszID;
            m_Packages.AddTail(pPackage);
        }
    }
    ~CustCtrlPackageTreeEditTest() override
    {
        // CObList holds bare pointers and deletes nothing itself, so the packages are freed one by
        // one.
        while (!m_Packages.IsEmpty())
            delete static_cast<CTSYPackage*>(m_Packages.RemoveHead());
    }

    CTSYLanguageFile& Table(int nPrimary)
    {
        return *m_Screen.GetLanguageManager().FindLanguageFile(nPrimary, CByteArray());
    }
    std::vector<int> Numbers(const CDWordArray& numbers) const
    {
        std::vector<int> list;
        for (INT_PTR i = 0; i < numbers.GetSize(); ++i)
            list.push_back(static_cast<int>(numbers[i]));
        return list;
    }
    CTSYPackage* Package(int n) { return static_cast<CTSYPackage*>(m_Packages.GetAt(m_Packages.FindIndex(n))); }
    std::vector<std::string> Listed(const CCustCtrlPackageTreeEdit& edit) const
    {
        std::vector<std::string> names;
        for (const CTSYPackage* pPackage : edit.GetListedPackages())
            names.emplace_back(static_cast<const char*>(pPackage->m_ID));
        return names;
    }
    /// A category as the category dialog leaves it: its name in both languages.
    CPackageTreeModel::ItemId AddNamedCategory(CCustCtrlPackageTreeEdit& edit, const char* pszName)
    {
        // The number is asked for first because the text IDs are built from it; it is not taken
        // until AddCategory. Tree 2 and category number 0 give IDS_CTRL_CATEGORY_NAME_02_001: the
        // last part is the number plus one, in three digits.
        const int nNumber = edit.GetNewCategoryNumber();
        for (int nPrimary : {kEnglish, kGerman}) {
            CTSYScreenBase::SetTableMessage(Table(nPrimary),
                                            CTSYCtrlSelectPackageTree::FormatCategoryNameID(2, nNumber), pszName);
            CTSYScreenBase::SetTableMessage(Table(nPrimary),
                                            CTSYCtrlSelectPackageTree::FormatCategoryDescriptionID(2, nNumber), "");
        }
        CPackageTreeData flags;
        flags.m_Expanded = 1;
        return edit.AddCategory(nNumber, flags);
    }

    CFakeScreenDocument m_Document;
    CTSYScreenCustom m_Screen;
    CTSYCtrlSelectPackageTree* m_pCtrl = nullptr;  // owned by the screen
    CObList m_Packages;
};

}  // namespace

// The control already uses number 1, so the first new category gets 0 and the second 2. New
// numbers go to the front of the list, which gives 2, 0, 1.
TEST_F(CustCtrlPackageTreeEditTest, CategoriesTakeTheLowestFreeNumberAndRemovingGivesItBackWithItsTexts)
{
    m_pCtrl->AddCategoryNumber(1);
    CCustCtrlPackageTreeEdit edit(*m_pCtrl, m_Screen, m_Packages);
    EXPECT_EQ(edit.GetTreeNumber(), 2);
    const auto first = AddNamedCategory(edit, "Tools");
    EXPECT_EQ(edit.GetTree().GetData(first)->m_nCtrlID, 0);
    EXPECT_EQ(edit.GetTree().GetData(first)->m_Expanded, 1);
    EXPECT_EQ(edit.GetLabel(first), "Tools");
    edit.GetTree().Select(first);
    const auto second = AddNamedCategory(edit, "Extras");
    EXPECT_EQ(edit.GetTree().GetParent(second), first);
    EXPECT_EQ(edit.GetTree().GetSelected(), first);  // the item it went under
    EXPECT_EQ(Numbers(edit.GetCategoryNumbers()), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Numbers(m_pCtrl->GetCategoryNumberList()), (std::vector<int>{1}));  // until OK
    // Removing the selected category takes its child along, so 0 and 2 come free and the control's
    // own 1 stays. The texts are checked with the name of number 0 (001) and the description of
    // number 2 (003).
    edit.RemoveSelected();
    EXPECT_TRUE(edit.GetTree().IsEmpty());
    EXPECT_EQ(Numbers(edit.GetCategoryNumbers()), (std::vector<int>{1}));
    for (int nPrimary : {kEnglish, kGerman}) {
        SCOPED_TRACE(nPrimary);
        EXPECT_EQ(TableText(Table(nPrimary), "IDS_CTRL_CATEGORY_NAME_02_001"), "<missing>");
        EXPECT_EQ(TableText(Table(nPrimary), "IDS_CTRL_CATEGORY_DESCRIPTION_02_003"), "<missing>");
    }
    EXPECT_EQ(edit.GetNewCategoryNumber(), 0);
}

TEST_F(CustCtrlPackageTreeEditTest, PackagesGoIntoTheTargetAndLeaveTheListWhileOnlyUnusedOnesAreShown)
{
    CCustCtrlPackageTreeEdit edit(*m_pCtrl, m_Screen, m_Packages);
    const auto category = AddNamedCategory(edit, "Tools");
    // With nothing selected, packages go into the first top-level item if that is a category, and
    // this target is selected afterwards.
    edit.GetTree().Select(CPackageTreeModel::kNoItem);
    EXPECT_EQ(Listed(edit), (std::vector<std::string>{"Core", "Docs", "Samples"}));
    edit.AddPackages({Package(0), Package(2)});
    EXPECT_EQ(edit.GetTree().GetChildren(category).size(), 2u);
    EXPECT_EQ(edit.GetTree().GetSelected(), category);
    edit.m_nShowMode = CPackageTreeModel::SHOW_PACKAGES_NOT_IN_TREE;
    EXPECT_EQ(Listed(edit), (std::vector<std::string>{"Docs"}));
    // Core leaves the tree and turns up in the list again, ahead of Docs because the list keeps
    // the project's order. Samples is still in the tree and stays hidden.
    edit.GetTree().Select(edit.GetTree().GetChildren(category).front());
    EXPECT_EQ(edit.GetLabel(edit.GetTree().GetSelected()), "Core");
    edit.TakeOutSelected();
    EXPECT_EQ(Listed(edit), (std::vector<std::string>{"Core", "Docs"}));
    edit.GetTree().Select(category);
    edit.TakeOutSelected();  // a category is not taken out
    EXPECT_FALSE(edit.GetTree().IsEmpty());
    m_Screen.GetLanguageManager().SetLanguageFiles(&m_Screen.GetLanguageFiles());  // no current table
    EXPECT_TRUE(Listed(edit).empty());
}

TEST_F(CustCtrlPackageTreeEditTest, OkStoresTheNumbersAndTheTreeAndTheNextOpeningDropsPackagesThatLeft)
{
    {
        CCustCtrlPackageTreeEdit edit(*m_pCtrl, m_Screen, m_Packages);
        AddNamedCategory(edit, "Tools");
        edit.AddPackages({Package(1)});
        edit.GetTree().Select(CPackageTreeModel::kNoItem);
        edit.Store();
    }
    EXPECT_EQ(Numbers(m_pCtrl->GetCategoryNumberList()), (std::vector<int>{0}));
    const CVLTreeNode* pRoot = m_Screen.GetCtrlPackageTree(1001);
    ASSERT_NE(pRoot, nullptr);
    ASSERT_NE(pRoot->m_pFirstChild, nullptr);
    // The stored root is the first top-level item itself, here the category, not a node above it;
    // its first child is therefore the package.
    EXPECT_EQ(static_cast<CPackageTreeData*>(pRoot->m_pFirstChild->GetData())->m_CtrlID, "Docs");
    // After the renaming no package has the ID Docs that the stored node carries, so Load drops
    // the node and the category comes back without children.
    Package(1)->m_ID = "Manuals";
    CCustCtrlPackageTreeEdit edit(*m_pCtrl, m_Screen, m_Packages);
    edit.Load();
    ASSERT_EQ(edit.GetTree().GetChildren(CPackageTreeModel::kNoItem).size(), 1u);
    EXPECT_TRUE(edit.GetTree().GetChildren(edit.GetTree().GetChildren(CPackageTreeModel::kNoItem).front()).empty());
    // An emptied tree is stored as a root node without data, not as a null pointer.
    edit.GetTree().Clear();
    edit.Store();
    pRoot = m_Screen.GetCtrlPackageTree(1001);
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(pRoot->GetData(), nullptr);
}

TEST_F(CustCtrlPackageTreeEditTest, ACancelledPackageEditGivesThePackageAndTheScreenTextsBack)
{
    // BeginPackageEdit opens the package's texts in the screen's current language, so German is
    // chosen here and the name goes into the package's German table.
    m_Screen.GetLanguageManager().SelectLanguage(kGerman, CByteArray());
    CTSYPackage& docs = *Package(1);
    auto* pTable = MakeTable(kGerman, FALSE);
    docs.m_Languages.AddTail(pTable);
    docs.m_Languages.AddTail(MakeTable(kEnglish, TRUE));
    CTSYPackage::SetMessageText(pTable->m_Messages, "IDS_PACKAGE_NAME", "Dokumente");
    CCustCtrlPackageTreeEdit edit(*m_pCtrl, m_Screen, m_Packages);
    edit.AddPackages({&docs});
    const auto item = edit.GetTree().GetChildren(CPackageTreeModel::kNoItem).front();
    CTSYPackage* pEdited = edit.BeginPackageEdit(item);
    ASSERT_EQ(pEdited, &docs);
    EXPECT_EQ(docs.m_LanguageAccess.GetMessageText("IDS_PACKAGE_NAME"), "Dokumente");
    // One change of each kind the cancel has to undo: a value of the package, a text of the
    // package and a text of the screen. The package is edited in place, so there is no copy to
    // drop instead.
    docs.m_Install = 0;
    docs.m_LanguageAccess.SetMessageText("IDS_PACKAGE_NAME", "Handbuch");
    CTSYScreenBase::SetTableMessage(Table(kEnglish), "IDS_CTRL_CATEGORY_NAME_02_001", "Changed");
    edit.CancelPackageEdit(docs);
    EXPECT_EQ(docs.m_Install, 1);
    ASSERT_NE(docs.m_LanguageAccess.SelectLanguage(kGerman, CByteArray()), nullptr);
    EXPECT_EQ(docs.m_LanguageAccess.GetMessageText("IDS_PACKAGE_NAME"), "Dokumente");
    EXPECT_EQ(TableText(Table(kEnglish), "IDS_CTRL_CATEGORY_NAME_02_001"), "<missing>");
    EXPECT_FALSE(m_Screen.GetLanguageManager().HasCurrentLanguage());  // the caller selects again
    EXPECT_EQ(edit.BeginPackageEdit(item), nullptr);  // no current table
}

TEST_F(CustCtrlPackageTreeEditTest, ACancelledCategoryEditGivesTheTextsBack)
{
    CCustCtrlPackageTreeEdit edit(*m_pCtrl, m_Screen, m_Packages);
    const auto category = AddNamedCategory(edit, "Tools");
    // The backup has to come before the change: RestoreTexts brings back the texts as they were at
    // this call.
    edit.BackUpTexts();
    CTSYScreenBase::SetTableMessage(Table(kGerman), "IDS_CTRL_CATEGORY_NAME_02_001", "Werkzeuge");
    edit.RestoreTexts();
    EXPECT_EQ(TableText(Table(kGerman), "IDS_CTRL_CATEGORY_NAME_02_001"), "Tools");
    // With a current language set, the null from BeginPackageEdit below can only come from the
    // item being a category, not from a missing table.
    m_Screen.GetLanguageManager().SelectLanguage(kEnglish, CByteArray());
    EXPECT_EQ(edit.GetLabel(category), "Tools");
    EXPECT_EQ(edit.BeginPackageEdit(category), nullptr);  // not a package
}
