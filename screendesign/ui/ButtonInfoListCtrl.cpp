/*
 * Gives the base list its three columns with their widths and the name "ButtonList".
 */
#include "screendesign/ui/ButtonInfoListCtrl.h"

CButtonInfoListCtrl::CButtonInfoListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind)
    : CScreenEntriesListCtrl(pParent, nId, kind, {{"ID", 117}, {"Label", 85}, {"Description", 204}}, "ButtonList")
{}
