#include "screendesign/ui/ScreenEntriesListCtrl.h"

#include "screendesign/ScreenEntryKind.h"

CScreenEntriesListCtrl::CScreenEntriesListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind)
    : CManagerListCtrl(pParent, nId),
      m_Kind(kind)
{
    for (const SEntryColumn& column : kind.GetParams().columns)
        AddColumn(column.pszName, column.nWidth);
    SetProfileSection(kind.GetParams().pszProfileSection);
}

CString CScreenEntriesListCtrl::GetItemText(CObject* pObject, int, const CString& strColumnName) const
{
    return pObject ? m_Kind.GetCellText(*pObject, strColumnName, m_pLanguages) : CString();
}
