#pragma once
// The settings page of a Check Boxes screen: the instructions, the list of its check boxes (at most 32),
// each edited in the check box dialog, the number of columns and the direction they fill in.

#include "screendesign/ui/ScreenPropsEntryList.h"

class CTSYScreenCheckBoxes;

class CScreenPropsCheckBoxes : public CScreenPropsEntryList {
public:
    enum { IDD = 1397, ID_INSTRUCTIONS_FRAME = 1005, ID_LIST_FRAME = 1883, ID_LIST = 1045 };

    CScreenPropsCheckBoxes(wxWindow* pBook, CDesignDoc& doc, CTSYScreenCheckBoxes& screen);

    /// False (the page stays, the screen keeps its columns) for columns outside 1 to 4.
    bool TransferDataFromWindow() override;

protected:
    CScreenEntriesListCtrl* CreateList(wxWindow* pParent, int nId) override;
    bool RunEntryDialog(CObject& entry) override;
    void ExchangeScreenControls(bool bSave) override;

private:
    CTSYScreenCheckBoxes& m_CheckBoxes;
    std::int32_t m_nCols = 1;
    std::int32_t m_nDistribute = 0;
};
