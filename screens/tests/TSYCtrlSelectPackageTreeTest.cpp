/*
 * Checks the package tree control, which turns a stored tree of categories and packages into the
 * items shown in its window. On creation it copies the screen's tree, adding names, descriptions
 * and check states from the language table and the document's packages, while the stored tree
 * stays as it was. On a custom screen the tree belongs to the control and its category IDs carry
 * the control's number. Further tests cover the list of category numbers, its two storage forms,
 * the return of changed states to the screen and the messages sent for items.
 */
#include "screens/TSYCtrlSelectPackageTree.h"

#include "project/TSYLanguageFile.h"
#include "screens/CtrlWindowMessages.h"
#include "screens/CustomCtrlInfo.h"
#include "screens/PackageTreeData.h"
#include "screens/PackageTreeItems.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYScreenCustom.h"
#include "screens/TSYScreenSelectPackages.h"
#include "screens/TSYScreenStaticText.h"
#include "screens/VLTreeNode.h"
#include "screens/tests/KindFixture.h"

#include "project/TSYPackage.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A document that owns its packages, so the control can look them up by ID while it fills its
// window.
class CPackageDocument : public CFakeScreenDocument {
public:
    // Returns null for an unknown ID; the control then leaves out the tree item that refers to it.
    const CTSYPackage* FindPackage(const CString& strID) const override
    {
        const auto it = m_Packages.find(static_cast<const char*>(strID));
        return it == m_Packages.end() ? nullptr : it->second.get();
    }
    // Builds a package with one language table that holds its name and description. Adding an ID
    // again destroys the earlier package, so references to that one become invalid.
    CTSYPackage& Add(const char* pszID, BOOL bInstall, BOOL bEnabled, const char* pszName, const char* pszDescription)
    {
        auto pPackage = std::make_unique<CTSYPackage>();
        pPackage->m_ID = pszID;
        pPackage->m_Install = bInstall;
        pPackage->m_Enabled = bEnabled;
        CTSYLanguageFile* pTable = MakeTable(9, TRUE);
        pTable->AddMessage(CTSYPackage::kNameMessageId, pszName);
        pTable->AddMessage(CTSYPackage::kDescriptionMessageId, pszDescription);
        pPackage->m_Languages.AddTail(pTable);
        return *(m_Packages[pszID] = std::move(pPackage));
    }
    // The packages are held by pointer, so their addresses stay the same when others are added; a
    // window item keeps such an address in m_pPackage.
    std::map<std::string, std::unique_ptr<CTSYPackage>> m_Packages;
};

// Makes a single unlinked node. Type 0 is a category identified by nNumber, type 1 a package
// identified by pszPackage; the other identifier keeps its neutral value.
CVLTreeNode* MakeNode(int nType, int nNumber, const char* pszPackage = "", BOOL bInstall = TRUE)
{
    auto* pNode = new CVLTreeNode;
    auto* pData = new CPackageTreeData;
    pData->m_type = nType;
    pData->m_nCtrlID = nNumber;
    pData->m_CtrlID = pszPackage;
    pData->m_Install = bInstall;
    pNode->SetData(pData);
    return pNode;
}

// Links the pair in both directions. pNode must be the last of its siblings, since its former next
// link is overwritten.
void Append(CVLTreeNode* pNode, CVLTreeNode* pNext)
{
    pNode->m_pNextSibling = pNext;
    pNext->m_pPrevSibling = pNode;
}

// Works only on nodes whose data is a CPackageTreeData, because the cast is not checked and the
// data pointer must not be null.
const CPackageTreeData& Data(const CVLTreeNode* pNode)
{
    return *static_cast<const CPackageTreeData*>(pNode->GetData());
}

// Prepares a Select Packages screen whose tree mixes the cases of interest: a disabled package, a
// package the document does not know, a category that is not installed and one without a name of
// its own.
class CtrlSelectPackageTreeTest : public KindFixtureT<CTSYScreenSelectPackages> {
protected:
    void SetUp() override
    {
        KindFixtureT::SetUp();
        m_Packages.m_Variables["%ProductName%"] = "Widget";
        m_Packages.Add("Core", TRUE, FALSE, "Core files", "The %ProductName% core");
        SetText("IDS_CTRL_CATEGORY_NAME_001", "Main %ProductName%");
        SetText("IDS_CTRL_CATEGORY_DESCRIPTION_001", "About %ProductName%");
        // Category 0 (expanded) holding Core, a package gone from the project and category 1 (not
        // installed); then category 2.
        CVLTreeNode* pRoot = MakeNode(0, 0);
        static_cast<CPackageTreeData*>(pRoot->GetData())->m_Expanded = 1;
        pRoot->m_pFirstChild = MakeNode(1, 0, "Core");
        CVLTreeNode* pGone = MakeNode(1, 0, "Gone");
        // The child under the unknown package shows that a whole branch is dropped, not just the
        // one item.
        pGone->m_pFirstChild = MakeNode(0, 5);
        Append(pRoot->m_pFirstChild, pGone);
        Append(pGone, MakeNode(0, 1, "", FALSE));
        Append(pRoot, MakeNode(0, 2));
        m_Screen.SetPackageTree(pRoot);
    }
    CTSYCtrlSelectPackageTree& Tree() { return Ctrl<CTSYCtrlSelectPackageTree>(1000); }

    CPackageDocument m_Packages;  // the current document from here on
};

}  // namespace

TEST_F(CtrlSelectPackageTreeTest, TheWindowShowsTheTreeWithNamesAndCheckStates)
{
    LayOut();
    ASSERT_TRUE(Tree().CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    ASSERT_NE(m_Canvas.FindWindow(1000), nullptr);
    EXPECT_EQ(m_Canvas.FindWindow(1000)->GetKind(), CTRL_WND_PACKAGE_TREE);
    const CVLTreeNode* pRoot = Tree().GetWindowItems().GetRoot();
    ASSERT_NE(pRoot, nullptr);
    EXPECT_STREQ(Data(pRoot).m_strName, "Main Widget");
    EXPECT_STREQ(Data(pRoot).m_strDescription, "About %ProductName%");  // descriptions stay as they are
    // Category items are numbered from 1100 in the window: category 0 becomes 1100 and category 1
    // becomes 1101.
    EXPECT_EQ(Data(pRoot).m_nCtrlID, 1100);
    EXPECT_EQ(Data(pRoot).m_Expanded, 1);
    EXPECT_EQ(Data(pRoot).m_nStateImage, PACKAGE_STATE_MIXED);  // its children differ

    const CVLTreeNode* pCore = pRoot->m_pFirstChild;
    ASSERT_NE(pCore, nullptr);
    EXPECT_STREQ(Data(pCore).m_strName, "Core files");
    EXPECT_STREQ(Data(pCore).m_strDescription, "The Widget core");
    // Core was added with install on and enabled off, which gives the checked state that the user
    // cannot change.
    EXPECT_EQ(Data(pCore).m_nStateImage, PACKAGE_STATE_CHECKED_DISABLED);
    EXPECT_EQ(Data(pCore).m_pPackage, m_Packages.FindPackage("Core"));
    const CVLTreeNode* pNext = pCore->m_pNextSibling;  // the gone package is left out with its child
    ASSERT_NE(pNext, nullptr);
    EXPECT_EQ(Data(pNext).m_nCtrlID, 1101);
    EXPECT_EQ(Data(pNext).m_nStateImage, PACKAGE_STATE_UNCHECKED);
    EXPECT_EQ(pNext->m_pNextSibling, nullptr);
    ASSERT_NE(pRoot->m_pNextSibling, nullptr);
    EXPECT_EQ(Data(pRoot->m_pNextSibling).m_nStateImage, PACKAGE_STATE_CHECKED);
    // The fixture sets no name for category 2. The name shown counts from one, so 2 becomes 003.
    EXPECT_STREQ(Data(pRoot->m_pNextSibling).m_strName, "Category003");

    Tree().DestroyWnd();
    // The window's items live only as long as the window, unlike the screen's stored tree.
    EXPECT_EQ(Tree().GetWindowItems().GetRoot(), nullptr);
    EXPECT_NE(m_Screen.GetPackageTree(), nullptr);  // the stored tree is not changed
}

TEST_F(CtrlSelectPackageTreeTest, WithoutACurrentTableOnlyTheItemsBeforeTheFirstPackageShow)
{
    // Without a table the package names cannot be looked up. The fill goes down into the children
    // first, so it ends at Core, and category 2, which comes after it, is missing too.
    m_Screen.GetLanguageManager().SetCurrentLanguageFile(nullptr);
    Tree().m_Enabled = FALSE;
    ASSERT_TRUE(Tree().CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    EXPECT_FALSE(m_Canvas.FindWindow(1000)->m_bEnabled);
    const CVLTreeNode* pRoot = Tree().GetWindowItems().GetRoot();
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(pRoot->m_pFirstChild, nullptr);
    EXPECT_EQ(pRoot->m_pNextSibling, nullptr);
}

TEST_F(CtrlSelectPackageTreeTest, AWindowIsMadeOnlyOnPackageAndCustomScreens)
{
    EXPECT_FALSE(Tree().CreateWnd(&m_Canvas, nullptr, CPoint(0, 0), CPoint(0, 0)));
    EXPECT_FALSE(Tree().CreateWnd(nullptr, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    CTSYScreenStaticText other;
    EXPECT_FALSE(Tree().CreateWnd(&m_Canvas, &other, CPoint(0, 0), CPoint(0, 0)));
    // The three refusals above happen before the canvas is asked for a window.
    EXPECT_TRUE(m_Canvas.m_CreatedIDs.empty());
    // Here the canvas itself refuses, and the control must be left with neither a window nor
    // half-filled items.
    m_Canvas.m_bRefuseWindows = true;
    EXPECT_FALSE(Tree().CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    EXPECT_EQ(Tree().GetWnd(), nullptr);
    EXPECT_EQ(Tree().GetWindowItems().GetRoot(), nullptr);
}

TEST_F(CtrlSelectPackageTreeTest, OnACustomScreenTheTreeAndTheCategoryIdsAreTheControls)
{
    CTSYScreenCustom custom;
    auto* pTree = new CTSYCtrlSelectPackageTree;
    pTree->SetID(1001);
    custom.AddControl(pTree);
    custom.SetCtrlPackageTree(1001, MakeNode(0, 4));
    ASSERT_TRUE(pTree->CreateWnd(&m_Canvas, &custom, CPoint(0, 0), CPoint(0, 0)));
    // Control IDs on a custom screen start at 1000, so 1001 is item 2 and gives 02; category 4
    // gives 005.
    EXPECT_STREQ(pTree->GetCategoryNameID(4), "IDS_CTRL_CATEGORY_NAME_02_005");
    EXPECT_STREQ(pTree->GetCategoryDescriptionID(4), "IDS_CTRL_CATEGORY_DESCRIPTION_02_005");
    EXPECT_EQ(pTree->GetPackageTree(), &custom.FindCtrlInfo(1001)->m_PackageTree);
    ASSERT_NE(pTree->GetWindowItems().GetRoot(), nullptr);
    // No language table was added to this screen, so the message ID itself stands in for the name.
    EXPECT_STREQ(Data(pTree->GetWindowItems().GetRoot()).m_strName, "IDS_CTRL_CATEGORY_NAME_02_005");
    EXPECT_STREQ(Tree().GetCategoryNameID(4), "IDS_CTRL_CATEGORY_NAME_005");  // no screen yet: the kind-145 form
}

TEST_F(CtrlSelectPackageTreeTest, RemovingItsIdsTakesTheNamesOfItsCategoriesToo)
{
    CTSYScreenCustom custom;
    // The table is added before the control, because AddControl enters the control's own message
    // into the screen's tables.
    custom.GetLanguageFiles().AddTail(MakeTable(9, TRUE));
    auto* pTree = new CTSYCtrlSelectPackageTree;
    custom.AddControl(pTree);  // gets 1000: item 1
    // Only category 0, whose messages end in 001, is registered. The entry ending in 002 therefore
    // belongs to no category of this control and must survive.
    pTree->AddCategoryNumber(0);
    auto& table = *static_cast<CTSYLanguageFile*>(custom.GetLanguageFiles().GetHead());
    table.AddMessage("IDS_CTRL_CATEGORY_NAME_01_001", "A");
    table.AddMessage("IDS_CTRL_CATEGORY_DESCRIPTION_01_001", "B");
    table.AddMessage("IDS_CTRL_CATEGORY_NAME_01_002", "C");
    EXPECT_EQ(TableText(table, "IDS_CTRL_SELECT_PACKAGE_TREE_01"), "");
    pTree->RemoveMessageIDs(&custom);
    EXPECT_EQ(TableText(table, "IDS_CTRL_SELECT_PACKAGE_TREE_01"), "<missing>");
    EXPECT_EQ(TableText(table, "IDS_CTRL_CATEGORY_NAME_01_001"), "<missing>");
    EXPECT_EQ(TableText(table, "IDS_CTRL_CATEGORY_DESCRIPTION_01_001"), "<missing>");
    EXPECT_EQ(TableText(table, "IDS_CTRL_CATEGORY_NAME_01_002"), "C");
    pTree->RemoveMessageIDs(nullptr);  // refused
}

TEST(CtrlSelectPackageTreeFormsTest, CategoryNumbersAreAListWithoutDuplicates)
{
    CTSYCtrlSelectPackageTree tree;
    EXPECT_EQ(tree.GetType(), CTRL_TYPE_SELECT_PACKAGES);
    EXPECT_EQ(tree.GetFirstFreeCategoryNumber(), 0);
    // The repeated 2 is ignored, which leaves three numbers. As 0, 1 and 2 are taken, the first
    // free one is 3; once 0 is removed, that gap is found first.
    for (int n : {0, 2, 2, 1})
        tree.AddCategoryNumber(n);
    EXPECT_EQ(tree.GetCategoryNumberList().GetSize(), 3);
    EXPECT_EQ(tree.GetFirstFreeCategoryNumber(), 3);
    tree.RemoveCategoryNumber(0);
    EXPECT_EQ(tree.GetFirstFreeCategoryNumber(), 0);
    CDWordArray list;
    list.Add(9);
    // FALSE appends to what the list holds: the 9 plus the two remaining numbers make three. TRUE
    // empties the list first, which leaves two.
    tree.GetCategoryNumbers(list, FALSE);
    EXPECT_EQ(list.GetSize(), 3);
    tree.GetCategoryNumbers(list, TRUE);
    EXPECT_EQ(list.GetSize(), 2);
    list.Add(7);
    tree.SetCategoryNumbers(list);
    EXPECT_EQ(tree.GetCategoryNumberList().GetSize(), 3);
    EXPECT_EQ(tree.GetCategoryNumberList()[2], 7u);
}

TEST(CtrlSelectPackageTreeFormsTest, TheCategoryListTravelsInBothFormsAndAnEmptyOneIsNotWritten)
{
    CTSYCtrlSelectPackageTree tree;
    tree.SetID(1000);
    CXMLDocument empty = MakeRootDocument();
    ASSERT_TRUE(tree.WriteXML(empty, FALSE));
    EXPECT_EQ(std::string(empty.GetDocumentText()).find("CtrlIDList"), std::string::npos);

    // Added in descending order, so the checks show that the numbers are stored as entered and not
    // sorted.
    tree.AddCategoryNumber(3);
    tree.AddCategoryNumber(1);
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(tree.WriteXML(doc, FALSE));
    EXPECT_NE(std::string(doc.GetDocumentText())
                  .find("<CtrlIDList>\r\n<CtrlIDList>3</CtrlIDList>\r\n<CtrlIDList>1</CtrlIDList>\r\n</CtrlIDList>"),
              std::string::npos);
    CXMLDocument copy = Reparse(doc);
    CTSYCtrlSelectPackageTree read;
    // This number must be gone after reading, which shows that ReadXML replaces the list and does
    // not add to it.
    read.AddCategoryNumber(8);
    ASSERT_TRUE(read.ReadXML(copy));
    ASSERT_EQ(read.GetCategoryNumberList().GetSize(), 2);
    EXPECT_EQ(read.GetCategoryNumberList()[0], 3u);
    EXPECT_EQ(read.GetID(), 1000);

    const Bytes bytes = StoreBytes([&tree](CArchive& ar) { tree.Serialize(ar); });
    // The last 14 bytes are the control's own part: 4 for the version, 2 for the count and 2 * 4
    // for the numbers, with the low byte first.
    const Bytes tail(bytes.end() - 14, bytes.end());
    EXPECT_EQ(tail, (Bytes{1, 0, 0, 0, 2, 0, 3, 0, 0, 0, 1, 0, 0, 0}));  // version, word count, numbers
    CTSYCtrlSelectPackageTree loaded;
    ASSERT_TRUE(LoadBytes(bytes, [&loaded](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_EQ(loaded.GetCategoryNumberList().GetSize(), 2);
}

TEST_F(CtrlSelectPackageTreeTest, TheWindowsStatesReplaceTheScreensTreeOnlyOutsideDesignMode)
{
    LayOut();
    ASSERT_TRUE(Tree().CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    Tree().SetDesignMode(TRUE);
    Tree().TakeStateTree(MakeNode(0, 7));
    EXPECT_EQ(Data(m_Screen.GetPackageTree()).m_nCtrlID, 0);  // the editor leaves the tree alone

    Tree().SetDesignMode(FALSE);
    // The given tree takes the place of the old one as a whole: the new root has number 7 and none
    // of the former children.
    Tree().TakeStateTree(MakeNode(0, 7));
    ASSERT_NE(m_Screen.GetPackageTree(), nullptr);
    EXPECT_EQ(Data(m_Screen.GetPackageTree()).m_nCtrlID, 7);
    EXPECT_EQ(m_Screen.GetPackageTree()->m_pFirstChild, nullptr);
}

TEST_F(CtrlSelectPackageTreeTest, ATreeItemMessageCarriesTheItemsDetails)
{
    m_Screen.m_TotalSize = TRUE;
    // FindPackage returns a const pointer, but Add created the package as a non-const object, so
    // changing it through the cast is well defined.
    const_cast<CTSYPackage*>(m_Packages.FindPackage("Core"))->m_Size = 4096;
    LayOut();
    ASSERT_TRUE(Tree().CreateWnd(&m_Canvas, &m_Screen, CPoint(0, 0), CPoint(0, 0)));
    const CVLTreeNode* pRoot = Tree().GetWindowItems().GetRoot();
    // The item's description still holds the placeholder, and sending expands it to Widget. A
    // category is identified by nCtrlID with an empty strCtrlID, a package by strCtrlID with
    // nCtrlID 0.
    CCtrlWindowMessages::SendTreeItem(Tree(), Data(pRoot), PACKAGE_STATE_MIXED, CTRLMSG_TREE_CHECK_CHANGED);
    CCtrlWindowMessages::SendTreeItem(Tree(), Data(pRoot->m_pFirstChild), PACKAGE_STATE_CHECKED_DISABLED,
                                      CTRLMSG_SELECTION_CHANGED);
    ASSERT_EQ(m_Canvas.m_Messages.size(), 2u);
    EXPECT_EQ(m_Canvas.m_Messages[0],
              "local e_CtrlID=1000; local e_MsgID=135;local e_Details={TotalSizeVisible = true;Expanded = true;"
              "Description = \"About Widget\";Size = 0;State = 3;strCtrlID = \"\";nCtrlID = 1100;Type = 0;};");
    EXPECT_EQ(m_Canvas.m_Messages[1],
              "local e_CtrlID=1000; local e_MsgID=130;local e_Details={TotalSizeVisible = true;Expanded = false;"
              "Description = \"The Widget core\";Size = 4096;State = 5;strCtrlID = \"Core\";nCtrlID = 0;"
              "Type = 1;};");
}

TEST(CtrlSelectPackageTreeIdsTest, ACategoryIdNamesItsTreeAndTheCategoryNumberPlusOne)
{
    // A tree number of -99 stands for a screen with a single tree and leaves the tree part out.
    // Otherwise the tree takes two digits and the category three: 12 and 41 give 12_042.
    struct {
        int nTree;
        int nCategory;
        const char* pszName;
        const char* pszDescription;
    } const rows[] = {
        {-99, 0, "IDS_CTRL_CATEGORY_NAME_001", "IDS_CTRL_CATEGORY_DESCRIPTION_001"},
        {-99, 127, "IDS_CTRL_CATEGORY_NAME_128", "IDS_CTRL_CATEGORY_DESCRIPTION_128"},
        {2, 0, "IDS_CTRL_CATEGORY_NAME_02_001", "IDS_CTRL_CATEGORY_DESCRIPTION_02_001"},
        {12, 41, "IDS_CTRL_CATEGORY_NAME_12_042", "IDS_CTRL_CATEGORY_DESCRIPTION_12_042"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(CTSYCtrlSelectPackageTree::FormatCategoryNameID(row.nTree, row.nCategory), row.pszName);
        EXPECT_EQ(CTSYCtrlSelectPackageTree::FormatCategoryDescriptionID(row.nTree, row.nCategory), row.pszDescription);
    }
}
