/*
 * Translates between lists of build configuration names and the check states of a tree with one
 * root and one child per configuration. The setters choose between a uniform tree and a mixed one,
 * and the getters read the root first and look at the children only when it is mixed. Both
 * directions therefore depend on the root agreeing with its children, which OnCheckChanged
 * maintains after a click.
 */
#include "project/ui/BuildConfigCheckTreeCtrl.h"

#include "platform/mfc/ObjectsOf.h"
#include "project/BuildConfig.h"
#include "project/BuildConfigList.h"
#include "project/BuildConfigManager.h"

CBuildConfigCheckTreeCtrl::CBuildConfigCheckTreeCtrl(wxWindow* pParent, const CBuildConfigManager* pConfigs,
                                                     wxWindowID id, const wxPoint& pos, const wxSize& size, long nStyle)
    : CVLCheckBoxTreeCtrl(pParent, id, pos, size, nStyle),
      m_pConfigs(pConfigs)
{
    m_Root = InsertCheckItem(kRootText, TREE_CHECK_UNCHECKED);
    if (m_pConfigs) {
        const CObList& configs = m_pConfigs->GetConfigs();
        for (const auto* pConfig : ObjectsOf<const CBuildConfig>(configs)) {
            const CString& strName = pConfig->m_Name;
            // Keeps each item with its name, so later passes need not read names back from the
            // tree. This is the only place that fills the vector.
            m_ConfigItems.push_back({InsertCheckItem(strName, TREE_CHECK_UNCHECKED, m_Root), strName});
        }
    }
    // Comes after the loop, as an item without children has nothing to expand.
    Expand(m_Root);
    EnableSpaceToggle();
}

template <typename Fn>
void CBuildConfigCheckTreeCtrl::ForEachConfigItem(Fn fn) const
{
    for (const auto& [item, strName] : m_ConfigItems)
        fn(item, strName);
}

void CBuildConfigCheckTreeCtrl::SetAll(int nState)
{
    SetCheckState(m_Root, nState);
    SetDescendantStates(m_Root, nState);
}

void CBuildConfigCheckTreeCtrl::SetCheckedConfigs()
{
    if (!m_pConfigs)
        return;
    // The full list is tested first and shown as a uniform tree. Otherwise, with Debug and Release
    // and a list of Debug only, the root is mixed, Debug checked and Release unchecked.
    if (m_pConfigs->IsListAllConfigs(m_BuildConfigs))
        return SetAll(TREE_CHECK_CHECKED);
    if (BuildConfigList_IsEmpty(m_BuildConfigs))
        return SetAll(TREE_CHECK_UNCHECKED);
    SetCheckState(m_Root, TREE_CHECK_MIXED);
    ForEachConfigItem([&](const wxTreeItemId& item, const CString& strName) {
        SetCheckState(item,
                      m_pConfigs->IsConfigInList(strName, m_BuildConfigs) ? TREE_CHECK_CHECKED : TREE_CHECK_UNCHECKED);
    });
}

void CBuildConfigCheckTreeCtrl::GetCheckedConfigs()
{
    if (!m_pConfigs)
        return;
    const int nRoot = GetCheckState(m_Root);
    if (nRoot == TREE_CHECK_CHECKED)
        return BuildConfigList_SetAll(m_BuildConfigs);
    // AddConfigToList adds to what is there, so the old names have to go first. For an unchecked
    // root the emptied list is already the result.
    m_BuildConfigs.RemoveAll();
    if (nRoot == TREE_CHECK_UNCHECKED)
        return;
    ForEachConfigItem([&](const wxTreeItemId& item, const CString& strName) {
        if (GetCheckState(item) == TREE_CHECK_CHECKED)
            m_pConfigs->AddConfigToList(strName, m_BuildConfigs);
    });
}

void CBuildConfigCheckTreeCtrl::SetCheckedConfigs3(const SBuildConfigCheckLists& lists)
{
    if (!m_pConfigs)
        return;
    if (m_pConfigs->IsListAllConfigs(lists.m_Checked))
        return SetAll(TREE_CHECK_CHECKED);
    if (m_pConfigs->IsListAllConfigs(lists.m_ThirdState))
        return SetAll(TREE_CHECK_THIRD);
    if (BuildConfigList_IsEmpty(lists.m_Checked) && BuildConfigList_IsEmpty(lists.m_ThirdState))
        return SetAll(TREE_CHECK_UNCHECKED);
    SetCheckState(m_Root, TREE_CHECK_MIXED);
    ForEachConfigItem([&](const wxTreeItemId& item, const CString& strName) {
        int nState = TREE_CHECK_UNCHECKED;
        // The checked list is asked first, so a name in both lists is shown checked.
        if (m_pConfigs->IsConfigInList(strName, lists.m_Checked))
            nState = TREE_CHECK_CHECKED;
        else if (m_pConfigs->IsConfigInList(strName, lists.m_ThirdState))
            nState = TREE_CHECK_THIRD;
        SetCheckState(item, nState);
    });
}

// Puts each configuration into exactly one list. A uniform root fills one list with the all entry
// and leaves the other two empty; without a manager the lists keep their content.
void CBuildConfigCheckTreeCtrl::GetCheckedConfigs3(SBuildConfigCheckLists& lists) const
{
    if (!m_pConfigs)
        return;
    lists.m_Checked.RemoveAll();
    lists.m_ThirdState.RemoveAll();
    lists.m_Unchecked.RemoveAll();
    switch (GetCheckState(m_Root)) {
    case TREE_CHECK_CHECKED:
        return BuildConfigList_SetAll(lists.m_Checked);
    case TREE_CHECK_UNCHECKED:
        return BuildConfigList_SetAll(lists.m_Unchecked);
    case TREE_CHECK_THIRD:
        return BuildConfigList_SetAll(lists.m_ThirdState);
    default:
        break;
    }
    ForEachConfigItem([&](const wxTreeItemId& item, const CString& strName) {
        const int nState = GetCheckState(item);
        // Whatever is neither checked nor in the third state counts as unchecked, so no name is
        // lost.
        CStringList& list = nState == TREE_CHECK_CHECKED ? lists.m_Checked
            : nState == TREE_CHECK_THIRD                 ? lists.m_ThirdState
                                                         : lists.m_Unchecked;
        m_pConfigs->AddConfigToList(strName, list);
    });
}

void CBuildConfigCheckTreeCtrl::OnCheckChanged(const wxTreeItemId& item)
{
    PropagateCheckChange(item);
}
