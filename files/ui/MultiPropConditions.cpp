#include "files/ui/MultiPropConditions.h"

#include "document/DesignDoc.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/BuildConfig.h"
#include "project/SetupFileData.h"
#include "project/ui/BuildConfigCheckTreeCtrl.h"

CMultiPropConditions::CMultiPropConditions(wxWindow* pParent, CDesignDoc& doc, std::vector<CSetupFileData*> entries)
    : CConditionsPage(pParent, doc, true),
      m_Entries(std::move(entries))
{}

// The tree turns a condition into leaf states and back; the page uses it for one entry at a time.
OSTreeCheckStates CMultiPropConditions::LeafStatesOf(const CSetupFileData& entry)
{
    OSTreeCheckStates states{};
    m_pOSTree->m_OSCondition.Copy(entry.m_OSCond);
    m_pOSTree->ConditionToChecks();
    m_pOSTree->GetCheckStates(states);
    return states;
}

bool CMultiPropConditions::TransferDataToWindow()
{
    for (size_t n = 0; n < m_Entries.size(); ++n) {
        const OSTreeCheckStates states = LeafStatesOf(*m_Entries[n]);
        for (size_t nLeaf = 0; nLeaf < states.size(); ++nLeaf)
            m_LeafStates[nLeaf] = n == 0 || m_LeafStates[nLeaf] == states[nLeaf] ? states[nLeaf] : TREE_CHECK_THIRD;
    }
    m_pOSTree->SetCheckStates(m_LeafStates);
    RestoreExpandedItems();
    ShowBuildConfigs();
    return true;
}

bool CMultiPropConditions::TransferDataFromWindow()
{
    OSTreeCheckStates shown{};
    m_pOSTree->GetCheckStates(shown);
    for (CSetupFileData* pEntry : m_Entries) {
        OSTreeCheckStates states = LeafStatesOf(*pEntry);
        for (size_t nLeaf = 0; nLeaf < states.size(); ++nLeaf)
            if (shown[nLeaf] != TREE_CHECK_THIRD)
                states[nLeaf] = shown[nLeaf];
        m_pOSTree->SetCheckStates(states);
        m_pOSTree->ChecksToCondition();
        pEntry->m_OSCond.Copy(m_pOSTree->m_OSCondition);
    }
    m_pOSTree->SetCheckStates(shown);
    SaveExpandedItems();
    TakeBuildConfigs();
    return true;
}

void CMultiPropConditions::ShowBuildConfigs()
{
    const CBuildConfigManager& configs = m_Doc.m_Parts.m_BuildConfigs;
    SBuildConfigCheckLists lists;
    for (const auto* pConfig : ObjectsOf<const CBuildConfig>(configs.GetConfigs())) {
        const CString& strName = pConfig->m_Name;
        size_t nIn = 0;
        for (const CSetupFileData* pEntry : m_Entries)
            nIn += configs.IsConfigInList(strName, pEntry->m_BuildConfigs) ? 1 : 0;
        CStringList& list = nIn == m_Entries.size() ? lists.m_Checked
            : nIn == 0                              ? lists.m_Unchecked
                                                    : lists.m_ThirdState;
        configs.AddConfigToList(strName, list);
    }
    m_pConfigTree->SetCheckedConfigs3(lists);
}

void CMultiPropConditions::TakeBuildConfigs()
{
    const CBuildConfigManager& configs = m_Doc.m_Parts.m_BuildConfigs;
    if (configs.GetCount() == 0)
        return;  // no configuration to choose: the entries keep their lists
    SBuildConfigCheckLists lists;
    m_pConfigTree->GetCheckedConfigs3(lists);
    for (CSetupFileData* pEntry : m_Entries) {
        CStringList result;
        for (const auto* pBuildConfig : ObjectsOf<const CBuildConfig>(configs.GetConfigs())) {
            const CString& strName = pBuildConfig->m_Name;
            const bool bIn = configs.IsConfigInList(strName, lists.m_Checked) ||
                (configs.IsConfigInList(strName, lists.m_ThirdState) &&
                 configs.IsConfigInList(strName, pEntry->m_BuildConfigs));
            if (bIn)
                configs.AddConfigToList(strName, result);
        }
        pEntry->m_BuildConfigs.RemoveAll();
        pEntry->m_BuildConfigs.AddTail(&result);
    }
}
