#pragma once
// The entry list of a Check Boxes screen's check boxes: the caption and the variable.

#include "screendesign/ui/ScreenEntriesListCtrl.h"

class CCheckBoxInfoListCtrl : public CScreenEntriesListCtrl {
public:
    CCheckBoxInfoListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind);
};
