/*
 * Checks that a CCustomCtrlInfo survives its XML and its binary form with ID, rectangle and
 * package tree intact. Each round trip writes a filled record, loads the result into a fresh one
 * and compares the two.
 */
#include "screens/CustomCtrlInfo.h"

#include "screens/PackageTreeData.h"
#include "screens/VLTreeNode.h"
#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

namespace {

// Gives the record a tree of a single root node; the control ID 4 is the value the XML test looks
// for after reading.
void GiveTree(CCustomCtrlInfo& info)
{
    auto* pRoot = new CVLTreeNode;
    auto* pData = new CPackageTreeData;
    pData->m_type = 0;
    pData->m_nCtrlID = 4;
    pRoot->SetData(pData);
    info.m_PackageTree.SetRoot(pRoot);
}

}  // namespace

TEST(CustomCtrlInfoTest, XmlWritesTheAttributesInOrderWithTheTreeInside)
{
    CCustomCtrlInfo info(1001, CRect(10, 20, 110, 70));
    GiveTree(info);
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(info.WriteXML(doc));
    const CString strText = doc.GetDocumentText();
    // The rectangle is written as position and size: 110 - 10 gives Width 100 and 70 - 20 gives
    // Height 50.
    EXPECT_GE(strText.Find("<CustomCtrlInfo Left=\"10\" Top=\"20\" Width=\"100\" Height=\"50\" ID=\"1001\">"), 0)
        << static_cast<const char*>(strText);
    // Find gives -1 for a missing text, so an absent tree fails here too.
    EXPECT_GT(strText.Find("<packages>"), strText.Find("<CustomCtrlInfo"));

    CXMLDocument copy = Reparse(doc);
    CCustomCtrlInfo read;
    ASSERT_TRUE(read.ReadXML(copy));
    EXPECT_EQ(read.m_nID, 1001);
    EXPECT_EQ(read.m_Rect, CRect(10, 20, 110, 70));
    ASSERT_NE(read.m_PackageTree.GetRoot(), nullptr);
    EXPECT_EQ(static_cast<CPackageTreeData*>(read.m_PackageTree.GetRoot()->GetData())->m_nCtrlID, 4);
}

TEST(CustomCtrlInfoTest, XmlReadFailsWithoutTheElement)
{
    CXMLDocument doc = MakeRootDocument();
    CCustomCtrlInfo info;
    EXPECT_FALSE(info.ReadXML(doc));
}

TEST(CustomCtrlInfoTest, BinaryRoundTripKeepsIDRectangleAndTree)
{
    // The negative left edge shows that the sign survives.
    CCustomCtrlInfo info(121, CRect(-5, 0, 85, 25));
    GiveTree(info);
    const Bytes bytes = StoreBytes([&info](CArchive& ar) { info.Serialize(ar); });
    const Bytes head(bytes.begin(), bytes.begin() + 8);
    // Two 32-bit numbers, low byte first: a 1, then the ID 121.
    EXPECT_EQ(head, (Bytes{1, 0, 0, 0, 121, 0, 0, 0}));
    CCustomCtrlInfo read;
    ASSERT_TRUE(LoadBytes(bytes, [&read](CArchive& ar) { read.Serialize(ar); }));
    EXPECT_EQ(read.m_nID, 121);
    EXPECT_EQ(read.m_Rect, CRect(-5, 0, 85, 25));
    ASSERT_NE(read.m_PackageTree.GetRoot(), nullptr);
}
