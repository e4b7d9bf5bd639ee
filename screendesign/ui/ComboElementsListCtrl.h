#pragma once
// The entry list of a Combo Boxes screen's combo boxes: the caption and the variable.

#include "screendesign/ui/ScreenEntriesListCtrl.h"

class CComboElementsListCtrl : public CScreenEntriesListCtrl {
public:
    CComboElementsListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind);
};
