#pragma once
// One push button of a Buttons screen: its caption and the description beside it in each language, its
// Enabled and Visible.

#include "screendesign/ui/ScreenEntryDlg.h"
#include "screens/ButtonTextInfo.h"

class CScreenButtonProps : public CScreenEntryDlg {
public:
    enum { IDD = 1401, ID_CAPTION = 1891, ID_DESCRIPTION = 1010, ID_ENABLED = 1363, ID_VISIBLE = 1364 };
    static constexpr const char* kHelpTopic = "BUTTON_PROPERTIES";

    CScreenButtonProps(wxWindow* pParent, CTSYScreenBase* pScreen, const CButtonTextInfo& entry);

    CButtonTextInfo m_Entry;

private:
    bool ExchangeValues(bool bSave) override;
};
