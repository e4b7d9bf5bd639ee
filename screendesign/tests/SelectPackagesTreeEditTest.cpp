#include "screendesign/SelectPackagesTreeEdit.h"

#include "screens/TSYScreenSelectPackages.h"
#include "screens/VLTreeNode.h"
#include "screens/tests/ScreenFixture.h"

#include "common/ObjectListFunctions.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYPackage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SelectPackagesTreeEditTest : public testing::Test {
protected:
    SelectPackagesTreeEditTest()
    {
        CTSYLanguageFile* pTable = MakeTable(9, TRUE);
        m_Screen.SetDefaultMessages(*pTable);
        m_Screen.GetLanguageFiles().AddTail(pTable);
        m_Screen.GetLanguageManager().SetLanguageFiles(&m_Screen.GetLanguageFiles());
        m_Screen.GetLanguageManager().SelectLanguage(9, CByteArray());
        for (const char* pszID : {"Core", "Docs"}) {
            auto* pPackage = new CTSYPackage;
            pPackage->m_ID = pszID;
            m_Packages.AddTail(pPackage);
        }
    }
    ~SelectPackagesTreeEditTest() override { DeleteAllObjects(m_Packages); }

    CPackageTreeModel::ItemId AddCategory(CSelectPackagesTreeEdit& edit)
    {
        return edit.AddCategory(edit.GetNewCategoryNumber(), CPackageTreeData());
    }

    CTSYScreenSelectPackages m_Screen;
    CObList m_Packages;
};

}  // namespace

TEST_F(SelectPackagesTreeEditTest, RemovingACategoryGivesBackItsNumbersButKeepsItsTexts)
{
    CSelectPackagesTreeEdit edit(m_Screen, m_Packages);
    const CPackageTreeModel::ItemId outer = AddCategory(edit);
    edit.GetTree().Select(outer);
    AddCategory(edit);  // number 1, inside
    edit.GetTree().Select(CPackageTreeModel::kNoItem);
    AddCategory(edit);  // number 2, at the top
    m_Screen.GetLanguageManager().SetMessageText(CTSYScreenSelectPackages::GetCategoryNameID(1), "Extras");
    EXPECT_EQ(m_Screen.GetCategories().GetUsed(), (std::vector<int>{0, 1, 2}));
    edit.GetTree().Select(outer);
    edit.RemoveSelected();
    EXPECT_EQ(m_Screen.GetCategories().GetUsed(), std::vector<int>{2});
    EXPECT_EQ(edit.GetNewCategoryNumber(), 0);
    EXPECT_EQ(m_Screen.GetLanguageManager().GetMessageText(CTSYScreenSelectPackages::GetCategoryNameID(1)), "Extras");
}

TEST_F(SelectPackagesTreeEditTest, The129thCategoryCannotBeAdded)
{
    CSelectPackagesTreeEdit edit(m_Screen, m_Packages);
    for (int n = 0; n < CTSYScreenSelectPackages::kMaxCategories; ++n)
        ASSERT_TRUE(m_Screen.AddCategoryIndex(n));
    EXPECT_EQ(edit.GetNewCategoryNumber(), -99);
}

TEST_F(SelectPackagesTreeEditTest, TheStoredTreeReadsBackWithoutPackagesTheProjectLost)
{
    {
        CSelectPackagesTreeEdit edit(m_Screen, m_Packages);
        const CPackageTreeModel::ItemId category = AddCategory(edit);
        edit.GetTree().Select(category);
        const std::vector<const CTSYPackage*> packages{static_cast<CTSYPackage*>(m_Packages.GetHead()),
                                                       static_cast<CTSYPackage*>(m_Packages.GetTail())};
        edit.AddPackages(packages);
        edit.Store();
    }
    delete static_cast<CTSYPackage*>(m_Packages.RemoveTail());
    CSelectPackagesTreeEdit reread(m_Screen, m_Packages);
    reread.Load();
    const std::vector<CPackageTreeModel::ItemId> items = reread.GetTree().GetAllItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::string(reread.GetLabel(items[0])), "Category001");
    EXPECT_EQ(std::string(reread.GetLabel(items[1])), "Core");
}
