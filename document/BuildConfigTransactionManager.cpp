/*
 * Keeps renames and removals as two parallel arrays, where one index is one record, until Apply
 * plays them back on the document.
 */
#include "document/BuildConfigTransactionManager.h"

#include "document/DesignDoc.h"

IMPLEMENT_DYNCREATE(CBuildConfigTransactionManager, CObject)

void CBuildConfigTransactionManager::Clear()
{
    m_OldNames.RemoveAll();
    m_NewNames.RemoveAll();
}

void CBuildConfigTransactionManager::RecordRename(const CString& strOldName, const CString& strNewName)
{
    m_OldNames.Add(strOldName);
    m_NewNames.Add(strNewName);
}

void CBuildConfigTransactionManager::RecordRemove(const CString& strName)
{
    m_OldNames.Add(strName);
    m_NewNames.Add(CString());
}

void CBuildConfigTransactionManager::Apply(CDesignDoc& doc)
{
    for (INT_PTR n = 0; n < m_OldNames.GetSize(); ++n) {
        // An empty new name marks a removal, so a rename must carry a non-empty name.
        if (m_NewNames[n].IsEmpty())
            doc.RemoveBuildConfigReferences(m_OldNames[n]);
        else
            doc.RenameBuildConfigReferences(m_OldNames[n], m_NewNames[n]);
    }
    Clear();
}
