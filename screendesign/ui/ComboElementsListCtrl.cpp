/*
 * Gives the base list its three columns, nearly equal in width, and the name "ComboBoxesList".
 */
#include "screendesign/ui/ComboElementsListCtrl.h"

CComboElementsListCtrl::CComboElementsListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind)
    : CScreenEntriesListCtrl(pParent, nId, kind, {{"ID", 163}, {"Label", 164}, {"Session Variable", 163}},
                             "ComboBoxesList")
{}
