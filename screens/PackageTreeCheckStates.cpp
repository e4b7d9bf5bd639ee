#include "screens/PackageTreeCheckStates.h"

#include "screens/PackageTreeData.h"
#include "screens/VLTreeNode.h"

namespace {
// The window numbers categories from 1100 in its item data.
constexpr int kCategoryNumberBase = 1100;
}  // namespace

void CPackageTreeCheckStates::SetCheckState(Item item, int nState)
{
    if (!item)
        return;
    const Item firstChild = m_Items.GetFirstChild(item);
    const bool bDisabled = IsDisabled(m_Items.GetState(item));
    if (bDisabled && !firstChild)
        return;
    int nResult = Fold(nState);
    if (firstChild) {
        if (nResult == PACKAGE_STATE_UNCHECKED)
            UncheckAllChildren(item);
        else if (nResult == PACKAGE_STATE_CHECKED)
            CheckAllChildren(item);
        int nShared = -1;
        nResult = GetUniformState(firstChild, nShared) ? nShared : PACKAGE_STATE_MIXED;
    }
    m_Items.SetState(item, bDisabled ? nResult + 3 : nResult);
    const CPackageTreeData* pData = m_Items.GetData(item);
    if (pData && pData->m_type == PACKAGE_NODE_PACKAGE)
        SyncPackageState(m_Items.GetRootItem(), m_Items.GetState(item), pData->m_CtrlID);
}

void CPackageTreeCheckStates::SetAllChildren(Item item, int nState)
{
    for (Item child = m_Items.GetFirstChild(item); child; child = m_Items.GetNextSibling(child)) {
        SetAllChildren(child, nState);
        SetCheckState(child, nState);
    }
}

void CPackageTreeCheckStates::CheckAllChildren(Item item)
{
    SetAllChildren(item, PACKAGE_STATE_CHECKED);
}

void CPackageTreeCheckStates::UncheckAllChildren(Item item)
{
    SetAllChildren(item, PACKAGE_STATE_UNCHECKED);
}

bool CPackageTreeCheckStates::GetUniformState(Item item, int& nState) const
{
    for (; item; item = m_Items.GetNextSibling(item)) {
        const int nFolded = Fold(m_Items.GetState(item));
        if (nState == -1)
            nState = nFolded;
        if (nFolded != nState || !GetUniformState(m_Items.GetFirstChild(item), nState))
            return false;
    }
    return true;
}

void CPackageTreeCheckStates::UpdateParentStates(Item item)
{
    for (; item; item = m_Items.GetParent(item)) {
        const Item firstChild = m_Items.GetFirstChild(item);
        if (!firstChild)
            continue;
        int nShared = -1;
        SetCheckState(item, GetUniformState(firstChild, nShared) ? nShared : PACKAGE_STATE_MIXED);
    }
}

void CPackageTreeCheckStates::SyncPackageState(Item item, int nState, const char* pszPackageID)
{
    for (; item; item = m_Items.GetNextSibling(item)) {
        const CPackageTreeData* pData = m_Items.GetData(item);
        if (pData && pData->m_type == PACKAGE_NODE_PACKAGE && pData->m_CtrlID == pszPackageID &&
            m_Items.GetState(item) != nState) {
            m_Items.SetState(item, nState);
            UpdateParentStates(m_Items.GetParent(item));
        }
        SyncPackageState(m_Items.GetFirstChild(item), nState, pszPackageID);
    }
}

bool CPackageTreeCheckStates::ClickCheckBox(Item item)
{
    const int nOld = m_Items.GetState(item);
    if (!item || IsDisabled(nOld))
        return false;
    SetCheckState(item, Fold(nOld) == PACKAGE_STATE_CHECKED ? PACKAGE_STATE_UNCHECKED : PACKAGE_STATE_CHECKED);
    if (m_Items.GetState(item) == nOld)
        return false;
    UpdateParentStates(item);
    return true;
}

int CPackageTreeCheckStates::GetDrawState(Item item) const
{
    const int nState = m_Items.GetState(item);
    const Item firstChild = m_Items.GetFirstChild(item);
    int nShared = -1;
    if (firstChild && IsDisabled(nState) && GetUniformState(firstChild, nShared))
        return nShared + 3;
    return nState;
}

CVLTreeNode* CPackageTreeCheckStates::BuildStateTree(Item item) const
{
    if (!item)
        return nullptr;
    auto* pNode = new CVLTreeNode;
    if (const CPackageTreeData* pItemData = m_Items.GetData(item)) {
        auto* pData = new CPackageTreeData;
        pData->m_type = pItemData->m_type;
        pData->m_nCtrlID = pItemData->m_nCtrlID - kCategoryNumberBase;
        pData->m_CtrlID = pItemData->m_CtrlID;
        pData->m_Install = pItemData->m_Install;
        pData->m_Enabled = pItemData->m_Enabled;
        pData->m_Expanded = pItemData->m_Expanded;
        pData->m_nStateImage = m_Items.GetState(item);
        switch (pData->m_nStateImage) {
        case PACKAGE_STATE_UNCHECKED:
            pData->m_Install = 0;
            pData->m_Enabled = 1;
            break;
        case PACKAGE_STATE_CHECKED:
        case PACKAGE_STATE_MIXED:
            pData->m_Install = 1;
            pData->m_Enabled = 1;
            break;
        case PACKAGE_STATE_UNCHECKED_DISABLED:
            pData->m_Install = 0;
            pData->m_Enabled = 0;
            break;
        // A disabled package that the author checked stays installed: the user could not uncheck it.
        case PACKAGE_STATE_CHECKED_DISABLED:
        case PACKAGE_STATE_MIXED_DISABLED:
            pData->m_Install = 1;
            pData->m_Enabled = 0;
            break;
        default:
            break;
        }
        pNode->SetData(pData);
    }
    pNode->m_pFirstChild = BuildStateTree(m_Items.GetFirstChild(item));
    pNode->m_pNextSibling = BuildStateTree(m_Items.GetNextSibling(item));
    if (pNode->m_pNextSibling)
        pNode->m_pNextSibling->m_pPrevSibling = pNode;
    return pNode;
}
