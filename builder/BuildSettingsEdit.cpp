/*
 * Keeps a binary copy of the configuration list in m_Copy while the pages edit the live one.
 * Cancel loads what Begin stored, so it needs a Begin that returned true.
 */
#include "builder/BuildSettingsEdit.h"

#include "document/DesignDoc.h"
#include "platform/mfc/Archive.h"
#include "project/BuildConfig.h"

bool CBuildSettingsEdit::Begin()
{
    if (m_Doc.m_Parts.m_BuildConfigs.GetCount() == 0)
        return false;
    CArchive ar(&m_Copy, CArchive::store);
    if (!SerializeSafely(m_Doc.m_Parts.m_BuildConfigs, ar))
        return false;
    m_Doc.m_BuildConfigTransactions.Clear();
    return true;
}

CBuildConfig* CBuildSettingsEdit::GetStartConfig() const
{
    CBuildConfig* pConfig = m_Doc.m_Parts.m_BuildConfigs.FindConfig(m_Doc.m_strCurrentBuildConfig);
    return pConfig ? pConfig : m_Doc.m_Parts.m_BuildConfigs.GetFirst();
}

void CBuildSettingsEdit::Commit(const CBuildConfig& current)
{
    // Applied before the checkpoint, so that the items' membership lists are already up to date in
    // it.
    m_Doc.m_BuildConfigTransactions.Apply(m_Doc);
    m_Doc.CheckPoint();
    m_Doc.SetModifiedFlag(TRUE);
    m_Doc.m_strCurrentBuildConfig = current.m_Name;
}

bool CBuildSettingsEdit::Cancel()
{
    // Storing left the position at the end of the copy.
    m_Copy.SeekToBegin();
    CArchive ar(&m_Copy, CArchive::load);
    return SerializeSafely(m_Doc.m_Parts.m_BuildConfigs, ar);
}
