/*
 * Supplies text and icons for the rows of a virtual list, looking them up from the entry when
 * asked. The base class keeps the rows as CObject pointers: ShowEntries hands them over and
 * GetEntryAt casts them back. The control does not own the entries.
 */
#include "files/ui/FileListCtrl.h"

#include "files/FileListColumns.h"
#include "platform/ui/wx/WxText.h"
#include "project/SetupFileData.h"

#include <wx/artprov.h>

namespace {

constexpr int kIconSize = 16;

}  // namespace

CFileListCtrl::CFileListCtrl(wxWindow* pParent, wxWindowID nId, const CFileListColumns& columns)
    : CVirtualListCtrl(pParent, nId, true),
      m_Columns(columns),
      m_FileIcon(wxArtProvider::GetBitmapBundle(wxART_NORMAL_FILE, wxART_LIST, wxSize(kIconSize, kIconSize))),
      m_FolderIcon(wxArtProvider::GetBitmapBundle(wxART_FOLDER, wxART_LIST, wxSize(kIconSize, kIconSize)))
{
    // Added in the order of the column set, so a column number in the control is also the index
    // GetCellText uses.
    for (size_t n = 0; n < columns.Columns().size(); ++n)
        AddTextColumn(ToWx(columns.GetTitle(n)), columns.Columns()[n].nWidth);
}

void CFileListCtrl::ShowEntries(const std::vector<CSetupFileData*>& entries)
{
    SetRows(std::vector<CObject*>(entries.begin(), entries.end()));
}

CSetupFileData* CFileListCtrl::GetEntryAt(int nRow) const
{
    // The unchecked cast holds only while every row put into this control is a CSetupFileData.
    return static_cast<CSetupFileData*>(GetObjectAt(nRow));
}

int CFileListCtrl::GetRowImage(int nRow) const
{
    const CSetupFileData* pEntry = GetEntryAt(nRow);
    // A row without an entry falls back to the file picture.
    return pEntry && pEntry->m_FldRef ? ROW_IMAGE_FOLDER_REFERENCE : ROW_IMAGE_FILE;
}

wxString CFileListCtrl::GetCellText(int nRow, int nColumn) const
{
    const CSetupFileData* pEntry = GetEntryAt(nRow);
    // A row or column out of range gives an empty cell.
    if (!pEntry || nColumn < 0 || static_cast<size_t>(nColumn) >= m_Columns.Columns().size())
        return wxString();
    return ToWx(m_Columns.GetCellText(static_cast<size_t>(nColumn), *pEntry));
}

wxBitmapBundle CFileListCtrl::GetRowIcon(int nRow) const
{
    return GetRowImage(nRow) == ROW_IMAGE_FOLDER_REFERENCE ? m_FolderIcon : m_FileIcon;
}
