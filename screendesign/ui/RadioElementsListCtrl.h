#pragma once
// The entry list of a Radio Buttons screen's radio buttons: the caption.

#include "screendesign/ui/ScreenEntriesListCtrl.h"

class CRadioElementsListCtrl : public CScreenEntriesListCtrl {
public:
    CRadioElementsListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind);
};
