/*
 * Configures the shared screen entries list with the three columns used for edit fields.
 */
#include "screendesign/ui/EditElementsListCtrl.h"

CEditElementsListCtrl::CEditElementsListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind)
    : CScreenEntriesListCtrl(pParent, nId, kind, {{"ID", 163}, {"Label", 164}, {"Session Variable", 163}},
                             "EditFieldsList")
{}
