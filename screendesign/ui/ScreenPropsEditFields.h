#pragma once
// The settings page of an Edit Fields screen: the instructions and the list of its edit fields (at most
// 32), each edited in the edit field dialog.

#include "screendesign/ui/ScreenPropsEntryList.h"

class CTSYScreenEditFields;

class CScreenPropsEditFields : public CScreenPropsEntryList {
public:
    enum { IDD = 1361, ID_INSTRUCTIONS_FRAME = 1005, ID_LIST_FRAME = 1673, ID_LIST = 1045 };

    CScreenPropsEditFields(wxWindow* pBook, CDesignDoc& doc, CTSYScreenEditFields& screen);

protected:
    CScreenEntriesListCtrl* CreateList(wxWindow* pParent, int nId) override;
    bool RunEntryDialog(CObject& entry) override;
};
