#pragma once
// The rows of one file list: one per file entry, each cell the entry's text in the list's column set,
// asked for when the row is drawn, and a picture of a file or a folder reference before the first text.

#include "common/ui/VirtualListCtrl.h"

#include <wx/bmpbndl.h>

class CFileListColumns;
class CSetupFileData;

class CFileListCtrl : public CVirtualListCtrl {
public:
    enum ERowImage : int {
        ROW_IMAGE_FILE = 0,
        ROW_IMAGE_FOLDER_REFERENCE = 1,
    };

    /// The columns are the view's; they must outlive the control.
    CFileListCtrl(wxWindow* pParent, wxWindowID nId, const CFileListColumns& columns);

    /// Shows the entries, in order.
    void ShowEntries(const std::vector<CSetupFileData*>& entries);
    /// The entry of the row; null outside the rows.
    CSetupFileData* GetEntryAt(int nRow) const;
    /// ERowImage of the row's entry.
    int GetRowImage(int nRow) const;

    wxString GetCellText(int nRow, int nColumn) const override;
    wxBitmapBundle GetRowIcon(int nRow) const override;

private:
    const CFileListColumns& m_Columns;
    const wxBitmapBundle m_FileIcon;
    const wxBitmapBundle m_FolderIcon;
};
