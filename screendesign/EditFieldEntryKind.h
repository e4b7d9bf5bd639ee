#pragma once
// The Edit Fields screen's entries: a label (211 + n), an edit field (821 + n) and its optional button (121 + n), at most 32. The page never writes the mask texts: they stay in the tables.

#include "screendesign/ScreenEntryKind.h"
#include "screens/EditElement.h"

class CEditFieldEntryKind : public CScreenEntryKindT<CEditElement> {
public:
    const SEntryListParams& GetParams() const override;

protected:
    void RenumberRecord(CEditElement& record, int nNumber) const override;
    bool LoadRecord(CTSYScreenItemsBase& screen, int nNumber, CEditElement& record) const override;
    void SaveRecord(CTSYScreenItemsBase& screen, const CEditElement& record) const override;
    CString GetRecordCellText(const CEditElement& record, const CString& strColumn,
                              const CStaticLanguageManager* pLanguages) const override;
};
