#pragma once
// The entry list of a Edit Fields screen's edit fields: the label and the variable.

#include "screendesign/ui/ScreenEntriesListCtrl.h"

class CEditElementsListCtrl : public CScreenEntriesListCtrl {
public:
    CEditElementsListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind);
};
