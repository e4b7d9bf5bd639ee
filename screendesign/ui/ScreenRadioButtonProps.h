#pragma once
// One radio button of a Radio Buttons screen: its text in each language, Enabled and Visible.

#include "screendesign/ui/ScreenEntryDlg.h"
#include "screens/RadioElement.h"

class CScreenRadioButtonProps : public CScreenEntryDlg {
public:
    enum { IDD = 1381, ID_TEXT = 1766, ID_ENABLED = 1012, ID_VISIBLE = 1013 };
    static constexpr const char* kHelpTopic = "RADIO_BUTTON_PROPERTIES";

    CScreenRadioButtonProps(wxWindow* pParent, CTSYScreenBase* pScreen, const CRadioElement& entry);

    CRadioElement m_Entry;

private:
    bool ExchangeValues(bool bSave) override;
};
