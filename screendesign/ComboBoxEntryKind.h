#pragma once
// The Combo Boxes screen's entries: a label (211 + n) above a combo box (502 + n), at most 4.

#include "screendesign/ScreenEntryKind.h"
#include "screens/ComboElement.h"

class CComboBoxEntryKind : public CScreenEntryKindT<CComboElement> {
public:
    const SEntryListParams& GetParams() const override;

protected:
    void RenumberRecord(CComboElement& record, int nNumber) const override;
    bool LoadRecord(CTSYScreenItemsBase& screen, int nNumber, CComboElement& record) const override;
    void SaveRecord(CTSYScreenItemsBase& screen, const CComboElement& record) const override;
    CString GetRecordCellText(const CComboElement& record, const CString& strColumn,
                              const CStaticLanguageManager* pLanguages) const override;
};
