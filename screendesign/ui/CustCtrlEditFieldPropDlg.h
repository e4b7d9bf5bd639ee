#pragma once
// The properties of an edit field of a Custom screen: its default text, input mask and mask placeholder
// in each language, Visible, Enabled, the session variable of its text, the input style and the text's
// alignment. The mask and placeholder are open only for masked input; the dialog stores itself before it
// decides, so their texts reach the table on every style click.

#include "screendesign/ui/CustCtrlPropDlg.h"

class CCustCtrlEditFieldPropDlg : public CCustCtrlPropDlg {
public:
    enum {
        ID_DEFAULT_TEXT = 1677,
        ID_MASK = 1682,
        ID_PLACEHOLDER = 1683,
        ID_MASK_LABEL = 1712,
        ID_PLACEHOLDER_LABEL = 1713,
        ID_VARIABLE = 1685,
        ID_STANDARD = 1572,
        ID_PASSWORD = 1679,
        ID_MASKED = 1680,
        ID_ALIGN_LEFT = 1198,
        ID_ALIGN_CENTRE = 1007,
        ID_ALIGN_RIGHT = 1026,
    };

    CCustCtrlEditFieldPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen);

private:
    void ExchangeValues(bool bSave) override;
    void OnTextsStored() override;
    void UpdateControls() override;
    void OnStyle(wxCommandEvent& event);
};
