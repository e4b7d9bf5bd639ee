#pragma once
// The Buttons screen's entries: a push button (121 + n) with its description label (211 + n), at most 6.

#include "screendesign/ScreenEntryKind.h"
#include "screens/ButtonTextInfo.h"

class CButtonEntryKind : public CScreenEntryKindT<CButtonTextInfo> {
public:
    const SEntryListParams& GetParams() const override;

protected:
    void RenumberRecord(CButtonTextInfo& record, int nNumber) const override;
    bool LoadRecord(CTSYScreenItemsBase& screen, int nNumber, CButtonTextInfo& record) const override;
    void SaveRecord(CTSYScreenItemsBase& screen, const CButtonTextInfo& record) const override;
    CString GetRecordCellText(const CButtonTextInfo& record, const CString& strColumn,
                              const CStaticLanguageManager* pLanguages) const override;
};
