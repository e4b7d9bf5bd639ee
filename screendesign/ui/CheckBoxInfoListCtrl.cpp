/*
 * Gives the base list its three columns with their widths and the name "CheckBoxList".
 */
#include "screendesign/ui/CheckBoxInfoListCtrl.h"

CCheckBoxInfoListCtrl::CCheckBoxInfoListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind)
    : CScreenEntriesListCtrl(pParent, nId, kind, {{"ID", 125}, {"Label", 106}, {"Lua Variable", 79}}, "CheckBoxList")
{}
