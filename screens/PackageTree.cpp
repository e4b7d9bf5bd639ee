#include "screens/PackageTree.h"

#include "screens/PackageTreeData.h"
#include "screens/VLTreeNode.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

namespace {

constexpr std::int32_t kNodeVersion = 1;

void StoreNode(CArchive& ar, const CVLTreeNode& node)
{
    auto* pData = static_cast<CPackageTreeData*>(node.GetData());
    ar << kNodeVersion << static_cast<std::int32_t>(pData != nullptr);
    if (pData)
        pData->Serialize(ar);
    ar << static_cast<std::int32_t>(node.m_pFirstChild != nullptr);
    if (node.m_pFirstChild)
        StoreNode(ar, *node.m_pFirstChild);
    ar << static_cast<std::int32_t>(node.m_pNextSibling != nullptr);
    if (node.m_pNextSibling)
        StoreNode(ar, *node.m_pNextSibling);
}

void LoadNode(CArchive& ar, CVLTreeNode& node)
{
    std::int32_t nVersion = 0, nFlag = 0;
    ar >> nVersion >> nFlag;
    node.SetData(nullptr);
    if (nFlag) {
        auto* pData = new CPackageTreeData;
        node.SetData(pData);  // owned before reading, so a failure frees it
        pData->Serialize(ar);
    }
    node.FreeChildren();
    ar >> nFlag;
    if (nFlag) {
        node.m_pFirstChild = new CVLTreeNode;
        LoadNode(ar, *node.m_pFirstChild);
    }
    node.FreeSiblings();
    ar >> nFlag;
    if (nFlag) {
        node.m_pNextSibling = new CVLTreeNode;
        node.m_pNextSibling->m_pPrevSibling = &node;
        LoadNode(ar, *node.m_pNextSibling);
    }
}

// Writes the node and its sibling chain as "ptr_node" elements of the current element.
void WriteNodeChain(CXMLDocument& doc, const CVLTreeNode* pNode)
{
    for (; pNode; pNode = pNode->m_pNextSibling) {
        if (!XmlAddAndEnterElem(doc, "ptr_node"))
            return;
        if (auto* pData = static_cast<const CPackageTreeData*>(pNode->GetData()))
            pData->WriteXML(doc);
        if (pNode->m_pFirstChild && doc.InsertElement("node_children", nullptr, XMLINS_CHILD) && doc.EnterElement()) {
            WriteNodeChain(doc, pNode->m_pFirstChild);
            XmlLeaveElem(doc);
        }
        XmlAddIntElem(doc, "node_sibling", pNode->m_pNextSibling ? 1 : 0);
        XmlLeaveElem(doc);
    }
}

// Reads the node from the next "ptr_node" of the current element, then its chain of siblings.
void ReadNode(CXMLDocument& doc, CVLTreeNode& node)
{
    if (!doc.FindNextChildElement("ptr_node") || !doc.EnterElement())
        return;
    auto* pData = new CPackageTreeData;
    if (pData->ReadXML(doc))
        node.SetData(pData);
    else
        delete pData;
    if (XmlEnterChildElem(doc, "node_children")) {
        node.FreeChildren();
        node.m_pFirstChild = new CVLTreeNode;
        ReadNode(doc, *node.m_pFirstChild);
        XmlLeaveElem(doc);
    }
    int nSibling = 0;
    XmlReadIntElem(doc, "node_sibling", nSibling);
    XmlLeaveElem(doc);
    if (nSibling == 0)
        return;
    node.FreeSiblings();
    node.m_pNextSibling = new CVLTreeNode;
    node.m_pNextSibling->m_pPrevSibling = &node;
    ReadNode(doc, *node.m_pNextSibling);
}

}  // namespace

void CPackageTree::Clear()
{
    CVLTreeNode::FreeTree(m_pRoot);
    m_pRoot = nullptr;
}

BOOL CPackageTree::WriteXML(CXMLDocument& doc) const
{
    if (!m_pRoot)
        return TRUE;
    if (!XmlAddAndEnterElem(doc, "packages"))
        return FALSE;
    WriteNodeChain(doc, m_pRoot);
    return doc.LeaveElement();
}

BOOL CPackageTree::ReadXML(CXMLDocument& doc)
{
    Clear();
    if (!XmlEnterChildElem(doc, "packages"))
        return TRUE;
    m_pRoot = new CVLTreeNode;
    ReadNode(doc, *m_pRoot);
    return doc.LeaveElement();
}

void CPackageTree::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_pRoot != nullptr);
        if (m_pRoot)
            StoreNode(ar, *m_pRoot);
        return;
    }
    Clear();
    std::int32_t nHasRoot = 0;
    ar >> nHasRoot;
    if (nHasRoot) {
        m_pRoot = new CVLTreeNode;
        LoadNode(ar, *m_pRoot);
    }
}
