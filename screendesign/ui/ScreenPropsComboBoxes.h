#pragma once
// The settings page of a Combo Boxes screen: the instructions and the list of its combo boxes (at most 4),
// each edited in the combo box dialog.

#include "screendesign/ui/ScreenPropsEntryList.h"

class CTSYScreenComboBoxes;

class CScreenPropsComboBoxes : public CScreenPropsEntryList {
public:
    enum { IDD = 1386, ID_INSTRUCTIONS_FRAME = 1664, ID_LIST_FRAME = 1805, ID_LIST = 1806 };

    CScreenPropsComboBoxes(wxWindow* pBook, CDesignDoc& doc, CTSYScreenComboBoxes& screen);

protected:
    CScreenEntriesListCtrl* CreateList(wxWindow* pParent, int nId) override;
    bool RunEntryDialog(CObject& entry) override;
};
