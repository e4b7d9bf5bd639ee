#pragma once
// The renames and removals of build configurations made while the Build Settings sheet is open. They reach
// the items' membership lists only when the sheet ends with OK; a cancelled sheet leaves every item as it
// was. A rename is the pair (old, new); a removal is the pair (name, empty text).

#include "platform/mfc/Object.h"
#include "platform/mfc/StringArray.h"

class CDesignDoc;

class CBuildConfigTransactionManager : public CObject {
    DECLARE_DYNCREATE(CBuildConfigTransactionManager)
public:
    /// Forgets every record.
    void Clear();
    void RecordRename(const CString& strOldName, const CString& strNewName);
    void RecordRemove(const CString& strName);
    /// Carries the records, in the order recorded, into every membership list of the document, then
    /// clears. The order makes chains come out right: A to B, then B to C, ends as C.
    void Apply(CDesignDoc& doc);

    INT_PTR GetCount() const { return m_OldNames.GetSize(); }

private:
    CStringArray m_OldNames;
    CStringArray m_NewNames;  // empty: the configuration was removed
};
