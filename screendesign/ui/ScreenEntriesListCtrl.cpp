#include "screendesign/ui/ScreenEntriesListCtrl.h"

#include "screendesign/ScreenEntryKind.h"

#include "platform/ui/wx/WxText.h"

#include <algorithm>

namespace {
constexpr int kCellPadding = 16;
}  // namespace

CScreenEntriesListCtrl::CScreenEntriesListCtrl(wxWindow* pParent, wxWindowID nId, const CScreenEntryKind& kind,
                                               std::initializer_list<SEntryColumn> columns,
                                               const char* pszProfileSection)
    : CManagerListCtrl(pParent, nId),
      m_Kind(kind)
{
    // Texts are long in this toolkit's font: the constants' column is at least as wide as one of them,
    // and every column as its header.
    const int nConstantWidth = GetTextExtent(ToWx(kind.GetConstantName(0))).GetWidth() + kCellPadding;
    for (const SEntryColumn& column : columns) {
        const int nHeaderWidth = GetTextExtent(column.pszName).GetWidth() + kCellPadding;
        const int nLeast = CString(column.pszName) == "ID" ? std::max(nConstantWidth, nHeaderWidth) : nHeaderWidth;
        AddColumn(column.pszName, std::max(column.nWidth, nLeast));
    }
    SetProfileSection(pszProfileSection);
}

CString CScreenEntriesListCtrl::GetItemText(CObject* pObject, int, const CString& strColumnName) const
{
    return pObject ? m_Kind.GetCellText(*pObject, strColumnName, m_pLanguages) : CString();
}
