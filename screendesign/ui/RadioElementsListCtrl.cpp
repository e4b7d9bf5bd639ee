/*
 * Sets up the list of radio buttons with two columns, ID and Label.
 */
#include "screendesign/ui/RadioElementsListCtrl.h"

CRadioElementsListCtrl::CRadioElementsListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind)
    : CScreenEntriesListCtrl(pParent, nId, kind, {{"ID", 146}, {"Label", 81}}, "RadioButtonsList")
{}
