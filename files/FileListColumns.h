#pragma once
// The columns of one file list: which property of the file entries each shows, and how wide. Kept in a
// column file (top element "FileListColumns", one "Column" per column with "Property", the property's
// display name, and "Width" in pixels); the user's copy is read first, then the program's.

#include "platform/mfc/String.h"

#include <vector>

class CDirectoryManager;
class CSetupFileData;

struct SFileListColumn {
    int nProperty = 0;  // FilterProperty
    int nWidth = 0;
};

class CFileListColumns {
public:
    static constexpr int kDefaultWidth = 120;

    /// Replaces the set from a column file; false, the set unchanged, when the file is missing, is no
    /// column file or names no known property.
    [[nodiscard]] bool LoadFile(const CString& strPath);
    /// Writes the set through a temporary file renamed into place; false when it cannot be written.
    [[nodiscard]] bool SaveFile(const CString& strPath) const;
    /// The user's copy of the list's file when it reads, else the program's; with neither, the one column
    /// "Filename", so the list still shows its entries. False in that last case.
    bool LoadForList(const CDirectoryManager& dirs, int nViewKind);

    /// The user's copy and the program's file of a list (EDesignViewKind).
    static CString GetUserFile(const CDirectoryManager& dirs, int nViewKind);
    static CString GetProgramFile(const CDirectoryManager& dirs, int nViewKind);

    /// The column's heading: the display name of its property.
    CString GetTitle(size_t nColumn) const;
    /// The entry's text in the column.
    CString GetCellText(size_t nColumn, const CSetupFileData& entry) const;

    std::vector<SFileListColumn>& Columns() { return m_Columns; }
    const std::vector<SFileListColumn>& Columns() const { return m_Columns; }

private:
    std::vector<SFileListColumn> m_Columns;
};
