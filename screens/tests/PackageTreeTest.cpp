#include "screens/PackageTree.h"

#include "screens/PackageTreeData.h"
#include "screens/VLTreeNode.h"
#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

namespace {

CVLTreeNode* MakeNode(int nType, int nNumber, const char* pszID, int nInstall = 1, int nEnabled = 1, int nExpanded = 0)
{
    auto* pNode = new CVLTreeNode;
    auto* pData = new CPackageTreeData;
    pData->m_type = nType;
    pData->m_nCtrlID = nNumber;
    pData->m_CtrlID = pszID;
    pData->m_Install = nInstall;
    pData->m_Enabled = nEnabled;
    pData->m_Expanded = nExpanded;
    pNode->SetData(pData);
    return pNode;
}

void Link(CVLTreeNode* pParent, std::initializer_list<CVLTreeNode*> children)
{
    CVLTreeNode* pPrev = nullptr;
    for (CVLTreeNode* pChild : children) {
        if (pPrev) {
            pPrev->m_pNextSibling = pChild;
            pChild->m_pPrevSibling = pPrev;
        } else {
            pParent->m_pFirstChild = pChild;
        }
        pPrev = pChild;
    }
}

// Two categories: the first holds packages "a" and "b", the second (collapsed, disabled) package "a".
void BuildSample(CPackageTree& tree)
{
    CVLTreeNode* pFirst = MakeNode(0, 0, "", 1, 1, 1);
    CVLTreeNode* pSecond = MakeNode(0, 5, "", 0, 0, 0);
    pFirst->m_pNextSibling = pSecond;
    pSecond->m_pPrevSibling = pFirst;
    Link(pFirst, {MakeNode(1, 0, "a"), MakeNode(1, 0, "b<&>", 0, 1)});
    Link(pSecond, {MakeNode(1, 0, "a", 1, 0)});
    tree.SetRoot(pFirst);
}

// The tree as text: "(type,number,id,install,enabled,expanded)" with children in braces.
std::string Describe(const CVLTreeNode* pNode)
{
    std::string strText;
    for (; pNode; pNode = pNode->m_pNextSibling) {
        if (const auto* pData = static_cast<const CPackageTreeData*>(pNode->GetData()))
            strText += "(" + std::to_string(pData->m_type) + "," + std::to_string(pData->m_nCtrlID) + "," +
                static_cast<const char*>(pData->m_CtrlID) + "," + std::to_string(pData->m_Install) + "," +
                std::to_string(pData->m_Enabled) + "," + std::to_string(pData->m_Expanded) + ")";
        else
            strText += "(no data)";
        if (pNode->m_pFirstChild)
            strText += "{" + Describe(pNode->m_pFirstChild) + "}";
        if (pNode->m_pNextSibling && pNode->m_pNextSibling->m_pPrevSibling != pNode)
            strText += "!backlink";
    }
    return strText;
}

constexpr const char* kSampleDescription = "(0,0,,1,1,1){(1,0,a,1,1,0)(1,0,b<&>,0,1,0)}(0,5,,0,0,0){(1,0,a,1,0,0)}";

}  // namespace

TEST(PackageTreeDataTest, NewDataIsAnUntypedCheckedEnabledCollapsedNode)
{
    const CPackageTreeData data;
    EXPECT_EQ(data.m_type, -1);
    EXPECT_EQ(data.m_nCtrlID, 0);
    EXPECT_TRUE(data.m_CtrlID.IsEmpty());
    EXPECT_EQ(data.m_Install, 1);
    EXPECT_EQ(data.m_Enabled, 1);
    EXPECT_EQ(data.m_Expanded, 0);
    EXPECT_EQ(data.m_nStateImage, 0);
    EXPECT_EQ(data.m_pPackage, nullptr);
}

TEST(PackageTreeDataTest, BinaryFormIsVersionThenTheSixFields)
{
    CPackageTreeData data;
    data.m_type = 1;
    data.m_nCtrlID = 3;
    data.m_CtrlID = "ab";
    data.m_Install = 0;
    data.m_Enabled = 1;
    data.m_Expanded = 1;
    const Bytes bytes = StoreBytes([&data](CArchive& ar) { data.Serialize(ar); });
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 2, 'a', 'b', 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    CPackageTreeData read;
    ASSERT_TRUE(LoadBytes(bytes, [&read](CArchive& ar) { read.Serialize(ar); }));
    EXPECT_EQ(read.m_type, 1);
    EXPECT_EQ(read.m_nCtrlID, 3);
    EXPECT_STREQ(read.m_CtrlID, "ab");
    EXPECT_EQ(read.m_Install, 0);
    EXPECT_EQ(read.m_Expanded, 1);
}

TEST(PackageTreeDataTest, XmlReaderKeepsDefaultsForMissingChildren)
{
    CXMLDocument doc("<Root><pck_data><type>0</type><nCtrlID>7</nCtrlID></pck_data></Root>");
    RewindToRoot(doc);
    CPackageTreeData data;
    ASSERT_TRUE(data.ReadXML(doc));
    EXPECT_EQ(data.m_type, 0);
    EXPECT_EQ(data.m_nCtrlID, 7);
    EXPECT_EQ(data.m_Install, 1);
    EXPECT_EQ(data.m_Enabled, 1);
    CXMLDocument empty = MakeRootDocument();
    EXPECT_FALSE(data.ReadXML(empty));
}

TEST(PackageTreeTest, XmlRoundTripKeepsOrderNestingAndAllSixFields)
{
    CPackageTree tree;
    BuildSample(tree);
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(tree.WriteXML(doc));
    CXMLDocument copy = Reparse(doc);
    CPackageTree read;
    ASSERT_TRUE(read.ReadXML(copy));
    EXPECT_EQ(Describe(read.GetRoot()), kSampleDescription);
}

TEST(PackageTreeTest, XmlTextOfATreeWithOneCategoryAndOnePackage)
{
    CPackageTree tree;
    CVLTreeNode* pRoot = MakeNode(0, 2, "");
    Link(pRoot, {MakeNode(1, 0, "pkg")});
    tree.SetRoot(pRoot);
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(tree.WriteXML(doc));
    const char* pszExpected =
        "<packages>\r\n<ptr_node>\r\n<pck_data>\r\n<type>0</type>\r\n<nCtrlID>2</nCtrlID>\r\n<CtrlID/>\r\n"
        "<Install>1</Install>\r\n<Enabled>1</Enabled>\r\n<Expanded>0</Expanded>\r\n</pck_data>\r\n"
        "<node_children>\r\n<ptr_node>\r\n<pck_data>\r\n<type>1</type>\r\n<nCtrlID>0</nCtrlID>\r\n"
        "<CtrlID>pkg</CtrlID>\r\n<Install>1</Install>\r\n<Enabled>1</Enabled>\r\n<Expanded>0</Expanded>\r\n"
        "</pck_data>\r\n<node_sibling>0</node_sibling>\r\n</ptr_node>\r\n</node_children>\r\n"
        "<node_sibling>0</node_sibling>\r\n</ptr_node>\r\n</packages>";
    EXPECT_GE(doc.GetDocumentText().Find(pszExpected), 0) << static_cast<const char*>(doc.GetDocumentText());
}

TEST(PackageTreeTest, AnEmptyPtrNodeGivesARootWithoutDataAndNoPackagesGivesNoTree)
{
    CXMLDocument doc("<Root><packages><ptr_node></ptr_node></packages></Root>");
    RewindToRoot(doc);
    CPackageTree tree;
    ASSERT_TRUE(tree.ReadXML(doc));
    ASSERT_NE(tree.GetRoot(), nullptr);
    EXPECT_EQ(tree.GetRoot()->GetData(), nullptr);
    EXPECT_EQ(tree.GetRoot()->m_pFirstChild, nullptr);

    CXMLDocument none = MakeRootDocument();
    ASSERT_TRUE(tree.ReadXML(none));
    EXPECT_EQ(tree.GetRoot(), nullptr);
    CXMLDocument written = MakeRootDocument();
    ASSERT_TRUE(tree.WriteXML(written));
    EXPECT_LT(written.GetDocumentText().Find("packages"), 0);
}

TEST(PackageTreeTest, BinaryRoundTripKeepsTheTreeAndAnEmptyTreeIsOneZero)
{
    CPackageTree tree;
    BuildSample(tree);
    CPackageTree read;
    ASSERT_TRUE(ArchiveRoundTrip(tree, read));
    EXPECT_EQ(Describe(read.GetRoot()), kSampleDescription);

    CPackageTree empty;
    EXPECT_EQ(StoreBytes([&empty](CArchive& ar) { empty.Serialize(ar); }), (Bytes{0, 0, 0, 0}));
    ASSERT_TRUE(ArchiveRoundTrip(empty, read));
    EXPECT_EQ(read.GetRoot(), nullptr);
}

TEST(PackageTreeTest, ATruncatedBinaryTreeFailsWithoutLeaking)
{
    CPackageTree tree;
    BuildSample(tree);
    const Bytes bytes = StoreBytes([&tree](CArchive& ar) { tree.Serialize(ar); });
    for (size_t n = 1; n < bytes.size(); n += 7) {
        SCOPED_TRACE(n);
        CPackageTree read;
        EXPECT_FALSE(LoadBytes(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(n)),
                               [&read](CArchive& ar) { read.Serialize(ar); }));
    }
}
