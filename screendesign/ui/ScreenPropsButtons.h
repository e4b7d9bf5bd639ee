#pragma once
// The settings page of a Buttons screen: the instructions, the list of its push buttons (at most 6), each
// edited in the button dialog, and the size of the push buttons.

#include "screendesign/ui/ScreenPropsEntryList.h"

class CSpinEdit;
class CTSYScreenButtons;

class CScreenPropsButtons : public CScreenPropsEntryList {
public:
    enum {
        IDD = 1400,
        ID_INSTRUCTIONS_FRAME = 1005,
        ID_LIST_FRAME = 1491,
        ID_LIST = 1890,
        ID_SIZE_FRAME = 1014,
        ID_HEIGHT_LABEL = 1373,
        ID_HEIGHT = 1889,
        ID_HEIGHT_SPIN = 1040,
        ID_WIDTH_LABEL = 1372,
        ID_WIDTH = 1761,
        ID_WIDTH_SPIN = 1039,
    };

    CScreenPropsButtons(wxWindow* pBook, CDesignDoc& doc, CTSYScreenButtons& screen);

    /// The sizes as typed; false (the page stays) when one is no whole number.
    bool TransferDataFromWindow() override;

protected:
    CScreenEntriesListCtrl* CreateList(wxWindow* pParent, int nId) override;
    bool RunEntryDialog(CObject& entry) override;
    void ExchangeScreenControls(bool bSave) override;

private:
    wxSizer* CreateSizeControls();

    CTSYScreenButtons& m_Buttons;
    CSpinEdit* m_pHeight = nullptr;
    CSpinEdit* m_pWidth = nullptr;
    int m_nHeight = 16;
    int m_nWidth = 16;
};
