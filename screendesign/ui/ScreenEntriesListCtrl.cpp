#include "screendesign/ui/ScreenEntriesListCtrl.h"

#include "screendesign/ScreenEntryKind.h"

#include "platform/ui/wx/WxText.h"

#include <algorithm>

namespace {
constexpr int kCellPadding = 16;
}  // namespace

CScreenEntriesListCtrl::CScreenEntriesListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind)
    : CManagerListCtrl(pParent, nId),
      m_Kind(kind)
{
    // The constants are long in this toolkit's font: their column is at least as wide as one of them.
    const int nConstantWidth = GetTextExtent(ToWx(kind.GetConstantName(0))).GetWidth() + kCellPadding;
    for (const SEntryColumn& column : kind.GetParams().columns)
        AddColumn(column.pszName,
                  CString(column.pszName) == "ID" ? std::max(column.nWidth, nConstantWidth) : column.nWidth);
    SetProfileSection(kind.GetParams().pszProfileSection);
}

CString CScreenEntriesListCtrl::GetItemText(CObject* pObject, int, const CString& strColumnName) const
{
    return pObject ? m_Kind.GetCellText(*pObject, strColumnName, m_pLanguages) : CString();
}
