#pragma once
// The Radio Buttons screen's entries: a radio button (604 + n), at most 32.

#include "screendesign/ScreenEntryKind.h"
#include "screens/RadioElement.h"

class CRadioButtonEntryKind : public CScreenEntryKindT<CRadioElement> {
public:
    const SEntryListParams& GetParams() const override;

protected:
    void RenumberRecord(CRadioElement& record, int nNumber) const override;
    bool LoadRecord(CTSYScreenItemsBase& screen, int nNumber, CRadioElement& record) const override;
    void SaveRecord(CTSYScreenItemsBase& screen, const CRadioElement& record) const override;
    CString GetRecordCellText(const CRadioElement& record, const CString& strColumn,
                              const CStaticLanguageManager* pLanguages) const override;
};
