#include "files/ui/FilePropConditions.h"

#include "project/SetupFileData.h"
#include "project/ui/BuildConfigCheckTreeCtrl.h"
#include "project/ui/OSCheckTreeCtrl.h"

CFilePropConditions::CFilePropConditions(wxWindow* pParent, CDesignDoc& doc, CSetupFileData& entry)
    : CConditionsPage(pParent, doc, false),
      m_Entry(entry)
{}

bool CFilePropConditions::TransferDataToWindow()
{
    m_pOSTree->m_OSCondition.Copy(m_Entry.m_OSCond);
    m_pOSTree->ConditionToChecks();
    RestoreExpandedItems();
    m_pConfigTree->m_BuildConfigs.RemoveAll();
    m_pConfigTree->m_BuildConfigs.AddTail(&m_Entry.m_BuildConfigs);
    m_pConfigTree->SetCheckedConfigs();
    return true;
}

bool CFilePropConditions::TransferDataFromWindow()
{
    m_pOSTree->ChecksToCondition();
    m_Entry.m_OSCond.Copy(m_pOSTree->m_OSCondition);
    SaveExpandedItems();
    m_pConfigTree->GetCheckedConfigs();
    m_Entry.m_BuildConfigs.RemoveAll();
    m_Entry.m_BuildConfigs.AddTail(&m_pConfigTree->m_BuildConfigs);
    return true;
}
