#pragma once
// The entry list of a Buttons screen's push buttons: the label and the description.

#include "screendesign/ui/ScreenEntriesListCtrl.h"

class CButtonInfoListCtrl : public CScreenEntriesListCtrl {
public:
    CButtonInfoListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind);
};
