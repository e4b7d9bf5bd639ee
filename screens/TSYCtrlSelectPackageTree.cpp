/*
 * Keeps the category numbers of a package-tree control and turns the screen's tree of categories
 * and packages into the items its window shows. CreateWnd attaches the control to its screen,
 * fills m_WindowItems through FillWindowItems and FillNodes, then creates the window; DestroyWnd
 * drops both. TakeStateTree carries the check states the other way, from the window into the
 * screen's tree. The items are copies, so filling them leaves the screen's tree as it was.
 * Category texts come from the screen's language tables, package texts from each package's own.
 */
#include "screens/TSYCtrlSelectPackageTree.h"

#include "project/StaticLanguageManager.h"
#include "project/TSYLanguageFile.h"
#include "screens/CustomCtrlInfo.h"
#include "screens/KindControls.h"
#include "screens/NumberLists.h"
#include "screens/PackageTreeCheckStates.h"
#include "screens/PackageTreeData.h"
#include "screens/ScreenDocument.h"
#include "screens/ScreenKinds.h"
#include "screens/ScreenText.h"
#include "screens/TSYScreenCustom.h"
#include "screens/TSYScreenSelectPackages.h"
#include "screens/VLTreeNode.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/WindowStyles.h"
#include "project/TSYPackage.h"

#include <memory>

// MFC archives store the class name and schema number with an object, so renaming the class or
// changing the schema affects the reading of files already saved.
IMPLEMENT_SERIAL(CTSYCtrlSelectPackageTree, CTSYCtrlBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr const char* kListElement = "CtrlIDList";

// A null screen counts as not custom, so an unattached control falls back to the ids of a Select
// Packages screen.
bool IsCustom(const CTSYScreenBase* pScreen)
{
    return pScreen && pScreen->m_ScreenKind == SCREEN_KIND_CUSTOM;
}

int StateImage(BOOL bInstall, BOOL bEnabled)
{
    if (bInstall)
        return bEnabled ? PACKAGE_STATE_CHECKED : PACKAGE_STATE_CHECKED_DISABLED;
    return bEnabled ? PACKAGE_STATE_UNCHECKED : PACKAGE_STATE_UNCHECKED_DISABLED;
}

// Whether every item of the chain and below has the state, disabled states counted as enabled ones.
bool ChainHasState(const CVLTreeNode* pNode, int nFolded)
{
    // An empty chain passes for any state, so a node whose children were all left out keeps its
    // own image. Through the recursion, one differing item at any depth is enough for false.
    for (; pNode; pNode = pNode->m_pNextSibling) {
        const auto* pData = static_cast<const CPackageTreeData*>(pNode->GetData());
        if (CPackageTreeCheckStates::Fold(pData->m_nStateImage) != nFolded ||
            !ChainHasState(pNode->m_pFirstChild, nFolded))
            return false;
    }
    return true;
}

}  // namespace

CTSYCtrlSelectPackageTree::CTSYCtrlSelectPackageTree()
{
    m_CtrlType = CTRL_TYPE_SELECT_PACKAGES;
}

CTSYCtrlSelectPackageTree::~CTSYCtrlSelectPackageTree()
{
    // Called here because the base destructor can no longer reach this class's override or
    // m_WindowItems.
    DestroyWnd();
}

void CTSYCtrlSelectPackageTree::Serialize(CArchive& ar)
{
    CTSYCtrlBase::Serialize(ar);
    SerializeKindVersion(ar);
    m_CategoryNumbers.Serialize(ar);
}

BOOL CTSYCtrlSelectPackageTree::ReadXML(CXMLDocument& doc)
{
    if (!CTSYCtrlBase::ReadXML(doc))
        return FALSE;
    // Emptied even when the element holds no list, since WriteXML leaves out an empty one;
    // otherwise numbers from before the read would stay.
    m_CategoryNumbers.RemoveAll();
    if (XmlEnterChildElem(doc, kListElement)) {
        while (doc.FindNextChildElement(kListElement))
            m_CategoryNumbers.Add(static_cast<DWORD>(XmlTextToInt(doc.GetChildData())));
        XmlLeaveElem(doc);
    }
    // The base's ReadXML succeeds with the control's element still entered, so that derived
    // classes can read their fields; this call leaves it.
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlSelectPackageTree::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!CTSYCtrlBase::WriteXML(doc, bWithRect))
        return FALSE;
    if (!m_CategoryNumbers.IsEmpty() && XmlAddAndEnterElem(doc, kListElement)) {
        for (INT_PTR i = 0; i < m_CategoryNumbers.GetSize(); ++i)
            XmlAddIntElem(doc, kListElement, static_cast<int>(m_CategoryNumbers[i]));
        XmlLeaveElem(doc);
    }
    // Leaves the element that the base's WriteXML kept open for the fields of this class.
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlSelectPackageTree::CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset,
                                          CPoint ptOrigin)
{
    // Attaching comes first because GetPackageTree and FillNodes work from m_pScreen.
    if (!AttachToScreen(pScreen, ptCanvasOffset) || !pParent)
        return FALSE;
    if (pScreen->m_ScreenKind != SCREEN_KIND_SELECT_PACKAGES && pScreen->m_ScreenKind != SCREEN_KIND_CUSTOM)
        return FALSE;
    // Must run before FillWindowItems, because DestroyWnd also clears the items.
    DestroyWnd();
    FillWindowItems();
    SCtrlWindowSpec spec;
    spec.nKind = CTRL_WND_PACKAGE_TREE;
    spec.dwStyle = WS_CHILD | WS_TABSTOP | WS_BORDER | (m_Enabled ? 0 : WS_DISABLED);
    spec.rect = GetCanvasRect(ptOrigin);
    spec.nID = m_ID;
    // On failure the items just filled are cleared again, which keeps the rule that there are none
    // without a window.
    if (!CreateWindowFromSpec(pParent, spec)) {
        DestroyWnd();
        return FALSE;
    }
    m_pWnd->Enable(m_Enabled != FALSE);
    return TRUE;
}

void CTSYCtrlSelectPackageTree::DestroyWnd()
{
    DestroyWndObject();
    m_WindowItems.Clear();
}

void CTSYCtrlSelectPackageTree::RemoveMessageIDs(CTSYScreenBase* pScreen)
{
    if (!pScreen)
        return;
    CTSYCtrlBase::RemoveMessageIDs(pScreen);
    for (INT_PTR i = 0; i < m_CategoryNumbers.GetSize(); ++i) {
        const int nCategory = static_cast<int>(m_CategoryNumbers[i]);
        // The ids follow the kind of the screen passed in, whatever m_pScreen holds at the time.
        const int nTree = IsCustom(pScreen) ? GetItemNumber() : kNoCtrlItem;
        pScreen->RemoveMessageID(FormatCategoryNameID(nTree, nCategory));
        pScreen->RemoveMessageID(FormatCategoryDescriptionID(nTree, nCategory));
    }
}

int CTSYCtrlSelectPackageTree::GetFirstFreeCategoryNumber() const
{
    return FindFirstFreeNumber(m_CategoryNumbers);
}

void CTSYCtrlSelectPackageTree::AddCategoryNumber(int nNumber)
{
    for (INT_PTR i = 0; i < m_CategoryNumbers.GetSize(); ++i)
        if (static_cast<int>(m_CategoryNumbers[i]) == nNumber)
            return;
    m_CategoryNumbers.Add(static_cast<DWORD>(nNumber));
}

void CTSYCtrlSelectPackageTree::RemoveCategoryNumber(int nNumber)
{
    RemoveNumberFromList(m_CategoryNumbers, nNumber);
}

void CTSYCtrlSelectPackageTree::GetCategoryNumbers(CDWordArray& list, BOOL bEmptyFirst) const
{
    CopyNumberList(m_CategoryNumbers, list, bEmptyFirst != FALSE);
}

void CTSYCtrlSelectPackageTree::SetCategoryNumbers(const CDWordArray& list)
{
    CopyNumberList(list, m_CategoryNumbers, true);
}

// The id counts categories from 1 while the list counts from 0: tree 3, category 0 gives
// IDS_CTRL_CATEGORY_NAME_03_001. Texts are looked up by these ids, so a changed format would no
// longer find those already stored.
CString CTSYCtrlSelectPackageTree::FormatCategoryNameID(int nTree, int nCategory)
{
    if (nTree == kNoCtrlItem)
        return CTSYScreenSelectPackages::GetCategoryNameID(nCategory);
    CString strID;
    strID.Format("IDS_CTRL_CATEGORY_NAME_%02d_%.3d", nTree, nCategory + 1);
    return strID;
}

CString CTSYCtrlSelectPackageTree::FormatCategoryDescriptionID(int nTree, int nCategory)
{
    if (nTree == kNoCtrlItem)
        return CTSYScreenSelectPackages::GetCategoryDescriptionID(nCategory);
    CString strID;
    strID.Format("IDS_CTRL_CATEGORY_DESCRIPTION_%02d_%.3d", nTree, nCategory + 1);
    return strID;
}

CString CTSYCtrlSelectPackageTree::GetCategoryNameID(int nCategory) const
{
    return FormatCategoryNameID(IsCustom(m_pScreen) ? GetItemNumber() : kNoCtrlItem, nCategory);
}

CString CTSYCtrlSelectPackageTree::GetCategoryDescriptionID(int nCategory) const
{
    return FormatCategoryDescriptionID(IsCustom(m_pScreen) ? GetItemNumber() : kNoCtrlItem, nCategory);
}

void CTSYCtrlSelectPackageTree::TakeStateTree(CVLTreeNode* pRoot)
{
    CPackageTree* pTree = m_DesignMode ? nullptr : GetPackageTree();
    // The method takes over pRoot on both paths, freeing it here or handing it to the tree below,
    // so the caller must not free it afterwards.
    if (!pTree) {
        CVLTreeNode::FreeTree(pRoot);
        return;
    }
    pTree->Clear();
    pTree->SetRoot(pRoot);
}

CPackageTree* CTSYCtrlSelectPackageTree::GetPackageTree() const
{
    // The cast of a null m_pScreen yields null, so an unattached control falls through to the
    // final return.
    if (auto* pPackages = dynamic_cast<CTSYScreenSelectPackages*>(m_pScreen))
        return &pPackages->GetPackageTreeHolder();
    if (auto* pCustom = dynamic_cast<CTSYScreenCustom*>(m_pScreen)) {
        // A Custom screen keeps a tree per control, hence the lookup by control id; without an
        // entry there is no tree.
        CCustomCtrlInfo* pInfo = pCustom->FindCtrlInfo(m_ID);
        return pInfo ? &pInfo->m_PackageTree : nullptr;
    }
    return nullptr;
}

void CTSYCtrlSelectPackageTree::FillWindowItems()
{
    // Cleared first, so that a missing or empty tree leaves no items from an earlier fill.
    m_WindowItems.Clear();
    const CPackageTree* pTree = GetPackageTree();
    if (!pTree || !pTree->GetRoot())
        return;
    bool bStop = false;
    // A tree was found, so m_pScreen is set, which FillNodes relies on without checking.
    m_WindowItems.SetRoot(FillNodes(pTree->GetRoot(), bStop));
}

// The items of the node and its following siblings; bStop ends the whole fill (no current language).
CVLTreeNode* CTSYCtrlSelectPackageTree::FillNodes(const CVLTreeNode* pNode, bool& bStop) const
{
    CVLTreeNode* pFirst = nullptr;
    CVLTreeNode* pLast = nullptr;
    CStaticLanguageManager& languages = m_pScreen->GetLanguageManager();
    const IScreenDocument* pDocument = GetScreenDocument();
    for (; pNode && !bStop; pNode = pNode->m_pNextSibling) {
        const auto* pData = static_cast<const CPackageTreeData*>(pNode->GetData());
        // A node without data ends only this chain; bStop stays false, so the levels above go on.
        if (!pData)
            break;
        // The unique_ptr frees the item on the break and continue below; release hands it to the
        // new node once it is certain to be kept.
        auto pItem = std::make_unique<CPackageTreeData>();
        pItem->m_type = pData->m_type;
        if (pData->m_type == PACKAGE_NODE_CATEGORY) {
            pItem->m_strName = ExpandScreenText(languages.GetMessageText(GetCategoryNameID(pData->m_nCtrlID)));
            pItem->m_strDescription = languages.GetMessageText(GetCategoryDescriptionID(pData->m_nCtrlID));
            // Category 4 becomes item 1104, so GetCategoryNameID needs the number without the
            // base, as in the calls above.
            pItem->m_nCtrlID = kCategoryItemBase + pData->m_nCtrlID;
            pItem->m_Install = pData->m_Install;
            pItem->m_Enabled = pData->m_Enabled;
            pItem->m_Expanded = pData->m_Expanded;
        } else {
            pItem->m_CtrlID = pData->m_CtrlID;
            const CTSYLanguageFile* pCurrent = languages.GetCurrentLanguageFile();
            if (!pCurrent) {
                // Nodes built so far are still returned and linked in; the flag also ends the
                // loops of the outer levels.
                bStop = true;
                break;
            }
            const CTSYPackage* pPackage = pDocument ? pDocument->FindPackage(pData->m_CtrlID) : nullptr;
            if (!pPackage)
                continue;  // a package gone from the project is left out with its children
            // A view of the package's own tables in the screen's language; the package stays as it is.
            CStaticLanguageManager packageTexts;
            packageTexts.SetLanguageFiles(&pPackage->m_Languages);
            (void)packageTexts.SelectLanguage(pCurrent->m_Language.m_Primary, pCurrent->m_Language.m_Secondary);
            // A package's install and enabled flags come from the project, not from the tree node;
            // a category takes its own from the node.
            pItem->m_Install = pPackage->m_Install;
            pItem->m_Enabled = pPackage->m_Enabled;
            pItem->m_strDescription = ExpandScreenText(packageTexts.GetMessageText(CTSYPackage::kDescriptionMessageId));
            pItem->m_strName = ExpandScreenText(packageTexts.GetMessageText(CTSYPackage::kNameMessageId));
            // Points at the project's own package, not a copy, so it is valid only as long as that
            // package exists.
            pItem->m_pPackage = pPackage;
            pItem->m_Expanded = 0;
        }
        pItem->m_nStateImage = StateImage(pItem->m_Install, pItem->m_Enabled);
        auto* pNew = new CVLTreeNode;
        CPackageTreeData* pNewData = pItem.release();
        pNew->SetData(pNewData);
        if (pLast) {
            pLast->m_pNextSibling = pNew;
            pNew->m_pPrevSibling = pLast;
        } else {
            pFirst = pNew;
        }
        pLast = pNew;
        // Runs after the children are built, because their final images decide. A checked category
        // over one checked and one unchecked package turns mixed; over two checked ones it stays
        // checked. Folding leaves the disabled look out of the comparison, so a checked but
        // disabled child does not make its parent mixed.
        if (pNode->m_pFirstChild) {
            pNew->m_pFirstChild = FillNodes(pNode->m_pFirstChild, bStop);
            const int nFolded = CPackageTreeCheckStates::Fold(pNewData->m_nStateImage);
            if (!ChainHasState(pNew->m_pFirstChild, nFolded))
                pNewData->m_nStateImage = pNewData->m_Enabled ? PACKAGE_STATE_MIXED : PACKAGE_STATE_MIXED_DISABLED;
        }
    }
    return pFirst;
}
