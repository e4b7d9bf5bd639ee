#pragma once
// The Conditions page of one file or folder reference: the operating systems it installs on and the
// build configurations it belongs to. The entry is the caller's; the page writes it only when its data
// is taken (OK).

#include "files/ui/ConditionsPage.h"

class CSetupFileData;

class CFilePropConditions : public CConditionsPage {
public:
    CFilePropConditions(wxWindow* pParent, CDesignDoc& doc, CSetupFileData& entry);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    CSetupFileData& m_Entry;
};
