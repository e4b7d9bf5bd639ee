#pragma once
// The Check Boxes screen's entries: a check box (1300 + n) with its variable and initial state, at most 32.

#include "screendesign/ScreenEntryKind.h"
#include "screens/CheckBoxInfo.h"

class CCheckBoxEntryKind : public CScreenEntryKindT<CCheckBoxInfo> {
public:
    const SEntryListParams& GetParams() const override;

protected:
    void RenumberRecord(CCheckBoxInfo& record, int nNumber) const override;
    bool LoadRecord(CTSYScreenItemsBase& screen, int nNumber, CCheckBoxInfo& record) const override;
    void SaveRecord(CTSYScreenItemsBase& screen, const CCheckBoxInfo& record) const override;
    CString GetRecordCellText(const CCheckBoxInfo& record, const CString& strColumn,
                              const CStaticLanguageManager* pLanguages) const override;
};
