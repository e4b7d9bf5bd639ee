/*
 * Checks a screen where packages are picked from a tree grouped in categories. The tests work on
 * three parts of its state: the ordered list of category numbers in use, the package tree linked
 * by raw pointers, and the flags that show a description pane and a total size. Layout turns the
 * flags into rectangles, and painting frames the description pane. Both stored forms carry the
 * flags, the categories and the tree, but m_PackageShowType travels in the XML form only.
 */
#include "screens/TSYScreenSelectPackages.h"

#include "screens/PackageTreeData.h"
#include "screens/TSYCtrlSelectPackageTree.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/VLTreeNode.h"
#include "screens/tests/KindFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Returns a node with its data attached and no links set, so the caller has to join children and
// siblings itself. The tests never delete a node: they pass the root to SetPackageTree and leave
// the freeing to the screen. They give type 0 a category number and type 1 a package name.
CVLTreeNode* MakeNode(int nType, int nNumber, const char* pszPackage = "")
{
    auto* pNode = new CVLTreeNode;
    auto* pData = new CPackageTreeData;
    pData->m_type = nType;
    pData->m_nCtrlID = nNumber;
    pData->m_CtrlID = pszPackage;
    pNode->SetData(pData);
    return pNode;
}

class SelectPackagesScreenTest : public KindFixtureT<CTSYScreenSelectPackages> {
protected:
    void SetUp() override
    {
        KindFixtureT::SetUp();
        UseTextLine(10);
        SetText("IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS", "Top");
    }
    CRect Rect(int nID) { return m_Screen.FindControlByID(nID)->GetRect(); }
};

}  // namespace

TEST_F(SelectPackagesScreenTest, ANewScreenHasItsFourControlsAndNoCategoriesOrTree)
{
    struct {
        int nID;
        BOOL bVisible;
        int nTab;
    } const rows[] = {{203, TRUE, 1}, {1000, TRUE, 2}, {200, FALSE, 3}, {208, FALSE, 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nID);
        const CTSYCtrlBase* pCtrl = m_Screen.FindControlByID(row.nID);
        ASSERT_NE(pCtrl, nullptr);
        EXPECT_EQ(pCtrl->m_Visible, row.bVisible);
        EXPECT_TRUE(pCtrl->m_Enabled);
        EXPECT_EQ(pCtrl->m_TabOrder, row.nTab);
    }
    EXPECT_NE(dynamic_cast<CTSYCtrlSelectPackageTree*>(m_Screen.FindControlByID(1000)), nullptr);
    EXPECT_EQ(m_Screen.GetCategories().GetCount(), 0);
    EXPECT_EQ(m_Screen.GetPackageTree(), nullptr);
    EXPECT_EQ(m_Screen.m_PackageShowType, 1);
    EXPECT_FALSE(m_Screen.m_Descriptions);
    EXPECT_EQ(Text("IDS_CTRL_CATEGORY_NAME_128"), "Category128");
    EXPECT_EQ(Text("IDS_CTRL_CATEGORY_DESCRIPTION_001"), "");
    EXPECT_EQ(Text("IDS_CTRL_STATICTEXT_SPACEREQUIRED"), "Total space required: %SpaceRequired%");
}

TEST_F(SelectPackagesScreenTest, CategoryNumbersKeepTheOrderOfAddingAndReuseTheLowestFree)
{
    for (int n : {0, 1, 2})
        ASSERT_TRUE(m_Screen.AddCategoryIndex(n));
    // Removing closes the gap in the slots: 1 and 2 move to slots 0 and 1, and slot 2 becomes
    // empty. Number 0 is free again and is the first to be offered.
    m_Screen.RemoveCategoryIndex(0);
    EXPECT_EQ(m_Screen.GetCategories().GetUsed(), (std::vector<int>{1, 2}));
    EXPECT_EQ(m_Screen.GetCategories().GetAt(2), kEmptySlot);
    EXPECT_EQ(m_Screen.GetFreeCategoryIndex(), 0);
    EXPECT_TRUE(m_Screen.HasCategoryIndex(2));
    m_Screen.RemoveCategoryIndex(9);  // not used: nothing
    // Two numbers are in use here, so the loop adds the other 126 and fills the 128 slots. After
    // that adding fails, and -99 reports that no number is free.
    for (int n = 0; n < 128; ++n) {
        if (!m_Screen.HasCategoryIndex(n)) {
            ASSERT_TRUE(m_Screen.AddCategoryIndex(n));
        }
    }
    EXPECT_FALSE(m_Screen.AddCategoryIndex(5));
    EXPECT_EQ(m_Screen.GetFreeCategoryIndex(), -99);
    // The later slots move up, so the empty one is the last, 127, and not the one that held 64.
    m_Screen.RemoveCategoryIndex(64);
    EXPECT_EQ(m_Screen.GetCategories().GetCount(), 127);
    EXPECT_EQ(m_Screen.GetCategories().GetAt(127), kEmptySlot);
}

TEST_F(SelectPackagesScreenTest, DescriptionsTakeTheRightHalfAndTheTotalSizeTheBottom)
{
    LayOutArea(CRect(0, 0, 400, 300));
    EXPECT_EQ(Rect(203), CRect(0, 0, 400, 10));
    EXPECT_EQ(Rect(1000), CRect(0, 15, 400, 300));
    EXPECT_EQ(Rect(208), CRect(0, 0, 400, 0));
    m_Screen.m_Descriptions = TRUE;
    m_Screen.m_TotalSize = TRUE;
    // The total size takes the bottom 20 pixels with a gap of 5 above it. The width less one gap
    // is halved and rounded down, (400 - 5) / 2 = 197, so the frame from 202 to 400 gets the odd
    // pixel. Text 200 lies 5 pixels inside the frame on each side.
    LayOutArea(CRect(0, 0, 400, 300));
    EXPECT_TRUE(Ctrl<CTSYCtrlStaticText>(200).m_Visible);
    EXPECT_TRUE(Ctrl<CTSYCtrlStaticText>(208).m_Visible);
    EXPECT_EQ(Rect(208), CRect(0, 280, 400, 300));
    EXPECT_EQ(Rect(1000), CRect(0, 15, 197, 275));
    EXPECT_EQ(m_Screen.GetDescriptionFrame(), CRect(202, 15, 400, 275));
    EXPECT_EQ(Rect(200), CRect(207, 20, 395, 270));
    m_Screen.m_Descriptions = FALSE;
    LayOutArea(CRect(0, 0, 400, 300));
    EXPECT_EQ(Rect(1000), CRect(0, 15, 400, 275));
    EXPECT_FALSE(Ctrl<CTSYCtrlStaticText>(200).m_Visible);
}

TEST_F(SelectPackagesScreenTest, ALongTopTextIsCutSoThatTheTreeKeepsHalfTheArea)
{
    m_Screen.m_TotalSize = TRUE;
    // At a width of 400 a line holds 66 characters, so the text asks for 20 lines of 10 pixels.
    // The tree's 150 pixels come first, and the text is cut to what remains.
    SetText("IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS", std::string(20 * 66, 't').c_str());  // 200 high
    LayOutArea(CRect(0, 0, 400, 300));
    EXPECT_EQ(Rect(203), CRect(0, 0, 400, 120));  // 120 + 20 + 150 + 10 = 300
}

TEST_F(SelectPackagesScreenTest, TheDescriptionFrameIsPaintedInTheTextColour)
{
    m_Screen.m_Descriptions = TRUE;
    LayOutArea(CRect(0, 0, 400, 300));
    // Returns the frame calls recorded so far and clears the whole record, so that the next use
    // sees only what was painted in between.
    auto frames = [this] {
        std::vector<CFakeCanvas::SCall> calls;
        for (const auto& call : m_Canvas.m_Calls)
            if (call.strWhat == "frame")
                calls.push_back(call);
        m_Canvas.m_Calls.clear();
        return calls;
    };
    m_Screen.Paint(&m_Canvas, CPoint(10, 20));
    auto calls = frames();
    ASSERT_EQ(calls.size(), 1u);
    // The frame is shifted by the point passed to Paint: 202 + 10 = 212 and 15 + 20 = 35.
    EXPECT_EQ(calls[0].rect, CRect(212, 35, 410, 320));
    EXPECT_EQ(calls[0].color, RGB(0, 0, 0));
    m_Screen.m_StyleData.m_CstClrs = TRUE;
    m_Screen.m_StyleData.m_CTEXT = RGB(1, 2, 3);
    m_Screen.Paint(&m_Canvas, CPoint(0, 0));
    calls = frames();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].color, RGB(1, 2, 3));
    m_Screen.m_Descriptions = FALSE;
    m_Screen.Paint(&m_Canvas, CPoint(0, 0));
    EXPECT_TRUE(frames().empty());
}

TEST_F(SelectPackagesScreenTest, UnusedCategoryTextsLeaveTheFileAndComeBackWithTwoDigits)
{
    // Number 2 belongs to the keys ending in 003. Writing also changes the texts in memory: an
    // unused name returns as a default padded to two digits, so 005 turns from Category005 into
    // Category05, while 100 needs three digits either way.
    m_Screen.AddCategoryIndex(2);
    SetText("IDS_CTRL_CATEGORY_NAME_003", "Tools");
    EXPECT_EQ(Text("IDS_CTRL_CATEGORY_NAME_005"), "Category005");
    const std::string strXML = ScreenXML(m_Screen);
    EXPECT_NE(strXML.find("<IDS_CTRL_CATEGORY_NAME_003>Tools</IDS_CTRL_CATEGORY_NAME_003>"), std::string::npos);
    EXPECT_EQ(strXML.find("IDS_CTRL_CATEGORY_NAME_005"), std::string::npos);
    EXPECT_EQ(strXML.find("IDS_CTRL_CATEGORY_DESCRIPTION_001"), std::string::npos);
    EXPECT_EQ(Text("IDS_CTRL_CATEGORY_NAME_005"), "Category05");
    EXPECT_EQ(Text("IDS_CTRL_CATEGORY_NAME_100"), "Category100");
    EXPECT_EQ(Text("IDS_CTRL_CATEGORY_NAME_003"), "Tools");
}

TEST_F(SelectPackagesScreenTest, ItsFieldsAndTreeTravelInBothForms)
{
    m_Screen.m_Descriptions = TRUE;
    m_Screen.m_PackageShowType = 0;
    m_Screen.AddCategoryIndex(3);
    m_Screen.AddCategoryIndex(0);
    CVLTreeNode* pRoot = MakeNode(0, 3);
    pRoot->m_pFirstChild = MakeNode(1, 0, "Docs");
    pRoot->m_pNextSibling = MakeNode(0, 0);
    // The back link is set by hand because MakeNode joins nothing; the same link is checked after
    // reading.
    pRoot->m_pNextSibling->m_pPrevSibling = pRoot;
    m_Screen.SetPackageTree(pRoot);
    EXPECT_NE(ScreenXML(m_Screen).find("<Descriptions>1</Descriptions>\r\n<TotalSize>0</TotalSize>\r\n"
                                       "<PackageShowType>0</PackageShowType>\r\n<NumCategories>2</NumCategories>\r\n"
                                       "<Category0>3</Category0>\r\n<Category1>0</Category1>\r\n<packages>"),
              std::string::npos);
    for (bool bXML : {true, false}) {
        SCOPED_TRACE(bXML);
        const auto pRead = bXML ? ReadBackXML(m_Screen) : ReadBackBinary(m_Screen);
        ASSERT_NE(pRead, nullptr);
        const auto& read = static_cast<const CTSYScreenSelectPackages&>(*pRead);
        EXPECT_TRUE(read.m_Descriptions);
        EXPECT_EQ(read.m_PackageShowType, bXML ? 0 : 1);  // not in the binary form
        EXPECT_EQ(read.GetCategories().GetUsed(), (std::vector<int>{3, 0}));
        const CVLTreeNode* pReadRoot = read.GetPackageTree();
        ASSERT_NE(pReadRoot, nullptr);
        ASSERT_NE(pReadRoot->m_pFirstChild, nullptr);
        EXPECT_STREQ(static_cast<CPackageTreeData*>(pReadRoot->m_pFirstChild->GetData())->m_CtrlID, "Docs");
        ASSERT_NE(pReadRoot->m_pNextSibling, nullptr);
        EXPECT_EQ(pReadRoot->m_pNextSibling->m_pPrevSibling, pReadRoot);
    }
    // Without a tree the end of the binary form has a fixed size: 7 numbers of 4 bytes make 28.
    // After the leading 1 come Descriptions 1, TotalSize 0, the count 2, the slots 3 and 0, and a
    // final 0.
    m_Screen.FreePackageTree();
    const Bytes tail = TailBytes(m_Screen, 28);
    EXPECT_EQ(tail, Int32Bytes({1, 1, 0, 2, 3, 0, 0}));
}

// Both flags are written as the numbers they hold, so they read back as those numbers, not as 0 or 1.
TEST_F(SelectPackagesScreenTest, ItsFlagsReadBackAsTheNumbersTheyWereWrittenAs)
{
    // Pointers to members let one loop test both fields. BOOL is an int, so the values run up to
    // the limits of int.
    for (BOOL CTSYScreenSelectPackages::*pFlag :
         {&CTSYScreenSelectPackages::m_Descriptions, &CTSYScreenSelectPackages::m_TotalSize}) {
        for (const BOOL bValue : {0, 1, 2, -1, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(
                std::string(pFlag == &CTSYScreenSelectPackages::m_Descriptions ? "Descriptions" : "TotalSize") + " = " +
                std::to_string(bValue));
            m_Screen.*pFlag = bValue;
            const auto pRead = ReadBackXML(m_Screen);
            ASSERT_NE(pRead, nullptr);
            EXPECT_EQ(static_cast<const CTSYScreenSelectPackages&>(*pRead).*pFlag, bValue);
        }
    }
}

TEST_F(SelectPackagesScreenTest, ReadingReplacesTheTreeAndAResetFreesIt)
{
    m_Screen.SetPackageTree(MakeNode(0, 1));
    CXMLDocument doc("<Root><Screen><Type>145</Type><Name>P</Name><packages><ptr_node/></packages></Screen></Root>");
    RewindToRoot(doc);
    ASSERT_TRUE(m_Screen.ReadXML(doc, FALSE));
    ASSERT_NE(m_Screen.GetPackageTree(), nullptr);
    EXPECT_EQ(m_Screen.GetPackageTree()->GetData(), nullptr);  // an empty node: a root without data
    // A document without a packages element must also remove the old tree instead of leaving it in
    // place.
    CXMLDocument without("<Root><Screen><Type>145</Type><Name>P</Name></Screen></Root>");
    RewindToRoot(without);
    ASSERT_TRUE(m_Screen.ReadXML(without, FALSE));
    EXPECT_EQ(m_Screen.GetPackageTree(), nullptr);
    // The reset frees the tree but leaves m_PackageShowType at the 0 set here, although a new
    // screen starts with 1.
    m_Screen.SetPackageTree(MakeNode(0, 1));
    m_Screen.m_PackageShowType = 0;
    m_Screen.ResetToDefaults();
    EXPECT_EQ(m_Screen.GetPackageTree(), nullptr);
    EXPECT_EQ(m_Screen.m_PackageShowType, 0);
}
